/*
 * Works the block-grant entry screen, its allocation window and its printout through their
 * widgets, then checks database rows, prompts, shared state and PDF text. A test prepares the
 * database, logs on with a contact and a period, and calls open() with a scenario that runs while
 * the screen is up. That order matters, because the screen loads its row for the logged-on period
 * as it opens. Prompts get their answers from a value set beforehand, so the answer must be in
 * place before the click or close that asks. Checks after open() see what the save, or the closing
 * of the screen, left in the tables.
 */
#include "FormsGridFixture.h"

#include "framework/ctlTabCombo.h"
#include "printing/PrintState.h"
#include "screens/att_cs_bg_coe/frmAttCoeBgADA.h"
#include "screens/att_cs_bg_coe/frmAttCsBgCoe.h"
#include "screens/charter/CharterState.h"
#include "screens/charter/DaysPage.h"
#include "screens/charter/FirstYearBlock.h"
#include "screens/charter/OptionPair.h"
#include "screens/charter/TrackColumns.h"
#include "screens/charter/TrackEvents.h"
#include "screens/common/MaskedDateBox.h"
#include "support/ResidenceDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>

// The county charter block-grant screen (form 49) opened from the forms grid
// by the contact of Marrow County Charter, which the county office runs: at
// P-2 with three allocation rows, at Annual on three tracks.
namespace {

constexpr int kOffice = 10413;
constexpr int kCharter = 6110068;
constexpr int kCountywide = 6110076;
const char* const kContact = "Wren Castillo";
// Page numbers of the screen, as w.page() and the page argument of box(), type() and showPage()
// take them.
enum { kAda = 0, kHours = 1, kDays = 2 };

// Fixture for the tests below. Its readers default to the charter run by the county office, and
// those on the form's status row always use form 49 under kOffice.
class CountyCharterBlockGrant : public FormsGridFixture {
protected:
    // The scenario gets the screen only after the cast has succeeded. A failed ASSERT_NE returns
    // from this lambda alone, so the scenario is skipped but the test's lines after open() still
    // run.
    void open(const std::function<void(frmAttCsBgCoe&)>& scenario)
    {
        openFromGrid(kOffice, 49, [&](EntryHostWindow& w) {
            auto* screen = qobject_cast<frmAttCsBgCoe*>(&w);
            ASSERT_NE(screen, nullptr);
            scenario(*screen);
        });
    }
    // The column name is spliced into the SQL because a placeholder can bind only values, so
    // callers must pass a real column name. The QVariant is returned as read, which lets a test
    // tell a null date from a zero.
    QVariant stored(const char* column, int period, int school = kCharter)
    {
        return program.db().scalar(
            QStringLiteral("SELECT %1 FROM AttCsBgCoe WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = ? AND SCHOOL_ID = ?")
                .arg(QLatin1String(column)),
            {period, school});
    }
    // Counts over every fiscal year, as the query filters on period and school only.
    int rows(const char* table, int period, int school = kCharter)
    {
        return program.db()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE PERIOD_ID = ? AND SCHOOL_ID = ?")
                        .arg(QLatin1String(table)),
                    {period, school})
            .toInt();
    }
    QVariant formStatus(const char* column, int period, int school = kCharter)
    {
        return status(column, 49, kOffice, period, school);
    }
    // The school as it was before its first save of the period.
    void withoutRow(int period, int school = kCharter)
    {
        // Screen row, allocation rows and status row go together: the status row holds the count
        // and certificate of the other two. Call it before open(), or the screen would already
        // have loaded the old row.
        for (const char* table : {"AttCsBgCoe", "AttCsBgCoeAda"})
            program.db().execute(QStringLiteral("DELETE FROM %1 WHERE PERIOD_ID = ? AND SCHOOL_ID = ?")
                                     .arg(QLatin1String(table)),
                                 {period, school});
        program.db().execute("DELETE FROM LEA_FORMS_STATUS WHERE PERIOD_ID = ? AND FORM_NO = 49 AND SCHOOL_ID = ?",
                             {period, school});
    }
    // Runs the scenario on the allocation window that the screen's button opens, then closes it.
    static void allocate(frmAttCsBgCoe& w, const std::function<void(frmAttCoeBgADA&)>& scenario)
    {
        // Set by the queued lambda and read after the click, so it proves that the window really
        // came up.
        bool opened = false;
        // The click on cmdADA does not return while the modal window is up, so the scenario has to
        // be queued first. The zero timer fires in the window's own event loop, where
        // activeModalWidget() finds it. Capturing by reference works because this function is
        // still waiting in click() at that time.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<frmAttCoeBgADA*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr);
            opened = true;
            scenario(*window);
            // Ends the modal loop, without which click() would never return. A scenario that
            // leaves edits behind brings up the save question here, so its answer must be set
            // before allocate() is called.
            window->close();
        });
        click(w, "cmdADA");
        EXPECT_TRUE(opened);
    }
    // Joins the texts of the four residence labels with blanks, in the order id, name, id, name,
    // for example "41 Marrow County 68841 Fennick Elementary". A label that isn't found is left
    // out, so the comparison fails instead of the test crashing.
    static QString residence(EntryHostWindow& w)
    {
        QStringList texts;
        for (const char* label : {"LBLRESCOUNTYID", "LBLRESCOUNTYNAME", "LBLRESSCHOOLDISTID", "LBLRESSCHOOLDISTNAME"})
            if (auto* l = w.page(0)->findChild<QLabel*>(QString::fromLatin1(label)))
                texts << l->text();
        return texts.join(' ');
    }
};

} // namespace

