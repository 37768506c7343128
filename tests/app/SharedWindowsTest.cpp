/*
 * Drives the message box, status, wait and help windows through their real widgets and checks what
 * they show, answer and write. Answers to file and message prompts are queued on the TestProgram's
 * prompts() first, then the window's click handler is called directly, and the recorded prompts
 * are read afterwards. Windows that block their caller are handled by whenModal, which has to be
 * armed before the blocking call. The printing tests share the state behind ProgramPrinter, so
 * they reset it before they use it.
 */
#include "app/HelpIndex.h"
#include "app/HelpWindow.h"
#include "app/ProgramPrinter.h"
#include "app/clsGlobalParam.h"
#include "app/frmMessageBox.h"
#include "app/frmStatus.h"
#include "app/frmWait.h"
#include "platform/WindowTitle.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Runs the action on the modal window once it is up.
void whenModal(std::function<void(QWidget*)> action)
{
    // A zero timer fires only once an event loop runs, so the action waits until the blocking call
    // that follows has opened its window and entered its loop. Arm it before that call: the call
    // does not return until the window is closed, so anything placed after it comes too late.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        // A failed ASSERT returns from this lambda only, which keeps the action from running on a
        // null window.
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

// The printer set-up chose the PDF file printer, with a file in the folder.
void printToPdfIn(const QTemporaryDir& dir)
{
    // Drops whatever set-up an earlier test left, so that only the two settings below count.
    ProgramPrinter::reset();
    ProgramPrinter::printer().setOutputFormat(QPrinter::PdfFormat);
    ProgramPrinter::printer().setOutputFileName(dir.filePath("form.pdf"));
}
}

TEST(MessageBox, ButtonsAnswerSixSevenOneTwo)
{
    // Button and answer share the index: cmdAction_0 must answer 6 and cmdAction_2 must answer 1.
    const int expected[] = {6, 7, 1, 2};
    for (int i = 0; i < 4; ++i) {
        whenModal([i](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("cmdAction_%1").arg(i))->click(); });
        EXPECT_EQ(MessageBox("Record for X already exists, Overwrite?", "Import"), expected[i]);
    }
    // No click is armed for this call, so it has to return 0 by itself; a box opened here would
    // wait with nobody to close it.
    EXPECT_EQ(MessageBox("", "Import"), 0);
}

TEST(MessageBox, EnterAnswersYesAndEscapeNo)
{
    struct Case { Qt::Key key; int answer; };
    for (const Case& c : {Case{Qt::Key_Return, 6}, Case{Qt::Key_Escape, 7}}) {
        frmMessageBox box("Overwrite?", "Import");
        box.show();
        // The box is shown without a modal loop and gets the key straight through sendEvent, so
        // its answer can be read on the next line.
        QKeyEvent press(QEvent::KeyPress, c.key, Qt::NoModifier);
        QApplication::sendEvent(&box, &press);
        EXPECT_EQ(box.answer(), c.answer);
        EXPECT_EQ(box.windowTitle(), "Import");
    }
}

TEST(StatusWindow, CaptionByLogonGroup)
{
    clsGlobalParam gp;
    gp.PeriodText = "P-2";
    gp.LogonCountyName = "Marrow County";
    gp.LogonDistrictName = "Tamsin Valley Unified";
    gp.SchoolName = "Tamsin Charter";
    struct Case { int group; QString caption; };
    const QString base = "Status  \\ FY 2003-04 \\ P-2 \\ Marrow County";
    // Group 3 adds the district, group 4 the district and the school, and the other groups tried
    // stop at the county. District and school names are filled in for every case, so a caption
    // that ignored the group would show them too.
    const Case cases[] = {
        {3, base + " \\ Tamsin Valley Unified"},
        {4, base + " \\ Tamsin Valley Unified \\ Tamsin Charter"},
        {2, base}, {5, base}, {7, base},
    };
    for (const Case& c : cases) {
        gp.LogonUserGroup = c.group;
        EXPECT_EQ(frmStatus::caption(gp), c.caption);
    }
}

