#pragma once

#include <QString>

class Database;
class clsGlobalParam;
struct PrintLea;

// The certificate page of one LEA and program: the LEA's certified export
// rows of the program with the program's certification texts, in the wording
// of the logon group (county office or every other LEA).
class CertificatePage {
public:
    enum class Outcome {
        Printed,
        NoExport,    // no certified export row
        NoStatement, // no certification text in the logon group's wording
        NotPrinted,  // the page reached no printer
    };
    // Prints the page unless a part of it is missing. The window's parameter
    // object supplies year, period and texts and keeps the form name as its
    // form group.
    static Outcome print(Database& db, const QString& formName, const PrintLea& lea, clsGlobalParam& window);
};
