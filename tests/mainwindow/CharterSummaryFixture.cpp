/*
 * Fills a small database with charter schools and their forms, prints charter summaries from it
 * and compares the printed text with sums taken straight from the tables. A summary is started
 * either from the window's print command or directly through SummaryReports, and both ways return
 * the status log while the page texts collect in pdf. The check methods then read log and pages;
 * expectSections also empties the collected texts, so it has to follow each print before the next
 * one is checked.
 */
#include "CharterSummaryFixture.h"

#include "printing/PdfText.h"
#include "printing/SummaryReports.h"

CharterSummaryFixture::CharterSummaryFixture()
{
    // The status rows come from a cross join: each 2003 LEA of county 41 gets one row for each of
    // forms 41, 43 and 50. The Quillon school of county 36 gets none, and its name serves as a
    // text that must stay out of the county's pages.
    program.db().executeScript(
        "INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME,"
        " SCHOOL_NAME, LEA_TYPE, CHARTER_ID, STAT_TYPE, CS_BA_CHARTER_FILL_BY_DIST) VALUES"
        " (2003, 41, 200, 6001, 'Marrow', 'Birch Unified', 'Birch Charter', 4, 'Y', 'OPEN', 0),"
        " (2003, 41, 200, 6002, 'Marrow', 'Birch Unified', 'Birch Academy', 4, 'Y', 'OPEN', 0),"
        " (2003, 36, 900, 9001, 'Quillon', 'Quillon Unified', 'Quillon Charter', 4, 'Y', 'OPEN', 0);"
        "INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER,"
        " SELPA, REPORTING_PERIOD, FY_2003, PROGRAM_TYPE, SELECTED) VALUES"
        " (41, 'ATT_CS_RL', 'Charter Revenue Limit', 'Charter School Revenue Limit ADA', 'A', 'Y', 'N', 'Y', 'N',"
        " 'P-1,P-2,Annual', 'Y', 1, 'No'),"
        " (43, 'ATT_CS_BG_U', 'Charter Block Grant', 'Charter School Block Grant ADA', 'A', 'Y', 'N', 'Y', 'N',"
        " 'P-1,P-2,Annual', 'Y', 1, 'No'),"
        " (50, 'CS_BA', 'Basic Aid Supplement', 'Basic Aid Supplement ADA', 'A', 'Y', 'N', 'Y', 'N',"
        " 'P-1,P-2,Annual', 'Y', 1, 'No');"
        "INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,"
        " PY_REASON_CODE, PY_FORMS_CORRECTED) SELECT 2003, 1, 41, l.SCHOOL_DISTRICT_ID, l.SCHOOL_ID, f.FORM_NO, 0, 'No'"
        " FROM TKM_LEAS l, VKW_DARV_FORMS f WHERE l.FISCAL_YEAR = 2003 AND l.COUNTY_ID = 41 AND f.FORM_NO IN (41, 43, 50);");
}

const std::vector<CharterSummaryFixture::Scope>& CharterSummaryFixture::schoolScopes()
{
    // The rows narrow from the county to one district to one school. Each condition is SQL for
    // sumOf, so the expected totals cover the same entry rows as the printed scope. The hidden
    // texts include names from the next wider scope, such as Alder for Birch Unified.
    static const std::vector<Scope> scopes = {
        {2, 10413, 0, "1 = 1",
         {"100 Alder Elementary", "0005001 Alder Charter", "0005003 Alder Middle", "200 Birch Unified",
          "0006001 Birch Charter", "0006002 Birch Academy", "CDS CODE 41", "County: Marrow"},
         {"District:", "99.00", "Quillon"}},
        {3, 200, 0, "SCHOOL_DISTRICT_ID = 200",
         {"District: Birch Unified", "CDS CODE 41 200", "0006001 Birch Charter", "0006002 Birch Academy"},
         {"200 Birch Unified", "Alder", "99.00"}},
        {4, 200, 6001, "SCHOOL_ID = 6001",
         {"District: Birch Unified : Birch Charter", "CDS CODE 41 200 0006001"},
         {"0006001 Birch Charter", "Academy", "Alder", "99.00"}},
    };
    return scopes;
}

QString CharterSummaryFixture::summaryOf(int group, int district, int school, std::initializer_list<int> forms)
{
    // A charter logon skips the window and its district view and prints directly.
    if (group == 4)
        return printedBy(group, district, school, forms);
    logon(group, district, school);
    // The district view of the own district, or of Alder Elementary.
    gGlobal().UserGroup = 3;
    model.Form_Load();
    // A district logon selects itself and other groups select district 100. The selection has to
    // come before the forms are picked and before the LEA in work is moved to 300 below.
    selectLea(group == 3 ? district : 100);
    for (int form : forms)
        selectForm(form);
    // A Reports run moved the LEA in work.
    gGlobal().DistrictID = 300;
    gGlobal().SchoolId = 0;
    return run("mnuNew_SummaryPrint");
}

QString CharterSummaryFixture::printedBy(int group, int district, int school, std::initializer_list<int> forms)
{
    logon(group, district, school);
    // The LEA in work is set to a district other than the logon's, so a print that took its scope
    // from DistrictID would show the wrong names.
    gGlobal().DistrictID = 300;
    gGlobal().SchoolId = 0;
    return SummaryReports::run(program.db(), forms, gGlobal(), QDateTime::currentDateTime());
}

