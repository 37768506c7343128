/*
 * Drives the infant funding window by keys and button presses and compares what it shows with what
 * it leaves in the database. The fixture opens the window from the forms grid, hands it to a
 * scenario and closes it afterwards if it is still open. The scenarios share one order: the form
 * row on the first tab is saved first, which unlocks the tabs for allocation, transfer and
 * justification. Results are read back from the three infant funding tables and from the form's
 * row in LEA_FORMS_STATUS, whose record count and certificate change with the stored rows. Answers
 * to questions are set before the press that raises them.
 */
#include "FormsGridFixture.h"

#include "app/DataCombo.h"
#include "editcheck/frmNewRec.h"
#include "framework/LeaKey.h"
#include "screens/common/IdNameHeader.h"
#include "screens/infant_funding/InfantFundingRules.h"
#include "screens/infant_funding/frmInfantFunding.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

// The infant funding screen (form 102) opened from the SELPA view's forms
// grid by the demo's Marrow Valley SELPA contact at P-2, where the SELPA has
// no form yet.
namespace {

// Shown when the window opens without a stored form row, and again after the whole form is
// deleted. Tests count it exactly, so its wording has to match the window's to the letter.
const QString kSaveFirst = "Infant Funding data must be saved before data entry into other tabs are allowed";
const QString kAddNew = "Click Add New to add a new record";

class InfantFunding : public FormsGridFixture {
protected:
    InfantFunding()
    {
        // With no status row for period 2, status() gives nothing until a test saves, so a valid
        // value afterwards comes from the window's own save.
        program.db().execute("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 102 AND PERIOD_ID = 2");
    }
    // Runs the scenario while the window is open. A scenario that has already closed the window is
    // left alone; otherwise the close here goes through the window's own closing steps, and that
    // is where the prior-year test gets its correction prompt.
    void open(const std::function<void(frmInfantFunding&)>& scenario)
    {
        openWindowFromGrid(69005, 102, "frmInfantFunding", [&](QDialog& dialog) {
            auto* infant = qobject_cast<frmInfantFunding*>(&dialog);
            ASSERT_TRUE(infant);
            scenario(*infant);
            if (infant->isVisible())
                infant->close();
        }, 4101);
    }
    // The add-record dialog, when it opens, picks the texts of its two lists (an empty text leaves one) and adds.
    static void pickInDialog(const QString& first, const QString& second)
    {
        QTimer::singleShot(0, [first, second] {
            auto* dialog = qobject_cast<frmNewRec*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            const std::pair<const char*, QString> picks[] = {{"dcoRES_COUNTY_ID", first},
                                                             {"dcoRES_SCHOOL_DISTRICT_ID", second}};
            for (const auto& [name, text] : picks)
                if (!text.isEmpty()) {
                    auto* list = dialog->findChild<DataCombo*>(name);
                    // findText gives -1 for a text that is not in the list. The check below then
                    // stops before Add New is pressed with a wrong choice.
                    list->setCurrentIndex(list->findText(text));
                    ASSERT_GE(list->currentIndex(), 0) << text.toStdString();
                }
            mouseClick(dialog->findChild<QPushButton*>("cmdAddNew"));
            // If adding did not close the dialog, Cancel does. Otherwise the modal loop would keep
            // the test waiting instead of letting its later checks fail.
            if (dialog->isVisible())
                mouseClick(dialog->findChild<QPushButton*>("cmdCancel"));
        });
    }
    // The prior year's Annual, where form 102 has no status row yet.
    void logonInPriorYear()
    {
        // The delete names no period, unlike the one in the constructor, so a later count over
        // form 102 finds just the row that the test itself saved.
        logonAs("Lena Voss", "PY_ANNUAL");
        program.db().execute("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 102");
    }
    // On "Allocation": a row for Fennick Elementary added through the dialog with 1.5 units, not saved yet.
    static void addAllocationRow(frmInfantFunding& w)
    {
        showPage(w, frmInfantFunding::Allocation);
        pickInDialog({}, "Fennick Elementary");
        press(w, "cmdAddNew2");
        // The tab is passed along because the box is not on the first page. The row stays pending,
        // so the caller decides whether cmdRecalculate2, the check or the closing question saves
        // it.
        type(w, "P1AllocSDC1Se", "1.5", frmInfantFunding::Allocation);
    }
    QVariant stored(const QString& sql) { return program.db().scalar(sql); }
    // Reads the SELPA's own status row for period 2 only. An invalid result is taken as no status
    // row or, for the check date, as a form not checked. The column name is put into the statement
    // as text, so it has to be a plain column name.
    QVariant status(const char* column)
    {
        return stored(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FORM_NO = 102 AND PERIOD_ID = 2 AND "
                                     "SCHOOL_ID = 4101").arg(QLatin1String(column)));
    }
    // Counts by period alone, without a county or school condition, so rows of another SELPA at
    // period 2 would be counted as well.
    int rows(const char* table)
    {
        return stored(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PERIOD_ID = 2").arg(QLatin1String(table))).toInt();
    }
    // The text has three shapes: "1 of 2" on a row, " 0 of 0 " with outer blanks on a tab without
    // rows, and an empty text on the transfer tab before a direction is chosen.
    static QString position(frmInfantFunding& w) { return w.secondBar()->findChild<QLineEdit*>("Text2")->text(); }
    // Handling one event can post another, as focus changes and queued messages do, so one pass
    // may not be enough. Tests call it after opening the window, before they look at the focus or
    // count messages.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }
    // The first payment recipient chosen by key.
    static void chooseRecipient(frmInfantFunding& w)
    {
        auto* recipient = w.page(0)->findChild<QComboBox*>("txtInPmtType");
        ASSERT_TRUE(recipient);
        // A widget gets the keyboard focus only in the active window, so the window is activated
        // first. The Down key then moves from no choice to the first entry, "SELPA AU", as a
        // user's change would.
        QApplication::setActiveWindow(&w);
        recipient->setFocus();
        key(recipient, Qt::Key_Down);
    }
    // Tab 1 saved with the prefill and the first payment recipient, which opens the other tabs.
    void saveFormRow(frmInfantFunding& w)
    {
        settle();
        chooseRecipient(w);
        // cmdRecalculate is the button that saves on the first bar, and cmdRecalculate2 is its
        // counterpart for the tabs of rows. A count of 1 afterwards means the form row alone, so
        // neither table of rows may hold anything for this SELPA when this helper is called.
        press(w, "cmdRecalculate");
        ASSERT_EQ(status("NUM_RECORD").toInt(), 1);
        ASSERT_TRUE(w.selector()->isEnabled());
    }
    // The tab of rows in front; on "Transfer" with the direction "Out".
    static void showRows(frmInfantFunding& w, int tab)
    {
        showPage(w, tab);
        if (tab != frmInfantFunding::Transfer)
            return;
        // The list starts without a choice: the first Down gives "In", the second gives "Out".
        // Until one is chosen the transfer tab shows no rows and offers no Add New.
        QComboBox* direction = w.transferType();
        direction->setFocus();
        key(direction, Qt::Key_Down);
        key(direction, Qt::Key_Down);
        ASSERT_EQ(direction->currentText(), "Out");
    }
};

} // namespace

