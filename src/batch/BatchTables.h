#pragma once

#include "batch/BatchType.h"

#include <QStringList>

class Database;
struct BatchScope;

// The calculated tables of a batch type and their clearing for a scope.
class BatchTables {
public:
    // The tables the type's chain prepares, as its steps name them, once each.
    static QStringList prepared(BatchType type);
    // Those of them that the forms catalogue flags for the type ('S' or 'RS';
    // 'S' only for the charter type) and the database holds.
    static QStringList flagged(Database& db, BatchType type);

    // Empties the flagged tables' rows of the scope, in one transaction: a
    // county run the county office's district, a county office's district
    // run the county's other districts, a district user's district run the
    // user's district, and a charter run the school rows of the county, of
    // the user's district or of the user's school. District and county
    // clearing spare the school rows of the tables the charter chain shares.
    // A type and group that no case covers empties nothing. Returns the tables emptied.
    static QStringList ClearBatchTables(Database& db, BatchType type, const BatchScope& scope);
};
