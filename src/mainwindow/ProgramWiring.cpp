/*
 * Fills the program's hook tables, so that the shell, framework, printing and main window reach
 * concrete windows without including them. Each wire function serves one table, and most entries
 * are either a plain function or a lambda that builds a window, runs it modally and lets it go at
 * the end of the scope. Nothing is opened here; the entries run later, when a caller invokes its
 * hook. A hook left empty is a case callers test for, as the tool handlers do.
 */
#include "mainwindow/ProgramWiring.h"

#include "app/AppHooks.h"
#include "app/ControlRoutines.h"
#include "app/ProgramPrinter.h"
#include "app/ProgramTexts.h"
#include "app/frmAbout.h"
#include "app/frmLogon.h"
#include "app/frmNewUser.h"
#include "app/frmWait.h"
#include "app/modWinHelp.h"
#include "batch/frmBatch.h"
#include "batch/frmRevenueLimitReport.h"
#include "editcheck/frmCORRECTION_REASON.h"
#include "editcheck/frmFormNote.h"
#include "editcheck/modValidationCalculation.h"
#include "exchange/frmExport.h"
#include "exchange/frmImport.h"
#include "exchange/frmImportAscii.h"
#include "exchange/frmReconciliation.h"
#include "exchange/frmTransfer.h"
#include "exchange/frmUpdateCDS.h"
#include "framework/FormStatus.h"
#include "framework/FormsStatusInit.h"
#include "framework/FrameworkHooks.h"
#include "mainwindow/AsciiExportCommand.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/MenuTree.h"
#include "mainwindow/PrintCommands.h"
#include "mainwindow/frmMain.h"
#include "printing/PrintState.h"
#include "printing/rptErrorLog.h"
#include "screens/EntryScreens.h"
#include "screens/att_cs_bg_coe/frmCharterBlockGrantPrint.h"
#include "screens/infant_funding/InfantFundingReports.h"
#include "screens/scics/PrintSciCs.h"
#include "screens/selpaparams/frmLeaSelpaParams.h"
#include "screens/smallschools/SmallSchoolForms.h"
#include "screens/smallschools/frmFEFHFundingModel.h"