// Opening each demo row as its school's contact and saving it unedited stores
// the row as it was; the row's key, a checksum every save writes, is left out.
TEST_F(CountyCharterBlockGrant, SavingADemoRowUneditedKeepsEveryValue)
{
    Recordset demo = clsDataAccess::read(
        program.db(), "SELECT R.SCHOOL_ID, R.PERIOD_ID, C.CONTACT FROM AttCsBgCoe R JOIN CONTACTS C"
                      " ON C.SCHOOL_ID = R.SCHOOL_ID ORDER BY R.SCHOOL_ID, R.PERIOD_ID");
    // Guards the loop below, which would pass without checking anything if the join gave no rows.
    ASSERT_EQ(demo.RecordCount(), 3);
    demo.forEachRow([&](Recordset& r) {
        const QVariant period = r.value("PERIOD_ID");
        const QVariant school = r.value("SCHOOL_ID");
        SCOPED_TRACE(school.toString().toStdString() + " period " + period.toString().toStdString());
        // Read before the screen opens, so that the comparison at the end covers both the opening
        // and the save.
        const std::string before = storedRow("AttCsBgCoe", period, school);
        logonAs(r.value("CONTACT").toString(), period.toString());
        // Drops whatever came up earlier, so the check for an empty message list speaks for this
        // row's opening and save alone.
        program.prompts().clear();
        open([&](frmAttCsBgCoe& w) {
            // Saves with nothing typed. A value that the screen rounds, defaults or fails to load
            // would be written back changed and show up in the row comparison.
            click(w, "cmdRecalculate");
            EXPECT_FALSE(w.host().dirty());
        });
        EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
        EXPECT_EQ(storedRow("AttCsBgCoe", period, school), before);
    });
    // The P-2 certificate covers the row and its three allocation rows.
    EXPECT_EQ(formStatus("NUM_RECORD", 2).toInt(), 4);
    EXPECT_FALSE(formStatus("CERTIFICATE_NUMBER", 2).isNull());
}

TEST_F(CountyCharterBlockGrant, OpensWithoutARowAtP2AndAtAnnual)
{
    for (const char* period : {"2", "3"}) {
        SCOPED_TRACE(period);
        // The period is text for the logon and a number in the tables, hence the conversion.
        withoutRow(QString::fromLatin1(period).toInt());
        logonAs(kContact, period);
        program.prompts().clear();
        open([&](frmAttCsBgCoe& w) {
            // Decides the expected cease answer: at Annual it is already Yes and its button is
            // shut, at P-2 it isn't Yes and the button can be clicked.
            const bool annual = QLatin1String(period) == QLatin1String("3");
            for (NumericBox* b : w.page(kAda)->boxes())
                EXPECT_DOUBLE_EQ(b->value(), 0) << b->objectName().toStdString();
            // An empty date reads as the bare mask, not as an empty string.
            EXPECT_EQ(w.block()->Dater(), "__/__/____");
            // Neither answer is set, so the first-year question stands open; a save in this state
            // is refused, as the refusal test shows.
            EXPECT_FALSE(w.block()->OptionYes());
            EXPECT_FALSE(w.block()->OptionNo());
            EXPECT_EQ(w.block()->OptionDayYes(), annual);
            EXPECT_EQ(charterState().gCeaseOperation, annual);
            EXPECT_EQ(w.block()->cease()->button(0)->isEnabled(), !annual);
            EXPECT_FALSE(w.daysPage()->SingleTrack());
            EXPECT_FALSE(w.daysPage()->MultiTrack());
            // The Yes set by the opening at Annual doesn't count as an edit, so closing an
            // untouched screen has nothing to ask.
            EXPECT_FALSE(w.host().dirty());
            // Clicked directly and not through allocate(): without a stored row the button answers
            // with a message and no window opens.
            click(w, "cmdADA");
            EXPECT_EQ(program.prompts().lastMessage(),
                      "Attendance Charter School Block Grant COE data must be saved before access to ADA allocation "
                      "is allowed.");
        });
    }
}

