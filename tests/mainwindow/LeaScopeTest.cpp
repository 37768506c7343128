/*
 * Checks which LEAs the main window lists for pairs of logon group and working view, on the
 * fixture's small county. Each case writes the globals first and calls Form_Load after, because
 * the load builds the list from them. The remaining tests cover a region value containing quotes,
 * the button state for one row and for none, and how a move in the list reaches the globals.
 */
#include "MainWindowFixture.h"

namespace {
// Group numbers go in logon and view; expected holds "district/school" keys, so a charter reads
// "100/5001" and a district "200/0".
struct ScopeCase {
    const char* name;
    int logon, view, district, school;
    int auCounty;
    bool selpaAu;
    const char* auRegion;
    QStringList expected;
};

class LeaScopeTest : public MainWindowFixture, public ::testing::WithParamInterface<ScopeCase> {};

TEST_P(LeaScopeTest, ListsTheLeasTheLogonMaySeeInTheView)
{
    const ScopeCase& c = GetParam();
    logon(c.logon, c.district, c.school);
    clsGlobalParam& g = gGlobal();
    // Must follow logon(), which sets the working group equal to the logon group.
    g.UserGroup = c.view;
    g.AuCountyId = c.auCounty;
    g.bSelpaAu = c.selpaAu;
    g.AURegion = c.auRegion;
    model.Form_Load();
    QStringList keys = leaKeys();
    if (c.view == 5)
        keys.sort(); // the SELPA view orders by region
    QStringList expected = c.expected;
    if (c.view == 5)
        expected.sort();
    EXPECT_EQ(keys, expected);
}

// For a county in view 3, the open 2003 rows of county 41 leave 100 and 200: 300 is closed and 900
// belongs to county 36. In view 4 the county loses 5002, whose fill flag is -1, while district 100
// keeps it.
INSTANTIATE_TEST_SUITE_P(
    ByLogonAndView, LeaScopeTest,
    ::testing::Values(
        ScopeCase{"CountyInCoeView", 2, 2, 10413, 0, 0, false, "", {"10413/0"}},
        ScopeCase{"CountyInDistrictView", 2, 3, 10413, 0, 0, false, "", {"100/0", "200/0"}},
        ScopeCase{"CountyInCharterViewLeavesOutDistrictFilled", 2, 4, 10413, 0, 0, false, "", {"100/5001"}},
        ScopeCase{"CountyInTaxView", 2, 7, 10413, 0, 0, false, "", {"10413/0"}},
        ScopeCase{"AuditorInTaxView", 7, 7, 10413, 0, 0, false, "", {"10413/0"}},
        ScopeCase{"CountyInSelpaViewCrossesCounties", 2, 5, 10413, 0, 0, false, "",
                  {"10413/0", "100/0", "200/0", "100/7001", "900/0"}},
        ScopeCase{"CountyOfOtherAuInSelpaView", 2, 5, 10413, 0, 36, false, "", {"10413/0", "100/7001"}},
        ScopeCase{"DistrictInOwnView", 3, 3, 100, 0, 0, false, "", {"100/0"}},
        ScopeCase{"DistrictInCharterViewListsAllItsCharters", 3, 4, 100, 0, 0, false, "",
                  {"100/5001", "100/5002"}},
        ScopeCase{"DistrictAuInSelpaViewByItsRegions", 3, 5, 100, 0, 0, true, "4102",
                  {"100/0", "100/7001", "900/0"}},
        ScopeCase{"DistrictInSelpaViewByItsOwnId", 3, 5, 100, 0, 0, false, "4101", {"100/0", "100/7001"}},
        ScopeCase{"CharterInOwnView", 4, 4, 100, 5001, 0, false, "", {"100/5001"}},
        ScopeCase{"SelpaInOwnView", 5, 5, 10413, 0, 0, false, "4102", {"10413/0", "200/0"}},
        ScopeCase{"DistrictInCoeViewIsCoveredByNoRule", 3, 2, 100, 0, 0, false, "", {}},
        ScopeCase{"DistrictInTaxViewIsCoveredByNoRule", 3, 7, 100, 0, 0, false, "", {}},
        ScopeCase{"CharterInDistrictViewIsCoveredByNoRule", 4, 3, 100, 5001, 0, false, "", {}}),
    [](const ::testing::TestParamInfo<ScopeCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowFixture, RegionValuesReachTheQueryAsParameters)
{
    logon(3, 100);
    gGlobal().UserGroup = 5;
    gGlobal().bSelpaAu = true;
    // Pasted into the SQL text, this value would close the literal and add a condition that is
    // true for each row. Bound as a parameter it matches row 7001 alone, as 100/0 and 900/0 still
    // have region 4101.
    program.db().execute("UPDATE TKM_LEAS SET SELPA_AU_REGION = ? WHERE SCHOOL_ID = 7001", {"41') OR ('1'='1"});
    model.Form_Load();
    EXPECT_EQ(leaKeys(), QStringList{"100/7001"});
}

TEST_F(MainWindowFixture, SelectionButtonsFollowTheListSize)
{
    logon(3, 100);
    model.Form_Load();
    EXPECT_TRUE(model.controls.selectionEnabled[2]);
    EXPECT_FALSE(model.controls.selectionVisible[2]);
    // No rule covers a district logon in view 2, so the refresh empties the list.
    gGlobal().UserGroup = 2;
    model.leas.RefreshLEAs();
    EXPECT_EQ(model.leas.leaRows(), 0);
    EXPECT_FALSE(model.controls.selectionEnabled[2]);
    EXPECT_FALSE(model.controls.selectionVisible[3]);
    // The default of -1 makes a missing width fail instead of passing as 0.
    EXPECT_EQ(model.controls.leaWidths.value("FISCAL_YEAR", -1), 0);
}

TEST_F(MainWindowFixture, MovingInTheListMakesTheRowTheLeaInWork)
{
    logon(2, 10413);
    gGlobal().UserGroup = 3;
    model.Form_Load();
    model.leas.moveLEA(1);
    EXPECT_EQ(gGlobal().DistrictID, 200);
    EXPECT_EQ(gGlobal().DistrictType, "UNIF");
    EXPECT_EQ(gGlobal().DistrictName, "Birch Unified");
    // The model's own GParam keeps the logon district while the global moves on to 200.
    EXPECT_EQ(model.GParam.DistrictID, 10413);
}
}