TEST(StatusWindow, TransferStatusShowsTheTextModally)
{
    QString shown;
    // The text is read while the window is still open, and the click on cmdClose is what lets
    // TransferStatus return. Capturing shown by reference is sound because the call ends before
    // the variable goes out of scope.
    whenModal([&shown](QWidget* w) {
        shown = static_cast<frmStatus*>(w)->logText();
        w->findChild<QPushButton*>("cmdClose")->click();
    });
    TransferStatus("line 1\r\nline 2");
    // The log holds plain line feeds, so the carriage return of the incoming text is gone.
    EXPECT_EQ(shown, "line 1\nline 2");
}

TEST(StatusWindow, SaveWritesTheTextWithALineEndAndRetriesOnRefusal)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    QTemporaryDir dir;
    frmStatus w;
    w.setLogText("first\nsecond");
    // No answer is queued, which stands for a cancelled dialog: one prompt is recorded, but no
    // message.
    w.cmdSave_Click();
    EXPECT_TRUE(program.prompts().messages().isEmpty()) << "a cancelled dialog says nothing";
    ASSERT_EQ(program.prompts().shown().size(), 1u);
    EXPECT_EQ(program.prompts().shown()[0].text, program.folder() + "/Export/") << "Save As starts in the Export folder";

    const QString path = dir.filePath("log.txt");
    program.prompts().answerText(path);
    w.cmdSave_Click();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Each line feed becomes CR LF and the last line gets one as well, so "first\nsecond" is
    // written as 15 bytes.
    EXPECT_EQ(f.readAll(), QByteArray("first\r\nsecond\r\n"));
    f.close();
    // The mask picks the read and write bits of group and others; a result of 0 means that only
    // the owner can read or write the log.
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                 QFileDevice::WriteOther),
              0);

    frmStatus empty;
    program.prompts().clear();
    program.prompts().answerText(path);
    // Answers are queued in the order of the questions: the path for Save As first, then Yes to
    // replacing the file of the first save.
    program.prompts().answer(Prompter::Answer::Yes);
    empty.cmdSave_Click();
    EXPECT_EQ(program.prompts().messages(), QStringList{path + " already exists.\nDo you want to replace it?"});
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // An empty log still gets its line end, and nothing of the earlier 15 bytes remains.
    EXPECT_EQ(f.readAll(), QByteArray("\r\n"));
    f.close();
    program.prompts().clear();

    // The folder "missing" does not exist, so opening the file for writing fails on each try.
    const QString unwritable = dir.filePath("missing/log.txt");
    program.prompts().answerText(unwritable);
    program.prompts().answer(Prompter::Answer::Ok);
    // Ok tries again and fails again, and Cancel then ends the loop. That is why the same message
    // is expected twice.
    program.prompts().answer(Prompter::Answer::Cancel);
    w.cmdSave_Click();
    const QString retry = "Unable to write to file. It may be in use or write protected. Try again";
    EXPECT_EQ(program.prompts().messages(), QStringList({retry, retry}));
    EXPECT_EQ(program.prompts().shown().back().buttons, Prompter::Buttons::OkCancel);
    EXPECT_FALSE(QFile::exists(unwritable));
}

TEST(StatusWindow, TwoPrintsToPdfProposeTheLogsNameAndAskBeforeReplacing)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    QTemporaryDir dir;
    printToPdfIn(dir);
    auto pdfText = [](const QString& pdf) {
        QProcess text;
        // Needs the pdftotext tool on the path. The "-" sends the text to standard output, and the
        // wait ends after 20 seconds at the latest.
        text.start("pdftotext", {"-layout", pdf, "-"});
        EXPECT_TRUE(text.waitForFinished(20000));
        return QString::fromUtf8(text.readAllStandardOutput());
    };
    frmStatus w;
    w.setWindowTitle("Status  \\ FY 2003-04 \\ P-2 \\ Marrow County");
    w.setLogText("Printed 3 reports\nfinished");
    // The proposal takes the folder from the printer set-up's output file and the name from the
    // window title: the blanks and backslash between two parts become " - ", since a backslash is
    // no fit character for a file name.
    const QString proposed = dir.filePath("Status - FY 2003-04 - P-2 - Marrow County.pdf");
    program.prompts().answerText(proposed);
    w.cmdPrint_Click();
    ASSERT_EQ(program.prompts().shown().size(), 1u);
    EXPECT_EQ(program.prompts().shown()[0].kind, "save");
    EXPECT_EQ(program.prompts().shown()[0].text, proposed);
    EXPECT_TRUE(pdfText(proposed).contains("Printed 3 reports"));
    EXPECT_FALSE(QFile::exists(dir.filePath("form.pdf"))) << "the file of the printer set-up is not written over";

    // The second print proposes the same file and asks before replacing it.
    program.prompts().clear();
    w.setLogText("Imported 2 tables");
    program.prompts().answerText(proposed);
    program.prompts().answer(Prompter::Answer::No);
    w.cmdPrint_Click();
    EXPECT_EQ(program.prompts().messages(), QStringList{proposed + " already exists.\nDo you want to replace it?"});
    // The log now reads "Imported 2 tables", so finding the first print's text shows that the file
    // was left alone.
    EXPECT_TRUE(pdfText(proposed).contains("Printed 3 reports")) << "No keeps the file";
    // The output file lies in a temporary folder that goes away with this test, so the set-up must
    // not stay behind for the next one.
    ProgramPrinter::reset();
}

