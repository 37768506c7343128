/*
 * Seeds a database with known program rows, prints summaries through the menu command or straight
 * through SummaryPrinter, and checks the captured page texts and status log. The Line tables drive
 * both ends: the constructor walks them to name and fill columns, and totalLines walks them again
 * to sum those columns, so expected totals come from the stored rows. Rows that must stay out of a
 * summary carry 900 as their base figure, which makes a leak visible as 900.00. Each test logs on
 * first, then prints, and reads pages by an index that keeps counting over all runs of that test.
 */
#include "PrintCommandsFixture.h"

#include "printing/PrintState.h"
#include "printing/ReportFormat.h"
#include "printing/SummaryPrinter.h"

// File > Print > Summary of the county office's programs, the small high
// school ROC/P and the tax programs over a county of two districts with
// charters in both, residences in two counties and rows of other periods,
// years and counties that no summary may count.
namespace {

// The elementary and high members are column names pasted unquoted into INSERT and SELECT
// statements, so their spelling must match the tables exactly. The order of entries matters too:
// it sets which figure a column is seeded with and the order of the figures in the expected total
// lines.
struct Line {
    const char* code;
    const char* elementary;
    const char* high;
};

// The county-operated charter's lines on its two pages, as the layout binds them.
const Line kCharterPage1[] = {
    {"A-1", "CountyCommunitySchoolsElemantary", "CountyCommunitySchoolsHigh"},
    {"A-2", "ClassCountyCommunitySchoolsElemantary", "ClassCountyCommunitySchoolsHigh"},
    {"A-3", "SpecialDayClassElementary", "SpecialDayClassHigh"},
    {"A-4", "ClassSpecialDayClassElementary", "ClassSpecialDayClassHigh"},
    {"A-5", "SpecialDayClassExtendedYearElementary", "SpecialDayClassExtendedYearHigh"},
    {"A-6", "ClassSpecialDayClassExtendedYearElementary", "ClassSpecialDayClassExtendedYearHigh"},
    {"A-7", "SpEdNpNs56366Elem", "SpEdNpNs56366High"},
    {"A-8", "ClassSpEdNpNs56366Elem", "ClassSpEdNpNs56366High"}};
// The codes A-7 and A-8 occur on both pages but stand for different columns, so a code alone does
// not identify a figure. No column name is repeated between the two arrays, which lets one INSERT
// fill both pages.
const Line kCharterPage2[] = {
    {"A-7", "SpEdExtYr56366Elem", "SpEdExtYr56366High"},
    {"A-8", "ClassSpEdExtYr56366Elem", "ClassSpEdExtYr56366High"},
    {"A-9", "NonPublicSchoolsLicensedChildrenInstitutionElementary", "NonPublicSchoolsLicensedChildrenInstitutionHigh"},
    {"A-10", "ClassNonPublicSchoolsLicensedChildrenInstitutionElementary",
     "ClassNonPublicSchoolsLicensedChildrenInstitutionHigh"},
    {"A-11", "NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended",
     "NonPublicSchoolsLicensedChildrenInstitutionHighExtended"},
    {"A-12", "ClassNPSLCIElementaryExtended", "ClassNPSLCIHighExtended"},
    {"A-13", "TotalADAElementary", "TotalADAHigh"},
    {"A-14", "ClassTotalADAElementary", "ClassTotalADAHigh"}};
// These columns belong to AttCoeCcSe, although the names also occur in the charter arrays. The
// codes are numbered differently: A-2 is SpecialDayClassElementary here, but
// ClassCountyCommunitySchoolsElemantary on the charter's first page.
const Line kCommunitySchools[] = {
    {"A-1", "CountyCommunitySchoolsElemantary", "CountyCommunitySchoolsHigh"},
    {"A-2", "SpecialDayClassElementary", "SpecialDayClassHigh"},
    {"A-3", "SpecialDayClassExtendedYearElementary", "SpecialDayClassExtendedYearHigh"},
    {"A-4", "SpEdNpNs56366Elem", "SpEdNpNs56366High"},
    {"A-5", "SpEdExtYr56366Elem", "SpEdExtYr56366High"},
    {"A-6", "NonPublicSchoolsLicensedChildrenInstitutionElementary", "NonPublicSchoolsLicensedChildrenInstitutionHigh"},
    {"A-7", "NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended",
     "NonPublicSchoolsLicensedChildrenInstitutionHighExtended"},
    {"A-8", "TotalADAElementary", "TotalADAHigh"}};

// Columns of RocpSchool with one figure per school, not split into elementary and high. Their
// order is the order of the figures in the expected subtotal and grand total lines.
const char* const kRocpFigures[] = {"PriorYearConcurrentlyEnrolledAnnualROCP", "TotalGrades9to12ADASmallHighSchool",
                                    "ConcurrentlyEnrolledAnnualROCPADASmallHighSchool",
                                    "NumberROCPCertifiedEmployeesSmallHighSchool"};

// Google Test constructs a new fixture object for each TEST_F, so the seeding in the constructor
// runs before every test body.
class CountySummariesTest : public PrintCommandsFixture {
protected:
    CountySummariesTest()
    {
        Database& db = program.db();
        // The form numbers tie the setup together: 47, 88, 95, 29 and 30 come back in the status
        // rows below and in the lists the tests hand to summaryOf. School 6001 of district 200 is
        // the LEA that summaryOf moves to before it prints.
        db.executeScript(
            "INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME,"
            " SCHOOL_NAME, LEA_TYPE, CHARTER_ID, STAT_TYPE, DISTRICT_TYPE, CS_BA_CHARTER_FILL_BY_DIST) VALUES"
            " (2003, 41, 200, 6001, 'Marrow', 'Birch Unified', 'Birch Charter', 4, 'Y', 'OPEN', NULL, 0),"
            " (2003, 41, 10413, 8001, 'Marrow', 'Marrow COE', 'Marrow County Charter', 4, 'Y', 'OPEN', NULL, 0),"
            " (2003, 41, 10413, 8002, 'Marrow', 'Marrow COE', 'Marrow Valley Charter', 4, 'Y', 'OPEN', NULL, 0);"
            "INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER,"
            " SELPA, REPORTING_PERIOD, FY_2003, PROGRAM_TYPE, SELECTED) VALUES"
            " (47, 'ATTCOECHCCSE', 'County Charter CCS', 'County-Operated Charter Community School ADA', 'CA', 'Y', 'Y',"
            " 'Y', 'N', 'P-1,P-2,Annual', 'Y', 4, 'No'),"
            " (88, 'ATTCOECCSE', 'County CCS', 'County Community School ADA', 'A', 'Y', 'Y', 'Y', 'N', 'P-1,P-2,Annual',"
            " 'Y', 2, 'No'),"
            " (95, 'ROCPSCHOOL', 'Small High School ROC/P', 'ROC/P ADA of Small High Schools', 'A', 'Y', 'Y', 'Y', 'N',"
            " 'P-1,P-2,Annual', 'Y', 3, 'No'),"
            " (29, 'TAX', 'County Property Tax', 'Property Tax', 'A', 'Y', 'Y', 'Y', 'N', 'P-1,P-2,Annual', 'Y', 2, 'No'),"
            " (30, 'TAXMISC', 'Miscellaneous Tax', 'Miscellaneous Tax', 'A', 'Y', 'Y', 'Y', 'N', 'P-1,P-2,Annual', 'Y', 2,"
            " 'No');");
        // One status row per form for each LEA that the tests select through summaryOf: district
        // 100, its school 5001, the county office 10413 and its charter 8002. That makes 20 rows,
        // all for period 1 of 2003.
        for (const auto& [district, school] : {std::pair{100, 0}, {100, 5001}, {10413, 0}, {10413, 8002}})
            for (int form : {47, 88, 95, 29, 30})
                db.execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                           " FORM_NO, PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES (2003, 1, 41, ?, ?, ?, 0, 'No')",
                           {district, school, form});
        // The county office's community school rows: residences in both counties, one negative figure; rows of
        // another period, year and county.
        for (const auto& [county, district, period, year, resCounty, resDistrict, resName, base] :
             std::vector<std::tuple<int, int, int, int, int, int, const char*, double>>{
                 {41, 10413, 1, 2003, 41, 100, "Alder Elementary", 1.25},
                 {41, 10413, 1, 2003, 41, 200, "Birch Unified", 3.5},
                 {41, 10413, 1, 2003, 36, 900, "Quillon Unified", -6},
                 {41, 10413, 2, 2003, 41, 100, "Alder Elementary", 900},
                 {41, 10413, 1, 2002, 41, 100, "Alder Elementary", 900},
                 {36, 900, 1, 2003, 41, 100, "Alder Elementary", 900}}) {
            // The column list and the value list grow side by side and must stay in the same
            // order, because the values are bound by position.
            QString columns = "COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, RES_COUNTY_ID,"
                              " RES_SCHOOL_DISTRICT_ID, ResCountyName, ResSchoolDistName";
            QVariantList values{county, district, year, period, 0, resCounty, resDistrict,
                                resCounty == 41 ? "Marrow" : "Quillon", resName};
            // The step makes the elementary figures of a row differ from line to line, so a figure
            // printed under the wrong code changes the text. Base 1.25 gives 1.25, 2.25, 3.25 and
            // so on.
            int step = 0;
            for (const Line& l : kCommunitySchools) {
                columns += QStringLiteral(", %1, %2").arg(l.elementary, l.high);
                // The high figure is null at steps 0, 3 and 6, which covers lines where only the
                // elementary part exists. For base 1.25 the high figures start null, 3.50, 4.50,
                // null, 6.50, and the row totals therefore start 1.25, 5.75, 7.75, 4.25, 11.75.
                values << base + step << (step % 3 == 0 ? QVariant() : QVariant(base * 2 + step));
                ++step;
            }
            // One placeholder is made per value: nine key and name columns plus two for each of
            // the eight lines, 25 in all.
            db.execute(QStringLiteral("INSERT INTO AttCoeCcSe (%1) VALUES (%2)")
                           .arg(columns, QStringList(values.size(), "?").join(", ")),
                       values);
        }
        // The county-operated charters: two schools with one residence, one with another.
        for (const auto& [school, period, resDistrict, resName, base] :
             std::vector<std::tuple<int, int, int, const char*, double>>{{8001, 1, 100, "Alder Elementary", 2},
                                                                         {8002, 1, 100, "Alder Elementary", 5.5},
                                                                         {8001, 1, 200, "Birch Unified", 0.75},
                                                                         {8001, 2, 200, "Birch Unified", 900}}) {
            QString columns = "COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, RES_COUNTY_ID,"
                              " RES_SCHOOL_DISTRICT_ID, ResCountyName, ResSchoolDistName";
            QVariantList values{41, 10413, 2003, period, school, 41, resDistrict, "Marrow", resName};
            int step = 0;
            // Both arrays must have the same number of entries, eight now, because the braces need
            // pointers of one type. The step runs on over the page break, so the second page
            // starts at step 8: for base 2 its first elementary figure is 10.
            for (const auto* page : {&kCharterPage1, &kCharterPage2})
                for (const Line& l : *page) {
                    columns += QStringLiteral(", %1, %2").arg(l.elementary, l.high);
                    // The high figure starts from half the base, so the two columns of a line
                    // differ: base 2 gives 2 and 1 on the first line, 3 and 2 on the second.
                    values << base + step << base / 2 + step;
                    ++step;
                }
            db.execute(QStringLiteral("INSERT INTO AttCoeCHCcSe (%1) VALUES (%2)")
                           .arg(columns, QStringList(values.size(), "?").join(", ")),
                       values);
        }
        // Small high schools: two of district 100 under one ROC/P, three of district 200 under another.
        for (const auto& [district, school, period, rop, name, base] :
             std::vector<std::tuple<int, int, int, int, const char*, double>>{{100, 1101, 1, 41001, "Alder High", 10},
                                                                              {100, 1102, 1, 41001, "Alder Hills", 20.5},
                                                                              {200, 2201, 1, 41002, "Birch High", 3},
                                                                              {200, 2202, 1, 41002, "Birch North", 4.25},
                                                                              {200, 2203, 1, 41002, "Birch South", 7},
                                                                              {200, 2201, 2, 41002, "Birch High", 900}})
            db.execute("INSERT INTO RocpSchool (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, ROP,"
                       " ROP_DISTRICT, ROCPTYPE, ROPNAME, ROPDISTNAME, HIGHSCHOOL, PriorYearConcurrentlyEnrolledAnnualROCP,"
                       " TotalGrades9to12ADASmallHighSchool, ConcurrentlyEnrolledAnnualROCPADASmallHighSchool,"
                       " NumberROCPCertifiedEmployeesSmallHighSchool) VALUES (41, ?, 2003, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?)",
                       {district, period, school, rop, district, rop == 41001 ? "Alder ROP" : "Birch ROP",
                        district == 100 ? "Alder Elementary" : "Birch Unified", name, base, base * 10, base / 4,
                        QVariant()});
        // This row matches the year and period of the summaries and differs by its county and
        // district. Only a filter on those can keep Quillon and its 900 out of the county-wide
        // list.
        db.execute("INSERT INTO RocpSchool (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, ROP,"
                   " ROP_DISTRICT, ROPNAME, HIGHSCHOOL, TotalGrades9to12ADASmallHighSchool)"
                   " VALUES (36, 900, 2003, 1, 9001, 36001, 900, 'Quillon ROP', 'Quillon High', 900)");
    }

