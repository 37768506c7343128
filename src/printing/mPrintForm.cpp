/*
 * Previews or prints one entry form and records the outcome. Run picks the report, builds and
 * reads its query, has the header filled in and sends the report out: to the preview for a single
 * form, to the printer in multi-print mode. The charter form ATT_CS_BG_U goes to the printer in
 * both modes and can add two supplementary reports, each with rows from its own query. Status
 * lines go to the shared PrintStatusText, and mPrintForm turns a standard exception from the run
 * into one error box.
 */
#include "printing/mPrintForm.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "platform/Prompter.h"
#include "printing/PrintState.h"
#include "printing/PrintWait.h"
#include "printing/ProgramPrints.h"
#include "printing/ReportFactory.h"
#include "printing/ReportFormat.h"
#include "printing/ReportFrame.h"
#include "printing/ReportHeader.h"
#include "printing/ReportOutput.h"
#include "printing/ReportQuery.h"
#include "printing/RunLog.h"

#include <QApplication>
#include <exception>

namespace {

const QString kNoRecords = QStringLiteral("- No Records to Print\r\n");

// These forms indent their multi-print status lines by three tabs instead of one, and take the
// record count from the header's status row.
bool batchForm(int formNo)
{
    return formNo == 100 || formNo == 101 || formNo == 102;
}

// One of the charter block-grant form's other rows: non-resident (type 11) or
// hours and days (type 2), with the same LEA join as the report query.
Recordset charterRows(Database& db, const QString& table, const clsGlobalParam& gp, int type)
{
    // Local copies, because BuildReportSQL gets both as variables and the caller's table name is
    // needed again for the next type.
    QString code = QStringLiteral("ATT_CS_BG_U");
    QString t = table;
    ReportQuery q = ReportQuery::BuildReportSQL(db, code, t, {gp.ReportYear, gp.CountyID, gp.ReportPeriod, gp.DistrictID, gp.SchoolId},
                                                false, 0);
    // Depends on the exact wording of the built query: if the text were not found, the value added
    // next would have no placeholder. The value goes to the end of the list, so this placeholder
    // must also be the last one in the statement.
    q.sql.replace(QStringLiteral(" AND T.TYPE = 1"), QStringLiteral(" AND T.TYPE = ?"));
    q.params << type;
    if (type == 2)
        q.sql.replace(QStringLiteral("SELECT "), QStringLiteral("SELECT CASE WHEN T.Optionday = 0 THEN 'No' ELSE 'Yes' END AS CEASE, "));
    return clsDataAccess::read(db, q.sql, q.params);
}

void setCaption(Report& r, const QString& control, const QString& text)
{
    r.control(QStringLiteral("Section1"), control).setCaption(text);
}

// One supplementary report of the charter block-grant form, labelled from its
// own first row, printed without a dialog; false when it was not printed.
bool printSupplementary(const QString& designer, Recordset rows, Recordset& status, const clsGlobalParam& gp,
                        const QString& batchHeading, bool batch)
{
    std::unique_ptr<Report> r = ReportFactory::create(designer);
    if (!r)
        throw ReportError(QStringLiteral("The report %1 is not available.").arg(designer));
    // The callers check the record count first, so there is a row to move to.
    rows.MoveFirst();
    QString title;
    // In a batch the heading worked out for the main form is reused, with the form's display title
    // when there is none. Otherwise the title is built from the funding type of this report's own
    // first row.
    if (batch)
        title = batchHeading.isEmpty() ? gp.FormDisplayTitle : batchHeading;
    else {
        title = ReportHeader::withFundingLine(gp.FormDisplayTitle, rows.value(QStringLiteral("CHARTERFUNDINGTYPE")));
        if (title.isEmpty())
            title = gp.FormDisplayTitle;
    }
    // Read before the rows are moved into the report; the values below come from the report's flat
    // data instead.
    const QVariant school = rows.value(QStringLiteral("tkm_leas.school_id"));
    const QString district = ReportFormat::text(rows.value(QStringLiteral("school_district_name")));
    r->setDataSource(std::move(rows));
    r->Init();
    Recordset& d = *r->flatData();
    d.MoveFirst();
    ReportFrame::certificateLine(*r, status);
    setCaption(*r, QStringLiteral("lblDistrictName"), QStringLiteral("District: ") + district);
    setCaption(*r, QStringLiteral("lblCountyID"), ReportFormat::number(d.value(QStringLiteral("tkm_leas.county_id")), QStringLiteral("00")));
    setCaption(*r, QStringLiteral("lblCountyName"), QStringLiteral("County: ") + ReportFormat::text(d.value(QStringLiteral("county_name"))));
    setCaption(*r, QStringLiteral("lblDistrictID"), ReportFormat::text(d.value(QStringLiteral("tkm_leas.school_district_id"))));
    // A missing or zero school number means the row belongs to the district itself, so the school
    // line is cleared. Otherwise the district caption set above is replaced by one that also names
    // the school.
    if (!school.isValid() || school.toLongLong() == 0) {
        setCaption(*r, QStringLiteral("lblSchoolID"), QString());
    } else {
        setCaption(*r, QStringLiteral("lblSchoolID"), ReportFormat::number(school, QStringLiteral("0000000")) + QStringLiteral("  ")
                                                         + ReportFormat::number(d.value(QStringLiteral("charter_no")), QStringLiteral("0000")));
        setCaption(*r, QStringLiteral("lblDistrictName"),
                   QStringLiteral("District: ") + district + QStringLiteral(" : ") + ReportFormat::text(d.value(QStringLiteral("school_name"))));
    }
    // Saved and put back so that the report keeps its own caption whatever titleBlock sets. The
    // form title follows for the same reason: set earlier, it could be overwritten.
    const QString caption = r->Caption;
    ReportFrame::titleBlock(*r, gp);
    r->Caption = caption;
    setCaption(*r, QStringLiteral("lblFormName"), title);
    r->setOrientation(QPageLayout::Portrait);
    return reportOutput().print(*r);
}

// The form still prints; the user learns once why its certificate number is missing.
void tellHeaderFailure(const QString& cause)
{
    const QString text = QStringLiteral("The certificate number of the form could not be read, so the form is printed "
                                        "without it:\r\n") + cause;
    // In multi-print mode the message joins the status text, so that no dialog holds up the batch.
    if (printState().MultiPrintMode)
        printState().PrintStatusText += QStringLiteral("\t") + text + QStringLiteral("\r\n");
    else
        prompter().message(text, kProductTitle, Prompter::Icon::Warning, Prompter::Buttons::Ok);
}

struct Run {
    const clsGlobalParam& gp;
    // A reference down to BuildReportSQL, so a table name changed there reaches the caller of
    // mPrintForm.
    QString& tableName;
    bool summary;
    PrintState& state = printState();

