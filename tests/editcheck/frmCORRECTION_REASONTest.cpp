/*
 * Exercises the correction reason dialog against a small LEA_FORMS_STATUS table, from filling its
 * controls to the columns the save or delete leaves behind. The fixture resets the global
 * parameters and the shared PyCorrection state, and a test that needs a preloaded note or prompt
 * mode changes that state before it builds the dialog. Outcomes are read from three places: the
 * recorded prompts, the dialog's result and the database row. Two status rows that differ only in
 * school show that a write stays with the school in use.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "editcheck/frmCORRECTION_REASON.h"
#include "framework/PyCorrection.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class CorrectionReasonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Database& db = program.db();
        // Code 0 is seeded and the codes are out of order on purpose of the first test: the list
        // there has three entries and starts with "Reason 1", so code 0 is left out and the rest
        // are sorted.
        for (int code : {0, 3, 1, 2})
            db.execute("INSERT INTO PY_CORRECTION_REASON VALUES (?, ?)", {code, QStringLiteral("Reason %1").arg(code)});
        // School 0 is the one the dialog works on; the row of school 555 shares the other keys and
        // must stay as it is.
        for (int school : {0, 555})
            db.execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                       "FORM_NO) VALUES (2003, 2, 19, 64, ?, 21)",
                       {school});
        gGlobal().ReportPeriod = 2;
        gGlobal().CountyID = 19;
        gGlobal().DistrictID = 64;
        gGlobal().SchoolId = 0;
        gGlobal().UserGroup = 2;
        PyCorrection::state() = PyCorrection::State();
        PyCorrection::state().gPyFormNo = 21;
    }

    // The column name is put into the statement text because SQL cannot bind an identifier; the
    // school is bound. A NULL column comes back as an empty string.
    QString column(const char* name, int school = 0)
    {
        return program.db()
            .scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE SCHOOL_ID = ?").arg(name), {school})
            .toString();
    }

    template <typename T> T* child(QWidget& w, const char* name) { return w.findChild<T*>(name); }

    TestProgram program{TestProgram::Data::SchemaOnly};
};

TEST_F(CorrectionReasonTest, ReviewSaveStoresTheCodeAndANoteThatFitsWhole)
{
    frmCORRECTION_REASON dlg;
    auto* list = child<QComboBox>(dlg, "cboRCode");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), "Reason 1");
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(child<QPushButton>(dlg, "cmdDelete")->isEnabled());
    // Index 2 is the third entry, "Reason 3", which is stored as code 3.
    list->setCurrentIndex(2);
    // A character outside the basic plane counts once.
    const QString fits = QString(998, 'x') + QString::fromUtf8("\xF0\x9F\x93\x9D") + "y";
    child<QPlainTextEdit>(dlg, "txtnotes")->setPlainText(fits);
    child<QPushButton>(dlg, "cmdSave")->click();
    EXPECT_EQ(program.prompts().messages(), QStringList{"Correction details saved"});
    EXPECT_EQ(column("PY_FORMS_CORRECTED"), "Yes");
    EXPECT_EQ(column("PY_REASON_CODE"), "3");
    EXPECT_EQ(column("PY_CORRECTION_NOTE"), fits);
    EXPECT_EQ(column("PY_FORMS_CORRECTED", 555), "No");
    // Delete was disabled when the dialog opened; the save itself has to enable it, without
    // reopening.
    EXPECT_TRUE(child<QPushButton>(dlg, "cmdDelete")->isEnabled());
}

TEST_F(CorrectionReasonTest, NoteTooLongIsRefusedWithItsLengthNotCut)
{
    frmCORRECTION_REASON dlg;
    child<QComboBox>(dlg, "cboRCode")->setCurrentIndex(0);
    // One character over the limit. The row must keep its "No" and its empty note, since a
    // shortened note would be stored without the user knowing.
    child<QPlainTextEdit>(dlg, "txtnotes")->setPlainText(QString(1001, 'x'));
    child<QPushButton>(dlg, "cmdSave")->click();
    EXPECT_EQ(program.prompts().messages(),
              QStringList{"The correction notes can hold at most 1000 characters; these have 1001. "
                          "Please shorten them and save again."});
    EXPECT_EQ(column("PY_FORMS_CORRECTED"), "No");
    EXPECT_EQ(column("PY_CORRECTION_NOTE"), "");
}

TEST_F(CorrectionReasonTest, FormWithoutAStatusRowIsReported)
{
    // Only the row of school 0 goes. The row of school 555 remains, so the final count also proves
    // that the save did not fall back on another school's row.
    program.db().execute("DELETE FROM LEA_FORMS_STATUS WHERE SCHOOL_ID = 0");
    frmCORRECTION_REASON dlg;
    child<QComboBox>(dlg, "cboRCode")->setCurrentIndex(0);
    child<QPlainTextEdit>(dlg, "txtnotes")->setPlainText("late data");
    child<QPushButton>(dlg, "cmdSave")->click();
    ASSERT_EQ(program.prompts().messages().size(), 1);
    EXPECT_TRUE(program.prompts().lastMessage().contains("has no status row")) << program.prompts().lastMessage().toStdString();
    EXPECT_FALSE(child<QPushButton>(dlg, "cmdDelete")->isEnabled());
    EXPECT_EQ(program.db().scalar("SELECT count(*) FROM LEA_FORMS_STATUS WHERE PY_FORMS_CORRECTED = 'Yes'").toInt(), 0);
}

TEST_F(CorrectionReasonTest, BlankNoteOrNoReasonIsRefused)
{
    frmCORRECTION_REASON dlg;
    child<QComboBox>(dlg, "cboRCode")->setCurrentIndex(0);
    // First a reason with a note of blanks, then a note without a reason: either half missing
    // gives the same refusal.
    child<QPlainTextEdit>(dlg, "txtnotes")->setPlainText("   ");
    child<QPushButton>(dlg, "cmdSave")->click();
    child<QComboBox>(dlg, "cboRCode")->setCurrentIndex(-1);
    child<QPlainTextEdit>(dlg, "txtnotes")->setPlainText("note");
    child<QPushButton>(dlg, "cmdSave")->click();
    EXPECT_EQ(program.prompts().messages(),
              (QStringList{"Reason Code / Notes cannot be blank", "Reason Code / Notes cannot be blank"}));
    EXPECT_EQ(column("PY_FORMS_CORRECTED"), "No");
}

TEST_F(CorrectionReasonTest, PromptModeLeavesOnlyThroughASave)
{
    // Prompt mode is read from the shared state, so the flag is set before the dialog is built.
    PyCorrection::state().gPyFromSave = true;
    frmCORRECTION_REASON dlg;
    EXPECT_FALSE(child<QPushButton>(dlg, "cmdSave")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(dlg, "cmdDelete")->isEnabled());
    // In this mode Close does the saving. With nothing filled in it gives the blank refusal and
    // the dialog is not accepted.
    child<QPushButton>(dlg, "cmdClose")->click();
    EXPECT_EQ(program.prompts().lastMessage(), "Reason Code / Notes cannot be blank");
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    child<QComboBox>(dlg, "cboRCode")->setCurrentIndex(0);
    child<QPlainTextEdit>(dlg, "txtnotes")->setPlainText("late entry");
    program.prompts().clear();
    child<QPushButton>(dlg, "cmdClose")->click();
    // Once both fields are filled, the same button saves without a question or a "saved" message.
    EXPECT_TRUE(program.prompts().shown().empty());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(column("PY_CORRECTION_NOTE"), "late entry");
    // The save also resets the shared state, so the flag and the note do not carry over to the
    // next dialog.
    EXPECT_FALSE(PyCorrection::state().gPyFromSave);
    EXPECT_TRUE(PyCorrection::state().gPyCorrectionNote.isEmpty());
}

TEST_F(CorrectionReasonTest, LoadedNoteSelectsItsReasonAndDeleteResetsTheRow)
{
    program.db().execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes', PY_REASON_CODE = 3, "
                         "PY_CORRECTION_NOTE = 'n' WHERE SCHOOL_ID = 0");
    // The state gets the same note and code as the row, and before construction, because the
    // preselected reason is checked as soon as the dialog exists.
    PyCorrection::state().gPyCorrectionNote = "n";
    PyCorrection::state().gPyReasonCode = 3;
    frmCORRECTION_REASON dlg;
    EXPECT_EQ(child<QComboBox>(dlg, "cboRCode")->currentText(), "Reason 3");
    EXPECT_TRUE(child<QPushButton>(dlg, "cmdDelete")->isEnabled());

    // A No must leave the row untouched; the same button is then clicked again with Yes.
    program.prompts().answer(Prompter::Answer::No);
    child<QPushButton>(dlg, "cmdDelete")->click();
    EXPECT_EQ(column("PY_FORMS_CORRECTED"), "Yes");

    program.prompts().answer(Prompter::Answer::Yes);
    child<QPushButton>(dlg, "cmdDelete")->click();
    EXPECT_EQ(program.prompts().shown().back().text,
              "This would delete the Correction Reason and Correction Notes and resets the Corrected Status to \"No\" "
              "\nDo you really want to delete?");
    EXPECT_EQ(program.prompts().shown().back().title, "Delete?");
    // Delete does not remove the status row but puts it back to "No", code 0 and an empty note,
    // and it empties the note box as well.
    EXPECT_EQ(column("PY_FORMS_CORRECTED"), "No");
    EXPECT_EQ(column("PY_REASON_CODE"), "0");
    EXPECT_TRUE(column("PY_CORRECTION_NOTE").isEmpty());
    EXPECT_EQ(column("PY_FORMS_CORRECTED", 555), "No");
    EXPECT_FALSE(child<QPushButton>(dlg, "cmdDelete")->isEnabled());
    EXPECT_TRUE(child<QPlainTextEdit>(dlg, "txtnotes")->toPlainText().isEmpty());
}

TEST_F(CorrectionReasonTest, ReviewCloseAsksOnlyAfterAReasonWasChosen)
{
    {
        // A typed note alone does not count as a change: Close accepts without asking. The block
        // ends this dialog before the second one is built.
        frmCORRECTION_REASON dlg;
        child<QPlainTextEdit>(dlg, "txtnotes")->setPlainText("only the note");
        child<QPushButton>(dlg, "cmdClose")->click();
        EXPECT_TRUE(program.prompts().shown().empty());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    frmCORRECTION_REASON dlg;
    // QComboBox emits activated only for a choice made by the user, not for setCurrentIndex, so
    // the signal is emitted by hand to stand for that choice.
    emit child<QComboBox>(dlg, "cboRCode")->activated(1);
    program.prompts().answer(Prompter::Answer::No);
    child<QPushButton>(dlg, "cmdClose")->click();
    EXPECT_EQ(program.prompts().lastMessage(), "Do you want to save the data?");
    // No discards the edits yet still closes with Accepted, so the result alone does not tell
    // whether anything was saved.
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(column("PY_FORMS_CORRECTED"), "No");
}

TEST_F(CorrectionReasonTest, EscapeAsksAndAnEscapedQuestionKeepsTheWindowAndItsEdits)
{
    frmCORRECTION_REASON dlg;
    dlg.show();
    // setCurrentIndex makes the selection and the emitted signal marks it as the user's; the test
    // needs both, one for the saved code and one for the closing question.
    child<QComboBox>(dlg, "cboRCode")->setCurrentIndex(1);
    emit child<QComboBox>(dlg, "cboRCode")->activated(1);
    child<QPlainTextEdit>(dlg, "txtnotes")->setPlainText("typed before Escape");

    program.prompts().answer(Prompter::Answer::Cancel);
    // The key goes to the note box, as it would while typing. A key event the box ignores travels
    // on to its parent, which is how the dialog gets to see Escape.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(child<QPlainTextEdit>(dlg, "txtnotes"), &escape);
    EXPECT_EQ(program.prompts().lastMessage(), "Do you want to save the data?");
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(child<QPlainTextEdit>(dlg, "txtnotes")->toPlainText(), "typed before Escape");

    // The cancelled question must leave the edits intact, since this second close saves them:
    // index 1 is "Reason 2", stored as code 2.
    program.prompts().answer(Prompter::Answer::Yes);
    dlg.close();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(column("PY_REASON_CODE"), "2");
    EXPECT_EQ(column("PY_CORRECTION_NOTE"), "typed before Escape");
}

} // namespace
