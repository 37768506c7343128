/*
 * Checks the class size penalty report from table rows to print job. The fixture sets up a
 * district with two schools and a form status row, and points the shared global parameters at it.
 * Some tests use filled, which runs query, tables and blocks on a fresh report, and read the label
 * captions; others call mPrintForm and inspect the jobs recorded by the output scope. Many
 * expected captions are built with ClassSizeLines, so these tests check the figures and leave the
 * column layout to that class's tests.
 */
#include "RecordingOutput.h"
#include "support/TestProgram.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "printing/PrintState.h"
#include "printing/ReportFactory.h"
#include "printing/ReportLayout.h"
#include "printing/mPrintForm.h"
#include "screens/ProgramPrintRegistration.h"
#include "screens/csp/ClassSizeBlocks.h"
#include "screens/csp/ClassSizeLines.h"
#include "screens/csp/ClassSizePenaltyReport.h"
#include "screens/csp/ClassSizeQuery.h"
#include "screens/csp/ClassSizeTables.h"
#include "screens/csp/rptBRL_SD_CSP_NEW.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

const QString kBody = QStringLiteral("Section3");

// The global parameters and the print state outlive a test, so SetUp saves the one and resets the
// other, and TearDown undoes both. A test adds its own rows; SetUp leaves the report's table
// empty.
class ClassSizePenalty : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerProgramPrints();
        Database& db = program.db();
        // Each LEA is listed for two years, so a query that forgot the year would name a school
        // twice.
        for (int year : {2002, 2003}) {
            lea(year, 0, QStringLiteral("Alder Unified"), QString(), 3);
            // School 0 is the district's own row and has no school name.
            lea(year, 123456, QStringLiteral("Alder Unified"), QStringLiteral("Birch Hollow"), 4);
            lea(year, 2345678, QStringLiteral("Alder Unified"), QStringLiteral("Cedar Flat"), 4);
        }
        // NUM_RECORD is the 14 that the batch log prints; it is not a count of the table rows, of
        // which example() adds eleven. The certificate number is stored as a number and printed as
        // eight hex digits.
        db.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                                  " FORM_NO, NUM_RECORD, CERTIFICATE_NUMBER) VALUES (2003, 3, 7, 61234, 0, 24, 14, ?)"),
                   {0x0A1B2C3D});

        // The copy must be taken before the first assignment, because g refers to the same object.
        saved = gGlobal();
        clsGlobalParam& g = gGlobal();
        g.CountyID = 7;
        g.DistrictID = 61234;
        g.SchoolId = 0;
        g.ReportYear = 2003;
        g.ReportPeriod = 3;
        g.FormNo = 24;
        g.CountyName = QStringLiteral("Marrow");
        g.DistrictName = QStringLiteral("Alder Unified");
        g.formname = QStringLiteral("BRL_SD_CSP_NEW");
        g.FormDisplayTitle = QStringLiteral("Class Size Penalties");
        g.FormDisplayName = QStringLiteral("Class Size Penalties");
        g.PeriodText = QStringLiteral("Annual");
        g.FiscalYearText = clsGlobalParam::fiscalYearText(2003);
        printState() = PrintState{};
    }
    void TearDown() override
    {
        gGlobal() = saved;
        printState() = PrintState{};
    }

    void lea(int year, int school, const QString& district, const QString& name, int type)
    {
        // An empty name is stored as NULL, not as an empty text.
        program.db().execute(QStringLiteral("INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME,"
                                            " SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE) VALUES (?, 7, 61234, ?, 'Marrow', ?, ?, ?)"),
                             {year, school, district, name.isEmpty() ? QVariant() : QVariant(name), type});
    }
    // A fullPeriod of 0 puts a row in the full-period table and 1 in the less-than-full one,
    // contrary to what the name suggests. Grade K is kindergarten, O grades one to three, F grades
    // four to eight, and S marks an excluded school. Note that period and school come last here
    // but are bound first.
    void row(const char* grade, int fullPeriod, int average, int classes, double fraction, int school = 0, int period = 3)
    {
        program.db().execute(QStringLiteral("INSERT INTO BRL_SD_CSP_NEW (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,"
                                            " GRADE, FULL_PERIOD, AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, FRACTION_IN_SESSION)"
                                            " VALUES (7, 61234, 2003, ?, ?, ?, ?, ?, ?, ?)"),
                             {period, school, QString::fromLatin1(grade), fullPeriod, average, classes, fraction});
    }
    // The district of the worked example: both kindergarten tables, the
    // grades 1-3 full-period table, grades 4-8 and two excluded schools.
    void example()
    {
        // The rows go in with the averages out of order, so the ascending order in the captions
        // has to come from the report.
        row("K", 0, 34, 2, 1);
        row("K", 0, 33, 2, 1);
        row("K", 1, 34, 1, 0.5);
        row("K", 1, 36, 3, 0.25);
        row("K", 1, 30, 4, 0.5);
        row("O", 0, 31, 1, 1);
        row("O", 0, 30, 2, 1);
        // In an F row the average column holds the pupils, 970, and the fraction column the
        // teachers, 40.
        row("F", 0, 970, 0, 40);
        row("S", 0, 0, 0, 0, 123456);
        row("S", 0, 0, 0, 0, 2345678);
        row("S", 0, 0, 0, 0, 2345678, 2); // another period: not listed
    }
    // Fills a fresh designer's tables and blocks as the print does.
    std::unique_ptr<Report> filled()
    {
        // The report is asked for in lower case here, while the entry screen's name for it is in
        // capitals.
        auto report = ReportFactory::GetReport(QStringLiteral("brl_sd_csp_new"));
        const ClassSizeQuery query(program.db(), gGlobal());
        ClassSizeTotals totals;
        // fill also adds up the totals, so it must run before excessBlocks, which reads them. The
        // grades four to eight block needs only the query.
        ClassSizeTables(*report, query, totals).fill();
        ClassSizeBlocks::gradesFourToEight(*report, query);
        ClassSizeBlocks::excessBlocks(*report, totals);
        return report;
    }
    QString caption(Report& r, const char* label) { return r.control(kBody, QString::fromLatin1(label)).caption; }

    TestProgram program{TestProgram::Data::SchemaOnly};
    // The output scope is built from program's folder, so it must be declared after program;
    // members are built in the order they are declared.
    RecordingOutput::Scope out{program.folder()};
    clsGlobalParam saved;
};

