/*
 * Reads a table's column names and key from SQLite's schema; both lists are drawn from the one
 * query in tableInfo. The static methods work on the connection given. getCols and getPKeys open
 * their own for the length of the call, so the shared clsMyAdoUtils object must be set by then.
 */
#include "data/clsTableCols.h"

#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"

#include <map>
#include <sqlite3.h>

namespace {

// Column name and its key position (0 when not part of the key), in ordinal order.
std::vector<std::pair<QString, int>> tableInfo(Database& db, const QString& tableName)
{
    std::vector<std::pair<QString, int>> out;
    const QString name = db.catalogueName(tableName);
    if (name.isEmpty())
        return out;
    Statement st(db, "SELECT name, pk FROM pragma_table_info(?) ORDER BY cid");
    st.bind({name});
    while (st.step())
        out.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 0))),
                         sqlite3_column_int(st.handle(), 1));
    return out;
}

Database openInUse()
{
    return Database(databaseFileOf(clsMyAdoUtils::connectionStringInUse()));
}

} // namespace

clsMyCollection clsTableCols::columnsOf(Database& db, const QString& tableName)
{
    clsMyCollection cols;
    for (const auto& [name, pk] : tableInfo(db, tableName))
        cols.Add(name);
    return cols;
}

clsMyCollection clsTableCols::keysOf(Database& db, const QString& tableName)
{
    // The map sorts by key position, which may differ from column order: for columns A, B with
    // PRIMARY KEY (B, A), A has pk 2 and B has pk 1, so the list is B, A.
    std::map<int, QString> byPosition;
    for (const auto& [name, pk] : tableInfo(db, tableName))
        if (pk > 0)
            byPosition[pk] = name;
    clsMyCollection keys;
    for (const auto& [pos, name] : byPosition)
        keys.Add(name);
    return keys;
}

clsMyCollection clsTableCols::getCols(const QString& tableName) const
{
    Database db = openInUse();
    return columnsOf(db, tableName);
}

clsMyCollection clsTableCols::getPKeys(const QString& tableName) const
{
    Database db = openInUse();
    return keysOf(db, tableName);
}
