#pragma once

#include "framework/StatusStore.h"

#include <QString>
#include <optional>
#include <vector>

class Database;
struct LeaKey;

// The county's charter schools taking part in GATE: a charter row of table
// Gate (school not 0, participation 0) for each, whatever its district.
namespace GateCharterStore {

// A charter school as the lists show it: its district, four spaces, its
// school number in seven digits, four spaces and its name.
struct School {
    int district = 0;
    int school = 0;
    QString text;
};

// The county's open charter schools of the year, by name: those with a
// charter row of the year and period (participating), or else those of
// funding type "N" (eligible).
std::vector<School> schools(Database& db, const LeaKey& key, bool participating);

// Replaces the county's charter rows of the year and period by one keyed row
// per school, then sets the GATE form's certificate number over the LEA's
// own row and every charter row of the county, its record count, no errors
// or warnings and both dates now in its status row; all in one transaction.
// Refused (nothing written, nullopt) while the county has no Gate row of the
// year and period. Throws DbError; a failure changes nothing.
std::optional<StatusCounts> save(Database& db, const LeaKey& key, const std::vector<School>& chosen);

} // namespace GateCharterStore
