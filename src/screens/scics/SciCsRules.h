#pragma once

#include "screens/charter/CharterEntry.h"

// The save rules of the county charter revenue-limit screen that its table
// cannot hold.
namespace SciCsRules {

// The first failing check, or empty: at Annual a track mode; for a ceased
// school a track mode, with Multi Track a track on view, and its days; the
// first-year answer; then the start date of a first year.
QString refusal(const CharterEntry& entry, const LeaKey& key, Database& db);

// The school's row takes the cease answer, the start date and, from the
// days of a track, the waiver (a new row's is 0); the track rows are written
// as ScicsTrackRows::save says. Throws DbError.
void write(Recordset& row, const CharterEntry& entry, const LeaKey& key, Database& db);

} // namespace SciCsRules