    void operator()()
    {
        QString code = gp.formname;
        if (code.toUpper() == QLatin1String("ATTCSBGCOE")) {
            // 999 stands for "nothing chosen". It is set before asking, so a missing chooser ends
            // the run in the same way as a chooser that returns 999, with nothing printed.
            state.PrintChoice = 999;
            if (state.chooseCharterBlockGrantReport)
                state.PrintChoice = state.chooseCharterBlockGrantReport(state.PrintFromEntryScreen);
            if (state.PrintChoice == 999)
                return;
        }
        QString upper = code.toUpper();
        std::unique_ptr<Report> report;
        if (upper == QLatin1String("SENPSLCI") && summary)
            report = ReportFactory::create(QStringLiteral("rptSeNpsLciFormSummary"));
        else if (upper == QLatin1String("ATTCSBGCOE") && state.PrintChoice == 2)
            report = ReportFactory::GetReport(QStringLiteral("ATTCSBGCOEADA"));
        else
            report = ReportFactory::GetReport(code);
        if (!report) {
            prompter().inform(QStringLiteral("Not yet implemented"), kProductTitle);
            return;
        }

        PrintWait wait;
        Database& db = clsMyAdoUtils::shared()->Conn();
        const ReportQuery q = ReportQuery::BuildReportSQL(
            db, code, tableName, {gp.ReportYear, gp.CountyID, gp.ReportPeriod, gp.DistrictID, gp.SchoolId}, summary, state.PrintChoice);
        // Worked out again because BuildReportSQL receives code as a variable and may change it.
        // The tests below use the new value, while the report was picked by the name from before
        // the call.
        upper = code.toUpper();
        Recordset data = clsDataAccess::read(db, q.sql, q.params);

        const bool charter = upper == QLatin1String("ATT_CS_BG_U");
        Recordset nonResident, hours, charterStatus;
        if (charter) {
            nonResident = charterRows(db, tableName, gp, 11);
            hours = charterRows(db, tableName, gp, 2);
            charterStatus = ReportFrame::statusRow(db);
        }

        ReportHeader::Result header;
        // Kept now because data is moved into the report below, and the count is needed again for
        // printing and for the status line.
        const int residentCount = data.RecordCount();
        if (residentCount == 0) {
            if (state.MultiPrintMode && batchForm(gGlobal().FormNo))
                state.PrintStatusText += QStringLiteral("\t\t\t") + kNoRecords;
            // The charter form counts as empty only when its non-resident and hours rows are
            // missing too. It goes on even without resident rows, since the supplementary reports
            // may still have something to print.
            if (!charter || (nonResident.RecordCount() == 0 && hours.RecordCount() == 0))
                state.PrintStatusText += QStringLiteral("\t") + kNoRecords;
            if (!charter)
                return;
        } else {
            report->setDataSource(std::move(data));
            // The data step needs the data source in place and runs before both the report's own
            // run step and the header.
            if (const ProgramPrints::ReportStep* step = ProgramPrints::dataStep(report->name()))
                (*step)(*report, gp, db);
            // A report with its own run step takes over completely: the header, orientation,
            // output and status line below are skipped.
            if (const ProgramPrints::ReportStep* run = ProgramPrints::run(report->name())) {
                (*run)(*report, gp, db);
                return;
            }
            header = ReportHeader::apply(*report, *report->flatData(), code, gp, db);
            if (!header.failure.isEmpty())
                tellHeaderFailure(header.failure);
        }

        // Comes after the header step so that this title is the one that stays.
        if (!state.MultiPrintMode && upper == QLatin1String("SENPSLCI") && summary)
            setCaption(*report, QStringLiteral("lblFormName"), QStringLiteral("Summary NPS/LCI Data Entry Report"));
        const bool landscape = upper == QLatin1String("CS_BA") || (!state.MultiPrintMode && upper == QLatin1String("SENPSLCI") && summary);
        report->setOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);

