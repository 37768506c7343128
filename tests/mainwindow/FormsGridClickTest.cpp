/*
 * Tests what a click on the main window's forms grid sets off, by calling the grid's handlers
 * directly with a row and a column. The column decides the outcome: -1, the row selector, opens
 * the form's entry screen, 0 toggles its selection and 2 asks for a correction reason. A stub
 * screen notes each opening in the fixture's list, and the tests compare that list, the prompts,
 * the global parameters and the database.
 */
#include "MainWindowFixture.h"

#include "framework/EntryScreenRegistry.h"
#include "framework/FormDispatcher.h"
#include "framework/FrameworkHooks.h"
#include "framework/PyCorrection.h"
#include "mainwindow/FormsGridClick.h"

#include <QDialog>

namespace {
// An entry screen that notes the form it was opened for and closes at once.
class NotedScreen : public QDialog {
public:
    // Keeps a reference, so the list must outlive the screen; the fixture owns it.
    explicit NotedScreen(QStringList& opened) : opened_(opened) {}
    // Replaces the modal loop, so the click returns without a user. The form name is read at the
    // moment of opening, which shows that it was set before the screen ran.
    int exec() override
    {
        opened_ << gGlobal().formname;
        return Accepted;
    }

private:
    QStringList& opened_;
};

class FormsGridClickTest : public MainWindowFixture {
protected:
    FormsGridClickTest()
    {
        FormDispatcher::closingPauseMs() = 0;
        EntryScreenRegistry::clear();
        // ATT_SD alone gets a screen. ATT_PY stays unregistered, and the "under process" test
        // relies on that.
        EntryScreenRegistry::add("ATT_SD", [this] { return std::make_unique<NotedScreen>(opened); });
        logon(3, 100);
        model.bindFrameworkHooks();
        model.Form_Load();
    }
    // The registry, the hooks and the correction state outlive the fixture, so they are emptied
    // here to keep one test from leaking into the next.
    ~FormsGridClickTest() override
    {
        EntryScreenRegistry::clear();
        frameworkHooks() = FrameworkHooks();
        PyCorrection::state() = PyCorrection::State();
    }
    // Rows: 0 ATT_PY (form 27), 1 ATT_SD (form 1).
    void click(int row, int column)
    {
        // The click handler takes no arguments: the cell has to be noted by the mouse-down first.
        model.forms.dgForms_MouseDown(row, column);
        FormsGridClick(model).dgForms_Click();
    }
    QString formSelected(int form)
    {
        return dbText("SELECT SELECTED FROM VKW_DARV_FORMS WHERE FORM_NO = ?", {form});
    }
    QStringList opened;
};

TEST_F(FormsGridClickTest, RowSelectorOpensTheEntryScreenOfTheRow)
{
    click(1, -1);
    EXPECT_EQ(opened, QStringList{"ATT_SD"});
    EXPECT_EQ(gGlobal().FormNo, 1);
    // Grid rows count from 0 and the saved position from 1, so row 1 is kept as 2.
    EXPECT_EQ(model.forms.SavedFormPosition, 2);
}

TEST_F(FormsGridClickTest, FormWithoutAScreenIsUnderProcess)
{
    click(0, -1);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(program.prompts().messages(), QStringList{"Prior Year Attendance currently under process!"});
}

TEST_F(FormsGridClickTest, FirstColumnTogglesOtherColumnsAndRowsOutsideDoNothing)
{
    click(1, 0);
    EXPECT_EQ(formSelected(1), "Yes");
    // The toggle has to reach the loaded recordset as well as the table.
    EXPECT_EQ(model.forms.rsForm->value("SELECTED").toString(), "Yes");
    click(1, 0);
    EXPECT_EQ(formSelected(1), "No");
    for (const auto& [row, column] : std::vector<std::pair<int, int>>{{1, 1}, {1, 3}, {-1, 0}, {5, -1}, {-1, -1}})
        click(row, column);
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(formSelected(1), "No");
    EXPECT_EQ(formSelected(27), "No");
    EXPECT_TRUE(program.prompts().shown().empty());
}

TEST_F(FormsGridClickTest, CharterUserWithoutASchoolIsAskedToReselectWhateverTheColumn)
{
    gGlobal().UserGroup = 4;
    // Two blanks rather than an empty text: a name of spaces alone also counts as no school.
    gGlobal().SchoolName = "  ";
    for (int column : {-1, 0, 2}) {
        program.prompts().clear();
        click(1, column);
        EXPECT_EQ(program.prompts().messages(), QStringList{"Please re-select the LEA."});
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(formSelected(1), "No");
}

TEST_F(FormsGridClickTest, CorrectionColumnAsksForTheReasonAndMarksTheLea)
{
    int asked = 0;
    // Plays the part of the reason window: it runs inside the click and stores what a user would
    // have entered. The form number must already be set by then.
    frameworkHooks().showCorrectionReason = [&] {
        ++asked;
        EXPECT_EQ(PyCorrection::state().gPyFormNo, 1);
        program.db().execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes', PY_REASON_CODE = 1"
                             " WHERE FORM_NO = 1 AND PERIOD_ID = 1 AND SCHOOL_DISTRICT_ID = 100");
    };
    click(1, 2);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(dbText("SELECT PY_LEA_CORRECTED FROM TKM_LEAS WHERE FISCAL_YEAR = 2003 AND SCHOOL_DISTRICT_ID = 100"
                     " AND SCHOOL_ID = 0"),
              "Yes");
    // After the correction, form 1 is still the current row, and its reason code 1 shows as the
    // text "Late data".
    EXPECT_EQ(model.forms.rsForm->value("FORM_NO").toInt(), 1);
    EXPECT_EQ(model.forms.rsForm->value("REASON_CODE").toString(), "Late data");
}

TEST_F(FormsGridClickTest, CorrectionColumnOfAFormWithoutRecordsDoesNothing)
{
    program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = NULL WHERE FORM_NO = 27");
    int asked = 0;
    frameworkHooks().showCorrectionReason = [&] { ++asked; };
    // The NULL is written after the load, so the list is read again before the click.
    model.forms.refreshForms({}, "A");
    click(0, 2);
    EXPECT_EQ(asked, 0);
}
}
