/*
 * Checks the report engine from recordset to printed page: grouping, sums, page breaks, growing
 * text and the detection of layout faults. Small reports are built in code and given rows held in
 * memory, then laid out with ReportLayout::build. Some tests inspect the resulting ReportDocument
 * directly, where positions and items can be measured; others render a PDF and read its text back,
 * which covers the renderer as well. Where a test does both, the page counts of the two have to
 * agree.
 */
#include "PdfText.h"

#include "data/Recordset.h"
#include "printing/Report.h"
#include "printing/ReportLayout.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <set>

namespace {

Field field(const char* name, JetType type)
{
    Field f;
    f.name = QString::fromLatin1(name);
    f.type = type;
    return f;
}

// Builds a recordset in memory, so the layout is tested without a database. The values of a row
// must come in the order of the fields, and finishFetch() is called once the last row is in.
Recordset rows(const std::vector<std::tuple<QString, QString, int>>& data)
{
    Recordset rs({field("district", JetType::Text), field("school", JetType::Text), field("pupils", JetType::Long)});
    for (const auto& [d, s, n] : data)
        rs.appendFetchedRow({d, s, n});
    rs.finishFetch();
    return rs;
}

// A grouped report: page header with title, group header with the district,
// one detail per school, group footer with the district's sum, report footer
// with the grand total, page footer with page numbers.
class DistrictReport : public Report {
public:
    DistrictReport() : Report(QStringLiteral("rptDistricts"))
    {
        ReportSection& head = addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section2"), 600);
        head.addLabel(QStringLiteral("lblTitle"), {0, 0, 9000, 300}, QStringLiteral("District Pupils"),
                      {QStringLiteral("Arial"), 12, true});
        ReportSection& group = addSection(ReportSection::Kind::GroupHeader, QStringLiteral("Section4"), 300);
        group.addField(QStringLiteral("txtDistrict"), {0, 0, 6000, 300}, QStringLiteral("district"));
        ReportSection& detail = addSection(ReportSection::Kind::Detail, QStringLiteral("Section1"), 300);
        detail.addField(QStringLiteral("txtSchool"), {500, 0, 5000, 300}, QStringLiteral("school"));
        detail.addField(QStringLiteral("txtPupils"), {6000, 0, 1500, 300}, QStringLiteral("pupils"), {}, Qt::AlignRight)
            .format = QStringLiteral("#,##0");
        ReportSection& foot = addSection(ReportSection::Kind::GroupFooter, QStringLiteral("Section5"), 300);
        foot.addLabel(QStringLiteral("lblSum"), {500, 0, 3000, 300}, QStringLiteral("District total"));
        // This sum and the grand total read the same field; the section a control stands in sets
        // its range. In the group footer it adds up one district, such as 1200 + 34 = 1,234, and
        // in the report footer all rows, 1,234 + 5 = 1,239.
        ReportControl& sum = foot.addField(QStringLiteral("txtSum"), {6000, 0, 1500, 300}, QStringLiteral("pupils"), {}, Qt::AlignRight);
        sum.aggregate = ReportControl::Aggregate::Sum;
        sum.format = QStringLiteral("#,##0");
        ReportSection& end = addSection(ReportSection::Kind::ReportFooter, QStringLiteral("Section7"), 300);
        end.addLabel(QStringLiteral("lblGrand"), {500, 0, 3000, 300}, QStringLiteral("Grand total"));
        ReportControl& grand = end.addField(QStringLiteral("txtGrand"), {6000, 0, 1500, 300}, QStringLiteral("pupils"), {}, Qt::AlignRight);
        grand.aggregate = ReportControl::Aggregate::Sum;
        grand.format = QStringLiteral("#,##0");
        ReportSection& pageFoot = addSection(ReportSection::Kind::PageFooter, QStringLiteral("Section3"), 400);
        pageFoot.addLine(QStringLiteral("Shape1"), {0, 0, 10000, 30});
        // %p and %P print as the page number and the page count, so this text is not final until
        // the whole report has been divided into pages.
        pageFoot.addLabel(QStringLiteral("lblPage"), {0, 100, 10000, 300}, QStringLiteral("Page %p of %P"), {}, Qt::AlignHCenter);
    }
};

class ReportEngine : public ::testing::Test {
protected:
    QTemporaryDir dir;
};

TEST_F(ReportEngine, GroupsSumAndNumberPagesInThePdf)
{
    DistrictReport report;
    report.setDataSource(ShapedRecordset::group(
        rows({{"Alder", "North", 1200}, {"Alder", "South", 34}, {"Birch", "Central", 5}}), {QStringLiteral("district")},
        QStringLiteral("Command1")));
    const QString text = PdfText::read(PdfText::render(report, dir.path(), QStringLiteral("groups")));

    EXPECT_TRUE(text.contains(QStringLiteral("District Pupils")));
    // Ties the order down: the district line, then its schools, with nothing but blanks and line
    // ends between them, so a district line repeated before South would fail.
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Alder\\s*\\n\\s*North\\s+1,200\\s*\\n\\s*South\\s+34"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("District total\\s+1,234"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("District total\\s+5\\b"))));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Grand total\\s+1,239"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1")));
}

TEST_F(ReportEngine, LongDataRunsOverPagesWithHeaderAndFooterOnEach)
{
    std::vector<std::tuple<QString, QString, int>> data;
    // i / 40 is integer division: schools 1 to 39 fall in D0, 40 to 79 in D1, 80 to 119 in D2 and
    // 120 alone in D3. With four group headers and four footers that makes 128 bands of 300 twips,
    // 38,400 in all, more than two letter pages of 15,840 can hold. The pupils add up to 120 * 121
    // / 2 = 7,260.
    for (int i = 1; i <= 120; ++i)
        data.emplace_back(QStringLiteral("D%1").arg(i / 40), QStringLiteral("School %1").arg(i), i);
    DistrictReport report;
    report.setDataSource(ShapedRecordset::group(rows(data), {QStringLiteral("district")}, QStringLiteral("Command1")));
    const ReportDocument doc = ReportLayout::build(report);
    ASSERT_GT(doc.pageCount(), 2);

    const QStringList pages = PdfText::read(PdfText::render(report, dir.path(), QStringLiteral("long"))).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    // render() lays the report out again, so the counts agree only if a second layout of the same
    // report gives the same pages as the first.
    ASSERT_EQ(pages.size(), doc.pageCount());
    for (int p = 0; p < pages.size(); ++p) {
        EXPECT_TRUE(pages[p].contains(QStringLiteral("District Pupils"))) << p;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(doc.pageCount()))) << p;
    }
    EXPECT_TRUE(pages.last().contains(QRegularExpression(QStringLiteral("Grand total\\s+7,260"))));
}

