/*
 * Checks how a form's counters, dates and prior-year columns are kept in LEA_FORMS_STATUS, one row
 * per LEA, period and form. UpdateCOEFormsStatus writes the row after a save and adds it if
 * missing, UpdateSetCOEFormsStatus changes an existing row after a delete, and LoadFormStatus
 * reads the counters back into a clsGlobalParam. StatusStore clears the edit check results, and
 * FormsStatusInit adds the rows a user group's forms still lack. The tests set values in param or
 * gGlobal(), make the call and read the table again.
 */
#include "LeaRows.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "framework/FormStatus.h"
#include "framework/FormsStatusInit.h"
#include "framework/StatusStore.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

class FormStatusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        param.ReportYear = 2003;
        param.ReportPeriod = 2;
        param.CountyID = 41;
        param.DistrictID = 68841;
        param.SchoolId = 0;
        param.FormNo = 21;
        // A negative key shows that the column holds a signed 32-bit number and gives it back
        // unchanged.
        param.CertKey = -1487142771;
        param.NumRecord = 3;
        param.NumError = 1;
        param.NumWarning = 2;
        param.LastModifiedDate = QDateTime(QDate(2003, 11, 5), QTime(10, 30));
        // One minute earlier than the modified date, so a mix-up of the two columns would fail a
        // comparison.
        param.EditCheckDate = QDateTime(QDate(2003, 11, 5), QTime(10, 29));
        // The form number is held both here and in param; a test that changes one changes the
        // other as well.
        gGlobal().FormNo = param.FormNo;
    }
    Recordset statusRows(const QString& where = {})
    {
        return clsDataAccess::read(tp.db(), "select * from LEA_FORMS_STATUS " + where +
                                                " order by FORM_NO, SCHOOL_ID");
    }
    void insertStatus(int formNo, int school, std::vector<std::pair<QString, QVariant>> more = {})
    {
        // The six key columns go in front of the given ones. Unlike insertLea, insertRow does not
        // merge equal names, so a key repeated in more would be listed twice in the INSERT.
        more.insert(more.begin(), {{"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"COUNTY_ID", 41},
                                   {"SCHOOL_DISTRICT_ID", 68841}, {"SCHOOL_ID", school}, {"FORM_NO", formNo}});
        insertRow(tp.db(), "LEA_FORMS_STATUS", more);
    }
    TestProgram tp{TestProgram::Data::SchemaOnly};
    clsGlobalParam param;
};

} // namespace

TEST_F(FormStatusTest, SaveAddsAMissingRow)
{
    // The second argument tells whether an edit check was run. With false the check date stays
    // null in a new row, although param carries one.
    FormStatus::UpdateCOEFormsStatus(param, false);
    Recordset rs = statusRows();
    ASSERT_EQ(rs.RecordCount(), 1);
    rs.MoveFirst();
    EXPECT_EQ(rs.value("CERTIFICATE_NUMBER").toInt(), -1487142771);
    EXPECT_EQ(rs.value("NUM_RECORD").toInt(), 3);
    EXPECT_EQ(rs.value("NUM_ERROR").toInt(), 1);
    EXPECT_EQ(rs.value("NUM_WARNING").toInt(), 2);
    EXPECT_EQ(rs.value("LAST_MODIFIED_DATE").toDateTime(), param.LastModifiedDate);
    EXPECT_FALSE(rs.value("LAST_EDIT_CHECK_DATE").isValid());
    // A new row starts with reason 0 and No rather than nulls, the same values a reset leaves
    // behind.
    EXPECT_EQ(rs.value("PY_REASON_CODE").toInt(), 0);
    EXPECT_EQ(rs.value("PY_FORMS_CORRECTED").toString(), "No");
    EXPECT_FALSE(rs.value("LAST_EXPORT_DATE").isValid());
    EXPECT_FALSE(rs.value("LAST_IMPORT_DATE").isValid());
}

TEST_F(FormStatusTest, SaveKeepsPriorYearColumnsAndDates)
{
    const QDateTime checked(QDate(2003, 10, 1), QTime(9, 0));
    // Values a save does not own; they must survive it, because param has nothing to replace them
    // with.
    insertStatus(21, 0, {{"PY_REASON_CODE", 2}, {"PY_FORMS_CORRECTED", "Yes"}, {"PY_CORRECTION_NOTE", "late"},
                         {"LAST_EXPORT_DATE", QDateTime(QDate(2003, 10, 2), QTime(0, 0))},
                         {"LAST_EDIT_CHECK_DATE", checked}});
    FormStatus::UpdateCOEFormsStatus(param, false);
    Recordset rs = statusRows();
    ASSERT_EQ(rs.RecordCount(), 1);
    rs.MoveFirst();
    EXPECT_EQ(rs.value("PY_REASON_CODE").toInt(), 2);
    EXPECT_EQ(rs.value("PY_CORRECTION_NOTE").toString(), "late");
    EXPECT_TRUE(rs.value("LAST_EXPORT_DATE").isValid());
    EXPECT_EQ(rs.value("LAST_EDIT_CHECK_DATE").toDateTime(), checked); // no edit check: kept
    // The same save with an edit check now replaces the date of 1 October with the one in param.
    FormStatus::UpdateCOEFormsStatus(param, true);
    rs = statusRows();
    rs.MoveFirst();
    EXPECT_EQ(rs.value("LAST_EDIT_CHECK_DATE").toDateTime(), param.EditCheckDate);
}

