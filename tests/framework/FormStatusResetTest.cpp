/*
 * Checks what FormStatusReset::ValidateDeleteFormStatus does to a form's data rows, its
 * LEA_FORMS_STATUS row, the LEA's corrected flag and the grids. The fixture creates a small data
 * table whose name is passed as param.formname, while the user groups that steer the grid reload
 * are set in gGlobal(). Each hook appends its name to one shared list, so a test can compare both
 * the calls and their order. The prompts and the tables are then read back to see what was changed
 * and what was left alone.
 */
#include "LeaRows.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "framework/FormStatusReset.h"
#include "framework/FrameworkHooks.h"
#include "support/TestProgram.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Stands for any earlier save: in these tests it matters that the date is present, not which one
// it is.
const QDateTime kSaved(QDate(2003, 11, 5), QTime(10, 30));

class FormStatusResetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SCHOOL_ID and LINE are part of the key, so rows of two schools can lie side by side and
        // show that a delete stays within one school.
        tp.db().execute("CREATE TABLE FORM_ROWS (COUNTY_ID LONG, SCHOOL_DISTRICT_ID LONG, FISCAL_YEAR LONG,"
                        " PERIOD_ID LONG, SCHOOL_ID LONG, LINE LONG, CERT_KEY LONG,"
                        " PRIMARY KEY (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, LINE))");
        // The form's name doubles as the name of its data table, so it has to match the table
        // created above.
        param.formname = "FORM_ROWS";
        param.FormNo = 21;
        param.ReportYear = 2003;
        param.ReportPeriod = 2;
        param.CountyID = 41;
        param.DistrictID = 68841;
        param.SchoolId = 0;
        // The same LEA goes into both param and the global object, so the two agree on which LEA
        // is in work.
        clsGlobalParam& g = gGlobal();
        g = clsGlobalParam();
        g.ReportYear = 2003;
        g.ReportPeriod = 2;
        g.CountyID = 41;
        g.DistrictID = 68841;
        g.LogonUserGroup = 3;
        g.UserGroup = 3;
        // The flag starts as Yes, so a later No shows that the reset worked it out again from the
        // status rows.
        insertLea(tp.db(), 41, 68841, 0, 3, {{"PY_LEA_CORRECTED", "Yes"}});

        auto& h = frameworkHooks();
        h.leaCell = [](const QString& column) { return column == "school_id" ? QString("0") : QString(); };
        h.refreshLEAs = [this] { calls << "RefreshLEAs"; };
        // The category is kept as part of the entry because it is what differs between the
        // district view, A, and the charter view, CA.
        h.refreshForms = [this](const QList<int>&, const QString& category) { calls << "refreshForms " + category; };
        h.refreshFormsGrid = [this] { calls << "refresh_dgForms"; };
        h.restoreLeaRow = [this] { calls << "restoreLeaRow"; };
        h.menuChecked = [this](const QString& menu) { return checkedMenus.contains(menu); };
    }
    void TearDown() override { frameworkHooks() = FrameworkHooks(); }
    // Fills columns that a reset must empty, with values that are easy to recognise: 4 records and
    // the note "late" tell an untouched row from a reset one.
    void addStatus(int formNo, const QVariant& modified, const QString& corrected = "Yes")
    {
        insertRow(tp.db(), "LEA_FORMS_STATUS",
                  {{"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 68841},
                   {"SCHOOL_ID", 0}, {"FORM_NO", formNo}, {"NUM_RECORD", 4}, {"CERTIFICATE_NUMBER", 1234},
                   {"LAST_MODIFIED_DATE", modified}, {"LAST_EXPORT_DATE", kSaved}, {"PY_REASON_CODE", 2},
                   {"PY_CORRECTION_NOTE", "late"}, {"PY_FORMS_CORRECTED", corrected}});
    }
    void addFormRow(int school, int line)
    {
        insertRow(tp.db(), "FORM_ROWS", {{"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 68841}, {"FISCAL_YEAR", 2003},
                                         {"PERIOD_ID", 2}, {"SCHOOL_ID", school}, {"LINE", line}});
    }
    int formRows() { return tp.db().scalar("select count(*) from FORM_ROWS").toInt(); }
    QString leaCorrected()
    {
        return tp.db().scalar("select PY_LEA_CORRECTED from TKM_LEAS where SCHOOL_DISTRICT_ID = 68841").toString();
    }
    TestProgram tp{TestProgram::Data::SchemaOnly};
    clsGlobalParam param;
    QStringList calls;
    QSet<QString> checkedMenus;
};

} // namespace

