/*
 * Drives the charter revenue-limit entry screen and checks what it shows, what it refuses and what
 * it stores. A test prepares rows, logs on for a period (2 is P-2, 3 is Annual), opens the screen
 * for a district and runs its steps in a callback while the window is open. Checks on the database
 * follow a save inside that callback or come after the window has closed. The database, the list
 * of prompts and charterState() are shared by the steps of a test, so prompts are cleared where an
 * earlier message could be mistaken for a new one.
 */
#include "FormsGridFixture.h"

#include "framework/ctlTabCombo.h"
#include "screens/att_cs_rl/frmATT_CS_RL.h"
#include "screens/charter/CharterState.h"
#include "screens/charter/DaysPage.h"
#include "screens/charter/FirstYearBlock.h"
#include "screens/charter/OptionPair.h"
#include "screens/charter/TrackColumns.h"
#include "screens/charter/TrackEvents.h"
#include "screens/common/MaskedDateBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRadioButton>

// The charter revenue-limit screen (form 41) opened from the forms grid by
// the users of a high-school charter on one track, a year-round charter on
// three tracks and a charter that ceased operation during the year.
namespace {

constexpr int kHarlow = 68858;  // Harlow Technical Charter: single track, 180 days at Annual
constexpr int kTamsin = 69005;  // Cedar Loop Year-Round Charter: tracks A to C at Annual, first year
constexpr int kFennick = 68841; // Saltmarsh Charter: ceased, 96 days at P-2
constexpr int kHarlowSchool = 6110043;
constexpr int kCedarSchool = 6110100;
// Page indexes for page(), showPage(), box() and type(). Calls that leave the page out address
// boxes of the first page here.
enum { kAda = 0, kHours = 1, kDays = 2 };

class CharterRevenueLimit : public FormsGridFixture {
protected:
    // The scenario runs inside the grid's callback, so the screen reference is good only until it
    // returns. ASSERT_NE leaves just the inner lambda: with a window of another type the scenario
    // is skipped, but the test goes on with the checks after open().
    void open(int district, const std::function<void(frmATT_CS_RL&)>& scenario)
    {
        openFromGrid(district, 41, [&](EntryHostWindow& w) {
            auto* screen = qobject_cast<frmATT_CS_RL*>(&w);
            ASSERT_NE(screen, nullptr);
            scenario(*screen);
        });
    }
    // Reads one column of the district's row for fiscal year 2003. The column name is pasted into
    // the SQL because a name cannot be a bound parameter, while period and district are bound in
    // the order of the question marks. The school is not in the condition, so this suits only
    // districts with one charter row in the period.
    QVariant stored(const char* column, int district, int period)
    {
        return program.db().scalar(QStringLiteral("SELECT %1 FROM ATT_CS_RL WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = ? "
                                                  "AND SCHOOL_DISTRICT_ID = ?")
                                       .arg(QLatin1String(column)),
                                   {period, district});
    }
    // Cedar Loop as a school that ceased at P-2 and reported there the tracks it has at Annual.
    void ceaseCedarLoopAtP2()
    {
        // Builds one UPDATE that sets the cease answer and copies each track column from the
        // Annual row; arg() fills both places of %1 with the same name. The Annual row must still
        // exist, or the subqueries would give NULL. Call this before open(), so that the screen
        // loads the changed row.
        QStringList set{"OptionDay = 1"};
        for (const QString& column : TrackColumns::all())
            set << QStringLiteral("%1 = (SELECT A.%1 FROM ATT_CS_RL A WHERE A.PERIOD_ID = 3 AND A.SCHOOL_ID = 6110100)")
                       .arg(column);
        program.db().execute("UPDATE ATT_CS_RL SET " + set.join(", ") + " WHERE PERIOD_ID = 2 AND SCHOOL_ID = 6110100");
    }
    // The school as it was before its first save at Annual.
    void withoutAnnualRow(int school)
    {
        // The entry row and its status row go together, since a status row left alone would still
        // speak of a saved form. The P-2 rows stay, because a save at Annual looks at the P-2
        // status.
        program.db().execute("DELETE FROM ATT_CS_RL WHERE PERIOD_ID = 3 AND SCHOOL_ID = ?", {school});
        program.db().execute("DELETE FROM LEA_FORMS_STATUS WHERE PERIOD_ID = 3 AND FORM_NO = 41 AND SCHOOL_ID = ?",
                             {school});
    }
    // Counts entry rows, so that a refused save can be told from one that wrote something: 0 means
    // that no row was created.
    int rows(int district, int period)
    {
        return program.db()
            .scalar("SELECT COUNT(*) FROM ATT_CS_RL WHERE PERIOD_ID = ? AND SCHOOL_DISTRICT_ID = ?", {period, district})
            .toInt();
    }
};

} // namespace

