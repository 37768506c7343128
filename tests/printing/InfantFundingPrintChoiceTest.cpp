/*
 * Drives the modal dialog that picks an infant funding report, using keys and clicks as a user
 * would. chooseWith() queues the test's steps, opens the dialog and returns once it has closed, so
 * each test passes its actions as a function. What was shown is read from the recorded output jobs
 * and what was said from the recorded prompts. Both lists grow over a test and are cleared between
 * steps whose results are compared whole.
 */
#include "RecordingOutput.h"
#include "support/TestProgram.h"
#include "support/TypedKeys.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "screens/ProgramPrintRegistration.h"
#include "screens/infant_funding/frmInfantFundingPrintChoice.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

using TypedKeys::key;

// findChild searches all levels below the widget, so a control inside a group box is found by its
// object name too.
template <typename T> T* child(QWidget& w, const char* name)
{
    return w.findChild<T*>(QString::fromLatin1(name));
}

// Space goes to the option after it has the focus, so the choice is made by the keyboard path and
// not by setting the state.
void pick(QWidget& w, const char* option)
{
    child<QRadioButton>(w, option)->setFocus();
    key(child<QRadioButton>(w, option), Qt::Key_Space);
}

// Marrow Valley SELPA's screen at P-1.
clsGlobalParam screen()
{
    clsGlobalParam p;
    p.CountyID = 41;
    p.DistrictID = 69005;
    p.SchoolId = 4101;
    p.ReportYear = 2003;
    p.ReportPeriod = 1;
    p.FormNo = 102;
    // This text has two spaces after the colon, which show up again in the preview caption checked
    // below.
    p.FiscalYearText = clsGlobalParam::fiscalYearText(2003);
    p.PeriodText = QStringLiteral("P-1");
    p.CountyName = QStringLiteral("Marrow County");
    p.DistrictName = QStringLiteral("Tamsin Valley Unified");
    return p;
}

// Shows the choice for the screen and drives it with keys once it shows;
// whether it was still open afterwards.
bool chooseWith(const std::function<void(QDialog&)>& keys)
{
    bool open = false;
    // The timer is queued before the dialog opens because showFor blocks until it closes; the
    // dialog's own event loop then runs the steps. The lambda refers to locals of this function,
    // which stay alive for that reason.
    QTimer::singleShot(0, [&] {
        auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        keys(*w);
        open = w->isVisible();
        // A dialog left open by the steps must be closed here, or showFor would not return. The
        // answer is taken before that, so it tells what the steps themselves did.
        if (open)
            w->reject();
    });
    frmInfantFundingPrintChoice::showFor(screen());
    return open;
}

} // namespace

TEST(InfantFundingPrintChoice, ViewsTheChosenReportsUntilCancel)
{
    registerProgramPrints();
    TestProgram program(TestProgram::Data::Demo);
    RecordingOutput::Scope out(program.folder());
    auto& jobs = out.output().jobs;

    // Enter at once: View is the default button and nothing is chosen.
    bool open = chooseWith([](QDialog& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Infant Funding Report selection"));
        for (const char* option : {"optAllocationData", "optTransfer", "optJustification"})
            EXPECT_FALSE(child<QRadioButton>(w, option)->isChecked()) << option;
        // The key goes to the dialog and not to the button, so that the default button has to pick
        // it up.
        key(&w, Qt::Key_Return);
    });
    EXPECT_TRUE(open);
    EXPECT_EQ(program.prompts().messages(), QStringList{QStringLiteral("Please select report type")});
    EXPECT_TRUE(jobs.empty());

    // Two reports one after the other, then Cancel.
    program.prompts().clear();
    open = chooseWith([](QDialog& w) {
        // View is worked once by Return and once by a click, and the dialog must outlast both
        // previews. That makes the close button the reason why open is false afterwards.
        pick(w, "optAllocationData");
        key(child<QPushButton>(w, "cmdView"), Qt::Key_Return);
        pick(w, "optTransfer");
        child<QPushButton>(w, "cmdView")->click();
        EXPECT_TRUE(w.isVisible());
        child<QPushButton>(w, "cmdClose")->click();
    });
    EXPECT_FALSE(open);
    EXPECT_EQ(program.prompts().messages(), QStringList());
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].report, QStringLiteral("rptInfantFundingAllocation"));
    EXPECT_EQ(jobs[1].report, QStringLiteral("rptInfantFundingTransfer"));
    for (const auto& job : jobs) {
        EXPECT_EQ(job.kind, QStringLiteral("preview"));
        EXPECT_EQ(job.caption, QStringLiteral("Infant Funding \\ Fiscal Year:  2003-04 \\ P-1 \\ County : Marrow County \\ "
                                              "District : Tamsin Valley Unified"));
        EXPECT_TRUE(job.text.contains(QStringLiteral("Certificate Number: BF64B89F")));
    }

    // Escape closes it; a justification without text has nothing to show.
    jobs.clear();
    // Without a WHERE clause this empties the justification of every form, so the report cannot
    // find text in another row.
    program.db().execute(QStringLiteral("UPDATE InfantFunding SET Justification = NULL"));
    open = chooseWith([](QDialog& w) {
        pick(w, "optJustification");
        child<QPushButton>(w, "cmdView")->click();
        key(&w, Qt::Key_Escape);
    });
    EXPECT_FALSE(open);
    EXPECT_TRUE(jobs.empty());
    EXPECT_EQ(program.prompts().messages(), QStringList{QStringLiteral("No records to print")});
}

TEST(InfantFundingPrintChoice, TabOrderRunsFromViewThroughTheOptions)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    QStringList order;
    chooseWith([&](QDialog& w) {
        EXPECT_EQ(w.focusWidget(), child<QPushButton>(w, "cmdView"));
        QWidget* at = child<QPushButton>(w, "cmdView");
        // The focus chain is a ring that also holds widgets Tab does not stop at, hence the inner
        // loop. Five steps cover the five controls; with fewer stops the ring would wrap and
        // repeat a name.
        for (int i = 0; i < 5; ++i) {
            order << at->objectName();
            at = at->nextInFocusChain();
            while (!(at->focusPolicy() & Qt::TabFocus))
                at = at->nextInFocusChain();
        }
    });
    EXPECT_EQ(order, QStringList({"cmdView", "cmdClose", "optTransfer", "optJustification", "optAllocationData"}));
}

// scripts/screenshots.sh asks for a picture of the choice with a report picked.
TEST(InfantFundingPrintChoice, Picture)
{
    // The test is skipped unless the variable names a folder, so an ordinary run writes no
    // picture.
    const QString folder = qEnvironmentVariable("TALLYROLL_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "pictures are taken by scripts/screenshots.sh";
    TestProgram program(TestProgram::Data::SchemaOnly);
    bool saved = false;
    chooseWith([&](QDialog& w) {
        pick(w, "optTransfer");
        // Pending events are handled first so that the grabbed picture shows the option as picked.
        QApplication::processEvents();
        saved = w.grab().save(folder + "/infant-funding-print-choice.png");
    });
    EXPECT_TRUE(saved);
}
