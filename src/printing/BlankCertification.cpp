/*
 * Prints the certification page of each chosen program for each chosen LEA and gathers a text log
 * on the way. For each program run() reads all its texts, wordingFor() picks the wording that
 * suits the LEA, and a second query gives the report just those lines. One report object serves
 * the whole run, so fillHeader() sets its captions and their visibility anew before each page.
 */
#include "printing/BlankCertification.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "printing/ReportFormat.h"
#include "printing/ReportFrame.h"
#include "printing/ReportOutput.h"
#include "printing/RunLog.h"
#include "printing/rptCert.h"

namespace {
// Ends in an open WHERE clause, to which callers add a further condition or the sort order. The
// quoted alias makes the table name and its dot part of the column's name.
const QString kTexts = QStringLiteral(
    "SELECT F.FORM_DISPLAY_NAME, C.SNO, C.FORM_TITLE1 AS \"DARV_FORM_GROUP_CERT.FORM_TITLE1\", C.CERT_CONTENT"
    " FROM VKW_DARV_FORMS F JOIN DARV_FORM_GROUP_CERT C ON C.FORM_GROUP = F.FORM_NAME WHERE F.FORM_NO = ?");

// Sets the visibility on every call, because the report is used again and a box hidden for one
// page would otherwise stay hidden on the next.
void setCaption(Report& r, const char* control, const QString& text, bool visible = true)
{
    ReportControl& c = r.control(QStringLiteral("Section1"), QString::fromLatin1(control));
    c.setCaption(text);
    c.setVisible(visible);
}

QString countyName(Database& db, int county, int year)
{
    // The name is taken from a single LEA row of the county in that year, the one with the lowest
    // LEA_TYPE. A county without rows gives an empty name.
    Recordset rs = clsDataAccess::read(
        db, QStringLiteral("SELECT COUNTY_NAME FROM TKM_LEAS WHERE COUNTY_ID = ? AND FISCAL_YEAR = ? ORDER BY LEA_TYPE LIMIT 1"),
        {county, year});
    if (rs.RecordCount() == 0)
        return {};
    rs.MoveFirst();
    return ReportFormat::text(rs.value(0));
}

// A county office (district numbered 10...) reads the county office
// wording, every other LEA the district wording; a form that has only one of
// the two prints that one for every LEA.
int wordingFor(const PrintLea& lea, Recordset& texts)
{
    // The test is on the decimal text: district 10199 asks for wording 2, district 64733 for
    // wording 1.
    const int wanted = QString::number(lea.district).startsWith(QStringLiteral("10")) ? 2 : 1;
    // The same recordset serves one LEA after another, so the search has to start from the first
    // row each time.
    texts.MoveFirst();
    if (texts.Find(QStringLiteral("SNO = %1").arg(wanted)))
        return wanted;
    // The rows are sorted by SNO, so the first one holds the lowest wording there is. The caller
    // has already left out programs without rows.
    texts.MoveFirst();
    return texts.value(QStringLiteral("SNO")).toInt();
}

// Without an LEA the words "County: " and "District: " stay with nothing after them, the three
// code boxes are hidden and the period is empty; the fiscal year is printed in both cases.
void fillHeader(Report& r, Database& db, const PrintLea& lea, bool noLea)
{
    const clsGlobalParam& g = gGlobal();
    QString district = QStringLiteral("District: ") + (noLea ? QString() : lea.districtName);
    // School 0 stands for the district itself: it adds no school name here and leaves the school
    // code empty below.
    if (lea.school > 0)
        district += QStringLiteral(" : ") + (noLea ? QString() : lea.schoolName);
    setCaption(r, "lblCountyName", QStringLiteral("County: ") + (noLea ? QString() : countyName(db, lea.county, g.ReportYear)));
    setCaption(r, "lblDistrictName", district);
    setCaption(r, "lblCountyID", ReportFormat::number(lea.county, QStringLiteral("00")), !noLea);
    setCaption(r, "lblDistrictID", ReportFormat::number(lea.district, QStringLiteral("00000")), !noLea);
    setCaption(r, "lblSchoolID", lea.school > 0 ? ReportFormat::number(lea.school, QStringLiteral("0000000")) : QString(), !noLea);
    setCaption(r, "lblFiscalYear", ReportFrame::fiscalYearLine(g.FiscalYearText));
    setCaption(r, "lblperiod", noLea ? QString() : g.PeriodText);
    r.control(QStringLiteral("Sec45"), QStringLiteral("Label4")).setCaption(ReportFrame::productLine());
    r.control(QStringLiteral("Sec45"), QStringLiteral("lblVersion")).setCaption(QStringLiteral("%1-%2").arg(g.ReportYear).arg(versionText()));
}
} // namespace

QString BlankCertification::run(Database& db, const std::vector<PrintProgram>& programs, const std::vector<PrintLea>& leas,
                                bool noLea, const QDateTime& start)
{
    const clsGlobalParam& g = gGlobal();
    PrintCommand command(
        PrintCommand::runDocument(QStringLiteral("Blank Certification"), g.FiscalYearText, noLea ? QString() : g.PeriodText));
    rptCert report;
    QString body;
    for (const PrintProgram& program : programs) {
        Recordset texts = clsDataAccess::read(db, kTexts + QStringLiteral(" ORDER BY C.SNO, C.LINE_NO"), {program.formNo});
        // Checked before the loop over the LEAs, since wordingFor() needs at least one row to fall
        // back on.
        if (texts.RecordCount() == 0) {
            // A form without a page is named with the reason.
            body += program.displayName + QStringLiteral("\r\n\t - Not printed: ") + RunLog::noStatement() + QStringLiteral("\r\n\r\n");
            continue;
        }
        texts.MoveFirst();
        QString block = texts.value(QStringLiteral("FORM_DISPLAY_NAME")).toString() + QStringLiteral("\r\n");
        for (const PrintLea& lea : leas) {
            const int wording = wordingFor(lea, texts);
            // The report gets a recordset of its own with one wording, so printing does not
            // disturb the rows in texts that the next LEA is matched against.
            report.setDataSource(clsDataAccess::read(
                db, kTexts + QStringLiteral(" AND C.SNO = ? ORDER BY C.LINE_NO"), {program.formNo, wording}));
            fillHeader(report, db, lea, noLea);
            report.Caption = QStringLiteral("Certification");
            report.setOrientation(QPageLayout::Portrait);
            // An entry tells of a page only when it was printed.
            if (reportOutput().print(report) && !noLea)
                block += QStringLiteral("\t") + lea.logText();
            // The page without an LEA is still made from the first entry of the list, which also
            // decides its wording; an empty list prints no page.
            if (noLea)
                break;
        }
        if (!noLea)
            block += QStringLiteral("\r\n");
        // The block joins the log only after the program's last LEA, so the form's name stands
        // above the LEAs printed for it.
        body += block + QStringLiteral("\r\n");
    }
    return command.log(QStringLiteral("Reports Printing.. Date & Time: ") + RunLog::stamp(start) + QStringLiteral("\r\n\r\n"),
                       body + QStringLiteral("\r\n Print Operation Completed."));
}
