/*
 * Prints each chosen program for each chosen LEA and gathers the status log. For every pair, run
 * loads the form and LEA rows into gGlobal(), copies that object to the window's, and has printOne
 * pick the printing routine by form number. Log text collects in printState().PrintStatusText,
 * which run moves into the log after each program. A Restore object puts the shared state back
 * when run ends, also by an exception.
 */
#include "printing/SelectedReports.h"

#include "app/clsGlobalParam.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"
#include "framework/FormDispatcher.h"
#include "printing/PrintEntryScreenReport.h"
#include "printing/PrintState.h"
#include "printing/ReportOutput.h"
#include "printing/RunLog.h"
#include "printing/mPrintForm.h"

#include <stdexcept>

namespace {

// The parameter objects as they were before the run, on every way out.
class Restore {
public:
    // Takes its copies at construction, so it has to be created before the run changes either
    // object.
    explicit Restore(clsGlobalParam& window) : window_(window), global_(gGlobal()), windowCopy_(window) {}
    ~Restore()
    {
        gGlobal() = global_;
        window_ = windowCopy_;
        // Cleared here too, because an exception during printing skips the reset in run and would
        // leave the mode on.
        printState().MultiPrintMode = false;
        printState().PrintStatusText.clear();
    }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    clsGlobalParam& window_;
    clsGlobalParam global_;
    clsGlobalParam windowCopy_;
};

// An empty result is an error, not a log entry: run does not catch the exception, so the remaining
// programs and LEAs are not printed and no log is returned.
Recordset firstRow(Database& db, const QString& sql, const QVariantList& params, const QString& missing)
{
    Recordset rs = clsDataAccess::read(db, sql, params);
    if (rs.RecordCount() == 0)
        throw std::runtime_error(missing.toStdString());
    rs.MoveFirst();
    return rs;
}

// For these forms run fills in both the school's number and its name.
bool charterProgram(int formNo)
{
    return formNo == 41 || formNo == 43 || formNo == 45 || formNo == 47 || formNo == 48 || formNo == 49 || formNo == 50
           || formNo == 55;
}

// For these forms run fills in the school's number, and the log shows the LEA type in place of it.
bool selpaProgram(int formNo)
{
    return formNo >= 100 && formNo <= 102;
}

bool districtPrint(int formNo)
{
    return formNo == 55 || formNo == 102 || (formNo >= 110 && formNo <= 112);
}

// The order of the tests matters: district prints and form 94 are handled before the screen test,
// so they do not depend on a built screen.
void printOne(const PrintLea& lea, clsGlobalParam& window)
{
    clsGlobalParam& g = gGlobal();
    PrintState& state = printState();
    if (districtPrint(g.FormNo)) {
        // A form without a registered district print only leaves a note in the log, and the run
        // goes on with the next LEA.
        const auto print = state.districtPrints.find(g.FormNo);
        if (print == state.districtPrints.end())
            state.PrintStatusText += SelectedReports::notAvailable() + QStringLiteral("\r\n");
        else
            print->second(lea.district);
        return;
    }
    if (g.FormNo == 94) {
        // School and district come from lea, not from window: form 94 is in neither the charter
        // nor the SELPA list, so window.SchoolId is 0 here.
        PrintEntryScreenReport({.CountyID = window.CountyID, .CountyName = window.CountyName, .DistrictID = lea.district,
                                .DistrictName = lea.districtName, .SchoolId = lea.school, .ReportYear = window.ReportYear,
                                .FiscalYearText = window.FiscalYearText, .ReportPeriod = window.ReportPeriod,
                                .PeriodText = window.PeriodText, .FormNo = g.FormNo, .formname = g.formname,
                                .FormDisplayName = g.FormDisplayName, .FormDisplayTitle = g.FormDisplayTitle});
        return;
    }
    // Turns away only forms that have a screen which is not built; a form with no screen at all
    // goes on to mPrintForm.
    if (FormDispatcher::hasScreen(g.formname) && !FormDispatcher::screenBuilt(g.formname)) {
        state.PrintStatusText += SelectedReports::notAvailable() + QStringLiteral("\r\n");
        return;
    }
    QString table = g.formname;
    mPrintForm(window, table, false);
}

} // namespace

