/*
 * Tests the import window with a sealed file built on the spot. SetUp fills an export database
 * with one district's ATT_SD row and its status, seals it into the Import folder and replaces the
 * window's password, report and overwrite hooks with lambdas. Each test queues a file choice,
 * calls cmdfile_Click and looks at the working database, the reports and the messages.
 */
#include "exchange/ImportFixture.h"
#include "exchange/SealedFile.h"
#include "exchange/frmImport.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// The import window opens a sealed export file with the export password.
class ImportWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rows have to be in the database before sealFile runs, since the sealed file is made
        // from it at that moment.
        ImportFixture::putAttSd(f.file(), 41, 68841, 0, 12.5);
        ImportFixture::putStatus(f.file(), 41, 68841, 0, 21);
        f.putInfo("ATT_SD", 41, 68841, 0);
        sealed = f.program.folder() + "/Import/TallyrollV3_18_2_41_68841_Jan_15_2004_14_05_09";
        sealFile(f.filePath(), sealed, "XJQ");
        window.exportPassword = [] { return QStringLiteral("XJQ"); };
        window.showReport = [this](const QString& report) { reports << report; };
        // Each overwrite question is answered Yes and recorded, so a test can count how often the
        // window asked.
        window.askOverwrite = [this](const QString& q) {
            f.questions << q;
            return int(ImportRun::Yes);
        };
    }
    double kinder()
    {
        // Reads the imported value from the working database. Without a row the result converts to
        // 0, so 12.5 shows that the import wrote it.
        return f.working().scalar("SELECT ELEM_REGSCHL_KINDER FROM ATT_SD WHERE SCHOOL_DISTRICT_ID = 68841").toDouble();
    }
    ImportFixture f;
    // Built from f.window, so it has to stay below f: members are created in this order and
    // destroyed in reverse.
    frmImport window{f.window};
    QString sealed;
    QStringList reports;
};

TEST_F(ImportWindow, ImportsTheChosenFileAndReportsIt)
{
    f.program.prompts().answerText(sealed);
    window.cmdfile_Click();
    EXPECT_EQ(kinder(), 12.5);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].startsWith("Import Date & Time: "));
    EXPECT_TRUE(reports[0].contains("Certified Data FileName: " + sealed + "\r\n\r\nImport Group: School District ADA\r\n"));
    EXPECT_TRUE(reports[0].endsWith("\r\nImport Operation Completed."));
    EXPECT_EQ(window.findChild<QLineEdit*>("txtFileName")->text(), sealed);
    EXPECT_TRUE(window.isEnabled());
    // The chosen file is left as it was, and nothing is left beside it.
    EXPECT_EQ(QDir(f.program.folder() + "/Import").entryList(QDir::Files).size(), 1);

    // A second file can follow: the same one again asks before it overwrites.
    f.program.prompts().answerText(sealed);
    window.cmdfile_Click();
    // The total over both imports is one: the first found no row to overwrite, the second found
    // the row of the first.
    EXPECT_EQ(f.questions.size(), 1);
}

TEST_F(ImportWindow, RefusesAFileSealedWithAnotherPassword)
{
    window.exportPassword = [] { return QStringLiteral("ABC"); };
    f.program.prompts().answerText(sealed);
    window.cmdfile_Click();
    EXPECT_EQ(f.program.prompts().lastMessage(), CertifiedImport::failureMessage());
    EXPECT_TRUE(reports.isEmpty());
    // An invalid value means that the query found no row, so nothing was imported before the
    // password was refused.
    EXPECT_FALSE(f.working().scalar("SELECT 1 FROM ATT_SD").isValid());
}

TEST_F(ImportWindow, TellsAMissingFileAndACancelledChoice)
{
    f.program.prompts().answerText(sealed + "_gone");
    window.cmdfile_Click();
    EXPECT_EQ(f.program.prompts().lastMessage(), "Import file is not available");
    f.program.prompts().clear();
    f.program.prompts().answerText(std::nullopt);
    window.cmdfile_Click();
    EXPECT_TRUE(f.program.prompts().messages().isEmpty());
    // The box is still empty after both attempts, so the name of a missing file is not put into it
    // either.
    EXPECT_TRUE(window.findChild<QLineEdit*>("txtFileName")->text().isEmpty());
    EXPECT_TRUE(window.isEnabled());
}

} // namespace
