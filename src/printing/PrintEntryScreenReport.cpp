/*
 * Carries one print request from form code to paper or preview. It obtains the designer, builds
 * and reads the form's query, settles what happens when there are no rows, and then fills the
 * title, the LEA identity and the certificate line before output. Direct prints report their
 * outcome by appending to the shared print log, while previews speak to the user through a
 * message. The work runs inside the error guard, so a failure at any step is handled there.
 */
#include "printing/PrintEntryScreenReport.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "app/frmWait.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/StatusStore.h"
#include "platform/Prompter.h"
#include "printing/PrintState.h"
#include "printing/Report.h"
#include "printing/ReportFactory.h"
#include "printing/ReportFormat.h"
#include "printing/ReportFrame.h"
#include "printing/ReportOutput.h"
#include "printing/ReportQuery.h"
#include "printing/RunLog.h"

#include <QApplication>
#include <QStringList>

namespace {

const QString kTitle = QStringLiteral("Section1");

// Throws ReportError when the title section lacks the control.
void setCaption(Report& report, const QString& control, const QString& text)
{
    report.control(kTitle, control).setCaption(text);
}

// The request's values as the frame reads them from a parameter object.
clsGlobalParam frameValues(const EntryScreenReportRequest& r)
{
    // Fields not assigned here keep the defaults of clsGlobalParam, so the frame must not rely on
    // ids such as the county or district number.
    clsGlobalParam p;
    p.FormDisplayTitle = r.FormDisplayTitle;
    p.FormDisplayName = r.FormDisplayName;
    p.FiscalYearText = r.FiscalYearText;
    p.PeriodText = r.PeriodText;
    p.ReportYear = r.ReportYear;
    p.CountyName = r.CountyName;
    p.DistrictName = r.DistrictName;
    return p;
}

// County and district labels and the CDS code from the LEA list; the row of
// the reporting year when there is one. No row leaves the labels as designed.
void leaIdentity(Report& report, Database& db, const EntryScreenReportRequest& r)
{
    // The comparison in ORDER BY is 1 for the reporting year and 0 otherwise, so that year sorts
    // first and the rest follow newest first. For 2010, rows of 2009, 2010 and 2011 come as 2010,
    // 2011, 2009; without a 2010 row, 2011 is used. The year is bound last because its question
    // mark comes last.
    Recordset lea = clsDataAccess::read(db,
                                        QStringLiteral("SELECT * FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"
                                                       " AND COUNTY_ID = ? ORDER BY FISCAL_YEAR = ? DESC, FISCAL_YEAR DESC"),
                                        {r.DistrictID, r.SchoolId, r.CountyID, r.ReportYear});
    if (lea.RecordCount() == 0)
        return;
    lea.MoveFirst();
    setCaption(report, QStringLiteral("lblDistrictName"),
               QStringLiteral("District: ") + ReportFormat::text(lea.value(QStringLiteral("school_district_name"))));
    setCaption(report, QStringLiteral("lblCountyID"), ReportFormat::number(lea.value(QStringLiteral("county_id")), QStringLiteral("00")));
    setCaption(report, QStringLiteral("lblCountyName"), QStringLiteral("County: ") + ReportFormat::text(lea.value(QStringLiteral("county_name"))));
    setCaption(report, QStringLiteral("lblDistrictID"), ReportFormat::text(lea.value(QStringLiteral("school_district_id"))));
}

Recordset statusRow(Database& db, const EntryScreenReportRequest& r)
{
    return StatusStore(db).read({.county = r.CountyID,
                                 .district = r.DistrictID,
                                 .school = r.SchoolId,
                                 .year = r.ReportYear,
                                 .period = r.ReportPeriod,
                                 .form = r.FormNo});
}

void run(const EntryScreenReportRequest& r)
{
    std::unique_ptr<Report> report = ReportFactory::GetReport(r.formname);
    if (!report)
        return;
    Database& db = clsMyAdoUtils::shared()->Conn();
    QString code = r.formname;
    QString table = r.formname;
    ReportQuery q = ReportQuery::BuildReportSQL(db, code, table, {r.ReportYear, r.CountyID, r.ReportPeriod, r.DistrictID, r.SchoolId},
                                                false, 0);
    // The condition is appended as text, so the built SQL has to end inside its WHERE clause. It
    // removes all rows but keeps the columns, which the added empty row needs.
    if (r.blank)
        q.sql += QStringLiteral(" AND ( 1 <> 1 )");
    Recordset rows = clsDataAccess::read(db, q.sql, q.params);

    PrintState& state = printState();
    // The header option counts for blank forms only; a filled form always goes through the LEA
    // lookup.
    const bool withoutIdentity = r.blank && r.leaHeader == 0;
    // A direct blank print gets one row of its own, because its query returns none and the next
    // branch would end the run.
    if (r.printDirect && r.blank && (r.leaHeader == 0 || r.leaHeader == 1)) {
        rows.AddNew();
        rows.setValue(rows.fieldCount() - 1, QVariant());
    } else if (rows.RecordCount() == 0) {
        // A direct print leaves a log line and does not stop for an answer, so a batch can go on
        // to its next form.
        if (r.printDirect) {
            state.PrintStatusText += QStringLiteral("\t - No Records to Print\r\n");
        } else {
            ShowWaitMsg(QString());
            QApplication::processEvents();
            prompter().inform(QStringLiteral("No records to print"), kProductTitle);
        }
        return;
    }
    rows.MoveFirst();
    // Taken now because the rows are moved into the report on the next line and can't be counted
    // afterwards.
    const int count = rows.RecordCount();
    report->setDataSource(std::move(rows));

    // Comes before the captions below, which replace some of what the title block sets.
    ReportFrame::titleBlock(*report, frameValues(r));
    // The first two characters of the fiscal year text are dropped, so "2010-11" would show as
    // "10-11".
    report->Caption = QStringList{r.FormDisplayName, r.FiscalYearText.mid(2), r.PeriodText, r.CountyName, r.DistrictName}.join(
        QStringLiteral(" \\ "));
    if (withoutIdentity) {
        // Eight non-breaking spaces stand where the year would be.
        setCaption(*report, QStringLiteral("LBLFISCALYEAR"), QStringLiteral("Fiscal Year:") + QString(8, QChar(0x00A0)));
        setCaption(*report, QStringLiteral("LBLPERIOD"), QString());
        setCaption(*report, QStringLiteral("lblCountyName"), QStringLiteral("County:"));
        setCaption(*report, QStringLiteral("lblDistrictName"), QStringLiteral("District:"));
    } else {
        leaIdentity(*report, db, r);
    }
    // The status belongs to a filled form, so a blank one neither reads it nor gets a certificate
    // line from it.
    if (!r.blank) {
        Recordset status = statusRow(db, r);
        ReportFrame::certificateLine(*report, status);
    }

    report->setOrientation(QPageLayout::Portrait);
    if (r.printDirect) {
        // The outcome is logged whether or not printing succeeded, with the row count taken
        // earlier.
        const bool printed = reportOutput().print(*report);
        state.PrintStatusText += QStringLiteral("\t - ") + RunLog::printed(printed, QString::number(count)) + QStringLiteral("\r\n");
    } else {
        reportOutput().preview(*report);
    }
}

} // namespace

// The lambda holds the request by reference, which is valid only during this call.
void PrintEntryScreenReport(const EntryScreenReportRequest& request)
{
    ErrorBox::guard(QStringLiteral("modMain"), QStringLiteral("PrintEntryScreenReport"), [&] { run(request); });
}
