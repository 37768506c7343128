#pragma once

#include "printing/EntryFormReport.h"

// The blank form of a necessary small school form (rptBRL_SD_NSES_ADA,
// rptBRL_SD_NSHS_ADA or rptBRL_SD_NSCHS_ADA): the column headings and 23
// ruled rows to be written in by hand, once per row of its data.
class rptSmallSchoolBlank : public EntryFormReport {
public:
    explicit rptSmallSchoolBlank(int formNo);

    static QString designerName(int formNo);
};
