#include "app/HelpIndex.h"
#include "app/HelpWindow.h"
#include "app/ProgramPrinter.h"
#include "app/clsGlobalParam.h"
#include "app/frmMessageBox.h"
#include "app/frmStatus.h"
#include "app/frmWait.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Runs the action on the modal window once it is up.
void whenModal(std::function<void(QWidget*)> action)
{
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}
}

TEST(MessageBox, ButtonsAnswerSixSevenOneTwo)
{
    const int expected[] = {6, 7, 1, 2};
    for (int i = 0; i < 4; ++i) {
        whenModal([i](QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("cmdAction_%1").arg(i))->click(); });
        EXPECT_EQ(MessageBox("Record for X already exists, Overwrite?", "Import"), expected[i]);
    }
    EXPECT_EQ(MessageBox("", "Import"), 0);
}

TEST(MessageBox, EnterAnswersYesAndEscapeNo)
{
    struct Case { Qt::Key key; int answer; };
    for (const Case& c : {Case{Qt::Key_Return, 6}, Case{Qt::Key_Escape, 7}}) {
        frmMessageBox box("Overwrite?", "Import");
        box.show();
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
    whenModal([&shown](QWidget* w) {
        shown = static_cast<frmStatus*>(w)->logText();
        w->findChild<QPushButton*>("cmdClose")->click();
    });
    TransferStatus("line 1\r\nline 2");
    EXPECT_EQ(shown, "line 1\nline 2");
}

TEST(StatusWindow, SaveWritesTheTextWithALineEndAndRetriesOnRefusal)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    QTemporaryDir dir;
    frmStatus w;
    w.setLogText("first\nsecond");
    w.cmdSave_Click();
    EXPECT_TRUE(program.prompts().messages().isEmpty()) << "a cancelled dialog says nothing";

    const QString path = dir.filePath("log.txt");
    program.prompts().answerText(path);
    w.cmdSave_Click();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("first\r\nsecond\r\n"));
    f.close();
    EXPECT_EQ(f.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                 QFileDevice::WriteOther),
              0);

    frmStatus empty;
    program.prompts().answerText(path);
    empty.cmdSave_Click();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\r\n"));
    f.close();

    const QString unwritable = dir.filePath("missing/log.txt");
    program.prompts().answerText(unwritable);
    program.prompts().answer(Prompter::Answer::Ok);
    program.prompts().answer(Prompter::Answer::Cancel);
    w.cmdSave_Click();
    const QString retry = "Unable to write to file. It may be in use or write protected. Try again";
    EXPECT_EQ(program.prompts().messages(), QStringList({retry, retry}));
    EXPECT_EQ(program.prompts().shown().back().buttons, Prompter::Buttons::OkCancel);
    EXPECT_FALSE(QFile::exists(unwritable));
}

TEST(StatusWindow, PrintsTheTextAsOneJob)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    QTemporaryDir dir;
    const QString pdf = dir.filePath("status.pdf");
    ProgramPrinter::reset();
    ProgramPrinter::printer().setOutputFormat(QPrinter::PdfFormat);
    ProgramPrinter::printer().setOutputFileName(pdf);
    frmStatus w;
    w.setLogText("Printed 3 reports\nfinished");
    w.cmdPrint_Click();
    ProgramPrinter::reset();
    EXPECT_TRUE(program.prompts().messages().isEmpty());
    QProcess text;
    text.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains("Printed 3 reports")) << out.toStdString();
    EXPECT_TRUE(out.contains("finished"));
}

TEST(StatusWindow, NoPrinterShowsThePrinterSetupMessage)
{
    ProgramPrinter::reset();
    if (!ProgramPrinter::installed().isEmpty())
        GTEST_SKIP() << "this machine has a printer";
    TestProgram program(TestProgram::Data::SchemaOnly);
    frmStatus w;
    w.cmdPrint_Click();
    ASSERT_EQ(program.prompts().messages().size(), 1);
    EXPECT_TRUE(program.prompts().lastMessage().startsWith("Cannot print due to a problem with the current printer setup.\r\n"));
    EXPECT_EQ(program.prompts().shown().back().icon, Prompter::Icon::Information);
}

TEST(WaitWindow, ShowsTheLatestTextAndGoesAwayOnEmptyText)
{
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
    for (QWidget* w : QApplication::topLevelWidgets())
        waits += w->objectName() == "frmWait";
    EXPECT_EQ(waits, 1);
    ShowWaitMsg("");
    EXPECT_EQ(frmWait::shown(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Help, PagesFoundByKeywordAndTopicElseContents)
{
    HelpIndex help(TestProgram::sourceFile("help"));
    EXPECT_TRUE(help.pageForKeyword("logon").endsWith("/logon.html"));
    EXPECT_TRUE(help.pageForKeyword("LOGON").endsWith("/logon.html"));
    EXPECT_TRUE(help.pageForTopic(34).endsWith("/attendance-residence.html"));
    EXPECT_TRUE(help.pageForTopic(48).endsWith("/attendance-other.html"));
    EXPECT_TRUE(help.pageForTopic(99999).endsWith("/index.html"));
    EXPECT_TRUE(help.pageForKeyword("no such keyword").endsWith("/index.html"));
}

TEST(Help, TheHelpWindowOpenedFromAModalWindowBelongsToItSoItIsNotBlocked)
{
    HelpIndex help(TestProgram::sourceFile("help"));
    QDialog screen;
    screen.setWindowModality(Qt::ApplicationModal);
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
