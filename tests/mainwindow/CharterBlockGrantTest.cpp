/*
 * Drives the charter block-grant screen through its real widgets and checks what reaches the
 * database, the prompts and the printed forms. A test logs a user on to a period ("2" is P-2, "3"
 * is Annual), opens the screen from the forms grid and runs its scenario as a callback on the open
 * window. The helpers move between pages, read the row bar and caption, and answer the modal
 * add-record dialog, while direct queries read the rows back. The tests share the fixture's
 * database, the scripted prompter, the recorded print output and the screen's global
 * charterState(). Table changes that the opening must see, and answers to prompts, have to be in
 * place before the step that uses them.
 */
#include "FormsGridFixture.h"

#include "app/ProgramPrinter.h"

#include "app/HelpWindow.h"
#include "editcheck/NewRecShared.h"
#include "editcheck/frmNewRec.h"
#include "framework/ctlTabCombo.h"
#include "screens/att_cs_bg_u/BlockGrantPrintedForms.h"
#include "screens/att_cs_bg_u/BlockGrantRules.h"
#include "screens/att_cs_bg_u/frmATT_CS_BG_U.h"
#include "screens/charter/CharterState.h"
#include "screens/charter/DaysPage.h"
#include "screens/charter/FirstYearBlock.h"
#include "screens/charter/OptionPair.h"
#include "screens/common/MaskedDateBox.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QRegularExpression>

// The charter block-grant screen (forms 45 and 43) opened from the forms grid
// by the users of a unified district's charter and an elementary district's.
namespace {

constexpr int kTamsin = 69005;  // unified: form 45, three rows at P-2
constexpr int kFennick = 68841; // elementary: form 43, first year, two tracks at Annual
// Zero-based page numbers, as the selector's list and page() take them. The selector's own
// CurrentIndex() counts from 1, so kHours (2) is compared there as kHours + 1 = 3.
enum { kAda = 0, kNps = 1, kHours = 2, kDays = 3 };

// Binds the forms-grid fixture to this one screen. The helpers that take the window are static
// because they work on it alone; those that query the tables need the fixture's program.
class CharterBlockGrant : public FormsGridFixture {
protected:
    // Opens the form from the grid and hands the typed screen to the scenario. If another window
    // comes up, the assertion leaves only the callback: the scenario is skipped and the test's
    // remaining lines still run.
    void open(int district, int form, const std::function<void(frmATT_CS_BG_U&)>& scenario)
    {
        openFromGrid(district, form, [&](EntryHostWindow& w) {
            auto* screen = qobject_cast<frmATT_CS_BG_U*>(&w);
            ASSERT_NE(screen, nullptr);
            scenario(*screen);
        });
    }
    // Reads one column of one stored row, by type: 1 holds the resident ADA, 2 the hours and days.
    // The column name is pasted into the SQL because a name cannot be bound, so pass literals
    // only. The arguments come as district, period, type, but are bound as period, district, type
    // to match the order of the question marks.
    QVariant stored(const char* column, int district, int period, int type)
    {
        return program.db().scalar(QStringLiteral("SELECT %1 FROM ATT_CS_BG_U WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = ? "
                                                  "AND SCHOOL_DISTRICT_ID = ? AND TYPE = ?")
                                       .arg(QLatin1String(column)),
                                   {period, district, type});
    }
    // Counts the district's rows of every type in the period, so the ADA row and the
    // hours-and-days row together give 2.
    int rows(int district, int period)
    {
        return program.db()
            .scalar("SELECT COUNT(*) FROM ATT_CS_BG_U WHERE PERIOD_ID = ? AND SCHOOL_DISTRICT_ID = ?", {period, district})
            .toInt();
    }
    // Shows the page and puts the focus on its leading stop, as Tab from the
    // selector does; gives where the focus ends.
    static void choose(frmATT_CS_BG_U& w, int page)
    {
        // Qt gives keyboard focus only inside the active window, so without this the focus checks
        // that follow would have nothing to read.
        QApplication::setActiveWindow(&w);
        w.selector()->list()->setCurrentIndex(page);
        // A fatal assertion returns from its function without a value, so it has to stand in a
        // void function. That is why this step is apart from enter() and leave(), which return
        // results and carry on even after it fails.
        ASSERT_TRUE(w.page(page)->isVisible());
    }
    // The answer tells two behaviours apart: if it equals the page's entryStop(), the focus stayed
    // there; any other widget means the page passed the focus on into its boxes.
    static QWidget* enter(frmATT_CS_BG_U& w, int page)
    {
        choose(w, page);
        w.page(page)->entryStop()->setFocus();
        // Focus moves that are posted rather than made at once need the event loop to run. Several
        // rounds let one posted step set off the next before the focus is read.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        return QApplication::focusWidget();
    }
    // Puts the focus on the page's trailing stop; gives the page then on view (0 the first).
    static int leave(frmATT_CS_BG_U& w, int page)
    {
        choose(w, page);
        w.page(page)->endStop()->setFocus();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        // The selector counts from 1. With the days page on view it gives 4, and the caller gets
        // 3, which is kDays.
        return w.selector()->CurrentIndex() - 1;
    }
    static QString position(frmATT_CS_BG_U& w) { return w.findChild<QLineEdit*>("Text2")->text(); }
    static QString caption(frmATT_CS_BG_U& w) { return w.findChild<QLabel*>("Label1")->text(); }
    static bool enabled(frmATT_CS_BG_U& w, const char* name) { return w.findChild<QWidget*>(name)->isEnabled(); }
    // Answers the add-record dialog with the record type once it opens.
    static void addNew(frmATT_CS_BG_U& w, const QString& type)
    {
        // The click at the end blocks while the modal dialog is open, so the answer has to come
        // from a timer that ticks inside the dialog's own event loop. The window owns the timer,
        // so it goes with the window if no dialog ever appears.
        auto* answer = new QTimer(&w);
        QObject::connect(answer, &QTimer::timeout, [answer, type] {
            // Until the dialog is the active modal widget the cast gives null, and the tick just
            // waits for the next one.
            auto* dialog = qobject_cast<frmNewRec*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before any button is pressed, so that no further tick can answer the dialog
            // a second time while it is handling the first click.
            answer->stop();
            answer->deleteLater();
            auto* list = dialog->findChild<QComboBox*>("Combo1");
            // An unknown type gives -1 from findText, which leaves the list with nothing selected,
            // and the next line then presses Cancel. That is how a caller asks for a cancelled
            // dialog.
            list->setCurrentIndex(list->findText(type));
            dialog->findChild<QPushButton*>(list->currentIndex() < 0 ? "cmdCancel" : "cmdAddNew")->click();
            // A type that already has a row is refused and the dialog stays open. Cancelling it
            // here lets the modal loop end; otherwise the click that opened it would not return.
            if (dialog->isVisible())
                dialog->findChild<QPushButton*>("cmdCancel")->click();
        });
        // Must be running before the click below, since nothing after that click executes until
        // the dialog has closed.
        answer->start(5);
        click(w, "cmdAddNew");
    }
};

// The first body line of each page after the first that is neither a whole
// line of the form (its caption's first words, then its code) nor the start
// of one of the form's headings: the rest of a caption or a cell cut off.
QStringList pageStartsCut(const QString& text, const ScreenDescription& form)
{
    // A whole line has its code set off by at least three blanks: "Total Kindergarten   A-1
    // 42.50" matches. A code inside a caption, as in "reported in line A-1", has a single blank
    // before it and does not count.
    static const QRegularExpression wholeLine("\\S\\s{3,}[A-D]-\\d+(\\s|$)");
    QStringList headings;
    for (const ScreenPage& page : form.pages)
        for (const ScreenItem& item : page.items)
            if (const auto* h = std::get_if<ScreenHeading>(&item))
                headings << h->captionOnPrint();
    QStringList cut;
    for (const QString& first : PdfText::bodyStarts(text, "CDS CODE")) {
        // Only the text before the first wide gap is compared, and it needs to be just the start
        // of a heading, so a heading that wraps or has columns beside it still counts. Every
        // string starts with the empty string, so without the isEmpty test a blank first line
        // would pass as a heading; as it stands it is reported as cut.
        const bool heading = std::any_of(headings.begin(), headings.end(), [&](const QString& h) {
            return !first.isEmpty() && h.startsWith(first.section(QRegularExpression("\\s{3,}"), 0, 0));
        });
        if (!first.contains(wholeLine) && !heading)
            cut << first;
    }
    return cut;
}

} // namespace

