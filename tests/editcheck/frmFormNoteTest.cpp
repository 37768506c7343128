/*
 * Tests the form note window and the FormNoteStore behind it: loading, saving, deleting,
 * cancelling and the question asked on closing. A test seeds a form row and perhaps a note, opens
 * the dialog through the fixture, works its controls and then compares the prompts, the window and
 * the DARV_FORM_NOTES row. Much of it turns on the difference between the text in the box, the
 * baseline the dialog compares it with, and the stored note. A note can be saved only when the
 * form has a row for the period, so most saving tests add that row first.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "editcheck/FormNoteStore.h"
#include "editcheck/frmFormNote.h"
#include "platform/WindowTitle.h"
#include "support/TestProgram.h"
#include "support/TypedKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class FormNoteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        param.CountyID = 41;
        param.DistrictID = 68841;
        param.SchoolId = 0;
        param.ReportYear = 2003;
        param.ReportPeriod = 2;
        param.formname = "ATT_SD";
        param.FormDisplayName = "School District ADA";
        param.PeriodText = "P-2";
        param.CountyName = "Marrow County";
        param.DistrictName = "Fennick Elementary";
        // The district-level test needs a form table whose rows belong to a school. It is created
        // here with nothing but its key columns, the same five that addFormRow fills.
        program.db().executeScript("CREATE TABLE CHARTER_ATT (COUNTY_ID LONG NOT NULL, SCHOOL_DISTRICT_ID LONG NOT "
                                   "NULL, FISCAL_YEAR LONG NOT NULL, PERIOD_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL, "
                                   "PRIMARY KEY (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID));");
    }

    // Gives the form the row that lets a note be saved. The table name is joined into the
    // statement, so callers pass only fixed names; period and school are bound.
    void addFormRow(const QString& table = "ATT_SD", int period = 2, int school = 0)
    {
        program.db().execute("INSERT INTO " + table +
                                 " (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                                 "VALUES (2003, ?, 41, 68841, ?)",
                             {period, school});
    }
    // Writes the row directly, without the dialog's checks. The values follow the column order of
    // the table, and the school is fixed at 0.
    void storeNote(const QString& text, int period = 2)
    {
        program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, ?, 41, 68841, 0, 'ATT_SD', ?)", {period, text});
    }
    int noteRows() { return program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES").toInt(); }
    // Filters by period alone, which is enough because the tests use a single district and form.
    QVariant storedNote(int period = 2)
    {
        return program.db().scalar("SELECT FORM_NOTE FROM DARV_FORM_NOTES WHERE PERIOD_ID = ?", {period});
    }

    // Opens the dialog as the Note menu does, without waiting for it.
    std::unique_ptr<frmFormNote> open()
    {
        auto dlg = std::make_unique<frmFormNote>(param);
        dlg->RefreshData();
        dlg->show();
        return dlg;
    }
    static QPlainTextEdit* box(frmFormNote& dlg) { return dlg.findChild<QPlainTextEdit*>("txtformnote"); }
    static QPushButton* button(frmFormNote& dlg, const char* name) { return dlg.findChild<QPushButton*>(name); }
    static void click(frmFormNote& dlg, const char* name) { button(dlg, name)->click(); }

    TestProgram program{TestProgram::Data::SchemaOnly};
    // The dialog corrects an out-of-range period in this very object, so tests change it before
    // open() and may read it back afterwards.
    clsGlobalParam param;
};

TEST_F(FormNoteTest, CaptionAndControlsAreThoseOfTheForm)
{
    // The title is put together from the parameters: form name, fiscal year, period text, county
    // and district. ReportYear 2003 shows as "FY 2003-04".
    auto dlg = open();
    EXPECT_EQ(dlg->windowTitle(), "Notes for School District ADA \\ FY 2003-04 \\ P-2 \\ Marrow County \\ "
                                  "Fennick Elementary");
    for (const char* name : {"txtformnote", "cmdSave", "cmdCancel", "cmdDelete", "cmdClose"})
        EXPECT_NE(dlg->findChild<QWidget*>(name), nullptr) << name;
    EXPECT_EQ(dlg->findChild<QPushButton*>("cmdClose")->text(), "Clos&e");
    EXPECT_TRUE(box(*dlg)->toPlainText().isEmpty());
}

TEST_F(FormNoteTest, TheWindowIsWideEnoughForItsWholeTitleWithTheNoteAndButtonsAlongIt)
{
    // The margins right of the note and the buttons, as a short title leaves them.
    param.DistrictName = "Ash";
    param.FormDisplayName = "ADA";
    auto narrow = open();
    // QRect::right() is left + width - 1, so each margin comes out one pixel larger than the
    // visible gap. That does no harm here, as only the margins of two dialogs are compared.
    const auto margins = [](frmFormNote& dlg) {
        return std::pair(dlg.width() - box(dlg)->geometry().right(),
                         dlg.width() - dlg.findChild<QPushButton*>("cmdClose")->geometry().right());
    };
    // The short title sets the reference: its window has to fit the title too, and its margins are
    // the ones the wide window must keep.
    const QString shortTitle = narrow->windowTitle();
    EXPECT_GE(narrow->width(), WindowTitle::widthFor(shortTitle, narrow->screen()));

    param.DistrictName = "Tamsin Valley Unified";
    param.FormDisplayName = "School District ADA";
    auto wide = open();
    EXPECT_EQ(wide->windowTitle(), "Notes for School District ADA \\ FY 2003-04 \\ P-2 \\ Marrow County \\ Tamsin Valley Unified");
    EXPECT_GE(wide->width(), WindowTitle::widthFor(wide->windowTitle(), wide->screen()));
    EXPECT_GT(wide->width(), narrow->width());
    // Equal margins in a wider window mean that the note box grew and the Close button moved with
    // the right edge. The equal y below shows that only the width changed.
    EXPECT_EQ(margins(*wide), margins(*narrow));
    EXPECT_EQ(wide->findChild<QPushButton*>("cmdSave")->y(), narrow->findChild<QPushButton*>("cmdSave")->y());
}

TEST_F(FormNoteTest, ANoteSavedTwiceIsStoredOnceAndTrimmed)
{
    addFormRow();
    auto dlg = open();
    box(*dlg)->setPlainText("  first note  ");
    click(*dlg, "cmdSave");
    // The second save happens in the same window and must replace the row written by the first
    // instead of adding another.
    box(*dlg)->setPlainText("second note");
    click(*dlg, "cmdSave");
    EXPECT_EQ(program.prompts().messages(), (QStringList{"Notes saved", "Notes saved"}));
    EXPECT_EQ(noteRows(), 1);
    EXPECT_EQ(storedNote().toString(), "second note");

    program.prompts().clear();
    // The baseline is now "second note". The text is compared without its surrounding blanks, so
    // Close finds no change and accepts without a question.
    box(*dlg)->setPlainText("second note   ");
    click(*dlg, "cmdClose");
    EXPECT_TRUE(program.prompts().shown().empty()) << "blanks around the text are no change";
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

// A note refused before the form's first save stays unsaved: the refusal
// says to save the form first, closing still asks, and a Yes refused again
// keeps the window and the text until the form has a row to carry it.
TEST_F(FormNoteTest, ANoteRefusedBeforeTheFormsFirstSaveStaysUnsaved)
{
    // The whole text is compared, because it has to tell the user what to do first.
    const QString refusal = "Cannot save now!\n\nSave the form first: a note can be saved once the form has saved "
                            "data for this period.";
    auto dlg = open();
    // Keys and clicks are simulated as user input here, so the dialog is made the active window
    // first.
    QApplication::setActiveWindow(dlg.get());
    TypedKeys::typeText(box(*dlg), "Call the office");
    TypedKeys::mouseClick(button(*dlg, "cmdSave"));
    EXPECT_EQ(program.prompts().messages(), QStringList{refusal});
    EXPECT_EQ(noteRows(), 0);

    program.prompts().clear();
    // Yes leads to a second refusal. The closing has to be abandoned then, or the typed text would
    // be lost with the window.
    program.prompts().answer(Prompter::Answer::Yes);
    TypedKeys::mouseClick(button(*dlg, "cmdClose"));
    EXPECT_EQ(program.prompts().messages(), (QStringList{"Do you want to save the data?", refusal}));
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(box(*dlg)->toPlainText(), "Call the office");

    // The row is added while the dialog stays open: whether the form has data is checked at each
    // save, not once at opening.
    addFormRow();
    program.prompts().clear();
    TypedKeys::mouseClick(button(*dlg, "cmdSave"));
    TypedKeys::mouseClick(button(*dlg, "cmdClose"));
    // Only one message, although Close was clicked too: the successful save moved the baseline to
    // the typed text, so nothing is left to ask about.
    EXPECT_EQ(program.prompts().messages(), QStringList{"Notes saved"});
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(storedNote().toString(), "Call the office");
}

TEST_F(FormNoteTest, EmptiedBoxOnCloseKeepsTheStoredNote)
{
    addFormRow();
    storeNote("kept");
    auto dlg = open();
    EXPECT_EQ(box(*dlg)->toPlainText(), "kept");
    // Blanks closed with the button are not treated as an edit: no question is asked, the box gets
    // the stored text back and the row stays. Saving the same blanks with cmdSave does remove the
    // note, as a later test shows.
    box(*dlg)->setPlainText("   ");
    click(*dlg, "cmdClose");
    EXPECT_TRUE(program.prompts().shown().empty());
    EXPECT_EQ(box(*dlg)->toPlainText(), "kept");
    EXPECT_EQ(storedNote().toString(), "kept");
}

TEST_F(FormNoteTest, ClosingAChangedNoteAsksAndSavesOnYes)
{
    addFormRow();
    storeNote("kept");
    {
        auto dlg = open();
        // Here the box is really empty and the window is closed through close(). This does count
        // as a change, and Yes removes the stored row.
        box(*dlg)->clear();
        program.prompts().answer(Prompter::Answer::Yes);
        dlg->close();
        ASSERT_EQ(program.prompts().messages(), QStringList{"Do you want to save the data?"});
        EXPECT_EQ(program.prompts().shown().back().title, "Save Data?");
        // No is the default, so pressing Enter by habit does not save an emptied note over the
        // stored one.
        EXPECT_EQ(program.prompts().shown().back().defaultButton, Prompter::Answer::No);
        EXPECT_FALSE(dlg->isVisible());
        EXPECT_EQ(noteRows(), 0) << "an emptied note saved is no note";
    }
    program.prompts().clear();
    // The first part left no note, so this dialog starts empty and any row found at the end could
    // only come from the text declined here.
    auto dlg = open();
    box(*dlg)->setPlainText("not wanted");
    program.prompts().answer(Prompter::Answer::No);
    dlg->close();
    EXPECT_EQ(program.prompts().messages(), QStringList{"Do you want to save the data?"});
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(noteRows(), 0);
}

TEST_F(FormNoteTest, AnEscapedClosingQuestionKeepsTheWindowAndTheTypedNote)
{
    addFormRow();
    auto dlg = open();
    box(*dlg)->setPlainText("typed");
    // Cancel stands for a question that was itself escaped. It differs from No, which closes the
    // window and drops the text.
    program.prompts().answer(Prompter::Answer::Cancel);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box(*dlg), &escape);
    EXPECT_EQ(program.prompts().messages(), QStringList{"Do you want to save the data?"});
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(box(*dlg)->toPlainText(), "typed");

    // The same edit is still pending after the cancelled question, so a second close asks again
    // and can save it.
    program.prompts().answer(Prompter::Answer::Yes);
    dlg->close();
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(storedNote().toString(), "typed");
}

TEST_F(FormNoteTest, TheFocusStartsInTheNoteAndAnEmptyNoteIsNotStored)
{
    addFormRow();
    auto dlg = open();
    // QApplication::focusWidget() reports a widget only within the active window, so the dialog is
    // activated before the focus is checked.
    QApplication::setActiveWindow(dlg.get());
    EXPECT_EQ(QApplication::focusWidget(), box(*dlg));
    // With no stored note and an empty box there is nothing to write or remove, and the user is
    // told so.
    click(*dlg, "cmdSave");
    EXPECT_EQ(program.prompts().messages(), QStringList{"Nothing to save"});
    EXPECT_EQ(noteRows(), 0);

    storeNote("stored");
    // The note was inserted behind the open dialog's back. A new one is opened so that its
    // baseline is "stored" and the blanks mean that the note was emptied.
    dlg = open();
    box(*dlg)->setPlainText("   ");
    click(*dlg, "cmdSave");
    EXPECT_EQ(program.prompts().lastMessage(), "Notes saved");
    EXPECT_EQ(noteRows(), 0) << "saving an emptied note removes it";
}

TEST_F(FormNoteTest, CancelPutsTheBaselineBack)
{
    addFormRow();
    storeNote("stored");
    auto dlg = open();
    box(*dlg)->setPlainText("typed");
    // Cancel only resets the box to the baseline; the window stays open and the row is not
    // written.
    click(*dlg, "cmdCancel");
    EXPECT_EQ(box(*dlg)->toPlainText(), "stored");
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(storedNote().toString(), "stored");
}

TEST_F(FormNoteTest, DeleteAsksAndRemovesTheRowAtOnce)
{
    addFormRow();
    storeNote("old");
    auto dlg = open();
    // Delete looks at the box, not at the table: with an empty box it reports nothing to delete
    // although the row exists.
    box(*dlg)->clear();
    click(*dlg, "cmdDelete");
    EXPECT_EQ(program.prompts().messages(), QStringList{"Nothing to delete"});
    EXPECT_EQ(noteRows(), 1);

    const QString question = "If you click yes you won't be able to undo this Delete Operation. Are you sure you "
                             "want to delete these Notes ?";
    program.prompts().clear();
    // Blanks are enough to get past that check and reach the question, whose default is No.
    box(*dlg)->setPlainText("  ");
    program.prompts().answer(Prompter::Answer::No);
    click(*dlg, "cmdDelete");
    EXPECT_EQ(program.prompts().messages(), QStringList{question}) << "blanks are not an empty box";
    EXPECT_EQ(program.prompts().shown().back().defaultButton, Prompter::Answer::No);
    EXPECT_EQ(noteRows(), 1);

    program.prompts().clear();
    program.prompts().answer(Prompter::Answer::Yes);
    click(*dlg, "cmdDelete");
    EXPECT_EQ(noteRows(), 0);
    EXPECT_TRUE(box(*dlg)->toPlainText().isEmpty());
    // Deleting also empties the baseline, so Cancel must not bring "old" back.
    click(*dlg, "cmdCancel");
    EXPECT_TRUE(box(*dlg)->toPlainText().isEmpty());

    // The same window must still be able to save after a delete, this time by creating the row
    // anew.
    box(*dlg)->setPlainText("new one");
    click(*dlg, "cmdSave");
    EXPECT_EQ(noteRows(), 1);
    EXPECT_EQ(storedNote().toString(), "new one");
}

TEST_F(FormNoteTest, PeriodOutsideOneToThreeIsBroughtIntoRangeInTheCallersObject)
{
    // Each pair is the period given and the one used: 0 and -2 become 1, 4 and 9 become 3, and 2
    // stays as it is.
    const std::pair<int, int> cases[] = {{0, 1}, {-2, 1}, {4, 3}, {9, 3}, {2, 2}};
    for (const auto& [given, used] : cases) {
        program.db().execute("DELETE FROM DARV_FORM_NOTES");
        // The form row is added under the corrected period. Under the given one the save would
        // find no form data and be refused.
        addFormRow("ATT_SD", used);
        param.ReportPeriod = given;
        auto dlg = open();
        EXPECT_EQ(param.ReportPeriod, used) << given;
        box(*dlg)->setPlainText("p");
        click(*dlg, "cmdSave");
        EXPECT_EQ(storedNote(used).toString(), "p") << given;
        // 0 and -2 both end in period 1, as 4 and 9 do in period 3, so the form row is cleared
        // before the next case inserts the same keys.
        program.db().execute("DELETE FROM ATT_SD");
    }
}

TEST_F(FormNoteTest, OnlyDistrictLevelFormsFindTheirRowsWhateverTheSchool)
{
    struct Case {
        QString form;
        int rowSchool;
        int paramSchool;
        bool hasRows;
    };
    // ATT_SD finds its row of school 0 even when the parameter names school 6001001, and the name
    // may be in lower case. CHARTER_ATT is matched by school: the row of 6110027 is found for that
    // school and not for school 0.
    const Case cases[] = {
        {"ATT_SD", 0, 0, true},         {"ATT_SD", 0, 6001001, true},       {"att_sd", 0, 6001001, true},
        {"CHARTER_ATT", 6110027, 6110027, true}, {"CHARTER_ATT", 6110027, 0, false},
    };
    for (const Case& c : cases) {
        program.db().execute("DELETE FROM " + c.form);
        addFormRow(c.form, 2, c.rowSchool);
        param.formname = c.form;
        param.SchoolId = c.paramSchool;
        FormNoteStore store(program.db(), param);
        EXPECT_EQ(store.formHasRows(), c.hasRows) << c.form.toStdString() << "/" << c.paramSchool;
    }
    EXPECT_TRUE(FormNoteStore::isDistrictLevelForm("BRL_SD_NSES_ADA"));
    EXPECT_TRUE(FormNoteStore::isDistrictLevelForm("rocpschool"));
    EXPECT_FALSE(FormNoteStore::isDistrictLevelForm("ATT_CS_BG_U"));
}

TEST_F(FormNoteTest, AFormNameOutsideTheSchemaIsReportedNotQueried)
{
    // The name begins with a real table but is not one as a whole. Opening the window still works;
    // the failure appears at the save, as an ordinary data failure, and no note is written.
    param.formname = "ATT_SD WHERE 1=1 --";
    auto dlg = open();
    box(*dlg)->setPlainText("note");
    click(*dlg, "cmdSave");
    ASSERT_FALSE(program.prompts().shown().empty());
    EXPECT_TRUE(program.prompts().shown().front().text.startsWith("The data could not be saved:\n"));
    EXPECT_EQ(noteRows(), 0);
}

} // namespace
