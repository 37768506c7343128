/*
 * Opens entry screens from the forms grid, sends them key events and checks three things: which
 * questions were asked, whether the window still stands, and what the database holds afterwards.
 * The scripted prompter ties these together, so an answer has to be set before the key that raises
 * its question. Scenarios run inside openFromGrid while the window is open, and checks on stored
 * values follow once it has returned. Note windows are modal and need their scenario queued ahead
 * of the shortcut that opens them.
 */
#include "FormsGridFixture.h"
#include "screens/QStringPrint.h"

#include "framework/ctlTabCombo.h"
#include "screens/att_cs_rl/frmATT_CS_RL.h"
#include "screens/charter/DaysPage.h"

#include <QComboBox>
#include <QPlainTextEdit>

// Keys on the entry screens opened from the forms grid: Escape takes the
// Close path, a menu shortcut reaches its item whatever box has the focus,
// and the note window takes what is typed at once.
namespace {

constexpr int kTamsin = 69005; // a unified district; its charter Cedar Loop runs tracks A to C
const QString kSaveQuestion = QStringLiteral("Do you want to save the data?");

class EntryWindowKeys : public FormsGridFixture {
protected:
    // Counts from the last prompts().clear(), so a test that loops over screens has to clear first
    // or the totals carry over.
    int saveQuestions() { return int(program.prompts().messages().count(kSaveQuestion)); }
    // Table and column names cannot be bound as SQL parameters, so they are put into the text; the
    // period and the district are bound. SCHOOL_ID = 0 picks the row of the district itself.
    QVariant stored(const char* table, const char* column, int period)
    {
        return program.db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = ? AND "
                                                  "SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0")
                                       .arg(QLatin1String(column), QLatin1String(table)),
                                   {period, kTamsin});
    }
    static void typeText(QWidget* target, const QString& text) { TypedKeys::typeText(target, text); }
    // Runs the scenario on the modal window that the action opens.
    static void onModal(const std::function<void(QWidget&)>& scenario)
    {
        // Must be queued before the key that opens the window: that key press does not return
        // until the modal window closes, and the timer fires inside the window's own event loop.
        // The scenario is copied into the timer because onModal has returned by then, and it has
        // to close the window itself.
        QTimer::singleShot(0, [scenario] {
            QWidget* window = QApplication::activeModalWidget();
            // A failed assertion here leaves only this lambda, not the test that queued it.
            ASSERT_NE(window, nullptr);
            QApplication::setActiveWindow(window); // as the window manager does
            scenario(*window);
        });
    }
};

struct Screen {
    int form;
    const char* table;
    const char* column;
};
// The column serves twice, as the name of the box on the screen and as the column read back from
// the table.
const Screen kScreens[] = {{21, "ATT_SD", "ELEM_REGSCHL_KINDER"}, {27, "SE_RURUV_ROCPH", "ADA_DEAF_PERSONS"}};

} // namespace

