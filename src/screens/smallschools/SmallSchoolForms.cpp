/*
 * Prints a small school form for one district and supplies the names and texts that differ between
 * the forms. print reads the rows joined to their LEA names, ends early when there are none, and
 * otherwise moves them into a summary report, fills its header and delivers it. The other public
 * functions turn a form number into a title, table, column or heading, and treat a number they do
 * not test for as form 110.
 */
#include "screens/smallschools/SmallSchoolForms.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/LeaKey.h"
#include "framework/StatusStore.h"
#include "platform/Prompter.h"
#include "printing/PrintState.h"
#include "printing/ReportFormat.h"
#include "printing/ReportFrame.h"
#include "screens/smallschools/rptSmallSchoolSummary.h"

namespace {

// Finds controls in Section1 only; a caption in another section cannot be set through it.
void setCaption(Report& r, const char* control, const QString& text)
{
    r.control(QStringLiteral("Section1"), QString::fromLatin1(control)).setCaption(text);
}

} // namespace

namespace SmallSchoolForms {

QString title(int formNo)
{
    switch (formNo) {
    case 111: return QStringLiteral("Necessary Small Elementary School ADA");
    case 112: return QStringLiteral("Necessary Small High School ADA");
    default: return QStringLiteral("New Necessary Small Continuation High School - ADA");
    }
}

QString table(int formNo)
{
    return QString::fromLatin1(formNo == 111 ? "BRL_SD_NSES_ADA" : formNo == 112 ? "BRL_SD_NSHS_ADA" : "BRL_SD_NSCHS_ADA");
}

QString adaColumn(int formNo)
{
    return QString::fromLatin1(formNo == 111 ? "ELEM_ADA_GRADEK8" : formNo == 112 ? "HIGH_ADA_GRADE9TO12" : "HIGH_ADA");
}

QString staffHeading(int formNo)
{
    // Form 111 counts teachers, while 112 and 110 share the wording for employees.
    return formNo == 111 ? QStringLiteral("Number of FTE Certificated Teachers")
                         : QStringLiteral("Number of FTE Certificated Employees");
}

// The rows are chosen by districtId, but the status row and the printed district name come from
// gp, so both must mean the same district.
void print(int formNo, const clsGlobalParam& gp, int districtId)
{
    PrintState& state = printState();
    Database& db = clsMyAdoUtils::shared()->Conn();
    // The form's rows with their schools' LEA names and the district type, by county.
    Recordset rows = clsDataAccess::read(
        db,
        QStringLiteral("SELECT l.COUNTY_ID, l.COUNTY_NAME, l.DISTRICT_TYPE, l.SCHOOL_DISTRICT_ID, l.SCHOOL_DISTRICT_NAME, "
                       "l.SCHOOL_NAME, n.* FROM %1 AS n INNER JOIN TKM_LEAS AS l ON l.FISCAL_YEAR = n.FISCAL_YEAR AND "
                       "l.COUNTY_ID = n.COUNTY_ID AND l.SCHOOL_DISTRICT_ID = n.SCHOOL_DISTRICT_ID AND l.SCHOOL_ID = "
                       "n.SCHOOL_ID WHERE l.COUNTY_ID = ? AND l.SCHOOL_DISTRICT_ID = ? AND l.FISCAL_YEAR = ? AND "
                       "n.PERIOD_ID = ? ORDER BY l.COUNTY_ID, n.SCHOOL_ID")
            .arg(db.requireTable(table(formNo))),
        {gp.CountyID, districtId, gp.ReportYear, gp.ReportPeriod});
    // Taken while rows still holds the data; deliver needs the number after the recordset has been
    // moved away.
    const int count = rows.RecordCount();
    if (count == 0) {
        if (state.MultiPrintMode)
            state.PrintStatusText += QStringLiteral("\t-  No Records to Print\r\n");
        else
            prompter().inform(QStringLiteral("No records to print"), kProductTitle);
        return;
    }
    rows.MoveFirst();
    // Read from the first row now, because rows is moved into the report below and must not be
    // used afterwards.
    const QString countyName = ReportFormat::text(rows.value(QStringLiteral("COUNTY_NAME")));

    rptSmallSchoolSummary report(formNo);
    // The query fixes the county, so a second group arises only where the schools' LEA rows differ
    // in county name or district type. Within a group the schools keep the query's order by
    // SCHOOL_ID.
    report.setDataSource(ShapedRecordset::group(
        std::move(rows), {QStringLiteral("COUNTY_ID"), QStringLiteral("COUNTY_NAME"), QStringLiteral("DISTRICT_TYPE")},
        QStringLiteral("command1")));
    ReportFrame::titleBlock(report, gp);
    setCaption(report, "lblFormName", title(formNo));

    // Uses the number of the form being printed, whatever form gp has in work, and drops to
    // district level because the certificate belongs to the district's row.
    LeaKey key = LeaKey::of(gp).atDistrict().forForm(formNo);
    Recordset status = StatusStore(db).read(key);
    ReportFrame::certificateLine(report, status);
    setCaption(report, "lblCountyName", QStringLiteral("County: ") + countyName);
    ReportFrame::statusIdentity(report, status, gp.DistrictName, QString());
    report.setOrientation(QPageLayout::Portrait);
    ReportFrame::deliver(report, state.MultiPrintMode, count);
}

} // namespace SmallSchoolForms