double CharterSummaryFixture::sumOf(const QString& table, const QString& expression, const QString& condition)
{
    // TOTAL gives 0.0 where SUM would give NULL, so a condition that matches no row yields 0. The
    // parentheses keep an OR inside the condition from escaping the year, period and county
    // filter.
    return dbText(QStringLiteral("SELECT TOTAL(%1) FROM %2 WHERE FISCAL_YEAR = 2003 AND PERIOD_ID = 1 AND COUNTY_ID = 41 AND (%3)")
                      .arg(expression, table, condition))
        .toDouble();
}

QStringList CharterSummaryFixture::pages() const
{
    QStringList out;
    for (const QString& t : pdf->texts)
        out << PdfText::squeezed(t);
    return out;
}

QStringList CharterSummaryFixture::expectSections(const QString& log, const QString& printedLine, int count,
                                                  const std::vector<const char*>& shown,
                                                  const std::vector<const char*>& hidden)
{
    EXPECT_TRUE(log.contains("\r\n\t" + printedLine + " - Report Printed\r\n\r\n")) << log.toStdString();
    EXPECT_EQ(log.count("\t" + printedLine), 1);
    // The pages are copied before the output is emptied; the checks below work on the copy.
    const QStringList texts = pages();
    EXPECT_EQ(pdf->faults, QStringList());
    pdf->texts.clear();
    pdf->faults.clear();
    // Returns early on a wrong count, because the loops below index texts up to count and read
    // texts[0]. A caller gets an empty list then and must check it before indexing.
    if (texts.size() != count) {
        ADD_FAILURE() << texts.size() << " sections printed";
        return {};
    }
    for (int s = 0; s < count; ++s)
        EXPECT_TRUE(texts[s].contains(QStringLiteral("Section %1 Page 1 of 1").arg(s + 1))) << texts[s].toStdString();
    for (const char* expected : shown)
        EXPECT_TRUE(texts[0].contains(QString::fromLatin1(expected))) << expected << "\n" << texts[0].toStdString();
    for (const char* unexpected : hidden)
        EXPECT_FALSE(texts[0].contains(QString::fromLatin1(unexpected))) << unexpected << "\n" << texts[0].toStdString();
    return texts;
}

void CharterSummaryFixture::expectNothingPrinted(int formNo, const QString& lineStart, const QString& emptyingSql)
{
    // The refused group is tried while the rows still exist, so its message cannot come from
    // missing data. The last check covers both runs, as nothing empties the texts between them.
    EXPECT_TRUE(printedBy(1, 100, 0, {formNo}).contains(lineStart + " - Not available for this user group\r\n"));
    program.db().execute(emptyingSql);
    EXPECT_TRUE(summaryOf(3, 200, 0, {formNo}).contains(lineStart + " - No Records to Print\r\n"));
    EXPECT_TRUE(pdf->texts.isEmpty());
}

void CharterSummaryFixture::expectTotals(const QString& page, int column, const QString& table, const QString& e,
                                         const QString& h, const QString& condition, bool whole)
{
    const double elementary = sumOf(table, e, condition);
    const double high = sumOf(table, h, condition);
    // Whole numbers are written with English grouping and others with two plain decimals: 1234
    // becomes "1,234" when whole is set and "1234.00" when it is not.
    auto text = [whole](double v) { return whole ? QLocale(QLocale::English).toString(v, 'f', 0) : amount(v); };
    const std::vector<QStringList> totals = grandTotals(page);
    // Columns count from zero, so the total row needs more than column values.
    ASSERT_GT(totals[2].size(), column) << page.toStdString();
    EXPECT_EQ(totals[0][column], text(elementary)) << e.toStdString() << "\n" << page.toStdString();
    EXPECT_EQ(totals[1][column], text(high)) << h.toStdString() << "\n" << page.toStdString();
    EXPECT_EQ(totals[2][column], text(elementary + high)) << page.toStdString();
}

std::vector<QStringList> CharterSummaryFixture::grandTotals(const QString& page)
{
    // Takes the text after the last "Grand Total ", whose length is 12, so earlier totals on the
    // page are passed over.
    const QString rest = page.mid(page.lastIndexOf(QStringLiteral("Grand Total ")) + 12);
    std::vector<QStringList> rows(3);
    int row = -1;
    // Walks the words and stops at the first one that is neither a row letter nor a figure. "E
    // 1.00 2.00 H 3.00 4.00 T 4.00 6.00 Page" gives {1.00, 2.00}, {3.00, 4.00} and {4.00, 6.00}.
    // The letters only advance the row, so their order on the page decides which row is which.
    for (const QString& word : rest.split(QLatin1Char(' '))) {
        if (word == QLatin1String("E") || word == QLatin1String("H") || word == QLatin1String("T"))
            ++row;
        else if (row >= 0 && !word.isEmpty() && (word[0].isDigit() || word[0] == QLatin1Char('(')))
            rows[size_t(row)] << word;
        else
            break;
        // A fourth letter would make the next figure index past the three rows.
        if (row > 2)
            break;
    }
    return rows;
}

QString CharterSummaryFixture::amount(double value)
{
    return QString::number(value, 'f', 2);
}
