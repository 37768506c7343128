/*
 * Drives the class size penalty window through its three tabs as a user would, with mouse and key
 * events, and checks the controls, the prompts and the stored rows. Each test logs on, opens the
 * window from the forms grid through open() and runs its scenario inside that call; what closing
 * the window did is checked after open() returns. The window, the prompts and the database are
 * shared state within a test, so steps build on the rows and selections left by earlier ones.
 * After saves and deletes the tests also compare the form's status row with a certificate computed
 * afresh from the stored rows.
 */
#include "FormsGridFixture.h"

#include "app/HelpWindow.h"
#include "framework/CertKeys.h"
#include "screens/csp/frmBRL_SD_CSP_NEW.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

// The class size penalty screen (form 24) opened from the forms grid by the
// demo's district contacts at the Annual period: Fennick Elementary (K-8),
// Tamsin Valley Unified (K-12), Harlow Union High (7-12) and the small
// district Orrin Lake Elementary.
namespace {

constexpr int kFennick = 68841;
constexpr int kTamsin = 69005;

// Helpers reach controls by their object names and act on them through events, so the window's own
// handlers run. The database helpers look at period 3, the Annual period.
class ClassSizeScreen : public FormsGridFixture {
protected:
    using Window = frmBRL_SD_CSP_NEW;

    void open(int district, const std::function<void(Window&)>& scenario)
    {
        openWindowFromGrid(district, 24, "frmBRL_SD_CSP_NEW", [&](QDialog& dialog) {
            // The cast rests on the window name given to openWindowFromGrid; a different name
            // there would make it invalid.
            auto& w = static_cast<Window&>(dialog);
            // Keyboard focus needs an active window: without one QApplication::focusWidget() would
            // not give the box that the Enter checks compare with.
            QApplication::setActiveWindow(&w);
            scenario(w);
            // Scenarios that already closed the window are left alone. The others are closed here,
            // so a test that ends with unsaved edits has to expect the question about saving.
            if (w.isVisible())
                w.close();
        });
    }
    // Looks the control up by type and object name. The result is used at once by the callers, so
    // a name must match a control of that type in the window.
    template <typename T = QPushButton> static T* child(Window& w, const char* name)
    {
        T* found = w.findChild<T*>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    static NumericBox* box(Window& w, const char* name) { return child<NumericBox>(w, name); }
    // scripts/screenshots.sh asks for pictures of the tabs.
    static void picture(Window& w, const char* name)
    {
        // Does nothing when the variable is unset or empty, so ordinary runs write no pictures.
        // Pending events are handled first so that the picture shows the finished tab.
        if (const QString folder = qEnvironmentVariable("TALLYROLL_SCREENSHOTS"); !folder.isEmpty()) {
            QApplication::processEvents();
            EXPECT_TRUE(w.grab().save(folder + "/" + name + ".png"));
        }
    }
    static bool enabled(Window& w, const char* name) { return child<QWidget>(w, name)->isEnabled(); }
    static QString counter(Window& w) { return child<QLineEdit>(w, "Text2")->text(); }
    // The row shown: average, number of classes and fraction.
    static QString shown(Window& w)
    {
        // Gives a row in one string, for example "22/1/0.5" for average size 22, one class and
        // half the period.
        return QStringLiteral("%1/%2/%3")
            .arg(box(w, "txtAVG_CLASS_ENROLL_SIZE")->value())
            .arg(box(w, "txt_NO_CLASSES_SIZE")->value())
            .arg(box(w, "txt_FRACTION")->value());
    }
    // Chooses a list entry as a click in the drop-down does.
    static void choose(Window& w, const char* list, const QString& text)
    {
        auto* combo = child<QComboBox>(w, list);
        const int i = combo->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        // Setting the index from code does not send activated, which Qt keeps for a user's choice,
        // so the signal is sent by hand afterwards. The index is set first, as a handler would
        // find it in a real click.
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    static void chooseRows(Window& w, const char* grade, const char* period)
    {
        choose(w, "cboGrade", grade);
        choose(w, "cboFullPeriod", period);
    }
    static void tab(Window& w, int index) { child<QTabWidget>(w, "SSTabGrade")->setCurrentIndex(index); }
    static void press(Window& w, const char* button)
    {
        // Sends press and release to the button's centre instead of calling click(). The button
        // must be enabled, as a disabled one would swallow the events and the scenario would go on
        // from a wrong state.
        QPushButton* b = child(w, button);
        ASSERT_TRUE(b->isEnabled()) << button;
        const QPointF at = QRectF(b->rect()).center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The last button argument is the state after the event: the left button is down after
            // the press and none is down after the release.
            QMouseEvent event(type, at, b->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(b, &event);
        }
    }
    // Types over the box's value as a user who selected it all.
    static void type(Window& w, const char* name, const QString& text)
    {
        // Clears the box with Backspace over the selection and then sends one key for each
        // character. Only digits and a point are supported: "18.5" becomes Key_1, Key_8,
        // Key_Period, Key_5.
        NumericBox* b = box(w, name);
        ASSERT_TRUE(b->isEnabled()) << name;
        b->setFocus();
        b->selectAll();
        key(b, Qt::Key_Backspace, {}, QStringLiteral("\b"));
        for (const QChar c : text)
            key(b, c == '.' ? Qt::Key_Period : Qt::Key_0 + c.digitValue(), {}, QString(c));
    }
    static QStringList items(Window& w, const char* list)
    {
        QStringList out;
        auto* l = child<QListWidget>(w, list);
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    static void select(Window& w, const char* list, const QStringList& texts)
    {
        auto* l = child<QListWidget>(w, list);
        l->clearSelection();
        // Sets the state of each entry, so entries missing from texts end up unselected. A text
        // that is not in the list is passed over without a failure.
        for (int i = 0; i < l->count(); ++i)
            l->item(i)->setSelected(texts.contains(l->item(i)->text()));
    }
    int rows(int district, const char* condition = "1 = 1")
    {
        // The condition is placed into the SQL after AND without parentheses, so it has to be a
        // chain of ANDs; a bare OR would count rows of other districts and periods.
        return program.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM BRL_SD_CSP_NEW WHERE PERIOD_ID = 3 AND SCHOOL_DISTRICT_ID = ? "
                                   "AND %1").arg(QLatin1String(condition)),
                    {district})
            .toInt();
    }
    // The status row holds the certificate over every row of the district, 'S' rows included.
    void expectStatusOverEveryRow(int district)
    {
        // Reads the rows back from the table and computes the certificate with CertKeys in the
        // table's own sort order. A save that changed rows without renewing the status row fails
        // here, even if the row count stayed the same.
        Recordset all = clsDataAccess::read(
            program.db(), "SELECT * FROM BRL_SD_CSP_NEW WHERE PERIOD_ID = 3 AND SCHOOL_DISTRICT_ID = ?", {district});
        EXPECT_EQ(status("NUM_RECORD", 24, district, 3).toInt(), all.RecordCount());
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 24, district, 3).toInt(),
                  CertKeys::GetGroupCertKey(all, CertKeys::GetSortOrder({}, "BRL_SD_CSP_NEW")));
    }
    // The grades are put into the SQL as text and not bound, so the caller can pass the word NULL
    // for a district without a span. SCHOOL_ID = 0 picks the district's own row.
    void spanOf(int district, const char* low, const char* high)
    {
        program.db().execute(QStringLiteral("UPDATE TKM_LEAS SET LOWEST_GRADE = %1, HIGHEST_GRADE = %2 WHERE "
                                            "SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0").arg(low, high),
                             {district});
    }
};

