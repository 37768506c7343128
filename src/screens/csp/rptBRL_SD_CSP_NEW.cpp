/*
 * Lays out the printed form by fixed positions in twips, 1440 to the inch. The constructor puts
 * the column headings and formulas under the title block, then the body's tables, totals and item
 * blocks, most of them as empty labels that are filled by name at printing. The item texts are
 * padded with dots to lead to the values beside them, and tableLineHeight() supplies the offset
 * that keeps both on the same lines. fixedPitch() comes last so that it reaches every label.
 */
#include "screens/csp/rptBRL_SD_CSP_NEW.h"

#include "printing/ReportDocument.h"

#include <QFontMetricsF>
#include <QImage>
#include <QStringList>

namespace {

constexpr int kWidth = 14112;
constexpr int kTitleHeight = 1560;
const QString kCourier = QStringLiteral("Courier New");
const ReportFont kTable{kCourier, 9, false};
const ReportFont kHeading{kCourier, 7, true};
const ReportFont kCaption{kCourier, 9, true};

struct Heading {
    const char* caption;
    int left;
};

// In order from left to right: the constructor takes each column's width from the left edge of the
// next entry, so one out of order would give a negative width.
const Heading kHeadings[] = {
    {"1   Average Class Enrollment Size", 0},        {"2        Number of Classes of this Size", 1296},
    {"3        Total Pupils Per Class Size", 2736},  {"4        Approved limit of Enrollment", 4032},
    {"5    Excess Enrollment", 5328},                {"6      Average Class Enrollment Size", 6480},
    {"7       Number of Classes of this Size", 7776}, {"8     Approved limit of Enrollment", 8928},
    {"9    Excess Enrollment", 10080},               {"10     Fraction of Period in Session", 11232},
    {"11     Modified Excess Enrollment", 12672},
};

// Each formula starts at the left edge of its column, except the long one for column 9: it starts
// at 9936 instead of 10080, so that its 1296 twips end at 11232, where column 10 begins.
const Heading kFormulas[] = {
    {"(1)*(2)", 2736}, {"(2)*33", 4032}, {"(3)-(4)", 5328}, {"[(6)-(8)]*(7) ", 9936}, {"(9)*(10)", 12672},
};

// Serves both the kindergarten and the grades 1-3 block; the numbers go on from the eleven
// columns.
const QStringList kGradeItems = {
    QStringLiteral("12. Total Classes (2)+(7)"),
    QStringLiteral("13. Total Pupils Enrolled (3)+[(6)*(7)]"),
    QStringLiteral("14. Overall Average Class Enrollment Size (13)/(12)"),
    QStringLiteral("15. Total Excess Enrollment (5)+(11)"),
};

const QStringList kUpperGradeItems = {
    QStringLiteral("1. Total Number of Pupils Enrolled"),
    QStringLiteral("2. Total Number of Full Time Equivalent Classroom Teachers"),
    QStringLiteral("3. Average Number of Pupils Enrolled Per Full Time Equivalent Classroom Teacher"),
};

// Every control of the report in the fixed-pitch font, at its own size.
void fixedPitch(Report& report)
{
    // The controls are read as constant here, so each is looked up again by name to be changed.
    // Names must therefore be distinct within a section.
    for (ReportSection& s : report.sections())
        for (const ReportControl& c : s.controls())
            s.find(c.name)->font.family = kCourier;
}

} // namespace

