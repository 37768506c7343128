#pragma once

#include "printing/EntryFormReport.h"

// The printed basic aid supplement, landscape: one line per district of
// residence with its county and district, numbers and names, and the six ADA
// figures under the headings; the column sums and the lines'
// legend close the report.
class rptCS_BA : public EntryFormReport {
public:
    rptCS_BA();
};
