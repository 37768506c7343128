/*
 * Checks the revenue-limit screen's description against its table, then the rules that run when an
 * entry is saved, without opening a window. Entries start from complete() or multiTrack() and are
 * changed one point at a time. RevenueLimitRules::refusal gives the message that stops a save, and
 * the order of its tests matters when an entry has several faults. CharterEntryRules::writeRow
 * then puts an entry into a row, and the period, track mode and cease answer decide which track
 * columns are kept or cleared.
 */
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "data/clsTableCols.h"
#include "screens/att_cs_rl/AttCsRlScreen.h"
#include "screens/att_cs_rl/RevenueLimitRules.h"
#include "support/TestProgram.h"

#include <QSet>
#include <gtest/gtest.h>

// The revenue-limit screen's description against its table, and the rules of
// its save without a window, on the demo's year-round charter (three tracks at Annual).
namespace {

LeaKey cedarLoop(int period)
{
    // Only the period varies; the other values name the school 6110100 and the year 2003 used
    // throughout the tests.
    return {41, 69005, 6110100, 2003, period, 41};
}

// A complete entry: first year No, single track with 180 days.
CharterEntry complete()
{
    CharterEntry e;
    e.recordType = RevenueLimitRules::kRowType;
    e.firstYearNo = true;
    // The empty date mask. It passes while the first-year answer is No, but is refused as out of
    // range once the answer is Yes.
    e.dater = QStringLiteral("__/__/____");
    e.days.singleTrack = true;
    e.days.singleTrackDays = 180;
    return e;
}

CharterEntry multiTrack(const char* track, double days)
{
    // Starts from the single-track entry, so that mode and its days have to be switched off before
    // a track is selected.
    CharterEntry e = complete();
    e.days.singleTrack = false;
    e.days.singleTrackDays = 0;
    e.days.multiTrack = true;
    e.days.selectedTrack = QString::fromLatin1(track);
    // Measures are keyed without the track's letter; writeRow adds it, so KADA of "Track B" ends
    // up in the column BKADA.
    e.days.measures.insert(QStringLiteral("NumberOfSchDayMT"), days);
    e.days.measures.insert(QStringLiteral("KADA"), 4.5);
    return e;
}

} // namespace

TEST(RevenueLimitScreen, EveryBoxEditsAColumnOfTheTableAndPageOneTabsDownEachColumn)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    const ScreenDescription& d = AttCsRlScreen::description();
    QSet<QString> columns;
    // Both sides are put in upper case, so a difference in case alone does not count as an unknown
    // column.
    for (const QString& c : clsTableCols::columnsOf(program.db(), d.table).toStringList())
        columns.insert(c.toUpper());
    for (const QString& c : d.columns())
        EXPECT_TRUE(columns.contains(c.toUpper())) << c.toStdString();
    const auto cells = d.pages[0].cells();
    // Stops the test on a wrong count, as fixed positions are read next. Cells 0 to 49 run down
    // the first column and cell 50 starts the next.
    ASSERT_EQ(cells.size(), 100u);
    EXPECT_EQ(cells[0]->column, "ELEM_REGSCHL_KINDER");
    EXPECT_EQ(cells[49]->column, "NRES_ELEM_GRADE1TO12_ENROLL");
    EXPECT_EQ(cells[50]->column, "HIGH_REGSCHL_KINDER");
    EXPECT_EQ(d.pages[1].cells().size(), 16u);
    // With the days the row holds about 180 columns, its five keys first.
    EXPECT_EQ(columns.size(), 181);
}

