/*
 * Checks the charter block-grant summary by working out its grand totals a second time from the
 * entry rows with SQL and comparing them with the printed columns. The constructor seeds rows of
 * record types 1, 11 and 2 for several schools, plus rows of another period, year and county that
 * must stay out. The scopes come from the fixture, and each brings the SQL condition that limits
 * the expected sums to what its user may see.
 */
#include "CharterSummaryFixture.h"

// The charter block-grant summary: nine sections from a school's resident,
// non-resident and hours rows, for a county office, a district and a charter
// school; its grand totals against the entry rows.
namespace {

class CharterBlockGrantSummaryTest : public CharterSummaryFixture {
protected:
    CharterBlockGrantSummaryTest()
    {
        // The last three rows carry 99 throughout and differ in period, year or county. If one
        // leaked in, the totals would be plainly off: Kinder1 of type 1 in county 41 is 10.5 + 4 +
        // 20 = 34.5, and a single stray row would make it 133.5.
        program.db().executeScript(
            "INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID,"
            " RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO, Kinder1, G9to121, Kinder2, G1to32, G7to82, G9to122, RES_ELEM_ADA_TOT,"
            " RES_HIGH_SP_ED_56836_9TO12, ELEM_SUPPL_INS_HR_TOT, HIGH_SUPPL_INS_HR_TOT) VALUES"
            " (2003, 1, 41, 100, 5001, 41, 100, 1, 43, 10.5, 1.25, 1, 2, 0.5, 0.25, 14.5, NULL, NULL, NULL),"
            " (2003, 1, 41, 100, 5001, 41, 100, 11, 43, 3, NULL, NULL, 1, NULL, NULL, 4, 0.75, NULL, NULL),"
            " (2003, 1, 41, 100, 5001, 41, 100, 2, 43, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 120, 30),"
            " (2003, 1, 41, 100, 5003, 41, 100, 1, 43, 4, NULL, NULL, NULL, 3, NULL, 7, 1.5, NULL, NULL),"
            " (2003, 1, 41, 200, 6001, 41, 200, 1, 45, 20, 2, 0.25, NULL, NULL, 1, 23.25, NULL, NULL, NULL),"
            " (2003, 1, 41, 200, 6001, 41, 200, 11, 45, 1.5, 0.5, NULL, NULL, NULL, NULL, 2, 2.5, NULL, NULL),"
            " (2003, 1, 41, 200, 6001, 41, 200, 2, 45, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 7, 1),"
            " (2003, 1, 41, 200, 6002, 41, 200, 11, 45, 0.25, NULL, NULL, NULL, NULL, NULL, 0.25, NULL, NULL, NULL),"
            " (2003, 2, 41, 100, 5001, 41, 100, 1, 43, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99),"
            " (2002, 1, 41, 100, 5001, 41, 100, 1, 43, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99),"
            " (2003, 1, 36, 900, 9001, 36, 900, 1, 45, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99);");
    }

    // The grand totals of a column from the rows of a record type in scope.
    void expectTypeTotals(const QString& page, int column, int type, const char* e, const char* h, const QString& scope)
    {
        // e and h are SQL expressions for the two totals of a column, with NULL for one that has
        // no source. The type is put in front of the scope, as in TYPE = 11 AND followed by the
        // condition.
        expectTotals(page, column, "ATT_CS_BG_U", e, h, QStringLiteral("TYPE = %1 AND ").arg(type) + scope);
    }
};

TEST_F(CharterBlockGrantSummaryTest, EachUserGroupGetsItsScopeInNineSections)
{
    for (const Scope& c : schoolScopes()) {
        SCOPED_TRACE(c.group);
        const QStringList texts =
            expectSections(summaryOf(c.group, c.district, c.school, {43}), "Charter Block Grant\t\t\t", 9, c.shown, c.hidden);
        // The checks below index up to texts[8], so an empty list has to be skipped.
        if (texts.isEmpty())
            continue;
        EXPECT_TRUE(texts[0].contains("A-1 A-2 A-3 A-4 A-5 A-6 A-7 A-8 ")) << texts[0].toStdString();
        EXPECT_TRUE(texts[3].contains("A-22 A-23 A-24 A-26 A-27 A-28 A-29")) << texts[3].toStdString();
        EXPECT_TRUE(texts[8].contains("C-3 C-4 C-5 C-6 C-7 C-8 C-9")) << texts[8].toStdString();
        expectTypeTotals(texts[0], 0, 1, "Kinder1", "NULL", c.condition);
        expectTypeTotals(texts[1], 0, 1, "NULL", "G9to121", c.condition);
        // A sum in SQL is NULL as soon as one part is, hence the COALESCE around each part. School
        // 5001 gives 1 + 2 + 0 + 0.5 = 3.5, with nothing entered in G4to62.
        expectTypeTotals(texts[1], 2, 1, "COALESCE(Kinder2, 0) + COALESCE(G1to32, 0) + COALESCE(G4to62, 0) + COALESCE(G7to82, 0)",
                     "G9to122", c.condition);
        expectTypeTotals(texts[2], 0, 1, "RES_ELEM_ADA_TOT", "RES_HIGH_ADA_TOT", c.condition);
        // This section holds both kinds of rows: its first columns come from type 1, and type 11
        // starts at column 3.
        expectTypeTotals(texts[2], 3, 11, "Kinder1", "NULL", c.condition);
        expectTypeTotals(texts[4], 6, 11, "RES_ELEM_ADA_TOT", "RES_HIGH_ADA_TOT", c.condition);
        expectTypeTotals(texts[6], 2, 1, "NULL", "RES_HIGH_SP_ED_56836_9TO12", c.condition);
        expectTypeTotals(texts[7], 4, 11, "NULL", "RES_HIGH_SP_ED_56836_9TO12", c.condition);
        expectTypeTotals(texts[8], 6, 2, "ELEM_SUPPL_INS_HR_TOT", "HIGH_SUPPL_INS_HR_TOT", c.condition);
    }
}

TEST_F(CharterBlockGrantSummaryTest, NoRowsOrAnotherUserGroupPrintNothing)
{
    // Removes the current rows of district 200 and leaves those of other districts, years and
    // periods, none of which may be printed in their place.
    expectNothingPrinted(43, "\tCharter Block Grant\t\t\t",
                         "DELETE FROM ATT_CS_BG_U WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 1 AND SCHOOL_DISTRICT_ID = 200");
}

} // namespace
