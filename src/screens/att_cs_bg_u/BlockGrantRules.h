#pragma once

#include "screens/charter/CharterEntry.h"

// The save rules of the block-grant screen that its table cannot hold.
namespace BlockGrantRules {

// The first failing check's message, or empty: a track mode at Annual and for
// a ceased school, days of a ceased school, the start date of a first year,
// the first-year answer, and at Annual no tracks without second-period data.
QString refusal(const CharterEntry& entry, const LeaKey& key, Database& db);

// After the save inside its transaction: the school's charter basic-aid
// supplement (form 50) loses its edit-check date, and a P-2 save voids the check
// of the Annual form.
void afterSave(Database& db, const LeaKey& key);

// The core's hooks over the entry the screen shows at the time of the save.
EntryFormCore::Hooks hooks(std::function<CharterEntry()> entry, const LeaKey& key);

} // namespace BlockGrantRules
