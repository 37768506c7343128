/*
 * Runs the print commands behind the File > Print items. Each handler opens a PrintFrame, leaves
 * if the frame or the printer check refuses, gathers the selected LEAs and programs, and hands
 * them with the start time to the print routine, whose log the frame then shows. The exception and
 * attendance reports differ: they take no selection and show no log. registerAll ties the handlers
 * to the menu item names.
 */
#include "mainwindow/PrintCommands.h"

#include "app/Product.h"
#include "mainwindow/MainWindowModel.h"
#include "mainwindow/PrintFrame.h"
#include "mainwindow/PrintItems.h"
#include "platform/Prompter.h"
#include "printing/AttendanceStatus.h"
#include "printing/BlankCertification.h"
#include "printing/BlankReports.h"
#include "printing/CertificationLetters.h"
#include "printing/ExceptionReport.h"
#include "printing/Report.h"
#include "printing/ReportOutput.h"
#include "printing/SelectedReports.h"
#include "printing/SummaryReports.h"

#include <QDateTime>

namespace {
bool positionKnown(const MainWindowModel& m)
{
    if (MainWindowModel::positionOf(m.leas.rsDist.get()) >= 0)
        return true;
    prompter().critical(QStringLiteral("Operation not valid. Cannot continue"), kProductTitle);
    return false;
}
bool selected(const Recordset& r)
{
    // The comparison ignores case, and a null value becomes an empty text, which counts as not
    // selected.
    return r.value("SELECTED").toString().toUpper() == QLatin1String("YES");
}

QVariant cell(const Recordset& r, const char* field)
{
    // A field the recordset lacks gives an empty QVariant, which the callers turn into 0 or an
    // empty text instead of failing on it.
    return r.hasField(QString::fromLatin1(field)) ? r.value(QString::fromLatin1(field)) : QVariant();
}

// The LEA list's selected rows, or without any its first row.
std::vector<BlankReports::Lea> blankLeas(const MainWindowModel& m, bool noLea)
{
    std::vector<BlankReports::Lea> leas;
    if (!m.leas.rsDist || m.leas.rsDist->RecordCount() == 0)
        return leas;
    Recordset list = *m.leas.rsDist;
    list.forEachRow([&](Recordset& r) {
        // The flag decides, not the number of selected rows. With three rows of which the last two
        // are selected, noLea gives the first row alone and otherwise the last two come back;
        // without noLea and with nothing selected the result is empty.
        if ((noLea && leas.empty()) || (!noLea && selected(r)))
            leas.push_back({cell(r, "COUNTY_ID").toInt(), cell(r, "COUNTY_NAME").toString(), cell(r, "DISTRICT_ID").toInt(),
                            cell(r, "DISTRICT_NAME").toString(), cell(r, "SCHOOL_ID").toInt(), cell(r, "SCHOOL_NAME").toString(),
                            cell(r, "DISTRICT_TYPE").toString(), cell(r, "SELPA_ID").toString(), cell(r, "SELPA_COUNTY")});
    });
    return leas;
}

std::vector<BlankReports::Program> blankPrograms(const MainWindowModel& m)
{
    std::vector<BlankReports::Program> programs;
    if (!m.forms.rsForm || m.forms.rsForm->RecordCount() == 0)
        return programs;
    Recordset list = *m.forms.rsForm;
    list.forEachRow([&](Recordset& r) {
        if (selected(r))
            programs.push_back({cell(r, "FORM_DISPLAY_NAME").toString(), cell(r, "FORM_NO").toInt(), cell(r, "FORM_NAME").toString(),
                                cell(r, "FORM_TITLE1").toString()});
    });
    return programs;
}
// The LEAs and programs selected, as the main window reads them.
struct Selection {
    std::vector<PrintLea> leas;
    std::vector<PrintProgram> programs;
};

Selection selection(MainWindowModel& m)
{
    m.selection.mintLEACount = m.selection.mintProgramCount = 0;
    Selection s;
    s.leas = PrintLea::all(m.selection.GetSelected());
    // Fetched in a statement of its own because the next line also reads mintProgramCount, zeroed
    // above. C++ leaves the order of arguments open, so a nested call could pass the count as it
    // was before the call.
    const std::vector<QStringList> programs = m.selection.GetSelectedProgram();
    s.programs = PrintProgram::of(programs, m.selection.mintProgramCount);
    return s;
}
} // namespace

