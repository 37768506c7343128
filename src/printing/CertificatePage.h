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
    // Prints the page; false when there is no certified export row or the
    // page reached no printer. The window's parameter object supplies year,
    // period and texts and keeps the form name as its form group.
    static bool print(Database& db, const QString& formName, const PrintLea& lea, clsGlobalParam& window);
};
