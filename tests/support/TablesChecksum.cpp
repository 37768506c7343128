/*
 * Feeds the values of all tables as text into one SHA-256, with a bar after each value. Tables are
 * taken in name order; rows come in the order the query returns them.
 */
#include "support/TablesChecksum.h"

#include "data/clsDataAccess.h"

#include <QCryptographicHash>

QByteArray tablesChecksum(Database& db)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    Recordset tables = clsDataAccess::read(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
    tables.forEachRow([&](Recordset& t) {
        Recordset rows = clsDataAccess::read(db, "SELECT * FROM \"" + t.value(0).toString() + "\"");
        rows.forEachRow([&](Recordset& r) {
            for (int i = 0; i < r.fieldCount(); ++i)
                hash.addData(r.value(i).toString().toUtf8() + '|');
        });
    });
    return hash.result();
}
