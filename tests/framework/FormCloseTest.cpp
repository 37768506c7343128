/*
 * Checks what happens when a form is closed: the rows in scope get their CERT_KEY, the group
 * certificate and row count go into param, and a status row is written from param. Afterwards the
 * main window is enabled and the forms grid reloaded through hooks, even if the saving failed. The
 * fixture supplies a small table as the form's data and records the hook calls in vectors. Its
 * param is both input and output of a close, so tests that close twice work on what the first
 * close left there.
 */
#include "LeaRows.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"
#include "framework/FormClose.h"
#include "framework/FrameworkHooks.h"
#include "framework/clsMyCRC32.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

// Day zero of the date type used by Visual Basic and OLE Automation, which here stands for a date
// that was not set.
const QDateTime kZeroDate(QDate(1899, 12, 30), QTime(0, 0));

// Class rows of a district's schools, written one at a time like the
// class-size-penalty form's.
class FormCloseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The form name in param doubles as the name of the data table, so this table has to be
        // called the same. Its primary key gives the column order that the data query is expected
        // to sort by.
        tp.db().execute("CREATE TABLE CLASS_ROWS (COUNTY_ID LONG, SCHOOL_DISTRICT_ID LONG, FISCAL_YEAR LONG,"
                        " PERIOD_ID LONG, SCHOOL_ID LONG, GRADE TEXT(1) COLLATE NOCASE, CLASSES LONG, CERT_KEY LONG,"
                        " PRIMARY KEY (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE))");
        param.formname = "CLASS_ROWS";
        param.FormNo = 24;
        param.ReportYear = 2003;
        param.ReportPeriod = 2;
        param.CountyID = 41;
        param.DistrictID = 68841;
        param.SchoolId = 0;
        // Group 3 for both logon and work limits the form to one district and to no single school,
        // so a close covers all schools of 68841.
        param.LogonUserGroup = 3;
        param.UserGroup = 3;
        param.NumError = 1;
        param.NumWarning = 2;
        param.EditCheckDate = kZeroDate;
        param.LastModifiedDate = kZeroDate;
        // The hooks capture the fixture, which is gone after the test. TearDown therefore replaces
        // the whole hook set, so that no later call reaches a destroyed object.
        auto& h = frameworkHooks();
        h.setMainEnabled = [this](bool on) { enabled.push_back(on); };
        h.refreshForms = [this](const QList<int>& numbers, const QString& category) {
            reloads.push_back({numbers, category});
        };
    }
    void TearDown() override { frameworkHooks() = FrameworkHooks(); }
    // CERT_KEY is left out and stays null, so a test can tell whether a close has reached the row.
    void addClass(int district, int school, const char* grade, int classes)
    {
        insertRow(tp.db(), "CLASS_ROWS", {{"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", district}, {"FISCAL_YEAR", 2003},
                                          {"PERIOD_ID", 2}, {"SCHOOL_ID", school}, {"GRADE", grade},
                                          {"CLASSES", classes}});
    }
    // Sorting by district first puts the rows of 68841 ahead of those of 68858, whatever the order
    // of insertion.
    Recordset classRows() { return clsDataAccess::read(tp.db(), "select * from CLASS_ROWS order by SCHOOL_DISTRICT_ID, SCHOOL_ID, GRADE"); }
    // MoveFirst is called just when there is a row, so a test can check the count of an empty
    // result.
    Recordset statusRow()
    {
        Recordset rs = clsDataAccess::read(tp.db(), "select * from LEA_FORMS_STATUS");
        if (rs.RecordCount() > 0)
            rs.MoveFirst();
        return rs;
    }
    // The certificate number of the district's rows as they stand, in key order.
    qint32 expectedCertificate()
    {
        // Works from the CERT_KEY values already stored, so it has to be called after a close. The
        // query has no order of its own; the sort order passed along supplies it.
        Recordset rs = clsDataAccess::read(tp.db(), "select * from CLASS_ROWS where SCHOOL_DISTRICT_ID = 68841");
        return CertKeys::GetGroupCertKey(rs, CertKeys::GetSortOrder(param, {}));
    }
    struct Reload {
        QList<int> numbers;
        QString category;
    };
    TestProgram tp{TestProgram::Data::SchemaOnly};
    clsGlobalParam param;
    std::vector<bool> enabled;
    std::vector<Reload> reloads;
};

} // namespace

