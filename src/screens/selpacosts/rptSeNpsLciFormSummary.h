#pragma once

#include "printing/EntryFormReport.h"

// The NPS/LCI estimate's summary, landscape: the entry-form title block with
// the SELPA, its administrative unit and the LEA, then one band per
// estimate row of both types: the type, the code and name of the school or
// agency, the institution's block, and the ADA, tuition, pupil count and
// related costs. Its rows come from the printing's summary query.
class rptSeNpsLciFormSummary : public EntryFormReport {
public:
    rptSeNpsLciFormSummary();
};