TEST_F(FormStatusTest, SmallSchoolFormsKeepTheirStatusInTheDistrictRow)
{
    for (int formNo : {110, 111, 112}) {
        param.FormNo = formNo;
        gGlobal().FormNo = formNo;
        // The save is made for school 501, yet the row is expected under school 0, the district's.
        param.SchoolId = 501;
        FormStatus::UpdateCOEFormsStatus(param, false);
        Recordset rs = statusRows(QStringLiteral("where FORM_NO = %1").arg(formNo));
        ASSERT_EQ(rs.RecordCount(), 1);
        rs.MoveFirst();
        EXPECT_EQ(rs.value("SCHOOL_ID").toInt(), 0);

        // A count other than the 3 just saved shows that the delete reached this row and did not
        // miss it by looking under school 501.
        param.NumRecord = 1;
        FormStatus::UpdateSetCOEFormsStatus(param, false); // the delete addresses the same row
        rs = statusRows(QStringLiteral("where FORM_NO = %1").arg(formNo));
        ASSERT_EQ(rs.RecordCount(), 1);
        rs.MoveFirst();
        EXPECT_EQ(rs.value("NUM_RECORD").toInt(), 1);
        // Back to 3, so the next form number starts from the same values.
        param.NumRecord = 3;

        // Writes the check date and the error count first, so that there is something for
        // clearEditCheck to remove.
        FormStatus::UpdateCOEFormsStatus(param, true);
        // The key names school 501 on purpose: the store must turn it into the district row by
        // itself, or the check results would stay.
        StatusStore(tp.db()).clearEditCheck(LeaKey{41, 68841, 501, 2003, 2, formNo}); // a failed calculation
        rs = statusRows(QStringLiteral("where FORM_NO = %1").arg(formNo));
        rs.MoveFirst();
        EXPECT_FALSE(rs.value("LAST_EDIT_CHECK_DATE").isValid()) << formNo;
        EXPECT_TRUE(rs.value("NUM_ERROR").isNull()) << formNo;
    }
}

TEST_F(FormStatusTest, DeleteSetsOrResetsAnExistingRowOnly)
{
    // Neither form of the call may add a row: with false it updates, with true it resets, and
    // without a row both do nothing.
    FormStatus::UpdateSetCOEFormsStatus(param, false);
    FormStatus::UpdateSetCOEFormsStatus(param, true);
    EXPECT_EQ(statusRows().RecordCount(), 0);

    insertStatus(21, 0, {{"NUM_ERROR", 4}, {"PY_REASON_CODE", 3}, {"PY_FORMS_CORRECTED", "Yes"},
                         {"LAST_IMPORT_DATE", QDateTime(QDate(2003, 9, 1), QTime(0, 0))}});
    // The lowest 32-bit value must pass through as an ordinary key.
    param.CertKey = INT_MIN;
    param.NumRecord = 2;
    FormStatus::UpdateSetCOEFormsStatus(param, false);
    Recordset rs = statusRows();
    rs.MoveFirst();
    EXPECT_EQ(rs.value("CERTIFICATE_NUMBER").toInt(), INT_MIN);
    EXPECT_EQ(rs.value("NUM_RECORD").toInt(), 2);
    // The row keeps its own 4 although param.NumError is 1: a delete writes the key, the record
    // count and the modified date, not the error count.
    EXPECT_EQ(rs.value("NUM_ERROR").toInt(), 4);
    EXPECT_EQ(rs.value("LAST_MODIFIED_DATE").toDateTime(), param.LastModifiedDate);

    // With true the values in param are ignored and the row is emptied, but it is not removed.
    FormStatus::UpdateSetCOEFormsStatus(param, true);
    rs = statusRows();
    rs.MoveFirst();
    for (const char* column : {"CERTIFICATE_NUMBER", "NUM_RECORD", "NUM_ERROR", "NUM_WARNING", "LAST_EDIT_CHECK_DATE",
                               "LAST_EXPORT_DATE", "LAST_MODIFIED_DATE", "LAST_IMPORT_DATE", "PY_CORRECTION_NOTE"})
        EXPECT_FALSE(rs.value(column).isValid()) << column;
    EXPECT_EQ(rs.value("PY_REASON_CODE").toInt(), 0);
    EXPECT_EQ(rs.value("PY_FORMS_CORRECTED").toString(), "No");
}

