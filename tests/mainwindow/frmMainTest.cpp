/*
 * Builds the real main window and checks that its widgets follow the model: grids, captions,
 * status bar and menu actions. Widgets are looked up by object name, so renaming one makes the
 * lookup return null and the test fail at its assertion or crash where there is none. Most tests
 * log on, create the window and then call Form_Load, which fills the lists. From there they act
 * through signals, actions or the model's views and read the result back from the widgets.
 */
#include "MainWindowFixture.h"

#include "app/MainWindowAccess.h"
#include "mainwindow/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QStatusBar>
#include <QTableView>

namespace {
TEST_F(MainWindowFixture, WindowShowsTheListsAndMenusOfTheRules)
{
    logon(2, 10413);
    gGlobal().UserGroup = 3;
    frmMain window;
    window.model().Form_Load();
    auto* lea = window.findChild<QTableView*>("dgLEA");
    auto* forms = window.findChild<QTableView*>("dgForms");
    ASSERT_TRUE(lea && forms);
    EXPECT_EQ(lea->model()->rowCount(), 2);
    EXPECT_EQ(lea->model()->index(0, 2).data().toString(), "41");
    // The forms grid stays disabled after loading, because no LEA has been activated yet.
    EXPECT_FALSE(forms->isEnabled());
    EXPECT_EQ(window.findChild<QLabel*>("lblLeaList")->text(), "District(s)");
    EXPECT_EQ(window.windowTitle(), "Tallyroll MAIN MENU \\ FY 2003-04 \\ P-1");
    QAction* upload = window.findChild<QAction*>("mnuUploadCertifiedData");
    ASSERT_TRUE(upload);
    EXPECT_TRUE(upload->isVisible());
    EXPECT_TRUE(window.findChild<QAction*>("mnuPeriod_P1")->isChecked());
}

TEST_F(MainWindowFixture, EntryScreensHintShowsOnlyUntilAnLeaIsActivated)
{
    logon(2, 10413);
    gGlobal().UserGroup = 3;
    frmMain window;
    window.model().Form_Load();
    auto* hint = window.findChild<QLabel*>("lblBottomCaption");
    auto* lea = window.findChild<QTableView*>("dgLEA");
    ASSERT_TRUE(hint && lea);
    EXPECT_FALSE(hint->isHidden());
    // Emitting the header's signal stands in for a press on the row selector. Sections count from
    // 0, so this is the second district.
    emit lea->verticalHeader()->sectionPressed(1);
    ASSERT_TRUE(window.findChild<QTableView*>("dgForms")->isEnabled());
    EXPECT_TRUE(hint->isHidden());
    // Loading again drops the activation, so the hint has to come back.
    window.model().Form_Load();
    EXPECT_FALSE(hint->isHidden());
}

TEST_F(MainWindowFixture, StatusBarPanelsShowTheirWholeText)
{
    logon(2, 10413);
    gGlobal().UserGroup = 3;
    frmMain window;
    // The window is shown and pending events are processed further down because the labels get
    // their final widths from the layout; measured earlier, the widths would say nothing.
    window.show();
    window.model().Form_Load();
    window.model().views.choosePeriod(PeriodKind::CorrectedP2);
    QApplication::processEvents();
    QStringList texts;
    for (QLabel* panel : window.findChild<QStatusBar*>("StBarMain")->findChildren<QLabel*>()) {
        texts << panel->text();
        // A panel narrower than its size hint would cut off its text, which matters most for long
        // ones such as the correction period chosen above.
        EXPECT_GE(panel->width(), panel->sizeHint().width()) << panel->text().toStdString();
    }
    EXPECT_TRUE(texts.contains("FY 2003-04  P-2 Correction")) << texts.join('|').toStdString();
}

TEST_F(MainWindowFixture, UserInformationShowsTheSavedNameInTheStatusBar)
{
    logon(2, 10413);
    gGlobal().UserGroup = 3;
    gGlobal().Username = "Rafe Okonkwo";
    frmMain window;
    window.model().Form_Load();
    auto* name = window.findChild<QLabel*>("StBarMainPanel2");
    ASSERT_TRUE(name);
    EXPECT_EQ(name->text(), "Rafe Okonkwo");
    // Plays the part of the edit window: it saves a new name and announces it through
    // MainWindowAccess, without holding a pointer to the window. The hook is set before trigger(),
    // which runs the handler at once, so the label can be read right after it.
    mainWindowServices().editUser = [] {
        gGlobal().Username = "Rafe Okonkwo Jr";
        MainWindowAccess::showUserName(gGlobal().Username);
    };
    window.findChild<QAction*>("mnuTools_UserInfo")->trigger();
    EXPECT_EQ(name->text(), "Rafe Okonkwo Jr");
}

TEST_F(MainWindowFixture, OnlyThePeriodViewYearAndModeItemsCarryACheckBox)
{
    logon(2, 10413);
    // Form_Load is not called, so the check boxes must already be set up when the window is
    // constructed.
    frmMain window;
    QStringList checkable;
    for (QAction* a : window.findChildren<QAction*>())
        if (a->isCheckable())
            checkable << a->objectName();
    // Sorting makes the comparison independent of the order in which children are found. It is
    // case-sensitive, with the underscore after capitals, so mnu_PY_P2 comes last and mnuLEA_COE
    // stands before mnuLEA_Charter.
    checkable.sort();
    EXPECT_EQ(checkable.join(' '),
              "mnuFY0 mnuFY1 mnuFY2 mnuFY3 mnuLEA_COE_Attendance mnuLEA_COE_Revenue mnuLEA_Charter_Attendance "
              "mnuLEA_SD_Attendance mnuLEA_SD_Revenue mnuPeriod_Annual mnuPeriod_P1 mnuPeriod_P2 mnuReconciliation "
              "mnuSELPA mnuTAX_SD mnu_PY_Annual mnu_PY_P2");
    for (const char* plain : {"mnuNew_Logout", "mnuNew_Exit", "mnuHelp_About"}) {
        QAction* a = window.findChild<QAction*>(plain);
        ASSERT_TRUE(a) << plain;
        EXPECT_FALSE(a->isCheckable()) << plain;
    }
}
}
