/*
 * Runs the ASCII export command on a seeded database and checks the file, the status log and the
 * state of the main window afterwards. The constructor logs on, loads the form and selects the
 * districts. A test then marks a program with selectForm, queues the answer to the save prompt and
 * calls run, in that order, because the command uses both while it runs.
 */
#include "MainWindowFixture.h"

#include "exchange/AsciiLine.h"
#include "mainwindow/AsciiExportCommand.h"

#include <QFile>

namespace {
// A county office user with both districts selected and the first one in work.
class AsciiExportCommandTest : public MainWindowFixture {
protected:
    AsciiExportCommandTest()
    {
        logon(2, 10413);
        gGlobal().UserGroup = 3;
        model.Form_Load();
        model.selection.cmdSelection_Click(2);
        // A press and then a click, in the order a mouse sends them, put the first district in
        // work.
        model.selection.dgLEA_MouseDown(0, -1);
        model.selection.dgLEA_Click();
        // Only LEA 100 gets a row, so the log has to report one record for it and none for LEA
        // 200.
        program.db().execute("insert into ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                             " ELEM_REGSCHL_KINDER) values (2003, 1, 41, 100, 0, 12.5)");
    }
    // Marks one program of the forms list as the forms grid's click does.
    void selectForm(const QString& name)
    {
        for (int row = 0; row < model.forms.formRows(); ++row) {
            // Form rows count from 0 but record positions from 1. The match stays the current
            // record, and setValue marks that one.
            model.forms.rsForm->setAbsolutePosition(row + 1);
            if (model.forms.rsForm->value("FORM_NAME").toString() == name) {
                model.forms.rsForm->setValue("SELECTED", "Yes");
                return;
            }
        }
        // FAIL leaves only this helper; the calling test runs on with no program marked.
        FAIL() << name.toStdString();
    }
    // Runs the command; returns the text of the status log it showed.
    QString run()
    {
        // The text is empty when the command stops before it shows a log, which the refusal test
        // relies on.
        return statusLogOf([this] { AsciiExportCommand::mnuNew_ExportASCII_Click(model); });
    }
    QString path() const { return program.folder() + "/Export/attendance.txt"; }
};
}

TEST_F(AsciiExportCommandTest, WritesTheOneSelectedProgramAndShowsTheLog)
{
    selectForm("ATT_SD");
    program.prompts().answerText(path());
    const QString log = run();
    EXPECT_TRUE(log.contains("ASCII Data FileName: " + path())) << log.toStdString();
    EXPECT_TRUE(log.contains("\tLEA: 100 -- Number of Records Exported = 1")) << log.toStdString();
    EXPECT_TRUE(log.contains("\tLEA: 200 -- No Record(s) to Export."));
    const QStringList lines = AsciiLine::readLines(path());
    // One line stands ahead of the data, so the single exported record is lines[1]. Its start is
    // the program name followed by the inserted values in column order.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("ATT_SD,2003,1,41,100,0,12.5,"));
    EXPECT_TRUE(model.controls.windowEnabled);
    EXPECT_TRUE(model.controls.formsGridEnabled) << "the LEA in work is still selected";
}

// The proposed name and a name typed without an extension get the filter's ".txt".
TEST_F(AsciiExportCommandTest, TheFileGetsTheExtensionItsFilterNames)
{
    selectForm("ATT_SD");
    const QString typed = program.folder() + "/Export/attendance";
    program.prompts().answerText(typed);
    const QString log = run();
    EXPECT_TRUE(log.contains("ASCII Data FileName: " + path())) << log.toStdString();
    EXPECT_TRUE(QFile::exists(path()));
    EXPECT_FALSE(QFile::exists(typed));
    // Kept as a local copy, so that the search and the check of its result use the same list.
    const auto shown = program.prompts().shown();
    const auto save = std::find_if(shown.begin(), shown.end(), [](const auto& s) { return s.kind == "save"; });
    ASSERT_NE(save, shown.end());
    EXPECT_TRUE(save->text.endsWith("/Export/District Attendance.txt")) << save->text.toStdString();
}

TEST_F(AsciiExportCommandTest, RefusesMoreThanOneProgramAndACancelledSave)
{
    // Button 0 marks more than one program; button 1 below takes the marks off again, so that
    // selectForm leaves exactly one.
    model.selection.cmdSelection_Click(0);
    EXPECT_EQ(run(), "");
    EXPECT_EQ(program.prompts().lastMessage(), "Only one program can be selected for export. Try again");
    EXPECT_TRUE(model.controls.windowEnabled);

    model.selection.cmdSelection_Click(1);
    selectForm("ATT_SD");
    // Drops the refusal message, so the empty list checked below speaks for the cancelled save
    // alone.
    program.prompts().clear();
    // An empty answer is a cancelled prompt: no file, no message, and the window usable again.
    program.prompts().answerText(std::nullopt);
    EXPECT_EQ(run(), "");
    EXPECT_FALSE(QFile::exists(path()));
    EXPECT_TRUE(program.prompts().messages().isEmpty());
    EXPECT_TRUE(model.controls.windowEnabled);
}
