/*
 * Drives the two text import windows through their click handlers, with the test program's
 * prompter standing in for the file dialog and the message boxes. The answer to a file question
 * has to be queued before the click that asks it. The tests then check the last message, the text
 * sent to the status log and the rows that reached the database.
 */
#include "TextExchangeFixture.h"

#include "exchange/frmImportAscii.h"
#include "exchange/frmUpdateCDS.h"
#include "support/StatusLog.h"

#include <QApplication>

namespace {

class TextExchangeWindowsTest : public TextExchangeFixture {
protected:
    // School 0 and period 2 come from the defaults of logon; they match the values in the ATT_SD
    // line the first test imports.
    TextExchangeWindowsTest() { logon(3, 41, 68841); }
};
}

TEST_F(TextExchangeWindowsTest, ImportWindowTellsOfAMissingFileAndImportsAnExistingOne)
{
    frmImportAscii window;
    EXPECT_EQ(window.windowTitle(), "Importing ASCII Data");
    // An empty answer stands for a cancelled file choice, which ends the action without a message.
    program.prompts().answerText(std::nullopt);
    window.cmdAction_Click();
    EXPECT_TRUE(program.prompts().messages().isEmpty());
    EXPECT_TRUE(window.isEnabled());

    program.prompts().answerText(program.folder() + "/Import/none.txt");
    window.cmdAction_Click();
    EXPECT_EQ(program.prompts().lastMessage(), "Import file is not available");
    EXPECT_EQ(window.fileText(), program.folder() + "/Import/none.txt");

    QStringList values{"ATT_SD", "2003", "2", "41", "68841", "0", "7"};
    // Seven values are given, so 84 empty ones are added to bring the line to 91 fields.
    while (values.size() < 91)
        values << "";
    program.prompts().answerText(writeFile("f.txt", {"ATT_SD,tags", values.join(",")}));
    const QString log = statusLogOf([&] { window.cmdAction_Click(); });
    EXPECT_TRUE(log.contains("Number of Records Copied      = 1")) << log.toStdString();
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(count("select count(*) from ATT_SD where SCHOOL_DISTRICT_ID = 68841"), 1);
}

TEST_F(TextExchangeWindowsTest, GetLatestWindowTakesOnlyTextFilesAndShowsItsReport)
{
    frmUpdateCDS window;
    EXPECT_EQ(window.windowTitle(), "Importing data for Get Latest");
    program.prompts().answerText(writeFile("latest.csv", {"PY_CORRECTION_REASON,h", "PY_CORRECTION_REASON,9,x", "", "End,"}));
    window.cmdAction_Click(0);
    EXPECT_EQ(program.prompts().lastMessage(), "Import process cannot be completed. Invalid file selected.");

    // The lines are the same as in latest.csv, so only the file extension can explain the
    // different outcome; the capitals show that .TXT is accepted too.
    program.prompts().answerText(writeFile("latest.TXT", {"PY_CORRECTION_REASON,h", "PY_CORRECTION_REASON,9,x", "", "End,"}));
    const QString log = statusLogOf([&] { window.cmdAction_Click(0); });
    EXPECT_EQ(program.prompts().lastMessage(), "Import process completed. Click OK to see the Status Report.");
    EXPECT_TRUE(log.contains("PY_CORRECTION_REASON Imported Successfully")) << log.toStdString();
    EXPECT_EQ(count("select count(*) from PY_CORRECTION_REASON where PY_REASON_CODE = 9"), 1);
}