// A detail that breaks before itself starts every row on a page of its own
// but the first, and the report footer follows the last row on its page.
TEST_F(ReportEngine, ABreakBeforeTheDetailGivesEachRowItsPage)
{
    DistrictReport report;
    report.section(QStringLiteral("Section1")).setPageBreakBefore(true);
    report.setDataSource(rows({{"Alder", "North", 1200}, {"Alder", "South", 34}, {"Alder", "East", 5}}));
    const QStringList pages = PdfText::read(PdfText::render(report, dir.path(), QStringLiteral("breaks")))
                                  .split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), 3);
    const char* schools[] = {"North", "South", "East"};
    for (int p = 0; p < 3; ++p) {
        EXPECT_TRUE(pages[p].contains(QString::fromLatin1(schools[p]))) << p;
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Page %1 of 3").arg(p + 1))) << p;
    }
    EXPECT_TRUE(pages[2].contains(QRegularExpression(QStringLiteral("Grand total\\s+1,239"))));
}

// The field grows with its text, and the three rows show three outcomes: one line that fits, 90
// lines that have to be cut at a page end, and 50 lines that fit a page but not the space left
// over.
TEST_F(ReportEngine, TallDetailMovesToTheNextPageOrSplitsAcrossPages)
{
    Report report(QStringLiteral("rptNotes"));
    report.addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section2"), 300)
        .addLabel(QStringLiteral("lblTitle"), {0, 0, 5000, 300}, QStringLiteral("Notes"));
    ReportControl& note = report.addSection(ReportSection::Kind::Detail, QStringLiteral("Section1"), 300)
                              .addField(QStringLiteral("txtNote"), {0, 0, 9000, 300}, QStringLiteral("note"));
    note.wordWrap = true;
    report.addSection(ReportSection::Kind::PageFooter, QStringLiteral("Section3"), 300)
        .addLabel(QStringLiteral("lblPage"), {0, 0, 5000, 300}, QStringLiteral("Page %p of %P"));

    QStringList longLines;
    for (int i = 1; i <= 90; ++i)
        longLines << QStringLiteral("Line %1 of the long note").arg(i);
    QStringList mediumLines;
    for (int i = 1; i <= 50; ++i)
        mediumLines << QStringLiteral("Medium %1").arg(i);
    Recordset rs({field("note", JetType::Memo)});
    rs.appendFetchedRow({QStringLiteral("First short note")});
    rs.appendFetchedRow({longLines.join(QLatin1Char('\n'))});
    rs.appendFetchedRow({mediumLines.join(QLatin1Char('\n'))});
    rs.finishFetch();
    report.setDataSource(rs);

    const ReportDocument doc = ReportLayout::build(report);
    const QStringList pages = PdfText::read(PdfText::render(report, dir.path(), QStringLiteral("tall"))).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_EQ(pages.size(), doc.pageCount());
    ASSERT_GE(pages.size(), 3);
    // the long note starts on the first page and goes on to the second
    EXPECT_TRUE(pages[0].contains(QStringLiteral("First short note")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Line 1 of the long note")));
    EXPECT_FALSE(pages[0].contains(QStringLiteral("Line 90 of the long note")));
    // Where the long note ends depends on the height of a text line, so the second or the third
    // page will do.
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Line 90 of the long note")) || pages[2].contains(QStringLiteral("Line 90 of the long note")));
    // every line printed exactly once, none lost at a page break
    const QString all = pages.join(QString());
    for (int i = 1; i <= 90; ++i)
        EXPECT_EQ(all.count(QRegularExpression(QStringLiteral("Line %1 of the long note\\b").arg(i))), 1) << i;
    // the medium note does not fit below the long one but fits a page: it moves whole to the next page
    int pagesWithMedium = 0;
    for (const QString& p : pages)
        pagesWithMedium += p.contains(QStringLiteral("Medium ")) ? 1 : 0;
    EXPECT_EQ(pagesWithMedium, 1);
    for (int p = 0; p < pages.size(); ++p)
        EXPECT_TRUE(pages[p].contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages.size())));
}

