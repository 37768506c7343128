/*
 * Wires the whole program and drives its real windows to see that the separately built parts reach
 * each other through process-wide hook tables. The fixture resets the shared global, fills the
 * tables with wireProgram() and empties them again, so each test starts from the same wiring.
 * Tests find widgets by object name and send them clicks or triggers. A call that opens a modal
 * window returns only when that window closes, so a timer started beforehand looks at the window
 * from inside its event loop, notes what the test needs and closes it.
 */
#include "app/AppHooks.h"
#include "app/ContactsTable.h"
#include "app/DataCombo.h"
#include "app/LogonProcess.h"
#include "app/Settings.h"
#include "app/clsGlobalParam.h"
#include "app/frmLogon.h"
#include "data/RecordsetModel.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/ComponentInterface.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/EntryScreenRegistry.h"
#include "framework/FormDispatcher.h"
#include "framework/FrameworkHooks.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/ProgramWiring.h"
#include "mainwindow/frmMain.h"
#include "printing/PrintState.h"
#include "printing/Report.h"
#include "printing/ReportOutput.h"
#include "support/TestProgram.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// The program member is built before the constructor body and destroyed after the destructor body,
// so both bodies can rely on it.
class ProgramWiringTest : public ::testing::Test {
protected:
    ProgramWiringTest()
    {
        // The global outlives a single test, so it is replaced first; the period and path set
        // below would be lost if this came after them.
        gGlobal() = clsGlobalParam();
        gGlobal().ReportPeriod = 2;
        gGlobal().BasePath = program.folder();
        periodSettingText() = "2";
        wireProgram();
        // Set after the wiring so that this no-op is the one in place when a test body starts.
        mainWindowServices().timeProcess = [] {};
        FormDispatcher::closingPauseMs() = 0;
    }
    ~ProgramWiringTest() override
    {
        // Default-made tables drop the wired functions while the program member still exists.
        mainWindowServices() = MainWindowServices();
        frameworkHooks() = FrameworkHooks();
        appHooks() = AppHooks();
        printState().modeText = nullptr;
        printState().correctionsMarked = nullptr;
        EntryScreenRegistry::clear();
    }
    // Logs on as the named demo contact, as the logon window does.
    void logonAs(const QString& contact)
    {
        Database& db = clsMyAdoUtils::shared()->Conn();
        Recordset contacts = ContactsTable(db).logonList();
        // The loop stops with the cursor on the wanted row, and logonContact() below reads the
        // contact from that position. Running off the end means the name is not offered.
        for (contacts.MoveFirst(); !contacts.IsEOF(); contacts.MoveNext())
            if (contacts.value("CONTACT").toString() == contact)
                break;
        // A fatal failure leaves only this helper; the calling test goes on.
        ASSERT_FALSE(contacts.IsEOF()) << contact.toStdString();
        LogonProcess(db).fill(gGlobal(), ContactsTable(db).logonContact(contacts));
    }
    // Sends the click straight to the header's viewport, where a scroll area receives its mouse
    // events. Sending is synchronous, so a modal window opened by the click has already closed
    // when this returns.
    static void clickRowSelector(QTableView* view, int row)
    {
        QHeaderView* header = view->verticalHeader();
        // The middle of the row's header cell: with a header 30 wide and a section at 40 that is
        // 20 high, the point is (15, 50).
        const QPoint at(header->width() / 2, header->sectionViewportPosition(row) + header->sectionSize(row) / 2);
        const QPointF global = header->viewport()->mapToGlobal(QPointF(at));
        // A click needs both events. The release carries no held button, because by then the left
        // one is up.
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(type, QPointF(at), global, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(header->viewport(), &event);
        }
    }
    // Gives the row whose FORM_NO equals the number, or -1. The cast is unchecked, so the view
    // must hold a RecordsetModel directly and not a proxy around one.
    static int rowOfForm(QTableView* view, int formNo)
    {
        auto* model = static_cast<RecordsetModel*>(view->model());
        const int column = model->columnOf("FORM_NO");
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->cellValue(r, column).toInt() == formNo)
                return r;
        return -1;
    }

    TestProgram program{TestProgram::Data::Demo};
};

// Looks only at whether each hook is set; what the hooks do is left to the tests below.
TEST_F(ProgramWiringTest, EveryHookIsSetToAPartThatExists)
{
    EXPECT_TRUE(appHooks().componentStatus && appHooks().openMainWindow && appHooks().loadFormStatus);
    const FrameworkHooks& f = frameworkHooks();
    EXPECT_TRUE(f.showCorrectionReason && f.showFormNote);
    const MainWindowServices& s = mainWindowServices();
    EXPECT_TRUE(s.showWaitMsg && s.initializeFormsStatus && s.printerCount && s.showLogon && s.endProgram);
    EXPECT_TRUE(s.about && s.help && s.printerSetup && s.editUser && s.showContact);
    EXPECT_TRUE(printState().modeText && printState().correctionsMarked);
    EXPECT_TRUE(EntryScreenRegistry::find("att_sd"));
}

