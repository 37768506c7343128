#include "MainWindowFixture.h"

#include "mainwindow/frmMain.h"

#include <QAction>
#include <QLabel>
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
    EXPECT_FALSE(forms->isEnabled());
    EXPECT_EQ(window.findChild<QLabel*>("lblLeaList")->text(), "District(s)");
    EXPECT_EQ(window.windowTitle(), "Tallyroll MAIN MENU \\ FY 2003-04 \\ P-1");
    QAction* upload = window.findChild<QAction*>("mnuUploadCertifiedData");
    ASSERT_TRUE(upload);
    EXPECT_TRUE(upload->isVisible());
    EXPECT_TRUE(window.findChild<QAction*>("mnuPeriod_P1")->isChecked());
}
}