void PrintCommands::mnuNew_Certification_Click(MainWindowModel& m)
{
    PrintFrame frame(m);
    if (!frame.accepted(true, true) || !positionKnown(m))
        return;
    const QDateTime start = QDateTime::currentDateTime();
    frame.busy(QStringLiteral("Printing Certificate..."));
    const Selection s = selection(m);
    // With no program selected the command ends without a message, unlike the summary print, which
    // asks for a selection.
    if (!s.programs.empty())
        frame.showLog(CertificationLetters::run(m.db(), s.programs, s.leas, m.GParam, start));
}

void PrintCommands::mnuNew_Reports_Click(MainWindowModel& m)
{
    PrintFrame frame(m);
    if (!frame.accepted(true, true))
        return;
    // Nested instead of returning early, because the items below are hidden even when the position
    // is unknown or no program is selected. Only a refusal by the frame skips that.
    if (positionKnown(m)) {
        const QDateTime start = QDateTime::currentDateTime();
        frame.busy(QStringLiteral("Printing Reports"));
        const Selection s = selection(m);
        if (!s.programs.empty())
            frame.showLog(SelectedReports::run(m.db(), s.programs, s.leas, m.GParam, start));
    }
    for (const char* item : {"mnuSelpaReports", "mnuCertSELPA", "mnuSELPACalc", "mnuBatchProcess"})
        m.menu.hide(item);
}

void PrintCommands::mnuNew_BlankReports_Click(MainWindowModel& m)
{
    PrintFrame frame(m, QStringLiteral("mnuNew_BlankReports"));
    if (!frame.accepted(true, true))
        return;
    const QDateTime start = QDateTime::currentDateTime();
    const bool noLea = m.selection.mintBlankNoLEA == 1;
    frame.busy(QStringLiteral("Printing Blank Reports..."));
    // Declared outside the try block so that showLog runs after it: an exception from showing the
    // log is not reported as a failed print job.
    QString log;
    try {
        log = BlankReports::run(m.db(), blankLeas(m, noLea), blankPrograms(m), noLea, m.GParam, start);
    } catch (const std::exception& e) {
        // A form without a table, or a failure outside a form's turn, ends the run
        // with the command's own message after its cause.
        frame.idle();
        prompter().inform(QString::fromUtf8(e.what()), kProductTitle);
        prompter().message(QStringLiteral("Print job cannot be completed"), kProductTitle, Prompter::Icon::Warning,
                           Prompter::Buttons::Ok);
        m.leas.SyncRS2SavedValues();
        return;
    }
    frame.showLog(log);
    m.leas.SyncRS2SavedValues();
}

void PrintCommands::mnunew_BlankCert_Click(MainWindowModel& m)
{
    PrintFrame frame(m, QStringLiteral("mnunew_BlankCert"));
    if (!frame.accepted(true, true))
        return;
    const QDateTime start = QDateTime::currentDateTime();
    const Selection s = selection(m);
    if (s.programs.empty())
        return;
    frame.busy(QStringLiteral("Printing Blank Certification"));
    frame.showLog(BlankCertification::run(m.db(), s.programs, s.leas, m.selection.mintBlankNoLEA == 1, start));
}

void PrintCommands::mnu_Coe_Certification_Click(MainWindowModel& m)
{
    PrintFrame frame(m);
    if (!frame.accepted(false, true))
        return;
    // The county-office certification prints nothing.
    frame.busy(QStringLiteral("Printing COE Certification"));
}

