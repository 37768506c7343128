/*
 * Puts charter rows into the attendance table and checks the printed summary against them, one
 * user scope at a time. The constructor's rows are in place before a test body starts. Each scope
 * supplies the group, district and school to print for, and the condition under which the totals
 * are compared with the table. A second test removes one district's rows and expects no print.
 */
#include "CharterSummaryFixture.h"

// The charter revenue-limit summary in six sections for a county office, a
// district and a charter school; its grand totals against the entry rows.
namespace {

class CharterRevenueLimitSummaryTest : public CharterSummaryFixture {
protected:
    CharterRevenueLimitSummaryTest()
    {
        // The rows of 99s differ from the reported ones in period, year or county, so a total that
        // takes one in stands out. The county's elementary kindergarten is 10.5 + 4 + 20 + 0.25 =
        // 34.75, and one stray row would make it 133.75. The NULLs must count as nothing in a sum.
        program.db().executeScript(
            "INSERT INTO ATT_CS_RL (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, ELEM_REGSCHL_KINDER,"
            " HIGH_REGSCHL_KINDER, ADAClassEK, NRES_ELEM_KINDER, ELEM_SUPPL_INS_HR_TOT, HIGH_SUPPL_INS_HR_TOT) VALUES"
            " (2003, 1, 41, 100, 5001, 10.5, 1.25, 3, 2, 100, 20),"
            " (2003, 1, 41, 100, 5003, 4, NULL, 1.5, NULL, 7, NULL),"
            " (2003, 1, 41, 200, 6001, 20, 2, NULL, 0.5, 1000, 1),"
            " (2003, 1, 41, 200, 6002, 0.25, 0.75, 2.25, 1, NULL, 3),"
            " (2003, 2, 41, 100, 5001, 99, 99, 99, 99, 99, 99), (2002, 1, 41, 100, 5001, 99, 99, 99, 99, 99, 99),"
            " (2003, 1, 36, 900, 9001, 99, 99, 99, 99, 99, 99);");
    }
};

TEST_F(CharterRevenueLimitSummaryTest, EachUserGroupGetsItsScopeInSixSections)
{
    for (const Scope& c : schoolScopes()) {
        SCOPED_TRACE(c.group);
        const QStringList texts =
            expectSections(summaryOf(c.group, c.district, c.school, {41}), "Charter Revenue Limit\t\t\t", 6, c.shown, c.hidden);
        // Without sections, texts[0] would read past the end of the list.
        if (texts.isEmpty())
            continue;
        for (const char* expected : {"Charter School Revenue Limit ADA", "County: Marrow", "A-1 A-2 A-3",
                                     "E - Elementary H - High T - Total"})
            EXPECT_TRUE(texts[0].contains(QString::fromLatin1(expected))) << expected;
        expectTotals(texts[0], 0, "ATT_CS_RL", "ELEM_REGSCHL_KINDER", "HIGH_REGSCHL_KINDER", c.condition);
        expectTotals(texts[0], 1, "ATT_CS_RL", "AdaClassEK", "AdaClassHK", c.condition);
        EXPECT_TRUE(texts[2].contains("A-21 A-22 A-23 A-24 A-25 A-26")) << texts[2].toStdString();
        expectTotals(texts[2], 5, "ATT_CS_RL", "NRES_ELEM_KINDER", "NRES_HIGH_KINDER", c.condition);
        EXPECT_TRUE(texts[5].contains("B-1 B-2 B-3 B-4 B-5 B-6 B-7 B-8")) << texts[5].toStdString();
        expectTotals(texts[5], 7, "ATT_CS_RL", "ELEM_SUPPL_INS_HR_TOT", "HIGH_SUPPL_INS_HR_TOT", c.condition, true);
    }
}

TEST_F(CharterRevenueLimitSummaryTest, NoRowsOrAnotherUserGroupPrintNothing)
{
    expectNothingPrinted(41, "\tCharter Revenue Limit\t\t\t",
                         "DELETE FROM ATT_CS_RL WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 1 AND SCHOOL_DISTRICT_ID = 200");
}

} // namespace