// After a logout the caption has no LEA part, and the name leaves out its separator.
TEST(StatusWindow, ThePdfNameEndsWithTheLastPartTheCaptionHas)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    QTemporaryDir dir;
    printToPdfIn(dir);
    clsGlobalParam gp;
    gp.FiscalYearText = "FY 2003-04";
    gp.PeriodText = "P-2";
    gp.LogonUserGroup = 3;
    gp.LogonCountyName = "Marrow County";
    gp.LogonDistrictName = "Tamsin Valley Unified";
    // The flag is passed to caption() as loggedOn. When it is false, both county and district are
    // left out although gp still holds them, and the name ends at "P-2".
    const std::pair<bool, const char*> cases[] = {
        {true, "Status - FY 2003-04 - P-2 - Marrow County - Tamsin Valley Unified.pdf"},
        {false, "Status - FY 2003-04 - P-2.pdf"},
    };
    for (const auto& [loggedOn, name] : cases) {
        frmStatus w;
        w.setWindowTitle(frmStatus::caption(gp, loggedOn));
        program.prompts().clear();
        // std::nullopt cancels the dialog: only the proposed name matters here, and no file needs
        // to be printed.
        program.prompts().answerText(std::nullopt);
        w.cmdPrint_Click();
        ASSERT_EQ(program.prompts().shown().size(), 1u);
        EXPECT_EQ(program.prompts().shown()[0].text, dir.filePath(QString::fromLatin1(name)));
    }
    ProgramPrinter::reset();
}

TEST(StatusWindow, PrintToAPdfThatCannotBeWrittenTellsTheFileAndTheCause)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    QTemporaryDir dir;
    printToPdfIn(dir);
    frmStatus w;
    w.setLogText("Printed 3 reports");
    // The folder is absent, so the message must carry the path as well as the system's own reason.
    const QString target = dir.filePath("missing/status.pdf");
    program.prompts().answerText(target);
    w.cmdPrint_Click();
    EXPECT_EQ(program.prompts().messages(),
              QStringList{"The file " + target + " cannot be written: No such file or directory"});
    EXPECT_FALSE(QFile::exists(target));
    ProgramPrinter::reset();
}

TEST(StatusWindow, WithoutASystemPrinterPrintAsksForThePdfFile)
{
    ProgramPrinter::reset();
    // The outcome depends on the machine: with a real printer installed, the list below would hold
    // more than the PDF entry.
    if (QPrinterInfo::availablePrinterNames().size() > 0)
        GTEST_SKIP() << "this machine has a printer";
    TestProgram program(TestProgram::Data::SchemaOnly);
    EXPECT_EQ(ProgramPrinter::installed(), QStringList{ProgramPrinter::pdfPrinterName()});
    frmStatus w;
    w.cmdPrint_Click();
    ASSERT_EQ(program.prompts().shown().size(), 1u);
    EXPECT_EQ(program.prompts().shown()[0].kind, "save");
    // With no output file set up, the proposal falls back to the program's Export folder. Only the
    // start of the path is compared, so the rest of the name is left open.
    EXPECT_TRUE(program.prompts().shown()[0].text.startsWith(program.folder() + "/Export/Status"));
    EXPECT_TRUE(program.prompts().messages().isEmpty());
}