// One window goes through the form's whole life, so each step needs the one before it. NUM_RECORD
// follows along: 1 for the form row, 2 with an allocation row, 3 with a transfer row. The
// justification adds nothing to it, being a column of the form row.
TEST_F(InfantFunding, ANewFormIsPrefilledSavedJustifiedAndDeletedWhole)
{
    logonAs("Lena Voss", "2");
    // The expected prefill is summed from the parameter rows whose region code begins with 41, so
    // it follows the demo data. It is read before the window opens and used again after the
    // delete, when the prefill has to come back.
    const double sdc1 = stored("SELECT SUM(InAllocSDC1) FROM LeaSelpaParams WHERE fiscal_year = 2003 AND "
                               "substr(SELPA_AURegion, 1, 2) = '41'").toDouble();
    open([&](frmInfantFunding& w) {
        settle();
        EXPECT_EQ(w.objectName(), "frmInfantFunding");
        snapshot(w, "infant-funding-units");
        EXPECT_EQ(program.prompts().messages().count(kSaveFirst), 1);
        // The prefill from the region's parameters, the other tabs locked.
        EXPECT_DOUBLE_EQ(box(w, "InAllocSDC1")->value(), sdc1);
        EXPECT_GT(box(w, "InAllocTotal")->value(), sdc1);
        EXPECT_FALSE(w.selector()->isEnabled());
        // The prefilled numbers do not count as a change. If they did, closing an untouched window
        // would ask whether to save.
        EXPECT_FALSE(w.host().dirty());
        EXPECT_EQ(w.selector()->list()->itemText(1), "Allocation");
        EXPECT_EQ(w.selector()->list()->itemText(3), "Programmatic Justification");

        // No payment recipient: refused, nothing written.
        type(w, "InSeSDC1", "2");
        EXPECT_FALSE(w.selector()->isEnabled());
        // The refusal comes before anything is written, so the table still holds no row and the
        // other tabs stay locked.
        press(w, "cmdRecalculate");
        EXPECT_EQ(program.prompts().lastMessage(), "Please select the payment recipient");
        EXPECT_EQ(rows("InfantFunding"), 0);

        // The recipient by key; Tab from the list cycles back to the first box.
        auto* recipient = w.page(0)->findChild<QComboBox*>("txtInPmtType");
        ASSERT_TRUE(recipient);
        QApplication::setActiveWindow(&w);
        recipient->setFocus();
        key(recipient, Qt::Key_Down);
        EXPECT_EQ(recipient->currentText(), "SELPA AU");
        key(recipient, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), box(w, "InSeSDC1"));
        // Tab past Close returns into the page.
        w.button("cmdClose")->setFocus();
        key(w.button("cmdClose"), Qt::Key_Tab);
        settle();
        EXPECT_TRUE(w.page(frmInfantFunding::Units)->isAncestorOf(QApplication::focusWidget()));
        press(w, "cmdRecalculate");
        // Unlike the recipient message, this one goes with a save that succeeded: the row is
        // stored and the selector opens. It is asked for because the operated units, 2 here,
        // differ from the allocated ones.
        EXPECT_EQ(program.prompts().lastMessage(),
                  "Please complete the programmatic justification for redistribution of units");
        // SQLite turns the real number 2 into the text 2.0 when joining, so the expected allocated
        // units are written with one decimal as well.
        EXPECT_EQ(stored("SELECT InPmtType || '/' || InOpSDC1 || '/' || InAllocSDC1 FROM InfantFunding WHERE "
                         "PERIOD_ID = 2").toString(),
                  QStringLiteral("SELPA AU/2.0/%1").arg(sdc1, 0, 'f', 1));
        EXPECT_EQ(status("NUM_RECORD").toInt(), 1);
        EXPECT_TRUE(w.selector()->isEnabled());

        // The justification, typed with a line break.
        showPage(w, frmInfantFunding::Justification);
        auto* text = w.page(frmInfantFunding::Justification)->findChild<QPlainTextEdit*>("txtJustification");
        ASSERT_TRUE(text);
        EXPECT_TRUE(w.page(frmInfantFunding::Justification)->isEnabled());
        text->setFocus();
        // The character enters through the text of the key event, so one key code serves for all
        // the letters.
        for (const QChar c : QStringLiteral("Two units"))
            key(text, c == ' ' ? Qt::Key_Space : Qt::Key_A, {}, QString(c));
        // Return arrives as a carriage return but has to be stored as a line feed, as the
        // comparison after the save shows.
        key(text, Qt::Key_Return, {}, "\r");
        key(text, Qt::Key_M, {}, "m");
        // Unsaved text locks the selector, so a tab cannot be left with a change pending. The save
        // has to come before the next showPage.
        EXPECT_FALSE(w.selector()->isEnabled());
        press(w, "cmdRecalculate");
        EXPECT_EQ(stored("SELECT Justification FROM InfantFunding WHERE PERIOD_ID = 2").toString(), "Two units\nm");
        snapshot(w, "infant-funding-justification");

        // Allocation: no rows, then one added through the dialog.
        program.prompts().clear();
        showPage(w, frmInfantFunding::Allocation);
        EXPECT_TRUE(w.secondBar()->isVisible());
        EXPECT_EQ(position(w), " 0 of 0 ");
        pickInDialog({}, "Fennick Elementary");
        press(w, "cmdAddNew2");
        EXPECT_EQ(position(w), "1 of 1");
        EXPECT_EQ(w.page(frmInfantFunding::Allocation)->identityHeader()->name("SelpaAUDist"), "Fennick Elementary");
        type(w, "P1AllocSDC1Se", "1.5", frmInfantFunding::Allocation);
        press(w, "cmdRecalculate2");
        snapshot(w, "infant-funding-allocation");
        EXPECT_EQ(rows("InfantFundingAllocation"), 1);
        EXPECT_EQ(status("NUM_RECORD").toInt(), 2);

        // Transfer: nothing until a direction; "Out" with no rows, then one added.
        showPage(w, frmInfantFunding::Transfer);
        // No direction, no position: the text is empty here, not " 0 of 0 ", which appears only
        // once "Out" is chosen and turns out to have no rows.
        EXPECT_EQ(position(w), "");
        EXPECT_FALSE(w.button("cmdAddNew2")->isEnabled());
        QComboBox* direction = w.transferType();
        direction->setFocus();
        key(direction, Qt::Key_Down);
        key(direction, Qt::Key_Down);
        EXPECT_EQ(direction->currentText(), "Out");
        EXPECT_EQ(position(w), " 0 of 0 ");
        EXPECT_EQ(w.page(frmInfantFunding::Transfer)->findChild<QLabel*>("lblAU")->text(), "Receiving SELPA AU");
        pickInDialog("Quillon Unified", "Harlow Union High");
        press(w, "cmdAddNew2");
        EXPECT_EQ(position(w), "1 of 1");
        type(w, "TrSDC1", "0.5", frmInfantFunding::Transfer);
        press(w, "cmdRecalculate2");
        const QString auName = w.page(frmInfantFunding::Transfer)->findChild<QLabel*>("lblAUName")->text();
        EXPECT_FALSE(auName.isEmpty());
        // TrType 2 stands for "Out". The unit's name is taken from the label on the page, so the
        // comparison shows that the screen and the stored row agree on it.
        EXPECT_EQ(stored("SELECT TrType || '/' || SelpaAU || '/' || SelpaAuName || '/' || SelpaDistrictName FROM "
                         "InfantFundingTransfer WHERE PERIOD_ID = 2").toString(),
                  "2/73759/" + auName + "/Harlow Union High");
        EXPECT_EQ(status("NUM_RECORD").toInt(), 3);
        snapshot(w, "infant-funding-transfer");

        // The whole form goes from tab 1.
        showPage(w, frmInfantFunding::Units);
        // The answer has to be in place before the press, because the question is raised and
        // answered inside it.
        program.prompts().answer(Prompter::Answer::Yes);
        press(w, "cmdDelete");
        EXPECT_EQ(rows("InfantFunding") + rows("InfantFundingAllocation") + rows("InfantFundingTransfer"), 0);
        // The status row loses its certificate along with the rows. The window then returns to its
        // opening state: the reminder, locked tabs and the prefill.
        EXPECT_FALSE(status("CERTIFICATE_NUMBER").isValid());
        EXPECT_EQ(program.prompts().lastMessage(), kSaveFirst);
        EXPECT_FALSE(w.selector()->isEnabled());
        EXPECT_DOUBLE_EQ(box(w, "InAllocSDC1")->value(), sdc1);
    });
}

