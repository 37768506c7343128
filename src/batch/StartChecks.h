#pragma once

#include "batch/BatchType.h"

class Database;
struct BatchScope;

// Start's checks of the inputs a run needs, by batch type and user group,
// each refusal told to the user.
class StartChecks {
public:
    enum class Outcome { Pass, Refused, RefusedTaxBox };

    // localPropertyTax: the value of the Local Property Taxes box.
    static Outcome check(Database& db, BatchType type, const BatchScope& scope, double localPropertyTax);

private:
    // False when small schools exist, none is funded by the small school
    // model, and the user chose not to go on.
    static bool smallSchoolsConfirmed(Database& db, const BatchScope& scope);
    static bool taxRowsPresent(Database& db, BatchType type, const BatchScope& scope);
};