namespace {
// Asks the framework hook at each call, so a hook bound after the wiring is still found. While
// none is bound, the item counts as not checked.
bool mainMenuChecked(const char* item)
{
    const auto& checked = frameworkHooks().menuChecked;
    return checked && checked(QString::fromLatin1(item));
}

void wireShell()
{
    appHooks().componentStatus = ComponentStatus;
    appHooks().openMainWindow = frmMain::showShared;
    appHooks().loadFormStatus = FormStatus::LoadFormStatus;
    // The call returns a reference to a stored callable, so this line installs the CDS update
    // window and does not open it.
    frmLogon::getLatestWindow() = frmUpdateCDS::showModal;
}

void wireFramework()
{
    FrameworkHooks& h = frameworkHooks();
    h.showCorrectionReason = [] {
        frmCORRECTION_REASON window;
        window.exec();
    };
    h.showFormNote = frmFormNote::ShowFormNote;
    // The screens are registered during the wiring, before any caller can ask the framework for
    // one.
    registerEntryScreens();
}

void wirePrinting()
{
    PrintState& p = printState();
    // The caption is read when the printing asks for it, not now, so a later change of mode shows
    // on the next print.
    p.modeText = [] { return programTexts().ModeCaption; };
    // Corrections count as marked while either prior-year item carries its check mark; both are
    // looked up afresh at each call.
    p.correctionsMarked = [] { return mainMenuChecked("mnu_PY_P2") || mainMenuChecked("mnu_PY_Annual"); };
    // The necessary small school forms print the district's rows in the print run.
    for (int formNo : {110, 111, 112})
        p.districtPrints[formNo] = [formNo](int district) { SmallSchoolForms::print(formNo, gGlobal(), district); };
    // So does the county charter revenue-limit form, the school's rows with their tracks.
    p.districtPrints[55] = [](int district) { PrintSciCs(gGlobal(), district, QStringLiteral("MAIN")); };
    // And the infant funding form, its three reports of the SELPA.
    p.districtPrints[102] = [](int district) { InfantFundingReports::printSelected(gGlobal(), district); };
    // The chooser is stored as a function and runs only when the printing needs the choice.
    p.chooseCharterBlockGrantReport = frmCharterBlockGrantPrint::choose;
    // The edit check's findings show as the error report, with its preview and Print.
    setErrorReportViewer([](Recordset& errors, clsGlobalParam& screen) { rptErrorLog::show(errors, screen); });
}

void wireMainWindow()
{
    MainWindowServices& s = mainWindowServices();
    s.showWaitMsg = ShowWaitMsg;
    s.timeProcess = Time_Process;
    // The charter attendance mark is read at the moment of the call, so the status follows the
    // view chosen then.
    s.initializeFormsStatus = [] {
        FormsStatusInit::Initialize_Forms_status(mainMenuChecked("mnuLEA_Charter_Attendance"));
    };
    s.printerCount = [] { return int(ProgramPrinter::installed().size()); };
    s.showLogon = frmLogon::showModeless;
    s.endProgram = EndProgram;
    s.about = [] {
        frmAbout window;
        window.exec();
    };
    s.help = [] { ShowHelpKeyword(1, QStringLiteral("contents")); };
    s.printerSetup = ShowPrinterSetup;
    s.exportCertified = [](clsGlobalParam& gp) {
        frmExport window(gp);
        window.exec();
    };
    s.upload = [] {
        frmTransfer window;
        window.exec();
    };
    s.importAscii = frmImportAscii::showModal;
    s.batch = frmBatch::showModal;
    s.revenueLimitReport = [](const QString& item, clsGlobalParam& param) {
        // District and charter items differ only in the batch type passed on. Another item, such
        // as mnu_CtyLimits, ends in the not-available message.
        if (item == QLatin1String("mnu_DstLimits"))
            frmRevenueLimitReport::showModal(BatchType::District, param);
        else if (item == QLatin1String("mnu_CharterLmt"))
            frmRevenueLimitReport::showModal(BatchType::Charter, param);
        else
            toolNotAvailable(menuCaption(item));
    };
    // Commands are keyed by menu item name. The main window looks here only after its own handlers
    // and the print items, so a key that is also in its own table would never be reached.
    s.commands.insert(QStringLiteral("mnuNew_ExportASCII"), AsciiExportCommand::mnuNew_ExportASCII_Click);
    PrintCommands::registerAll(s.commands);
    s.fundingModel = [](clsGlobalParam& param) {
        frmFEFHFundingModel window(param);
        window.exec();
    };
    s.leaSelpaParams = frmLeaSelpaParams::showModal;
    s.importCertified = [](clsGlobalParam& param) {
        frmImport window(param);
        window.exec();
    };
    // The answer is read after exec returns and before the window goes out of scope; the caller
    // gets what GetCancel reports at that point.
    s.reconciliation = [] {
        frmReconciliation window;
        window.exec();
        return window.GetCancel();
    };
    s.editUser = [] {
        frmNewUser window;
        window.exec();
    };
    // Uses the same window class as editUser. All fields are set before exec, which blocks until
    // the window closes. The service does not set the window mode itself: the contact handler
    // stores it in the program texts before calling.
    s.showContact = [](const ContactValues& c) {
        frmNewUser window;
        window.setContactName(c.ContactName);
        window.setUserGroup(c.UserGroup);
        window.setCounty(c.County);
        window.setSDist(c.SDist);
        window.setSchool(c.School);
        window.setPhone(c.Phone);
        window.setFax(c.Fax);
        window.setEmail(c.Email);
        window.exec();
    };
}
}

// The four steps fill separate tables, and their lambdas look up other hooks only when they run.
void wireProgram()
{
    wireShell();
    wireFramework();
    wirePrinting();
    wireMainWindow();
}