TEST_F(ClassSizeScreen, TheGradeSpanDecidesWhichChoicesAndTabsOpen)
{
    struct Case {
        const char* low;
        const char* high;
        bool kinder, grades1to3, grades4to8, small;
    };
    // The span opens a choice where it overlaps it: 1-12 leaves out kindergarten only, and 4-8
    // closes both K-3 choices. A span of NULL closes nothing, and the small schools tab stays open
    // in each case.
    const Case cases[] = {
        {"0", "8", true, true, true, true},      {"1", "12", false, true, true, true},
        {"1", "3", false, true, false, true},    {"4", "8", false, false, true, true},
        {"NULL", "NULL", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.low) + "-" + c.high);
        // The span is written before the window opens, so each case starts with a fresh window
        // over the changed district row.
        spanOf(kFennick, c.low, c.high);
        logonAs("Maren Oakes", "3");
        open(kFennick, [&](Window& w) {
            EXPECT_TRUE(w.windowTitle().startsWith("Class Size Penalties \\ "));
            EXPECT_TRUE(w.windowTitle().endsWith(" \\ Marrow County \\ Fennick Elementary"))
                << w.windowTitle().toStdString();
            EXPECT_FALSE(enabled(w, "cmdAddNew")) << "nothing chosen";
            EXPECT_EQ(counter(w), "");
            // Emptied here so that the check at the end of the scenario covers the choices and tab
            // changes: a closed choice has to stay silent.
            program.prompts().clear();
            chooseRows(w, "Kindergarten", "Full Second Period");
            EXPECT_EQ(enabled(w, "cmdAddNew"), c.kinder);
            // A closed choice leaves the counter blank, which differs from the "0 of 0" of an open
            // choice without rows.
            EXPECT_EQ(counter(w), c.kinder ? "1 of 2" : "");
            EXPECT_EQ(enabled(w, "txtAVG_CLASS_ENROLL_SIZE"), c.kinder);
            // Only the grade changes; the period picked above stays in force.
            choose(w, "cboGrade", "Grades 1-3");
            EXPECT_EQ(enabled(w, "cmdAddNew"), c.grades1to3);
            EXPECT_EQ(counter(w), c.grades1to3 ? "1 of 3" : "");
            tab(w, 1);
            EXPECT_EQ(enabled(w, "txt_NO_PUPILS_ENROLL"), c.grades4to8);
            EXPECT_EQ(enabled(w, "cmdSave2"), c.grades4to8);
            // The district's row holds 480 pupils in each case, but a closed tab shows 0 instead
            // of the stored figure.
            EXPECT_EQ(box(w, "txt_NO_PUPILS_ENROLL")->value(), c.grades4to8 ? 480 : 0);
            tab(w, 2);
            EXPECT_EQ(enabled(w, "lstAvailableSchools"), c.small);
            EXPECT_EQ(enabled(w, "cmdSave3"), c.small);
            EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
        });
    }
    // Harlow Union High (7-12) opens with the K-3 choices closed; Sedgeport Joint High (9-12) does not open.
    logonAs("Gus Ferreira", "3");
    open(68858, [&](Window& w) {
        chooseRows(w, "Grades 1-3", "Full Second Period");
        EXPECT_FALSE(enabled(w, "cmdAddNew"));
        tab(w, 1);
        // 7-12 still overlaps grades 4-8, so this tab stays open while K-3 is closed.
        EXPECT_TRUE(enabled(w, "cmdSave2"));
    });
    logonAs("Tomas Reyna", "3");
    clickRefusedForm(68932, 24);
    EXPECT_EQ(program.prompts().lastMessage(), "This entry screen is not applicable for Sedgeport Joint High");
}