TEST(StatusWindow, TheWindowResizesAndItsLinesWrap)
{
    frmStatus w;
    w.setLogText(QString("a long line of the log ").repeated(20));
    w.show();
    auto* text = w.findChild<QPlainTextEdit*>("txtStatus");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Equal minimum and maximum sizes would mean a window of fixed size.
    EXPECT_NE(w.minimumSize(), w.maximumSize());
    const int before = text->width();
    w.resize(w.width() + 200, w.height() + 100);
    // The layout passes the new size on to the text box through events, so they have to run before
    // the width is read.
    QApplication::processEvents();
    EXPECT_EQ(text->width(), before + 200);
}

TEST(WaitWindow, ShowsTheLatestTextAndGoesAwayOnEmptyText)
{
    // Empty text with no window open must do nothing: no window appears and the cursor stays as it
    // was.
    ShowWaitMsg("");
    EXPECT_EQ(frmWait::shown(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ShowWaitMsg("Please wait...");
    ShowWaitMsg("Processing data...  Please wait");
    ASSERT_NE(frmWait::shown(), nullptr);
    EXPECT_EQ(frmWait::shown()->message(), "Processing data...  Please wait");
    EXPECT_EQ(frmWait::shown()->windowTitle(), "Please Wait ... ");
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    int waits = 0;
    // Counts the windows by object name, because frmWait::shown() alone could not reveal a second
    // one left over from the first text.
    for (QWidget* w : QApplication::topLevelWidgets())
        waits += w->objectName() == "frmWait";
    EXPECT_EQ(waits, 1);
    ShowWaitMsg("");
    EXPECT_EQ(frmWait::shown(), nullptr);
    // Qt stacks override cursors. A null cursor after two texts and a single empty one shows that
    // the hourglass was set only once.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(WaitWindow, IsWideEnoughForItsTitleAndCentredOverTheWindowThatShowedIt)
{
    QWidget opener;
    opener.setGeometry(40, 60, 1000, 700);
    opener.show();
    QApplication::setActiveWindow(&opener);
    ShowWaitMsg("Printing Certificate...");
    ASSERT_NE(frmWait::shown(), nullptr);
    const frmWait& wait = *frmWait::shown();
    EXPECT_GE(wait.width(), WindowTitle::widthFor(wait.windowTitle(), QGuiApplication::primaryScreen()));
    // Compares the centres of the two frames and allows 4 pixels for rounding, with both
    // directions added up: an offset of 2,1 counts as 3 and passes.
    const QPoint offset = wait.frameGeometry().center() - opener.frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
    // A later text keeps the window where it stands.
    const QPoint at = wait.pos();
    ShowWaitMsg("Printing Blank Certification");
    EXPECT_EQ(frmWait::shown()->pos(), at);
    ShowWaitMsg("");
}

TEST(Help, PagesFoundByKeywordAndTopicElseContents)
{
    HelpIndex help(TestProgram::sourceFile("help"));
    EXPECT_TRUE(help.pageForKeyword("logon").endsWith("/logon.html"));
    EXPECT_TRUE(help.pageForKeyword("LOGON").endsWith("/logon.html"));
    EXPECT_TRUE(help.pageForTopic(34).endsWith("/attendance-residence.html"));
    EXPECT_TRUE(help.pageForTopic(48).endsWith("/attendance-other.html"));
    // An unknown topic and an unknown keyword both lead to the contents page, so a caller gets a
    // page in either case.
    EXPECT_TRUE(help.pageForTopic(99999).endsWith("/index.html"));
    EXPECT_TRUE(help.pageForKeyword("no such keyword").endsWith("/index.html"));
}

TEST(Help, TheHelpWindowOpenedFromAModalWindowBelongsToItSoItIsNotBlocked)
{
    HelpIndex help(TestProgram::sourceFile("help"));
    QDialog screen;
    screen.setWindowModality(Qt::ApplicationModal);
    // show() rather than exec() makes the dialog modal without blocking the test, so it can be the
    // active modal window while the help window opens.
    screen.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &screen);
    HelpWindow* window = HelpWindow::named("ModalTest");
    window->showPage(help.pageForTopic(43));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), &screen) << "a window outside the modal one cannot be used while it is open";
    EXPECT_TRUE(window->page().endsWith("/district-attendance-regular.html"));
    screen.hide();
}
