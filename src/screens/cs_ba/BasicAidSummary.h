#pragma once

#include "printing/SummaryPrinter.h"

// The basic aid supplement's summary over the logon scope, on the layout of
// the logon user group (rptCS_BASummary); a county office's summary leaves
// out every district that fills its charter schools' basic aid data itself.
class BasicAidSummary {
public:
    static constexpr int kTabs = 4;
    static void print(Database& db, const SummaryPrinter::Program& program, const clsGlobalParam& window);
};
