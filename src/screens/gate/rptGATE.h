#pragma once

#include "printing/DescribedFormReport.h"

// The GATE form's printed form: the described A-1 line with its answer, and
// below it the label SchoolsList, which the print run fills with the
// county's charter schools for a county office.
class rptGATE : public DescribedFormReport {
public:
    rptGATE();
};
