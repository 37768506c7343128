#pragma once

#include "data/Recordset.h"

#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

class Database;
class clsGlobalParam;
struct ExportInfoRow;
struct SourceTable;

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

    // The same number and count for a form whose rows in the working
    // database are exactly the given rows of the file's table, as written:
    // computed from their values, sorted by the table's key columns. None
    // when localRows would read other rows too (a form with child tables,
    // the gifted form, a written row without all its LEA keys), when their
    // values do not settle the order in which they would be read back (equal
    // or null keys, keys of a date or Yes/No column, no key with several
    // rows) or the table has no record keys.
    static std::optional<Result> forWrittenRows(const ExportInfoRow& row, const SourceTable& t,
                                                std::vector<size_t> rows, const QStringList& keys);

    // The form's rows in the working database, chosen as the import chooses them.
    static Recordset localRows(Database& db, const clsGlobalParam& window, const ExportInfoRow& row);
};