    // The forms list of the working group's view on the LEA, the forms picked, the command run
    // (then the LEA in work moved to another district, as a Reports run leaves it).
    QString summaryOf(std::initializer_list<int> forms, int workingGroup = 3, int district = 100, int school = 0)
    {
        // The working group is set before the form loads, and the LEA is selected before its forms
        // are picked.
        gGlobal().UserGroup = workingGroup;
        model.Form_Load();
        selectLea(district, school);
        for (int form : forms)
            selectForm(form);
        // District 200 has ROC/P rows of its own, so a summary that took its scope from these two
        // fields would list the Birch schools. The ROC/P test rejects that for a logon of district
        // 100.
        gGlobal().DistrictID = 200;
        gGlobal().SchoolId = 6001;
        return run("mnuNew_SummaryPrint");
    }
    // A program handed straight to the summary printer, as the run does for the forms it prints.
    QString printDirectly(const char* formName, const char* displayName)
    {
        // The status text is global and would otherwise still hold the lines of an earlier run. It
        // is cleared again after the copy, so the returned log covers this one call and nothing is
        // left for the next.
        printState().PrintStatusText.clear();
        SummaryPrinter::print(program.db(), {formName, "Title", displayName}, gGlobal());
        const QString log = printState().PrintStatusText;
        printState().PrintStatusText.clear();
        return log;
    }
    // The index starts at 0 and counts over all prints of the test. An index past the end gives an
    // empty string, so the expectations on the text fail without a crash.
    QString page(int index) { return PdfText::squeezed(pdf->texts.value(index)); }
    // The sum over the rows in scope, as the layout prints it.
    QString sum(const char* table, const QString& expression, const QString& scope, const char* pattern = "#,##0.00")
    {
        // TOTAL skips nulls and returns 0.0 when there is nothing to add, so a column without
        // figures still yields a number to format. County 41, year 2003 and period 1 are fixed
        // here; the scope can only narrow them, and a scope of 1 = 1 leaves them as they are.
        return ReportFormat::number(
            program.db().scalar(QStringLiteral("SELECT TOTAL(%1) FROM %2 WHERE COUNTY_ID = 41 AND FISCAL_YEAR = 2003"
                                               " AND PERIOD_ID = 1 AND %3")
                                    .arg(expression, QLatin1String(table), scope)),
            QString::fromLatin1(pattern));
    }
    // "Elementary", "High" and "Grand Total" with every line's sums over the rows in scope.
    template <size_t N>
    QStringList totalLines(const char* table, const Line (&lines)[N], const QString& scope)
    {
        QStringList e{"Elementary"}, h{"High"}, t{"Grand Total"};
        for (const Line& l : lines) {
            e << sum(table, l.elementary, scope);
            h << sum(table, l.high, scope);
            // Without COALESCE a null high figure would make the whole sum of that row null, and
            // TOTAL would then drop the elementary figure as well. With it, 1.25 and null count as
            // 1.25.
            t << sum(table, QStringLiteral("COALESCE(%1, 0) + COALESCE(%2, 0)").arg(l.elementary, l.high), scope);
        }
        return {e.join(' '), h.join(' '), t.join(' ')};
    }
    void expectContains(const QString& text, const QStringList& parts)
    {
        // EXPECT_TRUE lets the loop go on after a miss, so one run reports each missing part
        // together with the page text.
        for (const QString& part : parts)
            EXPECT_TRUE(text.contains(part)) << part.toStdString() << "\n" << text.toStdString();
    }
};

} // namespace

