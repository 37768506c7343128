/*
 * Writes one text line into the GATE report's label for each open charter school that has a row in
 * table Gate for the report's county, year and period. For another report or user group it returns
 * before reading the database and leaves the report as it was.
 */
#include "screens/gate/GateCharterList.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "printing/Report.h"
#include "printing/ReportFormat.h"

void GateCharterList::apply(Report& report, Database& db)
{
    const clsGlobalParam& g = gGlobal();
    if (report.name() != QLatin1String("rptGATE") || g.LogonUserGroup != 2 || g.UserGroup != 2)
        return;
    // The values follow the question marks in order: year and county for TKM_LEAS, then county,
    // year and period for Gate.
    Recordset schools = clsDataAccess::read(
        db,
        QStringLiteral("SELECT d.COUNTY_ID AS COUNTY_ID, d.SCHOOL_DISTRICT_ID AS DISTRICT_ID, d.SCHOOL_ID,"
                       " d.SCHOOL_DISTRICT_NAME AS DISTRICT_NAME, d.SCHOOL_NAME FROM TKM_LEAS d"
                       " WHERE d.STAT_TYPE = 'OPEN' AND d.FISCAL_YEAR = ? AND d.COUNTY_ID = ? AND d.LEA_TYPE = 4"
                       " AND d.CHARTER_ID = 'Y' AND d.SCHOOL_ID IN (SELECT SCHOOL_ID FROM Gate WHERE COUNTY_ID = ?"
                       " AND SCHOOL_ID <> 0 AND FISCAL_YEAR = ? AND PERIOD_ID = ?) ORDER BY d.SCHOOL_NAME"),
        {g.ReportYear, g.CountyID, g.CountyID, g.ReportYear, g.ReportPeriod});
    QString list;
    schools.forEachRow([&](Recordset& r) {
        // The school number is padded to seven digits, so 123456 is listed as 0123456.
        list += ReportFormat::text(r.value(QStringLiteral("DISTRICT_ID"))) + QStringLiteral("    ")
                + ReportFormat::number(r.value(QStringLiteral("SCHOOL_ID")), QStringLiteral("0000000")) + QStringLiteral("    ")
                + ReportFormat::text(r.value(QStringLiteral("SCHOOL_NAME"))) + QStringLiteral("\r\n");
    });
    ReportControl& label = report.control(QStringLiteral("Section3"), QStringLiteral("SchoolsList"));
    label.setCaption(QStringLiteral("Charter Schools Funded Through Revenue Limits\r\n\r\n") + list);
    // The test looks at the list and not at the caption, which holds the heading even when no
    // school was found.
    if (list.trimmed().isEmpty())
        label.setVisible(false);
}
