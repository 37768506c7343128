#pragma once

#include "printing/SummaryPrinter.h"

// The district attendance summary (five sections, one block per district)
// and the two summaries by district of residence, basic aid and
// supplemental attendance (three sections each, grouped by district and
// county of residence, one block per district of residence): E, H and T per
// line over the logon scope's rows, with grand totals.
class DistrictAttendanceSummaries {
public:
    // True when the form code (blanks trimmed, case kept) is one of the three;
    // the program's status line is then logged.
    static bool print(Database& db, const SummaryPrinter::Program& program, const clsGlobalParam& window);
};