namespace {

// A tab of rows: its table, its first and last unit boxes and the dialog's picks of two rows.
struct RowTab {
    // An empty text in a pair leaves that list of the dialog alone, as the allocation tab does
    // with the first list. Both tests over these tabs use units as the box to type in, while
    // lastBox matters only to the Tab key test.
    int tab;
    const char* table;
    const char* units;
    const char* lastBox;
    std::pair<QString, QString> first;
    std::pair<QString, QString> second;
};

// The second pick has to sort after the first, because the tests expect it as "2 of 2" after its
// save. Rows added here must keep that order or the moves will find the wrong units.
const RowTab kRowTabs[] = {
    {frmInfantFunding::Allocation, "InfantFundingAllocation", "P1AllocSDC1Se", "InDTSClass", {{}, "Fennick Elementary"},
     {{}, "Tamsin Valley Unified"}},
    {frmInfantFunding::Transfer, "InfantFundingTransfer", "TrSDC1", "TrDIS", {"Quillon Unified", "Fennick Elementary"},
     {"Quillon Unified", "Harlow Union High"}},
};

} // namespace

TEST_F(InfantFunding, RowsAreAddedCancelledMovedAndDeletedOnBothTabsOfRows)
{
    logonAs("Lena Voss", "2");
    for (const RowTab& t : kRowTabs) {
        SCOPED_TRACE(t.table);
        // Both passes use the same database, so what the first one left is removed before the
        // second opens its window. Without this, saveFormRow would not start from a form that has
        // never been saved.
        program.db().execute("DELETE FROM InfantFunding");
        program.db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t.table)));
        program.db().execute("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 102 AND PERIOD_ID = 2");
        open([&](frmInfantFunding& w) {
            saveFormRow(w);
            // Kept as the certificate of a form without rows. When the last row is deleted the
            // same value has to return, which shows that the certificate depends on the stored
            // data and not on the number of saves.
            const QVariant formOnly = status("CERTIFICATE_NUMBER");
            showRows(w, t.tab);
            EXPECT_EQ(position(w), " 0 of 0 ");
            auto unitsShown = [&] { return box(w, t.units, t.tab)->value(); };

            // The first row added and saved; the new row's page takes the focus.
            pickInDialog(t.first.first, t.first.second);
            press(w, "cmdAddNew2");
            EXPECT_TRUE(w.page(t.tab)->isAncestorOf(w.focusWidget()));
            type(w, t.units, "1.5", t.tab);
            press(w, "cmdRecalculate2");
            EXPECT_EQ(position(w), "1 of 1");

            // Add New, then Cancel: the pending row goes, the saved one is back.
            pickInDialog(t.second.first, t.second.second);
            press(w, "cmdAddNew2");
            // The position counts the pending row although the table still holds one. Until it is
            // saved or cancelled, neither another row nor another tab can be reached.
            EXPECT_EQ(position(w), "2 of 2");
            EXPECT_FALSE(w.selector()->isEnabled());
            EXPECT_FALSE(w.button("cmdAddNew2")->isEnabled());
            EXPECT_DOUBLE_EQ(unitsShown(), 0);
            press(w, "cmdCancel2");
            EXPECT_EQ(position(w), "1 of 1");
            EXPECT_DOUBLE_EQ(unitsShown(), 1.5);
            EXPECT_TRUE(w.selector()->isEnabled());
            EXPECT_EQ(rows(t.table), 1);

            // The second row, then the moves over the two.
            pickInDialog(t.second.first, t.second.second);
            press(w, "cmdAddNew2");
            type(w, t.units, "2.5", t.tab);
            press(w, "cmdRecalculate2");
            EXPECT_EQ(position(w), "2 of 2");
            EXPECT_EQ(rows(t.table), 2);
            EXPECT_EQ(status("NUM_RECORD").toInt(), 3);
            // The order of the moves matters. Starting from "2 of 2", the steps go to 1, 2, 1 and
            // 2, so each button is enabled when pressed and really changes the row. With two rows,
            // backward holds for the first two buttons exactly when it does not for the other two.
            const struct {
                const char* button;
                const char* position;
                double units;
                bool backward;
            } moves[] = {
                {"cmdMoveFirst2", "1 of 2", 1.5, false},
                {"cmdMoveNext2", "2 of 2", 2.5, true},
                {"cmdMovePrevious2", "1 of 2", 1.5, false},
                {"cmdMoveLast2", "2 of 2", 2.5, true},
            };
            for (const auto& m : moves) {
                SCOPED_TRACE(m.button);
                press(w, m.button);
                EXPECT_EQ(position(w), m.position);
                EXPECT_DOUBLE_EQ(unitsShown(), m.units);
                EXPECT_EQ(w.button("cmdMoveFirst2")->isEnabled(), m.backward);
                EXPECT_EQ(w.button("cmdMovePrevious2")->isEnabled(), m.backward);
                EXPECT_EQ(w.button("cmdMoveNext2")->isEnabled(), !m.backward);
                EXPECT_EQ(w.button("cmdMoveLast2")->isEnabled(), !m.backward);
            }

            // Delete answered No keeps the row.
            program.prompts().answer(Prompter::Answer::No);
            press(w, "cmdDelete2");
            EXPECT_EQ(program.prompts().lastMessage(), "Do you really want to delete?");
            EXPECT_EQ(rows(t.table), 2);

            // Delete of the second row: the first remaining one is shown.
            const QVariant withTwo = status("CERTIFICATE_NUMBER");
            // The answer is set again for each question, as the one before it was No.
            program.prompts().answer(Prompter::Answer::Yes);
            press(w, "cmdDelete2");
            EXPECT_EQ(position(w), "1 of 1");
            EXPECT_DOUBLE_EQ(unitsShown(), 1.5);
            EXPECT_EQ(rows(t.table), 1);
            EXPECT_EQ(status("NUM_RECORD").toInt(), 2);
            EXPECT_TRUE(status("CERTIFICATE_NUMBER").isValid());
            // One row less gives another certificate, still a valid one, as the form row and the
            // first row remain.
            EXPECT_NE(status("CERTIFICATE_NUMBER"), withTwo);

            // Delete of the last row: an empty page and the form's own certificate again.
            program.prompts().answer(Prompter::Answer::Yes);
            press(w, "cmdDelete2");
            EXPECT_EQ(program.prompts().lastMessage(), kAddNew);
            EXPECT_EQ(position(w), " 0 of 0 ");
            EXPECT_FALSE(w.page(t.tab)->isEnabled());
            EXPECT_FALSE(w.button("cmdDelete2")->isEnabled());
            EXPECT_TRUE(w.button("cmdAddNew2")->isEnabled());
            EXPECT_EQ(rows(t.table), 0);
            EXPECT_EQ(status("NUM_RECORD").toInt(), 1);
            EXPECT_EQ(status("CERTIFICATE_NUMBER"), formOnly);
            // An empty tab of rows does not lock the other tabs. What keeps them open is the form
            // row, which is still stored.
            EXPECT_TRUE(w.selector()->isEnabled());
        });
    }
}