TEST_F(ClassSizePenalty, TablesTotalsAndBlocksOfADistrict)
{
    example();
    auto r = filled();
    using L = ClassSizeLines;
    const QString stars = QStringLiteral("*******");

    // School numbers are padded to seven digits, so 123456 prints as 0123456. Cedar Flat appears
    // once, although it also has a row in period 2.
    EXPECT_EQ(caption(*r, "lblSmallSchool"),
              QStringLiteral("Necessary Small Schools maintained by the district that are excluded from this report:\r\n\r\n"
                             "0123456 Birch Hollow\r\n2345678 Cedar Flat\r\n"));

    // kindergarten, full period: average 33 takes the star form, 34 shows its values
    EXPECT_EQ(caption(*r, "lblKinderFull"), L::fullPeriodLine("33", "2", "66", "", "", true) + L::fullPeriodLine("34", "2", "68", "66", "2", false));
    // Classes and pupils count both rows: 2 + 2 = 4 and 66 + 68 = 134. Only the row above the
    // limit of 33 adds to the last two: 2 * 33 = 66 allowed and 68 - 66 = 2 in excess.
    EXPECT_EQ(caption(*r, "lblKinderFullTotal"), L::fullPeriodTotal("4", "134", "66", "2"));
    // less than full: 0.50 prints as 1, 2.25 rounds to 2.3 and prints as 2; average 30 is stars
    EXPECT_EQ(caption(*r, "lblKinderLess"), L::lessPeriodLine("30", "4", "", "", "", "", true)
                                                + L::lessPeriodLine("34", "1", "33", "1", "0.50", "1", false)
                                                + L::lessPeriodLine("36", "3", "33", "9", "0.25", "2", false));
    // The star row adds its 4 classes and nothing else: 4 + 1 + 3 = 8 classes, excess 1 + 9 = 10,
    // fractions 0.50 + 0.25 = 0.75. The modified excess sums the rounded figures, 1 + 2 = 3, and
    // not 0.5 + 2.25.
    EXPECT_EQ(caption(*r, "lblKinderLessTotal"), L::lessPeriodTotal("8", "10", "0.75", "3"));
    // 12 classes, 396 pupils (134 full, 34 + 108 + 120 less), average 33.0, excess 2 + 3
    EXPECT_EQ(caption(*r, "lblKinderComp"), QStringLiteral("\r\n12\r\n396\r\n33.0\r\n5\r\n\r\n"));

    // The limit for these grades is 30 and not 33, so an average of 30 takes the star form and 31
    // is one over.
    EXPECT_EQ(caption(*r, "lblGradeFull"), L::fullPeriodLine("30", "2", "60", "", "", true) + L::fullPeriodLine("31", "1", "31", "30", "1", false));
    EXPECT_EQ(caption(*r, "lblGradeFullTotal"), L::fullPeriodTotal("3", "91", "30", "1"));
    // No row of these grades is less than full period, so the table stays empty and its total line
    // shows stars in all fields.
    EXPECT_EQ(caption(*r, "lblGradeLess"), QString());
    EXPECT_EQ(caption(*r, "lblGradeLessTotal"), L::lessPeriodTotal(stars, stars, stars, stars));
    // 60 + 31 = 91 pupils in 3 classes give 30.33, printed as 30.3.
    EXPECT_EQ(caption(*r, "lblGradeComp"), QStringLiteral("\r\n3\r\n91\r\n30.3\r\n1\r\n\r\n"));

    // 970 pupils, 40 teachers: 24.25 per teacher prints as 24.3
    EXPECT_EQ(caption(*r, "lblGrade48comp"), QStringLiteral("\r\n970\r\n40.0\r\n24.3\r\n\r\n"));
}

