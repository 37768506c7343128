#pragma once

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

} // namespace DistrictLocalRevenue
