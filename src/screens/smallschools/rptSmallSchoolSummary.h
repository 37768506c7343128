#pragma once

#include "printing/EntryFormReport.h"

// The data form of a necessary small school form (rptBRL_SD_NSES_ADASUMMARY_11,
// rptBRL_SD_NSHS_ADASUMMARY_11 or rptBRL_SD_NSCHS_ADASUMMARY_11 by form
// number 111, 112 or 110): one group per county (Section6), a line per
// school, "ADA Total" after each group (Section7) and, but on form 110,
// "County Total" at the end. Its data groups the form's rows, joined with
// their LEA names, by COUNTY_ID, COUNTY_NAME and DISTRICT_TYPE.
class rptSmallSchoolSummary : public EntryFormReport {
public:
    explicit rptSmallSchoolSummary(int formNo);

    static QString designerName(int formNo);
};