TEST_F(ClassSizePenalty, DistrictWithoutRowsPrintsFillersAndZeros)
{
    auto r = filled();
    for (const char* label : {"lblSmallSchool", "lblKinderFull", "lblKinderLess", "lblGradeFull", "lblGradeLess"})
        EXPECT_EQ(caption(*r, label), QString()) << label;
    // The fillers differ in length from table to table, so each total line is checked against its
    // own.
    const QString six = QStringLiteral("******");
    const QString seven = QStringLiteral("*******");
    EXPECT_EQ(caption(*r, "lblKinderFullTotal"), ClassSizeLines::fullPeriodTotal(QStringLiteral("****"), QStringLiteral("****"), seven, seven));
    EXPECT_EQ(caption(*r, "lblGradeFullTotal"), ClassSizeLines::fullPeriodTotal(six, six, seven, seven));
    EXPECT_EQ(caption(*r, "lblKinderLessTotal"), ClassSizeLines::lessPeriodTotal(six, seven, seven, seven));
    EXPECT_EQ(caption(*r, "lblGradeLessTotal"), ClassSizeLines::lessPeriodTotal(seven, seven, seven, seven));
    // With no classes there is nothing to divide by; the average prints as a plain 0, while the
    // grades four to eight block below keeps its decimal.
    for (const char* block : {"lblKinderComp", "lblGradeComp"})
        EXPECT_EQ(caption(*r, block), QStringLiteral("\r\n0\r\n0\r\n0\r\n0\r\n\r\n")) << block;
    EXPECT_EQ(caption(*r, "lblGrade48comp"), QStringLiteral("\r\n0\r\n0.0\r\n0.0\r\n\r\n"));
}