// Follows one P-2 session through the row bar: edit, cancel and save on the resident row, then the
// date checks, the cease question and the edit check on the hours-and-days row. The steps build on
// each other, since later ones count on values saved earlier.
TEST_F(CharterBlockGrant, UnifiedCharterStepsThroughItsRowsAndSavesEachPage)
{
    logonAs("Colette Amsel", "2");
    // Gives the Annual form 45 a past check with 2 errors and 1 warning but no records, so that
    // the save at P-2 below has something to void.
    program.db().execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                         "FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE) VALUES "
                         "(2003, 3, 41, 69005, 6110001, 45, 0, 2, 1, '2003-08-01 00:00:00')");
    // The same counts on form 50 for P-2. After the save its date must be gone and these counts
    // unchanged, unlike the Annual form 45, whose error count falls to 0.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 2, NUM_WARNING = 1, LAST_EDIT_CHECK_DATE = "
                         "'2003-02-01 00:00:00' WHERE PERIOD_ID = 2 AND SCHOOL_ID = 6110001 AND FORM_NO = 50");
    open(kTamsin, 45, [&](frmATT_CS_BG_U& w) {
        EXPECT_EQ(position(w), "1 of 3");
        EXPECT_EQ(caption(w), "Block Grant Unified    -    Elementary and High School and NPS/LCI ADA - Resident");
        EXPECT_DOUBLE_EQ(box(w, "G1to31")->value(), 120.25);
        EXPECT_FALSE(enabled(w, "cmdMoveFirst"));
        EXPECT_TRUE(enabled(w, "cmdMoveNext"));
        // Resident row: the hours page and its questions are closed, "No" shown.
        EXPECT_FALSE(box(w, "ELEM_SUMMERSCHL_GRADEK12_CORE", kHours)->isEnabled());
        EXPECT_TRUE(w.block()->OptionNo());
        EXPECT_FALSE(w.block()->firstYear()->button(0)->isEnabled());
        EXPECT_FALSE(w.block()->dateBox()->isEnabled());
        snapshot(w, "att_cs_bg_u_1");

        // An edit on any page locks the moves until Cancel.
        type(w, "RES_ELEM_SP_ED_KINDER", "2.5", kNps);
        EXPECT_TRUE(w.host().dirty());
        EXPECT_FALSE(enabled(w, "cmdMoveNext"));
        EXPECT_FALSE(enabled(w, "cmdAddNew"));
        click(w, "cmdCancel");
        EXPECT_DOUBLE_EQ(box(w, "RES_ELEM_SP_ED_KINDER", kNps)->value(), 1.5);
        EXPECT_TRUE(enabled(w, "cmdMoveNext"));

        type(w, "Kinder1", "43", kAda);
        click(w, "cmdRecalculate");
        EXPECT_DOUBLE_EQ(stored("Kinder1", kTamsin, 2, 1).toDouble(), 43);
        // The calculation adds the total up; the form 50 check date goes (its counts stay) and
        // the check of the Annual form, saved with no rows, is void.
        EXPECT_DOUBLE_EQ(stored("RES_ELEM_ADA_TOT", kTamsin, 2, 1).toDouble(), 273.25);
        EXPECT_TRUE(status("LAST_EDIT_CHECK_DATE", 50, kTamsin, 2, 6110001).isNull());
        EXPECT_EQ(status("NUM_ERROR", 50, kTamsin, 2, 6110001).toInt(), 2);
        EXPECT_EQ(status("NUM_WARNING", 50, kTamsin, 2, 6110001).toInt(), 1);
        EXPECT_EQ(status("NUM_ERROR", 45, kTamsin, 3, 6110001).toInt(), 0);
        EXPECT_TRUE(status("LAST_EDIT_CHECK_DATE", 45, kTamsin, 3, 6110001).isNull());
        EXPECT_EQ(status("NUM_RECORD", 45, kTamsin, 2, 6110001).toInt(), 3);

        // The rows come in key order: resident, hours and days, non-resident.
        click(w, "cmdMoveNext");
        EXPECT_EQ(position(w), "2 of 3");
        EXPECT_EQ(caption(w), "Block Grant Unified    -    Supplemental Instructional Hours and Days of Operation");
        // Moving to the hours row turns the pages round: the ADA boxes shut and the hours boxes
        // open. The hours total stays shut because the save works it out from the lines above it.
        EXPECT_FALSE(box(w, "G1to31", kAda)->isEnabled());
        EXPECT_TRUE(box(w, "ELEM_SUMMERSCHL_GRADEK12_CORE", kHours)->isEnabled());
        EXPECT_FALSE(box(w, "ELEM_SUPPL_INS_HR_TOT", kHours)->isEnabled());
        EXPECT_TRUE(w.block()->OptionNo());
        EXPECT_TRUE(w.block()->OptionDayNo());
        // At P-2 a school that did not cease keeps its days page shut; choosing it keeps it on view.
        EXPECT_FALSE(w.daysPage()->modes()->button(0)->isEnabled());
        EXPECT_FALSE(box(w, "NumberOfSchDayST", kDays)->isEnabled());
        // Bounded by the page count, so a selector that cannot reach the days page fails the check
        // below instead of looping for ever. Events run after each step so that a page which
        // passes the focus on would show itself by changing the selector's index.
        for (int turns = 0; turns < w.selector()->pageCount() && w.selector()->CurrentIndex() != kDays + 1; ++turns) {
            w.selector()->NextControl();
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
        }
        EXPECT_EQ(w.selector()->CurrentIndex(), kDays + 1);
        EXPECT_TRUE(w.page(kDays)->isVisible());
        snapshot(w, "att_cs_bg_u_2");

        // Yes to the first year with a partly typed date: saved zero-padded.
        w.block()->firstYear()->button(0)->click();
        EXPECT_TRUE(w.host().dirty());
        EXPECT_TRUE(w.block()->dateBox()->isEnabled());
        // There is no month 13, so this fails as a date. The next try, 09/01/2004, is a real date
        // but falls after June 30th, 2004, where fiscal year 2003 ends, and so gets the other
        // message.
        w.block()->setDater("13/01/2003");
        click(w, "cmdRecalculate");
        EXPECT_EQ(program.prompts().lastMessage(), "Invalid date provided");
        w.block()->setDater("09/01/2004");
        click(w, "cmdRecalculate");
        EXPECT_EQ(program.prompts().lastMessage(),
                  "Date Range should be between July 1st and June 30th of the current fiscal year.");
        // The underscores are the mask's blanks for digits not typed. Month "9_" and day "2_" are
        // read as 9 and 2, stored as 2003-09-02 and shown again as 09/02/2003.
        w.block()->setDater("9_/2_/2003");
        type(w, "ELEM_SUMMERSCHL_GRADEK12_CORE", "1300", kHours);
        click(w, "cmdRecalculate");
        EXPECT_FALSE(w.host().dirty());
        // The column also carries a time, so only the first ten characters, the date, are
        // compared.
        EXPECT_EQ(stored("Dater", kTamsin, 2, 2).toString().left(10), "2003-09-02");
        EXPECT_EQ(w.block()->Dater(), "09/02/2003");
        // 1300 core hours plus the stored 340 for pupils at risk of retention make 1640.
        EXPECT_EQ(stored("ELEM_SUPPL_INS_HR_TOT", kTamsin, 2, 2).toInt(), 1640);

        // A ceased school must report its days; the warning is the load's only.
        program.prompts().clear();
        w.block()->cease()->button(0)->click();
        EXPECT_TRUE(program.prompts().messages().isEmpty());
        EXPECT_TRUE(w.daysPage()->modes()->button(0)->isEnabled());
        // The two refusals come in a fixed order: first the missing choice between single and
        // multi track, then the missing number of days. The row stays unsaved until both are
        // given.
        click(w, "cmdRecalculate");
        EXPECT_EQ(program.prompts().lastMessage(), "Please select a track");
        w.daysPage()->modes()->button(0)->click();
        click(w, "cmdRecalculate");
        EXPECT_EQ(program.prompts().lastMessage(), "Days of Operation must be reported");
        type(w, "NumberOfSchDayST", "120", kDays);
        // The edit check takes its SingleTrack parameter from the choice on the page, so it is
        // already true here although the row has not been saved yet.
        EXPECT_EQ(w.host().description().checkParameters(w.host().GParam), (QVariantMap{{"SingleTrack", true}}));
        // The edit check saves the row before it checks it, which is why the stored values can be
        // read straight after this click.
        click(w, "cmdEditCheck");
        // OptionDay holds the cease answer: 1 for Yes here, 0 for a school that did not cease.
        EXPECT_EQ(stored("OptionDay", kTamsin, 2, 2).toInt(), 1);
        EXPECT_EQ(stored("NumberOfSchDayST", kTamsin, 2, 2).toInt(), 120);
        EXPECT_EQ(stored("ENumberOfSchDayMT", kTamsin, 2, 2).toInt(), 0);
        EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE", 45, kTamsin, 2, 6110001).isNull());
        EXPECT_TRUE(w.block()->OptionDayYes());
        snapshot(w, "att_cs_bg_u_4");
    });
}