// A county office's county community schools: one section, a group header
// per residence in both counties, E, H and T per row (a negative figure in
// parentheses) and grand totals equal to the rows' sums.
TEST_F(CountySummariesTest, CountyCommunitySchoolsListEachResidenceWithGrandTotals)
{
    logon(2, 10413);
    // The printer receives these globals with district 200 in them, yet the page has to show the
    // logged-on office, Marrow COE with code 41 10413.
    gGlobal().DistrictID = 200;
    // The form name is passed in lower case with a trailing blank, so the printer must accept it
    // in that shape as well.
    EXPECT_EQ(printDirectly("attcoeccse ", "County CCS"), "\tCounty CCS\t\t - Report Printed\r\n\r\n");
    // ASSERT stops the test here if the page count is wrong, before any text is read by index.
    ASSERT_EQ(pdf->texts.size(), 1);
    const QString text = page(0);
    // The Quillon row directly follows the last column code, which pins county 36 ahead of county
    // 41 although it was inserted third. Its base of -6 gives (6.00) up to 1.00, and its first
    // printed high figure is -12 + 1, or (11.00), as the null before it leaves no text. The grand
    // total 1.25 + 3.50 - 6.00 appears as -1.25: totals carry a minus sign where the rows use
    // parentheses.
    expectContains(text, {"Title", "County: Marrow", "District: Marrow COE", "CDS CODE 41 10413",
                          "A-1 A-2 A-3 A-4 A-5 A-6 A-7 A-8",
                          "A-8 36 900 Quillon Quillon Unified E (6.00) (5.00) (4.00) (3.00) (2.00) (1.00) 0.00 1.00"
                          " H (11.00)",
                          "Elementary -1.25 ",
                          "41 100 Marrow Alder Elementary E 1.25 2.25", "T 1.25 5.75 7.75 4.25 11.75",
                          "41 200 Marrow Birch Unified", "Section 1 Page 1 of 1", "E - Elementary H - High T - Total"});
    expectContains(text, totalLines("AttCoeCcSe", kCommunitySchools, "SCHOOL_DISTRICT_ID = 10413"));
    EXPECT_TRUE(text.indexOf("Alder Elementary") < text.indexOf("Birch Unified")) << text.toStdString();
    EXPECT_FALSE(text.contains("900.00")) << text.toStdString();
    EXPECT_EQ(pdf->faults, QStringList());
}

