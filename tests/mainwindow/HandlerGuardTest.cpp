/*
 * Makes the database fail beneath handlers of the main window and the logon window, by an
 * exclusive lock from a second connection or by renaming a table. Each failure has to end in one
 * error box that names the routine and the cause, with the window still usable. A test arms the
 * fault, fires one handler, and lifts the fault before it reads the database again.
 */
#include "MainWindowFixture.h"

#include "app/AppHooks.h"
#include "app/DataCombo.h"
#include "app/frmLogon.h"
#include "data/clsMyAdoUtils.h"
#include "mainwindow/frmMain.h"

#include <QAction>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <sqlite3.h>

namespace {

// The main window of a county user viewing its districts, and a second
// connection that can take the database away from it as another program would.
class HandlerGuardTest : public MainWindowFixture {
protected:
    HandlerGuardTest()
    {
        logon(2, 10413);
        gGlobal().UserGroup = 3;
        window.model().Form_Load();
        // The program meets the lock at once instead of after the usual wait.
        sqlite3_busy_timeout(program.db().handle(), 0);
    }

    // The exclusive transaction shuts out reads by the program's connection as well as writes, and
    // it lasts until unlockDatabase commits. Call the two in pairs, with the handler between them.
    void lockDatabase() { other.executeScript("BEGIN EXCLUSIVE"); }
    void unlockDatabase() { other.executeScript("COMMIT"); }
    int selectedLeas() { return dbText("SELECT count(*) FROM TKM_LEAS WHERE SELECTED = 'Yes'").toInt(); }

    // The one error box shown, which names the routine and the cause.
    void expectOneErrorBox(const QString& procedure, const QString& cause)
    {
        const auto& shown = program.prompts().shown();
        ASSERT_EQ(shown.size(), 1u) << program.prompts().messages().join(" | ").toStdString();
        EXPECT_EQ(shown[0].title, "Exception");
        EXPECT_TRUE(shown[0].text.contains("Procedure: " + procedure)) << shown[0].text.toStdString();
        EXPECT_TRUE(shown[0].text.contains(cause)) << shown[0].text.toStdString();
        // Emptied so that a later step of the same test can check that no further box appeared.
        program.prompts().clear();
    }

    frmMain window;
    Database other{program.databaseFile()};
};

TEST_F(HandlerGuardTest, SelectAllOnALockedDatabaseReportsAndTheWindowStaysUsable)
{
    auto* selectAll = window.findChild<QPushButton*>("cmdSelection_2");
    ASSERT_TRUE(selectAll);
    lockDatabase();
    selectAll->click();
    unlockDatabase();
    expectOneErrorBox("cmdSelection_Click", "database is locked");
    EXPECT_EQ(selectedLeas(), 0);
    EXPECT_TRUE(window.isEnabled());
    // The failed handler must also have taken back the wait text and the batch flag it works with.
    EXPECT_TRUE(window.model().controls.waitText.isEmpty());
    EXPECT_FALSE(window.model().leas.mblnLEABathMode);

    // The same click without the lock selects both districts, so the failure left nothing behind
    // that blocks a retry.
    selectAll->click();
    EXPECT_TRUE(program.prompts().shown().empty());
    EXPECT_EQ(selectedLeas(), 2);
}

TEST_F(HandlerGuardTest, RowSelectorClickOnALockedDatabaseReports)
{
    auto* grid = window.findChild<QTableView*>("dgLEA");
    ASSERT_TRUE(grid);
    // With a view chosen, a new LEA in work reads its forms.
    window.model().menu.check("mnuLEA_SD_Attendance");
    lockDatabase();
    // Emitting the header's signal runs the connected handler without a mouse event.
    emit grid->verticalHeader()->sectionPressed(1);
    unlockDatabase();
    expectOneErrorBox("dgLEA_Click", "database is locked");
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(HandlerGuardTest, PeriodSwitchWithATableMissingReportsUnderTheMenuItem)
{
    program.db().execute("ALTER TABLE TKM_LEAS RENAME TO LEAS_GONE");
    window.findChild<QAction*>("mnuPeriod_P2")->trigger();
    program.db().execute("ALTER TABLE LEAS_GONE RENAME TO TKM_LEAS");
    expectOneErrorBox("mnuPeriod_P2_Click", "no such table");
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(window.model().controls.waitText.isEmpty());
}

TEST_F(HandlerGuardTest, LogonWhoseMainWindowCannotLoadKeepsTheLogonWindowAndTheOldIdentity)
{
    program.db().execute("INSERT INTO CONTACTS (CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)"
                         " VALUES ('Ada Birch', 3, 41, 200, 0)");
    // The hook captures this fixture, so it is cleared at the end of the test.
    appHooks().openMainWindow = [this] { window.open(); };
    gGlobal().Username = "before";
    frmLogon logon;
    logon.show();
    logon.findChild<DataCombo*>("dcmUser")->setText("Ada Birch");
    // Renamed after the user is entered, so that the failure falls into the logon click.
    program.db().execute("ALTER TABLE VKW_DARV_FORMS RENAME TO FORMS_GONE");
    logon.cmdLogon_Click();
    expectOneErrorBox("cmdLogon_Click", "no such table");
    EXPECT_TRUE(logon.isVisible());
    EXPECT_FALSE(window.isVisible());
    // The failed logon must put back the name that was in force before.
    EXPECT_EQ(gGlobal().Username, "before");

    program.db().execute("ALTER TABLE FORMS_GONE RENAME TO VKW_DARV_FORMS");
    logon.cmdLogon_Click();
    EXPECT_FALSE(logon.isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(gGlobal().Username, "Ada Birch");
    appHooks().openMainWindow = nullptr;
}

} // namespace