// One window goes through the whole life of the kindergarten rows, so each counter depends on the
// rows saved before it. The full period list starts with sizes 24 and 31 and gains 27.
TEST_F(ClassSizeScreen, KindergartenRowsMoveAddSaveEditAndCancelWithEachCheck)
{
    logonAs("Maren Oakes", "3");
    open(kFennick, [&](Window& w) {
        chooseRows(w, "Kindergarten", "Full Second Period");
        picture(w, "class-size-k3");
        EXPECT_EQ(counter(w), "1 of 2");
        EXPECT_EQ(shown(w), "24/3/1");
        EXPECT_FALSE(enabled(w, "txt_FRACTION"));
        // At the first row the backward move is disabled, and at the last row the move to the end
        // is.
        EXPECT_FALSE(enabled(w, "cmdMovePrevious"));
        press(w, "cmdMoveNext");
        EXPECT_EQ(counter(w), "2 of 2");
        EXPECT_EQ(shown(w), "31/2/1");
        EXPECT_FALSE(enabled(w, "cmdMoveLast"));
        press(w, "cmdMoveFirst");
        EXPECT_EQ(counter(w), "1 of 2");

        // A new row: the checks in their order, then the duplicate rule.
        press(w, "cmdAddNew");
        EXPECT_EQ(counter(w), "New");
        // The fraction of a new full period row is preset to 1 and its box is closed. For the
        // shorter period further down it starts at 0 and has to be typed.
        EXPECT_EQ(shown(w), "0/0/1");
        // While a new row is open the other tab, the grade list and printing are closed, so the
        // row cannot be left half entered. They come back after the save.
        EXPECT_FALSE(child<QTabWidget>(w, "SSTabGrade")->isTabEnabled(1));
        EXPECT_FALSE(enabled(w, "cboGrade"));
        EXPECT_FALSE(child<QAction>(w, "mnuFile_Print")->isEnabled());
        program.prompts().clear();
        // The first save fails on the zeros. The second has valid figures but repeats size 24; its
        // 5 classes against the stored 3 make no difference, so the duplicate rule goes by the
        // size.
        press(w, "cmdSave");
        type(w, "txtAVG_CLASS_ENROLL_SIZE", "24");
        type(w, "txt_NO_CLASSES_SIZE", "5");
        press(w, "cmdSave");
        EXPECT_EQ(program.prompts().messages(),
                  QStringList({"Invalid data. Cannot save", "Record already exists. Cannot save"}));
        EXPECT_EQ(counter(w), "New");
        type(w, "txtAVG_CLASS_ENROLL_SIZE", "27");
        press(w, "cmdSave");
        // The counter follows the sort by size and not the order of entry: 27 lands between 24 and
        // 31, which makes it 2 of 3.
        EXPECT_EQ(counter(w), "2 of 3");
        EXPECT_EQ(shown(w), "27/5/1");
        // The full period is stored as FULL_PERIOD = 0 and the shorter one as 1, the value deleted
        // near the end of this test.
        EXPECT_EQ(rows(kFennick, "GRADE = 'K' AND FULL_PERIOD = 0"), 3);
        expectStatusOverEveryRow(kFennick);
        EXPECT_EQ(status("NUM_ERROR", 24, kFennick, 3).toInt(), 0);
        EXPECT_TRUE(child<QTabWidget>(w, "SSTabGrade")->isTabEnabled(1));
        EXPECT_TRUE(enabled(w, "cboGrade"));

        // Editing: a changed count saves; an unchanged row or another row's size is refused.
        type(w, "txt_NO_CLASSES_SIZE", "6");
        // Typing alone puts the window into editing and closes the moves until the row is saved or
        // cancelled.
        EXPECT_FALSE(enabled(w, "cmdMoveFirst"));
        press(w, "cmdSave");
        EXPECT_EQ(counter(w), "2 of 3");
        EXPECT_EQ(shown(w), "27/6/1");
        program.prompts().clear();
        // Typing the same 27 again still counts as an edit, but the save finds nothing new and is
        // refused. Size 31 is refused with the same message because the second row already has it.
        type(w, "txtAVG_CLASS_ENROLL_SIZE", "27");
        press(w, "cmdSave");
        type(w, "txtAVG_CLASS_ENROLL_SIZE", "31");
        press(w, "cmdSave");
        EXPECT_EQ(program.prompts().messages(),
                  QStringList({"Record already exists. Cannot update", "Record already exists. Cannot update"}));
        // Cancel goes back to the last saved figures, 27 and 6, and stays on the same row.
        press(w, "cmdCancel");
        EXPECT_EQ(shown(w), "27/6/1");
        EXPECT_EQ(counter(w), "2 of 3");
        EXPECT_TRUE(enabled(w, "cmdMoveFirst"));
        expectStatusOverEveryRow(kFennick);

        // Less than full period: the fraction is checked and in the Enter cycle.
        choose(w, "cboFullPeriod", "Less than Full Second Period");
        EXPECT_EQ(counter(w), "1 of 1");
        EXPECT_EQ(shown(w), "22/1/0.5");
        press(w, "cmdAddNew");
        EXPECT_EQ(shown(w), "0/0/0");
        type(w, "txtAVG_CLASS_ENROLL_SIZE", "22");
        type(w, "txt_NO_CLASSES_SIZE", "2");
        program.prompts().clear();
        // The range check comes before the duplicate check: fraction 1 is outside the open range 0
        // to 1, and only with 0.5 does the clash with the stored 22/1/0.5 show.
        type(w, "txt_FRACTION", "1");
        press(w, "cmdSave");
        type(w, "txt_FRACTION", "0.5");
        press(w, "cmdSave");
        EXPECT_EQ(program.prompts().messages(),
                  QStringList({"Fraction of period in session for less than full second period should be greater "
                               "than 0 and less than 1",
                               "Record already exists. Cannot save"}));
        // The fraction is part of what makes a row unique here: size 22 with 0.25 is accepted
        // beside size 22 with 0.5. It sorts before it, so the new row is 1 of 2.
        type(w, "txt_FRACTION", "0.25");
        press(w, "cmdSave");
        EXPECT_EQ(counter(w), "1 of 2");
        EXPECT_EQ(shown(w), "22/2/0.25");

        NumericBox* average = box(w, "txtAVG_CLASS_ENROLL_SIZE");
        average->setFocus();
        key(average, Qt::Key_Return, {}, "\r");
        EXPECT_EQ(QApplication::focusWidget(), box(w, "txt_NO_CLASSES_SIZE"));
        EXPECT_TRUE(enabled(w, "cmdSave")) << "Enter alone starts an edit";
        key(QApplication::focusWidget(), Qt::Key_Return, {}, "\r");
        EXPECT_EQ(QApplication::focusWidget(), box(w, "txt_FRACTION"));
        key(QApplication::focusWidget(), Qt::Key_Return, {}, "\r");
        EXPECT_EQ(QApplication::focusWidget(), average);
        // Enter has started an edit, so it is cancelled before the other period is chosen.
        press(w, "cmdCancel");
        choose(w, "cboFullPeriod", "Full Second Period");
        box(w, "txt_NO_CLASSES_SIZE")->setFocus();
        key(box(w, "txt_NO_CLASSES_SIZE"), Qt::Key_Return, {}, "\r");
        // With the full period the fraction box is closed, so Enter goes from the number of
        // classes straight back to the average.
        EXPECT_EQ(QApplication::focusWidget(), average);
        press(w, "cmdCancel");

        // An empty grade group: the empty state, then Add New and Cancel bring it back.
        program.db().execute("DELETE FROM BRL_SD_CSP_NEW WHERE GRADE = 'K' AND FULL_PERIOD = 1");
        program.prompts().clear();
        choose(w, "cboFullPeriod", "Less than Full Second Period");
        EXPECT_EQ(counter(w), "0 of 0");
        EXPECT_FALSE(enabled(w, "txtAVG_CLASS_ENROLL_SIZE"));
        EXPECT_FALSE(enabled(w, "cmdFIND"));
        EXPECT_FALSE(enabled(w, "cmdDelete"));
        press(w, "cmdAddNew");
        press(w, "cmdCancel");
        EXPECT_EQ(counter(w), "0 of 0");
        // The hint appears twice, once when the empty list is chosen and once when Cancel returns
        // to it.
        EXPECT_EQ(program.prompts().messages(),
                  QStringList({"Click Add New to add a new record", "Click Add New to add a new record"}));
    });
}

