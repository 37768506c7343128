/*
 * Checks which base rows a step builds from a charter school's entry rows, and which funding
 * tables are then filled from which worksheet. Both parameterized suites follow one path: entry
 * rows go in, a step made from table, form number, district and school is run, and the rows it
 * wrote are read back. The cases mix matching rows with near misses, so a step that reads the
 * wrong form, record type, period or worksheet is caught.
 */
#include "BaseRevenueFixture.h"

namespace {

// An entry row of a charter school: its table, school, period and, for the
// block-grant table, form and record type.
struct EntryRow {
    const char* table;
    int school;
    int period;
    // The defaults let rows of the other tables be written with three values, such as
    // {"ATT_CS_RL", 9001, 1}; add() reads form and type only for ATT_CS_BG_U.
    int form = 0;
    int type = 0;
};

// Base rows a step builds from entry rows: "period/district/school" per row.
struct BaseRowCase {
    const char* name;
    int formNo;
    const char* table;
    std::vector<EntryRow> entries;
    int school;
    // "1/500/9001" stands for period 1, district 500, school 9001. An empty list means that the
    // step has to succeed and still leave no row.
    QStringList expected;
};

class CharterBaseRows : public BaseRevenueFixture, public ::testing::WithParamInterface<BaseRowCase> {
protected:
    void add(const EntryRow& e)
    {
        // Wrapped in QLatin1String so that the texts are compared; two const char* would compare
        // addresses. This table needs its further columns filled too, with both residence ids set
        // to 0.
        if (QLatin1String(e.table) == QLatin1String("ATT_CS_BG_U"))
            entry(e.table, kDistrict, e.school, e.period, {"RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID", "TYPE", "FORM_NO"},
                  {0, 0, e.type, e.form});
        else
            entry(e.table, kDistrict, e.school, e.period);
    }
};

TEST_P(CharterBaseRows, HoldTheKeysAndNameOfEachMatchingEntryRow)
{
    const BaseRowCase& c = GetParam();
    for (const EntryRow& e : c.entries)
        add(e);
    // An earlier row of the school goes, whatever the rebuild finds.
    entry(c.table, kDistrict, c.school, 1);
    // The row put in just before has the same keys a rebuilt row would have, so the cases that
    // expect an empty list also prove that the step clears the table for this school.
    ASSERT_TRUE(run(step(c.table, c.formNo, kDistrict, c.school))) << failure.toStdString();
    EXPECT_EQ(keysOf(c.table), c.expected);
    // Without a row there would be no school name to read.
    if (!c.expected.isEmpty()) {
        expectKeyed(c.table);
        Recordset r = rows(c.table);
        EXPECT_EQ(r.value("SCHOOL_NAME").toString(), "Granite Charter");
    }
    // Once more: the same rows.
    ASSERT_TRUE(run(step(c.table, c.formNo, kDistrict, c.school)));
    // A step that added to its rows instead of replacing them would list each key twice here.
    EXPECT_EQ(keysOf(c.table), c.expected);
}

// Six rows of one school and period that differ only in form (45 or 43) and record type (2, 1 or
// 11), so a case can offer a step the right row next to a wrong one.
const EntryRow kForm45Days{"ATT_CS_BG_U", 9001, 1, 45, 2};
const EntryRow kForm43Days{"ATT_CS_BG_U", 9001, 1, 43, 2};
const EntryRow kForm45Resident{"ATT_CS_BG_U", 9001, 1, 45, 1};
const EntryRow kForm45NonResident{"ATT_CS_BG_U", 9001, 1, 45, 11};
const EntryRow kForm43Resident{"ATT_CS_BG_U", 9001, 1, 43, 1};
const EntryRow kForm43NonResident{"ATT_CS_BG_U", 9001, 1, 43, 11};

// The unified factor and track steps go by form 45 with type 2, the EHS ones by form 43 with type
// 2, while the worksheets need type 1 or 11 and ignore the days rows. EhsResidentWorksheet enters
// three rows and still expects a single base row. Schools 9002 and 9003 have an entry row of the
// right period but get nothing. The case name becomes part of the test name, so it has to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Members, CharterBaseRows,
    ::testing::Values(
        BaseRowCase{"FactorUnifiedFromForm45DaysRow", 300, "ADAPenaltyFactorBGU", {kForm45Days, kForm43Days}, 9001,
                    {"1/500/9001"}},
        BaseRowCase{"FactorUnifiedWithoutDaysRow", 300, "ADAPenaltyFactorBGU", {kForm45Resident, kForm45NonResident},
                    9001, {}},
        BaseRowCase{"FactorEhsFromForm43DaysRow", 301, "ADAPenaltyFactorEHS", {kForm45Days, kForm43Days}, 9001,
                    {"1/500/9001"}},
        BaseRowCase{"FactorEhsFindsNoForm43", 301, "ADAPenaltyFactorEHS", {kForm45Days}, 9001, {}},
        BaseRowCase{"FactorRevenueLimit", 302, "ADAPenaltyFactorRL", {{"ATT_CS_RL", 9001, 1}}, 9001, {"1/500/9001"}},
        BaseRowCase{"FactorCountyOffice", 303, "ADAPenaltyFactorBGCOE", {{"AttCsBgCoe", 9001, 1}}, 9001,
                    {"1/500/9001"}},
        BaseRowCase{"TrackUnified", 305, "ADATrackBGU", {kForm45Days}, 9001, {"1/500/9001"}},
        BaseRowCase{"TrackEhs", 304, "ADATrackEHS", {kForm43Days}, 9001, {"1/500/9001"}},
        BaseRowCase{"TrackRevenueLimit", 306, "ADATrackRL", {{"ATT_CS_RL", 9001, 1}}, 9001, {"1/500/9001"}},
        BaseRowCase{"TrackCountyOffice", 307, "ADATrackBGCOE", {{"AttCsBgCoe", 9001, 1}}, 9001, {"1/500/9001"}},
        BaseRowCase{"OtherPeriodOnly", 302, "ADAPenaltyFactorRL", {{"ATT_CS_RL", 9001, 2}}, 9001, {}},
        BaseRowCase{"ClosedCharter", 302, "ADAPenaltyFactorRL", {{"ATT_CS_RL", 9002, 1}}, 9002, {}},
        BaseRowCase{"OrdinarySchool", 302, "ADAPenaltyFactorRL", {{"ATT_CS_RL", 9003, 1}}, 9003, {}},
        BaseRowCase{"EhsResidentWorksheet", 54, "ADAEhs", {kForm43Resident, kForm43NonResident, kForm45Resident},
                    9001, {"1/500/9001"}},
        BaseRowCase{"UnifiedResidentWorksheet", 60, "ADABguR", {kForm45Resident, kForm43Resident}, 9001,
                    {"1/500/9001"}},
        BaseRowCase{"UnifiedNonResidentWorksheet", 69, "ADABguNR", {kForm45NonResident, kForm43NonResident}, 9001,
                    {"1/500/9001"}},
        BaseRowCase{"UnifiedResidentOnly", 69, "ADABguNR", {kForm45Resident}, 9001, {}},
        BaseRowCase{"DaysRowsFeedNoWorksheet", 60, "ADABguR", {kForm45Days}, 9001, {}},
        BaseRowCase{"RevenueLimitResident", 11, "ADARlR", {{"ATT_CS_RL", 9001, 1}}, 9001, {"1/500/9001"}},
        BaseRowCase{"RevenueLimitNonResident", 12, "ADARlNR", {{"ATT_CS_RL", 9001, 1}}, 9001, {"1/500/9001"}},
        BaseRowCase{"CountyOfficeWorksheet", 53, "ADACoe", {{"AttCsBgCoe", 9001, 1}}, 9001, {"1/500/9001"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Declared with TEST_F because it has no case of its own; GetParam() must not be called here.
TEST_F(CharterBaseRows, AStepForAnotherDistrictOrCountyBuildsNoRowForTheSchool)
{
    entry("ATT_CS_RL", kDistrict, kCharter, 1);
    ASSERT_TRUE(run(step("ADARlR", 11, kOtherDistrict, kCharter)));
    // The second run names the school's own district again, so only the changed county can keep
    // the row from being built.
    gGlobal().CountyID = 42;
    ASSERT_TRUE(run(step("ADARlR", 11, kDistrict, kCharter)));
    EXPECT_TRUE(keysOf("ADARlR").isEmpty());
}

// The funding steps by track read the worksheet of their own kind only.
struct TrackFundingCase {
    const char* name;
    const char* worksheet;
    // Table names in the order in which the test runs its steps, because the lists are compared
    // element by element.
    QStringList filled;
};

// Adds nothing to the fixture but the case type, which GetParam() needs.
class TrackFunding : public BaseRevenueFixture, public ::testing::WithParamInterface<TrackFundingCase> {};

TEST_P(TrackFunding, TakesRowsFromItsOwnWorksheet)
{
    // The values are chosen so that the sums tell the columns apart: GKinderADA 1 and GG1to3ADA 2
    // make GKto3 = 3, and GG9to12ADA 4 goes to G9to12 alone.
    entry(GetParam().worksheet, kDistrict, kCharter, 1, {"GKinderADA", "GG1to3ADA", "GG9to12ADA"}, {1.0, 2.0, 4.0});
    // All six steps run for every worksheet, so a step that read another track's worksheet would
    // show up as an extra table in filled.
    const std::pair<const char*, int> steps[] = {{"BlockGrantBGUTrack", 309}, {"BlockGrantEHSTrack", 308},
                                                 {"CatBlkFundBGUTrack", 313}, {"CatBlkFundEhsTrack", 312},
                                                 {"BlockGrantBGCOETrack", 310}, {"CatBlkFundBGCOETrack", 315}};
    QStringList filled;
    for (const auto& [table, formNo] : steps) {
        ASSERT_TRUE(run(step(table, formNo, kDistrict, kCharter))) << failure.toStdString();
        Recordset r = rows(table);
        // No row is a proper result for a step of another track; the table is just not listed.
        if (r.RecordCount() == 0)
            continue;
        filled << table;
        EXPECT_DOUBLE_EQ(r.value("GKto3").toDouble(), 3.0) << table;
        EXPECT_DOUBLE_EQ(r.value("G9to12").toDouble(), 4.0) << table;
        // GKto31 has to stay null, which differs from a stored 0.
        EXPECT_TRUE(r.isNull("GKto31")) << table;
    }
    EXPECT_EQ(filled, GetParam().filled);
}

// Each worksheet fills two of the six tables, one BlockGrant and one CatBlkFund, and the other
// four must stay without rows.
INSTANTIATE_TEST_SUITE_P(
    Worksheets, TrackFunding,
    ::testing::Values(TrackFundingCase{"Unified", "ADATrackBGU", {"BlockGrantBGUTrack", "CatBlkFundBGUTrack"}},
                      TrackFundingCase{"Ehs", "ADATrackEHS", {"BlockGrantEHSTrack", "CatBlkFundEhsTrack"}},
                      TrackFundingCase{"CountyOffice", "ADATrackBGCOE",
                                       {"BlockGrantBGCOETrack", "CatBlkFundBGCOETrack"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
