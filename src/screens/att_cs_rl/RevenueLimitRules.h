#pragma once

#include "screens/charter/CharterEntry.h"
#include "screens/charter/CharterHostWindow.h"

// The save rules of the revenue-limit screen that its table cannot hold. Its
// one row per school keeps the answers, the start date and the days, as the
// hours-and-days row of the block grant does.
namespace RevenueLimitRules {

// The entry's record type: every row of the screen holds the days.
constexpr int kRowType = CharterHostWindow::kRowType;

// The first failing check's message, or empty: a track mode at Annual and for
// a ceased school, days of a ceased school, the first-year answer, at Annual
// no tracks without second-period data, then the start date of a first year.
QString refusal(const CharterEntry& entry, const LeaKey& key, Database& db);

} // namespace RevenueLimitRules
