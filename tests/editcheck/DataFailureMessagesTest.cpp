/*
 * Drives four writes from three dialogs against a database that is locked at the moment of the
 * write, and checks that they end in the same kind of warning with the dialog not accepted. Each
 * case opens and fills its dialog while the database is free, then clicks the writing button while
 * the lock is held. The fixture seeds the rows those writes work on and fills the global
 * parameters, the correction state and a parameter object for the note window. After the loop the
 * tables are read again to show that nothing was stored.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "editcheck/CertQuestions.h"
#include "editcheck/frmCORRECTION_REASON.h"
#include "editcheck/frmFormNote.h"
#include "editcheck/frmQuestions.h"
#include "framework/PyCorrection.h"
#include "support/DataFailures.h"
#include "support/TestProgram.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QPlainTextEdit>
#include <functional>
#include <gtest/gtest.h>

// A write refused by a locked database is told as a data failure in every
// window that writes, once, with OK, and the window stays.
namespace {

class DataFailureMessages : public ::testing::Test {
protected:
    void SetUp() override
    {
        Database& db = program.db();
        // The form needs a row for this period: without one a note save is refused with its own
        // "save the form first" message and the expected data failure would not appear.
        db.execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                   "VALUES (2003, 2, 41, 68841, 0)");
        db.execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 68841, 0, 'ATT_SD', 'stored')");
        db.execute("INSERT INTO PY_CORRECTION_REASON VALUES (1, 'Reason 1')");
        db.execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                   "FORM_NO) VALUES (2003, 2, 41, 68841, 0, 21)");
        clsGlobalParam& g = gGlobal();
        g.LogonUserGroup = g.UserGroup = 2;
        g.CountyID = 41;
        g.DistrictID = 68841;
        g.SchoolId = 0;
        g.ReportYear = 2003;
        g.ReportPeriod = 2;
        // The state is reached through a static call and is not owned by the fixture, so it is
        // replaced whole before the form number is set.
        PyCorrection::state() = PyCorrection::State();
        PyCorrection::state().gPyFormNo = 21;
        // The note dialog takes this object instead of the global one, so the keys are set a
        // second time and must match the seeded ATT_SD and DARV_FORM_NOTES rows.
        note.CountyID = 41;
        note.DistrictID = 68841;
        note.ReportYear = 2003;
        note.ReportPeriod = 2;
        note.formname = "ATT_SD";
    }
    static void click(QWidget& w, const char* name) { w.findChild<QAbstractButton*>(name)->click(); }

    TestProgram program{TestProgram::Data::SchemaOnly};
    clsGlobalParam note;
};

} // namespace

TEST_F(DataFailureMessages, ALockedDatabaseIsToldAsADataFailure)
{
    struct Case {
        const char* window;
        // Fills the gap in "The data could not be %1:", so "deleted" expects "The data could not
        // be deleted:".
        const char* done;
        // Opens the window, readies the write, and returns it; then `write` runs under the lock.
        std::function<std::unique_ptr<QDialog>()> open;
        std::function<void(QDialog&)> write;
    };
    const Case cases[] = {
        {"form note save", "saved",
         [this] {
             auto dlg = std::make_unique<frmFormNote>(note);
             dlg->RefreshData();
             dlg->findChild<QPlainTextEdit*>("txtformnote")->setPlainText("changed");
             return std::unique_ptr<QDialog>(std::move(dlg));
         },
         [](QDialog& d) { click(d, "cmdSave"); }},
        {"form note delete", "deleted",
         [this] {
             auto dlg = std::make_unique<frmFormNote>(note);
             dlg->RefreshData();
             // Delete asks before it writes. The answer has to be in place before the click, and
             // the question is recorded ahead of the failure, which is why the loop looks at the
             // last prompt.
             program.prompts().answer(Prompter::Answer::Yes);
             return std::unique_ptr<QDialog>(std::move(dlg));
         },
         [](QDialog& d) { click(d, "cmdDelete"); }},
        {"correction reason save", "saved",
         [] {
             auto dlg = std::make_unique<frmCORRECTION_REASON>();
             // Both a reason and a note are needed, otherwise the save stops at the "cannot be
             // blank" refusal without reaching the database.
             dlg->findChild<QComboBox*>("cboRCode")->setCurrentIndex(0);
             dlg->findChild<QPlainTextEdit*>("txtnotes")->setPlainText("late files");
             return std::unique_ptr<QDialog>(std::move(dlg));
         },
         [](QDialog& d) { click(d, "cmdSave"); }},
        {"certification questions", "saved",
         [] {
             auto dlg = std::make_unique<frmQuestions>();
             dlg->setLea({41, 68841, 2003, 2, 0, "Fennick Elementary", ""});
             dlg->show();
             // Option1 is clicked while the database is still free, so only cmdOK runs under the
             // lock.
             click(*dlg, "Option1");
             return std::unique_ptr<QDialog>(std::move(dlg));
         },
         [](QDialog& d) { click(d, "cmdOK"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        // One program serves all four cases; prompts left from the case before would satisfy the
        // checks below.
        program.prompts().clear();
        const std::unique_ptr<QDialog> dlg = c.open();
        {
            // The lock lasts for this block only. A button's click() runs its handler before it
            // returns, so the prompt is already recorded when the lock goes.
            WriteLock lock(program);
            c.write(*dlg);
        }
        const auto shown = program.prompts().shown();
        ASSERT_FALSE(shown.empty());
        const auto& told = shown.back();
        EXPECT_TRUE(told.text.startsWith(QStringLiteral("The data could not be %1:\n").arg(c.done)))
            << told.text.toStdString();
        EXPECT_TRUE(told.text.contains("locked")) << told.text.toStdString();
        EXPECT_EQ(told.icon, Prompter::Icon::Warning);
        EXPECT_EQ(told.buttons, Prompter::Buttons::Ok);
        EXPECT_NE(dlg->result(), QDialog::Accepted);
    }
    // Both note cases aimed at this row: a save let through would read "changed", a delete would
    // leave no text at all.
    EXPECT_EQ(program.db().scalar("SELECT FORM_NOTE FROM DARV_FORM_NOTES").toString(), "stored");
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DarvLeaNotes").toInt(), 0);
    EXPECT_NE(program.db().scalar("SELECT PY_CORRECTION_NOTE FROM LEA_FORMS_STATUS").toString(), "late files");
}
