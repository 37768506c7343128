/*
 * Maps five tracks to row columns named by a letter and a measure, such as BKADA, and stores a
 * page's entry in them. Readers take a null as 0. A save runs in steps that build on one another:
 * the clearing by period, then the track on view or a full clearing, then zeros for columns still
 * null.
 */
#include "screens/charter/TrackColumns.h"

#include "data/Recordset.h"

namespace {

const QString kTracks = QStringLiteral("ABCDE");

double numberOf(const Recordset& row, const QString& column)
{
    const QVariant v = row.value(column);
    return v.isNull() ? 0.0 : v.toDouble();
}

void setEveryTrack(Recordset& row, double value)
{
    for (const QString& column : TrackColumns::all())
        row.setValue(column, value);
}

} // namespace

namespace TrackColumns {

const QStringList& measures()
{
    static const QStringList list{
        QStringLiteral("G1to3ADA"),  QStringLiteral("G1to3ClassADA"),  QStringLiteral("G4to6ADA"),
        QStringLiteral("G4to6ClassADA"), QStringLiteral("G7to8ADA"), QStringLiteral("G7to8ClassADA"),
        QStringLiteral("G9to12ADA"), QStringLiteral("G9to12ClassADA"), QStringLiteral("KADA"),
        QStringLiteral("KClassADA"), QStringLiteral("NumberOfSchDayMT")};
    return list;
}

const QStringList& all()
{
    static const QStringList list = [] {
        QStringList out;
        for (QChar letter : kTracks)
            for (const QString& m : measures())
                out << QString(letter) + m;
        return out;
    }();
    return list;
}

QString letterOf(const QString& selectedTrack)
{
    for (QChar letter : kTracks)
        if (selectedTrack == QStringLiteral("Track ") + letter)
            return QString(letter);
    return {};
}

bool isMultiTrack(const Recordset& row)
{
    // School days alone decide: a track with ADA stored but 0 days does not count.
    for (QChar letter : kTracks)
        if (numberOf(row, QString(letter) + QStringLiteral("NumberOfSchDayMT")) > 0)
            return true;
    return false;
}

QHash<QString, double> trackOf(const Recordset& row, const QString& letter)
{
    QHash<QString, double> out;
    for (const QString& m : measures())
        out.insert(m, numberOf(row, letter + m));
    return out;
}

void copyDaysIntoRow(Recordset& row, const DaysEntry& days, int period)
{
    const bool singleDays = days.singleTrackDays > 0;
    if (period == 1 || period == 2 || singleDays)
        setEveryTrack(row, 0.0);
    row.setValue(QStringLiteral("NumberOfSchDayST"), singleDays ? days.singleTrackDays : 0.0);
}

void save(Recordset& row, const DaysEntry& days, int period, int recordType, bool ceased)
{
    const bool singleDays = days.singleTrackDays > 0;
    // For type 2 and ceased, 175 days without singleTrack skip the copy, so the stored
    // NumberOfSchDayST stays.
    if (recordType != 2 || (singleDays && days.singleTrack) || !ceased)
        copyDaysIntoRow(row, days, period);
    // Needed where the copy was skipped; after a copy without days the column is already 0.
    if (recordType == 2 && !singleDays && days.multiTrack)
        row.setValue(QStringLiteral("NumberOfSchDayST"), 0.0);

    const QString letter = letterOf(days.selectedTrack);
    if (!singleDays && days.selectedTrack.isEmpty()) {
        setEveryTrack(row, 0.0);
    } else {
        // Must follow the copy, which at period 1 or 2 has just set all 55 columns to 0. With
        // Track B picked and no single days, B's eleven values are written back from the page and
        // the other four tracks stay 0. Single days without a track leave the letter empty, and
        // just the waiver is written.
        if (!letter.isEmpty())
            for (const QString& m : measures())
                row.setValue(letter + m, days.measure(m));
        row.setValue(QStringLiteral("CHECKSBEAppWa"), days.sbe == 1 ? 1 : 0);
    }

    // Fills nulls and leaves stored numbers alone. At period 3 with Track B picked, null columns
    // of A, C, D and E become 0.
    if (days.measure(QStringLiteral("NumberOfSchDayMT")) > 0 || days.multiTrack || !days.selectedTrack.isEmpty())
        for (const QString& column : all())
            if (row.value(column).isNull())
                row.setValue(column, 0.0);
}

} // namespace TrackColumns