TEST_F(FormCloseTest, ScopeConditionsByLogonAndWorkingGroup)
{
    // The where clause narrows by the logon group, and the data query adds what the working group
    // still needs. Logon 2 working as 3 has a county-wide clause, and the query appends the
    // district with 68841 as its fourth parameter. Logon 3 working as 3 has the district in the
    // clause already, so nothing is appended and no parameter is doubled.
    struct Case {
        int logon, working;
        const char* where;
        const char* tail; // what the data query adds after the where clause, before the order
        QVariantList params;
    } cases[] = {
        {2, 2, "", "", {2, 2003, 41}},
        {2, 3, "", " and SCHOOL_DISTRICT_ID = ?", {2, 2003, 41, 68841}},
        {2, 4, "", " and SCHOOL_DISTRICT_ID = ? and SCHOOL_ID = ?", {2, 2003, 41, 68841, 501}},
        {2, 6, "", " and SCHOOL_DISTRICT_ID = ? and SCHOOL_ID = ?", {2, 2003, 41, 68841, 501}},
        {7, 3, "", " and SCHOOL_DISTRICT_ID = ?", {2, 2003, 41, 68841}},
        {7, 5, "", " and SCHOOL_DISTRICT_ID = ? and SCHOOL_ID = ?", {2, 2003, 41, 68841, 501}}, // no rule: narrowest
        {3, 3, " and SCHOOL_DISTRICT_ID = ?", "", {2, 2003, 41, 68841}},
        {3, 4, " and SCHOOL_DISTRICT_ID = ? and SCHOOL_ID = ?", "", {2, 2003, 41, 68841, 501}},
        {4, 4, " and SCHOOL_DISTRICT_ID = ? and SCHOOL_ID = ?", "", {2, 2003, 41, 68841, 501}},
        {5, 5, " and SCHOOL_DISTRICT_ID = ? and SCHOOL_ID = ?", "", {2, 2003, 41, 68841, 501}},
    };
    // Cases narrowed to a school expect 501 as their last parameter, so it replaces the fixture's
    // 0.
    param.SchoolId = 501;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.logon << "/" << c.working);
        param.LogonUserGroup = c.logon;
        param.UserGroup = c.working;
        const QString base = " Where PERIOD_ID = ? and FISCAL_YEAR = ? and COUNTY_ID = ?";
        const FormClose::Condition where = FormClose::GetWhereClause(param);
        EXPECT_EQ(where.text, base + c.where);
        const FormClose::Condition query = FormClose::dataQuery(param);
        EXPECT_EQ(query.text, " select * from CLASS_ROWS" + base + c.where + c.tail +
                                  " Order by COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE");
        EXPECT_EQ(query.params, c.params);
    }
}