TEST_F(InfantFunding, TabFromTheLastBoxOfATabOfRowsCyclesToItsFirstBox)
{
    logonAs("Lena Voss", "2");
    for (const RowTab& t : kRowTabs) {
        SCOPED_TRACE(t.table);
        program.db().execute("DELETE FROM InfantFunding");
        // Both tables of rows are emptied, not only the tab's own. saveFormRow expects a count of
        // 1, and a row left over in the other table would make it 2.
        for (const RowTab& other : kRowTabs)
            program.db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(other.table)));
        program.db().execute("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 102 AND PERIOD_ID = 2");
        open([&](frmInfantFunding& w) {
            saveFormRow(w);
            showRows(w, t.tab);
            pickInDialog(t.first.first, t.first.second);
            press(w, "cmdAddNew2");
            type(w, t.units, "1.5", t.tab);
            settle();
            NumericBox* last = box(w, t.lastBox, t.tab);
            NumericBox* first = box(w, t.units, t.tab);
            // Every Tab from the last box lands on the first, the values as they were.
            for (int round = 0; round < 2; ++round) {
                last->setFocus();
                key(last, Qt::Key_Tab);
                settle();
                EXPECT_EQ(QApplication::focusWidget(), first) << round;
                // The box arrives with its whole text selected, so typing replaces the number and
                // does not add digits to it.
                EXPECT_EQ(first->selectedText(), first->text());
            }
            EXPECT_DOUBLE_EQ(first->value(), 1.5);
            EXPECT_EQ(position(w), "1 of 1");
        });
    }
}