// The county-operated charter prints two pages; two charters of one
// residence stand under one group header without a subtotal. A charter
// school sees its own rows, a district none, a SELPA no summary at all.
TEST_F(CountySummariesTest, CountyCharterPrintsTwoPagesForEachGroupItServes)
{
    logon(2, 10413);
    const QString log = summaryOf({47}, 4, 10413, 8002);
    EXPECT_TRUE(log.contains("\r\n\tCounty Charter CCS\t\t - Report Printed\r\n\r\n")) << log.toStdString();
    ASSERT_EQ(pdf->texts.size(), 2);
    const QString first = page(0);
    const QString second = page(1);
    expectContains(first, {"County-Operated Charter Community School ADA", "A-1 A-2 A-3 A-4 A-5 A-6 A-7 A-8",
                           "41 100 Marrow Alder Elementary E 2.00 3.00", "E 5.50 6.50", "41 200 Marrow Birch Unified"});
    // Schools 8001 and 8002 both have rows for this residence, so a header printed per school
    // would be counted twice.
    EXPECT_EQ(first.count("Alder Elementary"), 1) << first.toStdString();
    EXPECT_FALSE(first.contains("Sub Total"));
    // Three charter rows are in scope. The first elementary total is 2 + 5.5 + 0.75 = 8.25; the
    // row of period 2 is left out by sum itself.
    expectContains(first, totalLines("AttCoeCHCcSe", kCharterPage1, "1 = 1"));
    expectContains(second, {"A-7 A-8 A-9 A-10 A-11 A-12 A-13 A-14", "Section 1 Page 1 of 1"});
    expectContains(second, totalLines("AttCoeCHCcSe", kCharterPage2, "1 = 1"));
    EXPECT_EQ(pdf->faults, QStringList());

    logon(4, 10413, 8002);
    summaryOf({47}, 4, 10413, 8002);
    // The page texts add up over the test: two from the county office's run and two from this one,
    // so the charter school's first page has index 2.
    ASSERT_EQ(pdf->texts.size(), 4);
    // School 8002 has a single row, for residence 100. Its totals are therefore that row's own
    // figures, starting at 5.50, and Birch Unified must not appear.
    expectContains(page(2), totalLines("AttCoeCHCcSe", kCharterPage1, "SCHOOL_ID = 8002"));
    EXPECT_FALSE(page(2).contains("Birch Unified")) << page(2).toStdString();

    logon(3, 100);
    EXPECT_TRUE(summaryOf({47}, 4, 100, 5001).contains("\r\n\tCounty Charter CCS\t\t - No Records to Print\r\n\r\n"));
    logon(5, 100, 7001);
    EXPECT_EQ(printDirectly("ATTCOECHCCSE", "County Charter CCS"),
              "\tCounty Charter CCS\t\t - Not available for this user group\r\n\r\n");
    // The count is still 4, so neither the district's run nor the SELPA's added a page.
    EXPECT_EQ(pdf->texts.size(), 4);
}