// A band taller than a page, under a page header whose title wraps to more
// lines than its box, splits between its rows; each block of controls kept
// together (a two-line caption, its code, and a value set a little lower)
// prints on one page, while rows of controls not kept together split as before.
TEST_F(ReportEngine, ControlsKeptTogetherAreNotSplitByAPageBreak)
{
    // The second run is the control: without keepTogether() the same blocks must be cut somewhere,
    // or the first run could pass just because no page end happened to hit a block.
    for (const bool kept : {true, false}) {
        SCOPED_TRACE(kept ? "kept together" : "not kept together");
        Report report(QStringLiteral("rptBlocks"));
        report.addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section1"), 300)
            .addLabel(QStringLiteral("lblTitle"), {0, 0, 9000, 300},
                      QStringLiteral("A title\r\nof a page header\r\nmuch taller\r\nthan designed"))
            .wordWrap = true;
        ReportSection& detail = report.addSection(ReportSection::Kind::Detail, QStringLiteral("Section2"), 300);
        constexpr int kBlocks = 60;
        for (int n = 1; n <= kBlocks; ++n) {
            // Blocks start 700 twips apart, so block 1 is at 0 and block 60 at 41,300. The band
            // comes to 42,000 twips, more than two letter pages of 15,840.
            const int top = (n - 1) * 700;
            // The index of the block's first control, taken before any is added: 0 for block 1, 4
            // for block 2. keepTogether() takes it as the start of the run that belongs together,
            // so it has to be called before the next block adds its controls.
            const size_t before = detail.controls().size();
            detail.addLabel(QStringLiteral("lblCaption%1").arg(n), {0, top, 4000, 300},
                            QStringLiteral("Caption %1\nsecond line %1").arg(n))
                .wordWrap = true;
            detail.addLabel(QStringLiteral("lblCode%1").arg(n), {4200, top, 600, 300}, QStringLiteral("B-%1").arg(n));
            // Set 100 twips lower than the caption and the code, so the block has no common top
            // edge and a page end could fall between its parts.
            detail.addLabel(QStringLiteral("lblValue%1").arg(n), {5000, top + 100, 1500, 300},
                            QStringLiteral("value %1").arg(n));
            detail.addLine(QStringLiteral("ln%1").arg(n), {5000, top + 400, 1500, 0});
            if (kept)
                detail.keepTogether(before);
        }
        detail.setHeight(kBlocks * 700);
        report.addSection(ReportSection::Kind::PageFooter, QStringLiteral("Section3"), 300)
            .addLabel(QStringLiteral("lblPage"), {0, 0, 5000, 300}, QStringLiteral("Page %p of %P"));
        Recordset rs({field("note", JetType::Text)});
        rs.appendFetchedRow({QStringLiteral("one row")});
        rs.finishFetch();
        report.setDataSource(rs);

        const ReportDocument doc = ReportLayout::build(report);
        ASSERT_GE(doc.pageCount(), 3);
        EXPECT_EQ(doc.layoutFaults(), QStringList());
        // The pages each block's pieces print on.
        int split = 0;
        // Each caption line is an item of its own, so a block counts four pieces: two caption
        // lines, code and value. Texts are compared whole, which keeps Caption 1 apart from
        // Caption 10; the rule is not counted.
        for (int n = 1; n <= kBlocks; ++n) {
            std::set<int> pages;
            int pieces = 0;
            for (int p = 0; p < doc.pageCount(); ++p)
                for (const ReportDocument::Item& item : doc.pages[size_t(p)].items)
                    if (item.text == QStringLiteral("Caption %1").arg(n) ||
                        item.text == QStringLiteral("second line %1").arg(n) ||
                        item.text == QStringLiteral("B-%1").arg(n) || item.text == QStringLiteral("value %1").arg(n)) {
                        pages.insert(p);
                        ++pieces;
                    }
            EXPECT_EQ(pieces, 4) << n;
            split += pages.size() > 1;
        }
        if (kept)
            EXPECT_EQ(split, 0);
        else
            EXPECT_GT(split, 0) << "the layout should cut some block when nothing keeps it together";
    }
}