// The search keeps its place between clicks, so the test records the counter after each click.
// Rows 2 and 3 of the four have size 25.
TEST_F(ClassSizeScreen, FindWalksTheMatchesOverSeveralClicks)
{
    logonAs("Maren Oakes", "3");
    open(kFennick, [&](Window& w) {
        chooseRows(w, "Grades 1-3", "Less than Full Second Period");
        EXPECT_EQ(counter(w), "1 of 4");
        NumericBox* find = box(w, "txtFIND");
        auto search = [&](const char* value) {
            find->setFocus();
            find->selectAll();
            key(find, Qt::Key_Backspace, {}, "\b");
            for (const QChar c : QString(value))
                key(find, Qt::Key_0 + c.digitValue(), {}, QString(c));
        };
        program.prompts().clear();
        // With no value typed the button does nothing and shows no prompt.
        press(w, "cmdFIND");
        EXPECT_TRUE(program.prompts().messages().isEmpty()) << "no search value";
        search("25");
        QStringList counters;
        for (int i = 0; i < 4; ++i) {
            press(w, "cmdFIND");
            counters << counter(w);
        }
        // Clicks one and two stop at rows 2 and 3. The third finds no further match, reports that
        // the search is completed and stays on row 3; the fourth begins again at row 2.
        EXPECT_EQ(counters, QStringList({"2 of 4", "3 of 4", "3 of 4", "2 of 4"}));
        EXPECT_EQ(program.prompts().messages(), QStringList({"Average Class Enrollment Size search completed"}));
        EXPECT_EQ(shown(w), "25/2/0.5");

        // A changed value starts over from the first row.
        press(w, "cmdFIND");
        // The row for 20 lies before the current one, so it can be found only if the new value
        // restarts the search at the top.
        search("20");
        press(w, "cmdFIND");
        EXPECT_EQ(counter(w), "1 of 4");
        // Moving to the last row first shows that a failed search leaves the current row alone and
        // does not jump to the first.
        press(w, "cmdMoveLast");
        search("99");
        program.prompts().clear();
        press(w, "cmdFIND");
        EXPECT_EQ(program.prompts().lastMessage(), "Average Class Enrollment Size was not found");
        EXPECT_EQ(counter(w), "4 of 4");
    });
}