// The ROC/P summary: a county office working as a district lists every
// school of the county by ROC/P with subtotals and a grand total; a district
// its own schools, also after the LEA in work moved; a county office as
// itself its own district's; a charter school gets no summary.
TEST_F(CountySummariesTest, RocpSummaryGroupsSchoolsByRocpForEachUserGroup)
{
    // Builds the figures that follow a Sub Total or Grand Total label, in column order. For ROP
    // 41001 they start with 10 + 20.5 = 30.50 and 305.00; the last column is null in every row
    // counted, so its sum is 0.
    const auto figureSums = [&](const QString& scope) {
        QStringList sums;
        for (const char* f : kRocpFigures)
            sums << sum("RocpSchool", f, scope);
        return sums.join(' ');
    };
    logon(2, 10413);
    // Three forms are picked in one run and each ends differently: the ROC/P form prints, TAXMISC
    // logs that it is not available, and TAX leaves no line at all.
    QString log = summaryOf({95, 29, 30});
    expectContains(log, {"\r\n\tSmall High School ROC/P\t - Report Printed\r\n\r\n",
                         "\r\n\tMiscellaneous Tax\t\t\t\t\t\t\t - Not available in this version\r\n\r\n"});
    EXPECT_FALSE(log.contains("County Property Tax")) << log.toStdString();
    ASSERT_EQ(pdf->texts.size(), 1);
    QString text = page(0);
    expectContains(text, {"ROC/P ADA of Small High Schools", "A-1 A-2 A-3 A-4", "41001 Alder ROP 100 Alder Elementary",
                          "1101 Alder High 10.00 100.00 2.50", "41002 Birch ROP 200 Birch Unified",
                          "2203 Birch South 7.00 70.00 1.75", "Section 1 Page 1 of 1",
                          "Sub Total " + figureSums("ROP = 41001"), "Sub Total " + figureSums("ROP = 41002"),
                          "Grand Total " + figureSums("1 = 1")});
    EXPECT_FALSE(text.contains("E - Elementary"));
    EXPECT_FALSE(text.contains("Quillon")) << text.toStdString();
    EXPECT_FALSE(text.contains("900.00")) << text.toStdString();
    EXPECT_EQ(pdf->faults, QStringList());

    logon(3, 100);
    summaryOf({95});
    ASSERT_EQ(pdf->texts.size(), 2);
    text = page(1);
    // The LEA in work is district 200 by now, but the grand total must cover only the two schools
    // of district 100.
    expectContains(text, {"District: Alder Elementary", "Grand Total " + figureSums("SCHOOL_DISTRICT_ID = 100")});
    EXPECT_FALSE(text.contains("Birch")) << text.toStdString();

    logon(2, 10413);
    // RocpSchool has no rows for district 10413, so the county office under its own group gets the
    // no-records line, while the same logon working as a district got the whole county.
    EXPECT_TRUE(summaryOf({95}, 2, 10413).contains("\r\n\tSmall High School ROC/P\t - No Records to Print\r\n\r\n"));
    logon(4, 100, 5001);
    EXPECT_EQ(printDirectly("ROCPSCHOOL", "Small High School ROC/P"),
              "\tSmall High School ROC/P\t - Not available for this user group\r\n\r\n");
    EXPECT_EQ(pdf->texts.size(), 2);
}

// The county community school and ROC/P summaries without rows of the period print nothing.
TEST_F(CountySummariesTest, APeriodWithoutRowsLogsItsNoRecordsLine)
{
    logon(2, 10413);
    // The community school and ROC/P rows seeded above belong to periods 1 and 2, so period 3
    // finds none.
    gGlobal().ReportPeriod = 3;
    EXPECT_EQ(printDirectly("ATTCOECCSE", "County CCS"), "\tCounty CCS\t\t - No Records to Print\r\n\r\n");
    EXPECT_EQ(printDirectly("ROCPSCHOOL", "Small High School ROC/P"),
              "\tSmall High School ROC/P\t - No Records to Print\r\n\r\n");
    // The tax form returns an empty log here, not a no-records line as the two forms before it do.
    EXPECT_EQ(printDirectly("TAX", "County Property Tax"), "");
    EXPECT_TRUE(pdf->texts.isEmpty());
}
