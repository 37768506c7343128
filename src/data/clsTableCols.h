#pragma once

#include "data/clsMyCollection.h"

#include <QString>

class Database;

// A table's columns in ordinal order and its primary-key columns in key order,
// read from the schema catalogue of the database in use (or of the given one).
// A table the database does not have yields empty lists.
class clsTableCols {
public:
    clsMyCollection getCols(const QString& tableName) const;
    clsMyCollection getPKeys(const QString& tableName) const;

    static clsMyCollection columnsOf(Database& db, const QString& tableName);
    static clsMyCollection keysOf(Database& db, const QString& tableName);
};