// This tab holds a single row for the district and has no counter or moves. The test takes it
// through a refused save, a cancel, a save from the menu and a delete.
TEST_F(ClassSizeScreen, GradesFourToEightSaveCancelRefuseAndDelete)
{
    logonAs("Priya Lindqvist", "3");
    open(kTamsin, [&](Window& w) {
        tab(w, 1);
        picture(w, "class-size-4to8");
        EXPECT_EQ(box(w, "txt_NO_PUPILS_ENROLL")->value(), 1250);
        EXPECT_EQ(box(w, "txt_NO_FULLTIME_TEACHERS")->value(), 48.5);
        EXPECT_TRUE(enabled(w, "cmdDelete2"));
        // Zero pupils can be typed and only the save refuses them. The typing has already opened
        // Cancel and closed Delete and the K-3 tab.
        type(w, "txt_NO_PUPILS_ENROLL", "0");
        EXPECT_TRUE(enabled(w, "cmdCancel2"));
        EXPECT_FALSE(enabled(w, "cmdDelete2"));
        EXPECT_FALSE(child<QTabWidget>(w, "SSTabGrade")->isTabEnabled(0));
        program.prompts().clear();
        press(w, "cmdSave2");
        EXPECT_EQ(program.prompts().lastMessage(), "Invalid data. Cannot save");
        press(w, "cmdCancel2");
        EXPECT_EQ(box(w, "txt_NO_PUPILS_ENROLL")->value(), 1250);
        EXPECT_TRUE(child<QTabWidget>(w, "SSTabGrade")->isTabEnabled(0));

        type(w, "txt_NO_PUPILS_ENROLL", "1300");
        key(box(w, "txt_NO_PUPILS_ENROLL"), Qt::Key_Return, {}, "\r");
        EXPECT_EQ(QApplication::focusWidget(), box(w, "txt_NO_FULLTIME_TEACHERS"));
        type(w, "txt_NO_FULLTIME_TEACHERS", "50.5");
        // The menu command saves the tab in front, so cmdSave2 is not needed.
        child<QAction>(w, "mnuFile_Save")->trigger();
        // The row with GRADE 'F' reuses the columns of the class rows: the number of pupils is in
        // AVG_CLASS_ENROLL_SIZE and the number of teachers in FRACTION_IN_SESSION.
        EXPECT_EQ(rows(kTamsin, "GRADE = 'F' AND AVG_CLASS_ENROLL_SIZE = 1300 AND FRACTION_IN_SESSION = 50.5"), 1);
        // Still one row, so the save changed the stored row and did not add a second.
        EXPECT_EQ(rows(kTamsin, "GRADE = 'F'"), 1);
        expectStatusOverEveryRow(kTamsin);
        EXPECT_FALSE(w.dataChanged());

        program.prompts().answer(Prompter::Answer::No);
        press(w, "cmdDelete2");
        EXPECT_EQ(rows(kTamsin, "GRADE = 'F'"), 1);
        // The delete question has No as its default button, so a hasty Enter deletes nothing.
        EXPECT_EQ(program.prompts().shown().back().defaultButton, Prompter::Answer::No);
        program.prompts().answer(Prompter::Answer::Yes);
        press(w, "cmdDelete2");
        EXPECT_EQ(rows(kTamsin, "GRADE = 'F'"), 0);
        // After the delete the boxes show 0 and Delete closes, as there is no row left to remove.
        EXPECT_EQ(box(w, "txt_NO_PUPILS_ENROLL")->value(), 0);
        EXPECT_FALSE(enabled(w, "cmdDelete2"));
        expectStatusOverEveryRow(kTamsin);
    });
}

