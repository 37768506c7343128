#include "screens/cs_ba/BasicAidSummary.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "printing/ReportFormat.h"
#include "printing/ReportOutput.h"
#include "printing/ShapedRecordset.h"
#include "printing/SummaryFrame.h"
#include "screens/cs_ba/rptCS_BASummary.h"

namespace {

// The entry rows of the logon scope in the year and period with their county,
// district and school names. A county office's rows leave out the districts
// that the LEA list marks, in any year or county, as filling the basic aid data
// of their charter schools.
Recordset rowsOf(Database& db, int group)
{
    const SummaryFrame::Scope scope = SummaryFrame::logonScope(QStringLiteral("b."));
    QString sql = QStringLiteral(
        "SELECT b.FISCAL_YEAR AS FISCAL_YEAR, b.PERIOD_ID AS PERIOD_ID, b.COUNTY_ID AS COUNTY_ID, d.COUNTY_NAME AS COUNTY_NAME,"
        " b.SCHOOL_DISTRICT_ID AS SCHOOL_DISTRICT_ID, d.SCHOOL_DISTRICT_NAME AS SCHOOL_DISTRICT_NAME, b.SCHOOL_ID AS SCHOOL_ID,"
        " s.SCHOOL_NAME AS SCHOOL_NAME, b.RES_COUNTY_ID AS RES_COUNTY_ID, b.RES_COUNTY_NAME AS RES_COUNTY_NAME,"
        " b.RES_SCHOOL_DISTRICT_ID AS RES_SCHOOL_DISTRICT_ID, b.RES_SCHOOL_DISTRICT_NAME AS RES_SCHOOL_DISTRICT_NAME,"
        " b.ADA_TOT AS ADA_TOT, b.ClassADA AS classada, b.SpEdRegADA AS SpEdRegADA, b.ClassADASpEd AS ClassADASpEd,"
        " b.ExtyrADA AS ExtyrADA, b.ClassADAExtYr AS ClassADAExtYr"
        " FROM CS_BA b"
        " LEFT JOIN TKM_LEAS d ON d.FISCAL_YEAR = b.FISCAL_YEAR AND d.COUNTY_ID = b.COUNTY_ID"
        " AND d.SCHOOL_DISTRICT_ID = b.SCHOOL_DISTRICT_ID AND d.SCHOOL_ID = 0"
        " LEFT JOIN TKM_LEAS s ON s.FISCAL_YEAR = b.FISCAL_YEAR AND s.COUNTY_ID = b.COUNTY_ID"
        " AND s.SCHOOL_DISTRICT_ID = b.SCHOOL_DISTRICT_ID AND s.SCHOOL_ID = b.SCHOOL_ID"
        " WHERE ") + scope.sql;
    if (group == 2)
        sql += QStringLiteral(" AND b.SCHOOL_DISTRICT_ID NOT IN (SELECT SCHOOL_DISTRICT_ID FROM TKM_LEAS"
                              " WHERE CS_BA_CHARTER_FILL_BY_DIST <> 0)");
    sql += QStringLiteral(" ORDER BY b.SCHOOL_DISTRICT_ID, b.RES_COUNTY_ID, b.RES_SCHOOL_DISTRICT_ID, b.SCHOOL_ID");
    return clsDataAccess::read(db, sql, scope.values);
}

} // namespace

void BasicAidSummary::print(Database& db, const SummaryPrinter::Program& p, const clsGlobalParam& window)
{
    const int group = gGlobal().LogonUserGroup;
    Recordset rows = rowsOf(db, group);
    if (rows.RecordCount() == 0) {
        SummaryFrame::log(p.displayName, kTabs, SummaryFrame::noRecords());
        return;
    }
    rows.MoveFirst();
    // The county number of the first row; the logon county's name, and the logon district's
    // (with the school's) for a district or a charter school.
    SummaryFrame::Heading heading = SummaryFrame::logonLea(db);
    heading.countyId = rows.value(QStringLiteral("COUNTY_ID"));
    if (group == 2)
        heading.districtId = QVariant();
    if (group == 4)
        heading.districtName += QStringLiteral(" : ") + ReportFormat::text(rows.value(QStringLiteral("SCHOOL_NAME")));

    rptCS_BASummary report(group);
    report.setDataSource(ShapedRecordset::nest(rows, rptCS_BASummary::levelKeys(group), rptCS_BASummary::levelNames(group)));
    SummaryFrame::label(report, p, window, heading);
    if (group == 3)
        for (const char* section : {"Section4", "Section5", "Section6"})
            report.section(QString::fromLatin1(section)).setVisible(false);
    if (group == 4)
        report.control(QStringLiteral("Section1"), QStringLiteral("lblSchoolID"))
            .setCaption(ReportFormat::number(gGlobal().lnglogonSchool, QStringLiteral("0000000")));
    const bool printed = reportOutput().print(report);
    SummaryFrame::log(p.displayName, kTabs, printed ? SummaryFrame::printed() : SummaryFrame::noRecords());
}
