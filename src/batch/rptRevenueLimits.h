#pragma once

#include "batch/BatchType.h"
#include "printing/Report.h"

class clsGlobalParam;

// The revenue-limit figures of a batch type, one line per figure under a
// title block naming the county, the fiscal year and the period.
class rptRevenueLimits : public Report {
public:
    explicit rptRevenueLimits(BatchType type);

    // Binds the figures (RevenueLimitFigures) and fills the title block.
    void fill(Recordset figures, const clsGlobalParam& param);
};