TEST_F(ClassSizeScreen, TheK3ChoicesComeBackFromTheLastVisitToGradesFourToEight)
{
    logonAs("Maren Oakes", "3");
    open(kFennick, [&](Window& w) {
        auto choices = [&] {
            return child<QComboBox>(w, "cboGrade")->currentText() + " / " +
                   child<QComboBox>(w, "cboFullPeriod")->currentText() + " / " + counter(w);
        };
        chooseRows(w, "Grades 1-3", "Less than Full Second Period");
        tab(w, 2);
        tab(w, 0);
        // Going straight to the small schools tab and back resets the lists to their first
        // choices.
        EXPECT_EQ(choices(), "Kindergarten / Full Second Period / 1 of 2");
        chooseRows(w, "Grades 1-3", "Less than Full Second Period");
        tab(w, 1);
        tab(w, 2);
        tab(w, 0);
        // The same trip by way of the grades 4-8 tab keeps the choices, so it is the visit to that
        // tab that remembers them.
        EXPECT_EQ(choices(), "Grades 1-3 / Less than Full Second Period / 1 of 4");

        // The tab selector in list form.
        press(w, "cmdCombo");
        auto* list = child<QComboBox>(w, "cmdtabcomb");
        EXPECT_TRUE(list->isVisible());
        EXPECT_EQ(list->currentText(), "Grades K-3");
        list->setCurrentIndex(2);
        // The signal is sent by hand for the same reason as in choose().
        emit list->activated(2);
        EXPECT_EQ(child<QTabWidget>(w, "SSTabGrade")->currentIndex(), 2);
        EXPECT_TRUE(child<QWidget>(w, "picSmallSchools")->isVisible());
        // Choosing a tab does not put the list away; it stays until cmdTab is pressed.
        EXPECT_TRUE(list->isVisible());
        press(w, "cmdTab");
        EXPECT_FALSE(list->isVisible());
    });
}

// Schools move between two lists and only a save writes them, one 'S' row for each selected
// school. The test then covers the rule on who may exclude schools without class rows.
TEST_F(ClassSizeScreen, SmallSchoolsMoveStoreAndRefuse)
{
    logonAs("Maren Oakes", "3");
    open(kFennick, [&](Window& w) {
        tab(w, 2);
        picture(w, "class-size-small-schools");
        EXPECT_EQ(items(w, "lstAvailableSchools"),
                  QStringList({"6001027     Cobble Hill Elementary", "6001001     Fennick Primary"}));
        EXPECT_EQ(items(w, "lstSelectedSchools"), QStringList({"6001019     Fennick Middle"}));
        press(w, "cmdRight");
        EXPECT_FALSE(w.dataChanged()) << "nothing selected";
        select(w, "lstAvailableSchools", items(w, "lstAvailableSchools"));
        press(w, "cmdRight");
        // Moved entries are added at the end, with the last selected entry first, so Fennick
        // Primary comes before Cobble Hill. The order is not yet that of a saved list.
        EXPECT_EQ(items(w, "lstSelectedSchools"),
                  QStringList({"6001019     Fennick Middle", "6001001     Fennick Primary",
                               "6001027     Cobble Hill Elementary"}));
        EXPECT_TRUE(w.dataChanged());
        EXPECT_TRUE(enabled(w, "cmdCancel3"));
        EXPECT_FALSE(child<QTabWidget>(w, "SSTabGrade")->isTabEnabled(0));
        // Cancel brings back the stored lists, which also opens the other tabs again.
        press(w, "cmdCancel3");
        EXPECT_EQ(items(w, "lstSelectedSchools"), QStringList({"6001019     Fennick Middle"}));
        EXPECT_TRUE(child<QTabWidget>(w, "SSTabGrade")->isTabEnabled(0));

        press(w, "cmdRightAll");
        program.prompts().clear();
        press(w, "cmdSave3");
        EXPECT_EQ(program.prompts().lastMessage(), "Record(s) saved");
        // After the save the list is in order of the school names and no longer in the order of
        // moving.
        EXPECT_EQ(items(w, "lstSelectedSchools"),
                  QStringList({"6001027     Cobble Hill Elementary", "6001019     Fennick Middle",
                               "6001001     Fennick Primary"}));
        EXPECT_EQ(rows(kFennick, "GRADE = 'S'"), 3);
        expectStatusOverEveryRow(kFennick);
        // Saving an empty list is allowed and removes the three 'S' rows.
        press(w, "cmdLeftAll");
        child<QAction>(w, "mnuFile_Save")->trigger();
        EXPECT_EQ(rows(kFennick, "GRADE = 'S'"), 0);
        expectStatusOverEveryRow(kFennick);
        EXPECT_FALSE(w.dataChanged());
    });

    // Without a row of the form a district that is not small cannot exclude schools.
    program.db().execute("DELETE FROM BRL_SD_CSP_NEW WHERE SCHOOL_DISTRICT_ID = 68841");
    open(kFennick, [&](Window& w) {
        tab(w, 2);
        press(w, "cmdRightAll");
        program.prompts().clear();
        press(w, "cmdSave3");
        // The refused save puts the lists back to the stored state: none selected and the three
        // schools available again.
        EXPECT_EQ(program.prompts().lastMessage(),
                  "Records not saved for Class Size Penalties.\r\nCannot perform this operation now");
        EXPECT_EQ(items(w, "lstSelectedSchools"), QStringList());
        EXPECT_EQ(items(w, "lstAvailableSchools").size(), 3);
        EXPECT_EQ(rows(kFennick), 0);
    });

    // A small district excludes its schools without a class row, and has nothing to print.
    logonAs("Hollis Baird", "3");
    openWindowFromGrid(73742, 24, "frmBRL_SD_CSP_NEW", [&](QDialog& dialog) {
        auto& w = static_cast<Window&>(dialog);
        // The flag on the window's parameters is what sets this district apart from Fennick, which
        // was just refused in the same state.
        EXPECT_TRUE(w.param().SmallDistrict);
        tab(w, 2);
        select(w, "lstAvailableSchools", {"7374201     Orrin Lake School"});
        // A double click moves one school without the arrow button. The signal needs the entry
        // itself, so it has to be the first in the list.
        emit child<QListWidget>(w, "lstAvailableSchools")->itemDoubleClicked(
            child<QListWidget>(w, "lstAvailableSchools")->item(0));
        EXPECT_EQ(items(w, "lstSelectedSchools"), QStringList({"7374201     Orrin Lake School"}));
        program.prompts().clear();
        press(w, "cmdSave3");
        EXPECT_EQ(program.prompts().lastMessage(), "Record(s) saved");
        EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW WHERE SCHOOL_DISTRICT_ID = 73742").toInt(), 1);
        child<QAction>(w, "mnuFile_Print")->trigger();
        // The stored 'S' row alone does not count as something to print, and no page is sent out.
        EXPECT_EQ(program.prompts().lastMessage(), "No records to print");
        EXPECT_TRUE(pdf->texts.isEmpty());
        w.close();
    });
}

