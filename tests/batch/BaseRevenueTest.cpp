/*
 * Runs single base revenue steps against a test database and checks the rows they leave in their
 * calculated tables and in the two parameter objects, gGlobal() and windowParam. A test plants
 * entry rows where the step needs them, lets the fixture's run() carry out the step and reads the
 * table back with keysOf(). The parameterized part runs one good step, damages the database and
 * expects the next step to fail without a trace.
 */
#include "BaseRevenueFixture.h"

#include "support/TablesChecksum.h"

#include <functional>

namespace {

class BaseRevenueFrame : public BaseRevenueFixture {
protected:
    void blockGrantRow(int school, int periodId, int form, int type)
    {
        // TYPE comes before FORM_NO in the column list, so the values go in as type, form, the
        // reverse of the parameter order.
        entry("ATT_CS_BG_U", kDistrict, school, periodId,
              {"RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID", "TYPE", "FORM_NO"}, {0, 0, type, form});
    }
};

TEST_F(BaseRevenueFrame, ADistrictLevelStepAddsItsRowAtSchoolZeroKeyedAndSetsTheParameterObjects)
{
    gGlobal().DistrictID = 77; // the LEA in work before the run
    ASSERT_TRUE(run(step("RevCalc", 123, kDistrict), "District Revenue Limit")) << failure.toStdString();
    // The key reads period/district/school: a district step ends in 0 where a charter step ends in
    // its school, as in 1/500/9001.
    EXPECT_EQ(keysOf("RevCalc"), QStringList{"1/500/0"});
    expectKeyed("RevCalc");
    EXPECT_EQ(gGlobal().formname, "RevCalc");
    EXPECT_EQ(gGlobal().DistrictID, kDistrict);
    EXPECT_EQ(gGlobal().FormNo, 123);
    EXPECT_EQ(gGlobal().SchoolId, 0);
    EXPECT_EQ(windowParam.formname, "RevCalc");
    EXPECT_EQ(windowParam.DistrictID, kDistrict);

    // Run again: the same row, not a second one.
    ASSERT_TRUE(run(step("RevCalc", 123, kDistrict), "District Revenue Limit"));
    EXPECT_EQ(keysOf("RevCalc"), QStringList{"1/500/0"});
}

TEST_F(BaseRevenueFrame, ARebuildThatFindsNoEntryRowsRemovesTheOldRowsAndCalculatesNothing)
{
    blockGrantRow(kCharter, 1, 45, 2);
    ASSERT_TRUE(run(step("ADAPenaltyFactorBGU", 300, kDistrict, kCharter)));
    ASSERT_EQ(keysOf("ADAPenaltyFactorBGU"), QStringList{"1/500/9001"});
    // This empties the entry table alone. The calculated row 1/500/9001 is still there when the
    // step runs again, so its absence afterwards is the step's own work.
    db().execute("DELETE FROM ATT_CS_BG_U");
    gGlobal().formname = "before";
    ASSERT_TRUE(run(step("ADAPenaltyFactorBGU", 300, kDistrict, kCharter)));
    EXPECT_TRUE(keysOf("ADAPenaltyFactorBGU").isEmpty());
    // A step that calculated would have put its own table name here, as RevCalc does in the test
    // above.
    EXPECT_EQ(gGlobal().formname, "before");
}

// A step that fails leaves every table and both parameter objects as they were.
struct FailureCase {
    const char* name;
    // Runs after a good step and before the checksum is taken, so its damage belongs to the state
    // that must survive.
    std::function<void(Database&)> breakIt;
    const char* message; // part of the failure text
};

class BaseRevenueFailure : public BaseRevenueFrame, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(BaseRevenueFailure, LeavesTheRowsAndParametersAsBefore)
{
    blockGrantRow(kCharter, 1, 45, 2);
    ASSERT_TRUE(run(step("ADAPenaltyFactorBGU", 300, kDistrict, kCharter)));
    blockGrantRow(kCharter, 1, 45, 1);
    GetParam().breakIt(db());
    // Set after the good step, so a change found later comes from the failing one.
    gGlobal().formname = "before";
    windowParam.formname = "window before";
    const QByteArray before = tablesChecksum(db());

    EXPECT_FALSE(run(step("ADATrackBGU", 305, kDistrict, kCharter)));
    EXPECT_TRUE(failure.contains(QLatin1String(GetParam().message), Qt::CaseInsensitive)) << failure.toStdString();
    EXPECT_EQ(tablesChecksum(db()), before);
    EXPECT_EQ(gGlobal().formname, "before");
    EXPECT_EQ(windowParam.formname, "window before");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, BaseRevenueFailure,
    ::testing::Values(
        FailureCase{"ColumnTheInsertNames",
                    [](Database& d) {
                        // The planted row has the district and school the step works on. If the
                        // step removed old rows and then failed without undoing that, the checksum
                        // would differ.
                        d.execute("INSERT INTO ADATrackBGU (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                  "SCHOOL_ID) VALUES (2003, 1, 41, 500, 9001)");
                        d.executeScript("ALTER TABLE ADATrackBGU DROP COLUMN SCHOOL_NAME;");
                    },
                    "SCHOOL_NAME"},
        FailureCase{"ColumnTheComponentFills",
                    [](Database& d) {
                        d.execute("INSERT INTO ADATrackBGU (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                  "SCHOOL_ID) VALUES (2003, 1, 41, 500, 9001)");
                        d.executeScript("ALTER TABLE ADATrackBGU DROP COLUMN GG4to6ADA;");
                    },
                    "could not be completed"},
        FailureCase{"ColumnOfTheEntryRows",
                    [](Database& d) {
                        d.execute("INSERT INTO ADATrackBGU (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                  "SCHOOL_ID) VALUES (2003, 1, 41, 500, 9001)");
                        d.executeScript("ALTER TABLE ATT_CS_BG_U DROP COLUMN Kinder3;");
                    },
                    "could not be completed"},
        FailureCase{"NoComponentInForce",
                    [](Database& d) {
                        d.execute("INSERT INTO ADATrackBGU (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                  "SCHOOL_ID) VALUES (2003, 1, 41, 500, 9001)");
                        d.execute("DELETE FROM ComponentConfiguration");
                        // Asked again after the delete, so that the component status follows the
                        // emptied table.
                        ComponentStatus(2003, 1);
                    },
                    "Cannot create calculation object"},
        FailureCase{"TableMissing",
                    [](Database& d) { d.executeScript("DROP TABLE ADATrackBGU;"); }, "not a table"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
