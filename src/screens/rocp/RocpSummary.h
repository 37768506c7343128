#pragma once

#include "printing/SummaryPrinter.h"

// The small high school ROC/P summary over the logon scope: a district's
// schools (also for a county office working as itself), every school of the
// county for a county office working as a district.
class RocpSummary {
public:
    // True when the form code is the ROC/P program's; its status line is then logged.
    static bool print(Database& db, const SummaryPrinter::Program& program, const clsGlobalParam& window);
};