TEST_F(CountyCharterBlockGrant, PageOneBindsCrossedNamesAndKeepsPlaceholdersUnbound)
{
    logonAs(kContact, "2");
    open([&](frmAttCsBgCoe& w) {
        EXPECT_TRUE(w.windowTitle().endsWith(" \\ Marrow County Charter")) << w.windowTitle().toStdString();
        // These boxes are found by the column they are bound to, which is the opposite of the
        // column they stand in, as the x() comparisons below show.
        EXPECT_DOUBLE_EQ(box(w, "Grades1to3High")->value(), 118.25);
        EXPECT_DOUBLE_EQ(box(w, "Grades9to12Elementary")->value(), 88.5);
        EXPECT_DOUBLE_EQ(box(w, "ADATotalsElementary")->value(), 333);
        // Grades 1-3 stand in the elementary column, grades 9-12 in the high-school column.
        EXPECT_LT(box(w, "Grades1to3High")->x(), box(w, "Grades1to3Elementary")->x());
        EXPECT_GT(box(w, "Grades9to12Elementary")->x(), box(w, "Grades9to12High")->x());
        for (const char* shut : {"KindergartenHigh", "Grades1to3Elementary", "Grades9to12High", "ADATotalshigh",
                                 "ClassTotElem", "Unused11", "Unused40"}) {
            // The placeholders carry their plain name as object name, while the bound boxes have
            // "txt" before it: "Unused11" is looked up as it is, "ClassTotElem" as
            // "txtClassTotElem".
            auto* b = w.page(kAda)->findChild<NumericBox*>(QString::fromLatin1(shut).startsWith("Unused")
                                                               ? QString::fromLatin1(shut)
                                                               : QStringLiteral("txt") + shut);
            // An ASSERT, since the next line dereferences the box; it leaves the scenario at the
            // first name not found.
            ASSERT_NE(b, nullptr) << shut;
            EXPECT_FALSE(b->isEnabled()) << shut;
        }
        EXPECT_EQ(w.page(kAda)->findChild<NumericBox*>("Unused19")->text(), "0.00");
        snapshot(w, "att_cs_bg_coe_1");
        // Each call names the box that is left and the one expected to take the focus, which pins
        // the tab order at places where a column or block changes.
        EXPECT_EQ(tabFrom(w, "G7to8ClassRoomADAElem"), "Kinder2");
        EXPECT_EQ(tabFrom(w, "ClassG7to84"), "Grades9to12Elementary");
        EXPECT_EQ(w.page(kAda)->VScroll1()->value(), 0);
        EXPECT_EQ(tabFrom(w, "ClassG9to122"), "G9to123");

        type(w, "Grades1to3High", "120");
        type(w, "ClassG9to123", "2.5");
        click(w, "cmdRecalculate");
        EXPECT_FALSE(w.host().dirty());
    });
    EXPECT_DOUBLE_EQ(stored("Grades1to3High", 2).toDouble(), 120);
    // The 120 went to the column the box is named after and its counterpart stays 0, so the
    // crossing lies in the placing of the boxes and not in what is stored.
    EXPECT_DOUBLE_EQ(stored("Grades1to3Elementary", 2).toDouble(), 0);
    EXPECT_DOUBLE_EQ(stored("ClassG9to123", 2).toDouble(), 2.5);
    // 0 stands for "did not cease"; the Annual test below finds 1 in the same column.
    EXPECT_EQ(stored("OptionDay", 2).toInt(), 0);
    // Without a first-year date the column is null; the text of the empty mask must not reach it.
    EXPECT_TRUE(stored("Dater", 2).isNull());
    // One certificate over both tables: the row and its three allocation rows.
    EXPECT_EQ(formStatus("NUM_RECORD", 2).toInt(), 4);
}

TEST_F(CountyCharterBlockGrant, HoursPageTakesItsEntryLinesAndShowsB7Crosswise)
{
    logonAs(kContact, "2");
    open([&](frmAttCsBgCoe& w) {
        showPage(w, kHours);
        snapshot(w, "att_cs_bg_coe_2");
        // The elementary column's total is the column stored as the high-school one.
        EXPECT_DOUBLE_EQ(box(w, "TotalSupplementalInstructionalHoursHigh", kHours)->value(), 1470);
        // The smaller x is the left column, the same crosswise placing as on the first page.
        EXPECT_LT(box(w, "TotalSupplementalInstructionalHoursHigh", kHours)->x(),
                  box(w, "TotalSupplementalInstructionalHoursElementary", kHours)->x());
        for (const char* shut : {"HIGH_SUMMERSCHL_RET_2TO6", "HIGH_SUMMERSCHL_STAR_2TO6",
                                 "Grades7to8IntensiveAlgebraInstructionAcademiesProgramElementary",
                                 "TotalSupplementalInstructionalHoursElementary"})
            EXPECT_FALSE(box(w, shut, kHours)->isEnabled()) << shut;
        // A box that takes input on the second page; the one save button writes all pages, so the
        // value is found in the same row.
        type(w, "Grades7to9PupilsRetainedHigh", "35", kHours);
        click(w, "cmdRecalculate");
    });
    EXPECT_EQ(stored("Grades7to9PupilsRetainedHigh", 2).toInt(), 35);
}

TEST_F(CountyCharterBlockGrant, AnnualTracksLoadByPickAndRefuseAChangeWhileEdited)
{
    logonAs(kContact, "3");
    open([&](frmAttCsBgCoe& w) {
        DaysPage& days = *w.daysPage();
        EXPECT_TRUE(w.block()->OptionDayYes());
        EXPECT_TRUE(days.MultiTrack());
        EXPECT_EQ(days.SelectedTrack(), "Track A");
        // value() takes a name without a track letter and answers for the track on show: 175 for
        // Track A here, 176 once Track B is picked.
        EXPECT_DOUBLE_EQ(days.value("NumberOfSchDayMT"), 175);
        // The days page keeps the focus when it is entered.
        showPage(w, kDays);
        EXPECT_EQ(QApplication::focusWidget(), w.page(kDays)->entryStop());
        snapshot(w, "att_cs_bg_coe_3");

        days.trackList()->setCurrentText("Track B");
        EXPECT_DOUBLE_EQ(days.value("NumberOfSchDayMT"), 176);
        // Makes Track B edited. The pick of Track C that follows is then refused: the list goes
        // back to Track B and the typed 15 stays, where loading Track C would have lost it.
        type(w, "KADA", "15", kDays);
        days.trackList()->setCurrentText("Track C");
        EXPECT_EQ(days.SelectedTrack(), "Track B");
        EXPECT_DOUBLE_EQ(days.value("KADA"), 15);
        click(w, "cmdRecalculate");
        // The stored column has the track's letter in front, so KADA of Track B lands in BKADA.
        // CKADA keeps 14.5, which shows that the refused pick didn't write the 15 to the wrong
        // track.
        EXPECT_DOUBLE_EQ(stored("BKADA", 3).toDouble(), 15);
        EXPECT_DOUBLE_EQ(stored("CKADA", 3).toDouble(), 14.5);
        EXPECT_EQ(stored("OptionDay", 3).toInt(), 1);
        // The same pick as before, accepted now that the save has left nothing unsaved.
        days.trackList()->setCurrentText("Track C");
        EXPECT_DOUBLE_EQ(days.value("KADA"), 14.5);

        // Single track clears the tracks on the next save.
        days.modes()->button(0)->click();
        EXPECT_EQ(days.SelectedTrack(), "");
        type(w, "NumberOfSchDayST", "178", kDays);
        // Read before the save, so the check's parameters follow the mode chosen on the screen and
        // not the stored row. Comparing the whole map also rules out any further parameter.
        EXPECT_EQ(w.host().description().checkParameters(w.host().GParam), (QVariantMap{{"SingleTrack", true}}));
        click(w, "cmdRecalculate");
    });
    EXPECT_EQ(stored("NumberOfSchDayST", 3).toInt(), 178);
    for (const QString& column : TrackColumns::all())
        EXPECT_DOUBLE_EQ(stored(column.toLatin1().constData(), 3).toDouble(), 0) << column.toStdString();
}