// Four windows follow one another on the same data. No closes without saving, Cancel keeps the
// window open, and Yes closes it only if the save goes through. The last window needs the form row
// stored by the third, or its allocation tab would be locked.
TEST_F(InfantFunding, ClosingAsksToSaveOnlyWithChangesAndStaysOpenWhenTheSaveFails)
{
    logonAs("Lena Voss", "2");
    const QString question = "Do you want to save the data?";

    // Without changes: no question.
    open([&](frmInfantFunding& w) {
        settle();
        program.prompts().clear();
        press(w, "cmdClose");
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(program.prompts().messages().count(question), 0);
    });

    // No saves nothing.
    open([&](frmInfantFunding& w) {
        settle();
        // Choosing the recipient is the change that brings up the question; the prefill alone
        // would not.
        chooseRecipient(w);
        program.prompts().answer(Prompter::Answer::No);
        press(w, "cmdClose");
        EXPECT_EQ(program.prompts().lastMessage(), question);
        EXPECT_FALSE(w.isVisible());
    });
    // Neither a form row nor a status row may exist after No, so the next window again starts as a
    // new form.
    EXPECT_EQ(rows("InfantFunding"), 0);
    EXPECT_FALSE(status("NUM_RECORD").isValid());

    open([&](frmInfantFunding& w) {
        settle();
        // A save refused for want of a recipient keeps the window and its edits.
        type(w, "InSeSDC1", "2");
        program.prompts().answer(Prompter::Answer::Yes);
        // The question is answered with Yes, but the save stops at the missing recipient. The
        // refusal is therefore the last message, and closing is given up so that the typed 2 is
        // not lost.
        press(w, "cmdClose");
        EXPECT_EQ(program.prompts().lastMessage(), "Please select the payment recipient");
        EXPECT_TRUE(w.isVisible());
        EXPECT_DOUBLE_EQ(box(w, "InSeSDC1")->value(), 2);
        // The escaped question keeps them too; Yes then saves the form row.
        chooseRecipient(w);
        program.prompts().answer(Prompter::Answer::Cancel);
        press(w, "cmdClose");
        EXPECT_EQ(program.prompts().lastMessage(), question);
        EXPECT_TRUE(w.isVisible());
        program.prompts().answer(Prompter::Answer::Yes);
        press(w, "cmdClose");
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(stored("SELECT InPmtType || '/' || InOpSDC1 FROM InfantFunding WHERE PERIOD_ID = 2").toString(),
              "SELPA AU/2.0");
    EXPECT_EQ(status("NUM_RECORD").toInt(), 1);

    // A row being added on the allocation tab is added by the save at closing.
    open([&](frmInfantFunding& w) {
        settle();
        addAllocationRow(w);
        program.prompts().answer(Prompter::Answer::Yes);
        press(w, "cmdClose2");
        EXPECT_EQ(program.prompts().lastMessage(), question);
        EXPECT_FALSE(w.isVisible());
    });
    // The row was never saved by its own button, so this value can only come from the save at
    // closing. The status count goes from 1 to 2 with it.
    EXPECT_EQ(stored("SELECT P1AllocSDC1Se FROM InfantFundingAllocation WHERE PERIOD_ID = 2").toDouble(), 1.5);
    EXPECT_EQ(status("NUM_RECORD").toInt(), 2);
}

TEST_F(InfantFunding, TheFormsGridRefusesTheScreenToASelpaWithoutTheProgram)
{
    program.db().execute("UPDATE TKM_LEAS SET InfantProgram = 0 WHERE LEA_TYPE = 5 AND SCHOOL_ID = 4101");
    logonAs("Lena Voss", "2");
    clickRefusedForm(69005, 102, 4101);
    // The message names the district of the clicked grid row, not the SELPA, although the switch
    // is turned off in the SELPA's row.
    EXPECT_EQ(program.prompts().lastMessage(), "This entry screen is not applicable for Tamsin Valley Unified");
    EXPECT_EQ(rows("InfantFunding"), 0);
}

TEST_F(InfantFunding, PriorYearCorrectionAsksForTheReasonOnceAtClosing)
{
    logonInPriorYear();
    open([&](frmInfantFunding& w) {
        settle();
        chooseRecipient(w);
        press(w, "cmdRecalculate");
        // The save itself does not ask for a reason. The prompt is expected once open() has closed
        // the window, which is why the count is read again outside the scenario.
        EXPECT_EQ(correctionPrompts, 0);
    });
    EXPECT_EQ(correctionPrompts, 1);
    EXPECT_EQ(stored("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE FORM_NO = 102 AND NUM_RECORD >= 1").toInt(), 1);
    // Opened and closed without a change, the window has nothing to ask a reason for, so the count
    // stays at 1.
    open([](frmInfantFunding&) {});
    EXPECT_EQ(correctionPrompts, 1);

}

namespace {

// Looked up by count, so the same text shows both that a check ran once and that a failed save ran
// none.
const QString kPassed = "The data has passed the edit check process";

// A status row of form 102 of the Marrow Valley SELPA with an edit check of its own.
void checkedStatus(Database& db, int period)
{
    db.execute("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 102 AND SCHOOL_ID = 4101 AND PERIOD_ID = ?", {period});
    db.execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO, "
               "CERTIFICATE_NUMBER, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE) VALUES "
               "(2003, ?, 41, 69005, 4101, 102, 77, 1, 2, 1, '2003-08-01 00:00:00')",
               {period});
}

} // namespace

TEST_F(InfantFunding, CheckSaveOfTheFormRecordsItsCountsAndTheJustificationDeleteTouchesNothingElse)
{
    logonAs("Lena Voss", "2");
    Database& db = program.db();
    // Names the form by the same county, district, school, year and period as the window, so
    // InfantFundingRules can work out the expected certificate from the stored data.
    const LeaKey selpa{.county = 41, .district = 69005, .school = 4101, .year = 2003, .period = 2, .form = 102};
    auto later = [&](const char* column) {
        return stored(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FORM_NO = 102 AND PERIOD_ID = 3 AND "
                                     "SCHOOL_ID = 4101").arg(QLatin1String(column)));
    };
    // Planted on both sides of period 2, to show in which direction a save reaches other periods.
    checkedStatus(db, 1);
    checkedStatus(db, 3);
    open([&](frmInfantFunding& w) {
        settle();
        // Severe and non-severe units make the operated ones; a negative staff count is an error.
        type(w, "InSeSDC1", "2");
        type(w, "InNSeSDC1", "1.5");
        type(w, "InDTSCert", "-1");
        chooseRecipient(w);
        press(w, "cmdEditCheck");
        // The operated units come from 2 + 1.5 = 3.5. The total is the same because no other
        // operated units were typed.
        EXPECT_DOUBLE_EQ(box(w, "InOpSDC1")->value(), 3.5);
        EXPECT_DOUBLE_EQ(box(w, "InOpTotal")->value(), 3.5);
        EXPECT_GE(reportedErrors, 1);
        // The number of errors shown to the user and the number kept in the status row have to be
        // the same, whatever else the check finds besides the staff count of -1.
        EXPECT_EQ(status("NUM_ERROR").toInt(), reportedErrors);
        EXPECT_TRUE(status("LAST_EDIT_CHECK_DATE").isValid());
        EXPECT_EQ(status("NUM_RECORD").toInt(), 1);
        EXPECT_EQ(status("CERTIFICATE_NUMBER").toInt(), InfantFundingRules::certificate(db, selpa).number);
        EXPECT_NE(stored("SELECT CERT_KEY FROM InfantFunding WHERE PERIOD_ID = 2").toInt(), 0);
        // A P-2 save voids the Annual check and leaves P-1 alone.
        EXPECT_EQ(later("NUM_ERROR").toInt(), 0);
        EXPECT_EQ(later("NUM_WARNING").toInt(), 0);
        EXPECT_FALSE(later("LAST_EDIT_CHECK_DATE").isValid());
        EXPECT_EQ(later("NUM_RECORD").toInt(), 1);
        EXPECT_EQ(later("CERTIFICATE_NUMBER").toInt(), 77);
        EXPECT_EQ(stored("SELECT NUM_ERROR FROM LEA_FORMS_STATUS WHERE FORM_NO = 102 AND PERIOD_ID = 1 AND "
                         "SCHOOL_ID = 4101").toInt(),
                  2);

        // A row saved on another tab keeps the form's check results in the status row.
        const int errors = status("NUM_ERROR").toInt();
        addAllocationRow(w);
        // Saving a row changes the count from 1 to 2 in the same status row that holds the check
        // results, so the write must not reset the errors.
        press(w, "cmdRecalculate2");
        EXPECT_EQ(status("NUM_RECORD").toInt(), 2);
        EXPECT_EQ(status("NUM_ERROR").toInt(), errors);

        // The justification, saved, then deleted on its own tab.
        showPage(w, frmInfantFunding::Justification);
        auto* text = w.page(frmInfantFunding::Justification)->findChild<QPlainTextEdit*>("txtJustification");
        ASSERT_TRUE(text);
        text->setFocus();
        key(text, Qt::Key_W, {}, "w");
        press(w, "cmdRecalculate");
        EXPECT_EQ(stored("SELECT Justification FROM InfantFunding WHERE PERIOD_ID = 2").toString(), "w");
        // The saves above have cleared the results of period 3, so the markers are planted anew.
        // Without this the check that the delete resets no later period would have nothing to
        // detect.
        checkedStatus(db, 3);
        const QVariant withText = status("CERTIFICATE_NUMBER");
        const QVariant checkedAt = status("LAST_EDIT_CHECK_DATE");
        program.prompts().answer(Prompter::Answer::No);
        press(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(), "Do you really want to delete?");
        EXPECT_EQ(text->toPlainText(), "w");
        program.prompts().answer(Prompter::Answer::Yes);
        press(w, "cmdDelete");
        EXPECT_EQ(stored("SELECT Justification FROM InfantFunding WHERE PERIOD_ID = 2").toString(), "");
        EXPECT_EQ(text->toPlainText(), "");
        // The text is part of what is certified, so removing it changes the number. The record
        // count stays at 2 because no row was removed, and the check date stays as it was.
        EXPECT_NE(status("CERTIFICATE_NUMBER"), withText);
        EXPECT_EQ(status("CERTIFICATE_NUMBER").toInt(), InfantFundingRules::certificate(db, selpa).number);
        EXPECT_EQ(status("NUM_RECORD").toInt(), 2);
        EXPECT_EQ(status("LAST_EDIT_CHECK_DATE"), checkedAt);
        // No later period is reset by it.
        EXPECT_EQ(later("NUM_ERROR").toInt(), 2);
        EXPECT_TRUE(later("LAST_EDIT_CHECK_DATE").isValid());
        EXPECT_FALSE(w.host().dirty());
        EXPECT_TRUE(w.selector()->isEnabled());
        // An empty stored text is refused without a question, so no answer is set before this
        // press.
        press(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(), "Nothing to delete");

        // Delete reads the form row, not the box: an unsaved text is nothing to delete.
        key(text, Qt::Key_X, {}, "x");
        press(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(), "Nothing to delete");
        EXPECT_EQ(text->toPlainText(), "x");

        // Operated units brought back to the allocated ones: the next save drops the justification.
        press(w, "cmdRecalculate");
        EXPECT_EQ(stored("SELECT Justification FROM InfantFunding WHERE PERIOD_ID = 2").toString(), "x");
        showPage(w, frmInfantFunding::Units);
        // Non-severe units go to zero first, so that the operated special day class units equal
        // the severe ones typed next. The other two kinds have an operated box of their own and
        // are typed directly.
        type(w, "InNSeSDC1", "0");
        type(w, "InNSeSDC2", "0");
        const std::pair<const char*, const char*> operatedAsAllocated[] = {
            {"InSeSDC1", "InAllocSDC1"}, {"InSeSDC2", "InAllocSDC2"}, {"InOpRs", "InAllocRs"}, {"InOpDIS", "InAllocDIS"}};
        // The allocated numbers are read from the page and typed with two decimals. The converted
        // text lives only until the end of the call, so it is passed on at once and never kept.
        for (const auto& [operated, allocated] : operatedAsAllocated)
            type(w, operated, QString::number(box(w, allocated)->value(), 'f', 2).toLatin1().constData());
        program.prompts().clear();
        press(w, "cmdRecalculate");
        EXPECT_EQ(stored("SELECT Justification FROM InfantFunding WHERE PERIOD_ID = 2").toString(), "");
        // No message at all is expected: with operated and allocated units equal, no justification
        // is needed and none is asked for.
        EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
        EXPECT_TRUE(w.selector()->isEnabled());
        showPage(w, frmInfantFunding::Justification);
        // The selector counts from 1 and the pages from 0, hence the + 1. The tab can still be
        // brought to the front, but its page is disabled as there is nothing to justify.
        EXPECT_EQ(w.selector()->CurrentIndex(), frmInfantFunding::Justification + 1);
        EXPECT_FALSE(w.page(frmInfantFunding::Justification)->isEnabled());
        EXPECT_EQ(text->toPlainText(), "");
    });
}

