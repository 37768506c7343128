#pragma once

#include "entryform/EntryFormCore.h"
#include "screens/charter/TrackColumns.h"

#include <functional>

// What the block-grant screen holds beside the bound boxes when it saves:
// the record type and cease answer of the row in work, the first-year answer
// and start date of the hours page, and the days page.
struct BlockGrantEntry {
    int recordType = 0;
    bool ceased = false;
    bool firstYearYes = false;
    bool firstYearNo = false;
    QString dater; // masked, "__/__/____" when empty
    DaysEntry days;
};

// The save rules of the block-grant screen that its table cannot hold.
namespace BlockGrantRules {

// The first failing check's message, or empty: a track mode at Annual and for
// a ceased school, days of a ceased school, the start date of a first year,
// the first-year answer, and at Annual no tracks without second-period data.
QString refusal(const BlockGrantEntry& entry, const LeaKey& key, Database& db);

// The answers, the start date and the track columns into the current row.
void writeRow(Recordset& row, const BlockGrantEntry& entry, int period);

// After the save inside its transaction: the school's charter basic-aid
// supplement (form 50) loses its edit check, and a P-2 save voids the check
// of the Annual form.
void afterSave(Database& db, const LeaKey& key);

// The named parameters of the edit check: "SingleTrack", whether the days
// page has the single-track option selected.
QVariantMap checkParameters(const DaysEntry& days);

// The core's hooks over the entry the screen shows at the time of the save.
EntryFormCore::Hooks hooks(std::function<BlockGrantEntry()> entry, const LeaKey& key);

} // namespace BlockGrantRules
