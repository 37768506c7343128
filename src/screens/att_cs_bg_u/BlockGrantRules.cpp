/*
 * Decides whether a block-grant entry may be saved and does the follow-up work of a save. refusal
 * runs its checks in a fixed order and returns the first message, with the check that is handed
 * the database last. hooks passes both functions to the shared charter rules, together with a
 * getter for the entry.
 */
#include "screens/att_cs_bg_u/BlockGrantRules.h"

#include "data/Database.h"
#include "framework/StatusStore.h"

namespace BlockGrantRules {

QString refusal(const CharterEntry& e, const LeaKey& key, Database& db)
{
    const bool hoursRow = e.recordType == 2;
    const bool trackMode = e.days.singleTrack || e.days.multiTrack;
    if (key.period == 3 && hoursRow && !trackMode)
        return QStringLiteral("Please select a track");
    if (hoursRow && e.ceased) {
        if (!trackMode)
            return QStringLiteral("Please select a track");
        // One figure is enough: either single-track days or a multi-track NumberOfSchDayMT other
        // than zero passes.
        if (e.days.singleTrackDays == 0 && e.days.measure(QStringLiteral("NumberOfSchDayMT")) == 0)
            return QStringLiteral("Days of Operation must be reported");
    }
    if (const QString date = CharterEntryRules::dateRefusal(e); !date.isEmpty())
        return date;
    if (hoursRow && !e.firstYearYes && !e.firstYearNo)
        return QStringLiteral("Please respond to the question  Is this Charter School in its First Year of Operation?");
    return CharterEntryRules::tracksWithoutSecondPeriod(e, key, db);
}

void afterSave(Database& db, const LeaKey& key)
{
    StatusStore(db).clearEditCheckDate(key.forForm(50));
    CharterEntryRules::voidAnnualCheck(db, key);
}

EntryFormCore::Hooks hooks(std::function<CharterEntry()> entry, const LeaKey& key)
{
    return CharterEntryRules::hooks(std::move(entry), key, &refusal, &afterSave);
}

} // namespace BlockGrantRules