TEST_F(FormStatusResetTest, DataRowsGoOnlyWhenTheFormWasNeverSaved)
{
    struct Case {
        const char* what;
        int formNo;
        QVariant modified;
        int rowsLeft;
    } cases[] = {
        {"never saved", 21, QVariant(), 1},       // the other school's row stays
        {"saved before", 21, kSaved, 3},
        {"class-size penalties keep theirs", 24, QVariant(), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both tables are emptied first, since the rows added below would otherwise collide with
        // the primary key of FORM_ROWS.
        tp.db().execute("delete from FORM_ROWS");
        tp.db().execute("delete from LEA_FORMS_STATUS");
        addFormRow(0, 1);
        addFormRow(0, 2);
        addFormRow(7, 1);
        addStatus(c.formNo, c.modified);
        // A neighbouring form with its corrected flag at No shows that the reset is limited to one
        // form number and leaves the LEA with no corrected form.
        addStatus(c.formNo + 1, kSaved, "No");
        param.FormNo = c.formNo;
        FormStatusReset::ValidateDeleteFormStatus(param);
        EXPECT_EQ(formRows(), c.rowsLeft);

        Recordset rs = clsDataAccess::read(tp.db(), "select * from LEA_FORMS_STATUS order by FORM_NO");
        ASSERT_EQ(rs.RecordCount(), 2);
        rs.MoveFirst();
        EXPECT_EQ(rs.value("FORM_NO").toInt(), c.formNo);
        for (const char* empty : {"NUM_RECORD", "CERTIFICATE_NUMBER", "LAST_MODIFIED_DATE", "LAST_EXPORT_DATE",
                                  "PY_CORRECTION_NOTE", "NUM_ERROR", "LAST_EDIT_CHECK_DATE"})
            EXPECT_FALSE(rs.value(empty).isValid()) << empty;
        // The reason code and the corrected flag go back to 0 and No, not to null like the columns
        // above.
        EXPECT_EQ(rs.value("PY_REASON_CODE").toInt(), 0);
        EXPECT_EQ(rs.value("PY_FORMS_CORRECTED").toString(), "No");
        rs.MoveNext();
        EXPECT_EQ(rs.value("NUM_RECORD").toInt(), 4); // the next form is untouched
        EXPECT_EQ(leaCorrected(), "No");              // its only corrected form was reset
    }
    EXPECT_TRUE(tp.prompts().shown().empty());
}

TEST_F(FormStatusResetTest, WithoutAStatusRowOnlyTheFlagAndGridsAreRefreshed)
{
    addFormRow(0, 1);
    // The status row belongs to form 22 while param asks for 21, so there is nothing to reset and
    // the data row stays too.
    addStatus(22, kSaved, "Yes");
    // Set to No beforehand so that the Yes expected below can come only from a fresh look at the
    // LEA's status rows.
    tp.db().execute("update TKM_LEAS set PY_LEA_CORRECTED = 'No'");
    FormStatusReset::ValidateDeleteFormStatus(param);
    EXPECT_EQ(formRows(), 1);
    EXPECT_EQ(tp.db().scalar("select count(*) from LEA_FORMS_STATUS").toInt(), 1);
    EXPECT_EQ(leaCorrected(), "Yes"); // another form of the LEA is corrected
    EXPECT_EQ(calls, (QStringList{"RefreshLEAs", "refreshForms A", "refresh_dgForms"}));
}

TEST_F(FormStatusResetTest, GridsReloadByTheViewAndTheLeaRowComesBack)
{
    struct Case {
        int logon, working;
        QStringList menus;
        QStringList expected;
    } cases[] = {
        {3, 3, {}, {"RefreshLEAs", "refreshForms A", "refresh_dgForms"}},
        {3, 4, {}, {"RefreshLEAs", "refreshForms CA", "refresh_dgForms", "restoreLeaRow"}},
        {2, 4, {}, {"RefreshLEAs", "refreshForms CA", "refresh_dgForms", "restoreLeaRow"}},
        {2, 3, {}, {"RefreshLEAs", "refreshForms A", "refresh_dgForms", "restoreLeaRow"}},
        {2, 2, {"mnuLEA_COE_Attendance"}, {"RefreshLEAs", "refreshForms A", "refresh_dgForms"}},
        {2, 2, {"mnuLEA_Charter_Attendance"}, {"RefreshLEAs", "refreshForms CA", "refresh_dgForms"}},
        {2, 2, {}, {"RefreshLEAs", "refresh_dgForms"}},
        {5, 5, {}, {"RefreshLEAs", "refresh_dgForms"}},
    };
    for (const Case& c : cases) {
        gGlobal().LogonUserGroup = c.logon;
        gGlobal().UserGroup = c.working;
        checkedMenus = QSet<QString>(c.menus.begin(), c.menus.end());
        // The list would otherwise grow from case to case and no longer match the expected calls
        // of one run.
        calls.clear();
        FormStatusReset::ValidateDeleteFormStatus(param);
        EXPECT_EQ(calls, c.expected) << c.logon << "/" << c.working;
    }
}

TEST_F(FormStatusResetTest, AFormWithoutATableIsReportedAndNothingChanges)
{
    addFormRow(0, 1);
    // The null date marks the form as never saved, which leads to the delete of its data rows and
    // so to the missing table.
    addStatus(21, QVariant());
    param.formname = "NO_SUCH_TABLE";
    FormStatusReset::ValidateDeleteFormStatus(param); // Ignore at the error box
    ASSERT_EQ(tp.prompts().shown().size(), 1u);
    EXPECT_TRUE(tp.prompts().shown()[0].text.startsWith("The data could not be saved:\n"));
    // The note is still there, so the status row is not reset when the data rows could not be
    // deleted.
    EXPECT_EQ(tp.db().scalar("select PY_CORRECTION_NOTE from LEA_FORMS_STATUS").toString(), "late");
    EXPECT_EQ(calls.size(), 3); // the grids are refreshed all the same
}