TEST_F(ProgramWiringTest, DistrictContactOpensTheDistrictAttendanceScreenFromTheFormsGrid)
{
    logonAs("Maren Oakes");
    frmMain window;
    window.open();
    QApplication::processEvents();
    auto* leas = window.findChild<QTableView*>("dgLEA");
    auto* forms = window.findChild<QTableView*>("dgForms");
    ASSERT_GT(leas->model()->rowCount(), 0);
    EXPECT_FALSE(forms->isEnabled());
    // The hook already answers before any row has been clicked, while the forms grid is still
    // disabled.
    EXPECT_FALSE(frameworkHooks().leaCell("district_name").isEmpty());

    clickRowSelector(leas, 0);
    EXPECT_TRUE(forms->isEnabled());
    const int row = rowOfForm(forms, 21);
    ASSERT_GE(row, 0);
    // scripts/screenshots.sh asks for a picture of the filled window.
    if (const QString folder = qEnvironmentVariable("TALLYROLL_SCREENSHOTS"); !folder.isEmpty()) {
        EXPECT_TRUE(window.grab().save(folder + "/main_window.png"));
    }

    QString opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    // Must run before the click, which does not return until the timer has closed the screen.
    closer.start(20);
    clickRowSelector(forms, row);
    closer.stop();
    EXPECT_EQ(opened, "frmATT_SD");
    EXPECT_EQ(gGlobal().formname, "ATT_SD");
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(program.prompts().shown().empty()) << program.prompts().lastMessage().toStdString();
}

// Logs on through a shown logon window, as the user does, and lets the events run.
void logOnThroughWindow(const QString& contact)
{
    // Logon windows that are hidden can still be among the top-level widgets, so only a visible
    // one counts.
    frmLogon* logon = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* l = qobject_cast<frmLogon*>(w); l && l->isVisible())
            logon = l;
    ASSERT_TRUE(logon);
    logon->findChild<DataCombo*>("dcmUser")->setText(contact);
    logon->findChild<QPushButton*>("cmdLogon")->click();
    QApplication::processEvents();
}

// Returns null when no main window is on show, which callers must test before using it.
QWidget* visibleMainWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmMain" && w->isVisible())
            return w;
    return nullptr;
}

TEST_F(ProgramWiringTest, LoggingOnAgainAfterLogoutAndNewUserOpensTheMainWindowWithTheQuitRuleInForce)
{
    // Without this setting a closed last window would not end the program, and the test would
    // prove nothing.
    ASSERT_TRUE(QApplication::quitOnLastWindowClosed());
    bool lastWindowClosed = false;
    // The handler writes to a local variable by reference, so it is disconnected before the test
    // returns.
    const auto watch = QObject::connect(qApp, &QGuiApplication::lastWindowClosed, [&] { lastWindowClosed = true; });
    bool secondLogonShown = false;
    // The program's own event loop runs, so closing the last window would end it.
    QTimer::singleShot(0, [&] {
        frmLogon::showModeless();
        QApplication::processEvents();
        logOnThroughWindow("Maren Oakes");
        QWidget* main = visibleMainWindow();
        // If the first logon failed, the steps are skipped and secondLogonShown stays false, which
        // fails the test without touching a null pointer.
        if (main) {
            main->findChild<QAction*>("mnuNew_Logout")->trigger();
            QApplication::processEvents();
            // New User, then Cancel: a fresh logon window takes its place.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "frmLogon" && w->isVisible())
                    w->findChild<QPushButton*>("cmdNewUser")->click();
            QApplication::processEvents();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "frmNewUser" && w->isVisible())
                    w->findChild<QPushButton*>("cmdCancel")->click();
            QApplication::processEvents();
            logOnThroughWindow("Maren Oakes");
            secondLogonShown = visibleMainWindow() != nullptr;
            main->hide();
        }
        // A code of its own: a quit caused by the last window closing would end the loop with 0,
        // so 7 shows that the steps ran to their end.
        QCoreApplication::exit(7);
    });
    EXPECT_EQ(QApplication::exec(), 7);
    QObject::disconnect(watch);
    EXPECT_TRUE(secondLogonShown);
    EXPECT_FALSE(lastWindowClosed);
}

