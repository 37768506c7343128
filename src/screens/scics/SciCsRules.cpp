/*
 * Decides whether an entry may be saved, then puts its answers on the school's row and hands the
 * tracks on to ScicsTrackRows. The checks return at the first failure, so their order decides
 * which message the user sees.
 */
#include "screens/scics/SciCsRules.h"

#include "screens/common/DateText.h"
#include "screens/scics/ScicsTrackRows.h"

namespace SciCsRules {

QString refusal(const CharterEntry& e, const LeaKey& key, Database&)
{
    const bool trackMode = e.days.singleTrack || e.days.multiTrack;
    if ((key.period == 3 || e.ceased) && !trackMode)
        return QStringLiteral("Please select a track");
    // Single-track days above 0 let a ceased multi-track school pass here without a lettered
    // track.
    if (e.ceased && e.days.multiTrack && e.days.singleTrackDays <= 0 &&
        ScicsTrackRows::trackNumber(e.days.selectedTrack) == 0)
        return QStringLiteral("Please select a track");
    if (const QString days = CharterEntryRules::ceasedDaysRefusal(e); !days.isEmpty())
        return days;
    if (!e.firstYearYes && !e.firstYearNo)
        return QStringLiteral("Please respond to the question  Is this Charter School in its First Year of Operation?");
    return CharterEntryRules::dateRefusal(e);
}

void write(Recordset& row, const CharterEntry& e, const LeaKey& key, Database& db)
{
    const QDate start = e.firstYearYes ? DateText::dateOf(e.dater) : QDate();
    row.setValue(QStringLiteral("Dater"), start.isValid() ? QVariant(start.startOfDay()) : QVariant());
    row.setValue(QStringLiteral("OptionDay"), e.ceased ? 1 : 0);
    const QString waiver = QStringLiteral("CHECKSBEAppWa");
    // Without multi-track days a stored waiver is kept and a null one becomes 0; with them the
    // answer replaces it.
    if (e.days.measure(QStringLiteral("NumberOfSchDayMT")) > 0)
        row.setValue(waiver, e.days.sbe == 1 ? 1 : 0);
    else if (row.value(waiver).isNull())
        row.setValue(waiver, 0);
    ScicsTrackRows::save(db, key, e);
}

} // namespace SciCsRules