TEST_F(ClassSizeScreen, DeletingTheLastClassRowTakesTheExcludedSchoolsAfterAWarning)
{
    // Two rows are left: the kindergarten class row shown below and an excluded school. That makes
    // the class row the last one, which the warning depends on.
    program.db().execute("DELETE FROM BRL_SD_CSP_NEW WHERE SCHOOL_DISTRICT_ID = 69005 AND GRADE IN ('O', 'F')");
    logonAs("Priya Lindqvist", "3");
    open(kTamsin, [&](Window& w) {
        chooseRows(w, "Kindergarten", "Full Second Period");
        EXPECT_EQ(counter(w), "1 of 1");
        program.prompts().answer(Prompter::Answer::No);
        program.prompts().clear();
        press(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(),
                  "This will delete the excluded necessary schools.\rDo you really want to delete?");
        EXPECT_EQ(rows(kTamsin), 2);

        // A failure in the middle leaves the rows and the status row as they were.
        const QVariant certificate = status("CERTIFICATE_NUMBER", 24, kTamsin, 3);
        // The trigger fails the delete of the class row alone. Both rows are still there
        // afterwards, so the deletes and the new status are stored together or not at all.
        program.db().execute("CREATE TRIGGER refuse BEFORE DELETE ON BRL_SD_CSP_NEW WHEN OLD.GRADE = 'K'"
                             " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        program.prompts().answer(Prompter::Answer::Yes);
        press(w, "cmdDelete");
        EXPECT_EQ(rows(kTamsin), 2);
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 24, kTamsin, 3), certificate);
        EXPECT_EQ(counter(w), "1 of 1");
        program.db().execute("DROP TRIGGER refuse");

        program.prompts().answer(Prompter::Answer::Yes);
        program.prompts().clear();
        press(w, "cmdDelete");
        // The delete took the excluded school along with the class row, and the list on the third
        // tab is emptied too.
        EXPECT_EQ(rows(kTamsin), 0);
        EXPECT_EQ(counter(w), "0 of 0");
        EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
        EXPECT_EQ(items(w, "lstSelectedSchools"), QStringList());
        // The status row counts 0 records while the window is open; its certificate and date are
        // cleared only by the closing, which is why they are checked after open() returns.
        EXPECT_EQ(status("NUM_RECORD", 24, kTamsin, 3).toInt(), 0);
    });
    // Closing a district without rows resets its status row.
    EXPECT_TRUE(status("CERTIFICATE_NUMBER", 24, kTamsin, 3).isNull());
    EXPECT_TRUE(status("LAST_MODIFIED_DATE", 24, kTamsin, 3).isNull());
}

