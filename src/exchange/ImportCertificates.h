#pragma once

#include "data/Recordset.h"

#include <QtGlobal>

class Database;
class clsGlobalParam;
struct ExportInfoRow;

// The certificate number of an imported form, computed over the rows the
// working database now holds, and the record count for its status row.
class ImportCertificates {
public:
    struct Result {
        qint32 number = 0;
        int records = 0;
    };

    // window: the import window's parameter object, whose LEA in work widens
    // the gifted-program selection. Without rows the number and count are 0.
    static Result forRow(Database& db, const clsGlobalParam& window, const ExportInfoRow& row);

    // The form's rows in the working database, chosen as the import chooses them.
    static Recordset localRows(Database& db, const clsGlobalParam& window, const ExportInfoRow& row);
};