// Opening each demo row as its school's contact and saving it unedited stores
// the row as it was: what the screen shows is what the demo holds. The row's
// key, a checksum every save writes, is left out.
TEST_F(CharterRevenueLimit, SavingADemoRowUneditedKeepsEveryValue)
{
    // The join with the contacts supplies the user to log on as for each row. A school without a
    // contact drops out of the loop, and one with several contacts is taken once for each.
    Recordset demo = clsDataAccess::read(
        program.db(), "SELECT R.SCHOOL_DISTRICT_ID, R.SCHOOL_ID, R.PERIOD_ID, C.CONTACT FROM ATT_CS_RL R JOIN CONTACTS C"
                      " ON C.SCHOOL_ID = R.SCHOOL_ID ORDER BY R.SCHOOL_ID, R.PERIOD_ID");
    // With no rows the loop below would check nothing and still pass.
    ASSERT_GE(demo.RecordCount(), 3);
    demo.forEachRow([&](Recordset& r) {
        const QVariant period = r.value("PERIOD_ID");
        const QVariant school = r.value("SCHOOL_ID");
        SCOPED_TRACE(school.toString().toStdString() + " period " + period.toString().toStdString());
        const std::string before = storedRow("ATT_CS_RL", period, school);
        const QVariant modified = status("LAST_MODIFIED_DATE", 41, r.value("SCHOOL_DISTRICT_ID").toInt(),
                                         period.toInt(), school.toInt());
        logonAs(r.value("CONTACT").toString(), period.toString());
        program.prompts().clear();
        open(r.value("SCHOOL_DISTRICT_ID").toInt(), [&](frmATT_CS_RL& w) {
            click(w, "cmdRecalculate");
            EXPECT_FALSE(w.host().dirty());
        });
        EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
        // The changed modification date proves that the save took place. Without it, an equal row
        // afterwards could also mean that nothing had been written.
        EXPECT_NE(status("LAST_MODIFIED_DATE", 41, r.value("SCHOOL_DISTRICT_ID").toInt(), period.toInt(),
                         school.toInt()),
                  modified);
        EXPECT_EQ(storedRow("ATT_CS_RL", period, school), before);
    });
}

TEST_F(CharterRevenueLimit, OpensWithoutARowAtP2AndAtAnnual)
{
    program.db().execute("DELETE FROM ATT_CS_RL WHERE SCHOOL_ID = 6110043");
    for (const char* period : {"2", "3"}) {
        SCOPED_TRACE(period);
        logonAs("Pell Hadley", period);
        program.prompts().clear();
        open(kHarlow, [&](frmATT_CS_RL& w) {
            const bool annual = QLatin1String(period) == QLatin1String("3");
            // The fixed number of boxes keeps the loop below from passing on a page that has none.
            EXPECT_EQ(w.page(kAda)->boxes().size(), 100u);
            for (NumericBox* b : w.page(kAda)->boxes())
                EXPECT_DOUBLE_EQ(b->value(), 0) << b->objectName().toStdString();
            EXPECT_EQ(w.block()->Dater(), "__/__/____");
            EXPECT_FALSE(w.block()->OptionYes());
            EXPECT_FALSE(w.block()->OptionNo());
            // With no stored row the cease answer starts from the period: No at P-2, Yes at
            // Annual. The shared gCeaseOperation flag follows it, and with it whether the track
            // modes can be chosen.
            EXPECT_EQ(w.block()->OptionDayYes(), annual);
            EXPECT_EQ(w.block()->OptionDayNo(), !annual);
            EXPECT_EQ(charterState().gCeaseOperation, annual);
            // At Annual the cease answer is the screen's and the days page is open.
            EXPECT_EQ(w.block()->cease()->button(0)->isEnabled(), !annual);
            EXPECT_EQ(w.daysPage()->modes()->button(0)->isEnabled(), annual);
            EXPECT_FALSE(w.host().dirty());
        });
        EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
    }
}