QString SelectedReports::notAvailable()
{
    return QStringLiteral(" - Not available in this version");
}

QString SelectedReports::run(Database& db, const std::vector<PrintProgram>& programs, const std::vector<PrintLea>& leas,
                             clsGlobalParam& window, const QDateTime& start)
{
    Restore restore(window);
    PrintCommand command;
    clsGlobalParam& g = gGlobal();
    PrintState& state = printState();
    state.PrintStatusText.clear();
    QString log;
    for (const PrintProgram& program : programs) {
        Recordset form = firstRow(db, QStringLiteral("SELECT * FROM VKW_DARV_FORMS WHERE FORM_NO = ?"), {program.formNo},
                                  QStringLiteral("The form %1 is not in the forms list.").arg(program.formNo));
        // The rest of the run, printOne included, works with the number and names from the forms
        // list through g.
        g.FormNo = form.value(QStringLiteral("form_no")).toInt();
        g.FormDisplayName = form.value(QStringLiteral("form_display_name")).toString();
        g.formname = form.value(QStringLiteral("form_name")).toString();
        g.FormDisplayTitle = form.value(QStringLiteral("form_title1")).toString();
        QString block = g.FormDisplayName + QStringLiteral("\r\n");
        for (const PrintLea& lea : leas) {
            Recordset row = firstRow(db,
                                     QStringLiteral("SELECT * FROM TKM_LEAS WHERE FISCAL_YEAR = ? AND COUNTY_ID = ?"
                                                    " AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND STAT_TYPE = 'OPEN'"),
                                     {g.ReportYear, lea.county, lea.district, lea.school},
                                     QStringLiteral("The LEA %1 is not an open LEA of the year.").arg(lea.logText()));
            // The query filters by g.ReportYear, so writing fiscal_year back leaves the year the
            // same for the next LEA.
            g.DistrictID = row.value(QStringLiteral("school_district_id")).toInt();
            g.CountyID = row.value(QStringLiteral("county_id")).toInt();
            g.ReportYear = row.value(QStringLiteral("fiscal_year")).toInt();
            g.CountyName = row.value(QStringLiteral("county_name")).toString();
            g.DistrictName = row.value(QStringLiteral("school_district_name")).toString();
            // Set for every LEA, to 0 where the form does not work by school, so that no school
            // number carries over from an earlier program.
            g.SchoolId = charterProgram(g.FormNo) || selpaProgram(g.FormNo) ? row.value(QStringLiteral("school_id")).toInt() : 0;
            if (charterProgram(g.FormNo))
                g.SchoolName = row.value(QStringLiteral("school_name")).toString();
            // Starting from a fresh object keeps values of the previous LEA out of the window's
            // copy, whichever fields CopyTo sets.
            window = clsGlobalParam();
            g.CopyTo(window);

            // Written before printing, so that whatever the print appends lands behind its LEA.
            // District 10017 with school 123456 reads "LEA: 10017-0123456", the school padded to
            // seven digits.
            state.PrintStatusText += QStringLiteral("\tLEA: ") + QString::number(lea.district);
            if (selpaProgram(g.FormNo))
                state.PrintStatusText += QStringLiteral("-") + lea.leaType;
            else if (lea.school != 0)
                state.PrintStatusText += QStringLiteral("-%1").arg(lea.school, 7, 10, QLatin1Char('0'));
            // On only while one LEA prints; the lookups between prints run with it off.
            state.MultiPrintMode = true;
            printOne(lea, window);
            state.MultiPrintMode = false;
        }
        // PrintStatusText now holds the lines of all this program's LEAs. It goes under the form's
        // name and is then cleared, or the next program's block would repeat it.
        block += state.PrintStatusText + QStringLiteral("\r\n");
        log += block + QStringLiteral("\r\n");
        state.PrintStatusText.clear();
    }
    return command.log(QStringLiteral("Reports Printing.. Date & Time: ") + RunLog::stamp(start) + QStringLiteral("\r\n\r\n"),
                       log + QStringLiteral("\r\n Print Operation Completed."));
}
