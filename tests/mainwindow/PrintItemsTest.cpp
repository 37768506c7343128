/*
 * Clicks the print items of the main window and checks their menu marks, the messages shown and
 * the calls to the report service. An item is marked only while its command is at work, so the
 * tests look at the mark from inside a callback as well as after the click. The last test logs on
 * as different user groups and checks which items they can get at.
 */
#include "MainWindowFixture.h"

#include "mainwindow/PrintItems.h"

namespace {
const QStringList kHandled{"mnu_CtyLimits",  "mnu_DstLimits",           "mnu_CharterLmt",
                           "mnu_ROCP",       "mnuAB602Report",          "mnuNPSLCIEstimateReport",
                           "mnuInfantEntitlementReport", "mnuSNFPrintEstimate"};

class PrintItemsTest : public MainWindowFixture {
protected:
    PrintItemsTest()
    {
        logon(2, 10413);
        model.Form_Load();
        // The lambda reads printers at each call, so a test can set it to 0 after construction and
        // have it count.
        mainWindowServices().printerCount = [this] { return printers; };
    }
    PrintItems items{model};
    int printers = 1;
};

TEST_F(PrintItemsTest, WithoutAPrinterEveryItemShowsThePrinterMessageAndStaysUnmarked)
{
    printers = 0;
    bool reportOpened = false;
    mainWindowServices().revenueLimitReport = [&](const QString&, clsGlobalParam&) { reportOpened = true; };
    for (const QString& item : kHandled) {
        SCOPED_TRACE(item.toStdString());
        // Cleared for each item, so that exactly one message must come from each click.
        program.prompts().clear();
        int marks = 0;
        // Looks at the mark whenever the model reports a change. A mark set and removed within the
        // click would be gone by the time click() returns.
        QObject::connect(&model, &MainWindowModel::changed, [&] { marks += model.menu.checked(item); });
        items.click(item);
        // The connected lambda holds marks by reference, so it must be cut off before this pass of
        // the loop ends.
        QObject::disconnect(&model, &MainWindowModel::changed, nullptr, nullptr);
        EXPECT_EQ(marks, 0);
        EXPECT_FALSE(model.menu.checked(item));
        ASSERT_EQ(program.prompts().shown().size(), 1u);
        const auto& box = program.prompts().shown().front();
        EXPECT_EQ(box.text, "Cannot print due to a problem with the current printer setup.\r\n"
                            "Try one or more of the following:\r\n"
                            "*Check the printer by printing a test page from Windows.\r\n"
                            "*Make sure the printer is turned on and online.\r\n"
                            "*Reinstall the printer driver.");
        EXPECT_EQ(box.icon, Prompter::Icon::Information);
        EXPECT_EQ(box.title, "Tallyroll");
    }
    EXPECT_FALSE(reportOpened);
}

TEST_F(PrintItemsTest, RevenueLimitItemsKeepTheirMarkWhileTheReportWindowIsOpen)
{
    QStringList seen;
    // Runs while the report counts as open. It notes whether the item is marked then, and by
    // address whether the parameters are the model's own object and not a copy.
    mainWindowServices().revenueLimitReport = [&](const QString& item, clsGlobalParam& p) {
        seen << item + (model.menu.checked(item) ? ":marked" : ":unmarked") + (&p == &model.GParam ? ":own" : ":other");
    };
    for (const char* item : {"mnu_CtyLimits", "mnu_DstLimits", "mnu_CharterLmt"})
        items.click(item);
    EXPECT_EQ(seen, (QStringList{"mnu_CtyLimits:marked:own", "mnu_DstLimits:marked:own", "mnu_CharterLmt:marked:own"}));
    for (const char* item : {"mnu_CtyLimits", "mnu_DstLimits", "mnu_CharterLmt"})
        EXPECT_FALSE(model.menu.checked(item));
    EXPECT_TRUE(program.prompts().shown().empty());
}

TEST_F(PrintItemsTest, EstimateItemsEndUnmarkedWithNothingShown)
{
    for (const char* item : {"mnu_ROCP", "mnuAB602Report", "mnuNPSLCIEstimateReport", "mnuInfantEntitlementReport",
                             "mnuSNFPrintEstimate"}) {
        items.click(item);
        EXPECT_FALSE(model.menu.checked(item)) << item;
    }
    EXPECT_TRUE(program.prompts().shown().empty());
    EXPECT_FALSE(PrintItems::handles("mnuECPrep"));
}

// This test sets no revenue limit service, so the click ends in a message naming the report, and
// the mark is still removed.
TEST_F(PrintItemsTest, RevenueLimitReportNotBuiltYetIsReported)
{
    items.click("mnu_DstLimits");
    EXPECT_EQ(program.prompts().messages(), QStringList{"District Revenue Limits is not available in this version."});
    EXPECT_FALSE(model.menu.checked("mnu_DstLimits"));
}

TEST_F(PrintItemsTest, SelpaSubmenuAndRevenueLimitsAreOutOfReachOfOtherUsers)
{
    // A user to log on as, and whether the district and charter limits are open to that user.
    struct Case {
        int group;
        int district;
        int school;
        bool revenueLimits;
    };
    for (const Case c : {Case{2, 10413, 0, true}, Case{3, 100, 0, false}, Case{4, 100, 5001, false},
                         Case{5, 100, 7001, false}, Case{7, 10413, 0, false}}) {
        SCOPED_TRACE(c.group);
        logon(c.group, c.district, c.school);
        // Set between logon and load so that the menus are built for Annual. The items then cannot
        // be out of reach merely because the period is wrong.
        gGlobal().ReportPeriod = 3;
        model.Form_Load();
        // reachable() asks for more than visible(): at Annual a group 2 user has mnuECPrep
        // visible, yet cannot reach it.
        for (const char* item : {"mnuAB602Report", "mnuECPrep", "mnuInfantEntitlementReport", "mnuNPSLCIEstimateReport"})
            EXPECT_FALSE(model.menu.reachable(item)) << item;
        EXPECT_FALSE(model.menu.reachable("mnu_CtyLimits"));
        EXPECT_FALSE(model.menu.reachable("mnu_ROCP"));
        if (!c.revenueLimits) {
            EXPECT_FALSE(model.menu.reachable("mnu_DstLimits"));
            EXPECT_FALSE(model.menu.reachable("mnu_CharterLmt"));
        }
    }
}
}