TEST_F(CharterRevenueLimit, PageOneShowsBothHalvesAndTabsDownEachColumn)
{
    logonAs("Pell Hadley", "2");
    open(kHarlow, [&](frmATT_CS_RL& w) {
        EXPECT_DOUBLE_EQ(box(w, "HIGH_REGSCHL_GRADE9TO12")->value(), 310.5);
        EXPECT_DOUBLE_EQ(box(w, "HIGH_ADA_TOT")->value(), 315);
        EXPECT_DOUBLE_EQ(box(w, "NRES_HIGH_GRADE9TO12")->value(), 42.25);
        EXPECT_DOUBLE_EQ(box(w, "NRES_HIGH_GRADE1TO12_ENROLL")->value(), 47);
        snapshot(w, "att_cs_rl_1");
        EXPECT_TRUE(w.block()->OptionNo());
        EXPECT_FALSE(w.block()->dateBox()->isEnabled());
        // Boxes that take no input, whatever the school's grades.
        for (const char* shut : {"HIGH_REGSCHL_KINDER", "ADAClassE9to12", "ELEM_ADA_TOT", "ClassTotHigh",
                                 "NRES_HIGH_GRADE7TO8", "AdaNonResClassE9to12", "NRES_ELEM_ADA_TOT", "ClassTotNRHigh"})
            EXPECT_FALSE(box(w, shut)->isEnabled()) << shut;
        for (const char* open : {"ELEM_REGSCHL_KINDER", "ExtYrNpNs1Elem", "SpDayNRHigh", "ClassExtYrNpNS1NRElem"})
            EXPECT_TRUE(box(w, open)->isEnabled()) << open;
        EXPECT_EQ(box(w, "ClassTotElem")->toolTip(), "Classroom-based ADA Totals:");
        EXPECT_EQ(box(w, "NRES_HIGH_GRADE7TO8")->toolTip(), "Grades 7 and 8 :");

        // Down the elementary column over the closed boxes, then the high-school column.
        EXPECT_EQ(tabFrom(w, "ADAClassE7to8"), "ELEM_SP_ED_SP_DAY_CLASS");
        EXPECT_EQ(tabFrom(w, "ClassExtYrNpNs1Elem"), "ELEM_GRADE1TO12_CUM_ENROLL");
        EXPECT_EQ(tabFrom(w, "ELEM_GRADE1TO12_CUM_ENROLL"), "NRES_ELEM_KINDER");
        EXPECT_EQ(tabFrom(w, "NRES_ELEM_GRADE1TO12_ENROLL"), "HIGH_REGSCHL_GRADE9TO12");
        EXPECT_EQ(tabFrom(w, "HIGH_GRADE1TO12_CUM_ENROLL"), "NRES_HIGH_GRADE9TO12");

        type(w, "ELEM_REGSCHL_KINDER", "12.5");
        type(w, "ClassTotSpEdSDCHigh", "3");
        EXPECT_TRUE(w.host().dirty());
        click(w, "cmdRecalculate");
        EXPECT_FALSE(w.host().dirty());
        // Both typed figures arrive in their own columns, one from each half of the page, and a
        // column that was not touched keeps its 310.5.
        EXPECT_DOUBLE_EQ(stored("ELEM_REGSCHL_KINDER", kHarlow, 2).toDouble(), 12.5);
        EXPECT_DOUBLE_EQ(stored("ClassTotSpEdSDCHigh", kHarlow, 2).toDouble(), 3);
        EXPECT_DOUBLE_EQ(stored("HIGH_REGSCHL_GRADE9TO12", kHarlow, 2).toDouble(), 310.5);
        // The answer No reads back as 0. The date box is shut with that answer, and its empty mask
        // must reach the table as NULL, not as the text of the mask.
        EXPECT_EQ(stored("OptionDay", kHarlow, 2).toInt(), 0);
        EXPECT_TRUE(stored("Dater", kHarlow, 2).isNull());
    });
}

TEST_F(CharterRevenueLimit, HoursPageTakesItsEntryLinesOnly)
{
    logonAs("Pell Hadley", "2");
    open(kHarlow, [&](frmATT_CS_RL& w) {
        showPage(w, kHours);
        snapshot(w, "att_cs_rl_2");
        EXPECT_DOUBLE_EQ(box(w, "HIGH_SUMMERSCHL_GRADEK12_CORE", kHours)->value(), 900);
        EXPECT_DOUBLE_EQ(box(w, "HIGH_SUPPL_INS_HR_TOT", kHours)->value(), 1160);
        // Whether a box is open depends on the line and the column together. The high-school
        // column is closed for RET_2TO6 here, yet takes 40 for RET_7TO9 below. The elementary
        // total is closed to typing as well.
        for (const char* shut : {"HIGH_SUMMERSCHL_RET_2TO6", "ELEM_SUMMERSCHL_INT_K4", "ELEM_SUMMERSCHL_7TO8_INT_PGM",
                                 "HIGH_SUMMERSCHL_7TO8_INT_PGM", "ELEM_SUPPL_INS_HR_TOT"})
            EXPECT_FALSE(box(w, shut, kHours)->isEnabled()) << shut;
        type(w, "ELEM_SUMMERSCHL_STAR_2TO6", "75", kHours);
        type(w, "HIGH_SUMMERSCHL_RET_7TO9", "40", kHours);
        click(w, "cmdRecalculate");
        EXPECT_EQ(stored("ELEM_SUMMERSCHL_STAR_2TO6", kHarlow, 2).toInt(), 75);
        EXPECT_EQ(stored("HIGH_SUMMERSCHL_RET_7TO9", kHarlow, 2).toInt(), 40);
    });
}

