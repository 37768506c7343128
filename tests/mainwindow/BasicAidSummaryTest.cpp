/*
 * Prints the summary for a logon and compares the text of the page with sums taken from the CS_BA
 * rows by a separate query. The constructor seeds those rows; linesOf adds up the ones in scope
 * and formats them as printed, printedPage runs the print and checks what the layouts share, and
 * expectInOrder looks for the computed lines from top to bottom. The rows filled with 99 belong to
 * another period, year or county, so a 99.00 on a page means that a row out of scope was printed.
 */
#include "CharterSummaryFixture.h"

#include "data/clsDataAccess.h"

// The basic aid supplement's summary by district of residence, on the layout
// of each logon user group; its lines and totals against the entry rows.
namespace {

class BasicAidSummaryTest : public CharterSummaryFixture {
protected:
    BasicAidSummaryTest()
    {
        // The flag is cleared on the rows of every year, because one flagged row of any year takes
        // a district out of the county office's summary. Some of the values inserted are NULL, to
        // show that the sums count them as 0.
        program.db().executeScript(
            "UPDATE TKM_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = 0;"
            "INSERT INTO CS_BA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID,"
            " RES_SCHOOL_DISTRICT_ID, RES_COUNTY_NAME, RES_SCHOOL_DISTRICT_NAME, ADA_TOT, ClassADA, SpEdRegADA, ClassADASpEd,"
            " ExtyrADA, ClassADAExtYr) VALUES"
            " (2003, 1, 41, 100, 5001, 41, 100, 'Marrow', 'Alder Elementary', 10.5, 8, 1.25, 1, 2, 1.5),"
            " (2003, 1, 41, 100, 5001, 41, 200, 'Marrow', 'Birch Unified', 4, 3, NULL, NULL, 0.5, 0.25),"
            " (2003, 1, 41, 100, 5001, 36, 900, 'Quillon', 'Quillon Unified', 2, 2, 0.5, 0.5, NULL, NULL),"
            " (2003, 1, 41, 100, 5003, 41, 100, 'Marrow', 'Alder Elementary', 6, 5.5, 0.75, 0.5, 1, 1),"
            " (2003, 1, 41, 200, 6001, 41, 200, 'Marrow', 'Birch Unified', 20, 15, 2, 1.5, 3, 2.5),"
            " (2003, 1, 41, 200, 6001, 36, 900, 'Quillon', 'Quillon Unified', 1.25, 1, NULL, NULL, NULL, NULL),"
            " (2003, 1, 41, 200, 6002, 36, 901, 'Quillon', 'Quillon East', 3, 2.25, 0.25, 0.25, 0.5, 0.5),"
            " (2003, 1, 41, 200, 6002, 41, 200, 'Marrow', 'Birch Unified', 7, 6, 1, 1, 1, 1),"
            " (2003, 2, 41, 200, 6001, 41, 200, 'Marrow', 'Birch Unified', 99, 99, 99, 99, 99, 99),"
            " (2002, 1, 41, 200, 6001, 41, 200, 'Marrow', 'Birch Unified', 99, 99, 99, 99, 99, 99),"
            " (2003, 1, 36, 900, 9001, 41, 200, 'Marrow', 'Birch Unified', 99, 99, 99, 99, 99, 99);");
    }

    // Per group of the entry rows in scope: its first fields (as printed) and the sums of the six values.
    QStringList linesOf(const QString& fields, const QString& condition, const QString& groupBy)
    {
        QStringList out;
        // SQLite's TOTAL gives 0.0 where SUM would give NULL, as for district 100's residents of
        // 900, who have no ExtyrADA at all. The grouping also sets the order, so the lines come
        // back sorted by key.
        Recordset rows = clsDataAccess::read(
            program.db(),
            QStringLiteral("SELECT %1, TOTAL(ADA_TOT), TOTAL(ClassADA), TOTAL(SpEdRegADA), TOTAL(ClassADASpEd), TOTAL(ExtyrADA),"
                           " TOTAL(ClassADAExtYr) FROM CS_BA WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 1 AND COUNTY_ID = 41"
                           " AND (%2) GROUP BY %3 ORDER BY %3")
                .arg(fields, condition, groupBy));
        // Counts the key columns by their commas, so a field passed in must not contain one
        // itself. "RES_SCHOOL_DISTRICT_ID, RES_SCHOOL_DISTRICT_NAME" has one comma: columns 0 and
        // 1 are taken as they are, and the six sums after them go through amount.
        const int keys = int(fields.count(QLatin1Char(',')) + 1);
        rows.forEachRow([&](Recordset& r) {
            QStringList words;
            for (int i = 0; i < r.fieldCount(); ++i)
                words << (i < keys ? r.value(i).toString() : amount(r.value(i).toDouble()));
            out << words.join(QLatin1Char(' '));
        });
        return out;
    }

