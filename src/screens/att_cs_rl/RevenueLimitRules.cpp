/*
 * Runs the save checks from top to bottom and stops at the first that fails, so the caller gets
 * one message at a time.
 */
#include "screens/att_cs_rl/RevenueLimitRules.h"

namespace RevenueLimitRules {

QString refusal(const CharterEntry& e, const LeaKey& key, Database& db)
{
    const bool trackMode = e.days.singleTrack || e.days.multiTrack;
    if ((key.period == 3 || e.ceased) && !trackMode)
        return QStringLiteral("Please select a track");
    // Both counts must be zero to refuse: a ceased school with 0 single-track and 120 multi-track
    // days passes this check.
    if (e.ceased && e.days.singleTrackDays == 0 && e.days.measure(QStringLiteral("NumberOfSchDayMT")) == 0)
        return QStringLiteral("Days of Operation must be reported");
    if (!e.firstYearYes && !e.firstYearNo)
        return QStringLiteral("Please respond to the question  Is this Charter School in its First Year of Operation?");
    if (const QString tracks = CharterEntryRules::tracksWithoutSecondPeriod(e, key, db); !tracks.isEmpty())
        return tracks;
    return CharterEntryRules::dateRefusal(e);
}

} // namespace RevenueLimitRules