TEST_F(FormStatusTest, InitialisationAddsTheMissingRowsOfTheUsersForms)
{
    struct Form { int no; const char* category; const char* schd; const char* coe; const char* charter; const char* selpa; const char* periods; };
    const Form forms[] = {
        {21, "A", "Y", "N", "N", "N", "P-1, P-2, Annual"},
        {22, "A", "Y", "Y", "N", "N", "P-2"},
        {23, "A", "Y", "N", "N", "N", "Annual"},
        {30, "R", "S", "N", "N", "N", "P-2"},
        {45, "CA", "N", "N", "Y", "N", "P-2"},
        {49, "CA", "N", "Y", "N", "N", "P-2"},
        {90, "S", "N", "N", "N", "Y", "P-2"},
        {91, "T", "N", "Y", "N", "N", "P-2"},
    };
    for (const auto& f : forms)
        insertRow(tp.db(), "VKW_DARV_FORMS", {{"FORM_NO", f.no}, {"FORM_NAME", QString("F%1").arg(f.no)},
                                              {"CATEGORY", f.category}, {"SCHD", f.schd}, {"COE", f.coe},
                                              {"CHARTER", f.charter}, {"SELPA", f.selpa}, {"REPORTING_PERIOD", f.periods}});
    struct Case { int group; int district; bool charterView; const char* formNos; } cases[] = {
        {2, 68841, true, "21,22,49,90,91"},
        {3, 68841, true, "21,22,45,90"},
        {4, 68841, true, "45"},
        {4, 10413, true, "49"},
        {4, 68841, false, ""},
        {5, 68841, true, "90"},
        {7, 68841, true, "91"},
        {6, 68841, true, ""},
    };
    clsGlobalParam& g = gGlobal();
    g.ReportYear = 2003;
    g.ReportPeriod = 2;
    g.PeriodText = "P-2";
    g.CountyID = 41;
    g.SchoolId = 7;
    for (const auto& c : cases) {
        tp.db().execute("delete from LEA_FORMS_STATUS");
        // One row exists beforehand, for form 90 with reason 4. Added rows have reason 0, so the
        // query below can tell them from this one.
        insertRow(tp.db(), "LEA_FORMS_STATUS", {{"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"COUNTY_ID", 41},
                                                {"SCHOOL_DISTRICT_ID", c.district}, {"SCHOOL_ID", 7}, {"FORM_NO", 90},
                                                {"PY_REASON_CODE", 4}, {"PY_FORMS_CORRECTED", "Yes"}});
        g.LogonUserGroup = c.group;
        g.DistrictID = c.district;
        FormsStatusInit::Initialize_Forms_status(c.charterView);
        // A duplicate would appear as a repeated number in the joined list, for example 21,21,22.
        FormsStatusInit::Initialize_Forms_status(c.charterView); // a second run adds nothing
        QStringList made;
        Recordset rs = statusRows("where PY_REASON_CODE = 0 and SCHOOL_ID = 7 and PERIOD_ID = 2");
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            made << rs.value("FORM_NO").toString();
        QStringList expected = QString(c.formNos).split(',', Qt::SkipEmptyParts);
        // For group 5, whose one form is 90, this leaves an empty list: nothing is to be added.
        expected.removeAll("90"); // the existing row of form 90 keeps its correction
        EXPECT_EQ(made.join(','), expected.join(',')) << "group " << c.group << " district " << c.district;
        Recordset kept = statusRows("where FORM_NO = 90");
        kept.MoveFirst();
        EXPECT_EQ(kept.value("PY_REASON_CODE").toInt(), 4);
    }
}

// A window's counters come from the row of its own LEA and form; 0 and the
// zero date stand for a missing row or an empty column.
TEST_F(FormStatusTest, LoadingTheCountersReadsTheFormsOwnRow)
{
    // 30 December 1899 is day zero of OLE Automation dates, used here where a date column has no
    // value.
    const QDateTime zero(QDate(1899, 12, 30), QTime(0, 0));
    // The three rows differ in form or school, with 7, 9 and 11 records, so a lookup that ignored
    // part of the key could show a wrong count.
    insertStatus(21, 0, {{"NUM_RECORD", 7}, {"NUM_ERROR", 2}, {"LAST_MODIFIED_DATE", param.LastModifiedDate}});
    insertStatus(22, 0, {{"NUM_RECORD", 9}, {"NUM_WARNING", 5}, {"LAST_EDIT_CHECK_DATE", param.EditCheckDate}});
    insertStatus(21, 501, {{"NUM_RECORD", 11}});

    clsGlobalParam read;
    param.CopyTo(read);
    read.CertKey = 42;
    FormStatus::LoadFormStatus(read);
    EXPECT_EQ(read.NumRecord, 7);
    EXPECT_EQ(read.NumError, 2);
    EXPECT_EQ(read.NumWarning, 0);
    EXPECT_EQ(read.LastModifiedDate, param.LastModifiedDate);
    EXPECT_EQ(read.EditCheckDate, zero);
    EXPECT_EQ(read.CertKey, 42); // not a counter: left as it was

    // The object still holds 7 records and 2 errors from the first load, so the zeros below must
    // be written, not just left.
    read.FormNo = 23; // no row
    FormStatus::LoadFormStatus(read);
    EXPECT_EQ(read.NumRecord, 0);
    EXPECT_EQ(read.NumError, 0);
    EXPECT_EQ(read.LastModifiedDate, zero);
}