TEST_F(FormCloseTest, KeysTheDistrictsRowsAndWritesANewStatusRow)
{
    // School 2 goes in before school 1, so the certificate depends on the rows being put in key
    // order.
    addClass(68841, 2, "K", 3);
    addClass(68841, 1, "O", 4);
    addClass(68858, 1, "K", 5); // another district
    FormClose::OnFormClose(param);

    Recordset rows = classRows();
    rows.MoveFirst();
    // The text is the row's columns joined without separators: 41, 68841, 2003, 2, school 1, grade
    // O and 4 classes. CERT_KEY itself adds nothing to it.
    EXPECT_EQ(rows.value("CERT_KEY").toInt(), clsMyCRC32().GetCRC32("4168841200321O4"));
    rows.MoveNext();
    EXPECT_EQ(rows.value("CERT_KEY").toInt(), clsMyCRC32().GetCRC32("4168841200322K3"));
    rows.MoveNext();
    // The third row belongs to district 68858, outside the scope, and must keep its null key.
    EXPECT_FALSE(rows.value("CERT_KEY").isValid());

    EXPECT_EQ(param.NumRecord, 2);
    EXPECT_EQ(param.CertKey, expectedCertificate());
    EXPECT_NE(param.CertKey, 0);
    Recordset status = statusRow();
    ASSERT_EQ(status.RecordCount(), 1);
    EXPECT_EQ(status.value("FORM_NO").toInt(), 24);
    EXPECT_EQ(status.value("SCHOOL_ID").toInt(), 0);
    EXPECT_EQ(status.value("NUM_RECORD").toInt(), 2);
    EXPECT_EQ(status.value("NUM_ERROR").toInt(), 1);
    EXPECT_EQ(status.value("NUM_WARNING").toInt(), 2);
    EXPECT_EQ(status.value("CERTIFICATE_NUMBER").toInt(), param.CertKey);
    // The zero dates in param are stored as null in a new row and not as the year 1899.
    EXPECT_FALSE(status.value("LAST_MODIFIED_DATE").isValid());
    EXPECT_FALSE(status.value("LAST_EDIT_CHECK_DATE").isValid());
    // A new status row starts uncorrected, with reason 0 and "No".
    EXPECT_EQ(status.value("PY_REASON_CODE").toInt(), 0);
    EXPECT_EQ(status.value("PY_FORMS_CORRECTED").toString(), "No");

    EXPECT_EQ(enabled, std::vector<bool>{true});
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_EQ(reloads[0].category, "A"); // no catalogue row
    EXPECT_TRUE(reloads[0].numbers.isEmpty());
    EXPECT_TRUE(tp.prompts().shown().empty());
}