// Works on a multi-track row at Annual. Only one track is on view at a time, so the test follows
// one value of Track B, KADA, through a refused change, a refused save, a real save, a cancel and
// the switch to Single Track.
TEST_F(CharterBlockGrant, ElementaryCharterAtAnnualShowsItsTracksAndRefusesATrackChangeWhileEdited)
{
    logonAs("Ines Marlow", "3");
    open(kFennick, 43, [&](frmATT_CS_BG_U& w) {
        EXPECT_EQ(caption(w), "Block Grant Elementary/High    -    Elementary and High School and NPS/LCI ADA");
        click(w, "cmdMoveNext");
        DaysPage& days = *w.daysPage();
        EXPECT_TRUE(days.MultiTrack());
        EXPECT_EQ(w.host().description().checkParameters(w.host().GParam), (QVariantMap{{"SingleTrack", false}}));
        EXPECT_EQ(days.SelectedTrack(), "Track A");
        EXPECT_DOUBLE_EQ(days.value("NumberOfSchDayMT"), 175);
        EXPECT_EQ(days.SBEAppWa(), 1);
        EXPECT_TRUE(w.block()->OptionYes());
        EXPECT_EQ(w.block()->Dater(), "08/26/2003");
        // At Annual the cease answer is shut.
        EXPECT_FALSE(w.block()->cease()->button(0)->isEnabled());
        snapshot(w, "att_cs_bg_u_3");

        // Nothing has been edited yet, so this change goes through and loads Track B's own value.
        // The same kind of change three lines on is refused because KADA has been typed over.
        days.trackList()->setCurrentText("Track B");
        EXPECT_DOUBLE_EQ(days.value("KADA"), 13.5);
        type(w, "KADA", "14", kDays);
        days.trackList()->setCurrentText("Track C");
        EXPECT_EQ(days.SelectedTrack(), "Track B");
        EXPECT_DOUBLE_EQ(days.value("KADA"), 14);
        // The flag records that a track change was taken back. It is still set while the edit is
        // pending and is expected clear again after the save and cancel below.
        EXPECT_TRUE(charterState().gTrackRestore);

        // Without P-2 data no tracks may be saved at Annual.
        program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = NULL WHERE PERIOD_ID = 2 AND SCHOOL_ID = 6110027");
        click(w, "cmdRecalculate");
        EXPECT_EQ(program.prompts().lastMessage(), "Data not available for second period. No data should be reported "
                                                   "in the tracks.\r\nCannot Save Record(s) now.");
        EXPECT_TRUE(w.host().dirty());
        program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = 0 WHERE PERIOD_ID = 2 AND SCHOOL_ID = 6110027");
        click(w, "cmdRecalculate");
        // Each track has its own column, named by the track's letter in front of the field: BKADA
        // is Track B's KADA. Track A must keep its 12, since only the track on view was edited.
        EXPECT_DOUBLE_EQ(stored("BKADA", kFennick, 3, 2).toDouble(), 14);
        EXPECT_DOUBLE_EQ(stored("AKADA", kFennick, 3, 2).toDouble(), 12);
        EXPECT_EQ(stored("OptionDay", kFennick, 3, 2).toInt(), 0);

        // Cancel after an edit keeps the chosen track and shows its stored values.
        type(w, "KADA", "99", kDays);
        click(w, "cmdCancel");
        EXPECT_EQ(days.SelectedTrack(), "Track B");
        EXPECT_DOUBLE_EQ(days.value("KADA"), 14);
        EXPECT_FALSE(charterState().gTrackRestore);

        // Single track clears the tracks on save.
        days.modes()->button(0)->click();
        // Single Track leaves no track selected, and the save then writes zeros over the track
        // columns, as the check of BKADA shows.
        EXPECT_EQ(days.SelectedTrack(), "");
        type(w, "NumberOfSchDayST", "180", kDays);
        click(w, "cmdRecalculate");
        EXPECT_EQ(stored("NumberOfSchDayST", kFennick, 3, 2).toInt(), 180);
        EXPECT_DOUBLE_EQ(stored("BKADA", kFennick, 3, 2).toDouble(), 0);
    });
}