TEST_F(CharterRevenueLimit, MultiTrackSchoolShowsItsTracksAndRefusesAChangeWhileEdited)
{
    // The school ceased at P-2, so its days page is open.
    ceaseCedarLoopAtP2();
    logonAs("Juno Calder", "2");
    open(kTamsin, [&](frmATT_CS_RL& w) {
        DaysPage& days = *w.daysPage();
        EXPECT_TRUE(w.block()->OptionYes());
        EXPECT_EQ(w.block()->Dater(), "09/03/2003");
        EXPECT_TRUE(w.block()->OptionDayYes());
        EXPECT_TRUE(days.MultiTrack());
        EXPECT_EQ(days.SelectedTrack(), "Track A");
        EXPECT_DOUBLE_EQ(days.value("NumberOfSchDayMT"), 175);
        EXPECT_DOUBLE_EQ(days.value("G1to3ClassADA"), 31.5);
        EXPECT_TRUE(w.windowTitle().endsWith(" \\ Tamsin Valley Unified \\ Cedar Loop Year-Round Charter"))
            << w.windowTitle().toStdString();
        // Before Annual the days page keeps the focus when it is entered.
        showPage(w, kDays);
        EXPECT_EQ(QApplication::focusWidget(), w.page(kDays)->entryStop());
        snapshot(w, "att_cs_rl_3");

        days.trackList()->setCurrentText("Track B");
        EXPECT_DOUBLE_EQ(days.value("NumberOfSchDayMT"), 176);
        EXPECT_EQ(w.tracks()->currentTrack(), "Track B");
        // An edit pins the track it was made in. Choosing Track C now puts the list back to Track
        // B with the typed 11 still shown, and gTrackRestore stays set until a save. If the change
        // went through, the 11 could be lost or land under the wrong track.
        type(w, "KADA", "11", kDays);
        days.trackList()->setCurrentText("Track C");
        EXPECT_EQ(days.SelectedTrack(), "Track B");
        EXPECT_DOUBLE_EQ(days.value("KADA"), 11);
        EXPECT_TRUE(charterState().gTrackRestore);

        click(w, "cmdRecalculate");
        // The page has one set of boxes for all tracks, and the track's letter goes in front of
        // the column name when the row is stored. KADA typed under Track B therefore lands in
        // BKADA, while CKADA keeps its 10.25.
        EXPECT_DOUBLE_EQ(stored("BKADA", kTamsin, 2).toDouble(), 11);
        EXPECT_DOUBLE_EQ(stored("CKADA", kTamsin, 2).toDouble(), 10.25);
        EXPECT_EQ(stored("OptionDay", kTamsin, 2).toInt(), 1);
        EXPECT_EQ(stored("Dater", kTamsin, 2).toString().left(10), "2003-09-03");
        EXPECT_FALSE(charterState().gTrackRestore);
        days.trackList()->setCurrentText("Track C");
        EXPECT_EQ(days.SelectedTrack(), "Track C");
        EXPECT_DOUBLE_EQ(days.value("KADA"), 10.25);
        // A tick of the waiver is an edit like a typed figure.
        EXPECT_FALSE(w.host().dirty());
        days.waiver()->click();
        EXPECT_TRUE(w.host().dirty());
    });
}

TEST_F(CharterRevenueLimit, SingleTrackAtAnnualAndTheSingleTrackParameter)
{
    withoutAnnualRow(kHarlowSchool);
    logonAs("Pell Hadley", "3");
    open(kHarlow, [&](frmATT_CS_RL& w) {
        DaysPage& days = *w.daysPage();
        // Button 1 answers No to the first-year question. That takes the question and its date out
        // of the way, so the two refusals below come from the days page, and the save can go
        // through once days are typed.
        w.block()->firstYear()->button(1)->click();
        click(w, "cmdRecalculate");
        EXPECT_EQ(program.prompts().lastMessage(), "Please select a track");
        EXPECT_EQ(rows(kHarlow, 3), 0);
        days.modes()->button(0)->click();
        click(w, "cmdRecalculate");
        EXPECT_EQ(program.prompts().lastMessage(), "Days of Operation must be reported");
        type(w, "NumberOfSchDayST", "181", kDays);
        // The edit check is told that the school runs on a single track. The parameter comes from
        // the state of the screen, so it is read after the mode has been chosen.
        EXPECT_EQ(w.host().description().checkParameters(w.host().GParam), (QVariantMap{{"SingleTrack", true}}));
        click(w, "cmdEditCheck");
        EXPECT_FALSE(w.host().dirty());
        EXPECT_EQ(stored("NumberOfSchDayST", kHarlow, 3).toInt(), 181);
        // A single-track save leaves no days in the multi-track columns; the one for Track E
        // stands for them here.
        EXPECT_DOUBLE_EQ(stored("ENumberOfSchDayMT", kHarlow, 3).toDouble(), 0);
        EXPECT_EQ(stored("OptionDay", kHarlow, 3).toInt(), 1);
        // A date here shows that the button ran the check and did not stop after saving.
        EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE", 41, kHarlow, 3, kHarlowSchool).isNull());
    });
}

