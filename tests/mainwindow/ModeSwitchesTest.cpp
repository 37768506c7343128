/*
 * Moves the program between its registered database, the yearly forecast copies and the
 * reconciliation file by calling the menu handlers, and checks where each click leaves it. Every
 * test starts from the constructor's logged-on, loaded main window. The checks read the file held
 * by the shared connection, the mode flags in gGlobal(), the menu marks and the number of logouts.
 * They rely on program.db() following the working file: an UPDATE made after a switch lands in the
 * forecast file and not in the registered one.
 */
#include "MainWindowFixture.h"

#include "app/ProgramTexts.h"
#include "data/clsMyAdoUtils.h"
#include "mainwindow/ModeSwitches.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
class ModeSwitchesTest : public MainWindowFixture {
protected:
    ModeSwitchesTest()
    {
        // The 1.5 is the actual figure later looked for in ParamActual. Tests write 7 or 9 into
        // Param afterwards, so a frozen figure can be told from a forecast one.
        program.db().execute("INSERT INTO Param (FISCAL_YEAR, Thre) VALUES (2003, 1.5)");
        logon(3, 100);
        model.Form_Load();
    }
    QString workingFile() { return clsMyAdoUtils::shared()->databaseFile(); }
    // Bound to the base class's model, which is built before this member. The constructor body,
    // with its logon and Form_Load, runs after both.
    ModeSwitches modes{model};
};