TEST_F(CharterBlockGrant, SaveWithNoSingleTrackDaysChoosesSingleTrackAgain)
{
    logonAs("Ines Marlow", "3");
    open(kFennick, 43, [&](frmATT_CS_BG_U& w) {
        click(w, "cmdMoveNext");
        DaysPage& days = *w.daysPage();
        days.modes()->button(0)->click();
        // This school did not cease, so the missing number of days does not stop the save; for a
        // ceased school the same gap is refused. The stored row then has neither track values nor
        // single-track days to tell the mode by, yet the page must come back with Single Track
        // chosen.
        click(w, "cmdRecalculate");
        EXPECT_FALSE(w.host().dirty());
        EXPECT_TRUE(days.SingleTrack());
        EXPECT_EQ(days.SelectedTrack(), "");
        EXPECT_FALSE(days.trackList()->isEnabled());
        // The days box stays open for the count still missing.
        type(w, "NumberOfSchDayST", "150", kDays);
        click(w, "cmdRecalculate");
        EXPECT_EQ(stored("NumberOfSchDayST", kFennick, 3, 2).toInt(), 150);
        EXPECT_DOUBLE_EQ(stored("ANumberOfSchDayMT", kFennick, 3, 2).toDouble(), 0);
    });
}

// Starts from an empty P-2 form and follows the row count up to 2 and down to 0, comparing the row
// bar, the table and the form's status record along the way.
TEST_F(CharterBlockGrant, AddsRowsByTypeAndDeletesThemOneByOne)
{
    logonAs("Ines Marlow", "2");
    // Both the rows and the status record go before the screen opens, so it comes up with nothing
    // to show and waits for a first row to be added.
    program.db().execute("DELETE FROM ATT_CS_BG_U WHERE SCHOOL_DISTRICT_ID = 68841 AND PERIOD_ID = 2");
    program.db().execute("DELETE FROM LEA_FORMS_STATUS WHERE SCHOOL_ID = 6110027 AND PERIOD_ID = 2");
    program.prompts().clear();
    open(kFennick, 43, [&](frmATT_CS_BG_U& w) {
        EXPECT_TRUE(w.host().waitsForAddNew());
        EXPECT_EQ(position(w), " 0 of 0 ");
        EXPECT_FALSE(w.selector()->isEnabled());
        EXPECT_TRUE(enabled(w, "cmdAddNew"));
        EXPECT_FALSE(enabled(w, "cmdRecalculate"));

        // A cancelled dialog changes nothing.
        addNew(w, "no such type");
        EXPECT_EQ(position(w), " 0 of 0 ");
        addNew(w, "Supplemental Instructional Hours and Days of Operation");
        EXPECT_EQ(position(w), "1 of 1");
        // A new row opens at the first page of its own type: the third page for hours and days, so
        // the selector reads 3.
        EXPECT_EQ(w.selector()->CurrentIndex(), kHours + 1);
        // A new row starts with the first-year question unanswered; before Annual the school did not cease.
        EXPECT_FALSE(w.block()->OptionYes());
        EXPECT_FALSE(w.block()->OptionNo());
        EXPECT_TRUE(w.block()->OptionDayNo());
        type(w, "ELEM_SUMMERSCHL_GRADEK12_CORE", "500", kHours);
        click(w, "cmdRecalculate");
        // The refused save must leave the table untouched. The new row exists only on the screen
        // until the question is answered, which the count of 0 confirms.
        EXPECT_EQ(program.prompts().lastMessage(),
                  "Please respond to the question  Is this Charter School in its First Year of Operation?");
        EXPECT_EQ(rows(kFennick, 2), 0);
        w.block()->firstYear()->button(1)->click();
        click(w, "cmdRecalculate");
        EXPECT_EQ(rows(kFennick, 2), 1);
        EXPECT_EQ(stored("OptionDay", kFennick, 2, 2).toInt(), 0);
        EXPECT_EQ(stored("FORM_NO", kFennick, 2, 2).toInt(), 43);
        EXPECT_EQ(stored("RES_SCHOOL_DISTRICT_ID", kFennick, 2, 2).toInt(), kFennick);

        // The same type again is refused by the dialog; Cancel drops a pending row.
        addNew(w, "Supplemental Instructional Hours and Days of Operation");
        EXPECT_EQ(program.prompts().lastMessage(), "Record already exists for this selection");
        addNew(w, "Elementary and High School - NPS/LCI ADA");
        // The row bar counts the pending row at once, although the table still holds one. Cancel
        // takes it back to "1 of 1".
        EXPECT_EQ(position(w), "2 of 2");
        click(w, "cmdCancel");
        EXPECT_EQ(position(w), "1 of 1");
        addNew(w, "Elementary and High School - NPS/LCI ADA");
        type(w, "Kinder1", "10", kAda);
        click(w, "cmdRecalculate");
        EXPECT_EQ(rows(kFennick, 2), 2);
        // The status record's count follows the saved rows of both types.
        EXPECT_EQ(status("NUM_RECORD", 43, kFennick, 2, 6110027).toInt(), 2);

        // Delete asks for confirmation, so an answer is queued before each of the two clicks.
        program.prompts().answer(Prompter::Answer::Yes);
        click(w, "cmdDelete");
        EXPECT_EQ(rows(kFennick, 2), 1);
        EXPECT_EQ(position(w), "1 of 1");
        program.prompts().answer(Prompter::Answer::Yes);
        click(w, "cmdDelete");
        EXPECT_EQ(rows(kFennick, 2), 0);
        EXPECT_EQ(position(w), " 0 of 0 ");
        // With the last row gone the count returns to NULL, not 0. The difference matters at
        // Annual, where NULL at P-2 keeps tracks from being saved.
        EXPECT_TRUE(status("NUM_RECORD", 43, kFennick, 2, 6110027).isNull());
    });
}