TEST_F(FormCloseTest, DatesAreWrittenOnlyWhenNotEmptyAndRepeatsStoreTheSame)
{
    const QDateTime checked(QDate(2003, 10, 1), QTime(9, 0));
    // This row has the key that the close writes to, so it must be updated in place. It holds
    // values that param does not carry, namely the reason and the correction flag, and these have
    // to survive.
    insertRow(tp.db(), "LEA_FORMS_STATUS", {{"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"COUNTY_ID", 41},
                                            {"SCHOOL_DISTRICT_ID", 68841}, {"SCHOOL_ID", 0}, {"FORM_NO", 24},
                                            {"LAST_EDIT_CHECK_DATE", checked}, {"PY_REASON_CODE", 3},
                                            {"PY_FORMS_CORRECTED", "Yes"}, {"NUM_RECORD", 9}});
    addClass(68841, 1, "K", 3);
    const QDateTime saved(QDate(2003, 11, 5), QTime(10, 30));
    param.LastModifiedDate = saved;
    FormClose::OnFormClose(param);
    const qint32 first = param.CertKey;
    // The first close has filled CERT_KEY. A second one must arrive at the same number, so a
    // stored key may not feed into its own recomputation.
    FormClose::OnFormClose(param);
    EXPECT_EQ(param.CertKey, first);
    EXPECT_EQ(param.CertKey, expectedCertificate());

    Recordset status = statusRow();
    ASSERT_EQ(status.RecordCount(), 1);
    EXPECT_EQ(status.value("LAST_EDIT_CHECK_DATE").toDateTime(), checked); // the zero date keeps it
    EXPECT_EQ(status.value("LAST_MODIFIED_DATE").toDateTime(), saved);
    EXPECT_EQ(status.value("NUM_RECORD").toInt(), 1);
    EXPECT_EQ(status.value("CERTIFICATE_NUMBER").toInt(), first);
    EXPECT_EQ(status.value("PY_REASON_CODE").toInt(), 3);
    EXPECT_EQ(status.value("PY_FORMS_CORRECTED").toString(), "Yes");

    // With a real date in param the stored check date is replaced, even when the status is written
    // alone without a full close.
    param.EditCheckDate = saved;
    FormClose::UpdateFormStatus(param);
    EXPECT_EQ(statusRow().value("LAST_EDIT_CHECK_DATE").toDateTime(), saved);
}

TEST_F(FormCloseTest, AFormWithoutRowsStoresZeros)
{
    // Stale figures from an earlier form; a close that finds no rows has to overwrite them with
    // zeros and not store them.
    param.NumRecord = 5;
    param.CertKey = 77;
    FormClose::OnFormClose(param);
    EXPECT_EQ(param.NumRecord, 0);
    EXPECT_EQ(param.CertKey, 0);
    Recordset status = statusRow();
    ASSERT_EQ(status.RecordCount(), 1);
    EXPECT_EQ(status.value("NUM_RECORD").toInt(), 0);
    EXPECT_EQ(status.value("CERTIFICATE_NUMBER").toInt(), 0);
}

TEST_F(FormCloseTest, TheFormsGridIsReloadedByNumberOrCategory)
{
    insertRow(tp.db(), "VKW_DARV_FORMS", {{"FORM_NO", 24}, {"FORM_NAME", "BRL_SD_CSP_NEW"}, {"CATEGORY", "R"}});
    insertRow(tp.db(), "VKW_DARV_FORMS", {{"FORM_NO", 30}, {"FORM_NAME", "SELPAADAALLOC"}, {"CATEGORY", "S"}});
    // Form 24 is reloaded through its catalogue category "R". Form 30 has a category too but is
    // reloaded by number, as are 29 and 31, which have no catalogue row. Form 99 has neither and
    // falls back to "A".
    struct Case { int formNo; QList<int> numbers; const char* category; } cases[] = {
        {24, {}, "R"}, {30, {30}, ""}, {29, {29}, ""}, {31, {31}, ""}, {99, {}, "A"},
    };
    for (const Case& c : cases) {
        // The vector belongs to the fixture and keeps growing, so it is emptied before each close
        // for the count of 1 to hold.
        reloads.clear();
        param.FormNo = c.formNo;
        FormClose::OnFormClose(param);
        ASSERT_EQ(reloads.size(), 1u);
        EXPECT_EQ(reloads[0].numbers, c.numbers) << c.formNo;
        EXPECT_EQ(reloads[0].category, c.category) << c.formNo;
    }
}

TEST_F(FormCloseTest, AFailureIsReportedAndTheMainWindowStillComesBack)
{
    addClass(68841, 1, "K", 3);
    // The trigger lets the row keys be written and then fails the insert of the status row. This
    // shows that both steps share one transaction: the keys are rolled back with it.
    tp.db().execute("CREATE TRIGGER refuse BEFORE INSERT ON LEA_FORMS_STATUS BEGIN SELECT RAISE(ABORT, 'refused'); END");
    param.NumRecord = 7;
    FormClose::OnFormClose(param); // Ignore at the error box
    ASSERT_EQ(tp.prompts().shown().size(), 1u);
    EXPECT_TRUE(tp.prompts().shown()[0].text.startsWith("The data could not be saved:\n"));
    EXPECT_TRUE(tp.prompts().shown()[0].text.contains("refused"));
    Recordset rows = classRows();
    rows.MoveFirst();
    EXPECT_FALSE(rows.value("CERT_KEY").isValid()); // the keys went back with the status row
    // The window must be enabled once and the grid reloaded once after a failure too, or the user
    // would be left with a disabled main window.
    EXPECT_EQ(enabled, std::vector<bool>{true});
    EXPECT_EQ(reloads.size(), 1u);

    tp.prompts().clear();
    // Here the failure comes from the missing data table and not from the status row, and it has
    // to end in the same single message.
    param.formname = "NO_SUCH_TABLE";
    FormClose::OnFormClose(param);
    ASSERT_EQ(tp.prompts().shown().size(), 1u);
    EXPECT_TRUE(tp.prompts().shown()[0].text.startsWith("The data could not be saved:\n"));
}