TEST_F(ModeSwitchesTest, FirstYearCopiesTheRegisteredDatabaseWithFrozenCopiesAndBack)
{
    modes.mnuFY_Click(0);
    const QString file = ModeSwitches::forecastFile(0);
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(file.endsWith("/Data/TKMLEA_Forecast2003 - 04.mdb"));
    EXPECT_EQ(workingFile(), file);
    EXPECT_TRUE(gGlobal().ForecastingMode);
    EXPECT_EQ(programTexts().ModeCaption, "Forecasting Mode 2003 - 04");
    EXPECT_EQ(logouts, 1);
    // ParamActual is the frozen copy of Param, made while the forecast file is created.
    EXPECT_EQ(program.db().scalar("SELECT Thre FROM ParamActual").toDouble(), 1.5);
    // Masking with the group and other read bits must leave zero, so the copy is readable by its
    // owner alone.
    EXPECT_EQ(QFileInfo(file).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    model.Form_Load();
    EXPECT_EQ(model.controls.panels[3], "Forecasting 2003-2004");
    EXPECT_TRUE(model.menu.checked("mnuFY0"));
    EXPECT_FALSE(model.menu.enabled("mnuNew_Import"));

    // A second click on the year already in work leaves forecasting, which counts as another
    // logout.
    modes.mnuFY_Click(0);
    EXPECT_FALSE(gGlobal().ForecastingMode);
    EXPECT_EQ(workingFile(), program.databaseFile());
    EXPECT_EQ(logouts, 2);
    EXPECT_FALSE(model.menu.checked("mnuFY0"));
}

TEST_F(ModeSwitchesTest, ExistingFileKeptWhenTheUserAnswersNo)
{
    // The first click creates the file, the second leaves it, and the third finds it existing and
    // has to ask.
    modes.mnuFY_Click(0);
    // Written into the forecast file. A fresh copy would bring back 1.5, so finding 9 at the end
    // proves the file was kept.
    program.db().execute("UPDATE Param SET Thre = 9");
    modes.mnuFY_Click(0);
    program.prompts().answer(Prompter::Answer::No);
    modes.mnuFY_Click(0);
    EXPECT_EQ(program.prompts().shown().back().title, "Forecasting");
    EXPECT_TRUE(program.prompts().lastMessage().startsWith("Do you want to copy the 2003-2004 year's latest data"));
    EXPECT_EQ(program.db().scalar("SELECT Thre FROM Param").toDouble(), 9.0);
}

TEST_F(ModeSwitchesTest, LaterYearsCopyTheForecastOfTheYearBefore)
{
    modes.mnuFY_Click(0);
    program.db().execute("UPDATE Param SET Thre = 7");
    // Goes from one forecast year straight to the next. Param brings the 7 over from the year
    // before, while ParamActual still holds 1.5, so the actual figures are not replaced by
    // forecast ones.
    modes.mnuFY_Click(1);
    EXPECT_EQ(workingFile(), ModeSwitches::forecastFile(1));
    EXPECT_TRUE(model.menu.checked("mnuFY1"));
    EXPECT_FALSE(model.menu.checked("mnuFY0"));
    EXPECT_EQ(program.db().scalar("SELECT Thre FROM Param").toDouble(), 7.0);
    EXPECT_EQ(program.db().scalar("SELECT Thre FROM ParamActual").toDouble(), 1.5);
}

TEST_F(ModeSwitchesTest, MissingPriorYearSwitchesBackToCertification)
{
    // Index 0 is 2003-2004, so index 2 needs the file of index 1, 2004-2005, which this test never
    // made.
    modes.mnuFY_Click(2);
    EXPECT_EQ(program.prompts().messages().first(),
              "Prior year 2004-2005 forecasted database is not available. Cannot continue..");
    EXPECT_FALSE(gGlobal().ForecastingMode);
    // With no forecast year marked, the index is -1.
    EXPECT_EQ(MainWindowModel::FYIndex(), -1);
    EXPECT_EQ(workingFile(), program.databaseFile());
    EXPECT_FALSE(QFileInfo::exists(ModeSwitches::forecastFile(2)));
    EXPECT_EQ(logouts, 1);
}

TEST_F(ModeSwitchesTest, FailedReplaceKeepsTheOldFileAndTellsTheCause)
{
    // A folder in the place of the year's file cannot be replaced.
    const QString target = ModeSwitches::forecastFile(0);
    QDir().mkpath(target);
    // The file inside keeps the folder from being empty, and its survival shows that the old
    // content was not touched.
    QFile keep(target + "/kept");
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    // The answer is set before the click because the question about the existing target comes up
    // during it.
    program.prompts().answer(Prompter::Answer::Yes);
    modes.mnuFY_Click(0);
    EXPECT_TRUE(program.prompts().lastMessage().contains("could not be copied to the forecasting database: "));
    EXPECT_TRUE(QFileInfo::exists(target + "/kept"));
    EXPECT_FALSE(gGlobal().ForecastingMode);
    EXPECT_EQ(workingFile(), program.databaseFile());
    // Hidden files are listed too, so a temporary copy left behind under a dot name would also be
    // found.
    EXPECT_EQ(QDir(QFileInfo(target).absolutePath()).entryList({"*.tmp"}, QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(ModeSwitchesTest, ATableThatCannotBeFrozenIsReportedAndNoForecastIsMade)
{
    program.db().execute("DROP TABLE Preload");
    modes.mnuFY_Click(0);
    EXPECT_TRUE(program.prompts().lastMessage().contains("the table Preload is not in the database"))
        << program.prompts().lastMessage().toStdString();
    EXPECT_FALSE(QFileInfo::exists(ModeSwitches::forecastFile(0)));
    EXPECT_FALSE(gGlobal().ForecastingMode);
    EXPECT_EQ(workingFile(), program.databaseFile());
}

TEST_F(ModeSwitchesTest, ReconciliationOnAndOff)
{
    // The service returns whether the user cancelled: false here, true in the test below. It
    // closes the connection before changing the file and opens it again afterwards, so the switch
    // finds the reconciliation file already in work.
    mainWindowServices().reconciliation = [this] {
        QFile::copy(program.databaseFile(), gGlobal().ReconMDBFile());
        clsMyAdoUtils& c = *clsMyAdoUtils::shared();
        c.CloseConn();
        c.ResetMDBFile(gGlobal().ReconMDBFile());
        c.OpenConn();
        gGlobal().ReconciliationMode = true;
        return false;
    };
    modes.mnuReconciliation_Click();
    EXPECT_TRUE(model.menu.checked("mnuReconciliation"));
    EXPECT_EQ(programTexts().ModeCaption, "Reconciliation Mode");
    EXPECT_EQ(logouts, 1);
    model.Form_Load();
    EXPECT_EQ(model.controls.panels[3], "Reconciliation");
    EXPECT_FALSE(model.menu.enabled("mnuTools_Forecasting"));
    modes.mnuFY_Click(0); // refused in reconciliation mode
    EXPECT_FALSE(gGlobal().ForecastingMode);

    modes.mnuReconciliation_Click();
    EXPECT_FALSE(gGlobal().ReconciliationMode);
    EXPECT_EQ(workingFile(), program.databaseFile());
    EXPECT_TRUE(programTexts().ModeCaption.isEmpty());
    EXPECT_EQ(logouts, 2);
}

TEST_F(ModeSwitchesTest, CancelledReconciliationChangesNothing)
{
    mainWindowServices().reconciliation = [] { return true; };
    modes.mnuReconciliation_Click();
    EXPECT_FALSE(model.menu.checked("mnuReconciliation"));
    EXPECT_EQ(logouts, 0);
    EXPECT_EQ(workingFile(), program.databaseFile());
}

TEST_F(ModeSwitchesTest, ParameterItemsActOnlyInForecastingModeAndTakeTheWaitDown)
{
    std::vector<QString> waits;
    mainWindowServices().showWaitMsg = [&](const QString& t) { waits.push_back(t); };
    modes.mnuParam_Click();
    EXPECT_TRUE(waits.empty());
    // Only the flag is set, with no forecast file behind it, as the flag is what the item goes by.
    gGlobal().ForecastingMode = true;
    modes.mnuParam_Click();
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_EQ(waits[0], "Processing data...  Please wait");
    // An empty text takes the wait message down, so each run gives two calls: the message and its
    // removal.
    EXPECT_TRUE(waits[1].isEmpty());
    gGlobal().ForecastingMode = false;
}
}