TEST_F(CharterRevenueLimit, SaveRefusalsComeInTheirOrder)
{
    withoutAnnualRow(kCedarSchool);
    logonAs("Juno Calder", "3");
    // A NULL record count marks the P-2 form as not saved, which the fourth refusal below needs.
    // The status row itself stays, so the count alone decides.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = NULL WHERE PERIOD_ID = 2 AND FORM_NO = 41 "
                         "AND SCHOOL_ID = 6110100");
    open(kTamsin, [&](frmATT_CS_RL& w) {
        DaysPage& days = *w.daysPage();
        // Presses Save and expects a refusal. The prompts are cleared first so that the last
        // message belongs to this press, and the row count shows that the refusal came before
        // anything was written.
        auto refusedWith = [&](const char* message) {
            program.prompts().clear();
            click(w, "cmdRecalculate");
            EXPECT_EQ(program.prompts().lastMessage(), message);
            EXPECT_EQ(rows(kTamsin, 3), 0);
        };
        // Each step below removes just the cause of the last refusal, so the next check in line
        // speaks up: track mode, days, first-year answer, P-2 data, a real date, the date's range.
        // Moving a check in the save changes which message comes first and breaks this sequence.
        refusedWith("Please select a track");
        days.modes()->button(1)->click();
        refusedWith("Days of Operation must be reported");
        days.trackList()->setCurrentText("Track A");
        type(w, "NumberOfSchDayMT", "170", kDays);
        refusedWith("Please respond to the question  Is this Charter School in its First Year of Operation?");
        w.block()->firstYear()->button(0)->click();
        refusedWith("Data not available for second period. No data should be reported in the tracks.\r\n"
                    "Cannot Save Record(s) now.");
        // A count of 0 is enough for the P-2 form to count as saved; only NULL stands for missing.
        // The save now gets past this check and on to the date.
        program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = 0 WHERE PERIOD_ID = 2 AND FORM_NO = 41 "
                             "AND SCHOOL_ID = 6110100");
        // The text fits the mask but February has no 30th day, so the date must be checked against
        // the calendar and not just for its form.
        w.block()->setDater("02/30/2004");
        refusedWith("Invalid date provided");
        // This is the last day before fiscal year 2003 begins. One day later, 07/01/2003, is
        // accepted below, so the lower limit belongs to the range.
        w.block()->setDater("06/30/2003");
        refusedWith("Date Range should be between July 1st and June 30th of the current fiscal year.");
        w.block()->setDater("07/01/2003");
        click(w, "cmdRecalculate");
        EXPECT_EQ(rows(kTamsin, 3), 1) << program.prompts().lastMessage().toStdString();
        EXPECT_EQ(stored("ANumberOfSchDayMT", kTamsin, 3).toInt(), 170);
        EXPECT_DOUBLE_EQ(stored("BKADA", kTamsin, 3).toDouble(), 0);
    });
}

TEST_F(CharterRevenueLimit, P2SaveVoidsTheAnnualCheckAndAnnualCheckWaitsForP2)
{
    // The Annual form counts as saved with a record count of 0 too.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 2, NUM_WARNING = 1, NUM_RECORD = 0 WHERE "
                         "PERIOD_ID = 3 AND SCHOOL_ID = 6110043 AND FORM_NO = 41");
    logonAs("Pell Hadley", "2");
    open(kHarlow, [&](frmATT_CS_RL& w) {
        type(w, "HIGH_SP_ED_SP_DAY_CLASS", "5");
        click(w, "cmdRecalculate");
    });
    // Saving at P-2 wipes the result of the Annual check, though the Annual form was not opened:
    // the 2 errors and 1 warning read 0 and the check date is empty. A result reached against the
    // old P-2 figures must not outlive them.
    EXPECT_EQ(status("NUM_ERROR", 41, kHarlow, 3, kHarlowSchool).toInt(), 0);
    EXPECT_EQ(status("NUM_WARNING", 41, kHarlow, 3, kHarlowSchool).toInt(), 0);
    EXPECT_TRUE(status("LAST_EDIT_CHECK_DATE", 41, kHarlow, 3, kHarlowSchool).isNull());

    // At Annual, with the P-2 form changed since its check, Check/Save only saves.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 3, LAST_EDIT_CHECK_DATE = '2003-08-02 00:00:00' "
                         "WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110043 AND FORM_NO = 41");
    logonAs("Pell Hadley", "3");
    program.prompts().clear();
    open(kHarlow, [&](frmATT_CS_RL& w) {
        w.block()->firstYear()->button(1)->click();
        w.daysPage()->modes()->button(0)->click();
        type(w, "NumberOfSchDayST", "182", kDays);
        click(w, "cmdEditCheck");
        EXPECT_EQ(program.prompts().lastMessage(),
                  "Prior period has not passed the edit check process.\r\nCannot process edit check(s) now.");
        EXPECT_FALSE(w.host().dirty());
        // The refused check leaves the single-track choice as it was.
        EXPECT_TRUE(w.daysPage()->SingleTrack());
    });
    // Check/Save does its two halves separately. The 182 days are stored, while the 3 errors and
    // the old check date remain because the check was refused.
    EXPECT_EQ(stored("NumberOfSchDayST", kHarlow, 3).toInt(), 182);
    EXPECT_EQ(status("NUM_ERROR", 41, kHarlow, 3, kHarlowSchool).toInt(), 3);
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 41, kHarlow, 3, kHarlowSchool).toString().left(10), "2003-08-02");
}

