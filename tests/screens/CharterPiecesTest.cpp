/*
 * Drives TrackColumns on a row read from the test database, and DaysEnabling and BlockRule on
 * plain values. The fixture fills the track columns with 9, so a test can tell a column left alone
 * (9) from one cleared (0) or written (1.5 or the given days). The tests look at the Recordset,
 * which the save rule changes in place, and call fresh() before they use it again.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "screens/charter/DaysEnabling.h"
#include "screens/charter/FirstYearBlock.h"
#include "screens/charter/TrackColumns.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The pieces the charter screens share: the save rule of the track columns,
// the enabling rule of the days pages and the rule of the first-year and
// cease block.

namespace {

// One stored row of the block-grant table with every track column set to
// 9 (track A's school days to null), 44 single-track days and no waiver.
class TrackRow : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // The stored row as it was, read again.
    void fresh()
    {
        Database& db = program.db();
        // With the table emptied first, the updates below need no WHERE and the SELECT returns
        // just this one row.
        db.execute("DELETE FROM ATT_CS_BG_U");
        db.execute("INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                   "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO, NumberOfSchDayST, CHECKSBEAppWa) "
                   "VALUES (2003, 3, 41, 69005, 6110001, 41, 69005, 2, 45, 44, 0)");
        // The join puts " = 9, " between the names and the template adds the last " = 9": names X
        // and Y would give "SET X = 9, Y = 9".
        db.execute(QStringLiteral("UPDATE ATT_CS_BG_U SET %1 = 9").arg(TrackColumns::all().join(" = 9, ")));
        // Has to follow the update above, which would otherwise put 9 here too. The null shows
        // whether a rule rewrites a column that it does not fill.
        db.execute("UPDATE ATT_CS_BG_U SET ANumberOfSchDayMT = NULL");
        row = clsDataAccess::read(db, "SELECT * FROM ATT_CS_BG_U");
        row.MoveFirst();
    }
    // A null reads as 0 here, so a test that must tell the two apart asks isNull as well.
    double at(const QString& column) const { return row.value(column).toDouble(); }
    bool isNull(const QString& column) const { return row.value(column).isNull(); }

    // Declared before the row, so the database is destroyed after the recordset read from it.
    TestProgram program;
    Recordset row;
};

// Builds an entry of the days page in which the track's measures are 1.5, apart from its school
// days. The waiver answer sbe is 1 unless a case passes something else.
DaysEntry days(bool single, bool multi, const char* track, double singleDays, double trackDays, int sbe = 1)
{
    DaysEntry d;
    d.singleTrack = single;
    d.multiTrack = multi;
    d.selectedTrack = QString::fromLatin1(track);
    d.singleTrackDays = singleDays;
    d.sbe = sbe;
    for (const QString& m : TrackColumns::measures())
        d.measures.insert(m, 1.5);
    // Comes after the loop because insert replaces the value under an existing key; the other way
    // round, the days would end up as 1.5.
    d.measures.insert("NumberOfSchDayMT", trackDays);
    return d;
}

} // namespace

TEST_F(TrackRow, SaveRuleByPeriodModeTrackAndCeaseAnswer)
{
    // What the row holds after the save: single-track days, track C's school
    // days, track B's kindergarten ADA (a track not on view), track A's
    // school days (stored null) and the waiver.
    struct Case {
        const char* what;
        int period;
        int type;
        bool ceased;
        DaysEntry entry;
        double single, cDays, bKada;
        bool aDaysNull;
        double aDays;
        int sbe;
    };
    // At Annual, or once ceased, the tracks not on view keep their 9 but track A's null becomes 0.
    // At P-2 without a cease they are cleared, and so are all tracks under single track or with no
    // track chosen. The waiver goes into the row along with a selected track: "multi track, no
    // track" passes 1, yet the stored 0 stays.
    const Case cases[] = {
        {"Annual, Track C", 3, 2, false, days(false, true, "Track C", 0, 170), 0, 170, 9, false, 0, 1},
        {"P-2 clears the other tracks", 2, 2, false, days(false, true, "Track C", 0, 170), 0, 170, 0, false, 0, 1},
        {"single track at Annual", 3, 2, false, days(true, false, "", 180, 0, 0), 180, 0, 0, false, 0, 0},
        {"single track at P-1", 1, 2, false, days(true, false, "", 180, 0, 0), 180, 0, 0, false, 0, 0},
        {"multi track, no track: the waiver as stored", 3, 2, false, days(false, true, "", 0, 0), 0, 0, 0, false, 0, 0},
        {"ceased, multi track at P-2 keeps the other tracks", 2, 2, true, days(false, true, "Track C", 0, 170), 0, 170, 9,
         false, 0, 1},
        {"ceased, single track at P-2 keeps its days", 2, 2, true, days(true, false, "", 30, 0, 0), 30, 0, 0, false, 0, 0},
        {"a type-1 row under a selected track", 3, 1, false, days(false, true, "Track C", 0, 170), 0, 170, 9, false, 0, 1},
    };
    for (const Case& c : cases) {
        fresh();
        TrackColumns::save(row, c.entry, c.period, c.type, c.ceased);
        EXPECT_EQ(at("NumberOfSchDayST"), c.single) << c.what;
        EXPECT_EQ(at("CNumberOfSchDayMT"), c.cDays) << c.what;
        EXPECT_EQ(at("BKADA"), c.bKada) << c.what;
        EXPECT_EQ(isNull("ANumberOfSchDayMT"), c.aDaysNull) << c.what;
        EXPECT_EQ(at("CHECKSBEAppWa"), c.sbe) << c.what;
        // Track columns are named by letter and measure, so the entry's KADA of 1.5 must arrive in
        // CKADA. Only the cases with Track C have days above 0.
        if (c.cDays > 0) {
            EXPECT_EQ(at("CKADA"), 1.5) << c.what;
        }
    }
}

TEST_F(TrackRow, PureSingleTrackSaveAtAnnualWithoutDaysLeavesTracksAndTheirNulls)
{
    TrackColumns::save(row, days(true, false, "", 0, 0, 0), 3, 2, false);
    // No single-track days and no track named: every track becomes 0.
    EXPECT_EQ(at("BKADA"), 0);
    EXPECT_EQ(at("NumberOfSchDayST"), 0);
    fresh();
    // Unlike save, this call with no mode and no track touches only the single-track days, which
    // go from 44 to 0. The tracks keep their 9 and track A keeps its null.
    TrackColumns::copyDaysIntoRow(row, days(false, false, "", 0, 0), 3);
    EXPECT_EQ(at("BKADA"), 9);
    EXPECT_TRUE(isNull("ANumberOfSchDayMT"));
    EXPECT_EQ(at("NumberOfSchDayST"), 0);
}

TEST_F(TrackRow, TracksReadByLetterAndMultiTrackByAnyTracksDays)
{
    // Track A's null does not decide this; the 9 days of another track are enough.
    EXPECT_TRUE(TrackColumns::isMultiTrack(row));
    EXPECT_EQ(TrackColumns::trackOf(row, "A").value("NumberOfSchDayMT"), 0.0);
    EXPECT_EQ(TrackColumns::trackOf(row, "E").value("G9to12ClassADA"), 9.0);
    EXPECT_EQ(TrackColumns::letterOf("Track E"), "E");
    // The match is case sensitive, and a text that names no track gives an empty letter.
    EXPECT_EQ(TrackColumns::letterOf("track e"), "");
    EXPECT_EQ(TrackColumns::letterOf(""), "");
    EXPECT_EQ(TrackColumns::all().size(), 55);
}

TEST(CharterDaysEnabling, ResultTableOfBothDaysPages)
{
    struct Case {
        const char* what;
        int period;
        bool ceased;
        double single;
        bool track;
        std::optional<int> type;
        DaysControls expected; // modes, waiver, multi, single, window, clear
    };
    // Modes and window open at Annual or once ceased. Single-track days open whenever they are
    // above 0, even at P-2 without a cease, where the rest stays shut. For record types 1 and 11
    // the cease answer decides instead of the period: type 11 at Annual, not ceased, leaves only
    // clear on.
    const Case cases[] = {
        {"Annual, single days", 3, false, 180, false, 2, {true, false, false, true, true, false}},
        {"Annual, track shown: single-track days shut", 3, false, 0, true, 2, {true, true, true, false, true, false}},
        {"Annual, track shown, revenue-limit page", 3, false, 0, true, std::nullopt, {true, true, true, false, true, false}},
        {"Annual, nothing", 3, false, 0, false, std::nullopt, {true, false, false, false, true, false}},
        {"P-1 ceased, single days", 1, true, 30, false, 2, {true, true, false, true, true, false}},
        {"P-2 ceased, track shown", 2, true, 0, true, std::nullopt, {true, true, true, false, true, false}},
        {"P-2 ceased, nothing", 2, true, 0, false, 2, {true, true, false, false, true, false}},
        {"P-2 not ceased, single days", 2, false, 180, false, std::nullopt, {false, false, false, true, false, false}},
        {"P-2 not ceased, track shown", 2, false, 0, true, 2, {false, false, false, false, false, false}},
        {"negative days count as none", 3, false, -5, false, 2, {true, false, false, false, true, false}},
        {"resident row, ceased", 2, true, 0, true, 1, {false, false, true, true, true, true}},
        {"non-resident row, not ceased", 3, false, 180, true, 11, {false, false, false, false, false, true}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DaysEnabling::rule(c.period, c.ceased, c.single, c.track, c.type), c.expected) << c.what;
}

TEST(CharterBlockRule, ByRecordTypeOnTheHoursPageAndByAnswerElsewhere)
{
    struct Case {
        const char* what;
        BlockKind kind;
        int period;
        int type;
        bool yes, no;
        BlockControls expected;
    };
    // By record type, the answer changes nothing for an hours row: Yes at P-1 and no answer at P-2
    // give the same result, and only Annual differs. By answer, nullopt marks a control the rule
    // gives no value for, and no answer at all yields the default BlockControls.
    const Case cases[] = {
        {"resident row", BlockKind::ByRecordType, 2, 1, true, false, {true, false, false, false}},
        {"hours row at Annual", BlockKind::ByRecordType, 3, 2, false, true, {false, true, false, false}},
        {"hours row at P-1, Yes", BlockKind::ByRecordType, 1, 2, true, false, {false, true, true, true}},
        {"hours row, no answer", BlockKind::ByRecordType, 2, 2, false, false, {false, true, true, true}},
        {"other page, Yes at P-2", BlockKind::ByAnswer, 2, 0, true, false, {false, std::nullopt, std::nullopt, true}},
        {"other page, No at Annual", BlockKind::ByAnswer, 3, 0, false, true, {false, std::nullopt, false, false}},
        {"other page, no answer", BlockKind::ByAnswer, 1, 0, false, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BlockRule::apply(c.kind, c.period, c.type, c.yes, c.no), c.expected) << c.what;
}
