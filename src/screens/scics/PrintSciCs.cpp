/*
 * Prints a school's form by joining its SciCs row to its ScicsTrack rows, grouping the flat result
 * back under the school's columns and handing it to rptSciCsTrack. A key made from the parameter
 * object, with the caller's district put in, selects the joined rows, the status row, the track
 * check and the record count. The mode decides whether an empty result ends the run early and how
 * the report is delivered.
 */
#include "screens/scics/PrintSciCs.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/LeaKey.h"
#include "framework/StatusStore.h"
#include "printing/PrintState.h"
#include "printing/ReportFrame.h"
#include "printing/ShapedRecordset.h"
#include "screens/scics/ScicsTrackRows.h"
#include "screens/scics/rptSciCsTrack.h"

namespace {

// The school's row with each of its track rows (one row with empty track
// columns without any), the track named by MyTrack: "Single" or its letter.
Recordset schoolWithTracks(Database& db, const LeaKey& key)
{
    // Naming the track columns one by one keeps the key columns, which both tables have, from
    // coming twice beside s.*.
    QStringList trackColumns{QStringLiteral("t.NumberOfSchDayST"), QStringLiteral("t.NumberOfSchDayMT")};
    for (const QString& p : ScicsTrackRows::programs())
        trackColumns << QStringLiteral("t.") + p;
    // A school without track rows comes back as one row with null t columns, MyTrack included.
    // Single (0) sorts before A (1) to E (5).
    return clsDataAccess::read(
        db,
        "SELECT s.*, t.TrackNumber, CASE t.TrackNumber WHEN 0 THEN 'Single' WHEN 1 THEN 'A' WHEN 2 THEN 'B' "
        "WHEN 3 THEN 'C' WHEN 4 THEN 'D' WHEN 5 THEN 'E' END AS MyTrack, " +
            trackColumns.join(QStringLiteral(", ")) + " FROM " + db.requireTable(QStringLiteral("SciCs")) +
            " AS s LEFT JOIN " + db.requireTable(QStringLiteral("ScicsTrack")) +
            " AS t ON t.COUNTY_ID = s.COUNTY_ID AND t.SCHOOL_DISTRICT_ID = s.SCHOOL_DISTRICT_ID AND t.FISCAL_YEAR = "
            "s.FISCAL_YEAR AND t.PERIOD_ID = s.PERIOD_ID AND t.SCHOOL_ID = s.SCHOOL_ID WHERE " +
            LeaKey::rowClause(QStringLiteral("s")) + " ORDER BY t.TrackNumber",
        key.rowValues());
}

// Every column of the school's row, by which its track rows are grouped.
QStringList schoolColumns(Database& db)
{
    // The false condition returns no rows but still the column list, so the grouping follows the
    // table as it is.
    const Recordset none =
        clsDataAccess::read(db, "SELECT * FROM " + db.requireTable(QStringLiteral("SciCs")) + " WHERE 0 = 1");
    QStringList out;
    for (int i = 0; i < none.fieldCount(); ++i)
        out << none.field(i).name;
    return out;
}

} // namespace

void PrintSciCs(const clsGlobalParam& gp, int districtId, const QString& mode)
{
    Database& db = clsMyAdoUtils::shared()->Conn();
    const bool printRun = mode != QLatin1String("FORM");
    LeaKey key = LeaKey::of(gp).forForm(55);
    key.district = districtId;
    Recordset rows = schoolWithTracks(db, key);
    const int count = rows.RecordCount();
    // These are joined rows, so a school with three tracks counts 3 here.
    if (count == 0 && printRun) {
        printState().PrintStatusText += QStringLiteral("\t-  No Records to Print\r\n");
        return;
    }
    rptSciCsTrack report;
    report.setDataSource(ShapedRecordset::group(std::move(rows), schoolColumns(db), QStringLiteral("command1")));
    ReportFrame::titleBlock(report, gp);
    report.control(QStringLiteral("Section1"), QStringLiteral("lblFormName"))
        .setCaption(QStringLiteral("Attendance COE Charter School - Revenue Limit"));
    Recordset status = StatusStore(db).read(key);
    ReportFrame::certificateLine(report, status);
    report.control(QStringLiteral("Section1"), QStringLiteral("lblCountyName"))
        .setCaption(QStringLiteral("County: ") + gp.CountyName);
    ReportFrame::statusIdentity(report, status, gp.DistrictName, gp.SchoolName);
    // The joined rows cannot show that tracks are absent, since such a school still has one row;
    // hence this separate read.
    report.showZeroLabels(ScicsTrackRows::read(db, key).RecordCount() == 0);
    report.setOrientation(QPageLayout::Portrait);
    // Counts SciCs rows without the join, so three tracks do not make three records.
    const int records = printRun ? db.scalar("SELECT COUNT(*) FROM " + db.requireTable(QStringLiteral("SciCs")) +
                                                 " WHERE " + LeaKey::rowClause(),
                                             key.rowValues())
                                       .toInt()
                                 : 0;
    ReportFrame::deliver(report, printRun, records);
}