double rptBRL_SD_CSP_NEW::tableLineHeight()
{
    QImage image(1, 1, QImage::Format_RGB32);
    // At 1440 dots to the inch (56693 to the metre) one pixel of the image is one twip, so the
    // font's line spacing comes out in twips without conversion.
    const int dpm = qRound(1440 / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    return QFontMetricsF(ReportDocument::qfont(kTable), &image).lineSpacing();
}

QString rptBRL_SD_CSP_NEW::itemList(const QStringList& items, int width)
{
    QStringList lines;
    for (const QString& item : items)
        lines << item.leftJustified(width, QLatin1Char('.'));
    return lines.join(QStringLiteral("\r\n"));
}

rptBRL_SD_CSP_NEW::rptBRL_SD_CSP_NEW(const QString& name) : EntryFormReport(name, kWidth)
{
    setOrientation(QPageLayout::Landscape);
    setMargin(360);

    ReportSection& title = section(QStringLiteral("Section1"));
    const int headingTop = kTitleHeight;
    const int formulaTop = headingTop + 840;
    const int count = int(std::size(kHeadings));
    for (int i = 0; i < count; ++i) {
        // The last column has no next entry and runs to the page width. With the gap of 72, the
        // first is 1296 - 0 - 72 = 1224 wide and the last 14112 - 12672 - 72 = 1368.
        const int right = i + 1 < count ? kHeadings[i + 1].left : kWidth;
        ReportControl& h = title.addLabel(QStringLiteral("lblHeading%1").arg(i + 1),
                                          {kHeadings[i].left, headingTop, right - kHeadings[i].left - 72, 800},
                                          QString::fromLatin1(kHeadings[i].caption), kHeading);
        h.wordWrap = true;
    }
    int n = 0;
    for (const Heading& f : kFormulas)
        title.addLabel(QStringLiteral("lblFormula%1").arg(++n), {f.left, formulaTop, 1296, 200}, QString::fromLatin1(f.caption), kHeading);
    title.addLine(QStringLiteral("Line3"), {0, formulaTop + 230, kWidth, 20});
    title.setHeight(formulaTop + 300);

    // The fixed items stand beside the values of their block, which opens with an empty line.
    const int line = qRound(tableLineHeight());
    ReportSection& body = section(QStringLiteral("Section3"));
    body.addLabel(QStringLiteral("lblHeader1"), {0, 144, 6474, 250},
                  QStringLiteral("Kindergarten Classes Maintained for the Full Second Period"), kCaption);
    body.addLabel(QStringLiteral("lblheader2"), {6624, 144, 7485, 250},
                  QStringLiteral("Kindergarten Classes Maintained for Less than the Full Second Period"), kCaption);
    body.addLabel(QStringLiteral("lblKinderFull"), {0, 432, 6474, 576}, QString(), kTable);
    body.addLabel(QStringLiteral("lblKinderLess"), {6624, 432, 7485, 576}, QString(), kTable);
    body.addLabel(QStringLiteral("lblKinderFullTotal"), {0, 1008, 6474, 270}, QString(), kTable);
    body.addLabel(QStringLiteral("lblKinderLessTotal"), {6624, 1008, 7485, 270}, QString(), kTable);
    // A character of this font at 9 points is about 108 twips wide, so 55 of them end near 5940,
    // just past the left edge of the value label at 5904. The values align right, to 7344, which
    // keeps them clear of the dots.
    body.addLabel(QStringLiteral("Label28"), {0, 1872 + line, 6630, 1011}, itemList(kGradeItems, 55), kTable);
    body.addLabel(QStringLiteral("lblKinderComp"), {5904, 1872, 1440, 1020}, QString(), kTable, Qt::AlignRight);

    // The grades 1-3 tables repeat the kindergarten ones 3168 twips lower (144 becomes 3312, 432
    // becomes 3600), and their item block sits 3312 lower (1872 becomes 5184).
    body.addLabel(QStringLiteral("Label5"), {0, 3312, 6474, 250}, QStringLiteral("Grades 1-3 Classes Maintained for the Full Second Period"),
                  kCaption);
    body.addLabel(QStringLiteral("Label6"), {6624, 3312, 7473, 250},
                  QStringLiteral("Grades 1-3 Classes Maintained for Less than the Full Second Period"), kCaption);
    body.addLabel(QStringLiteral("lblGradeFull"), {0, 3600, 6474, 576}, QString(), kTable);
    body.addLabel(QStringLiteral("lblGradeLess"), {6624, 3600, 7473, 300}, QString(), kTable);
    body.addLabel(QStringLiteral("lblGradeFullTotal"), {0, 4176, 6474, 270}, QString(), kTable);
    body.addLabel(QStringLiteral("lblGradeLessTotal"), {6624, 4176, 7473, 300}, QString(), kTable);
    body.addLabel(QStringLiteral("Label29"), {0, 5184 + line, 6630, 1011}, itemList(kGradeItems, 55), kTable);
    body.addLabel(QStringLiteral("lblGradeComp"), {5904, 5184, 1440, 1005}, QString(), kTable, Qt::AlignRight);

    body.addLabel(QStringLiteral("Label30"), {0, 6912 + line, 9072, 864}, itemList(kUpperGradeItems, 81), kTable);
    body.addLabel(QStringLiteral("lblGrade48comp"), {8496, 6912, 1440, 864}, QString(), kTable, Qt::AlignRight);

    body.addLabel(QStringLiteral("lblSmallSchool"), {0, 8064, kWidth, 300}, QString(), kTable);
    // Must reach below the last label, which ends at 8064 + 300 = 8364.
    body.setHeight(8400);

    fixedPitch(*this);
}