// At Annual a new hours-and-days row stands as ceased: its days must be
// reported and the first-year question answered before it is stored.
TEST_F(CharterBlockGrant, NewHoursRowAtAnnualAsksForItsDaysAndTheFirstYearAnswer)
{
    logonAs("Ines Marlow", "3");
    // Only the hours-and-days row is removed. The ADA row stays, so the count is 1 during the
    // refusals and 2 once the new row is stored.
    program.db().execute("DELETE FROM ATT_CS_BG_U WHERE SCHOOL_DISTRICT_ID = 68841 AND PERIOD_ID = 3 AND TYPE = 2");
    open(kFennick, 43, [&](frmATT_CS_BG_U& w) {
        DaysPage& days = *w.daysPage();
        addNew(w, "Supplemental Instructional Hours and Days of Operation");
        EXPECT_FALSE(w.block()->OptionYes());
        EXPECT_FALSE(w.block()->OptionNo());
        EXPECT_TRUE(w.block()->OptionDayYes());
        EXPECT_TRUE(charterState().gCeaseOperation);
        // Tries a save that must fail. The prompts are cleared first so that the message belongs
        // to this click, and the count of 1 shows that nothing was stored.
        auto refusedWith = [&](const char* message) {
            program.prompts().clear();
            click(w, "cmdRecalculate");
            EXPECT_EQ(program.prompts().lastMessage(), message);
            EXPECT_EQ(rows(kFennick, 3), 1);
        };
        // The checks are met one by one in the order the save makes them: track choice, days,
        // first-year answer. Each step below supplies just the answer the last refusal asked for.
        refusedWith("Please select a track");
        days.modes()->button(0)->click();
        refusedWith("Days of Operation must be reported");
        type(w, "NumberOfSchDayST", "170", kDays);
        refusedWith("Please respond to the question  Is this Charter School in its First Year of Operation?");
        w.block()->firstYear()->button(1)->click();
        click(w, "cmdRecalculate");
        EXPECT_EQ(rows(kFennick, 3), 2) << program.prompts().lastMessage().toStdString();
        // The cease answer that the new row started with is stored as Yes, without anyone having
        // clicked it.
        EXPECT_EQ(stored("OptionDay", kFennick, 3, 2).toInt(), 1);
        EXPECT_EQ(stored("NumberOfSchDayST", kFennick, 3, 2).toInt(), 170);
    });
}

// The hours-and-days row of a school that did not cease shows and keeps its
// stored single-track days before Annual, as the revenue-limit screen does.
TEST_F(CharterBlockGrant, SchoolThatDidNotCeaseKeepsItsStoredDaysBeforeAnnual)
{
    // The days are put in before the screen opens, because the row is read when it is loaded.
    program.db().execute("UPDATE ATT_CS_BG_U SET NumberOfSchDayST = 180 WHERE PERIOD_ID = 2 AND SCHOOL_ID = 6110001 "
                         "AND TYPE = 2");
    logonAs("Colette Amsel", "2");
    open(kTamsin, 45, [&](frmATT_CS_BG_U& w) {
        click(w, "cmdMoveNext");
        ASSERT_EQ(charterState().gRecordType, 2);
        EXPECT_TRUE(w.block()->OptionDayNo());
        EXPECT_DOUBLE_EQ(w.daysPage()->NumberOfSchDayST(), 180);
        EXPECT_TRUE(w.daysPage()->SingleTrack());
        // Changes an hours field that has nothing to do with the days, so that the whole row is
        // written again. The check after the screen has closed then shows whether the 180 survived
        // that save.
        type(w, "ELEM_SUMMERSCHL_RET_2TO6", "350", kHours);
        click(w, "cmdRecalculate");
        EXPECT_FALSE(w.host().dirty());
    });
    EXPECT_EQ(stored("NumberOfSchDayST", kTamsin, 2, 2).toInt(), 180);
}

// The caption above the pages names the page on view and keeps a band of its
// own, clear of the rows that scroll below it.
TEST_F(CharterBlockGrant, CaptionNamesThePageOnViewAboveThePages)
{
    logonAs("Colette Amsel", "2");
    open(kTamsin, 45, [&](frmATT_CS_BG_U& w) {
        const QString resident = "Block Grant Unified    -    Elementary and High School and NPS/LCI ADA - Resident";
        const QString hoursAndDays = "Block Grant Unified    -    Supplemental Instructional Hours and Days of Operation";
        EXPECT_EQ(caption(w), resident);
        // Only the page changes here, not the row: the resident row stays current, and yet the
        // caption must name the hours and days.
        choose(w, kDays);
        EXPECT_EQ(caption(w), hoursAndDays);
        choose(w, kHours);
        EXPECT_EQ(caption(w), hoursAndDays);
        choose(w, kNps);
        EXPECT_EQ(caption(w), resident);
        const QLabel* label = w.findChild<QLabel*>("Label1");
        for (int page = kAda; page <= kDays; ++page) {
            // The label's last pixel row may not reach below the page's top, and the next check
            // keeps the label at least as high as its text needs.
            EXPECT_LE(label->geometry().bottom(), w.page(page)->geometry().top()) << page;
            EXPECT_GE(label->height(), label->sizeHint().height());
        }
    });
}

TEST_F(CharterBlockGrant, ClosingWithUnsavedEditsAsksAndSaves)
{
    logonAs("Colette Amsel", "2");
    // The window closes when the scenario returns, inside open(), so the answer to the save
    // question must be queued before the opening.
    program.prompts().answer(Prompter::Answer::Yes);
    open(kTamsin, 45, [&](frmATT_CS_BG_U& w) { type(w, "ClassKinder1", "41", kAda); });
    EXPECT_TRUE(program.prompts().messages().contains("Do you want to save the data?"));
    EXPECT_DOUBLE_EQ(stored("ClassKinder1", kTamsin, 2, 1).toDouble(), 41);
}

