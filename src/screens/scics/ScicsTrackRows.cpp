/*
 * Keeps the ScicsTrack rows of one school, from the choice of the row a save writes down to the
 * SQL. save() asks target() which track number the entry belongs to, writeTarget() finds or adds
 * that row, then the rows of the other mode are deleted and the remaining ones read back and
 * keyed. The column list of measures() drives the writes here and the reads of the track store
 * alike, so a column added to it is both saved and loaded.
 */
#include "screens/scics/ScicsTrackRows.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"
#include "framework/LeaKey.h"
#include "screens/charter/CharterEntry.h"

namespace {

const QString kTable = QStringLiteral("ScicsTrack");
const QString kNumber = QStringLiteral("TrackNumber");
const QString kSingleDays = QStringLiteral("NumberOfSchDayST");
const QString kTrackDays = QStringLiteral("NumberOfSchDayMT");

// The text ends with the WHERE clause of the school's key, so a further condition has to begin
// with " AND " and its values are bound after key.rowValues().
QString from(Database& db)
{
    return " FROM " + db.requireTable(kTable) + " WHERE " + LeaKey::rowClause();
}

void deleteWhere(Database& db, const LeaKey& key, const QString& condition, const QVariantList& values = {})
{
    db.execute("DELETE" + from(db) + condition, key.rowValues() + values);
}

// The target row, found or added with its keys, holding the page's values.
void writeTarget(Database& db, const LeaKey& key, int number, const CharterEntry& e)
{
    Recordset row =
        clsDataAccess::read(db, "SELECT *" + from(db) + " AND TrackNumber = ?", key.rowValues() << number);
    if (row.RecordCount() == 0) {
        row.AddNew();
        row.setValue(QStringLiteral("COUNTY_ID"), key.county);
        row.setValue(QStringLiteral("SCHOOL_DISTRICT_ID"), key.district);
        row.setValue(QStringLiteral("FISCAL_YEAR"), key.year);
        row.setValue(QStringLiteral("PERIOD_ID"), key.period);
        row.setValue(QStringLiteral("SCHOOL_ID"), key.school);
        row.setValue(kNumber, number);
    } else {
        row.MoveFirst();
    }
    // This count is above 0 for target 0 alone; target() picks a track from 1 to 5 only after
    // finding it not above 0.
    row.setValue(kSingleDays, e.days.singleTrackDays);
    for (const QString& m : ScicsTrackRows::measures())
        row.setValue(m, e.days.measure(m));
    clsDataAccess::writeBack(db, row);
}

} // namespace

namespace ScicsTrackRows {

const QStringList& programs()
{
    static const QStringList list = [] {
        QStringList out;
        // A name yields two neighbouring columns, for example ROCP and then ClassROCP, so the 22
        // names make 44.
        for (const char* p : {"CtySchlTutFund", "JuvHallsHomes", "CtyGrpHome", "CommSchlProbation", "CommSchlPup",
                              "CommSchlPupHomeless", "Opportunity", "SpecializedSchool", "Technical", "Famstep",
                              "CDSMandExp", "CDSAllOtherPupil", "CDSMandExp5thHr", "CDSMandExp6thHr",
                              "CDSAllOtherPupil5thHr", "CDSAllOtherPupil6thHr", "ROCP", "AdultsCorr",
                              "HandicappedAdults", "Adults", "JobwellROCP", "JobwellAdults"}) {
            const QString program = QString::fromLatin1(p);
            out << program << QStringLiteral("Class") + program;
        }
        return out;
    }();
    return list;
}

const QStringList& measures()
{
    // With the track's days the list has 45 columns. The single-track days are not among them,
    // which is why writeTarget() sets them separately.
    static const QStringList list = programs() + QStringList{kTrackDays};
    return list;
}

QString trackName(int number)
{
    if (number < 1 || number > 5)
        return {};
    // Counts up from the letter A: number 3 gives 'A' + 2, "Track C".
    return QStringLiteral("Track ") + QChar(u'A' + (number - 1));
}

int trackNumber(const QString& track)
{
    // Compares with the names trackName() builds, which keeps the two functions inverse. The match
    // is exact, so "track a" gives 0.
    for (int n = 1; n <= 5; ++n)
        if (track == trackName(n))
            return n;
    return 0;
}

Recordset read(Database& db, const LeaKey& key)
{
    return clsDataAccess::read(db, "SELECT *" + from(db) + " ORDER BY TrackNumber", key.rowValues());
}

void deleteAll(Database& db, const LeaKey& key)
{
    deleteWhere(db, key, {});
}

std::optional<int> target(const CharterEntry& e)
{
    if (!e.ceased)
        return std::nullopt;
    // Single-track days win over the track on view: 180 of them with "Track B" selected give 0,
    // while none of them and 175 track days on "Track B" give 2.
    if (e.days.singleTrackDays > 0)
        return 0;
    const int track = trackNumber(e.days.selectedTrack);
    if (e.days.measure(kTrackDays) > 0 && track > 0)
        return track;
    return std::nullopt;
}

void save(Database& db, const LeaKey& key, const CharterEntry& e)
{
    if (!e.ceased) {
        deleteAll(db, key);
        return;
    }
    const std::optional<int> number = target(e);
    // A ceased school without a target keeps its stored rows as they are; they are neither deleted
    // nor keyed again.
    if (!number)
        return;
    writeTarget(db, key, *number, e);
    // One mode's rows at a time: the single track, or the tracks A to E.
    deleteWhere(db, key, *number == 0 ? QStringLiteral(" AND TrackNumber <> 0") : QStringLiteral(" AND TrackNumber = 0"));
    // Read after the write and the delete, so that the keys are set on the new values and the
    // removed rows are no longer in the set.
    Recordset rows = read(db, key);
    CertKeys::SetCertKeysInRs(kTable, rows, false);
    clsDataAccess::writeBack(db, rows);
}

} // namespace ScicsTrackRows