    // The texts in this order on the page.
    static void expectInOrder(const QString& page, const QStringList& texts)
    {
        // Moves past each text found, so a text listed twice has to occur twice. One that is
        // missing is reported and leaves the position alone, and the search goes on with the next.
        qsizetype from = 0;
        for (const QString& t : texts) {
            const qsizetype at = page.indexOf(t, from);
            EXPECT_GE(at, 0) << t.toStdString() << "\n" << page.toStdString();
            if (at >= 0)
                from = at + t.size();
        }
    }

    QString printedPage(int group, int district, int school)
    {
        const QString log = summaryOf(group, district, school, {50});
        EXPECT_TRUE(log.contains("\r\n\tBasic Aid Supplement\t\t\t\t - Report Printed\r\n\r\n")) << log.toStdString();
        EXPECT_EQ(pdf->faults, QStringList());
        // Read before the texts are cleared. The clearing lets a test print a second time and
        // again find exactly one page.
        const QStringList texts = pages();
        pdf->texts.clear();
        EXPECT_EQ(texts.size(), 1);
        // Yields an empty string when nothing was printed, so the checks below fail with a message
        // instead of reading past the list.
        const QString page = texts.value(0);
        for (const char* expected : {"Basic Aid Supplement ADA", "County: Marrow", "A-1 A-2 A-3 A-4 A-5 A-6", "Page 1 of 1"})
            EXPECT_TRUE(page.contains(QString::fromLatin1(expected))) << expected << "\n" << page.toStdString();
        for (const char* unexpected : {"99.00", "Section", "Grand Total", "E - Elementary"})
            EXPECT_FALSE(page.contains(QString::fromLatin1(unexpected))) << unexpected << "\n" << page.toStdString();
        return page;
    }
};

// Ends in a space, so that the sums can be appended directly.
const QString kTotal = QStringLiteral("Total ADA and Classroom based ADA ");

// A county office: per district its counties of residence, a line per district
// of residence with its sums, and the district's total.
TEST_F(BasicAidSummaryTest, ACountyOfficeGetsEveryDistrictByDistrictOfResidence)
{
    const QString page = printedPage(2, 10413, 0);
    EXPECT_FALSE(page.contains("District:")) << page.toStdString();
    const QString byResidence = QStringLiteral("SCHOOL_DISTRICT_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID");
    for (int district : {100, 200}) {
        const QString scope = QStringLiteral("SCHOOL_DISTRICT_ID = %1").arg(district);
        // Grouping by district of residence and not by school merges the charter schools: for
        // residents of district 100, the 10.5 of school 5001 and the 6 of school 5003 become one
        // 16.5.
        const QStringList lines = linesOf("RES_SCHOOL_DISTRICT_ID, RES_SCHOOL_DISTRICT_NAME", scope, byResidence);
        // The district's heading and its first county of residence are expected as one run of
        // text.
        QStringList expected{district == 100 ? QStringLiteral("100 Alder Elementary 36 Quillon")
                                             : QStringLiteral("200 Birch Unified 36 Quillon")};
        // The patterns sort the lines by county of residence: "^90" takes districts 900 and 901 of
        // county 36, "^[12]" takes 100 and 200 of county 41. For the total, section drops the
        // leading key: district 200's line starts with 200, 31.25 and 24.25, and what follows the
        // 200 is put after the label.
        expected << lines.filter(QRegularExpression("^90")) << QStringLiteral("41 Marrow") << lines.filter(QRegularExpression("^[12]"))
                 << kTotal + linesOf("SCHOOL_DISTRICT_ID", scope, "SCHOOL_DISTRICT_ID").value(0).section(' ', 1);
        expectInOrder(page, expected);
    }
    // Alder Charter's and Alder Middle's residents of Alder Elementary on one line.
    EXPECT_TRUE(page.contains("100 Alder Elementary 16.50 13.50 2.00 1.50 3.00 2.50")) << page.toStdString();
}

// A district: its counties and districts of residence and its total, without a
// district band; a charter school: a line per entry row under each county of
// residence and the county of residence's total.
TEST_F(BasicAidSummaryTest, ADistrictAndACharterSchoolGetTheirOwnRows)
{
    QString page = printedPage(3, 200, 0);
    EXPECT_TRUE(page.contains("District: Birch Unified")) << page.toStdString();
    // This is the run of text that heads the district on the county office's page.
    EXPECT_FALSE(page.contains("200 Birch Unified 36")) << page.toStdString();
    EXPECT_FALSE(page.contains("Alder")) << page.toStdString();
    const QString scope = QStringLiteral("SCHOOL_DISTRICT_ID = 200");
    // The condition splits the lines by county here: 900 and 901 under Quillon, then 200 under
    // Marrow with 20 + 7 = 27 as its first sum. One total for the whole district closes the page.
    expectInOrder(page, QStringList{"36 Quillon"}
                            + linesOf("RES_SCHOOL_DISTRICT_ID, RES_SCHOOL_DISTRICT_NAME", scope + " AND RES_COUNTY_ID = 36",
                                      "RES_SCHOOL_DISTRICT_ID")
                            + QStringList{"41 Marrow"}
                            + linesOf("RES_SCHOOL_DISTRICT_ID, RES_SCHOOL_DISTRICT_NAME", scope + " AND RES_COUNTY_ID = 41",
                                      "RES_SCHOOL_DISTRICT_ID")
                            + QStringList{kTotal + linesOf("SCHOOL_DISTRICT_ID", scope, "SCHOOL_DISTRICT_ID").value(0).section(' ', 1)});

    page = printedPage(4, 200, 6002);
    EXPECT_TRUE(page.contains("District: Birch Unified : Birch Academy")) << page.toStdString();
    // The school number is printed with zeros in front, to seven digits.
    EXPECT_TRUE(page.contains("CDS CODE 41 200 0006002")) << page.toStdString();
    EXPECT_FALSE(page.contains("Birch Charter")) << page.toStdString();
    QStringList expected;
    for (int county : {36, 41}) {
        // The page has a line per entry row while linesOf groups by district of residence. The two
        // agree because school 6002 has a single row for each district, 901 and 200; a second row
        // for either would need a different expectation.
        const QString rows = QStringLiteral("SCHOOL_ID = 6002 AND RES_COUNTY_ID = %1").arg(county);
        // Each county closes with its own total, 3 for county 36 and 7 for county 41 in the first
        // value, after the county number is cut off.
        expected << QStringLiteral("%1 %2").arg(county).arg(county == 36 ? "Quillon" : "Marrow")
                 << linesOf("RES_SCHOOL_DISTRICT_ID, RES_SCHOOL_DISTRICT_NAME", rows, "RES_SCHOOL_DISTRICT_ID")
                 << kTotal + linesOf("RES_COUNTY_ID", rows, "RES_COUNTY_ID").value(0).section(' ', 1);
    }
    expectInOrder(page, expected);
}

// Districts that fill their charter schools' data, flagged on a row of any
// year, are left out of the county office's summary.
TEST_F(BasicAidSummaryTest, ACountyOfficeLeavesOutTheDistrictsThatFillTheData)
{
    // Flags a row of 2002 although the print is for 2003. The test needs a TKM_LEAS row of that
    // year for district 100, since the update would otherwise change nothing.
    program.db().execute("UPDATE TKM_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = -1 WHERE FISCAL_YEAR = 2002 AND SCHOOL_DISTRICT_ID = 100");
    const QString page = printedPage(2, 10413, 0);
    // No row of district 200 names Alder as the residence, so the name could only come from
    // district 100's own rows.
    EXPECT_FALSE(page.contains("Alder")) << page.toStdString();
    EXPECT_TRUE(page.contains("200 Birch Unified")) << page.toStdString();
}

TEST_F(BasicAidSummaryTest, NoRowsOrAnotherUserGroupPrintNothing)
{
    // The statement deletes the four rows of district 200 that are in scope and leaves its rows of
    // period 2 and of 2002, which must not be printed in their place.
    expectNothingPrinted(50, "\tBasic Aid Supplement\t\t\t\t",
                         "DELETE FROM CS_BA WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 1 AND SCHOOL_DISTRICT_ID = 200");
}

} // namespace
