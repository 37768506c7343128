/*
 * Checks which menu items the main window offers, and which carry the check mark, for each logon
 * group, mode and view. Some tests go through the whole model, from logon() and Form_Load to the
 * view handlers, and read the result from model.menu and model.controls. Others apply MenuRules to
 * a bare MenuState, which needs no database. Item names are plain strings, so they must match the
 * menu's own names exactly.
 */
#include "MainWindowFixture.h"

#include "mainwindow/MenuRules.h"
#include "mainwindow/MenuState.h"

namespace {
// The lists need not cover the whole menu: an item in none of them is simply not checked for that
// group.
struct MenuCase {
    int group;
    QStringList reachable;
    QStringList unreachable;
    QStringList checkedItems;
};

class MenuByGroupTest : public MainWindowFixture, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(MenuByGroupTest, LoadOffersTheItemsOfTheGroup)
{
    const MenuCase& c = GetParam();
    // Groups 2 and 7 log on as the county office 10413 and the others as district 100; only group
    // 4 adds a school, charter 5001.
    logon(c.group, c.group == 2 || c.group == 7 ? 10413 : 100, c.group == 4 ? 5001 : 0);
    gGlobal().AURegion = "4102";
    model.Form_Load();
    for (const QString& item : c.reachable)
        EXPECT_TRUE(model.menu.reachable(item)) << item.toStdString();
    for (const QString& item : c.unreachable)
        EXPECT_FALSE(model.menu.reachable(item)) << item.toStdString();
    for (const QString& item : c.checkedItems)
        EXPECT_TRUE(model.menu.checked(item)) << item.toStdString();
    // These items must stay out of reach for each group tested, so offering one of them to a group
    // means taking it off this list.
    for (const char* never : {"mnuSelpaReports", "mnuCertSELPA", "mnuSELPACalc", "mnuBatchProcess",
                              "mnuReconciliation", "mnuTools_Forecasting", "mnuTools_Forecasting_Param",
                              "mnuSchoolFundingModel", "mnu_CtyLimits", "mnu_ROCP", "mnuLEA_COE"})
        EXPECT_FALSE(model.menu.reachable(never)) << never;
}

// Without a name generator the cases are reported by position: /0 is group 3 and /4 is group 5.
// Adding new cases at the end keeps those numbers. Group 2 has no unreachable items of its own, so
// only the common list in the test limits it. The check on mnuPeriod_P1 comes from the report
// period 1 that logon() sets.
INSTANTIATE_TEST_SUITE_P(
    Groups, MenuByGroupTest,
    ::testing::Values(
        MenuCase{3,
                 {"mnuLEA_SD", "mnuLEA_Charter", "mnuCertDistrict", "mnuCertCharter", "mnuStatus",
                  "mnuAttendanceStatus"},
                 {"mnuLEA_COE_Auditor", "mnuCertCounty", "mnuCertTax", "mnuUploadCertifiedData", "mnuTools_Sep1",
                  "mnuTools_Sep2", "mnusepRecon", "mnuRevenueStatus", "mnu_Coe_Certification"},
                 {"mnuLEA_SD_Attendance", "mnuPeriod_P1"}},
        MenuCase{4,
                 {"mnuLEA_Charter", "mnuCertCharter"},
                 {"mnuLEA_SD", "mnuLEA_COE_Auditor", "mnuCertDistrict", "mnuCertCounty", "mnuStatus"},
                 {"mnuLEA_Charter_Attendance"}},
        MenuCase{2,
                 {"mnuLEA_COE_Auditor", "mnuCertCounty", "mnuCertDistrict", "mnuCertCharter", "mnuCertTax",
                  "mnu_Coe_Certification", "mnuStatus", "mnuRevenueStatus", "mnuUploadCertifiedData"},
                 {},
                 {"mnuLEA_COE_Attendance"}},
        MenuCase{7,
                 {"mnuLEA_COE_Auditor", "mnuCertTax"},
                 {"mnuLEA_SD", "mnuLEA_Charter", "mnuTools_ContactInfo", "mnuUploadCertifiedData", "mnuCertCharter"},
                 {"mnuTAX_SD"}},
        MenuCase{5,
                 {"mnuSELPA", "mnuPrintCertException"},
                 {"mnuLEA_SD", "mnuLEA_Charter", "mnuCertCharter", "mnuCertTax", "mnu_DstLimits"},
                 {"mnuSELPA"}}));

// One MenuState goes through all three calls, so the rule has to switch items back on as well as
// off: mnuNew_Import is off after the first two calls and on again after the third.
TEST(MenuRules, EnableDisableMenuFollowsTheListAndReconciliation)
{
    MenuState m;
    MenuRules::enableDisableMenu(m, false, false);
    for (const char* item : {"mnuPeriod", "mnuNew_Import", "mnuNew_Export", "mnuNew_Print", "mnuTools_ContactInfo"})
        EXPECT_FALSE(m.enabled(item)) << item;
    MenuRules::enableDisableMenu(m, true, true);
    EXPECT_TRUE(m.enabled("mnuPeriod"));
    EXPECT_TRUE(m.enabled("mnuNew_Print"));
    EXPECT_FALSE(m.enabled("mnuNew_Import"));
    EXPECT_FALSE(m.enabled("mnuTools_ContactInfo"));
    MenuRules::enableDisableMenu(m, true, false);
    EXPECT_TRUE(m.enabled("mnuNew_Import"));
}

// The third argument, 2, shows up as the check on mnuFY2. The second mode gets a fresh MenuState,
// so nothing set by the first can make its checks pass.
TEST(MenuRules, ModesDisableTheCertificationItems)
{
    MenuState m;
    MenuRules::modeRules(m, true, false, 2, 7);
    EXPECT_TRUE(m.checked("mnuFY2"));
    EXPECT_TRUE(m.enabled("mnuTools_Forecasting_Param"));
    EXPECT_FALSE(m.enabled("mnuSelpaParams"));
    EXPECT_FALSE(m.enabled("mnuPreload"));
    EXPECT_FALSE(m.enabled("mnuReconciliation"));
    EXPECT_FALSE(m.enabled("mnuNew_Import"));
    MenuState r;
    MenuRules::modeRules(r, false, true, 0, 3);
    EXPECT_TRUE(r.checked("mnuReconciliation"));
    EXPECT_FALSE(r.enabled("mnuTools_Forecasting"));
    EXPECT_FALSE(r.enabled("mnu_Coe_Certification"));
}

// A county logon starts in its own view, with mnuLEA_COE_Attendance checked. The click changes
// UserGroup to 3 but leaves LogonUserGroup at 2, since what the user may see still depends on the
// logon.
TEST_F(MainWindowFixture, ViewSwitchMovesTheCheckMarkAndHidesTheNeverOfferedItems)
{
    logon(2, 10413);
    model.Form_Load();
    model.views.mnuLEA_SD_Attendance_Click();
    EXPECT_EQ(gGlobal().UserGroup, 3);
    EXPECT_EQ(gGlobal().LogonUserGroup, 2);
    EXPECT_TRUE(model.menu.checked("mnuLEA_SD_Attendance"));
    EXPECT_FALSE(model.menu.checked("mnuLEA_COE_Attendance"));
    EXPECT_EQ(leaKeys(), (QStringList{"100/0", "200/0"}));
    EXPECT_EQ(model.leas.rsDist->AbsolutePosition(), 1);
    EXPECT_FALSE(model.controls.formsGridEnabled);
    // The window must be usable again and the wait text cleared once the handler returns.
    EXPECT_TRUE(model.controls.windowEnabled);
    EXPECT_TRUE(model.controls.waitText.isEmpty());
    model.views.mnuTAX_SD_Click();
    EXPECT_TRUE(model.menu.checked("mnuTAX_SD"));
    EXPECT_FALSE(model.menu.checked("mnuLEA_SD_Attendance"));
    EXPECT_EQ(model.controls.leaListCaption, "County Auditor");
}

// Calls the handlers directly, past the menu state, so the refusal has to come from the handlers
// themselves. Both the working group and the check mark must stay as the load left them.
TEST_F(MainWindowFixture, ViewHandlersRefuseGroupsTheyDoNotServe)
{
    logon(3, 100);
    model.Form_Load();
    model.views.mnuTAX_SD_Click();
    model.views.mnuLEA_COE_Attendance_Click();
    EXPECT_EQ(gGlobal().UserGroup, 3);
    EXPECT_TRUE(model.menu.checked("mnuLEA_SD_Attendance"));
}

// Report year 2003 is shown as "FY 2003-04" and period 1 as "P-1". Choosing another period has to
// rebuild the caption at once, with no second Form_Load.
TEST_F(MainWindowFixture, TitleAndStatusBarShowUserPeriodAndMode)
{
    logon(3, 100);
    model.Form_Load();
    EXPECT_EQ(model.controls.caption, "Tallyroll MAIN MENU \\ FY 2003-04 \\ P-1");
    EXPECT_EQ(model.controls.panels[1], "Pat Doe");
    EXPECT_EQ(model.controls.panels[2], "FY 2003-04  P-1");
    EXPECT_EQ(model.controls.panels[3], "Certification");
    model.views.choosePeriod(PeriodKind::CorrectedAnnual);
    EXPECT_EQ(model.controls.caption, "Tallyroll MAIN MENU \\ FY 2003-04 \\ Annual Correction");
}
}
