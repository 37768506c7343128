#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

class Recordset;

// What the days-of-operation page holds: the track mode (both may be clear),
// the track on view, the waiver, the single-track days and the eleven
// measures of the track on view by measure name.
struct DaysEntry {
    bool singleTrack = false;
    bool multiTrack = false;
    QString selectedTrack; // "Track A" to "Track E", or empty
    int sbe = 0;           // 1 when the waiver box is ticked
    double singleTrackDays = 0;
    QHash<QString, double> measures;

    double measure(const QString& name) const { return measures.value(name, 0.0); }
};

// The track columns of a charter row: a letter A to E before each of eleven
// measures, 55 in all, beside the single-track days and the waiver.
namespace TrackColumns {

// The eleven measures in the order every step treats them.
const QStringList& measures();
// Every track column, track A first.
const QStringList& all();
// "Track A" gives "A" ... "Track E" gives "E"; any other text none (empty).
QString letterOf(const QString& selectedTrack);

// Any of the five tracks' school days is above 0 (a null is not).
bool isMultiTrack(const Recordset& row);
// The eleven measures of one track of the current row (a null reads 0).
QHash<QString, double> trackOf(const Recordset& row, const QString& letter);

// The page's single-track days and the clearing of the track columns by
// period: at P-1 and P-2 every track column becomes 0 and the row keeps the
// single-track days; at Annual single-track days clear the tracks, none leave
// them as stored.
void copyDaysIntoRow(Recordset& row, const DaysEntry& days, int period);

// The save rule of the current row's track columns: the page-3 copy (skipped
// only for a ceased school's type-2 row that is not single-track with days),
// the tracks cleared without track data or the selected track written with
// the waiver, and nulls to 0 whenever a track is in play.
void save(Recordset& row, const DaysEntry& days, int period, int recordType, bool ceased);

} // namespace TrackColumns
