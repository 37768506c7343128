#pragma once

#include "entryform/EntryFormCore.h"
#include "screens/charter/TrackColumns.h"

#include <functional>

class DaysPage;
class FirstYearBlock;

// What a charter screen holds beside its bound boxes when it saves: the
// record type and cease answer of the row in work, the first-year answer and
// start date, and the days page.
struct CharterEntry {
    int recordType = 0;
    bool ceased = false;
    bool firstYearYes = false;
    bool firstYearNo = false;
    QString dater; // masked, "__/__/____" when empty
    DaysEntry days;
};

// The save steps the charter screens share.
namespace CharterEntryRules {

// Writes what the entry holds besides the bound boxes: into the current row
// of the screen's table, and into other tables through the database.
using RowWriter = std::function<void(Recordset& row, const CharterEntry& entry, const LeaKey& key, Database& db)>;

// The entry a window shows: the row's record type, the program's cease answer,
// the block's first-year answer and date, and the days page.
CharterEntry entryOf(int recordType, const FirstYearBlock& block, const DaysPage& days);

// A school that ceased operation: without a track mode "Please select a
// track", without single-track days or days on the track on view "Days of
// Operation must be reported"; else empty.
QString ceasedDaysRefusal(const CharterEntry& entry);

// With the first-year answer Yes, the start date's refusal ("Invalid date
// provided" or the fiscal-year range), or empty.
QString dateRefusal(const CharterEntry& entry);

// Multi Track at Annual without second-period data: the refusal, or empty.
QString tracksWithoutSecondPeriod(const CharterEntry& entry, const LeaKey& key, Database& db);

// The answers, the start date and the track columns into the current row.
void writeRow(Recordset& row, const CharterEntry& entry, int period);

// A P-2 save voids the edit check of the saved Annual form.
void voidAnnualCheck(Database& db, const LeaKey& key);

// The named parameters of the edit check: "SingleTrack", whether the days
// page has the single-track option selected.
QVariantMap checkParameters(const DaysEntry& days);

// The core's hooks over the entry the screen shows at the time of the save:
// the screen's refusal before the transaction, the row written (by write,
// else by writeRow above), and its steps after the save inside the transaction.
EntryFormCore::Hooks hooks(std::function<CharterEntry()> entry, const LeaKey& key,
                           std::function<QString(const CharterEntry&, const LeaKey&, Database&)> refusal,
                           std::function<void(Database&, const LeaKey&)> afterSave, RowWriter write = {});

} // namespace CharterEntryRules
