#pragma once

#include "printing/SummaryPrinter.h"

// The county community schools summary (one section) and the county-operated
// charter summary (two sections): E, H and T per line and district of
// residence over the logon scope's rows, with grand totals.
class CountyOfficeSummaries {
public:
    // True when the form code is one of the two; the program's status line is then logged.
    static bool print(Database& db, const SummaryPrinter::Program& program, const clsGlobalParam& window);
};
