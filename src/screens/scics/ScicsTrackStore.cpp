/*
 * Holds the school's track rows in memory and offers them to the days page as a set of callbacks.
 * load() fills rows_, and of() wraps the object in lambdas that answer from those rows; of these
 * only reload goes back to the database, with the key asked for at that moment. The lambdas share
 * ownership of the object, so it lives as long as they do, and they see the rows of the latest
 * load().
 */
#include "screens/scics/ScicsTrackStore.h"

#include "data/clsMyAdoUtils.h"
#include "framework/LeaKey.h"
#include "screens/scics/ScicsTrackRows.h"

namespace {

const QString kNumber = QStringLiteral("TrackNumber");

double numberOf(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

void ScicsTrackStore::load(const LeaKey& key)
{
    rows_ = ScicsTrackRows::read(clsMyAdoUtils::shared()->Conn(), key);
}

// Takes the first row with this number and turns null columns into 0, so an empty result means
// that there is no row, not that the row is blank.
std::optional<QHash<QString, double>> ScicsTrackStore::values(int number) const
{
    Recordset rows = rows_;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext()) {
        if (rows.value(kNumber).toInt() != number)
            continue;
        QHash<QString, double> out;
        for (const QString& m : ScicsTrackRows::measures())
            out.insert(m, numberOf(rows.value(m)));
        out.insert(QStringLiteral("NumberOfSchDayST"), numberOf(rows.value(QStringLiteral("NumberOfSchDayST"))));
        return out;
    }
    return std::nullopt;
}

bool ScicsTrackStore::hasTracks() const
{
    Recordset rows = rows_;
    for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
        if (rows.value(kNumber).toInt() >= 1)
            return true;
    return false;
}

TrackStore ScicsTrackStore::of(std::shared_ptr<ScicsTrackStore> self, std::function<const Recordset*()> row,
                               std::function<LeaKey()> key)
{
    TrackStore s;
    // A school with tracks shows a track without a row as 0.
    s.track = [self](const QString& track) -> std::optional<QHash<QString, double>> {
        const int number = ScicsTrackRows::trackNumber(track);
        // With rows for tracks 1 and 3, "Track B" gives an empty map; a school that has just row 0
        // gets no value for it.
        if (number == 0 || !self->hasTracks())
            return std::nullopt;
        QHash<QString, double> v = self->values(number).value_or(QHash<QString, double>());
        // values() adds the single-track days for the sake of row 0; they are not one of a track's
        // measures.
        v.remove(QStringLiteral("NumberOfSchDayST"));
        return v;
    };
    s.firstTrack = [self] {
        Recordset rows = self->rows_;
        // Row 0 has an empty name and is passed over. The rows were read in TrackNumber order, so
        // the first name found is the lowest track.
        for (rows.MoveFirst(); !rows.IsEOF(); rows.MoveNext())
            if (const QString name = ScicsTrackRows::trackName(rows.value(kNumber).toInt()); !name.isEmpty())
                return name;
        return QString();
    };
    s.singleTrackDays = [self] {
        const auto single = self->values(0);
        return single ? single->value(QStringLiteral("NumberOfSchDayST")) : 0.0;
    };
    s.waiver = [self, row]() -> std::optional<int> {
        const Recordset* r = row();
        // No answer is different from a waiver of 0: it is given while the SciCs row or the track
        // rows are absent.
        if (!r || self->rows_.RecordCount() == 0)
            return std::nullopt;
        return r->value(QStringLiteral("CHECKSBEAppWa")).toDouble() > 0 ? 1 : 0;
    };
    s.reload = [self, key] { self->load(key()); };
    return s;
}