// The save's checks in their order; each refusal leaves the school without a row.
TEST_F(CountyCharterBlockGrant, SaveRefusalsComeInTheirOrder)
{
    // One refusal: the logon period, whether to click Yes on the cease question first, the answers
    // to give, and the message the save must end with.
    struct Case {
        const char* period;
        bool ceased;
        std::function<void(frmAttCsBgCoe&)> setUp;
        const char* refusal;
    };
    // Button 1 is No and button 0 is Yes.
    auto firstYearNo = [](frmAttCsBgCoe& w) { w.block()->firstYear()->button(1)->click(); };
    // Builds a set-up step for a given date. The returned lambda keeps only the pointer, which is
    // fine for the string literals passed here. 02/30/2004 is no calendar day and gets the
    // invalid-date message; the empty mask and 06/30/2003, one day before the first accepted date
    // 07/01/2003, get the range message.
    auto firstYearYes = [](const char* date) {
        return [date](frmAttCsBgCoe& w) {
            w.block()->firstYear()->button(0)->click();
            w.block()->setDater(QString::fromLatin1(date));
        };
    };
    // Each case answers just enough to get past the earlier checks: first-year question, then
    // track, then days, then date. A school at P-2 that hasn't ceased skips track and days, which
    // is why its date cases choose no track and still reach the date message.
    const Case cases[] = {
        {"2", false, [](frmAttCsBgCoe&) {},
         "Please respond to the question  Is this Charter School in its First Year of Operation?"},
        {"3", false, [](frmAttCsBgCoe&) {},
         "Please respond to the question  Is this Charter School in its First Year of Operation?"},
        {"2", true, firstYearNo, "Please select a track"},
        {"2", true,
         [&](frmAttCsBgCoe& w) {
             firstYearNo(w);
             w.daysPage()->modes()->button(1)->click();
         },
         "Days of Operation must be reported"},
        // At Annual the school counts as ceased: its days come before the date.
        {"3", false,
         [&](frmAttCsBgCoe& w) {
             // The first call builds the step and the second runs it at once. Single track is then
             // chosen without a day count, so two things are wrong and the message shows which is
             // checked first.
             firstYearYes("02/30/2004")(w);
             w.daysPage()->modes()->button(0)->click();
         },
         "Days of Operation must be reported"},
        {"2", false, firstYearYes("02/30/2004"), "Invalid date provided"},
        {"2", false, firstYearYes("__/__/____"),
         "Date Range should be between July 1st and June 30th of the current fiscal year."},
        {"2", false, firstYearYes("06/30/2003"),
         "Date Range should be between July 1st and June 30th of the current fiscal year."},
        {"3", false, firstYearNo, "Please select a track"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        const int period = QString::fromLatin1(c.period).toInt();
        // Clears the period for each case, so the screen starts with its questions open and a row
        // found at the end could only come from this save.
        withoutRow(period);
        logonAs(kContact, c.period);
        open([&](frmAttCsBgCoe& w) {
            // Comes before the set-up, as the later answers build on a school that has ceased.
            if (c.ceased)
                w.block()->cease()->button(0)->click();
            c.setUp(w);
            // Clicking Yes on the cease question brings a message of its own, so the list is
            // emptied just before the save.
            program.prompts().clear();
            click(w, "cmdRecalculate");
            EXPECT_EQ(program.prompts().lastMessage(), c.refusal);
            // Demands unsaved edits only where the cease answer was clicked; the first two cases
            // change nothing before the save.
            EXPECT_TRUE(w.host().dirty() || !c.ceased);
            // Closing with unsaved edits asks whether to save. No lets the screen close without a
            // second try.
            program.prompts().answer(Prompter::Answer::No);
        });
        EXPECT_EQ(rows("AttCsBgCoe", period), 0);
    }
}

TEST_F(CountyCharterBlockGrant, FirstYearDateIsStoredAsADate)
{
    withoutRow(3);
    logonAs(kContact, "3");
    open([&](frmAttCsBgCoe& w) {
        w.block()->firstYear()->button(0)->click();
        // The first day of the accepted range. At Annual a track mode and its day count are needed
        // as well, or the save would be refused before it looks at the date.
        w.block()->setDater("07/01/2003");
        w.daysPage()->modes()->button(0)->click();
        type(w, "NumberOfSchDayST", "175", kDays);
        click(w, "cmdRecalculate");
        EXPECT_FALSE(w.host().dirty()) << program.prompts().lastMessage().toStdString();
    });
    // The first ten characters are the date, so the check holds whatever time is stored after it.
    EXPECT_EQ(stored("Dater", 3).toString().left(10), "2003-07-01");
    EXPECT_EQ(stored("NumberOfSchDayST", 3).toInt(), 175);
    // Just the screen's row: this school has no allocation rows at Annual.
    EXPECT_EQ(formStatus("NUM_RECORD", 3).toInt(), 1);
}

TEST_F(CountyCharterBlockGrant, P2SaveVoidsTheAnnualCheck)
{
    // Gives the Annual status row results that can be seen to go: 2 errors, 1 warning and a check
    // date.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 2, NUM_WARNING = 1, "
                         "LAST_EDIT_CHECK_DATE = '2003-08-16 00:00:00' WHERE PERIOD_ID = 3 AND FORM_NO = 49 "
                         "AND SCHOOL_ID = 6110068");
    logonAs(kContact, "2");
    open([&](frmAttCsBgCoe& w) {
        // A P-2 edit, while the checks below read period 3: the save reaches beyond its own
        // period.
        type(w, "Kinder3", "1");
        click(w, "cmdRecalculate");
    });
    EXPECT_EQ(formStatus("NUM_ERROR", 3).toInt(), 0);
    EXPECT_EQ(formStatus("NUM_WARNING", 3).toInt(), 0);
    EXPECT_TRUE(formStatus("LAST_EDIT_CHECK_DATE", 3).isNull());
    // The Annual count stays at 1, so the status row is still there and has lost its check
    // results, not its data.
    EXPECT_EQ(formStatus("NUM_RECORD", 3).toInt(), 1);
}

