/*
 * Checks the edit check report and the LEA status report, partly on report controls and laid-out
 * pages and partly on text read back from the rendered PDF. Small builders supply in-memory
 * recordsets and a filled set of screen parameters, so no database is involved. The error report
 * tests cover row order and how the header and detail boxes depend on the form, while the status
 * report tests cover the numbered columns, the repeated page header and the closing legend. Where
 * the PDF reader's spacing matters, the text is squeezed or matched by pattern.
 */
#include "PdfText.h"
#include "RecordingOutput.h"

#include "app/clsGlobalParam.h"
#include "printing/ReportLayout.h"
#include "printing/rptErrorLog.h"
#include "printing/rptStatus.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

Field field(const QString& name, JetType type)
{
    Field f;
    f.name = name;
    f.type = type;
    return f;
}

// Each row must list its ten values in the order of the names below, since they are matched by
// position. All columns are text, including the numbers and identifiers.
Recordset errorRows(const std::vector<std::vector<QVariant>>& rows)
{
    std::vector<Field> fields;
    for (const char* n : {"WHERE_CLAUSE", "RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID", "LINE_NAME", "Line_Name2", "column_no",
                          "CAPTION", "ERROR_TYPE", "Error_msg", "SCHOOL_ID"})
        fields.push_back(field(QString::fromLatin1(n), JetType::Text));
    Recordset rs(fields);
    // Takes each row by value because the source is const and the copy is then moved into the
    // recordset.
    for (auto r : rows)
        rs.appendFetchedRow(std::move(r));
    rs.finishFetch();
    return rs;
}

// Parameters for a district form opened at a school. Tests copy this set and change only the form
// name, form number or school that they are about.
clsGlobalParam screen()
{
    clsGlobalParam gp;
    gp.CountyID = 7;
    gp.CountyName = QStringLiteral("Marrow");
    gp.DistrictID = 61234;
    gp.DistrictName = QStringLiteral("Alder Unified");
    gp.SchoolId = 1234567;
    gp.SchoolName = QStringLiteral("Lincoln");
    gp.formname = QStringLiteral("ATT_SD");
    gp.FormNo = 24;
    gp.FormDisplayTitle = QStringLiteral("Attendance School District");
    gp.FormDisplayName = QStringLiteral("District ADA");
    gp.PeriodText = QStringLiteral("P-2");
    gp.FiscalYearText = clsGlobalParam::fiscalYearText(2003);
    gp.ReportYear = 2003;
    return gp;
}

class ErrorReport : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir because it is built from the folder's path; members are constructed in
    // this order and destroyed in reverse.
    RecordingOutput::Scope out{dir.path()};
};

