/*
 * Runs start-up on a test program's folder and checks its outcome, its messages and the component
 * checks it makes, then tries the single-instance guard by itself. The fixture replaces the
 * componentStatus hook with one that records each year and period in calls and refuses
 * failingPeriod, so the tests read the order of the checks from that list. The guard has to be
 * taken before start-up receives it, and the hook is cleared after each test because it points
 * into the fixture.
 */
#include "app/AppHooks.h"
#include "app/SingleInstanceGuard.h"
#include "app/StartUp.h"
#include "app/clsGlobalParam.h"
#include "platform/SettingsStore.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QUuid>
#include <QWidget>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {
// A guard under a name of its own, so that tests never meet a running program.
struct TestGuard {
    SingleInstanceGuard guard;
    // A random UUID keeps test runs apart, even those running at the same time; Id128 writes it as
    // 32 hex digits without braces or dashes.
    QString name = QStringLiteral("tallyroll-test-") + QUuid::createUuid().toString(QUuid::Id128);
};

// Start-up with a guard the test already took under a private name.
class StartUpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(guard.guard.WeAreAlone(guard.name));
        // The lambda keeps a pointer to this fixture, so TearDown has to remove it before the
        // fixture is destroyed.
        appHooks().componentStatus = [this](int year, int period) {
            calls.emplace_back(year, period);
            return period != failingPeriod;
        };
    }
    void TearDown() override { appHooks().componentStatus = nullptr; }

    StartUp::Outcome run() { return StartUp(guard.guard).run(); }

    TestProgram program;
    TestGuard guard;
    std::vector<std::pair<int, int>> calls;
    // 0 matches none of the periods 1 to 3, so every check passes unless a test sets this.
    int failingPeriod = 0;
};
}

TEST_F(StartUpTest, MissingFolderEndsWithTheFolderMessage)
{
    // Each folder is renamed away and back within its own pass, so exactly one is missing at a
    // time and each must be enough to stop start-up.
    for (const char* folder : {"Import", "Export", "Help"}) {
        SCOPED_TRACE(folder);
        QDir(program.folder()).rename(folder, QString(folder) + ".away");
        program.prompts().clear();
        EXPECT_EQ(run(), StartUp::Outcome::FoldersMissing);
        ASSERT_EQ(program.prompts().messages().size(), 1);
        EXPECT_EQ(program.prompts().lastMessage(), "Folder(s) for Export/Import/Help - Missing\r\nCannot continue.");
        EXPECT_EQ(program.prompts().shown().back().title, "Tallyroll");
        EXPECT_EQ(program.prompts().shown().back().icon, Prompter::Icon::Critical);
        // No component was asked about, so the folder check comes first.
        EXPECT_TRUE(calls.empty());
        QDir(program.folder()).rename(QString(folder) + ".away", folder);
    }
}

TEST_F(StartUpTest, MissingDatabaseNamesTheRegisteredPath)
{
    const QString elsewhere = program.folder() + "/Other/TKMLEA.mdb";
    // The message must name this registered path, not the place where the test program keeps its
    // database.
    SettingsStore::set("Database", elsewhere);
    EXPECT_EQ(run(), StartUp::Outcome::DatabaseMissing);
    EXPECT_EQ(program.prompts().messages(),
              QStringList{"TKMLEA Database is not available at\r\n" + elsewhere + "\r\nCannot continue."});
    EXPECT_TRUE(calls.empty());
    SettingsStore::remove("Database");
}