// Check/Save at Annual through each outcome of the P-2 gate: both refusals
// come after the save, which keeps the Annual counts and check date.
TEST_F(CountyCharterBlockGrant, AnnualCheckSaveWaitsForTheP2Form)
{
    const QString notPassed =
        "Prior period has not passed the edit check process.\r\nCannot process edit check(s) now.";
    const QString noP2 = "Data not available for second period. No data should be reported in the tracks.\r\n"
                         "Cannot process edit check(s) now.";
    struct Case {
        const char* name;
        const char* p2Status; // SQL that sets the P-2 status row up, or empty
        // False switches the screen to single track and enters a day count before the check.
        bool multiTrack;
        QString refusal;
    };
    // Against the P-2 row inserted below, each case changes one thing. A modification on
    // 2003-03-01 is later than the check of 2003-02-27, so the check is out of date; one error
    // refuses, while the 2 warnings in the inserted row don't. A null record count refuses with
    // multi track only, and a missing status row doesn't refuse.
    const Case cases[] = {
        {"passed", "", true, ""},
        {"no P-2 row", "DELETE FROM LEA_FORMS_STATUS WHERE PERIOD_ID = 2 AND FORM_NO = 49", true, ""},
        {"changed since its check",
         "UPDATE LEA_FORMS_STATUS SET LAST_MODIFIED_DATE = '2003-03-01 00:00:00' WHERE PERIOD_ID = 2 AND FORM_NO = 49",
         true, notPassed},
        {"errors", "UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 1 WHERE PERIOD_ID = 2 AND FORM_NO = 49", true, notPassed},
        {"no P-2 data, multi track",
         "UPDATE LEA_FORMS_STATUS SET NUM_RECORD = NULL WHERE PERIOD_ID = 2 AND FORM_NO = 49", true, noP2},
        {"no P-2 data, single track",
         "UPDATE LEA_FORMS_STATUS SET NUM_RECORD = NULL WHERE PERIOD_ID = 2 AND FORM_NO = 49", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both status rows are built anew, as the previous case's save changed them. P-2 starts as
        // passed: 4 records, no errors, checked and modified at the same moment. Annual starts
        // with 3 errors and a check on 2003-08-02, values that show afterwards whether a new check
        // ran.
        program.db().execute("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 49 AND SCHOOL_ID = 6110068");
        program.db().execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                             "SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, "
                             "LAST_MODIFIED_DATE) VALUES (2003, 2, 41, 10413, 6110068, 49, 4, 0, 2, "
                             "'2003-02-27 10:15:00', '2003-02-27 10:15:00'), (2003, 3, 41, 10413, 6110068, 49, 1, 3, "
                             "0, '2003-08-02 00:00:00', '2003-08-15 11:30:00')");
        // Tests the first character, so an empty string runs no statement.
        if (*c.p2Status)
            program.db().execute(QString::fromLatin1(c.p2Status));
        logonAs(kContact, "3");
        program.prompts().clear();
        reportedErrors = -1;
        open([&](frmAttCsBgCoe& w) {
            w.block()->firstYear()->button(1)->click();
            if (!c.multiTrack) {
                w.daysPage()->modes()->button(0)->click();
                type(w, "NumberOfSchDayST", "180", kDays);
            }
            click(w, "cmdEditCheck");
            // Holds for the refused cases too, since the save is done by the time the gate speaks.
            EXPECT_FALSE(w.host().dirty());
        });
        if (c.refusal.isEmpty()) {
            EXPECT_FALSE(program.prompts().messages().contains(notPassed));
            EXPECT_FALSE(program.prompts().messages().contains(noP2));
            // A check that ran replaces the old date; a refused one leaves it, as the other branch
            // shows.
            EXPECT_NE(formStatus("LAST_EDIT_CHECK_DATE", 3).toString().left(10), "2003-08-02");
        } else {
            EXPECT_TRUE(program.prompts().messages().contains(c.refusal)) << program.prompts().lastMessage().toStdString();
            // The 3 errors inserted above are untouched, so the refusal came before any result was
            // written.
            EXPECT_EQ(formStatus("NUM_ERROR", 3).toInt(), 3);
            EXPECT_EQ(formStatus("LAST_EDIT_CHECK_DATE", 3).toString().left(10), "2003-08-02");
        }
        // The modification date moves on in either branch, which proves the save happened even
        // where the check was refused.
        EXPECT_NE(formStatus("LAST_MODIFIED_DATE", 3).toString().left(10), "2003-08-15");
    }
}