TEST_F(ClassSizePenalty, ModifiedExcessRoundingByGradeGroup)
{
    struct Case {
        const char* grade;
        int average;
        double fraction;
        const char* printed;
    };
    // kindergarten rounds to one decimal first, grades one to three straight to a whole number
    const Case cases[] = {
        {"K", 38, 0.29, "2"}, // 1.45 -> 1.5 -> 2
        {"K", 37, 0.36, "1"}, // 1.44 -> 1.4 -> 1
        {"K", 34, 0.45, "1"}, // 0.45 -> 1
        {"O", 35, 0.5, "3"},  // 2.50 -> 3
        {"O", 33, 0.83, "2"}, // 2.49 -> 2
        {"O", 31, 0.45, "1"}, // 0.45 -> 1
    };
    // Each row is one less-than-full class, so its excess is the average less 33 or 30: for 38 and
    // 0.29 that is 5 * 0.29 = 1.45.
    for (const Case& c : cases)
        row(c.grade, 1, c.average, 1, c.fraction);
    auto r = filled();
    // The modified excess stands in columns 59 to 68 of a line, hence mid(58, 10) below.
    QStringList printed;
    for (const char* label : {"lblKinderLess", "lblGradeLess"})
        for (const QString& line : caption(*r, label).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
            printed << line.mid(58, 10).trimmed();
    // rows come by ascending average
    EXPECT_EQ(printed, (QStringList{"1", "1", "2", "1", "2", "3"}));
    // only modified excesses above 0 add up: 2 + 1 + 1 and 3 + 2 + 1
    EXPECT_TRUE(caption(*r, "lblKinderLessTotal").endsWith(QStringLiteral("         4\r\n")));
    // The pattern is the whole ten-column field, so a total of 16 would not match.
    EXPECT_TRUE(caption(*r, "lblGradeLessTotal").endsWith(QStringLiteral("         6\r\n")));
}

TEST_F(ClassSizePenalty, LongTablesPushTheLinesBelowThemDown)
{
    // Averages 34 to 41 are eight different values and all above the limit, which gives eight
    // value lines.
    for (int average = 34; average < 42; ++average)
        row("K", 0, average, 1, 1);
    auto r = filled();
    // The captions are filled already, so a source with a single row is enough to lay the report
    // out.
    r->setDataSource(clsDataAccess::read(program.db(), QStringLiteral("SELECT 1 AS ONE")));
    // Arranging depends on how many lines the captions hold, so it comes after the filling and
    // before the layout is built.
    ClassSizePenaltyReport::arrange(*r);
    const double line = rptBRL_SD_CSP_NEW::tableLineHeight();
    // The total must start below all eight lines, and the next check sees that the table further
    // down has moved as well.
    EXPECT_GE(r->control(kBody, QStringLiteral("lblKinderFullTotal")).geometry.top(), 432 + 8 * line);
    EXPECT_GT(r->control(kBody, QStringLiteral("lblGradeFull")).geometry.top(), 3600);

    const ReportDocument doc = ReportLayout::build(*r);
    QStringList text;
    // The text of all pages is joined, so the order can be checked even if the table runs over a
    // page end.
    for (int p = 0; p < doc.pageCount(); ++p)
        text << doc.pageText(p);
    // indexOf with a regular expression wants the whole entry to match, hence the trailing .* in
    // both patterns. Average 41 is the last row.
    const int last = int(text.indexOf(QRegularExpression(QStringLiteral("\\x{00A0}{4}41 .*"))));
    const int total = int(text.indexOf(QRegularExpression(QStringLiteral("\\x{00A0}{2}Total .*"))));
    ASSERT_GE(last, 0) << text.join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(total, last);
}

TEST_F(ClassSizePenalty, EntryScreenPrintPreviewsInLandscapeWithTheFrame)
{
    example();
    QString table = QStringLiteral("BRL_SD_CSP_NEW");
    mPrintForm(gGlobal(), table, false);
    // This must be an ASSERT, as jobs[0] is read next; the last prompt is added because a failed
    // print reports its cause there.
    ASSERT_EQ(out.output().jobs.size(), 1u) << program.prompts().lastMessage().toStdString();
    const auto& job = out.output().jobs[0];
    // Outside batch mode the call gives a preview; the batch test below makes the same call and
    // gets a print.
    EXPECT_EQ(job.kind, QStringLiteral("preview"));
    EXPECT_EQ(job.report, QStringLiteral("rptBRL_SD_CSP_NEW"));
    EXPECT_EQ(job.orientation, QPageLayout::Landscape);
    EXPECT_EQ(job.caption,
              QStringLiteral("Class Size Penalties \\ Fiscal Year:  2003-04 \\ Annual \\ County : Marrow \\ District : Alder Unified"));
    const QString text = job.text;
    for (const char* expected : {"Class Size Penalties", "District: Alder Unified", "County: Marrow", "Certificate Number: 0A1B2C3D",
                                 "Kindergarten Classes Maintained for the Full Second Period", "0123456 Birch Hollow",
                                 "2345678 Cedar Flat", "Modified", "Fraction", "(9)*(10)", "Tallyroll", "Page 1 of"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("CDS CODE\\s+07\\s+61234"))));
    // Both kindergarten totals must appear in one line of text, the full-period figures first,
    // which shows that the two tables lie side by side.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Total\\s+4\\s+134\\s+66\\s+2\\s+Total\\s+8\\s+10\\s+0\\.75\\s+3\\n"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("14\\. Overall Average Class Enrollment Size \\(13\\)/\\(12\\)\\.+\\s+33\\.0"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Full Time Equivalent Classroom Teacher\\.+\\s+24\\.3"))));
    // the LEA is listed for two years; each excluded school prints once
    EXPECT_EQ(text.count(QStringLiteral("Birch Hollow")), 1);
    // A preview writes nothing to the batch log and raises no prompt.
    EXPECT_TRUE(printState().PrintStatusText.isEmpty());
    EXPECT_TRUE(program.prompts().shown().empty());
}

