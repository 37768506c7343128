/*
 * Builds and prints one certificate page from three reads: the certified export rows, the
 * certification texts and the county's name. If either of the first two comes back empty, the call
 * ends before a report exists, while a missing county only leaves its name blank. The export rows
 * and texts are then bound to the report as parent and child records, captions are set by section
 * and control name, and the page goes to the shared output. The form name is written to the window
 * object first, so it stays there whatever the outcome.
 */
#include "printing/CertificatePage.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "printing/PrintSelection.h"
#include "printing/ReportFactory.h"
#include "printing/ReportFormat.h"
#include "printing/ReportFrame.h"
#include "printing/ReportOutput.h"
#include "printing/rptCertPage.h"

namespace {
// The mask keeps the low 32 bits, so a negative CERTIFICATE also prints as eight hex digits: -1
// gives FFFFFFFF and 255 gives 000000FF. The markers are bound by position, period before year.
const QString kExportRows = QStringLiteral(
    "SELECT FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_NAME, SCHOOL_ID,"
    " SCHOOL_NAME, printf('%08X', CERTIFICATE & 4294967295) AS CERTIFICATE, CERTIFIED_DATE, CONTACT, PHONE, FAX, EMAIL"
    " FROM EXPORT_FILE_INFO WHERE PERIOD_ID = ? AND FISCAL_YEAR = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?"
    " AND SCHOOL_ID = ? AND CERTIFICATE IS NOT NULL AND FORM_GROUP_NAME = ?");
} // namespace

CertificatePage::Outcome CertificatePage::print(Database& db, const QString& formName, const PrintLea& lea, clsGlobalParam& window)
{
    window.FormGroupName = formName;
    Recordset rows = clsDataAccess::read(
        db, kExportRows, {window.ReportPeriod, window.ReportYear, lea.county, lea.district, lea.school, formName});
    if (rows.RecordCount() == 0)
        return Outcome::NoExport;
    const int wording = gGlobal().LogonUserGroup == 2 ? 2 : 1;
    const Recordset texts = clsDataAccess::read(
        db, QStringLiteral("SELECT * FROM DARV_FORM_GROUP_CERT WHERE FORM_GROUP = ? AND SNO = ? ORDER BY LINE_NO"), {formName, wording});
    // A page names its form and prints its statement, or is not printed.
    if (texts.RecordCount() == 0)
        return Outcome::NoStatement;
    // Several LEAs can share a county, so the row with the lowest LEA_TYPE supplies the name.
    Recordset county = clsDataAccess::read(
        db, QStringLiteral("SELECT COUNTY_NAME FROM TKM_LEAS WHERE COUNTY_ID = ? AND FISCAL_YEAR = ? ORDER BY LEA_TYPE LIMIT 1"),
        {lea.county, window.ReportYear});

    std::unique_ptr<Report> report = ReportFactory::GetReport(QStringLiteral("rptcertpage"));
    if (!report)
        report = std::make_unique<rptCertPage>();
    // Each export row takes its own copy of the texts as children, so two export rows need two
    // copies. The count must be read here, because rows is moved away in the next statement.
    std::vector<Recordset> children(size_t(rows.RecordCount()), texts);
    report->setDataSource(ShapedRecordset(std::move(rows), std::move(children), QStringLiteral("Command2")));
    report->Init();

    report->control(QStringLiteral("Section8"), QStringLiteral("TEXT8")).setVisible(gGlobal().UserGroup == 4);
    QString countyName;
    if (county.RecordCount() > 0) {
        county.MoveFirst();
        countyName = ReportFormat::text(county.value(0));
    }
    report->control(QStringLiteral("Section2"), QStringLiteral("lblCountyDist")).setCaption(QStringLiteral("County: ") + countyName);
    report->control(QStringLiteral("Section8"), QStringLiteral("lblCountyCode"))
        .setCaption(ReportFormat::number(lea.county, QStringLiteral("00")));
    report->control(QStringLiteral("Section2"), QStringLiteral("LBLFISCALYEAR"))
        .setCaption(QStringLiteral("Fiscal Year: ") + window.FiscalYearText);
    report->control(QStringLiteral("Section8"), QStringLiteral("LBLPERIOD")).setCaption(window.PeriodText);
    report->control(QStringLiteral("Section3"), QStringLiteral("lblVersion"))
        .setCaption(QStringLiteral("%1-%2").arg(window.ReportYear).arg(versionText()));
    report->control(QStringLiteral("Section3"), QStringLiteral("label4")).setCaption(ReportFrame::productLine());
    report->Caption = QStringLiteral("Certification");
    report->setOrientation(QPageLayout::Portrait);
    return reportOutput().print(*report) ? Outcome::Printed : Outcome::NotPrinted;
}
