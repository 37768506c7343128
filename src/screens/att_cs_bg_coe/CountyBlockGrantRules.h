#pragma once

#include "screens/charter/CharterEntry.h"

class clsGlobalParam;

// The rules of the county charter block-grant screen that its table cannot hold.
namespace CountyBlockGrantRules {

// The save's first failing check, or empty: the first-year answer, a ceased
// school's track mode and days, the start date of a first year, and at
// Annual a track mode.
QString refusal(const CharterEntry& entry, const LeaKey& key, Database& db);

// What refuses the edit check of Check/Save at Annual: the P-2 form saved
// and not passed since its last change, or multi track with the P-2 form's
// status row holding no data; else empty.
QString checkRefusal(const clsGlobalParam& screen, bool multiTrack, Database& db);

// The school's ADA allocation rows go with its block-grant row.
void deleteAllocation(Database& db, const LeaKey& key);
// The delete question: with allocation rows it names them.
QString deleteQuestion(const LeaKey& key, Database& db);

} // namespace CountyBlockGrantRules