// With the rules component moved out of the program folder, Save and
// Check/Save say that the calculation cannot start and keep the typed row,
// but neither key nor certify it nor stamp the status row.
TEST_F(CharterRevenueLimit, WithoutTheRulesComponentSaveKeepsTheTypedRowUncertified)
{
    const QString library = program.folder() + "/components/libTallyrollRules.so";
    const QString movedAway = program.folder() + "/libTallyrollRules.so";
    logonAs("Pell Hadley", "2");
    // Key, certificate and date are read before the component is moved, as the values that both
    // presses must leave alone.
    const QVariant key = stored("CERT_KEY", kHarlow, 2);
    auto statusOf = [&](const char* column) { return status(column, 41, kHarlow, 2, kHarlowSchool); };
    const QVariant certificate = statusOf("CERTIFICATE_NUMBER");
    const QVariant modified = statusOf("LAST_MODIFIED_DATE");
    // Stops the test if the file cannot be moved, since with the component still in place the
    // checks below would say nothing.
    ASSERT_TRUE(QFile::rename(library, movedAway));
    // The two presses type different figures on purpose. With the same figure, the second check of
    // the stored value would pass on what the first press had left behind.
    const std::pair<const char*, const char*> presses[] = {{"cmdRecalculate", "5"}, {"cmdEditCheck", "6"}};
    for (const auto& [button, typed] : presses) {
        SCOPED_TRACE(button);
        program.prompts().clear();
        open(kHarlow, [&](frmATT_CS_RL& w) {
            type(w, "HIGH_SP_ED_SP_DAY_CLASS", typed);
            press(w, button);
            EXPECT_TRUE(program.prompts().messages().contains("Cannot create calculation object"))
                << program.prompts().messages().join("|").toStdString();
            EXPECT_FALSE(w.host().dirty());
        });
        EXPECT_EQ(stored("HIGH_SP_ED_SP_DAY_CLASS", kHarlow, 2).toString(), QString::fromLatin1(typed));
        EXPECT_EQ(stored("CERT_KEY", kHarlow, 2), key);
        EXPECT_EQ(statusOf("CERTIFICATE_NUMBER"), certificate);
        EXPECT_EQ(statusOf("LAST_MODIFIED_DATE"), modified);
    }

    // With the component back, the same edit and press change the key and the certificate. This
    // shows that the values stayed put above because of the missing component, and not because a
    // save never changes them.
    ASSERT_TRUE(QFile::rename(movedAway, library));
    open(kHarlow, [&](frmATT_CS_RL& w) {
        type(w, "HIGH_SP_ED_SP_DAY_CLASS", "7");
        press(w, "cmdRecalculate");
    });
    EXPECT_NE(stored("CERT_KEY", kHarlow, 2), key);
    EXPECT_NE(statusOf("CERTIFICATE_NUMBER"), certificate);
}

