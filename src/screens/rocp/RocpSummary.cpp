/*
 * Prints the small high school summary in one pass: match the form code, settle the scope from the
 * logon and working groups, read the rows, group them and hand them to rptROCPSUMMARY. Once the
 * form code matches, each way out logs one status line and returns true. The query's scope comes
 * from the global parameters; the window passed in serves the labels and the period text.
 */
#include "screens/rocp/RocpSummary.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "printing/ReportFrame.h"
#include "printing/ReportOutput.h"
#include "printing/SummaryFrame.h"
#include "screens/rocp/rptROCPSUMMARY.h"

bool RocpSummary::print(Database& db, const SummaryPrinter::Program& p, const clsGlobalParam& window)
{
    if (p.formName.toUpper().trimmed() != QLatin1String("ROCPSCHOOL"))
        return false;
    const int tabs = 1;
    const clsGlobalParam& g = gGlobal();
    const int logon = g.LogonUserGroup;
    // Logon and working group 3/3 or 2/2 read one district, and 2/3 reads the whole county; any
    // other pair, such as 3/2, is logged as not for the group.
    const bool ownDistrict = (logon == 3 && g.UserGroup == 3) || (logon == 2 && g.UserGroup == 2);
    if (!ownDistrict && !(logon == 2 && g.UserGroup == 3)) {
        SummaryFrame::log(p.displayName, tabs, SummaryFrame::notForGroup());
        return true;
    }
    // The alias SCHOOL_id is the spelling the report's detail field binds to, and the figures come
    // from the report's own list.
    QString sql = QStringLiteral("SELECT ROP, ROPNAME, ROP_DISTRICT, ROPDISTNAME, SCHOOL_ID AS SCHOOL_id, HIGHSCHOOL");
    for (const QString& field : rptROCPSUMMARY::figures())
        sql += QStringLiteral(", ") + field;
    sql += QStringLiteral(" FROM RocpSchool WHERE COUNTY_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?");
    QVariantList values{g.lnglogonCounty, g.ReportYear, g.ReportPeriod};
    if (ownDistrict) {
        sql += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ?");
        // Appended last because its placeholder follows the other three.
        values << g.lnglogonDistrict;
    }
    // Sorting by ROP and ROP_DISTRICT first keeps the rows of a group together.
    sql += QStringLiteral(" ORDER BY ROP, ROP_DISTRICT, SCHOOL_DISTRICT_ID, SCHOOL_ID");
    Recordset rows = clsDataAccess::read(db, sql, values);
    if (rows.RecordCount() == 0) {
        SummaryFrame::log(p.displayName, tabs, SummaryFrame::noRecords());
        return true;
    }
    rptROCPSUMMARY report;
    // The rows are moved away here, so the count has to be tested earlier.
    report.setDataSource(ShapedRecordset::group(std::move(rows),
                                                {QStringLiteral("ROP"), QStringLiteral("ROPNAME"),
                                                 QStringLiteral("ROP_DISTRICT"), QStringLiteral("ROPDISTNAME")},
                                                QStringLiteral("Command1")));
    const SummaryFrame::Heading heading = SummaryFrame::logonLea(db);
    SummaryFrame::label(report, p, window, heading);
    report.Caption = QStringList{p.displayName, ReportFrame::fiscalYearLine(gGlobal().FiscalYearText), window.PeriodText,
                                 QStringLiteral("County: ") + heading.countyName,
                                 QStringLiteral("District: ") + heading.districtName}
                         .join(QStringLiteral(" \\ "));
    const bool printed = reportOutput().print(report);
    SummaryFrame::log(p.displayName, tabs, printed ? SummaryFrame::printed() : SummaryFrame::noRecords());
    return true;
}