// The check button of the second bar works in two steps: it saves the row in front, then checks
// the form as stored. A failure in the first step has to stop the second. Both tabs of rows go
// through the same sequence.
TEST_F(InfantFunding, CheckSaveOnATabOfRowsSavesTheRowThenChecksTheFormWithoutWritingItAgain)
{
    logonAs("Lena Voss", "2");
    for (const RowTab& t : kRowTabs) {
        SCOPED_TRACE(t.table);
        program.db().execute("DELETE FROM InfantFunding");
        program.db().execute("DELETE FROM InfantFundingAllocation");
        program.db().execute("DELETE FROM InfantFundingTransfer");
        program.db().execute("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 102 AND PERIOD_ID = 2");
        open([&](frmInfantFunding& w) {
            saveFormRow(w);
            // Changed behind the window: a save of the form row would write it back.
            program.db().execute("UPDATE InfantFunding SET InDTSClass = 7 WHERE PERIOD_ID = 2");
            showRows(w, t.tab);
            pickInDialog(t.first.first, t.first.second);
            press(w, "cmdAddNew2");
            type(w, t.units, "1.5", t.tab);
            program.prompts().clear();
            // After this press the row is stored and counted, the date is set and the passed
            // message came once. The 7 written behind the window is still there, which shows that
            // the form row was read but not saved from the page.
            press(w, "cmdEditCheck2");
            EXPECT_EQ(rows(t.table), 1);
            EXPECT_EQ(position(w), "1 of 1");
            EXPECT_EQ(status("NUM_RECORD").toInt(), 2);
            EXPECT_TRUE(status("LAST_EDIT_CHECK_DATE").isValid());
            EXPECT_EQ(program.prompts().messages().count(kPassed), 1);
            EXPECT_EQ(stored("SELECT InDTSClass FROM InfantFunding WHERE PERIOD_ID = 2").toDouble(), 7);
            EXPECT_TRUE(w.selector()->isEnabled());

            // A row save that fails checks nothing and keeps the edit.
            program.db().execute("UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = NULL WHERE FORM_NO = 102");
            // The row is already stored, so its next save is an UPDATE, and the trigger aborts
            // exactly that. The check date was emptied just before, so a date found afterwards
            // would mean that the check had run all the same.
            program.db().execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON %1 BEGIN "
                                                "SELECT RAISE(ABORT, 'refused'); END")
                                     .arg(QLatin1String(t.table)));
            type(w, t.units, "2.5", t.tab);
            program.prompts().clear();
            press(w, "cmdEditCheck2");
            EXPECT_TRUE(program.prompts().lastMessage().startsWith("The data could not be saved"))
                << program.prompts().lastMessage().toStdString();
            EXPECT_EQ(program.prompts().messages().count(kPassed), 0);
            EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE").isValid());
            EXPECT_DOUBLE_EQ(box(w, t.units, t.tab)->value(), 2.5);
            // The trigger has to go before the next pass, which creates one of the same name.
            // Cancel then drops the unsaved 2.5, so closing the window has no change to ask about.
            program.db().execute("DROP TRIGGER refuse");
            press(w, "cmdCancel2");
        });
    }
}

