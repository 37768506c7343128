/*
 * Tests the export window from the choice of LEAs and programs to the written file. SetUp prepares
 * a certified state and the parameters, a test ticks entries in the two trees, and cmdStart either
 * refuses with a message or goes on to the questionnaire. askQuestions and showReport are replaced
 * by lambdas, so no further window opens and the test can see whether and with what they were
 * called.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "exchange/frmExport.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

class frmExportTest : public ::testing::Test {
protected:
    TestProgram program;
    clsGlobalParam gp;

    void SetUp() override
    {
        program.db().execute("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 1");
        // gp is handed to the window while gGlobal is the shared object. They are separate, so the
        // group, county, year and period are set in both to keep them in agreement.
        gp.LogonUserGroup = gGlobal().LogonUserGroup = gGlobal().UserGroup = 3;
        gp.CountyID = gGlobal().CountyID = 41;
        gp.DistrictID = 68841;
        gp.ReportYear = gGlobal().ReportYear = 2003;
        gp.ReportPeriod = gGlobal().ReportPeriod = 2;
        gp.PeriodText = "P-2";
        gGlobal().Username = "Maren Oakes";
    }

    // Changes the tree's data directly and then has the window redraw both trees from it. The key
    // is a path with colons between the levels, as in "021:District:School District ADA".
    static void tick(frmExport& w, ExportTree& tree, const QString& key)
    {
        tree.toggle(tree.find(key));
        w.refreshTrees();
    }
};

TEST_F(frmExportTest, RefusalsBeforeTheQuestionnaire)
{
    frmExport w(gp);
    bool asked = false;
    // The comma expression notes that the question was asked and then returns false, which stands
    // for a cancelled questionnaire.
    w.askQuestions = [&asked](const clsGlobalParam&) { return asked = true, false; };
    w.cmdStart_Click();
    tick(w, w.leaTree(), "002:District(s):Fennick Elementary");
    w.cmdStart_Click();
    tick(w, w.programTree(), "Charter");
    w.cmdStart_Click();
    // The three starts fail in turn: no LEA, no program, and then a district ticked together with
    // a charter program, which do not match.
    EXPECT_EQ(program.prompts().messages(),
              (QStringList{"Select one or more LEA(s) and try again", "Select one or more program(s) and try again",
                           "Make proper selections and try again"}));
    EXPECT_FALSE(asked);

    // Balanced, but the questionnaire is cancelled: nothing runs.
    tick(w, w.programTree(), "District");
    // The second toggle takes the charter tick off again, leaving a district with district
    // programs.
    tick(w, w.programTree(), "Charter");
    w.cmdStart_Click();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(QDir(program.folder() + "/Export").isEmpty());
}

TEST_F(frmExportTest, ExportWritesTheFileAndShowsTheReport)
{
    frmExport w(gp);
    w.askQuestions = [](const clsGlobalParam&) { return true; };
    QString report;
    w.showReport = [&report](const QString& text) { report = text; };
    auto* view = w.findChild<QTreeWidget*>("tvwLEA");
    // A click on the district's check box goes through the tree model.
    QTreeWidgetItem* district = view->topLevelItem(0)->child(0)->child(0);
    // Makes sure that the item reached by position is the wanted district before it is ticked; a
    // change in the order of the tree stops the test here.
    ASSERT_EQ(district->text(0), "68841   Fennick Elementary");
    district->setCheckState(0, Qt::Checked);
    EXPECT_EQ(view->topLevelItem(0)->checkState(0), Qt::PartiallyChecked);
    tick(w, w.programTree(), "021:District:School District ADA");
    // Clicking the real button also tests its connection to the handler, which a direct call to
    // cmdStart_Click would pass by.
    w.findChild<QPushButton*>("cmdStart")->click();
    EXPECT_TRUE(report.contains("\t\tLEA: 68841\t\t-- Number of Records Exported = 1\r\n")) << report.toStdString();
    EXPECT_EQ(QDir(program.folder() + "/Export").entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(w.isEnabled());
}

} // namespace