TEST_F(ClassSizePenalty, BatchPrintLogsTheCountWithoutALineBreak)
{
    example();
    // This flag alone turns the preview into a print and has the count logged.
    printState().MultiPrintMode = true;
    printState().PrintStatusText = QStringLiteral("before\r\n");
    QString table = QStringLiteral("BRL_SD_CSP_NEW");
    mPrintForm(gGlobal(), table, false);
    ASSERT_EQ(out.output().jobs.size(), 1u) << program.prompts().lastMessage().toStdString();
    EXPECT_EQ(out.output().jobs[0].kind, QStringLiteral("print"));
    EXPECT_EQ(out.output().jobs[0].orientation, QPageLayout::Landscape);
    // The entry is appended to the text already there and ends without a line break, so whatever
    // is added next has to bring its own.
    EXPECT_EQ(printState().PrintStatusText, QStringLiteral("before\r\n\t - Number of Record(s) Printed = 14"));
}

TEST_F(ClassSizePenalty, MissingLeaRowIsReportedOnceAndNothingPrints)
{
    example();
    // The district's row for 2002 stays, and the report must not fall back on it.
    program.db().execute(QStringLiteral("DELETE FROM TKM_LEAS WHERE SCHOOL_ID = 0 AND FISCAL_YEAR = 2003"));
    QString table = QStringLiteral("BRL_SD_CSP_NEW");
    mPrintForm(gGlobal(), table, false);
    EXPECT_TRUE(out.output().jobs.empty());
    // One failure must give one prompt, even though it passes through several calls on its way up.
    ASSERT_EQ(program.prompts().shown().size(), 1u);
    EXPECT_EQ(program.prompts().shown()[0].title, QStringLiteral("Exception"));
    EXPECT_TRUE(program.prompts().shown()[0].text.contains(QStringLiteral("mPrintForm")));
    EXPECT_TRUE(program.prompts().shown()[0].text.contains(QStringLiteral("no row in the LEA list")));
}

TEST_F(ClassSizePenalty, BatchPrintWithoutStatusRowReportsTheMissingCount)
{
    example();
    program.db().execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS"));
    printState().MultiPrintMode = true;
    QString table = QStringLiteral("BRL_SD_CSP_NEW");
    mPrintForm(gGlobal(), table, false);
    // The job still goes out; what is missing is only the count, which leads to a prompt and
    // leaves the log empty.
    EXPECT_EQ(out.output().jobs.size(), 1u);
    ASSERT_EQ(program.prompts().shown().size(), 1u);
    EXPECT_EQ(program.prompts().shown()[0].title, QStringLiteral("Exception"));
    EXPECT_TRUE(printState().PrintStatusText.isEmpty());
}

} // namespace
