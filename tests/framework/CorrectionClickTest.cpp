/*
 * Checks what a click on the correction column does, from opening the reason window to refreshing
 * the view. The framework hooks are replaced by small functions that append to one list, so a test
 * can compare both which calls were made and their order. The row's values reach the window
 * through the shared PyCorrection state. The global parameters, that state and the hooks outlive a
 * test, so the fixture sets them afresh.
 */
#include "LeaRows.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "framework/FormDispatcher.h"
#include "framework/FrameworkHooks.h"
#include "framework/PyCorrection.h"
#include "support/TestProgram.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Column 2 of the forms grid in prior-year correction mode.
class CorrectionClickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        clsGlobalParam& g = gGlobal();
        g = clsGlobalParam();
        g.ReportYear = 2003;
        g.ReportPeriod = 2;
        g.CountyID = 41;
        g.DistrictID = 68841;
        g.SchoolId = 0;
        g.UserGroup = 3;
        g.LogonUserGroup = 3;
        PyCorrection::state() = PyCorrection::State();
        insertLea(tp.db(), 41, 68841, 0, 3);

        auto& h = frameworkHooks();
        // Records the state as it stands when the window opens, then does the window's part in the
        // database, so that the code running afterwards finds a corrected form.
        h.showCorrectionReason = [this] {
            const auto& s = PyCorrection::state();
            calls << QString("window %1 %2 %3").arg(s.gPyFormNo).arg(s.gPyReasonCode).arg(s.gPyCorrectionNote);
            // The window marks the form corrected.
            tp.db().execute("update LEA_FORMS_STATUS set PY_FORMS_CORRECTED = 'Yes' where FORM_NO = ?", {s.gPyFormNo});
        };
        h.leaCell = [](const QString& column) { return column == "school_id" ? QString("0") : QString(); };
        h.requeryForms = [this] { calls << "requery"; };
        h.refreshFormsGrid = [this] { calls << "refresh_dgForms"; };
        // Reads the flag from the database at the moment of the call, so "RefreshLEAs:Yes" shows
        // that it was written before the refresh.
        h.refreshLEAs = [this] { calls << "RefreshLEAs:" + leaCorrected(); };
        h.refreshForms = [this](const QList<int>&, const QString& category) { calls << "refreshForms " + category; };
        h.refreshTopAndBottomGrid = [this](bool waitShown) { calls << QString("top and bottom %1").arg(waitShown); };
        h.syncSavedValues = [this] { calls << "sync"; };
        h.menuChecked = [this](const QString& menu) { return checkedMenus.contains(menu); };
        // The form starts uncorrected; the window function above switches it to Yes.
        insertRow(tp.db(), "LEA_FORMS_STATUS", {{"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"COUNTY_ID", 41},
                                                {"SCHOOL_DISTRICT_ID", 68841}, {"SCHOOL_ID", 0}, {"FORM_NO", 21},
                                                {"PY_FORMS_CORRECTED", "No"}, {"PY_REASON_CODE", 0}});
    }
    // The hooks capture this test object, so they must be dropped before it goes away.
    void TearDown() override { frameworkHooks() = FrameworkHooks(); }
    QString leaCorrected()
    {
        return tp.db().scalar("select PY_LEA_CORRECTED from TKM_LEAS where SCHOOL_DISTRICT_ID = 68841").toString();
    }
    void click(const QVariant& records, const QString& corrected)
    {
        Recordset rs = clsDataAccess::read(tp.db(),
                                           "select ? as num_record, ? as CORRECTED, 'late data' as PY_CORRECTION_NOTE,"
                                           " 4 as PY_REASON_CODE, 21 as form_no",
                                           {records, corrected});
        rs.MoveFirst();
        FormDispatcher::correctionClick(rs);
    }
    TestProgram tp{TestProgram::Data::SchemaOnly};
    QStringList calls;
    QSet<QString> checkedMenus;
};

} // namespace

TEST_F(CorrectionClickTest, AFormWithoutRowsOpensNothing)
{
    // A null count and a zero count are treated alike: no window, and the form number in the state
    // stays 0.
    for (const QVariant& records : {QVariant(), QVariant(0)}) {
        click(records, "Yes");
        EXPECT_TRUE(calls.isEmpty());
        EXPECT_EQ(PyCorrection::state().gPyFormNo, 0);
    }
    // This recordset has no current row and lacks the other columns, so the click has to return
    // before reading them.
    Recordset none = clsDataAccess::read(tp.db(), "select 3 as num_record where 0");
    FormDispatcher::correctionClick(none);
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(CorrectionClickTest, OpensTheWindowThenRecomputesTheFlagAndRefreshesTheView)
{
    checkedMenus = {"mnuLEA_SD_Revenue"};
    click(3, "No");
    // The window comes first because the flag depends on what it saves. Reason 0 and an empty note
    // are the state's starting values, since an uncorrected row brings none of its own.
    EXPECT_EQ(calls, (QStringList{"window 21 0 ", "requery", "refresh_dgForms", "RefreshLEAs:Yes", "refreshForms R",
                                  "refresh_dgForms", "top and bottom 0", "sync"}));
    EXPECT_TRUE(tp.prompts().shown().empty());
}

TEST_F(CorrectionClickTest, ACorrectedFormBringsItsReasonAndNote)
{
    // With "No" the note already in the state survives; with "Yes" the row's reason 4 and its note
    // replace it.
    PyCorrection::state().gPyCorrectionNote = "kept";
    click(3, "No");
    EXPECT_EQ(calls.first(), "window 21 0 kept");
    calls.clear();
    click(3, "Yes");
    EXPECT_EQ(calls.first(), "window 21 4 late data");
}

TEST_F(CorrectionClickTest, TheViewInWorkPicksTheCategory)
{
    // The menu counts only together with its user group: group 5 with a district menu checked
    // reloads nothing, and neither does group 2 with no menu. Attendance gives A for group 3 but
    // CA for group 4.
    struct Case { int group; const char* menu; const char* reload; } cases[] = {
        {2, "mnuLEA_COE_Attendance", "refreshForms A"}, {2, "mnuLEA_COE_Revenue", "refreshForms R"},
        {7, "mnuTAX_SD", "refreshForms T"},            {3, "mnuLEA_SD_Attendance", "refreshForms A"},
        {4, "mnuLEA_Charter_Attendance", "refreshForms CA"}, {5, "mnuSELPA", "refreshForms S"},
        {5, "mnuLEA_SD_Attendance", nullptr},          {2, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // LogonUserGroup stays 3 throughout, so the choice follows UserGroup.
        gGlobal().UserGroup = c.group;
        checkedMenus.clear();
        if (c.menu)
            checkedMenus << c.menu;
        calls.clear();
        click(3, "No");
        // The filter matches by substring, and "refresh_dgForms" does not contain "refreshForms",
        // so the grid refreshes drop out.
        const auto reloads = calls.filter("refreshForms");
        if (c.reload)
            EXPECT_EQ(reloads, QStringList{c.reload}) << c.group << " " << (c.menu ? c.menu : "");
        else
            EXPECT_TRUE(reloads.isEmpty()) << c.group;
    }
}
