/*
 * Switches the reporting period through the main window's views and checks that the globals, the
 * model's own parameters, the stored setting and the menu marks agree. The parameterized test runs
 * once for each of five period kinds, then reloads the form to see the mark come back from the
 * setting. Two further tests cover a refused switch in the tax view and menu items that depend on
 * the period.
 */
#include "MainWindowFixture.h"

#include "app/Settings.h"
#include "platform/SettingsStore.h"

namespace {
// One switch and what it must leave behind. A corrected period has the number and text of the
// plain one, 2 and "P-2" for both P2 kinds, so only the setting and the menu item tell them apart.
struct PeriodCase {
    PeriodKind kind;
    const char* item;
    const char* setting;
    int period;
    const char* text;
};

class PeriodTest : public MainWindowFixture, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(PeriodTest, SwitchStoresThePeriodAndRetestsTheComponents)
{
    const PeriodCase& c = GetParam();
    logon(3, 100);
    model.Form_Load();
    model.views.choosePeriod(c.kind);
    EXPECT_EQ(gGlobal().ReportPeriod, c.period);
    EXPECT_EQ(model.GParam.ReportPeriod, c.period);
    EXPECT_EQ(gGlobal().PeriodText, c.text);
    EXPECT_EQ(SettingsStore::get("Period").value_or(""), c.setting);
    // One switch tests the components once. The count is asserted first because the next line
    // reads element 0.
    ASSERT_EQ(componentCalls.size(), 1u);
    EXPECT_EQ(componentCalls[0], std::make_pair(2003, c.period));
    // Counting the marks catches an old one left standing, which a look at the chosen item alone
    // would miss.
    int checkedCount = 0;
    for (const char* item : {"mnuPeriod_P1", "mnuPeriod_P2", "mnuPeriod_Annual", "mnu_PY_P2", "mnu_PY_Annual"})
        checkedCount += model.menu.checked(item) ? 1 : 0;
    EXPECT_EQ(checkedCount, 1);
    EXPECT_TRUE(model.menu.checked(c.item));
    EXPECT_TRUE(model.controls.windowEnabled);
    EXPECT_TRUE(model.controls.waitText.isEmpty());
    EXPECT_FALSE(model.menu.visible("mnuBatchProcess"));

    // The next load marks the stored period again.
    periodSettingText() = c.setting;
    model.Form_Load();
    EXPECT_TRUE(model.menu.checked(c.item));
}

INSTANTIATE_TEST_SUITE_P(Items, PeriodTest,
                         ::testing::Values(PeriodCase{PeriodKind::P1, "mnuPeriod_P1", "1", 1, "P-1"},
                                           PeriodCase{PeriodKind::P2, "mnuPeriod_P2", "2", 2, "P-2"},
                                           PeriodCase{PeriodKind::Annual, "mnuPeriod_Annual", "3", 3, "Annual"},
                                           PeriodCase{PeriodKind::CorrectedP2, "mnu_PY_P2", "PY_P2", 2, "P-2"},
                                           PeriodCase{PeriodKind::CorrectedAnnual, "mnu_PY_Annual", "PY_ANNUAL", 3,
                                                      "Annual"}));

TEST_F(MainWindowFixture, CorrectedP2IsRefusedInTheTaxView)
{
    logon(2, 10413);
    model.Form_Load();
    model.views.mnuTAX_SD_Click();
    model.views.choosePeriod(PeriodKind::CorrectedP2);
    EXPECT_EQ(program.prompts().lastMessage(), "Corrections not applicable for this Period");
    // The refusal leaves period 1 in force and starts no component test. Corrected Annual is
    // accepted in the same view.
    EXPECT_EQ(gGlobal().ReportPeriod, 1);
    EXPECT_TRUE(componentCalls.empty());
    model.views.choosePeriod(PeriodKind::CorrectedAnnual);
    EXPECT_EQ(gGlobal().ReportPeriod, 3);
}

TEST_F(MainWindowFixture, CostPoolItemsOfCountyUsersFollowTheAnnualPeriod)
{
    logon(2, 10413);
    model.Form_Load();
    model.views.choosePeriod(PeriodKind::Annual);
    EXPECT_TRUE(model.menu.visible("mnuECPrep"));
    model.views.choosePeriod(PeriodKind::CorrectedP2);
    // Corrected P-2 has period number 2, so this item cannot be going by the number 3 alone.
    EXPECT_TRUE(model.menu.visible("mnuECPrep"));
    model.views.choosePeriod(PeriodKind::P2);
    EXPECT_FALSE(model.menu.visible("mnuECPCalc"));
}
}
