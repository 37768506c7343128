#include "PdfText.h"

#include "data/Recordset.h"
#include "framework/ScreenDescription.h"
#include "printing/DescribedFormReport.h"
#include "printing/ReportLayout.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The described form's own title, a line of more cells than the print grid
// names, column titles carried by a heading, a value printed as text, and a
// line printed only while its condition holds.
namespace {

ScreenCell cell(const char* column, bool asText = false)
{
    ScreenCell c;
    c.column = QString::fromLatin1(column);
    c.printedAsText = asText;
    return c;
}

ScreenLine line(const char* code, const char* caption, std::vector<ScreenCell> cells)
{
    ScreenLine l;
    l.code = QString::fromLatin1(code);
    l.caption = QString::fromLatin1(caption);
    l.cells = std::move(cells);
    return l;
}

class DescribedForm : public ::testing::Test {
protected:
    DescribedForm()
    {
        ScreenHeading tracks;
        tracks.caption = QStringLiteral("Per track");
        tracks.columnTitles = {QStringLiteral("ONE"), QStringLiteral("TWO"), QStringLiteral("THREE"),
                               QStringLiteral("FOUR"), QStringLiteral("FIVE")};
        ScreenLine answer = line("", "Did it close?", {cell("ANSWER", true)});
        answer.printedWhen = [this] { return asked; };
        ScreenPage page;
        page.items = {answer, line("X-1", "Both columns", {cell("E1"), cell("")}), tracks,
                      line("X-2", "Five tracks", {cell("T1"), cell("T2"), cell("T3"), cell("T4"), cell("T5")})};
        description.print.title = QStringLiteral("Form Title");
        description.pages = {page};
    }

    // The body's text as printed, whitespace squeezed, with the layout's faults.
    QString printed(DescribedFormReport& report)
    {
        std::vector<Field> fields(7);
        const char* names[] = {"ANSWER", "E1", "T1", "T2", "T3", "T4", "T5"};
        for (size_t i = 0; i < fields.size(); ++i) {
            fields[i].name = QString::fromLatin1(names[i]);
            fields[i].type = i == 0 ? JetType::Text : JetType::Double;
        }
        Recordset rows(fields);
        rows.appendFetchedRow({QStringLiteral("Yes"), 1234.5, 1.0, 2.0, -3.0, 4.25, 5.0});
        rows.finishFetch();
        report.setDataSource(std::move(rows));
        report.Init();
        faults = ReportLayout::build(report).layoutFaults();
        return PdfText::squeezed(PdfText::read(PdfText::render(report, dir.path(), QStringLiteral("form"))));
    }

    ScreenDescription description;
    bool asked = true;
    QStringList faults;
    QTemporaryDir dir;
};

} // namespace

TEST_F(DescribedForm, PrintsTitleTrackColumnsAndTextValues)
{
    DescribedFormReport report(QStringLiteral("rptTest"), description);
    const QString text = printed(report);
    EXPECT_EQ(faults, QStringList());
    for (const char* expected : {"Form Title Elementary High School", "Did it close? Yes", "Both columns X-1 1,234.50",
                                 "Per track ONE TWO THREE FOUR FIVE", "Five tracks X-2 1.00 2.00 (3.00) 4.25 5.00"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    // Only the line with an empty column has a dark cell.
    int dark = 0;
    for (const ReportControl& c : report.body().controls())
        dark += c.kind == ReportControl::Kind::Box && c.filled;
    EXPECT_EQ(dark, 1);
}

TEST_F(DescribedForm, AConditionalLineFollowsItsConditionAtEveryPrint)
{
    DescribedFormReport report(QStringLiteral("rptTest"), description);
    asked = false;
    EXPECT_FALSE(printed(report).contains("Did it close?"));
    asked = true;
    EXPECT_TRUE(printed(report).contains("Did it close? Yes"));

    asked = false;
    DescribedFormReport hiddenFromTheStart(QStringLiteral("rptTest"), description);
    for (const ReportControl& c : hiddenFromTheStart.body().controls())
        EXPECT_TRUE(c.dataField != QLatin1String("ANSWER") || !c.visible) << c.name.toStdString();
}

// Under a page header taller than designed (a long title and a charter's
// funding line below it), every page after the first still starts with a
// whole line: its code beside its caption's first words, never the rest of a
// caption or a cell alone.
TEST_F(DescribedForm, APageStartsWithAWholeLineUnderATallerPageHeader)
{
    ScreenPage page;
    for (int i = 1; i <= 60; ++i)
        page.items.push_back(line(QStringLiteral("X-%1").arg(i).toLatin1().constData(),
                                  "A caption long enough to wrap onto a second line in the caption column",
                                  {cell("E1"), cell("")}));
    description.pages = {page};
    DescribedFormReport report(QStringLiteral("rptTest"), description);
    report.control(QStringLiteral("Section1"), QStringLiteral("lblFormName"))
        .setCaption(QStringLiteral("Charter School Form Whose Name Is Long Enough To Take Two Lines Across The Top Of "
                                   "Every Page Of The Printed Form\r\n Direct Funded Charter School -- Yes"));
    printed(report);
    EXPECT_EQ(faults, QStringList());
    const QString text = PdfText::read(dir.path() + QStringLiteral("/form.pdf"));
    const QStringList starts = PdfText::bodyStarts(text, QStringLiteral("CDS CODE"));
    ASSERT_GE(starts.size(), 2);
    for (qsizetype p = 0; p < starts.size(); ++p)
        EXPECT_TRUE(starts[p].contains(QRegularExpression(QStringLiteral("\\s{3,}X-\\d+\\s"))))
            << "page " << p + 2 << " starts with: " << starts[p].toStdString();
}