TEST_F(CharterRevenueLimit, CancelShowsTheStoredRowAfterATrackChangeAndACeaseAnswer)
{
    ceaseCedarLoopAtP2();
    logonAs("Juno Calder", "2");
    open(kTamsin, [&](frmATT_CS_RL& w) {
        DaysPage& days = *w.daysPage();
        // Choosing Single Track clears the track list and its figures on the screen only. The row
        // in the table is untouched until a save, which is what lets Cancel bring everything back.
        days.modes()->button(0)->click();
        EXPECT_TRUE(days.SingleTrack());
        EXPECT_EQ(days.SelectedTrack(), "");
        EXPECT_DOUBLE_EQ(days.value("KADA"), 0);
        click(w, "cmdCancel");
        EXPECT_TRUE(days.MultiTrack());
        EXPECT_FALSE(days.SingleTrack());
        EXPECT_FALSE(w.host().dirty());
        // Single Track emptied the list: the stored row shows track A again.
        EXPECT_EQ(days.SelectedTrack(), "Track A");
        EXPECT_DOUBLE_EQ(days.value("KADA"), 10);
        days.trackList()->setCurrentText("Track B");
        EXPECT_DOUBLE_EQ(days.value("NumberOfSchDayMT"), 176);

        // No to the cease question empties page 3; Cancel brings the stored answer and row back.
        w.block()->cease()->button(1)->click();
        EXPECT_FALSE(charterState().gCeaseOperation);
        EXPECT_FALSE(days.MultiTrack());
        EXPECT_DOUBLE_EQ(days.value("NumberOfSchDayMT"), 0);
        EXPECT_TRUE(w.host().dirty());
        click(w, "cmdCancel");
        EXPECT_TRUE(w.block()->OptionDayYes());
        EXPECT_TRUE(charterState().gCeaseOperation);
        EXPECT_TRUE(days.MultiTrack());
        // Cancel loads the row afresh and starts at its first track. Track B with 176 days was
        // selected before, and now it is Track A with 175.
        EXPECT_EQ(days.SelectedTrack(), "Track A");
        EXPECT_DOUBLE_EQ(days.value("NumberOfSchDayMT"), 175);
    });
    // The No given to the cease question was never saved, so the stored answer is still Yes, kept
    // as 1.
    EXPECT_EQ(stored("OptionDay", kTamsin, 2).toInt(), 1);
}

// Stored single-track days of a school that did not cease are shown before
// Annual, in the one box the page keeps open, and a save keeps them.
TEST_F(CharterRevenueLimit, SchoolThatDidNotCeaseKeepsItsStoredDaysBeforeAnnual)
{
    program.db().execute("UPDATE ATT_CS_RL SET NumberOfSchDayST = 180 WHERE PERIOD_ID = 2 AND SCHOOL_ID = 6110043");
    logonAs("Pell Hadley", "2");
    open(kHarlow, [&](frmATT_CS_RL& w) {
        DaysPage& days = *w.daysPage();
        EXPECT_TRUE(w.block()->OptionDayNo());
        EXPECT_DOUBLE_EQ(days.NumberOfSchDayST(), 180);
        EXPECT_TRUE(days.SingleTrack());
        EXPECT_TRUE(box(w, "NumberOfSchDayST", kDays)->isEnabled());
        EXPECT_FALSE(days.modes()->button(0)->isEnabled());
        EXPECT_FALSE(box(w, "KADA", kDays)->isEnabled());
        // The edit is made on the first page so that the save has a change to write while the days
        // stay untouched. The 180 must survive although the school answers No to the cease
        // question.
        type(w, "ELEM_REGSCHL_KINDER", "12");
        click(w, "cmdRecalculate");
        EXPECT_FALSE(w.host().dirty());
    });
    EXPECT_EQ(stored("NumberOfSchDayST", kHarlow, 2).toInt(), 180);
    EXPECT_EQ(stored("OptionDay", kHarlow, 2).toInt(), 0);
}

TEST_F(CharterRevenueLimit, CeasedSchoolKeepsItsDaysAndDeleteEmptiesTheScreen)
{
    // Notes are kept per period. One is added for P-2 and one for Annual, to show that deleting
    // the P-2 form removes only its own note.
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 68841, 6110118, 'ATT_CS_RL', 'closed in March'),"
                         " (2003, 3, 41, 68841, 6110118, 'ATT_CS_RL', 'the Annual note stays')");
    logonAs("Nora Quist", "2");
    open(kFennick, [&](frmATT_CS_RL& w) {
        DaysPage& days = *w.daysPage();
        EXPECT_TRUE(w.block()->OptionDayYes());
        EXPECT_TRUE(days.SingleTrack());
        EXPECT_DOUBLE_EQ(days.NumberOfSchDayST(), 96);
        type(w, "NumberOfSchDayST", "97", kDays);
        click(w, "cmdRecalculate");
        EXPECT_EQ(stored("NumberOfSchDayST", kFennick, 2).toInt(), 97);

        // The answer is set before the click because the question comes up during it. No must
        // leave the row in place; Yes then deletes it.
        program.prompts().answer(Prompter::Answer::No);
        click(w, "cmdDelete");
        EXPECT_EQ(rows(kFennick, 2), 1);
        program.prompts().answer(Prompter::Answer::Yes);
        click(w, "cmdDelete");
        EXPECT_EQ(rows(kFennick, 2), 0);
        // Deleting sets the record count back to NULL and not to 0, because 0 would still count as
        // a saved form.
        EXPECT_TRUE(status("NUM_RECORD", 41, kFennick, 2, 6110118).isNull());
        // Joins the periods that still have a note into one text. A note left from P-2 would show
        // up as a 2 next to the 3.
        EXPECT_EQ(program.db().scalar("SELECT group_concat(PERIOD_ID) FROM DARV_FORM_NOTES WHERE SCHOOL_ID = 6110118")
                      .toString(),
                  "3");
        EXPECT_DOUBLE_EQ(box(w, "ELEM_REGSCHL_KINDER")->value(), 0);
        EXPECT_DOUBLE_EQ(days.NumberOfSchDayST(), 0);
        EXPECT_TRUE(w.block()->OptionNo());
        EXPECT_TRUE(w.block()->OptionDayNo());
        EXPECT_FALSE(days.SingleTrack());
        EXPECT_FALSE(w.host().dirty());
        // The screen stays open after a delete, so the menu and buttons must cope with a missing
        // row. Delete and Print each answer with a message of their own.
        click(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(), "No record(s) to delete");
        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_EQ(program.prompts().lastMessage(), "No records to print");
    });
}

