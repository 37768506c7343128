#pragma once

#include <map>
#include <utility>

class Database;
struct BatchScope;

// What a district user types in the batch window's tax frame, kept in the
// district's DistLoRev row of the year and period.
struct LocalRevenue {
    double propertyTax = 0;
    double miscFunds = 0;
};

namespace DistrictLocalRevenue {

// The logon district's stored values; 0 for a missing row or a null column.
LocalRevenue read(Database& db, const BatchScope& scope);

// Puts the logon district's row back with the values when a run ended
// without it (stopped or failed after the clearing); a present row stays.
// One transaction.
void keep(Database& db, const BatchScope& scope, const LocalRevenue& values);

// Stored values by district and school.
using StoredRevenue = std::map<std::pair<int, int>, LocalRevenue>;

// The stored values of the county's districts that a county office's
// district run clears.
StoredRevenue readCleared(Database& db, const BatchScope& scope);

// Writes the values back over what the run left, re-keying each row, and
// puts back a row the run did not rebuild. One transaction.
void restore(Database& db, const BatchScope& scope, const StoredRevenue& values);

} // namespace DistrictLocalRevenue