// Prints the three forms of a unified charter and compares their text line by line. The order of
// the recorded texts is resident, non-resident, hours and days.
TEST_F(CharterBlockGrant, PrintsTheResidentNonResidentAndHoursForms)
{
    logonAs("Colette Amsel", "2");
    open(kTamsin, 45, [&](frmATT_CS_BG_U& w) {
        // Unsaved edits do not stop the print: it shows the rows as last saved.
        type(w, "Kinder1", "44", kAda);
        program.prompts().clear();
        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
        EXPECT_TRUE(w.host().dirty());
        // Drops the typed 44; otherwise closing the window would ask whether to save it.
        click(w, "cmdCancel");
    });
    ASSERT_EQ(pdf->texts.size(), 3);
    EXPECT_FALSE(pdf->texts[0].contains("44.00")) << pdf->texts[0].toStdString();
    EXPECT_EQ(pdf->faults, QStringList());
    // Compares against the squeezed text, so the expected lines are written with single blanks
    // whatever the column gaps on paper. A failure shows the whole text beside the missing line.
    auto expectLines = [](const QString& text, const QStringList& lines) {
        const QString squeezed = PdfText::squeezed(text);
        for (const QString& line : lines)
            EXPECT_TRUE(squeezed.contains(line)) << line.toStdString() << "\n" << squeezed.toStdString();
    };
    expectLines(pdf->texts[0], {"Elementary and High School / NPS/LCI ADA - Resident", "Elementary High School",
                                "Regular Elementary and High School", "Total Kindergarten A-1 42.50",
                                "Classroom-based ADA reported in line A-1 A-2 40.00", "Total Grades 1 - 3 A-3 120.25",
                                "Total Grades 7 and 8 A-7", "Total Grades 9 - 12 A-9",
                                "Extended Year Special Education Special Day Class (Divisor 175 Days)",
                                "A-41 272.75 0.00", "A-42 263.50 0.00", "A-43 300",
                                "ADA per E.C. 56836.16 reported in Section A", "Kindergarten B-1 1.50",
                                "Classroom-based ADA reported in line B-1 B-2 1.50", "Grades 7 and 8 B-7"});
    expectLines(pdf->texts[1], {"Elementary and High School / NPS/LCI ADA - Non Resident", "Total Grades 7 - 8 A-7",
                                "Classroom-based ADA reported in Line A-9 A-10", "A-41 9.50 0.00", "Grades 7 - 8 B-7"});
    // The hours total C-7 is the sum of the two filled lines, 1,200 + 340 = 1,540, printed with a
    // thousands separator.
    expectLines(pdf->texts[2], {"Supplemental and Days of Operation",
                                "Did the charter school cease operation during the current fiscal No",
                                "Enter Date (month, day, year) that instruction commenced",
                                "Grades K - 12 Core Instruction C-1 1,200",
                                "Grades 2 - 6 Pupils at Risk of Retention C-4 340", "C-7 1,540 0", "Single Track",
                                "Number of school days from July 1 through June 30 D-1 0", "Multi Track",
                                "TRACK A TRACK B TRACK C TRACK D TRACK E", "Kindergarten D-3 0.00 0.00 0.00 0.00 0.00"});
    // Under the charter's two-line title (its funding line) no page starts
    // with a piece of a line.
    EXPECT_TRUE(pdf->texts[0].contains("Direct Funded Charter School -- Yes"));
    // Listed in the order of the recorded texts, since the loop below pairs form and text by
    // index.
    const ScreenDescription* forms[] = {&BlockGrantPrintedForms::resident(), &BlockGrantPrintedForms::nonResident(),
                                        &BlockGrantPrintedForms::hoursAndDays()};
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(pageStartsCut(pdf->texts[f], *forms[f]).join('\n').toStdString(), "") << "form " << f + 1;
}

TEST_F(CharterBlockGrant, PrintToAPdfFileKeepsEveryFormOfThePrintInOrder)
{
    logonAs("Colette Amsel", "2");
    // The printer is shared by the whole program, so it is reset before it is set up for this test
    // and again afterwards, to keep the PDF setting out of other tests.
    ProgramPrinter::reset();
    ProgramPrinter::printer().setOutputFormat(QPrinter::PdfFormat);
    ProgramPrinter::printer().setOutputFileName(QDir(program.folder()).filePath("setup.pdf"));
    const QString file = QDir(program.folder()).filePath("printed.pdf");
    // Puts the real printing output in place of the fixture's recording one. The call hands back
    // the output it replaces, which has to be kept and installed again below.
    auto recording = installReportOutput(std::make_unique<QtReportOutput>());
    int pagesOfOnePrint = 0;
    open(kTamsin, 45, [&](frmATT_CS_BG_U& w) {
        // Answers the file dialog of the first print. The second print needs two answers: the file
        // again, then Yes to replacing it.
        program.prompts().answerText(file);
        menuItem(w, "mnuFile_Print")->trigger();
        pagesOfOnePrint = PdfText::pageCount(file);
        // The second print asks before it replaces the file of the first.
        program.prompts().answerText(file);
        program.prompts().answer(Prompter::Answer::Yes);
        menuItem(w, "mnuFile_Print")->trigger();
    });
    installReportOutput(std::move(recording));
    ProgramPrinter::reset();
    std::vector<ScriptedPrompter::Shown> files;
    // The prompter records every kind of dialog; only the file dialogs show which name and folder
    // were suggested.
    for (const auto& shown : program.prompts().shown())
        if (shown.kind == "save")
            files.push_back(shown);
    ASSERT_EQ(files.size(), 2u);
    EXPECT_TRUE(files[0].text.startsWith(program.folder() + "/Charter School Block Grant ADA (Unified)"))
        << files[0].text.toStdString();
    EXPECT_TRUE(files[0].text.endsWith(".pdf"));
    EXPECT_EQ(QFileInfo(files[1].text).absolutePath(), program.folder()) << "the folder last printed to";
    EXPECT_TRUE(program.prompts().messages().contains(file + " already exists.\nDo you want to replace it?"));

    const QString text = PdfText::squeezed(PdfText::read(file));
    const qsizetype resident = text.indexOf("NPS/LCI ADA - Resident");
    const qsizetype nonResident = text.indexOf("NPS/LCI ADA - Non Resident");
    const qsizetype hours = text.indexOf("Supplemental and Days of Operation");
    EXPECT_GE(resident, 0) << text.toStdString();
    EXPECT_GT(nonResident, resident) << text.toStdString();
    EXPECT_GT(hours, nonResident) << text.toStdString();
    // If the second print had been added to the first, this title would stand twice and the page
    // count would have doubled.
    EXPECT_EQ(text.count("Supplemental and Days of Operation"), 1) << "the second print replaced the file";
    // Three forms need at least a page each. A lower count would mean that a later form had
    // overwritten an earlier one.
    EXPECT_GE(pagesOfOnePrint, 3);
    EXPECT_EQ(PdfText::pageCount(file), pagesOfOnePrint);
}