// Letter paper is 612 by 792 points, and landscape swaps the two. The words office and fifty hold
// letter groups that fonts often draw as one glyph; they must come back from pdftotext as plain
// letters.
TEST_F(ReportEngine, LandscapeAndPortraitPagesAndTextWithoutLigatures)
{
    Report report(QStringLiteral("rptWide"));
    report.addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section1"), 600)
        .addLabel(QStringLiteral("lblCertKey"), {0, 0, 9000, 300}, QStringLiteral("Certificate Number: 0A1B2C3D office fifty"));
    report.setOrientation(QPageLayout::Landscape);
    const QString wide = PdfText::render(report, dir.path(), QStringLiteral("wide"));
    EXPECT_EQ(PdfText::pageSize(wide), QStringLiteral("792 x 612"));
    EXPECT_TRUE(PdfText::read(wide).contains(QStringLiteral("Certificate Number: 0A1B2C3D office fifty")));

    report.setOrientation(QPageLayout::Portrait);
    EXPECT_EQ(PdfText::pageSize(PdfText::render(report, dir.path(), QStringLiteral("tall"))), QStringLiteral("612 x 792"));
}

TEST_F(ReportEngine, CaptionsVisibilityAndBindingsChangeAtRunTime)
{
    DistrictReport report;
    // Section and control names are matched without regard to case, so these upper-case names
    // reach Section2 and lblTitle.
    report.control(QStringLiteral("SECTION2"), QStringLiteral("LBLTITLE")).setCaption(QStringLiteral("Renamed Title"));
    report.control(QStringLiteral("Section1"), QStringLiteral("txtPupils")).setVisible(false);
    report.control(QStringLiteral("Section1"), QStringLiteral("txtSchool")).setDataField(QStringLiteral("district"));
    report.setDataSource(rows({{"Alder", "North", 777}}));
    const QStringList lines = ReportLayout::build(report).pageText(0);
    EXPECT_TRUE(lines.contains(QStringLiteral("Renamed Title")));
    // the detail line shows the district in the school's box and no pupils
    EXPECT_TRUE(lines.contains(QStringLiteral("Alder")));
    EXPECT_FALSE(lines.join(QLatin1Char(' ')).contains(QStringLiteral("North")));
    EXPECT_THROW(report.control(QStringLiteral("Section1"), QStringLiteral("txtMissing")), ReportError);
    EXPECT_THROW(report.section(QStringLiteral("Sec99")), ReportError);
}