void PrintCommands::exceptionReport(MainWindowModel& m, int kind)
{
    PrintFrame frame(m);
    if (!PrintItems::printerInstalled())
        return;
    frame.busy(QStringLiteral("Printing Certificate Exception Report..."));
    // A false result means there was nothing to show. The kind is cast without a check, so callers
    // must pass a value of rptDarvLeaNotes::Kind.
    if (!ExceptionReport::show(m.db(), rptDarvLeaNotes::Kind(kind), m.GParam)) {
        frame.idle();
        prompter().inform(QStringLiteral("No records to print"), kProductTitle);
    }
}

void PrintCommands::mnuAttendanceStatus_Click(MainWindowModel& m)
{
    PrintFrame frame(m);
    if (!PrintItems::printerInstalled())
        return;
    frame.busy(QStringLiteral("Generating Report. Please Wait..."));
    // The check marks of the two corrected periods are the input here, so the report follows
    // whatever the Period menu shows at the moment of the click.
    const AttendanceStatus::Corrected corrected{m.menu.checked(QStringLiteral("mnu_PY_P2")),
                                                m.menu.checked(QStringLiteral("mnu_PY_Annual"))};
    std::unique_ptr<Report> report = AttendanceStatus::build(m.db(), m.GParam, corrected);
    frame.idle();
    // The preview only borrows the report; the unique_ptr keeps it alive during the call and
    // destroys it when the method returns.
    reportOutput().preview(*report);
}

void PrintCommands::mnuNew_SummaryPrint_Click(MainWindowModel& m)
{
    PrintFrame frame(m);
    if (!frame.accepted(false, true) || !positionKnown(m))
        return;
    const QDateTime start = QDateTime::currentDateTime();
    const Selection s = selection(m);
    if (s.programs.empty()) {
        prompter().inform(QStringLiteral("Select one or more program(s) and try again"), kProductTitle);
        return;
    }
    frame.busy(QString());
    // The summaries need the form numbers alone, passed in the order of the selected programs. The
    // selected LEAs are not handed over.
    std::vector<int> formNumbers;
    for (const PrintProgram& p : s.programs)
        formNumbers.push_back(p.formNo);
    frame.showLog(SummaryReports::run(m.db(), formNumbers, m.GParam, start));
}

// The keys must match the names in the menu tree letter for letter, including the small n in
// mnunew_BlankCert. An entry already stored under one of these names is replaced. The three
// exception items share one method, so each lambda supplies its own kind to fit the common
// signature.
void PrintCommands::registerAll(QHash<QString, std::function<void(MainWindowModel&)>>& commands)
{
    commands.insert(QStringLiteral("mnuNew_Reports"), mnuNew_Reports_Click);
    commands.insert(QStringLiteral("mnuNew_Certification"), mnuNew_Certification_Click);
    commands.insert(QStringLiteral("mnuNew_BlankReports"), mnuNew_BlankReports_Click);
    commands.insert(QStringLiteral("mnunew_BlankCert"), mnunew_BlankCert_Click);
    commands.insert(QStringLiteral("mnu_Coe_Certification"), mnu_Coe_Certification_Click);
    commands.insert(QStringLiteral("mnuAttendanceStatus"), mnuAttendanceStatus_Click);
    commands.insert(QStringLiteral("mnuNew_SummaryPrint"), mnuNew_SummaryPrint_Click);
    commands.insert(QStringLiteral("mnuCertCounty"),
                    [](MainWindowModel& m) { exceptionReport(m, int(rptDarvLeaNotes::Kind::County)); });
    commands.insert(QStringLiteral("mnuCertDistrict"),
                    [](MainWindowModel& m) { exceptionReport(m, int(rptDarvLeaNotes::Kind::District)); });
    commands.insert(QStringLiteral("mnuCertCharter"),
                    [](MainWindowModel& m) { exceptionReport(m, int(rptDarvLeaNotes::Kind::Charter)); });
    // The Auditor and SELPA exception items do nothing.
    commands.insert(QStringLiteral("mnuCertTax"), [](MainWindowModel&) {});
    commands.insert(QStringLiteral("mnuCertSELPA"), [](MainWindowModel&) {});
}