// Notes where the print's wait box stands as each report is printed.
class WaitBoxWatch : public ReportOutput {
public:
    void preview(Report&) override {}
    bool print(Report&) override
    {
        // The wait box is a window of its own, so it is looked for among the top-level widgets and
        // not under the screen. It has to be noted during the print, while it is still visible.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "lblMessage" && w->isVisible())
                centres.push_back(w->frameGeometry().center());
        // Reports success although nothing is printed, so the run goes on to the next form and is
        // noted there as well.
        return true;
    }
    std::vector<QPoint> centres;
};

TEST_F(CharterBlockGrant, ThePrintingBoxStandsCentredOverTheScreenThatPrints)
{
    logonAs("Colette Amsel", "2");
    auto watch = std::make_unique<WaitBoxWatch>();
    // Taken before the pointer is moved into the output, because the unique_ptr is null
    // afterwards.
    const WaitBoxWatch& seen = *watch;
    auto recording = installReportOutput(std::move(watch));
    QPoint screenCentre;
    open(kTamsin, 45, [&](frmATT_CS_BG_U& w) {
        // Moves the window to a chosen place, so that a box put at a fixed spot is told apart from
        // one that follows the window.
        w.move(160, 90);
        QApplication::setActiveWindow(&w);
        screenCentre = w.frameGeometry().center();
        menuItem(w, "mnuFile_Print")->trigger();
    });
    // The returned output is the watch itself. Holding it in a variable keeps it alive while its
    // notes are read through the reference.
    const auto watched = installReportOutput(std::move(recording));
    ASSERT_EQ(seen.centres.size(), 3u) << "the three forms of the print";
    // Two pixels over both axes together allow for rounding of odd sizes: an offset of (1, 1)
    // passes, (2, 1) does not.
    for (const QPoint& centre : seen.centres)
        EXPECT_LE((centre - screenCentre).manhattanLength(), 2)
            << centre.x() << "," << centre.y() << " for " << screenCentre.x() << "," << screenCentre.y();
}

TEST_F(CharterBlockGrant, PrintsEachTracksDaysAndAdaAndNoCeaseQuestionAtAnnual)
{
    logonAs("Ines Marlow", "3");
    open(kFennick, 43, [&](frmATT_CS_BG_U& w) { menuItem(w, "mnuFile_Print")->trigger(); });
    ASSERT_EQ(pdf->texts.size(), 2);
    EXPECT_EQ(pdf->faults, QStringList());
    const QString hours = PdfText::squeezed(pdf->texts[1]);
    // The figures stand in track order, A to E. Tracks A and B have 175 and 178 days, and the
    // three unused tracks print as zeros rather than blanks.
    for (const char* line : {"Enter Date (month, day, year) that instruction commenced 8/26/2003",
                             "C-1 1,650", "SBE Approved waiver 1",
                             "Number of school days from July 1 through June 30 D-2 175 178 0 0 0",
                             "Kindergarten D-3 12.00 13.50 0.00 0.00 0.00",
                             "Classroom-based D-4 12.00 13.00 0.00 0.00 0.00",
                             "Grades 1-3 D-5 30.00 31.25 0.00 0.00 0.00"})
        EXPECT_TRUE(hours.contains(QString::fromLatin1(line))) << line << "\n" << hours.toStdString();
    EXPECT_FALSE(hours.contains("cease operation")) << hours.toStdString();
    // The days of each track stand under the track titles, as the ADA lines do.
    const qsizetype titles = hours.indexOf("TRACK A TRACK B TRACK C TRACK D TRACK E");
    // A missing text gives -1, which would count as standing before everything else, so the
    // position is checked before it is compared.
    EXPECT_GE(titles, 0) << hours.toStdString();
    EXPECT_LT(titles, hours.indexOf("D-2 175 178")) << hours.toStdString();
    EXPECT_LT(hours.indexOf("D-2 175 178"), hours.indexOf("ADA Reported at P-2")) << hours.toStdString();
}

// Checks Tab order by row type: on the pages of the current row's type the focus is passed on, on
// the other pages it stays at the stop it landed on.
TEST_F(CharterBlockGrant, OnlyThePagesOfTheRowsTypePassTheFocusOn)
{
    logonAs("Ines Marlow", "3");
    open(kFennick, 43, [&](frmATT_CS_BG_U& w) {
        ASSERT_EQ(charterState().gRecordType, 1);
        EXPECT_NE(enter(w, kAda), w.page(kAda)->entryStop());
        EXPECT_EQ(leave(w, kAda), kNps);
        // The last ADA page still hands over to the hours page, although that page belongs to the
        // other row type. There the focus then rests on both stops, as the next two lines show.
        EXPECT_EQ(leave(w, kNps), kHours);
        EXPECT_EQ(enter(w, kHours), w.page(kHours)->entryStop());
        EXPECT_EQ(leave(w, kHours), kHours);

        // The hours-and-days row, multi-track: at Annual its days page moves into its boxes.
        click(w, "cmdMoveNext");
        ASSERT_EQ(charterState().gRecordType, 2);
        EXPECT_EQ(enter(w, kAda), w.page(kAda)->entryStop());
        EXPECT_EQ(leave(w, kNps), kNps);
        EXPECT_NE(enter(w, kHours), w.page(kHours)->entryStop());
        EXPECT_EQ(leave(w, kHours), kDays);
        EXPECT_NE(enter(w, kDays), w.page(kDays)->entryStop());
        // Leaving the last page leads round to the first.
        EXPECT_EQ(leave(w, kDays), kAda);
    });
}

