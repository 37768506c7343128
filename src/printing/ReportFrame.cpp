/*
 * Fills the title section and the footer of form reports and sends finished reports to the preview
 * or the printer. The caller's parameter object supplies the display texts, while the LEA keys and
 * the mode flags come from the global one, which must therefore be set before these functions run.
 * The identity lines come either from the LEA list (leaIdentity) or from the form's status row
 * (statusIdentity); both write the same district and school labels, so the later call wins.
 * deliver also appends to the shared print status text.
 */
#include "printing/ReportFrame.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "framework/StatusStore.h"
#include "printing/PrintState.h"
#include "printing/Report.h"
#include "printing/ReportFormat.h"
#include "printing/ReportOutput.h"
#include "printing/RunLog.h"

namespace {
const QString kTitle = QStringLiteral("Section1");
const QString kFooter = QStringLiteral("Sec45");
} // namespace

QString ReportFrame::fiscalYearLine(const QString& fiscalYearText)
{
    // A text of two characters or fewer leaves just the label, since mid() past the end returns
    // empty text.
    return QStringLiteral("Fiscal Year: ") + fiscalYearText.mid(2);
}

QString ReportFrame::productLine(bool withCorrections)
{
    const clsGlobalParam& g = gGlobal();
    QString line = kProductTitle;
    const QString mode = printState().ModeText();
    // The mode text is added only while one of the two flags is set, even if the print state has a
    // text at other times. With a mode and a marked correction the line reads title, " - ", mode,
    // " - Corrections", in that order.
    if ((g.ReconciliationMode || g.ForecastingMode) && !mode.isEmpty())
        line += QStringLiteral(" - ") + mode;
    if (withCorrections && printState().CorrectionsMarked())
        line += QStringLiteral(" - Corrections");
    return line;
}

QString ReportFrame::windowCaption(const clsGlobalParam& caller)
{
    // Joining keeps empty parts, so a blank period still leaves its separators and the order of
    // the five parts stays fixed.
    return QStringList{caller.FormDisplayName, fiscalYearLine(caller.FiscalYearText), caller.PeriodText,
                       QStringLiteral("County : ") + caller.CountyName, QStringLiteral("District : ") + caller.DistrictName}
        .join(QStringLiteral(" \\ "));
}

void ReportFrame::titleBlock(Report& report, const clsGlobalParam& caller)
{
    report.control(kTitle, QStringLiteral("lblFormName")).setCaption(caller.FormDisplayTitle);
    report.control(kTitle, QStringLiteral("LBLFISCALYEAR")).setCaption(fiscalYearLine(caller.FiscalYearText));
    report.control(kTitle, QStringLiteral("LBLPERIOD")).setCaption(caller.PeriodText);
    report.control(kFooter, QStringLiteral("lblVersion")).setCaption(QStringLiteral("%1-%2").arg(caller.ReportYear).arg(versionText()));
    // Only visibility changes here. certificateLine sets the caption alone, so the line stays
    // hidden in these modes even when a number is filled in later.
    if (gGlobal().ReconciliationMode || gGlobal().ForecastingMode)
        report.control(kTitle, QStringLiteral("lblCertKey")).setVisible(false);
    report.control(kFooter, QStringLiteral("label4")).setCaption(productLine());
    report.Caption = windowCaption(caller);
    report.Width = 740;
    report.Height = 520;
}