TEST_F(EntryWindowKeys, EscapeWithUnsavedEditsAsksAsCloseDoesAndAnEscapedQuestionKeepsTheEdits)
{
    logonAs("Priya Lindqvist", "2");
    for (const Screen& s : kScreens) {
        SCOPED_TRACE(s.table);
        program.prompts().clear();
        // Kept to show at the end that answering No stored nothing of the typed 8.
        const QVariant before = stored(s.table, s.column, 2);
        openFromGrid(kTamsin, s.form, [&](EntryHostWindow& w) {
            type(w, s.column, "8");
            program.prompts().answer(Prompter::Answer::Cancel); // the question escaped
            key(box(w, s.column), Qt::Key_Escape);
            EXPECT_EQ(saveQuestions(), 1);
            EXPECT_TRUE(w.isVisible());
            EXPECT_TRUE(w.host().dirty());

            // The first Cancel left the window open and its edits unsaved, so closing it by the
            // window's own close must raise the same question a second time.
            program.prompts().answer(Prompter::Answer::Cancel);
            w.close();
            EXPECT_EQ(saveQuestions(), 2) << "the close box asks again";
            EXPECT_TRUE(w.isVisible());

            // No drops the edits and lets the window go, which brings the count for this screen to
            // 3: Escape, close, Escape.
            program.prompts().answer(Prompter::Answer::No);
            key(box(w, s.column), Qt::Key_Escape);
            EXPECT_FALSE(w.isVisible());
        });
        EXPECT_EQ(saveQuestions(), 3);
        EXPECT_EQ(stored(s.table, s.column, 2), before);
    }

    // Escape on a window without edits closes it without a question.
    program.prompts().clear();
    openFromGrid(kTamsin, 27, [&](EntryHostWindow& w) {
        key(box(w, "ADA_DEAF_PERSONS"), Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(saveQuestions(), 0);

    // Yes saves and closes.
    program.prompts().answer(Prompter::Answer::Yes);
    openFromGrid(kTamsin, 27, [&](EntryHostWindow& w) {
        type(w, "ADA_DEAF_PERSONS", "8");
        key(box(w, "ADA_DEAF_PERSONS"), Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    // The 8 typed above is in the period 2 row, so Yes saved before the window closed.
    EXPECT_DOUBLE_EQ(stored("SE_RURUV_ROCPH", "ADA_DEAF_PERSONS", 2).toDouble(), 8);
}

TEST_F(EntryWindowKeys, TheSecondEscapeAfterClosingTheTrackListAsks)
{
    logonAs("Juno Calder", "3");
    openFromGrid(kTamsin, 41, [&](EntryHostWindow& host) {
        auto& w = static_cast<frmATT_CS_RL&>(host);
        type(w, "ELEM_REGSCHL_KINDER", "5");
        QApplication::setActiveWindow(&w);
        // Bounded by the page count, so a selector that does not reach index 3 ends the loop
        // instead of turning forever.
        for (int turns = 0; turns < w.selector()->pageCount() && w.selector()->CurrentIndex() != 3; ++turns)
            w.selector()->NextControl();
        QComboBox* tracks = w.daysPage()->trackList();
        ASSERT_TRUE(tracks->isEnabled());
        tracks->setFocus();
        tracks->showPopup();
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr);
        // Sent to the popup and not to the combo box, since an open popup is what receives the
        // keys.
        key(popup, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(saveQuestions(), 0) << "the first Escape closes the list only";

        program.prompts().answer(Prompter::Answer::Cancel);
        key(tracks, Qt::Key_Escape);
        EXPECT_EQ(saveQuestions(), 1);
        EXPECT_TRUE(w.isVisible());
        // Left for the question raised when the window goes away after this scenario; that one
        // makes the total of 2 checked below.
        program.prompts().answer(Prompter::Answer::No);
    });
    EXPECT_EQ(saveQuestions(), 2);
}

TEST_F(EntryWindowKeys, MenuShortcutsReachTheirItemsAndNeverEditTheFocusedBox)
{
    logonAs("Priya Lindqvist", "2");
    openFromGrid(kTamsin, 27, [&](EntryHostWindow& w) {
        type(w, "ADA_DEAF_PERSONS", "8");
        NumericBox* b = box(w, "ADA_DEAF_PERSONS");
        b->setFocus();
        const QString typed = b->text();
        // With an empty box, the later comparisons could not show that a shortcut had deleted
        // something.
        ASSERT_FALSE(typed.isEmpty());

        key(b, Qt::Key_U, Qt::ControlModifier);
        // Asserted and not merely expected, because back() on an empty list is undefined.
        ASSERT_FALSE(program.prompts().shown().empty());
        EXPECT_EQ(program.prompts().shown().back().kind, "printer") << "Ctrl+U opens Printer Setup";
        EXPECT_EQ(b->text(), typed);

        // With every item shut, no shortcut edits the box either.
        QList<QAction*> items;
        // A disabled action no longer takes its shortcut, so the key goes on to the focused box,
        // whose own editing keys could then change the text.
        for (QAction* a : w.findChildren<QAction*>())
            if (!a->shortcut().isEmpty()) {
                a->setEnabled(false);
                items << a;
            }
        // Guards the loop below against passing with few or no shortcuts to try.
        ASSERT_GE(items.size(), 7);
        for (QAction* a : items) {
            const QKeyCombination k = a->shortcut()[0];
            b->setFocus();
            b->home(false); // Ctrl+K of a line edit would cut from here
            key(b, k.key(), k.keyboardModifiers());
            EXPECT_EQ(b->text(), typed) << a->objectName().toStdString();
        }
        // Needed before Ctrl+S, which would not reach a disabled save item.
        for (QAction* a : items)
            a->setEnabled(true);

        b->setFocus();
        key(b, Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(w.host().dirty()) << "Ctrl+S saved";
    });
    EXPECT_DOUBLE_EQ(stored("SE_RURUV_ROCPH", "ADA_DEAF_PERSONS", 2).toDouble(), 8);
    // Ctrl+S had already cleared the unsaved state, so closing the window had nothing to ask.
    EXPECT_EQ(saveQuestions(), 0);
}

TEST_F(EntryWindowKeys, TheNoteWindowTakesTypingAtOnceAndStoresNoEmptyNote)
{
    logonAs("Priya Lindqvist", "2");
    auto notes = [&] {
        return program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES WHERE FORM_NAME = 'SE_RURUV_ROCPH' AND "
                                   "SCHOOL_DISTRICT_ID = ?", {kTamsin}).toInt();
    };
    openFromGrid(kTamsin, 27, [&](EntryHostWindow& w) {
        NumericBox* b = box(w, "ADA_DEAF_PERSONS");
        QApplication::setActiveWindow(&w);
        b->setFocus();
        // A space typed at once and Save: an empty note is not stored.
        onModal([&](QWidget& note) {
            ASSERT_EQ(note.objectName(), "frmFormNote");
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            EXPECT_EQ(focus->objectName(), "txtformnote");
            // A lone space counts as no note: Save answers "Nothing to save" and the table stays
            // without a row.
            typeText(focus, " ");
            note.findChild<QPushButton*>("cmdSave")->click();
            note.findChild<QPushButton*>("cmdClose")->click();
        });
        // Returns once the queued scenario has closed the note window, so the message and the row
        // count below are final.
        key(b, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(program.prompts().lastMessage(), "Nothing to save");
        EXPECT_EQ(notes(), 0);

        // onModal made the note window the active one, so the entry window has to be activated
        // again before its shortcut can work.
        QApplication::setActiveWindow(&w);
        b->setFocus();
        onModal([&](QWidget& note) {
            ASSERT_EQ(note.objectName(), "frmFormNote");
            typeText(QApplication::focusWidget(), "Checked by phone");
            note.findChild<QPushButton*>("cmdSave")->click();
            note.findChild<QPushButton*>("cmdClose")->click();
        });
        key(b, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(program.prompts().lastMessage(), "Notes saved");
    });
    EXPECT_EQ(program.db().scalar("SELECT FORM_NOTE FROM DARV_FORM_NOTES WHERE FORM_NAME = 'SE_RURUV_ROCPH' AND "
                                  "SCHOOL_DISTRICT_ID = ?", {kTamsin}).toString(),
              "Checked by phone");
}

// At P-1 the district has no attendance row yet: the note it types is
// refused, and the refusal leaves the text unsaved, so Close asks first.
TEST_F(EntryWindowKeys, ANoteRefusedBeforeTheFormsFirstSaveIsNotClosedAwayUnasked)
{
    logonAs("Priya Lindqvist", "1");
    openFromGrid(kTamsin, 21, [&](EntryHostWindow& w) {
        NumericBox* b = box(w, "ELEM_REGSCHL_KINDER");
        QApplication::setActiveWindow(&w);
        b->setFocus();
        onModal([&](QWidget& note) {
            ASSERT_EQ(note.objectName(), "frmFormNote");
            typeText(QApplication::focusWidget(), "Counts follow");
            mouseClick(note.findChild<QPushButton*>("cmdSave"));
            EXPECT_TRUE(program.prompts().lastMessage().startsWith("Cannot save now!\n\nSave the form first"));
            // Cancel must keep the note window open with its text; the No given further down
            // discards the text and closes it. Together they make the 2 questions counted after
            // the key returns.
            program.prompts().answer(Prompter::Answer::Cancel);
            mouseClick(note.findChild<QPushButton*>("cmdClose"));
            EXPECT_EQ(saveQuestions(), 1);
            EXPECT_TRUE(note.isVisible());
            program.prompts().answer(Prompter::Answer::No);
            mouseClick(note.findChild<QPushButton*>("cmdClose"));
            EXPECT_FALSE(note.isVisible());
        });
        key(b, Qt::Key_N, Qt::ControlModifier);
        EXPECT_EQ(saveQuestions(), 2);
    });
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES").toInt(), 0);
}

TEST_F(EntryWindowKeys, ResidenceAndSupplementScreensKeepTheirSize)
{
    struct Case {
        const char* contact;
        int district;
        int form;
        bool fixed;
    };
    // Form 21 is the counterexample, resizable and with a size grip; the other three must be
    // fixed.
    for (const Case& c : {Case{"Priya Lindqvist", kTamsin, 21, false}, Case{"Tomas Reyna", 68932, 22, true},
                          Case{"Priya Lindqvist", kTamsin, 25, true}, Case{"Colette Amsel", kTamsin, 50, true}}) {
        SCOPED_TRACE(c.form);
        logonAs(c.contact, "2");
        openFromGrid(c.district, c.form, [&](EntryHostWindow& w) {
            EXPECT_EQ(w.isSizeGripEnabled(), !c.fixed);
            // Equal minimum and maximum sizes are what makes a window fixed. Comparing the result
            // with the flag also fails a resizable screen that has become fixed.
            EXPECT_EQ(w.minimumSize() == w.maximumSize(), c.fixed);
            if (c.fixed) {
                EXPECT_EQ(w.size(), w.minimumSize());
            }
        });
    }
}