TEST_F(CharterRevenueLimit, ClosingWithUnsavedEditsAsksAndSaves)
{
    logonAs("Juno Calder", "2");
    // The question comes when the window closes, after the scenario has returned, so its answer
    // has to be set before open().
    program.prompts().answer(Prompter::Answer::Yes);
    open(kTamsin, [&](frmATT_CS_RL& w) { type(w, "NRES_ELEM_KINDER", "2.25"); });
    EXPECT_TRUE(program.prompts().messages().contains("Do you want to save the data?"));
    EXPECT_DOUBLE_EQ(stored("NRES_ELEM_KINDER", kTamsin, 2).toDouble(), 2.25);
    // The school did not cease: its P-2 row keeps no tracks.
    EXPECT_DOUBLE_EQ(stored("ANumberOfSchDayMT", kTamsin, 2).toDouble(), 0);

    program.prompts().clear();
    program.prompts().answer(Prompter::Answer::No);
    open(kTamsin, [&](frmATT_CS_RL& w) { type(w, "NRES_ELEM_KINDER", "9"); });
    // Answering No drops the 9, and the 2.25 saved by the first closing remains.
    EXPECT_DOUBLE_EQ(stored("NRES_ELEM_KINDER", kTamsin, 2).toDouble(), 2.25);
    EXPECT_EQ(status("NUM_RECORD", 41, kTamsin, 2, kCedarSchool).toInt(), 1);
}

TEST_F(CharterRevenueLimit, PrintsTheLastSavedRowWithItsCertificateAndTheCeaseLineBeforeAnnualOnly)
{
    const QString cease = "Did the charter school cease operation during the current fiscal year?";
    logonAs("Pell Hadley", "2");
    open(kHarlow, [&](frmATT_CS_RL& w) {
        // Saves first, so that the status row holds the certificate number which the printed page
        // is compared with.
        click(w, "cmdRecalculate");
        // Unsaved edits do not stop the print: it shows the row as last saved.
        type(w, "HIGH_REGSCHL_GRADE9TO12", "999");
        program.prompts().clear();
        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
        EXPECT_TRUE(w.host().dirty());
        // Drops the 999 so that the window closes without asking whether to save it.
        click(w, "cmdCancel");
    });
    ASSERT_EQ(pdf->texts.size(), 1);
    // The cast keeps the low 32 bits, so a number stored as negative still gives the eight digits
    // of its unsigned form: -1 becomes FFFFFFFF.
    const quint32 certificate = status("CERTIFICATE_NUMBER", 41, kHarlow, 2, kHarlowSchool).toLongLong();
    const QString p2 = PdfText::squeezed(pdf->texts[0]);
    // Small numbers are filled up with zeros on the left, so 48879 is expected as 0000BEEF.
    const QString hex = QStringLiteral("%1").arg(certificate, 8, 16, QChar('0')).toUpper();
    EXPECT_TRUE(p2.contains("Certificate Number: " + hex)) << p2.toStdString();
    EXPECT_TRUE(p2.contains(cease + " No")) << p2.toStdString();
    EXPECT_TRUE(p2.contains("310.50")) << p2.toStdString();
    EXPECT_FALSE(p2.contains("999")) << p2.toStdString();

    logonAs("Pell Hadley", "3");
    open(kHarlow, [&](frmATT_CS_RL& w) {
        w.block()->firstYear()->button(1)->click();
        w.daysPage()->modes()->button(0)->click();
        type(w, "NumberOfSchDayST", "180", kDays);
        click(w, "cmdRecalculate");
        menuItem(w, "mnuFile_Print")->trigger();
    });
    // The texts pile up over the test: index 0 is still the P-2 print, and index 1 is the Annual
    // one.
    ASSERT_EQ(pdf->texts.size(), 2);
    const QString annual = PdfText::squeezed(pdf->texts[1]);
    EXPECT_FALSE(annual.contains("cease operation")) << annual.toStdString();
    EXPECT_TRUE(annual.contains("Enter Date (month, day, year) that instruction commenced")) << annual.toStdString();
    EXPECT_EQ(pdf->faults, QStringList());
}