TEST_F(StartUpTest, ReadyAfterAllPeriodsPassStoresBasePathAndPutsCurrentPeriodInForce)
{
    struct Case { const char* stored; std::vector<std::pair<int, int>> expected; };
    // Periods 1 to 3 are checked in order, then the stored one is asked for again to put it in
    // force. Stored "2" gives 1, 2, 3, 2; stored "3" needs no fourth call, because the last check
    // was already for period 3.
    const Case cases[] = {
        {"2", {{2003, 1}, {2003, 2}, {2003, 3}, {2003, 2}}},
        {"1", {{2003, 1}, {2003, 2}, {2003, 3}, {2003, 1}}},
        {"3", {{2003, 1}, {2003, 2}, {2003, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        SettingsStore::set("Period", c.stored);
        // A wrong path is stored first, so the checks below show that start-up overwrites it in
        // the settings too.
        SettingsStore::set("BasePath", "/somewhere/else");
        calls.clear();
        EXPECT_EQ(run(), StartUp::Outcome::Ready);
        EXPECT_EQ(calls, c.expected);
        EXPECT_EQ(gGlobal().BasePath, program.folder());
        EXPECT_EQ(SettingsStore::get("BasePath").value_or(""), program.folder());
        EXPECT_TRUE(program.prompts().messages().isEmpty());
    }
}

TEST_F(StartUpTest, FirstFailingPeriodEndsStartUp)
{
    failingPeriod = 2;
    EXPECT_EQ(run(), StartUp::Outcome::ComponentsMissing);
    // Period 3 is missing from the list: the failure of period 2 ends the loop at once.
    const std::vector<std::pair<int, int>> expected = {{2003, 1}, {2003, 2}};
    EXPECT_EQ(calls, expected);
}

TEST_F(StartUpTest, SecondCopyEndsSilentlyAndBringsTheFirstForward)
{
    QWidget first;
    first.setWindowTitle("TALLYROLL");
    first.show();
    QWidget* raised = nullptr;
    bool asked = false;
    // asked is kept apart from raised, so that a signal carrying a null window still ends the wait
    // below and then fails on the window comparison.
    QObject::connect(&guard.guard, &SingleInstanceGuard::broughtForward, [&](QWidget* w) {
        raised = w;
        asked = true;
    });

    TestGuard second;
    // Uses the name the fixture's guard already holds, not the second guard's own, so that the two
    // meet.
    EXPECT_FALSE(second.guard.WeAreAlone(guard.name));
    EXPECT_FALSE(second.guard.holds());
    QElapsedTimer wait;
    wait.start();
    // The request reaches the first guard only while events are processed, so the loop keeps them
    // running until the signal comes or 5 seconds have passed.
    while (!asked && wait.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(asked);
    EXPECT_EQ(raised, &first);
    EXPECT_TRUE(program.prompts().messages().isEmpty());
}

TEST(SingleInstanceGuard, NameAndWindowSearch)
{
    EXPECT_EQ(SingleInstanceGuard::mutexName(), "Tallyroll-3.1.8_APPLICATION_MUTEX");
    EXPECT_EQ(SingleInstanceGuard::socketPath(), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) +
                                                     "/Tallyroll-3.1.8_APPLICATION_MUTEX")
        << "each user has a guard of their own";

    QWidget main;
    main.setWindowTitle("Tallyroll - FY 2003-04 P-1");
    main.show();
    EXPECT_EQ(SingleInstanceGuard::FindWindowWild("Tallyroll", false), nullptr) << "a longer title does not match";
    // The second argument asks for matching case: "tallyroll*" finds the window with false and not
    // with true. In a pattern * stands for any run of characters, # for one digit, ? for one
    // character and [ST] for one of the listed letters.
    EXPECT_EQ(SingleInstanceGuard::FindWindowWild("tallyroll*", false), &main);
    EXPECT_EQ(SingleInstanceGuard::FindWindowWild("tallyroll*", true), nullptr);
    // The groups of # are split in the wrong place, so the pattern fits no "2003-04" and finds
    // nothing.
    EXPECT_EQ(SingleInstanceGuard::FindWindowWild("Tallyroll - FY #### -## P-?", true), nullptr);
    EXPECT_EQ(SingleInstanceGuard::FindWindowWild("Tallyroll - FY ####-## P-?", true), &main);
    EXPECT_EQ(SingleInstanceGuard::FindWindowWild("[ST]allyroll*", true), &main);
    // The title has 128 characters and differs from the pattern only in the last one, which is cut
    // off before comparing.
    main.setWindowTitle(QString(127, 'a') + "b");
    EXPECT_EQ(SingleInstanceGuard::FindWindowWild(QString(127, 'a'), true), &main) << "only 127 characters count";
    main.hide();
    // Even a pattern that fits any title skips hidden windows.
    EXPECT_EQ(SingleInstanceGuard::FindWindowWild("*", false), nullptr);
}

TEST(SingleInstanceGuard, ReleasedGuardCanBeTakenAgain)
{
    TestGuard first;
    ASSERT_TRUE(first.guard.WeAreAlone(first.name));
    // first stays alive to the end of the test, so it is EndApp and not the destructor that frees
    // the name.
    first.guard.EndApp();
    SingleInstanceGuard next;
    EXPECT_TRUE(next.WeAreAlone(first.name));
    EXPECT_TRUE(next.holds());
}
