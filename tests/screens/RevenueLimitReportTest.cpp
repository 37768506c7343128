/*
 * Prints the revenue-limit form of one charter school and checks the text of the result. SetUp
 * registers the report designer and inserts the school; store() adds its status row and period
 * row; print() fills the global parameters and runs mPrintForm inside printedBy, which hands back
 * the text and the faults. The school, district, county, year and form numbers in the inserts and
 * in print() have to agree. Global and print state are shared by the whole process, so the fixture
 * resets them around each test.
 */
#include "ScreenChecks.h"

#include "../printing/PdfText.h"

#include "support/TestProgram.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "printing/PrintState.h"
#include "printing/ReportFactory.h"
#include "printing/mPrintForm.h"
#include "screens/att_cs_rl/rptATT_CS_RL.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// One charter school's revenue-limit row printed through the print driver.
class RevenueLimitReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // print() overwrites many of the global parameters, so a full copy is kept for TearDown to
        // put back.
        saved = gGlobal();
        printState() = PrintState{};
        // Registered under the designer's own name, with a function that makes a new report object
        // on each call.
        ReportFactory::registerDesigner(rptATT_CS_RL::designerName(), [] { return std::make_unique<rptATT_CS_RL>(); });
        program.db().execute("INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME,"
                             " SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, CHARTER_NO) VALUES (2003, 41, 69005, 6110002,"
                             " 'Marrow', 'Alder Unified', 'Quillon Charter', 4, 312)");
    }
    void TearDown() override
    {
        gGlobal() = saved;
        printState() = PrintState{};
    }

    // Stores the school's status row and its row of the period with the columns given.
    void store(int period, const QString& assignments)
    {
        // The certificate number is stored as an integer and printed in hexadecimal: 0x1F2E3D4C
        // appears as "1F2E3D4C".
        program.db().execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                             " SCHOOL_ID, FORM_NO, NUM_RECORD, CERTIFICATE_NUMBER, LAST_MODIFIED_DATE)"
                             " VALUES (2003, ?, 41, 69005, 6110002, 41, 1, ?, '2003-10-02 09:00:00')",
                             {period, 0x1F2E3D4C});
        // Only the key columns are given; a test names just the values it cares about in the
        // assignments.
        program.db().execute("INSERT INTO ATT_CS_RL (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID)"
                             " VALUES (41, 69005, 2003, ?, 6110002)",
                             {period});
        // The text goes into the SQL as written and the update has no WHERE, so it changes every
        // row of the table. It relies on the table holding only the row inserted above.
        if (!assignments.isEmpty())
            program.db().execute("UPDATE ATT_CS_RL SET " + assignments);
    }

    Printed print(int period)
    {
        gGlobal().CountyID = 41;
        gGlobal().DistrictID = 69005;
        gGlobal().SchoolId = 6110002;
        gGlobal().ReportYear = 2003;
        gGlobal().ReportPeriod = period;
        gGlobal().FormNo = 41;
        gGlobal().formname = "ATT_CS_RL";
        gGlobal().FormDisplayTitle = "Charter School Revenue Limit";
        gGlobal().PeriodText = period == 3 ? "Annual" : "P-2";
        gGlobal().FiscalYearText = clsGlobalParam::fiscalYearText(2003);
        return printedBy(program.folder(), [&] {
            QString table = "ATT_CS_RL";
            mPrintForm(gGlobal(), table, false);
        });
    }

    TestProgram program{TestProgram::Data::SchemaOnly};
    clsGlobalParam saved;
};

// The answer is expected one blank after this text, so the tests join the two before searching.
const QString kCease = "Did the charter school cease operation during the current fiscal year?";

} // namespace