TEST_F(CountyCharterBlockGrant, CancelShowsTheStoredRowAndKeepsTheCeaseAnswer)
{
    logonAs(kContact, "3");
    open([&](frmAttCsBgCoe& w) {
        DaysPage& days = *w.daysPage();
        // Picked before typing, because an edited track would refuse the change. Cancel has to
        // keep this pick while it brings back the values.
        days.trackList()->setCurrentText("Track C");
        type(w, "KADA", "99", kDays);
        // A second edit on another page, so the test shows that Cancel reloads more than the page
        // last used.
        type(w, "KindergartenElementary", "1");
        click(w, "cmdCancel");
        EXPECT_FALSE(w.host().dirty());
        EXPECT_EQ(days.SelectedTrack(), "Track C");
        EXPECT_DOUBLE_EQ(days.value("KADA"), 14.5);
        // 43 is the stored value, back in place of the typed 1.
        EXPECT_DOUBLE_EQ(box(w, "KindergartenElementary")->value(), 43);
        EXPECT_TRUE(w.block()->OptionNo());
    });
    // Cancel sets the cease answer as the opening does.
    logonAs(kContact, "2");
    open([&](frmAttCsBgCoe& w) {
        w.block()->cease()->button(0)->click();
        // The warning comes with the click itself, before any save.
        EXPECT_EQ(program.prompts().lastMessage(), "If you select Yes, days of operation must be reported.");
        EXPECT_TRUE(w.host().dirty());
        click(w, "cmdCancel");
        EXPECT_TRUE(w.block()->OptionDayNo());
        // The shared state must go back along with the button, since it holds the cease answer
        // outside the screen.
        EXPECT_FALSE(charterState().gCeaseOperation);
    });
    EXPECT_EQ(stored("OptionDay", 2).toInt(), 0);
}

TEST_F(CountyCharterBlockGrant, DeleteTakesTheAllocationRowsAlong)
{
    // A note on the form, inserted so that its removal by the delete can be seen.
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 10413, 6110068, 'AttCsBgCoe', 'allocated')");
    logonAs(kContact, "2");
    open([&](frmAttCsBgCoe& w) {
        // Answers No first: the question is asked, and both tables must keep their rows, 1 and 3.
        program.prompts().answer(Prompter::Answer::No);
        click(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(), "This will delete the ADA allocation.\r\nDo you really want to delete?");
        EXPECT_EQ(rows("AttCsBgCoe", 2), 1);
        EXPECT_EQ(rows("AttCsBgCoeAda", 2), 3);
        program.prompts().answer(Prompter::Answer::Yes);
        click(w, "cmdDelete");
        EXPECT_EQ(rows("AttCsBgCoe", 2), 0);
        EXPECT_EQ(rows("AttCsBgCoeAda", 2), 0);
        EXPECT_TRUE(formStatus("NUM_RECORD", 2).isNull());
        EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES WHERE SCHOOL_ID = 6110068").toInt(), 0);
        // The screen stays open on an empty row after the delete.
        EXPECT_DOUBLE_EQ(box(w, "KindergartenElementary")->value(), 0);
        // No is set after a delete, unlike an opening without a row, where the first-year question
        // has neither answer.
        EXPECT_TRUE(w.block()->OptionNo());
        EXPECT_TRUE(w.block()->OptionDayNo());
        EXPECT_FALSE(w.host().dirty());
    });
    // The Annual row of the school has no allocation rows: the plain question.
    logonAs(kContact, "3");
    open([&](frmAttCsBgCoe& w) {
        program.prompts().answer(Prompter::Answer::Yes);
        click(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(), "Do you really want to delete?");
        EXPECT_EQ(rows("AttCsBgCoe", 3), 0);
        // At Annual the cease answer is Yes again, as on opening; after the P-2 delete above it is
        // No.
        EXPECT_TRUE(w.block()->OptionDayYes());
    });
}

TEST_F(CountyCharterBlockGrant, ClosingAfterARefusedSaveKeepsTheWindow)
{
    withoutRow(2);
    logonAs(kContact, "2");
    // Serves twice: for the close inside the scenario and for the one that follows it.
    program.prompts().answer(Prompter::Answer::Yes);
    open([&](frmAttCsBgCoe& w) {
        type(w, "Kinder4", "3");
        // Yes makes the closing try to save. The save is refused over the open first-year
        // question, so close() returns false and the typed value is kept.
        EXPECT_FALSE(w.close());
        EXPECT_EQ(program.prompts().lastMessage(),
                  "Please respond to the question  Is this Charter School in its First Year of Operation?");
        EXPECT_TRUE(w.host().dirty());
        // Clears the reason for the refusal, so the closing after the scenario saves on the same
        // Yes and the 3 is found in the table.
        w.block()->firstYear()->button(1)->click();
    });
    EXPECT_DOUBLE_EQ(stored("Kinder4", 2).toDouble(), 3);
    EXPECT_EQ(formStatus("NUM_RECORD", 2).toInt(), 1);
}

