/*
 * Builds a store whose functions call row() at each use, so a newly loaded row is seen without a
 * reload. They keep no row pointer, and reload is left empty, so a caller must test it first.
 */
#include "screens/charter/TrackStore.h"

#include "data/Recordset.h"
#include "screens/charter/TrackColumns.h"

TrackStore TrackStore::ofRow(std::function<const Recordset*()> row)
{
    TrackStore s;
    s.track = [row](const QString& track) -> std::optional<QHash<QString, double>> {
        const Recordset* r = row();
        const QString letter = TrackColumns::letterOf(track);
        if (!r || letter.isEmpty())
            return std::nullopt;
        return TrackColumns::trackOf(*r, letter);
    };
    s.firstTrack = [row] {
        const Recordset* r = row();
        // Opens on Track A even when the school days stand in Track C alone.
        return r && TrackColumns::isMultiTrack(*r) ? QStringLiteral("Track A") : QString();
    };
    s.singleTrackDays = [row] {
        const Recordset* r = row();
        // A null column converts to 0.0.
        return r ? r->value(QStringLiteral("NumberOfSchDayST")).toDouble() : 0.0;
    };
    s.waiver = [row]() -> std::optional<int> {
        const Recordset* r = row();
        if (!r)
            return std::nullopt;
        return r->value(QStringLiteral("CHECKSBEAppWa")).toDouble() > 0 ? 1 : 0;
    };
    return s;
}
