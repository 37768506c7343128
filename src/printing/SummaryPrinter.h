#pragma once

#include <QString>

class Database;
class clsGlobalParam;

// The summary of one program over the logon scope (a county office's
// county, a district's own rows), printed section by section in landscape;
// appends the program's status line to the print run's status text.
class SummaryPrinter {
public:
    struct Program {
        QString formName;
        QString title;
        QString displayName;
    };

    static void print(Database& db, const Program& program, const clsGlobalParam& window);
};