// The allocation window: its rows one at a time, Add New through the residence
// dialog, Save, Cancel of an add, Delete of a middle and of the last row; form
// 49's certificate number covers both tables throughout.
TEST_F(CountyCharterBlockGrant, AllocationWindowKeepsTheRowsByDistrictOfResidence)
{
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 10413, 6110068, 'AttCsBgCoe', 'allocated')");
    logonAs(kContact, "2");
    open([&](frmAttCsBgCoe& w) {
        // Kept to show that saves and deletes in the allocation window leave the form's check date
        // alone.
        const QVariant lastCheck = formStatus("LAST_EDIT_CHECK_DATE", 2);
        allocate(w, [&](frmAttCoeBgADA& a) {
            EXPECT_EQ(a.windowTitle(), "ADA Allocation");
            // The window has no edit check and no File menu of its own, while Help remains.
            EXPECT_EQ(a.findChild<QPushButton*>("cmdEditCheck"), nullptr);
            EXPECT_EQ(a.findChild<QMenu*>("mnuFile"), nullptr);
            EXPECT_NE(a.findChild<QMenu*>("mnuHelp"), nullptr);
            EXPECT_EQ(a.positionBox()->text(), "1 of 3");
            EXPECT_EQ(residence(a), "41 Marrow County 68841 Fennick Elementary");
            // Nothing lies before the first row, so the button is shut.
            EXPECT_FALSE(a.button("cmdMovePrevious")->isEnabled());
            snapshot(a, "att_cs_bg_coe_ada");
            click(a, "cmdMoveNext");
            EXPECT_EQ(a.positionBox()->text(), "2 of 3");
            EXPECT_DOUBLE_EQ(box(a, "Grades9to12High")->value(), 50);
            type(a, "G9to12ClassRoomADAHigh", "44");
            // With an unsaved edit the move buttons are shut, so the row must be saved or
            // cancelled before another is shown.
            EXPECT_FALSE(a.button("cmdMoveNext")->isEnabled());
            click(a, "cmdRecalculate");
            // Read by district, since 68858 is the residence of the second row; this proves the 44
            // went to the row on show.
            EXPECT_DOUBLE_EQ(program.db()
                                 .scalar("SELECT G9to12ClassRoomADAHigh FROM AttCsBgCoeAda WHERE RES_SCHOOL_DISTRICT_ID "
                                         "= 68858")
                                 .toDouble(),
                             44);
            // Still 1 + 3: a changed row adds nothing to the count.
            EXPECT_EQ(formStatus("NUM_RECORD", 2).toInt(), 4);
            EXPECT_EQ(formStatus("LAST_EDIT_CHECK_DATE", 2), lastCheck);

            // A residence already allocated is refused.
            chooseInAddDialog("Marrow County", "Harlow Union High");
            // The dialog's choice is set up ahead of the click that opens it. The district chosen
            // is that of row 2, and the refusal leaves the window there.
            click(a, "cmdAddNew");
            EXPECT_EQ(program.prompts().lastMessage(), "Record already exists for this selection");
            EXPECT_EQ(a.positionBox()->text(), "2 of 3");

            chooseInAddDialog("Marrow County", "Kestrel Point Elementary");
            click(a, "cmdAddNew");
            // The new row counts in the position at once, though it isn't stored yet: after Cancel
            // the table still has 3 rows.
            EXPECT_EQ(a.positionBox()->text(), "4 of 4");
            click(a, "cmdCancel");
            EXPECT_EQ(rows("AttCsBgCoeAda", 2), 3);
            chooseInAddDialog("Marrow County", "Kestrel Point Elementary");
            click(a, "cmdAddNew");
            type(a, "KindergartenElementary", "6.5");
            click(a, "cmdRecalculate");
            EXPECT_EQ(a.positionBox()->text(), "4 of 4");
            EXPECT_EQ(program.db()
                          .scalar("SELECT Res_School_District_Name FROM AttCsBgCoeAda WHERE RES_SCHOOL_DISTRICT_ID = "
                                  "68965")
                          .toString(),
                      "Kestrel Point Elementary");
            // The screen's row and now four allocation rows.
            EXPECT_EQ(formStatus("NUM_RECORD", 2).toInt(), 5);

            // A middle row, then every row: the last delete keeps form 49's status row and notes.
            program.prompts().answer(Prompter::Answer::Yes);
            // First and then Next puts row 2 on show whatever row the window was on, so the delete
            // hits a middle one.
            click(a, "cmdMoveFirst");
            click(a, "cmdMoveNext");
            click(a, "cmdDelete");
            EXPECT_EQ(rows("AttCsBgCoeAda", 2), 3);
            // After a delete the window shows the first row, not the neighbour of the deleted one.
            EXPECT_EQ(a.positionBox()->text(), "1 of 3");
            // Three rows are left after the middle one, and each click removes the row on show.
            for (int left = 3; left > 0; --left)
                click(a, "cmdDelete");
            EXPECT_EQ(rows("AttCsBgCoeAda", 2), 0);
            // The empty position text has a blank at either end, unlike "1 of 3".
            EXPECT_EQ(a.positionBox()->text(), " 0 of 0 ");
            EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
        });
        EXPECT_EQ(rows("AttCsBgCoe", 2), 1);
        // The count fell from 5 to 1 with the four allocation rows; what remains is the screen's
        // own row.
        EXPECT_EQ(formStatus("NUM_RECORD", 2).toInt(), 1);
        EXPECT_EQ(formStatus("LAST_EDIT_CHECK_DATE", 2), lastCheck);
        EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES WHERE SCHOOL_ID = 6110068").toInt(), 1);
        // Back on the screen, its copy holds the new certificate and count.
        EXPECT_EQ(w.host().GParam.NumRecord, 1);
        EXPECT_EQ(w.host().GParam.CertKey, formStatus("CERTIFICATE_NUMBER", 2).toInt());
    });
}