// The cease question prints at P-1 and P-2 with the row's answer, and not at
// Annual; the certificate line and the start date print at every period.
TEST_F(RevenueLimitReport, CeaseQuestionOnlyBeforeAnnual)
{
    struct Case {
        const char* label;
        int period;
        QVariant optionDay;
        const char* answer; // null: no cease line
    };
    // An unanswered question, stored as NULL, prints "No" just as 0 does. The Annual row has the
    // answer 1, which shows that the period and not an empty value hides the line.
    const Case cases[] = {
        {"P-1, ceased", 1, 1, "Yes"},
        {"P-2, not ceased", 2, 0, "No"},
        {"P-2, no answer", 2, QVariant(), "No"},
        {"Annual", 3, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one database and the updates name no row, so both tables are emptied to
        // leave each case just its own.
        program.db().execute("DELETE FROM ATT_CS_RL");
        program.db().execute("DELETE FROM LEA_FORMS_STATUS");
        store(c.period, "Dater = '2003-08-25 00:00:00'");
        // Bound as a parameter so that an empty QVariant is stored as NULL.
        program.db().execute("UPDATE ATT_CS_RL SET OptionDay = ?", {c.optionDay});
        const Printed printed = print(c.period);
        // Collapses runs of blanks and line breaks to one blank, so a caption wrapped over two
        // lines is still found.
        const QString text = printed.text.simplified();
        EXPECT_EQ(printed.faults, QStringList());
        EXPECT_TRUE(text.contains("Certificate Number: 1F2E3D4C")) << text.toStdString();
        EXPECT_TRUE(text.contains("Enter Date (month, day, year) that instruction commenced 8/25/2003"))
            << text.toStdString();
        // For Annual the search is for a short part of the question, so even a fragment of it
        // would fail.
        if (c.answer)
            EXPECT_TRUE(text.contains(kCease + " " + c.answer)) << text.toStdString();
        else
            EXPECT_FALSE(text.contains("cease operation")) << text.toStdString();
    }
}

namespace {

// The first line under each page's header but the first: a line of the form
// with its code standing apart, or a title; never the rest of a caption.
QStringList pageStartsCut(const QString& layoutText)
{
    // The first alternative wants a caption, at least three blanks and then a code, as in "Total
    // Kindergarten   A-1   (3.50)". A wrapped remainder such as "Intensive Reading" fits no
    // alternative and is reported as cut.
    static const QRegularExpression start("^(.*\\S\\s{3,}[ABC]-\\d+( .*)?|Regular Elementary.*|Extended Year ADA.*|"
                                          "Supplemental Instruction.*|Single Track|Multi Track|ADA Reported.*)$");
    QStringList cut;
    for (const QString& first : PdfText::bodyStarts(layoutText, "Certificate Number:"))
        if (!start.match(first).hasMatch())
            cut << first;
    return cut;
}

} // namespace

// Values in their lines' formats, dark cells left empty, every line of the
// three blocks once, and the detail over several pages without a line cut,
// also under a charter's two-line title.
TEST_F(RevenueLimitReport, EveryLinePrintsInItsFormat)
{
    // The funding type 'D' brings out the "Direct Funded Charter School -- Yes" title line checked
    // further down.
    program.db().execute("UPDATE TKM_LEAS SET CharterFundingType = 'D'");
    // The 77.7 goes into a column whose cell is dark on the form, so it must not show up in print.
    store(2, "ELEM_REGSCHL_KINDER = -3.5, HIGH_REGSCHL_KINDER = 77.7, ELEM_ADA_TOT = 1234.5,"
             " ELEM_GRADE1TO12_CUM_ENROLL = 1234, NRES_HIGH_ADA_TOT = 2.25, ELEM_SUMMERSCHL_INT_K4 = 4321,"
             " HIGH_SUPPL_INS_HR_TOT = 56789, NumberOfSchDayST = 180, CHECKSBEAppWa = 1,"
             " CNumberOfSchDayMT = 175, EG9to12ClassADA = 9.75");
    const Printed printed = print(2);
    EXPECT_EQ(printed.faults, QStringList());
    const QString text = printed.text.simplified();
    for (const char* expected :
         {"Total Kindergarten A-1 (3.50)", "A-23 1,234.50", "A-25 1,234", "A-48 2.25",
          "Grades K - 4 Elementary Intensive Reading B-6 4,321", "Total Supplemental Instructional Hours B-8 56,789",
          "June 30 C-1 180", "SBE Approved waiver 1", "C-2 175", "C-12 9.75"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains("77.7")) << "a dark cell prints no value";
    // Walks A-1 to A-50, B-1 to B-8 and C-1 to C-12, 70 codes in all.
    for (const QString& block : {QString("A-%1"), QString("B-%1"), QString("C-%1")})
        for (int n = 1; n <= (block.startsWith('A') ? 50 : block.startsWith('B') ? 8 : 12); ++n) {
            const QString code = block.arg(n);
            // Three blanks must come before the code and a blank or line end after it, so "A-1" is
            // not counted inside "A-10". This needs the text with its layout, since simplified()
            // would squeeze the blanks.
            const QRegularExpression standing("   " + code + "(?= |$)", QRegularExpression::MultilineOption);
            EXPECT_EQ(printed.text.count(standing), 1) << code.toStdString();
        }
    EXPECT_EQ(pageStartsCut(printed.text), QStringList());
    EXPECT_TRUE(text.contains("Direct Funded Charter School -- Yes"));
    const auto pages = QRegularExpression("Page 1 of (\\d+)").match(text);
    // The page count is read from the match below, so the test stops here if there is none.
    ASSERT_TRUE(pages.hasMatch());
    EXPECT_GE(pages.captured(1).toInt(), 3);
}