TEST_F(ReportEngine, FieldMissingFromTheDataIsReportedNotPrintedBlank)
{
    DistrictReport report;
    // Binding to an unknown field passes here, as does attaching the data below; the mistake comes
    // out when the layout is built.
    report.control(QStringLiteral("Section1"), QStringLiteral("txtSchool")).setDataField(QStringLiteral("nosuchfield"));
    report.setDataSource(rows({{"Alder", "North", 1}}));
    EXPECT_THROW(ReportLayout::build(report), ReportError);
}


// A form-like page header: two captions side by side that wrap, a line code
// and a rule under them, and the next caption below.
class LongCaptions : public Report {
public:
    LongCaptions() : Report(QStringLiteral("rptLong"))
    {
        ReportSection& body = addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section1"), 1200);
        const QString longCaption = QStringLiteral("Students 21 Years or Older and Students 19 or Older Not Continuously "
                                                   "Enrolled Since Their 18th Birthday");
        // The two captions wrap at different widths, 3000 and 2500 twips, so they may need
        // different numbers of lines; what stands below has to clear the taller one.
        body.addLabel(QStringLiteral("lblLeft"), {0, 0, 3000, 300}, longCaption).wordWrap = true;
        body.addLabel(QStringLiteral("lblRight"), {5000, 0, 2500, 300}, longCaption).wordWrap = true;
        body.addLabel(QStringLiteral("lblCode"), {3200, 0, 600, 300}, QStringLiteral("B-4"));
        body.addLine(QStringLiteral("Shape1"), {0, 400, 9000, 30});
        body.addLabel(QStringLiteral("lblNext"), {0, 500, 3000, 300}, QStringLiteral("Adults in Correctional Facilities"));
        // Added second and printed below the page header, so its position shows whether the
        // header's growth is passed on to the next band.
        addSection(ReportSection::Kind::ReportHeader, QStringLiteral("Section2"), 300)
            .addLabel(QStringLiteral("lblBelow"), {0, 0, 3000, 300}, QStringLiteral("Next band"));
    }
};

// Looks on the first page only, for an item whose whole text matches. The -1 for no match lies
// above any position on the page, so the greater-than checks on a missing text fail.
double topOf(const ReportDocument& doc, const QString& text)
{
    for (const ReportDocument::Item& item : doc.pages.at(0).items)
        if (item.text == text)
            return item.rect.top();
    return -1;
}