TEST(RevenueLimitRules, SaveRefusalsInTheirOrder)
{
    TestProgram program(TestProgram::Data::Demo);
    struct Case {
        const char* what;
        int period;
        // Applied to a fresh complete() entry, so a case differs from a valid entry only in the
        // fields it sets.
        std::function<void(CharterEntry&)> change;
        const char* refusal;
    };
    const char* track = "Please select a track";
    const char* days = "Days of Operation must be reported";
    const char* firstYear = "Please respond to the question  Is this Charter School in its First Year of Operation?";
    const char* range = "Date Range should be between July 1st and June 30th of the current fiscal year.";
    // Several cases break two rules at once to fix their order. With no first-year answer and the
    // date "13/01/2003", the first-year question is what gets reported, not the date. The year's
    // bounds are tested at the edge: 07/01/2003 passes and 06/30/2003 does not.
    const Case cases[] = {
        {"complete at P-2", 2, [](CharterEntry&) {}, ""},
        {"no track mode at P-2", 2, [](CharterEntry& e) { e.days.singleTrack = false; }, ""},
        {"no track mode at Annual, before all else", 3,
         [](CharterEntry& e) { e.days.singleTrack = false; e.firstYearNo = false; }, track},
        {"ceased without a track mode", 2, [](CharterEntry& e) { e.ceased = true; e.days.singleTrack = false; }, track},
        {"ceased without days, before the first year", 2,
         [](CharterEntry& e) { e.ceased = true; e.days.singleTrackDays = 0; e.firstYearNo = false; }, days},
        {"not ceased without days", 2, [](CharterEntry& e) { e.days.singleTrackDays = 0; }, ""},
        {"first year unanswered, before the date", 2,
         [](CharterEntry& e) { e.firstYearNo = false; e.dater = "13/01/2003"; }, firstYear},
        {"invalid date", 2, [](CharterEntry& e) { e.firstYearNo = false; e.firstYearYes = true; e.dater = "02/30/2004"; },
         "Invalid date provided"},
        {"blank date of a first year", 2, [](CharterEntry& e) { e.firstYearNo = false; e.firstYearYes = true; }, range},
        {"first day of the year", 2,
         [](CharterEntry& e) { e.firstYearNo = false; e.firstYearYes = true; e.dater = "07/01/2003"; }, ""},
        {"last day of the year before", 2,
         [](CharterEntry& e) { e.firstYearNo = false; e.firstYearYes = true; e.dater = "06/30/2003"; }, range},
    };
    for (const Case& c : cases) {
        CharterEntry e = complete();
        c.change(e);
        EXPECT_EQ(RevenueLimitRules::refusal(e, cedarLoop(c.period), program.db()), QString::fromLatin1(c.refusal))
            << c.what;
    }

    // Multi Track at Annual needs P-2 rows; the P-2 test comes before the date's.
    CharterEntry tracks = multiTrack("Track A", 170);
    // A first year with a blank date adds a second fault, which shows which test comes first: the
    // range message appears while P-2 data exists, and the P-2 message once it does not.
    tracks.firstYearNo = false;
    tracks.firstYearYes = true;
    EXPECT_EQ(RevenueLimitRules::refusal(tracks, cedarLoop(3), program.db()), range);
    // Clears the record count in the school's status rows for every period; the rows themselves
    // stay.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = NULL WHERE FORM_NO = 41 AND SCHOOL_ID = 6110100");
    EXPECT_EQ(RevenueLimitRules::refusal(tracks, cedarLoop(3), program.db()),
              "Data not available for second period. No data should be reported in the tracks.\r\n"
              "Cannot Save Record(s) now.");
    // With the same cleared counts a single-track entry still passes at Annual, since only
    // multi-track entries need the P-2 data.
    EXPECT_EQ(RevenueLimitRules::refusal(complete(), cedarLoop(3), program.db()), "");
}

TEST(RevenueLimitRules, TrackColumnsAndDaysByPeriodModeAndCeaseAnswer)
{
    TestProgram program(TestProgram::Data::Demo);
    // What the row holds after the save: the single-track days, track B's
    // days and kindergarten ADA (the track on view in the multi-track cases),
    // track A's days (a track not on view, 175 as stored) and the cease answer.
    struct Case {
        const char* what;
        int period;
        bool ceased;
        CharterEntry entry;
        double single, bDays, bKada, aDays;
        int optionDay;
    };
    // Track A shows whether tracks not on view survive. At P-2 with track B entered, its stored
    // 175 days go to 0 if the school has not ceased and stay 175 if it has. At Annual they stay,
    // unless the entry is single track or no track is listed.
    const Case cases[] = {
        {"P-2, single track: every track cleared", 2, false, complete(), 180, 0, 0, 0, 0},
        {"P-2, multi track, not ceased: the other tracks cleared", 2, false, multiTrack("Track B", 170), 0, 170, 4.5, 0,
         0},
        {"P-2, ceased, multi track: the other tracks kept", 2, true, multiTrack("Track B", 170), 0, 170, 4.5, 175, 1},
        {"P-1, ceased, single track: the days stored as entered", 1, true, complete(), 180, 0, 0, 0, 1},
        {"Annual, single track: every track cleared", 3, true, complete(), 180, 0, 0, 0, 1},
        {"Annual, multi track: the other tracks kept", 3, true, multiTrack("Track B", 170), 0, 170, 4.5, 175, 1},
        {"Annual, multi track, no track listed: every track cleared", 3, true, multiTrack("", 0), 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // The Annual row is read anew for each case, also for those at P-1 and P-2, so all start
        // from the same stored values. The period passed to writeRow selects the rule, not the
        // period of the row.
        Recordset row =
            clsDataAccess::read(program.db(), "SELECT * FROM ATT_CS_RL WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110100");
        row.MoveFirst();
        CharterEntry e = c.entry;
        // The entry builders do not set the cease answer, so it is put in here from the case.
        e.ceased = c.ceased;
        CharterEntryRules::writeRow(row, e, c.period);
        // A NULL column also reads as 0 here, so these checks accept a cleared value in either
        // form.
        EXPECT_EQ(row.value("NumberOfSchDayST").toDouble(), c.single) << c.what;
        EXPECT_EQ(row.value("BNumberOfSchDayMT").toDouble(), c.bDays) << c.what;
        EXPECT_EQ(row.value("BKADA").toDouble(), c.bKada) << c.what;
        EXPECT_EQ(row.value("ANumberOfSchDayMT").toDouble(), c.aDays) << c.what;
        EXPECT_EQ(row.value("OptionDay").toInt(), c.optionDay) << c.what;
        // The empty date mask from complete() must be stored as NULL and not as its underscores.
        EXPECT_TRUE(row.value("Dater").isNull()) << c.what;
    }
}