void ReportFrame::leaIdentity(Report& report, Database& db)
{
    const clsGlobalParam& g = gGlobal();
    Recordset lea = clsDataAccess::read(db,
                                        QStringLiteral("SELECT * FROM TKM_LEAS WHERE SCHOOL_ID = ? AND SCHOOL_DISTRICT_ID = ?"
                                                       " AND COUNTY_ID = ? AND FISCAL_YEAR = ?"),
                                        {g.SchoolId, g.DistrictID, g.CountyID, g.ReportYear});
    // Checked before any label is written, so a report without an LEA row is left as it was when
    // the error is thrown.
    if (lea.RecordCount() == 0)
        throw ReportError(QStringLiteral("The LEA %1-%2-%3 has no row in the LEA list for the fiscal year %4.")
                              .arg(g.CountyID)
                              .arg(g.DistrictID)
                              .arg(g.SchoolId)
                              .arg(g.ReportYear));
    lea.MoveFirst();
    const QString district = QStringLiteral("District: ") + ReportFormat::text(lea.value(QStringLiteral("school_district_name")));
    ReportControl& districtName = report.control(kTitle, QStringLiteral("lblDistrictName"));
    // Set at once so that the district's own report, which returns early below, already has its
    // line. The school branch replaces it at the end.
    districtName.setCaption(district);
    report.control(kTitle, QStringLiteral("lblCountyID")).setCaption(ReportFormat::number(lea.value(QStringLiteral("county_id")), QStringLiteral("00")));
    report.control(kTitle, QStringLiteral("lblCountyName"))
        .setCaption(QStringLiteral("County: ") + ReportFormat::text(lea.value(QStringLiteral("county_name"))));
    report.control(kTitle, QStringLiteral("lblDistrictID")).setCaption(ReportFormat::text(lea.value(QStringLiteral("school_district_id"))));
    const QVariant school = lea.value(QStringLiteral("school_id"));
    ReportControl& schoolLine = report.control(kTitle, QStringLiteral("lblSchoolID"));
    // A missing school or 0 stands for the district itself. The school label is blanked rather
    // than skipped, so no earlier caption remains.
    if (!school.isValid() || school.toLongLong() == 0) {
        schoolLine.setCaption(QString());
        return;
    }
    // School 123456 with charter number 45 prints as "0123456  0045", and the district line
    // becomes "District: " with the district name, " - " and the school name.
    schoolLine.setCaption(ReportFormat::number(school, QStringLiteral("0000000")) + QStringLiteral("  ")
                          + ReportFormat::number(lea.value(QStringLiteral("charter_no")), QStringLiteral("0000")));
    districtName.setCaption(district + QStringLiteral(" - ") + ReportFormat::text(lea.value(QStringLiteral("school_name"))));
}

Recordset ReportFrame::statusRow(Database& db)
{
    // The key is taken from the global object at the moment of the call, so a later change of LEA
    // or period needs a new read.
    return StatusStore(db).read(LeaKey::of(gGlobal()));
}

void ReportFrame::certificateLine(Report& report, Recordset& status)
{
    // Without a status row the label keeps the caption it already had.
    if (status.RecordCount() == 0)
        return;
    status.MoveFirst();
    const QVariant number = status.value(QStringLiteral("certificate_number"));
    if (number.isValid())
        report.control(kTitle, QStringLiteral("lblCertKey"))
            .setCaption(QStringLiteral("Certificate Number: ") + ReportFormat::certificateHex(number));
}

void ReportFrame::statusIdentity(Report& report, Recordset& status, const QString& districtName,
                                 const QString& schoolName)
{
    // Shortens the repeated writes to the title section. It holds references to the locals of this
    // call and must not outlive it.
    auto caption = [&](const char* control, const QString& text) {
        report.control(kTitle, QString::fromLatin1(control)).setCaption(text);
    };
    const QString district = QStringLiteral("District: ") + districtName;
    caption("lblDistrictName", district);
    // Blanked before the checks below, so both early returns leave no school code behind. The
    // county and district code labels are not touched when there is no status row.
    caption("lblSchoolID", QString());
    if (status.RecordCount() == 0)
        return;
    status.MoveFirst();
    caption("lblCountyID", ReportFormat::number(status.value(QStringLiteral("COUNTY_ID")), QStringLiteral("00")));
    caption("lblDistrictID", ReportFormat::text(status.value(QStringLiteral("SCHOOL_DISTRICT_ID"))));
    const QVariant school = status.value(QStringLiteral("SCHOOL_ID"));
    if (!school.isValid() || school.isNull() || school.toLongLong() == 0)
        return;
    caption("lblSchoolID", ReportFormat::number(school, QStringLiteral("0000000")));
    // The names come from the arguments and the codes from the row, so the caller must pass names
    // of the same LEA as the status row.
    caption("lblDistrictName", district + QStringLiteral(" - ") + schoolName);
}

void ReportFrame::deliver(Report& report, bool printRun, int records)
{
    if (!printRun) {
        reportOutput().preview(report);
        return;
    }
    // The outcome and the record count go into the log line whether or not printing succeeded. The
    // tab in front and the line break at the end let the lines of several reports follow one
    // another in one text. A preview adds nothing to the log.
    const bool printed = reportOutput().print(report);
    printState().PrintStatusText += QStringLiteral("\t-  ") + RunLog::printed(printed, QString::number(records)) + QStringLiteral("\r\n");
}