TEST_F(CharterBlockGrant, MultiTrackRowAtAnnualKeepsItsSingleTrackDaysShutAndItsOtherTracks)
{
    logonAs("Ines Marlow", "3");
    open(kFennick, 43, [&](frmATT_CS_BG_U& w) {
        click(w, "cmdMoveNext");
        ASSERT_EQ(charterState().gRecordType, 2);
        DaysPage& days = *w.daysPage();
        ASSERT_EQ(days.SelectedTrack(), "Track A");
        EXPECT_FALSE(box(w, "NumberOfSchDayST", kDays)->isEnabled());
        EXPECT_TRUE(box(w, "NumberOfSchDayMT", kDays)->isEnabled());
        EXPECT_TRUE(days.trackList()->isEnabled());
        QWidget* focus = enter(w, kDays);
        EXPECT_NE(focus, box(w, "NumberOfSchDayST", kDays));
        ASSERT_NE(focus, nullptr);
        // The focus may rest on a widget inside the track list rather than on the list itself, so
        // both are accepted.
        EXPECT_TRUE(focus == days.trackList() || days.trackList()->isAncestorOf(focus)) << focus->objectName().toStdString();

        // Days typed for the track on view are saved there; the other track keeps its values.
        type(w, "NumberOfSchDayMT", "176", kDays);
        // This save replaces Track A's 175 days with 176. Track B's 178 days and 13.5 ADA must
        // come through from the stored row, since they were not on view.
        click(w, "cmdRecalculate");
        EXPECT_EQ(stored("ANumberOfSchDayMT", kFennick, 3, 2).toInt(), 176);
        EXPECT_EQ(stored("BNumberOfSchDayMT", kFennick, 3, 2).toInt(), 178);
        EXPECT_DOUBLE_EQ(stored("BKADA", kFennick, 3, 2).toDouble(), 13.5);
        EXPECT_FALSE(box(w, "NumberOfSchDayST", kDays)->isEnabled()) << "shut again after the save";

        // Choosing Single Track opens it.
        days.modes()->button(0)->click();
        EXPECT_TRUE(box(w, "NumberOfSchDayST", kDays)->isEnabled());
    });
}

// The counterpart of the Annual case: even with the page open and its days box enabled, before
// Annual the focus stays on the leading stop instead of moving into the boxes.
TEST_F(CharterBlockGrant, DaysPageKeepsTheFocusOnEntryBeforeAnnual)
{
    logonAs("Colette Amsel", "2");
    open(kTamsin, 45, [&](frmATT_CS_BG_U& w) {
        click(w, "cmdMoveNext");
        ASSERT_EQ(charterState().gRecordType, 2);
        // Yes to the cease question opens the days page; Single Track opens its box.
        w.block()->cease()->button(0)->click();
        w.daysPage()->modes()->button(0)->click();
        ASSERT_TRUE(box(w, "NumberOfSchDayST", kDays)->isEnabled());
        EXPECT_EQ(enter(w, kDays), w.page(kDays)->entryStop());
        // The answers above left the row edited; cancelling keeps the close from asking to save.
        click(w, "cmdCancel");
    });
}

TEST_F(CharterBlockGrant, HelpOpensEachPagesTopic)
{
    const struct {
        int page;
        int topic;
    } pages[] = {{kAda, 51}, {kNps, 52}, {kHours, 62}, {kDays, 42}};
    const QDir help(program.folder() + "/Help");
    for (const auto& p : pages) {
        // Writes a small page for the topic, with the number both in its name and in its "topics"
        // tag. The file is closed at the end of each turn of the loop, so the text is on disk
        // before the help window looks for it.
        QFile f(help.filePath(QStringLiteral("topic%1.html").arg(p.topic)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<html><head><meta name=\"topics\" content=\"%1\"></head></html>").arg(p.topic).toUtf8());
    }
    logonAs("Colette Amsel", "2");
    open(kTamsin, 45, [&](frmATT_CS_BG_U& w) {
        for (const auto& p : pages) {
            choose(w, p.page);
            menuItem(w, "mnuHelp_Help")->trigger();
            EXPECT_EQ(QFileInfo(HelpWindow::named("Second")->page()).fileName(),
                      QStringLiteral("topic%1.html").arg(p.topic));
        }
        HelpWindow::named("Second")->close();
    });
}

TEST_F(CharterBlockGrant, CheckSaveAtAnnualSavesButRefusesTheCheckWhileP2HasErrors)
{
    logonAs("Ines Marlow", "3");
    // One error left on this form at P-2 is enough for the check at Annual to be refused.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 1 WHERE PERIOD_ID = 2 AND FORM_NO = 43 "
                         "AND SCHOOL_ID = 6110027");
    // Read before the screen opens, so the last line can show that the refused check left the date
    // alone.
    const QVariant checkedBefore = status("LAST_EDIT_CHECK_DATE", 43, kFennick, 3, 6110027);
    open(kFennick, 43, [&](frmATT_CS_BG_U& w) {
        type(w, "Kinder1", "41", kAda);
        // The button does two things in turn: the save goes through, leaving the row no longer
        // dirty, and only then is the check refused.
        click(w, "cmdEditCheck");
        EXPECT_EQ(program.prompts().lastMessage(),
                  "Prior period has not passed the edit check process.\r\nCannot process edit check(s) now.");
        EXPECT_FALSE(w.host().dirty());

        // A refused track change: the refused check leaves the flag as it was,
        // a completed save clears it. The row bar follows the saved row either way.
        click(w, "cmdMoveNext");
        DaysPage& days = *w.daysPage();
        days.trackList()->setCurrentText("Track B");
        type(w, "KADA", "12.5", kDays);
        days.trackList()->setCurrentText("Track C");
        EXPECT_EQ(days.SelectedTrack(), "Track B");
        ASSERT_TRUE(charterState().gTrackRestore);
        click(w, "cmdEditCheck");
        EXPECT_EQ(program.prompts().lastMessage(),
                  "Prior period has not passed the edit check process.\r\nCannot process edit check(s) now.");
        EXPECT_TRUE(charterState().gTrackRestore);
        EXPECT_TRUE(enabled(w, "cmdMovePrevious"));
        EXPECT_TRUE(enabled(w, "cmdAddNew"));
        // The typed 12.5 is stored even though the check was refused and the flag is still set.
        EXPECT_DOUBLE_EQ(stored("BKADA", kFennick, 3, 2).toDouble(), 12.5);
        click(w, "cmdRecalculate");
        // The plain save runs to its end and clears the flag. After that a track change works
        // again, and Track A shows its untouched 12.
        EXPECT_FALSE(charterState().gTrackRestore);
        days.trackList()->setCurrentText("Track A");
        EXPECT_DOUBLE_EQ(days.value("KADA"), 12);
    });
    EXPECT_DOUBLE_EQ(stored("Kinder1", kFennick, 3, 1).toDouble(), 41);
    EXPECT_EQ(status("NUM_ERROR", 43, kFennick, 3, 6110027).toInt(), 0);
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 43, kFennick, 3, 6110027), checkedBefore);
}
