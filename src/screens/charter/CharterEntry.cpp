/*
 * Holds the save steps of the charter screens as free functions over a CharterEntry, a snapshot of
 * the answers, date and days. hooks() ties them to the form core: refusal first, then the row,
 * then the work after the save. The functions keep no state; only entryOf() reads the shared cease
 * answer.
 */
#include "screens/charter/CharterEntry.h"

#include "app/ValueRoutines.h"
#include "data/Database.h"
#include "framework/StatusStore.h"
#include "screens/charter/CharterState.h"
#include "screens/charter/DaysPage.h"
#include "screens/charter/FirstYearBlock.h"
#include "screens/common/DateText.h"

namespace CharterEntryRules {

CharterEntry entryOf(int recordType, const FirstYearBlock& block, const DaysPage& days)
{
    CharterEntry e;
    e.recordType = recordType;
    e.ceased = charterState().gCeaseOperation;
    e.firstYearYes = block.OptionYes();
    e.firstYearNo = block.OptionNo();
    e.dater = block.Dater();
    e.days = days.entry();
    return e;
}

QString ceasedDaysRefusal(const CharterEntry& e)
{
    if (!e.ceased)
        return {};
    if (!e.days.singleTrack && !e.days.multiTrack)
        return QStringLiteral("Please select a track");
    // Either count is enough, whichever track option is selected: 0 single-track days with 175 on
    // the track passes, 0 and 0 is refused.
    if (e.days.singleTrackDays == 0 && e.days.measure(QStringLiteral("NumberOfSchDayMT")) == 0)
        return QStringLiteral("Days of Operation must be reported");
    return {};
}

QString dateRefusal(const CharterEntry& e)
{
    if (!e.firstYearYes)
        return {};
    QString text = e.dater;
    if (!DateText::IsValidDateText(text))
        return QStringLiteral("Invalid date provided");
    if (!IsDateInFiscalYear(text))
        return QStringLiteral("Date Range should be between July 1st and June 30th of the current fiscal year.");
    return {};
}

QString tracksWithoutSecondPeriod(const CharterEntry& e, const LeaKey& key, Database& db)
{
    if (key.period != 3 || !e.days.multiTrack)
        return {};
    LeaKey p2 = key;
    p2.period = 2;
    // A null record number for the same key at period 2 means that nothing was saved there.
    if (!StatusStore(db).numRecord(p2).isNull())
        return {};
    return QStringLiteral("Data not available for second period. No data should be reported in the tracks.\r\n"
                          "Cannot Save Record(s) now.");
}

void writeRow(Recordset& row, const CharterEntry& e, int period)
{
    // Any answer but Yes stores a null date, even if the box still holds one. The charter window
    // reads the first-year answer back from this column, so a leftover date would return as Yes.
    const QDate start = e.firstYearYes ? DateText::dateOf(e.dater) : QDate();
    row.setValue(QStringLiteral("Dater"), start.isValid() ? QVariant(start.startOfDay()) : QVariant());
    TrackColumns::save(row, e.days, period, e.recordType, e.ceased);
    // Only record type 2 keeps the cease answer; other types store 0 even when ceased is true.
    row.setValue(QStringLiteral("OptionDay"), e.recordType == 2 && e.ceased ? 1 : 0);
}

void voidAnnualCheck(Database& db, const LeaKey& key)
{
    // Only a save at period 2 reaches the Annual form; saves at other periods leave its check as
    // it stands.
    if (key.period != 2)
        return;
    LeaKey annual = key;
    annual.period = 3;
    StatusStore(db).voidCheckOfSavedForm(annual);
}

QVariantMap checkParameters(const DaysEntry& days)
{
    return {{QStringLiteral("SingleTrack"), days.singleTrack}};
}

EntryFormCore::Hooks hooks(std::function<CharterEntry()> entry, const LeaKey& key,
                           std::function<QString(const CharterEntry&, const LeaKey&, Database&)> refusal,
                           std::function<void(Database&, const LeaKey&)> afterSave, RowWriter write)
{
    EntryFormCore::Hooks h;
    // entry is called anew in each hook and so sees the boxes as they are at the save, while key
    // is copied now and stays fixed. refusal and afterSave are called without a test, so both must
    // be given.
    h.refuse = [entry, key, refusal](Database& db) { return refusal(entry(), key, db); };
    // A given writer replaces writeRow() altogether, including the date and the cease answer.
    if (write)
        h.beforeWrite = [entry, key, write](Recordset& rows, Database& db) { write(rows, entry(), key, db); };
    else
        h.beforeWrite = [entry, key](Recordset& rows, Database&) { writeRow(rows, entry(), key.period); };
    h.afterSave = [key, afterSave](Recordset&, Database& db) { afterSave(db, key); };
    return h;
}

} // namespace CharterEntryRules