// The rows go in out of order, and the message names tell the expected place. Clause A comes
// before B; within A, residence district 2 comes before 9; within district 2, line L1 comes before
// L2; and within L1, column 1 comes before column 3. That gives one-a, one-b, two, three, five.
TEST_F(ErrorReport, RowsPrintSortedByWhereClauseResidenceLineAndColumn)
{
    const clsGlobalParam gp = screen();
    rptErrorLog::show(errorRows({
                          {"B", "7", "2", "L3", "03", "2", "Cap C", "E", "msg-five", QVariant()},
                          {"A", "7", "9", "L1", "01", "1", "Cap B", "W", "msg-three", QVariant()},
                          {"A", "7", "2", "L2", "02", "1", "Cap A", "E", "msg-two", QVariant()},
                          {"A", "7", "2", "L1", "01", "3", "Cap D", "E", "msg-one-b", QVariant()},
                          {"A", "7", "2", "L1", "01", "1", "Cap E", "E", "msg-one-a", QVariant()},
                      }),
                      gp);
    ASSERT_EQ(out.output().jobs.size(), 1u);
    const auto& job = out.output().jobs[0];
    EXPECT_EQ(job.kind, QStringLiteral("preview"));
    EXPECT_EQ(job.orientation, QPageLayout::Portrait);
    EXPECT_EQ(job.caption, QStringLiteral("District ADA \\ FY 2003-04 \\ P-2 \\ Marrow \\ Alder Unified"));
    const QString text = job.text;
    QList<qsizetype> at;
    for (const char* m : {"msg-one-a", "msg-one-b", "msg-two", "msg-three", "msg-five"})
        at << text.indexOf(QString::fromLatin1(m));
    // A message that is not found has position -1, which would pass as coming first in the order
    // check below, so absence is ruled out beforehand.
    for (int i = 0; i < at.size(); ++i)
        ASSERT_GE(at[i], 0) << i;
    for (int i = 1; i < at.size(); ++i)
        EXPECT_LT(at[i - 1], at[i]) << i;
    EXPECT_TRUE(text.contains(QStringLiteral("Edit Check Report")));
    const QString flat = PdfText::squeezed(text);
    EXPECT_TRUE(flat.contains(QStringLiteral("District: Alder Unified : Lincoln")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("CDS CODE\\s+07\\s+61234\\s+1234567"))));
    EXPECT_TRUE(flat.contains(QStringLiteral("1. Error ( Type E ) message(s) will stop you from Exporting data.")));
    EXPECT_TRUE(text.contains(QStringLiteral("2. Warning ( Type W ) message(s) will not stop you from Exporting data.")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Comments/Note")));
}

// Checks the controls straight after Init, without rendering, for form names and numbers that
// change the header or the detail boxes.
TEST_F(ErrorReport, SchoolLineAndDetailBoxesFollowTheForm)
{
    struct Case {
        const char* formname;
        int formNo;
        int school;
        const char* districtLine;
        bool schoolShown;
        std::vector<const char*> visibleBoxes; // of Text6..Text9
    };
    // The school joins the district line when its number is not zero, except for forms 95 and 100
    // and for BRL_SD_NSES_ADA. The lower-case spelling of that name does get the school, so the
    // comparison is case-sensitive. Only 95 and 100 hide the school number. Text6 and Text7 show
    // for every form here but 89, Text8 only for 95, and Text9 for 100 and 45.
    const Case cases[] = {
        {"ATT_SD", 24, 0, "District: Alder Unified", true, {"Text6", "Text7"}},
        {"BRL_SD_NSES_ADA", 24, 55, "District: Alder Unified", true, {"Text6", "Text7"}},
        {"brl_sd_nses_ada", 24, 55, "District: Alder Unified :  Lincoln", true, {"Text6", "Text7"}},
        {"ROCP", 95, 55, "District: Alder Unified", false, {"Text6", "Text7", "Text8"}},
        {"X", 100, 55, "District: Alder Unified", false, {"Text6", "Text7", "Text9"}},
        {"X", 89, 55, "District: Alder Unified :  Lincoln", true, {}},
        {"X", 45, 55, "District: Alder Unified :  Lincoln", true, {"Text6", "Text7", "Text9"}},
    };
    for (const Case& c : cases) {
        clsGlobalParam gp = screen();
        gp.formname = QString::fromLatin1(c.formname);
        gp.FormNo = c.formNo;
        gp.SchoolId = c.school;
        rptErrorLog report;
        // The report keeps a pointer to gp, so gp is declared first and outlives it. It must be
        // set before Init, which works out the captions and visibility checked below.
        report.GParam = &gp;
        report.Init();
        EXPECT_EQ(report.control(QStringLiteral("Section2"), QStringLiteral("lblDistrictName")).caption, QString::fromLatin1(c.districtLine))
            << c.formname << c.formNo;
        EXPECT_EQ(report.control(QStringLiteral("Section2"), QStringLiteral("lblSchoolID")).visible, c.schoolShown) << c.formNo;
        for (const char* box : {"Text6", "Text7", "Text8", "Text9"}) {
            // Compares the characters, because two equal literals need not share one address.
            const bool expected = std::find_if(c.visibleBoxes.begin(), c.visibleBoxes.end(),
                                               [&](const char* b) { return qstrcmp(b, box) == 0; }) != c.visibleBoxes.end();
            EXPECT_EQ(report.control(QStringLiteral("Section1"), QString::fromLatin1(box)).visible, expected) << c.formNo << box;
        }
    }
}

// Builds one row per school with ten number columns. The value is 100 plus ten times the row index
// plus the column index, so a printed number tells where it came from: 112 is the second school's
// third column. The second column is null in every row.
Recordset statusRows(int schools)
{
    std::vector<Field> fields{field(QStringLiteral("school_district_name"), JetType::Text), field(QStringLiteral("school_name"), JetType::Text)};
    for (const char* f : {"21", "22", "25", "110", "111", "112", "28", "212", "95", "27"})
        fields.push_back(field(QString::fromLatin1(f), JetType::Long));
    Recordset rs(fields);
    for (int i = 0; i < schools; ++i) {
        // The first three schools belong to one district and the rest to another, so rows of a
        // district lie together and five schools already give two groups.
        std::vector<QVariant> row{i < 3 ? QStringLiteral("Alder Unified") : QStringLiteral("Birch Elementary"),
                                  QStringLiteral("School %1").arg(i + 1)};
        for (int c = 0; c < 10; ++c)
            row.push_back(c == 1 ? QVariant() : QVariant(100 + i * 10 + c));
        rs.appendFetchedRow(std::move(row));
    }
    rs.finishFetch();
    return rs;
}

// Sets the header captions and box visibility by hand before the data is attached, then checks
// both the layout and the PDF.
TEST(StatusReport, LandscapeCrossTabWithNumberedColumnsAndLegend)
{
    QTemporaryDir dir;
    rptStatus report;
    report.control(QStringLiteral("Section2"), QStringLiteral("lblCountyName")).setCaption(QStringLiteral("Marrow"));
    report.control(QStringLiteral("Section2"), QStringLiteral("lblFiscalYear")).setCaption(QStringLiteral("FY 2003-04"));
    report.control(QStringLiteral("Section2"), QStringLiteral("lblperiod")).setCaption(QStringLiteral("P-2"));
    // Hides eight of the report's boxes; statusRows supplies ten number columns, while the heading
    // runs from 1 to 18.
    for (const char* box : {"txt24", "txt45", "txt49", "txtCOOPCHart", "txtBGCOE", "txt50", "txt48", "txtCOERL"})
        report.control(QStringLiteral("Section1"), QString::fromLatin1(box)).setVisible(false);
    report.setDataSource(ShapedRecordset::group(statusRows(5), {QStringLiteral("school_district_name")}, QStringLiteral("Command1")));
    EXPECT_EQ(report.Caption, QStringLiteral("LEA Status Report"));

    // the legend's captions are laid out exactly; the PDF reader gives back runs of blanks as one
    const QStringList laidOut = ReportLayout::build(report).pageText(0);
    EXPECT_TRUE(laidOut.join(QLatin1Char('\n')).contains(QStringLiteral("1  : Attendance School District")));
    const QString pdf = PdfText::render(report, dir.path(), QStringLiteral("status"));
    // The size is in points, 72 to the inch, so this is a letter page of 11 by 8.5 inches lying on
    // its side.
    EXPECT_EQ(PdfText::pageSize(pdf), QStringLiteral("792 x 612"));
    const QString text = PdfText::read(pdf);
    const QString flat = PdfText::squeezed(text);
    EXPECT_TRUE(text.contains(QStringLiteral("LEA Programs Status - Attendance")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Marrow[^\\n]*\\n?[^\\n]*P-2"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("1\\s+2\\s+3\\s+4\\s+5\\s+6\\s+7\\s+8\\s+9\\s+10\\s+11\\s+12\\s+13\\s+14\\s+15\\s+16\\s+17\\s+18"))));
    // school 1: column 1 = 100, column 2 empty (no status row), column 3 = 102
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Alder Unified\\s+100\\s+102\\s+103"))));
    EXPECT_TRUE(text.contains(QStringLiteral("School 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("Birch Elementary")));
    // Takes the expected legend from the report's own column table, so an added column is checked
    // without a change here. Both sides are squeezed because the captions contain runs of blanks.
    for (const auto& c : rptStatus::columns())
        EXPECT_TRUE(flat.contains(PdfText::squeezed(QString::fromLatin1(c.legend)))) << c.legend;
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1")));
}

// Forty schools are enough to run past one page, which the size check below confirms before the
// header and legend are examined.
TEST(StatusReport, LongReportRepeatsHeaderAndPrintsLegendOnceAtTheEnd)
{
    QTemporaryDir dir;
    rptStatus report;
    report.setDataSource(ShapedRecordset::group(statusRows(40), {QStringLiteral("school_district_name")}, QStringLiteral("Command1")));
    // The text reader separates pages with form feeds; empty parts are dropped so that a trailing
    // one does not count as a page.
    const QStringList pages = PdfText::read(PdfText::render(report, dir.path(), QStringLiteral("long"))).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(pages.size(), 2);
    for (const QString& p : pages)
        EXPECT_TRUE(p.contains(QStringLiteral("LEA Programs Status - Attendance")));
    // The first legend entry is counted over all pages, so a legend repeated with each page would
    // give more than one. Finding entry 18 on the last page then shows that the legend ends there.
    int legends = 0;
    for (const QString& p : pages)
        legends += PdfText::squeezed(p).count(QStringLiteral("1 : Attendance School District"));
    EXPECT_EQ(legends, 1);
    EXPECT_TRUE(PdfText::squeezed(pages.last()).contains(QStringLiteral("18 : Attendance COE Charter School - Revenue Limit")));
    EXPECT_TRUE(pages.join(QString()).contains(QStringLiteral("School 40")));
}

} // namespace