TEST_F(InfantFunding, TheTransferTabShowsTheRowsOfTheChosenDirectionOnly)
{
    Database& db = program.db();
    // The form row is written directly, so the window opens with its tabs unlocked and no
    // recipient has to be chosen. No status row is made with it; the first save in the window does
    // that.
    db.execute("INSERT INTO InfantFunding (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, InPmtType) "
               "VALUES (41, 69005, 2003, 2, 4101, 'SELPA AU')");
    // Three rows in from Quillon Unified, two out to it; the units tell them apart. Rows show in key order.
    const struct {
        int district;
        int type;
        double units;
    } transfers[] = {{68841, 1, 1}, {68858, 2, 4}, {69005, 1, 2}, {68841, 2, 5}, {68858, 1, 3}};
    for (const auto& t : transfers)
        db.execute("INSERT INTO InfantFundingTransfer (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, "
                   "SelpaAU, SelpaAuSchoolId, SelpaDist, SelpaDistSchoolId, TrType, TrSDC1) "
                   "VALUES (41, 69005, 2003, 2, 4101, 73759, 0, ?, 0, ?, ?)",
                   {t.district, t.type, t.units});
    logonAs("Lena Voss", "2");
    open([&](frmInfantFunding& w) {
        settle();
        const int tab = frmInfantFunding::Transfer;
        auto unitsShown = [&] { return box(w, "TrSDC1", tab)->value(); };
        QComboBox* direction = w.transferType();
        // Goes by keys from any state of the list. With no choice, Down once gives "In" and twice
        // "Out"; from "Out", Up gives "In". The loop ends as soon as the text is right, and two
        // steps are enough.
        auto choose = [&](const char* text) {
            direction->setFocus();
            const bool up = text == QLatin1String("In") && direction->currentIndex() >= 0;
            for (int i = 0; i < 2 && direction->currentText() != QLatin1String(text); ++i)
                key(direction, up ? Qt::Key_Up : Qt::Key_Down);
            ASSERT_EQ(direction->currentText(), text);
        };
        // Packs the four buttons into one text in the order first, previous, next, last. So "0011"
        // is the first of several rows and "1100" the last.
        auto moves = [&] {
            return QString::fromLatin1("%1%2%3%4")
                .arg(w.button("cmdMoveFirst2")->isEnabled())
                .arg(w.button("cmdMovePrevious2")->isEnabled())
                .arg(w.button("cmdMoveNext2")->isEnabled())
                .arg(w.button("cmdMoveLast2")->isEnabled());
        };
        showPage(w, tab);
        // The direction frame stands beside the bar's controls, all inside the window.
        auto inWindow = [&](QWidget* c) { return QRect(c->mapTo(&w, QPoint()), c->size()); };
        const QRect frame = inWindow(w.findChild<QWidget*>("FrameTransfer"));
        EXPECT_TRUE(w.rect().contains(frame));
        for (const char* name : {"cmdMoveFirst2", "cmdAddNew2", "cmdDelete2", "cmdClose2"}) {
            EXPECT_FALSE(frame.intersects(inWindow(w.button(name)))) << name;
            EXPECT_TRUE(w.rect().contains(inWindow(w.button(name)))) << name;
        }
        choose("Out");
        EXPECT_EQ(position(w), "1 of 2");
        EXPECT_EQ(moves(), "0011");
        EXPECT_DOUBLE_EQ(unitsShown(), 5);
        press(w, "cmdMoveLast2");
        EXPECT_EQ(position(w), "2 of 2");
        EXPECT_EQ(moves(), "1100");
        EXPECT_DOUBLE_EQ(unitsShown(), 4);
        choose("In");
        EXPECT_EQ(position(w), "1 of 3");
        EXPECT_DOUBLE_EQ(unitsShown(), 1);
        EXPECT_EQ(w.page(tab)->findChild<QLabel*>("lblAU")->text(), "Sending SELPA AU");

        // While the page holds a change the direction cannot be changed; Cancel frees it.
        type(w, "TrSDC1", "9", tab);
        EXPECT_FALSE(direction->isEnabled());
        press(w, "cmdCancel2");
        EXPECT_TRUE(direction->isEnabled());
        EXPECT_DOUBLE_EQ(unitsShown(), 1);

        // A save on "In" certifies the "Out" rows too.
        type(w, "TrSDC1", "1.25", tab);
        press(w, "cmdRecalculate2");
        const LeaKey selpa{.county = 41, .district = 69005, .school = 4101, .year = 2003, .period = 2, .form = 102};
        EXPECT_EQ(status("CERTIFICATE_NUMBER").toInt(), InfantFundingRules::certificate(db, selpa).number);
        // The form row, three rows in and two rows out make 6. Counting only the direction in
        // front would give 4.
        EXPECT_EQ(status("NUM_RECORD").toInt(), 6);

        // The "Out" rows deleted one by one: no "In" row is shown under the "Out" captions.
        choose("Out");
        // Each pass deletes the row in front and expects what is left: one row, then none. The tab
        // has to stay on "Out" when it is empty, with zero units and a disabled page, rather than
        // fall back to the three "In" rows.
        for (const char* left : {"1 of 1", " 0 of 0 "}) {
            program.prompts().answer(Prompter::Answer::Yes);
            press(w, "cmdDelete2");
            EXPECT_EQ(position(w), left);
        }
        EXPECT_EQ(program.prompts().lastMessage(), kAddNew);
        EXPECT_DOUBLE_EQ(unitsShown(), 0);
        EXPECT_FALSE(w.page(tab)->isEnabled());
        EXPECT_EQ(w.page(tab)->findChild<QLabel*>("lblAU")->text(), "Receiving SELPA AU");
        EXPECT_EQ(stored("SELECT COUNT(*) FROM InfantFundingTransfer WHERE TrType = 1 AND PERIOD_ID = 2").toInt(), 3);
        // One form row and the three "In" rows remain, so the count drops from 6 to 4.
        EXPECT_EQ(status("NUM_RECORD").toInt(), 4);
        choose("In");
        EXPECT_EQ(position(w), "1 of 3");
    });
}

TEST_F(InfantFunding, TheReminderComesBackWhenAWindowOpenedFromTheScreenCloses)
{
    logonAs("Lena Voss", "2");
    open([&](frmInfantFunding& w) {
        settle();
        auto reminders = [&] { return program.prompts().messages().count(kSaveFirst); };
        EXPECT_EQ(reminders(), 1);
        // The print choice is modal and holds up the trigger below, so closing it is queued
        // beforehand. The object name makes sure that it is this window that gets closed.
        QTimer::singleShot(0, [] {
            QWidget* choice = QApplication::activeModalWidget();
            ASSERT_TRUE(choice);
            EXPECT_EQ(choice->objectName(), "frmInfantFundingPrintChoice");
            choice->close();
        });
        w.findChild<QAction*>("mnuFile_Print")->trigger();
        // The window manager hands the activation back (offscreen does not).
        QApplication::setActiveWindow(&w);
        settle();
        EXPECT_EQ(reminders(), 2);
    });
}

