#pragma once

#include "printing/SummaryPrinter.h"

// The charter schools' summaries: revenue limit (six sections), block grant
// (nine sections from two row sources) and the basic aid supplement, over
// the logon scope of a county office, a district or a charter school.
class CharterSummaries {
public:
    // True when the form code is one of the three; the program's status line is then logged.
    static bool print(Database& db, const SummaryPrinter::Program& program, const clsGlobalParam& window);
};