TEST_F(ReportEngine, AWrappedCaptionGrowsItsBandAndMovesWhatStandsBelowIt)
{
    LongCaptions report;
    const ReportDocument doc = ReportLayout::build(report);
    EXPECT_EQ(doc.layoutFaults(), QStringList());
    const QStringList lines = doc.pageText(0);
    ASSERT_GT(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Students 21 Years")));
    EXPECT_TRUE(lines[0].contains(QStringLiteral("B-4"))) << "the line code stays beside the caption's first line";

    // Becomes the lowest bottom edge of the left caption's lines. Item positions count from the
    // paper's edge, hence the 720 twips of margin added to the caption's width: the limit of 3,720
    // leaves out the code at 3,920 and the right caption at 5,720. The two other texts that start
    // at the left are excluded by their wording.
    double lastCaptionLine = 0;
    for (const ReportDocument::Item& item : doc.pages[0].items)
        if (item.kind == ReportDocument::Item::Kind::Text && item.rect.left() < 720 + 3000 && item.text != "Next band" &&
            !item.text.startsWith("Adults"))
            lastCaptionLine = std::max(lastCaptionLine, item.rect.bottom());
    double rule = -1;
    for (const ReportDocument::Item& item : doc.pages[0].items)
        if (item.kind == ReportDocument::Item::Kind::Rule)
            rule = item.rect.top();
    EXPECT_GE(rule, lastCaptionLine) << "the rule moves below the wrapped caption";
    // The design puts this caption 100 twips below the rule, at 500 against 400. Both have to move
    // down by about the same amount, which keeps the distance under 200.
    const double next = topOf(doc, QStringLiteral("Adults in Correctional Facilities"));
    EXPECT_GT(next, rule);
    // Side-by-side captions that grow move what is below once, not twice.
    EXPECT_LT(next - rule, 200);
    EXPECT_GE(topOf(doc, QStringLiteral("Next band")), next + 200) << "the grown band pushes the next band down";
}

// Each case puts one kind of fault into an otherwise empty page header. Exactly one fault must be
// reported, so a layout here may not set off a second check.
TEST_F(ReportEngine, LayoutFaultsNameLinesThatOverprintOrDoNotFit)
{
    struct Case {
        const char* expected;
        std::function<void(ReportSection&)> add;
    };
    const Case cases[] = {
        {"overprints", [](ReportSection& s) {
             // The second box starts 100 twips lower, inside the first one's height of 300, while
             // both are wide enough for their text.
             s.addLabel(QStringLiteral("a"), {0, 0, 3000, 300}, QStringLiteral("First caption"));
             s.addLabel(QStringLiteral("b"), {100, 100, 3000, 300}, QStringLiteral("Second caption"));
         }},
        {"wider than its box", [](ReportSection& s) {
             // wordWrap is not set, so the text stays on one line and is wider than the 600 twips,
             // less than half an inch.
             s.addLabel(QStringLiteral("a"), {0, 0, 600, 300}, QStringLiteral("A caption far too long for its box"));
         }},
        {"runs off the paper", [](ReportSection& s) {
             // With the margin of 720 the text starts at 11,520, which leaves 720 twips to the
             // edge of a letter page 12,240 wide. The box itself is wide enough, so no second
             // fault comes up.
             s.addLabel(QStringLiteral("a"), {10800, 0, 3000, 300}, QStringLiteral("Beyond the edge"));
         }},
        {"struck by a rule", [](ReportSection& s) {
             // The rule lies at 100 to 130 twips, across the caption's line in its 300 high box.
             s.addLabel(QStringLiteral("a"), {0, 0, 3000, 300}, QStringLiteral("Struck caption"));
             s.addLine(QStringLiteral("r"), {0, 100, 3000, 30});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        Report report(QStringLiteral("rptFault"));
        c.add(report.addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section1"), 600));
        const QStringList faults = ReportLayout::build(report).layoutFaults();
        ASSERT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
        EXPECT_TRUE(faults[0].contains(QString::fromLatin1(c.expected))) << faults[0].toStdString();
    }
}

} // namespace