        bool printed = true;
        if (!charter) {
            if (state.MultiPrintMode)
                printed = reportOutput().print(*report);
            else
                reportOutput().preview(*report);
        } else {
            wait.setMessage(QStringLiteral("Printing Reports.."));
            if (residentCount > 0)
                printed = reportOutput().print(*report);
            // printSupplementary stands before && so that it runs even when an earlier report
            // failed; printed ends up true only if each report sent was printed. The rows are
            // passed by value and not moved, because their count is read again below. Without
            // resident rows the charter heading is empty, and a batch falls back to the form's
            // display title.
            if (nonResident.RecordCount() > 0)
                printed = printSupplementary(QStringLiteral("rptATT_CS_BG_U_22"), nonResident, charterStatus, gp,
                                             header.charterHeading, state.MultiPrintMode)
                          && printed;
            if (hours.RecordCount() > 0)
                printed = printSupplementary(QStringLiteral("rptATT_CS_BG_U_33"), hours, charterStatus, gp,
                                             header.charterHeading, state.MultiPrintMode)
                          && printed;
            wait.setMessage({});
        }

        if (state.MultiPrintMode) {
            QString count;
            // The charter form adds up its three row sets, so 5 resident, 2 non-resident and 1
            // hours row give "8". The others, and the batch forms, use num_record from the
            // header's status row, and the count stays empty when there is no such row.
            if (batchForm(gGlobal().FormNo) || !charter) {
                Recordset& status = header.status;
                if (status.RecordCount() > 0) {
                    status.MoveFirst();
                    count = ReportFormat::text(status.value(QStringLiteral("num_record")));
                }
            } else {
                count = QString::number(nonResident.RecordCount() + hours.RecordCount() + residentCount);
            }
            state.PrintStatusText += (batchForm(gGlobal().FormNo) ? QStringLiteral("\t\t\t") : QStringLiteral("\t"))
                                     + QStringLiteral("- ") + RunLog::printed(printed, count) + QStringLiteral("\r\n");
        }
    }
};

} // namespace

void mPrintForm(const clsGlobalParam& gp, QString& tableName, bool summary)
{
    // The print command lives inside the try block, so after an exception it is destroyed before
    // the error box opens, as is the wait message held by Run.
    try {
        // The forms of one print (the charter form prints up to three) share one print job.
        PrintCommand command;
        Run{gp, tableName, summary}();
    } catch (const std::exception& e) {
        // Reported once; the call ends whatever the answer, nothing is printed again.
        ErrorBox::show(0, QString::fromUtf8(e.what()), QStringLiteral("modMain"), QStringLiteral("mPrintForm"));
    }
}
