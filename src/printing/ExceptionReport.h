#pragma once

#include "printing/rptDarvLeaNotes.h"

class Database;
class clsGlobalParam;

// A certification exception report: the questionnaire answers of one kind of
// LEA within the scope of the logged-on user (the logon identity), grouped
// per LEA, shown in a landscape preview from which the user prints.
class ExceptionReport {
public:
    // False, showing nothing, when no answer of the year and period is in scope.
    static bool show(Database& db, rptDarvLeaNotes::Kind kind, const clsGlobalParam& window);
};
