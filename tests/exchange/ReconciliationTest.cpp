/*
 * Follows a reconciled database from the user's choice to its use, either for a while in
 * reconciliation mode or permanently in place of the working one. SetUp builds a second database
 * that differs in one district name, and districtName() then tells which content the program works
 * on. choose() drives the window as a user would, with the answers to its prompts queued
 * beforehand. Other tests call the path and file checks of Reconciliation directly.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "exchange/Reconciliation.h"
#include "exchange/frmReconciliation.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// A working database in the Data folder and a reconciled one elsewhere, told
// apart by one LEA name.
class ReconciliationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(program.folder()).mkpath("Recon");
        // The name matters, not only the content: checkChoice refuses the same database as
        // other.mdb. Lower case is accepted.
        reconFile = program.folder() + "/Recon/tkmlea_recon.mdb";
        TestProgram::buildDatabase(reconFile, TestProgram::Data::Demo);
        Database(reconFile).execute("UPDATE TKM_LEAS SET SCHOOL_DISTRICT_NAME = 'Reconciled' WHERE SCHOOL_DISTRICT_ID = 68841");
    }
    // Reads through the program's own connection and so follows it when it moves to another file.
    // SCHOOL_ID = 0 picks the district's own row.
    QString districtName()
    {
        return program.db().scalar("SELECT SCHOOL_DISTRICT_NAME FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 0")
            .toString();
    }
    void choose(const QString& path, bool permanent)
    {
        frmReconciliation window;
        window.findChild<QCheckBox*>("chkPerm")->setChecked(permanent);
        // Both answers must be queued before the click, because the click asks for them while it
        // runs: first the path, then the confirmation.
        program.prompts().answerText(path);
        program.prompts().answer(Prompter::Answer::Ok);
        window.cmdfile_Click();
        cancelled = window.GetCancel();
    }
    TestProgram program;
    QString reconFile;
    // Starts as true, so a test that expects false can pass only after choose() has run.
    bool cancelled = true;
};

// The dot in the folder name v1.2 must not be taken for the start of the extension. A name without
// an extension just gets OLD.MDB added.
TEST_F(ReconciliationTest, BackupReplacesTheExtensionOnly)
{
    EXPECT_EQ(Reconciliation::backupPath("/srv/v1.2/Data/TKMLEA.mdb"), "/srv/v1.2/Data/TKMLEAOLD.MDB");
    EXPECT_EQ(Reconciliation::backupPath("/srv/Data/TKMLEA"), "/srv/Data/TKMLEAOLD.MDB");
}

TEST_F(ReconciliationTest, ChoiceMustBeAReconciledDatabaseOfTheWorkingSchema)
{
    const QString other = program.folder() + "/Recon/other.mdb";
    QFile::copy(reconFile, other);
    // A complete copy of the good database; only the ending .txt makes it unacceptable.
    const QString noSchema = program.folder() + "/Recon/TKMLEA_RECON.MDB.txt";
    QFile::copy(reconFile, noSchema);
    QDir(program.folder()).mkpath("Empty");
    const QString empty = program.folder() + "/Empty/TKMLEA_Recon.mdb";
    // The reverse case: the name fits, but the file has a single table with one column, so the
    // schema check must catch it.
    Database::create(empty).executeScript("CREATE TABLE TKM_LEAS (FISCAL_YEAR LONG)");
    EXPECT_EQ(Reconciliation::checkChoice(noSchema), Reconciliation::invalidFileMessage());
    // A missing file with a fitting name gets a message of its own.
    EXPECT_EQ(Reconciliation::checkChoice(program.folder() + "/Gone/TKMLEA_RECON.MDB"), "Reconciliation File is Not Available!");
    EXPECT_EQ(Reconciliation::checkChoice(other), Reconciliation::invalidFileMessage());
    EXPECT_EQ(Reconciliation::checkChoice(empty), Reconciliation::invalidFileMessage());
    EXPECT_EQ(Reconciliation::checkChoice(reconFile), QString());
}

TEST_F(ReconciliationTest, ModeWorksOnTheChosenFileUnderOnePath)
{
    choose(reconFile, false);
    EXPECT_FALSE(cancelled);
    EXPECT_TRUE(gGlobal().ReconciliationMode);
    EXPECT_EQ(gGlobal().MDBFile(), QFileInfo(reconFile).absoluteFilePath());
    // The shared connection and the global path must name the same file, or parts of the program
    // would work on different databases.
    EXPECT_EQ(clsMyAdoUtils::shared()->databaseFile(), gGlobal().MDBFile());
    EXPECT_EQ(districtName(), "Reconciled");
    // Working in the mode leaves the Data folder alone, so there is nothing to back up.
    EXPECT_FALSE(QFileInfo::exists(program.folder() + "/Data/TKMLEAOLD.MDB"));
}

TEST_F(ReconciliationTest, PermanentReplacesTheWorkingDatabaseAfterABackup)
{
    choose(reconFile, true);
    EXPECT_FALSE(cancelled);
    // The content is replaced but the path stays, so the program goes on as usual and not in
    // reconciliation mode.
    EXPECT_FALSE(gGlobal().ReconciliationMode);
    EXPECT_EQ(clsMyAdoUtils::shared()->databaseFile(), program.databaseFile());
    EXPECT_EQ(districtName(), "Reconciled");
    const QString backup = program.folder() + "/Data/TKMLEAOLD.MDB";
    // The backup holds the content from before the replacement.
    EXPECT_EQ(Database(backup).scalar("SELECT SCHOOL_DISTRICT_NAME FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 0")
                  .toString(),
              "Fennick Elementary");

    // A second permanent reconciliation replaces the first backup.
    Database(reconFile).execute("UPDATE TKM_LEAS SET SCHOOL_DISTRICT_NAME = 'Second' WHERE SCHOOL_DISTRICT_ID = 68841");
    choose(reconFile, true);
    EXPECT_EQ(districtName(), "Second");
    // Only one backup is kept: it now has the result of the first run, and "Fennick Elementary" is
    // gone from it.
    EXPECT_EQ(Database(backup).scalar("SELECT SCHOOL_DISTRICT_NAME FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 0")
                  .toString(),
              "Reconciled");
}

TEST_F(ReconciliationTest, CancelledConfirmationChangesNothing)
{
    // The window is driven by hand here because choose() queues an Ok.
    frmReconciliation window;
    window.findChild<QCheckBox*>("chkPerm")->setChecked(true);
    program.prompts().answerText(reconFile);
    program.prompts().answer(Prompter::Answer::Cancel);
    window.cmdfile_Click();
    EXPECT_EQ(districtName(), "Fennick Elementary");
    EXPECT_FALSE(QFileInfo::exists(program.folder() + "/Data/TKMLEAOLD.MDB"));
    // The window must be usable again, so that the user can make another choice.
    EXPECT_TRUE(window.isEnabled());
}

TEST_F(ReconciliationTest, CloseBoxAndCancelCountAsCancel)
{
    frmReconciliation byBox;
    byBox.show();
    byBox.close();
    EXPECT_TRUE(byBox.GetCancel());
    frmReconciliation byButton;
    byButton.findChild<QPushButton*>("cmdCancel")->click();
    EXPECT_TRUE(byButton.GetCancel());
}

} // namespace
