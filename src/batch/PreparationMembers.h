#pragma once

#include "framework/LeaKey.h"

#include <QString>
#include <QVariantList>

class Database;
struct BaseRevenueArgs;

// The rows of a calculated table that a batch step calculates: the condition
// after WHERE and its values.
struct PreparationSelection {
    QString where;
    QVariantList params;
    // The step rebuilt the rows from entry tables: no row means nothing to calculate.
    bool rebuilds = false;
};

// The first phase of a table preparation: by the step's form number, rebuilds
// the LEA's base rows of the calculated table from the entry tables (delete,
// then insert-select) or only chooses its rows. Entry tables missing from the
// database read as empty. Statements take their values as parameters.
class PreparationMembers {
public:
    // key: the global county, year and period with the step's district and school.
    // charterBatch: the batch type is "Charter Revenue Limit".
    static PreparationSelection prepare(Database& db, const QString& table, const BaseRevenueArgs& args,
                                        const LeaKey& key, bool charterBatch);
    // The form numbers of school-level steps.
    static bool schoolLevel(int formNo);
};
