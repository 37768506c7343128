/*
 * Tests SmallSchoolRules through tables of cases, mostly placed just inside and just outside a
 * limit. Warnings and date refusals are computed from plain arguments, while checkRefusal and the
 * ADA totals read a demo database that the test first alters with SQL. An empty refusal means the
 * entry may go on. Form numbers 110, 111 and 112 choose which limits apply, and form 21 is the
 * attendance form whose status row decides whether Check/Save can start.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "framework/LeaKey.h"
#include "screens/QStringPrint.h"
#include "screens/smallschools/SmallSchoolRules.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The small-school rules without a window: the save's warning limits, the
// approval date, and what Check/Save asks of the district before its edit check.
namespace {

const QString kNoAttendance = "No records in Attendance School District.\r\nCannot process edit check(s) now.";
const QString kNotPassed =
    "Attendance School District has not passed the edit check process.\r\nCannot process edit check(s) now.";
const QString kAdaBound = "Attendance School District ADA (Elementary + High) must be greater than 0 and less than "
                          "2501 to be eligible to complete this entry screen.\r\nCannot process edit check(s) now.";

// Fills the parameters for one district and period, leaving the form number to the caller. The SQL
// in the cases names the same district, 68841, so a change here must be made there too.
clsGlobalParam fennick(int formNo)
{
    clsGlobalParam g;
    g.CountyID = 41;
    g.DistrictID = 68841;
    g.ReportYear = 2003;
    g.ReportPeriod = 2;
    g.FormNo = formNo;
    return g;
}

} // namespace

TEST(SmallSchoolRules, CountAndAdaWarnAtTheirExactLimits)
{
    struct Case {
        int formNo;
        double count;
        double ada;
        bool countWarns;
        bool adaWarns;
    };
    // Values on both sides of the limits. Form 111 takes a count from 1 to 4, so 0.5 and 4.01
    // warn; form 110 takes 1 to 15, so 0.99 warns; form 112 also stops at 15 but accepts 0.01 and
    // warns at 0. The upper ADA limit lies at the half: 96.49 passes and 96.5 warns on form 111,
    // as do 286.49 and 286.5 on the other two.
    const Case cases[] = {
        {111, 1, 50, false, false},     {111, 4, 96.49, false, false}, {111, 0.5, 50, true, false},
        {111, 4.01, 50, true, false},   {111, 2, 96.5, false, true},   {111, 2, 0, false, true},
        {111, 2, 0.01, false, false},   {111, 0, 0, true, true},       {112, 0.01, 100, false, false},
        {112, 0, 100, true, false},     {112, 15, 286.49, false, false}, {112, 15.01, 286.5, true, true},
        {110, 0.99, 100, true, false},  {110, 1, 100, false, false},   {110, 15, 286.49, false, false},
        {110, 15.01, 286.5, true, true},
    };
    for (const Case& c : cases) {
        const QStringList w = SmallSchoolRules::warnings(c.formNo, c.count, c.ada);
        const QString at = QStringLiteral("form %1, count %2, ADA %3").arg(c.formNo).arg(c.count).arg(c.ada);
        // The size is asserted first because front() and back() need a filled list. The count
        // warning comes before the ADA warning; when there is one warning, both calls return it.
        ASSERT_EQ(w.size(), int(c.countWarns) + int(c.adaWarns)) << at;
        if (c.countWarns) {
            EXPECT_TRUE(w.front().contains("Number of FTE Certificated")) << at;
        }
        if (c.adaWarns) {
            EXPECT_TRUE(w.back().contains(" ADA should be greater than 0")) << at;
        }
    }
    EXPECT_EQ(SmallSchoolRules::warnings(111, 0, 0).front(),
              "Warning - The Number of FTE Certificated Teachers should be greater than 0 and less than or equal to 4.  "
              "You may enter more than 4, however, it will not increase the overall funding amounts.");
    // A count of 1 is within the limits of form 110, so the ADA warning stands first here.
    EXPECT_EQ(SmallSchoolRules::warnings(110, 1, 0).front(),
              "Warning - High School Continuation Education ADA should be greater than 0 and less than or equal to "
              "286.  You may enter more than 286, however, it will not increase the overall funding amounts.");
}

TEST(SmallSchoolRules, TheApprovalDateMustBeARealDateOfTheFiscalYear)
{
    const QString invalid = "Invalid date provided";
    const QString range = "Date Range should be between July 1st and June 30th of the current fiscal year.";
    struct Case {
        const char* typed;
        QString refusal;
        const char* after;
    };
    // Fiscal year 2003 runs from 07/01/2003 to 06/30/2004, both days included, and the day on
    // either side gets the range text. A month 13, a February 30 or an unfilled year is refused as
    // invalid before the range matters. Blanks in month and day are tolerated: "9_/5_/2003" is
    // accepted and becomes "09/05/2003".
    const Case cases[] = {
        {"__/__/____", invalid, "__/__/____"}, {"13/01/2003", invalid, "13/01/2003"},
        {"02/30/2004", invalid, "02/30/2004"}, {"07/01/2003", "", "07/01/2003"},
        {"06/30/2004", "", "06/30/2004"},     {"06/30/2003", range, "06/30/2003"},
        {"07/01/2004", range, "07/01/2004"},  {"9_/5_/2003", "", "09/05/2003"},
        {"10/01/20__", invalid, "10/01/20__"},
    };
    for (const Case& c : cases) {
        QString text = QString::fromLatin1(c.typed);
        // The text is passed by reference and may be rewritten, so its state after the call is
        // checked too; a refused date stays as typed.
        EXPECT_EQ(SmallSchoolRules::dateRefusal(text, 2003), c.refusal) << c.typed;
        EXPECT_EQ(text, QString::fromLatin1(c.after)) << c.typed;
    }
}

TEST(SmallSchoolRules, CheckSaveNeedsACheckedAttendanceFormAndADistrictAdaInBounds)
{
    struct Case {
        const char* what;
        int formNo;
        const char* change; // SQL on the demo
        QString refusal;
    };
    // 1500.25 + 1000.74 is 2500.99, the last two-decimal total below the bound. The case with
    // 1000.75 reaches 2501.00 and is refused.
    const char* total2500_99 = "UPDATE ATT_SD SET ELEM_REGSCHL_KINDER = 1500.25, ELEM_REGSCHL_GRADE1TO3 = 0, "
                               "ELEM_REGSCHL_GRADE4TO6 = 0, ELEM_REGSCHL_GRADE7TO8 = 0, ELEM_REGSCHL_OPP = 0, "
                               "ELEM_REGSCHL_HOME = 0, ELEM_SP_EDU_SP_DAY_CLASS = 0, HIGH_REGSCHL_GRADE9TO12 = 1000.74 "
                               "WHERE SCHOOL_DISTRICT_ID = 68841";
    // The attendance status is tested from several sides: a missing row or zero records gives the
    // first refusal; an error count that is empty or above zero, or a check older than the last
    // change, gives the second. Warnings and a missing modification date do not block. The ADA
    // bound then applies to forms 111 and 112, in a district that is flagged and not closed; form
    // 110 passes even with a total of 0.
    const Case cases[] = {
        {"the demo's checked attendance form", 111, nullptr, ""},
        {"no attendance status row", 111, "DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 21", kNoAttendance},
        {"attendance counts no rows", 112, "UPDATE LEA_FORMS_STATUS SET NUM_RECORD = 0 WHERE FORM_NO = 21", kNoAttendance},
        {"attendance with errors", 110, "UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 1 WHERE FORM_NO = 21", kNotPassed},
        {"attendance error count empty", 111, "UPDATE LEA_FORMS_STATUS SET NUM_ERROR = NULL WHERE FORM_NO = 21",
         kNotPassed},
        {"attendance checked a second before its change", 111,
         "UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = '2003-02-14 10:11:59' WHERE FORM_NO = 21", kNotPassed},
        {"no modification date", 111, "UPDATE LEA_FORMS_STATUS SET LAST_MODIFIED_DATE = NULL WHERE FORM_NO = 21", ""},
        {"warnings only", 111, "UPDATE LEA_FORMS_STATUS SET NUM_WARNING = 5 WHERE FORM_NO = 21", ""},
        {"total 2500.99", 111, total2500_99, ""},
        {"total 2501.00", 112,
         "UPDATE ATT_SD SET ELEM_REGSCHL_KINDER = 1500.25, ELEM_REGSCHL_GRADE1TO3 = 0, ELEM_REGSCHL_GRADE4TO6 = 0, "
         "ELEM_REGSCHL_GRADE7TO8 = 0, ELEM_REGSCHL_OPP = 0, ELEM_REGSCHL_HOME = 0, ELEM_SP_EDU_SP_DAY_CLASS = 0, "
         "HIGH_REGSCHL_GRADE9TO12 = 1000.75 WHERE SCHOOL_DISTRICT_ID = 68841",
         kAdaBound},
        {"total 0", 111,
         "UPDATE ATT_SD SET ELEM_REGSCHL_KINDER = 0, ELEM_REGSCHL_GRADE1TO3 = 0, ELEM_REGSCHL_GRADE4TO6 = 0, "
         "ELEM_REGSCHL_GRADE7TO8 = 0, ELEM_REGSCHL_OPP = 0, ELEM_REGSCHL_HOME = 0, ELEM_SP_EDU_SP_DAY_CLASS = 0 "
         "WHERE SCHOOL_DISTRICT_ID = 68841",
         kAdaBound},
        {"total 0 on the continuation form", 110,
         "UPDATE ATT_SD SET ELEM_REGSCHL_KINDER = 0, ELEM_REGSCHL_GRADE1TO3 = 0, ELEM_REGSCHL_GRADE4TO6 = 0, "
         "ELEM_REGSCHL_GRADE7TO8 = 0, ELEM_REGSCHL_OPP = 0, ELEM_REGSCHL_HOME = 0, ELEM_SP_EDU_SP_DAY_CLASS = 0 "
         "WHERE SCHOOL_DISTRICT_ID = 68841",
         ""},
        {"9000 in a district not flagged", 111,
         "UPDATE ATT_SD SET ELEM_REGSCHL_KINDER = 9000 WHERE SCHOOL_DISTRICT_ID = 68841; UPDATE TKM_LEAS SET "
         "EXCEPTION_SD_2501 = 0 WHERE SCHOOL_DISTRICT_ID = 68841",
         ""},
        {"9000 in a flagged district", 111, "UPDATE ATT_SD SET ELEM_REGSCHL_KINDER = 9000 WHERE SCHOOL_DISTRICT_ID = 68841",
         kAdaBound},
        {"flagged district row closed", 111,
         "UPDATE ATT_SD SET ELEM_REGSCHL_KINDER = 9000 WHERE SCHOOL_DISTRICT_ID = 68841; UPDATE TKM_LEAS SET "
         "STAT_TYPE = 'CLOSED' WHERE SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 0",
         ""},
    };
    for (const Case& c : cases) {
        // A fresh database for each case keeps one case's SQL from leaking into the next.
        TestProgram demo;
        // A null change leaves the demo data as it is. Two statements in one string are parted at
        // "; " and run one by one, so that pair of characters must not occur inside a statement.
        if (c.change)
            for (const QString& statement : QString::fromLatin1(c.change).split("; "))
                demo.db().execute(statement);
        EXPECT_EQ(SmallSchoolRules::checkRefusal(fennick(c.formNo), demo.db()), c.refusal) << c.what;
    }
}

TEST(SmallSchoolRules, AnEmptyAttendanceColumnCountsAsZeroInItsTotal)
{
    TestProgram demo;
    const LeaKey district = LeaKey::of(fennick(111));
    // 212.45 + 640.3 + 655.12 + 431.87 + 4.5 + 1.25 + 18.6, the extended-year column empty.
    EXPECT_NEAR(SmallSchoolRules::elementaryAda(demo.db(), district), 1964.09, 1e-9);
    // This column held 1.25, so the total drops from 1964.09 to 1962.84. In SQL a plain addition
    // with a NULL gives NULL, which would lose the other columns as well.
    demo.db().execute("UPDATE ATT_SD SET ELEM_REGSCHL_HOME = NULL WHERE SCHOOL_DISTRICT_ID = 68841");
    EXPECT_NEAR(SmallSchoolRules::elementaryAda(demo.db(), district), 1962.84, 1e-9);
    // The demo district has no high school ADA, which is why the zero-total cases above clear just
    // the elementary columns.
    EXPECT_EQ(SmallSchoolRules::highSchoolAda(demo.db(), district), 0.0);
    // With no attendance row at all the total is 0 and not an error.
    demo.db().execute("DELETE FROM ATT_SD");
    EXPECT_EQ(SmallSchoolRules::elementaryAda(demo.db(), district), 0.0);
}
