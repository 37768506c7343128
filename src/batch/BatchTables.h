#pragma once

#include "batch/BatchType.h"

#include <QStringList>
#include <QVariantList>
#include <optional>

class Database;
struct BatchScope;

// A table's rows of a scope: the condition after WHERE and its values.
struct ScopeRows {
    QString where;
    QVariantList values;
};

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
    // The rows of one of the type's tables that a run for the scope clears
    // and fills; none when no case covers the type and group.
    static std::optional<ScopeRows> scopeRows(BatchType type, const BatchScope& scope, const QString& table);
};