// Closes from the second bar with an empty tab in front, after two saves and a delete. The reason
// still has to be asked, and only once for all three changes.
TEST_F(InfantFunding, PriorYearCorrectionIsAskedWhenClosingOnATabOfRowsAfterARowDelete)
{
    logonInPriorYear();
    open([&](frmInfantFunding& w) {
        settle();
        chooseRecipient(w);
        press(w, "cmdRecalculate");
        addAllocationRow(w);
        press(w, "cmdRecalculate2");
        // The only row deleted: the tab is empty, the form row stays.
        program.prompts().answer(Prompter::Answer::Yes);
        press(w, "cmdDelete2");
        EXPECT_EQ(position(w), " 0 of 0 ");
        press(w, "cmdClose2");
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(correctionPrompts, 1);
}

TEST_F(InfantFunding, TheFirstBarRefusesADeleteWithoutAFormRowAndAPrintOfUnsavedChangesAndCancelsToTheStoredForm)
{
    // An allocation row stored without its form row.
    program.db().execute("INSERT INTO InfantFundingAllocation (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, "
                         "SCHOOL_ID, SelpaAUDist, SelpaAUDistSchoolId, P1AllocSDC1Se) VALUES "
                         "(41, 69005, 2003, 2, 4101, 68841, 0, 1)");
    logonAs("Lena Voss", "2");
    open([&](frmInfantFunding& w) {
        settle();
        const double prefilled = box(w, "InAllocSDC1")->value();
        // Without a form row the delete is refused before any question, and it leaves the stray
        // allocation row in place.
        press(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(), "No record(s) to delete");
        EXPECT_EQ(rows("InfantFundingAllocation"), 1);

        // Cancel without a form row: the typed value goes, the prefill stays.
        type(w, "InSeSDC1", "2");
        // With a change pending the print stops at the message and opens no choice window, so
        // nothing has to be queued to close one.
        w.findChild<QAction*>("mnuFile_Print")->trigger();
        EXPECT_EQ(program.prompts().lastMessage(), "Current record not saved and cannot be printed");
        press(w, "cmdCancel");
        EXPECT_DOUBLE_EQ(box(w, "InSeSDC1")->value(), 0);
        EXPECT_DOUBLE_EQ(box(w, "InAllocSDC1")->value(), prefilled);
        EXPECT_FALSE(w.host().dirty());
        // Cancel does not unlock the tabs: there is still no form row, whatever was typed.
        EXPECT_FALSE(w.selector()->isEnabled());

        // Cancel of a saved form: its stored values and an open selector are back.
        program.db().execute("DELETE FROM InfantFundingAllocation");
        saveFormRow(w);
        type(w, "InSeSDC1", "3");
        EXPECT_FALSE(w.selector()->isEnabled());
        press(w, "cmdCancel");
        // The form was saved without severe units, so Cancel brings back the stored 0 in place of
        // the typed 3.
        EXPECT_DOUBLE_EQ(box(w, "InSeSDC1")->value(), 0);
        EXPECT_FALSE(w.host().dirty());
        EXPECT_TRUE(w.selector()->isEnabled());
    });
}

TEST_F(InfantFunding, TheWholeFormDeleteAtP1LeavesTheLaterPeriodsAndNoPrefillWithoutTheSelpasOwnParameters)
{
    Database& db = program.db();
    // Takes away the SELPA's own parameters. The stored P-1 form still shows its 9.5 units, but
    // after the delete there is nothing to prefill from and the box falls to 0.
    db.execute("DELETE FROM LeaSelpaParams WHERE school_id = 4101");
    checkedStatus(db, 2);
    checkedStatus(db, 3);
    db.execute("INSERT INTO DARV_FORM_NOTES (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
               "FORM_NAME, FORM_NOTE) VALUES (2003, 1, 41, 69005, 4101, 'infantfunding', 'A note')");
    logonAs("Lena Voss", "2");
    // Set after the logon, which names period 2, so that the window works on period 1. The rows
    // and status helpers are fixed to period 2, which is why this test has its own counter.
    gGlobal().ReportPeriod = 1;
    auto atP1 = [&](const char* table) {
        return stored(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PERIOD_ID = 1").arg(QLatin1String(table))).toInt();
    };
    open([&](frmInfantFunding& w) {
        settle();
        EXPECT_DOUBLE_EQ(box(w, "InAllocSDC1")->value(), 9.5);
        // Whichever allocation row is shown, all go.
        showPage(w, frmInfantFunding::Allocation);
        press(w, "cmdMoveLast2");
        EXPECT_EQ(position(w), "2 of 2");
        showPage(w, frmInfantFunding::Units);
        program.prompts().answer(Prompter::Answer::No);
        press(w, "cmdDelete");
        // The first tab's question warns that all the form's data goes, while the justification
        // and the tabs of rows ask only the short question.
        EXPECT_EQ(program.prompts().lastMessage(),
                  "This will delete all other infant funding data, if available.\nDo you really want to delete?");
        EXPECT_EQ(atP1("InfantFunding"), 1);
        program.prompts().answer(Prompter::Answer::Yes);
        press(w, "cmdDelete");
        EXPECT_DOUBLE_EQ(box(w, "InAllocSDC1")->value(), 0);
        EXPECT_FALSE(w.selector()->isEnabled());
    });
    EXPECT_EQ(atP1("InfantFunding") + atP1("InfantFundingAllocation") + atP1("InfantFundingTransfer"), 0);
    // The note kept for the form in DARV_FORM_NOTES goes with the form, although its form name is
    // stored in small letters.
    EXPECT_EQ(atP1("DARV_FORM_NOTES"), 0);
    // Named with its class because the one-argument status of this fixture hides the longer one of
    // the base class.
    EXPECT_FALSE(FormsGridFixture::status("CERTIFICATE_NUMBER", 102, 69005, 1, 4101).isValid());
    EXPECT_EQ(FormsGridFixture::status("NUM_RECORD", 102, 69005, 1, 4101).toInt(), 0);
    for (int later : {2, 3}) {
        // Deleting at P-1 leaves the results of both later periods as they were planted, whereas a
        // save at P-2 clears the errors, warnings and check date of the Annual.
        EXPECT_EQ(FormsGridFixture::status("NUM_ERROR", 102, 69005, later, 4101).toInt(), 2) << later;
        EXPECT_EQ(FormsGridFixture::status("CERTIFICATE_NUMBER", 102, 69005, later, 4101).toInt(), 77) << later;
    }
}

TEST_F(InfantFunding, TheJustificationHoldsAt255CharactersIsRefilledTrimmedAndBlanksAreNoJustification)
{
    // The demo's P-1 form operates fewer units than it was allocated.
    program.db().execute("UPDATE InfantFunding SET Justification = '  Moved.' || char(10) || 'Second line  ' "
                         "WHERE PERIOD_ID = 1");
    logonAs("Lena Voss", "2");
    gGlobal().ReportPeriod = 1;
    const QString storedText = "SELECT Justification FROM InfantFunding WHERE PERIOD_ID = 1";
    open([&](frmInfantFunding& w) {
        settle();
        showPage(w, frmInfantFunding::Justification);
        auto* text = w.page(frmInfantFunding::Justification)->findChild<QPlainTextEdit*>("txtJustification");
        ASSERT_TRUE(text);
        EXPECT_EQ(text->toPlainText(), "Moved.\nSecond line");
        EXPECT_FALSE(w.host().dirty());

        // Typed over, 260 characters leave 255.
        text->setFocus();
        // The focus has to settle before typing so that the old text is replaced. The result
        // consists of the new letters alone, with nothing left of the two stored lines.
        settle();
        // The limit holds while typing: 255 letters go in and the last five key presses are
        // ignored, so the save receives a text that already fits.
        for (int i = 0; i < 260; ++i)
            key(text, Qt::Key_A, {}, "a");
        EXPECT_EQ(text->toPlainText(), QString(255, 'a'));
        press(w, "cmdRecalculate");
        EXPECT_EQ(stored(storedText).toString(), QString(255, 'a'));

        // Blanks only: tab 4 saves them silently and has nothing to delete; tab 1 asks for the justification.
        text->setFocus();
        settle();
        for (int i = 0; i < 3; ++i)
            key(text, Qt::Key_Space, {}, " ");
        // Cleared so that the count covers only the save and the check made on this tab.
        program.prompts().clear();
        press(w, "cmdRecalculate");
        press(w, "cmdEditCheck");
        EXPECT_EQ(program.prompts().messages().count(
                      "Please complete the programmatic justification for redistribution of units"),
                  0);
        // Trimmed before comparing, so it does not matter whether the three blanks are stored as
        // typed or as an empty text.
        EXPECT_EQ(stored(storedText).toString().trimmed(), "");
        press(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(), "Nothing to delete");
        showPage(w, frmInfantFunding::Units);
        // The same stored blanks now bring up the request, because the first tab compares operated
        // with allocated units and takes a blank text as no justification.
        press(w, "cmdRecalculate");
        EXPECT_EQ(program.prompts().lastMessage(),
                  "Please complete the programmatic justification for redistribution of units");
    });
}