TEST_F(ProgramWiringTest, TheGetLatestReportAfterALogoutNamesNoLeaOfTheUserWhoLeft)
{
    const QString file = program.folder() + "/Import/latest.txt";
    QFile latest(file);
    ASSERT_TRUE(latest.open(QIODevice::WriteOnly));
    latest.write("PY_CORRECTION_REASON,h\r\nPY_CORRECTION_REASON,9,x\r\n\r\nEnd,\r\n");
    // Closing writes the buffered text to disk before the program reads the file.
    latest.close();

    frmLogon::showModeless();
    QApplication::processEvents();
    logOnThroughWindow("Priya Lindqvist");
    QWidget* main = visibleMainWindow();
    ASSERT_TRUE(main);
    // Copied now, because the names are needed after the logout to search the title for them.
    const QString county = gGlobal().LogonCountyName;
    const QString district = gGlobal().LogonDistrictName;
    // contains() is true for an empty text, so an empty name would fail the last checks whatever
    // the title said.
    ASSERT_FALSE(county.isEmpty());
    ASSERT_FALSE(district.isEmpty());
    main->findChild<QAction*>("mnuNew_Logout")->trigger();
    QApplication::processEvents();

    // Get Latest on the new logon window: choose the file, then read the report's title.
    QString title;
    // Tells the two meetings with frmUpdateCDS apart. The first tick that sees it starts the
    // import, a later one finds frmStatus on top and closes it, and the next sees frmUpdateCDS
    // again and closes that too, which lets the click on cmdGetLatest return.
    bool fileChosen = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal->objectName() == "frmStatus") {
            title = modal->windowTitle();
            modal->close();
        } else if (modal->objectName() == "frmUpdateCDS" && !fileChosen) {
            fileChosen = true;
            program.prompts().answerText(file);
            // Clicked once this handler has returned, so that it sees the report's window.
            QTimer::singleShot(0, modal->findChild<QPushButton*>("cmdAction_0"), &QPushButton::click);
        } else if (modal->objectName() == "frmUpdateCDS") {
            modal->close();
        }
    });
    user.start(20);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmLogon" && w->isVisible())
            w->findChild<QPushButton*>("cmdGetLatest")->click();
    user.stop();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmLogon")
            w->close();
    QApplication::processEvents();

    // Also fails for an empty title, that is when the report did not open; the two checks after it
    // would pass in that case.
    EXPECT_TRUE(title.startsWith("Status  \\ ")) << title.toStdString();
    EXPECT_FALSE(title.contains(county)) << title.toStdString();
    EXPECT_FALSE(title.contains(district)) << title.toStdString();
}

TEST_F(ProgramWiringTest, TextExchangeItemsAndGetLatestOpenTheirWindows)
{
    QStringList opened;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened << modal->objectName();
            modal->close();
        }
    });
    closer.start(20);
    ASSERT_TRUE(frmLogon::getLatestWindow());
    // The first call fetches the stored function, the second runs it and blocks until the timer
    // closes the window.
    frmLogon::getLatestWindow()();
    ASSERT_TRUE(mainWindowServices().importAscii);
    mainWindowServices().importAscii();
    closer.stop();
    EXPECT_EQ(opened, (QStringList{"frmUpdateCDS", "frmImportAscii"}));
    EXPECT_TRUE(mainWindowServices().commands.contains("mnuNew_ExportASCII"));
}

// Records the reports sent to the preview.
class PreviewRecorder : public ReportOutput {
public:
    // Keeps a reference, so the caller's list must outlive the recorder.
    explicit PreviewRecorder(QStringList& shown) : shown_(shown) {}
    void preview(Report& report) override { shown_ << report.name(); }
    bool print(Report& report) override
    {
        // The prefix makes a report sent to the printer differ from a previewed one in the list.
        shown_ << "printed " + report.name();
        return true;
    }

private:
    QStringList& shown_;
};

TEST_F(ProgramWiringTest, EditCheckFindingsShowAsTheErrorReportPreview)
{
    QStringList shown;
    // The output replaced here is kept so that it can be put back at the end.
    auto previous = installReportOutput(std::make_unique<PreviewRecorder>(shown));
    // The setter hands back the viewer it replaces, so the wired one is read by setting null and
    // then restored at once.
    ErrorReportViewer wired = setErrorReportViewer(nullptr);
    setErrorReportViewer(wired);
    ASSERT_TRUE(wired);
    Recordset errors(errorRowFields());
    errors.AddNew();
    errors.setValue("FieldName", "ELEM_ADA_TOT");
    errors.setValue("Error_Type", "E");
    errors.setValue("Error_Msg", "ADA cannot be negative");
    // A copy, so that changes the viewer makes to it do not reach the global.
    clsGlobalParam screen = gGlobal();
    wired(errors, screen);
    // Puts the old output back while the list the recorder refers to still exists.
    installReportOutput(std::move(previous));
    EXPECT_EQ(shown, QStringList{"rptErrorLog"});
}
}

TEST_F(ProgramWiringTest, TheHiddenBatchItemOpensTheBatchWindowWithTheLogonUsersTypes)
{
    logonAs("Priya Lindqvist");
    frmMain window;
    window.open();
    QApplication::processEvents();
    QStringList types;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        // Acts on the batch window alone and copies its entries before closing it, since the list
        // goes away with the window.
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->objectName() == "frmBatch") {
            auto* list = modal->findChild<QComboBox*>("cboBatch");
            for (int i = 0; i < list->count(); ++i)
                types << list->itemText(i);
            modal->close();
        }
    });
    closer.start(20);
    auto* item = window.findChild<QAction*>("mnuBatchProcess");
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->isVisible());
    item->trigger();
    closer.stop();
    // Compares order as well as content, so an extra, missing or moved type fails.
    EXPECT_EQ(types, QStringList({"District Revenue Limit", "Charter Revenue Limit"}));
}