TEST_F(CountyCharterBlockGrant, AllocationWindowAsksBeforeClosingWithEdits)
{
    logonAs(kContact, "2");
    open([&](frmAttCsBgCoe& w) {
        // Closed unchanged, the window leaves the screen's certificate number as it was.
        click(w, "cmdRecalculate");
        const qint32 certificate = w.host().GParam.CertKey;
        // Makes the comparison below mean something, as two zeros would be equal as well.
        ASSERT_NE(certificate, 0);
        allocate(w, [](frmAttCoeBgADA&) {});
        EXPECT_EQ(w.host().GParam.CertKey, certificate);
        // Set before allocate(), whose close() raises the save question for the edit typed next.
        program.prompts().answer(Prompter::Answer::Yes);
        allocate(w, [&](frmAttCoeBgADA& a) { type(a, "KindergartenElementary", "21"); });
        EXPECT_TRUE(program.prompts().messages().contains("Do you want to save the data?"));
        // The scenario never clicks save, so the 21 can only come from the Yes on closing.
        // District 68841 is the row the window opens on.
        EXPECT_DOUBLE_EQ(program.db()
                             .scalar("SELECT KindergartenElementary FROM AttCsBgCoeAda WHERE RES_SCHOOL_DISTRICT_ID = "
                                     "68841")
                             .toDouble(),
                         21);
        // An edit in the allocation window isn't an edit of the screen.
        EXPECT_FALSE(w.host().dirty());
    });
}

// Print of form 49's form (the block grant chosen in the print choice): its
// certificate number, the cease line before Annual only, and every track.
TEST_F(CountyCharterBlockGrant, PrintsTheBlockGrantFormWithItsCertificateAndTracks)
{
    // Takes the place of the print choice: 1 prints the form itself, 2 the allocation. It sits in
    // shared state, so it is emptied again once the prints are done.
    printState().chooseCharterBlockGrantReport = [](bool) { return 1; };
    // The pattern below uses its first 60 characters, ending at "current fi", and then lets No
    // stand anywhere before the question mark, as the wrapped rest of the question follows the
    // answer.
    const QString cease = "Did the charter school cease operation during the current fiscal year?";
    logonAs(kContact, "2");
    open([&](frmAttCsBgCoe& w) {
        // Leaves an unsaved edit so the first print is refused; after the save the same menu item
        // prints, with 1.25 on the form.
        type(w, "Kinder3", "1.25");
        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_EQ(program.prompts().lastMessage(), "Current record not saved and cannot be printed");
        click(w, "cmdRecalculate");
        menuItem(w, "mnuFile_Print")->trigger();
    });
    logonAs(kContact, "3");
    open([&](frmAttCsBgCoe& w) { menuItem(w, "mnuFile_Print")->trigger(); });
    printState().chooseCharterBlockGrantReport = {};
    // One P-2 and one Annual print; the refused one must have produced nothing.
    ASSERT_EQ(pdf->texts.size(), 2);
    const QString p2 = PdfText::squeezed(pdf->texts[0]);
    // Read as 64 bits and cut to an unsigned 32-bit number, so a negative value keeps its bit
    // pattern: -1 gives FFFFFFFF. The next line pads to eight digits, so 255 would give 000000FF.
    const quint32 certificate = formStatus("CERTIFICATE_NUMBER", 2).toLongLong();
    const QString hex = QStringLiteral("%1").arg(certificate, 8, 16, QChar('0')).toUpper();
    EXPECT_TRUE(p2.contains("Certificate Number: " + hex)) << p2.toStdString();
    // The question wraps in its caption column; its answer stands on the first line.
    EXPECT_TRUE(p2.contains(QRegularExpression(cease.left(60) + "[^?]*\\bNo\\b"))) << p2.toStdString();
    EXPECT_TRUE(p2.contains("A-3 118.25")) << p2.toStdString();
    EXPECT_TRUE(p2.contains("A-21 1.25")) << p2.toStdString();
    const QString annual = PdfText::squeezed(pdf->texts[1]);
    EXPECT_FALSE(annual.contains("cease operation")) << annual.toStdString();
    EXPECT_TRUE(annual.contains("TRACK A TRACK B TRACK C TRACK D TRACK E")) << annual.toStdString();
    // The days of Tracks A to C, the same 175 and 176 the screen shows for A and B; D and E print
    // as 0, not as blanks.
    EXPECT_TRUE(annual.contains("C-2 175 176 175 0 0")) << annual.toStdString();
    EXPECT_TRUE(annual.contains("B-7 1,690 940")) << annual.toStdString();
    EXPECT_EQ(pdf->faults, QStringList());
}

// Print of form 49 with the ADA allocation chosen: the allocation's title in
// the page header, one block of per district of residence.
TEST_F(CountyCharterBlockGrant, PrintsTheAdaAllocationOncePerDistrictOfResidence)
{
    printState().chooseCharterBlockGrantReport = [](bool) { return 2; };
    logonAs(kContact, "2");
    open([&](frmAttCsBgCoe& w) { menuItem(w, "mnuFile_Print")->trigger(); });
    printState().chooseCharterBlockGrantReport = {};
    // Three districts still make one document.
    ASSERT_EQ(pdf->texts.size(), 1);
    const QString text = PdfText::squeezed(pdf->text);
    EXPECT_TRUE(text.contains("Attendance Charter School Block Grant COE - ADA Allocation")) << text.toStdString();
    // The name of the title label must not be printed in place of its text.
    EXPECT_FALSE(text.contains("lblFormName"));
    for (const char* district : {"68841 Fennick Elementary", "68858 Harlow Union High", "69005 Tamsin Valley Unified"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(district))) << district << "\n" << text.toStdString();
    // One hit per block, so three districts give exactly three.
    EXPECT_EQ(text.count("Classroom-based ADA included in line A-9"), 3) << text.toStdString();
    EXPECT_TRUE(text.contains("A-1 20.00")) << text.toStdString();
    EXPECT_TRUE(text.contains("A-10 35.00")) << text.toStdString();
    EXPECT_EQ(pdf->faults, QStringList());
}
