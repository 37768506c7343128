#include "screens/att_cs_bg_u/BlockGrantRules.h"

#include "app/ValueRoutines.h"
#include "data/Database.h"
#include "framework/StatusStore.h"
#include "screens/charter/DateText.h"

namespace BlockGrantRules {

QString refusal(const BlockGrantEntry& e, const LeaKey& key, Database& db)
{
    const bool hoursRow = e.recordType == 2;
    const bool trackMode = e.days.singleTrack || e.days.multiTrack;
    if (key.period == 3 && hoursRow && !trackMode)
        return QStringLiteral("Please select a track");
    if (hoursRow && e.ceased) {
        if (!trackMode)
            return QStringLiteral("Please select a track");
        if (e.days.singleTrackDays == 0 && e.days.measure(QStringLiteral("NumberOfSchDayMT")) == 0)
            return QStringLiteral("Days of Operation must be reported");
    }
    if (e.firstYearYes) {
        QString text = e.dater;
        if (!DateText::IsValidDateText(text))
            return QStringLiteral("Invalid date provided");
        if (!IsDateInFiscalYear(text))
            return QStringLiteral("Date Range should be between July 1st and June 30th of the current fiscal year.");
    }
    if (hoursRow && !e.firstYearYes && !e.firstYearNo)
        return QStringLiteral("Please respond to the question  Is this Charter School in its First Year of Operation?");
    if (key.period == 3 && e.days.multiTrack) {
        LeaKey p2 = key;
        p2.period = 2;
        if (StatusStore(db).numRecord(p2).isNull())
            return QStringLiteral("Data not available for second period. No data should be reported in the tracks.\r\n"
                                  "Cannot Save Record(s) now.");
    }
    return {};
}

void writeRow(Recordset& row, const BlockGrantEntry& e, int period)
{
    const QDate start = e.firstYearYes ? DateText::dateOf(e.dater) : QDate();
    row.setValue(QStringLiteral("Dater"), start.isValid() ? QVariant(start.startOfDay()) : QVariant());
    TrackColumns::save(row, e.days, period, e.recordType, e.ceased);
    row.setValue(QStringLiteral("OptionDay"), e.recordType == 2 && e.ceased ? 1 : 0);
}

void afterSave(Database& db, const LeaKey& key)
{
    StatusStore store(db);
    store.clearEditCheck(key.forForm(50));
    if (key.period == 2) {
        LeaKey annual = key;
        annual.period = 3;
        store.voidSavedEditCheck(annual, false, true);
    }
}

QVariantMap checkParameters(const DaysEntry& days)
{
    return {{QStringLiteral("SingleTrack"), days.singleTrack}};
}

EntryFormCore::Hooks hooks(std::function<BlockGrantEntry()> entry, const LeaKey& key)
{
    EntryFormCore::Hooks h;
    h.refuse = [entry, key](Database& db) { return refusal(entry(), key, db); };
    h.beforeWrite = [entry, key](Recordset& rows, Database&) { writeRow(rows, entry(), key.period); };
    h.afterSave = [key](Recordset&, Database& db) { afterSave(db, key); };
    return h;
}

} // namespace BlockGrantRules