TEST_F(ClassSizeScreen, ClosingAsksByTheCurrentTab)
{
    logonAs("Maren Oakes", "3");
    // Grades K-3: No closes without writing; a refused save keeps the window.
    open(kFennick, [&](Window& w) {
        chooseRows(w, "Kindergarten", "Full Second Period");
        type(w, "txt_NO_CLASSES_SIZE", "9");
        // The answer is set before the close because the question is asked inside the call.
        program.prompts().answer(Prompter::Answer::No);
        w.close();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(rows(kFennick, "NO_CLASSES_SIZE = 9"), 0);
    open(kFennick, [&](Window& w) {
        chooseRows(w, "Kindergarten", "Full Second Period");
        // A new row in which nothing was typed does not count as changed data.
        press(w, "cmdAddNew");
        w.close();
        EXPECT_FALSE(w.isVisible()) << "Add New alone asks nothing";
    });
    open(kFennick, [&](Window& w) {
        chooseRows(w, "Kindergarten", "Full Second Period");
        press(w, "cmdAddNew");
        // A size of 19 without a number of classes is incomplete, so answering Yes leads to a
        // refused save, and the window stays open with the entry kept. Adding 2 classes makes the
        // same answer succeed.
        type(w, "txtAVG_CLASS_ENROLL_SIZE", "19");
        program.prompts().answer(Prompter::Answer::Yes);
        program.prompts().clear();
        w.close();
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.dataChanged());
        EXPECT_EQ(program.prompts().messages(),
                  QStringList({"Do you want to save the data?", "Invalid data. Cannot save"}));
        type(w, "txt_NO_CLASSES_SIZE", "2");
        program.prompts().answer(Prompter::Answer::Yes);
        w.close();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(rows(kFennick, "GRADE = 'K' AND AVG_CLASS_ENROLL_SIZE = 19"), 1);
    expectStatusOverEveryRow(kFennick);

    // Grades 4-8: a refused save keeps the window, No lets it go.
    open(kFennick, [&](Window& w) {
        tab(w, 1);
        // Zero teachers are refused like zero pupils. Yes therefore leaves the window open, and
        // only No closes it, with the stored 18.5 untouched.
        type(w, "txt_NO_FULLTIME_TEACHERS", "0");
        program.prompts().answer(Prompter::Answer::Yes);
        w.close();
        EXPECT_TRUE(w.isVisible());
        program.prompts().answer(Prompter::Answer::No);
        w.close();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(rows(kFennick, "GRADE = 'F' AND FRACTION_IN_SESSION = 18.5"), 1);

    // Small Schools: Yes stores the lists.
    open(kFennick, [&](Window& w) {
        tab(w, 2);
        // The save on closing writes the tab in front, here an empty list, so the school's 'S' row
        // goes.
        press(w, "cmdLeftAll");
        program.prompts().answer(Prompter::Answer::Yes);
        w.close();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(rows(kFennick, "GRADE = 'S'"), 0);
    expectStatusOverEveryRow(kFennick);
}

TEST_F(ClassSizeScreen, HelpAndEscapeFollowTheCurrentTab)
{
    const QDir help(program.folder() + "/Help");
    // Writes a small page for each topic, marked with its number in the topics meta tag, so the
    // help window has something to find under each number.
    for (const int topic : {53, 54, 118}) {
        QFile f(help.filePath(QStringLiteral("topic%1.html").arg(topic)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<html><head><meta name=\"topics\" content=\"%1\"></head></html>").arg(topic).toUtf8());
    }
    logonAs("Maren Oakes", "3");
    open(kFennick, [&](Window& w) {
        // Each tab has its own topic: 53 for K-3, 54 for grades 4-8 and 118 for small schools. The
        // loop ends on the third tab, where the Escape steps go on.
        for (const auto& [index, topic] : {std::pair{0, 53}, std::pair{1, 54}, std::pair{2, 118}}) {
            tab(w, index);
            child<QAction>(w, "mnuHelp_Help")->trigger();
            EXPECT_EQ(QFileInfo(HelpWindow::named("Second")->page()).fileName(),
                      QStringLiteral("topic%1.html").arg(topic));
        }
        HelpWindow::named("Second")->close();

        // Escape takes the close path: an escaped question keeps the window and the moves.
        press(w, "cmdLeftAll");
        // Cancel leaves window and unsaved moves as they are, so the same change is still there
        // for the second Escape, which answers No.
        program.prompts().answer(Prompter::Answer::Cancel);
        key(&w, Qt::Key_Escape);
        EXPECT_EQ(program.prompts().lastMessage(), "Do you want to save the data?");
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.dataChanged());
        program.prompts().answer(Prompter::Answer::No);
        key(&w, Qt::Key_Escape);
        EXPECT_FALSE(w.isVisible());
    });
    // The one stored school is still excluded, although the list on the screen had been emptied.
    EXPECT_EQ(rows(kFennick, "GRADE = 'S'"), 1) << "No stores nothing";
}

// The count of correction prompts is read three times: it is 0 after the save with the window
// still open, 1 after closing, and still 1 after the window is opened and closed without a change.
TEST_F(ClassSizeScreen, PriorYearCorrectionAsksForTheReasonOnceAtClosing)
{
    logonAs("Maren Oakes", "PY_ANNUAL");
    open(kFennick, [&](Window& w) {
        chooseRows(w, "Grades 1-3", "Full Second Period");
        type(w, "txt_NO_CLASSES_SIZE", "4");
        press(w, "cmdSave");
        EXPECT_EQ(correctionPrompts, 0);
    });
    EXPECT_EQ(correctionPrompts, 1);
    // The empty scenario leaves the closing to open().
    open(kFennick, [](Window&) {});
    EXPECT_EQ(correctionPrompts, 1);
}

// Prints from the menu and reads the text of the one page, which has to name the excluded school
// as well as the figures.
TEST_F(ClassSizeScreen, PrintsTheFormOfTheDistrict)
{
    logonAs("Maren Oakes", "3");
    open(kFennick, [&](Window& w) {
        child<QAction>(w, "mnuFile_Print")->trigger();
        ASSERT_EQ(pdf->texts.size(), 1);
        const QString text = PdfText::squeezed(pdf->text);
        EXPECT_TRUE(text.contains("Necessary Small Schools maintained by the district that are excluded from this "
                                  "report:")) << text.toStdString();
        EXPECT_TRUE(text.contains("6001019 Fennick Middle")) << text.toStdString();
        // The third figure is worked out from the other two: 480 pupils over 18.5 teachers is
        // 25.95 to two places, and the form shows 25.9.
        for (const char* figure : {"480", "18.5", "25.9"})
            EXPECT_TRUE(text.contains(figure)) << figure;
        EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();
    });
}

} // namespace
