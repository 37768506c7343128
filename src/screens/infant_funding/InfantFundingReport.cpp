/*
 * Builds the page frame shared by the infant funding layouts and places the numbered lines within
 * it. The constructor fixes the sections, rules and labels in twips and leaves the variable
 * captions empty, to be set by control name before output. A layout then fills the detail band
 * through addNumberedLine, passing each result as the top of its next line.
 */
#include "screens/infant_funding/InfantFundingReport.h"

const ReportFont InfantFundingReport::kText{QStringLiteral("Courier New"), 9, false};
const ReportFont InfantFundingReport::kBold{QStringLiteral("Courier New"), 9, true};

InfantFundingReport::InfantFundingReport(const QString& name, int width, int headerShift) : Report(name), width_(width)
{
    const int y = headerShift;
    const int right = 4600; // the right-hand labels' width
    // The section grows with the shift, so the space under the last rule stays the same.
    // Unshifted, that rule stands at 1260 + 3 * 260 + 20 = 2060, which leaves 100 twips of the
    // 2160.
    ReportSection& header = addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section1"), y + 2160);
    header.addLabel(QStringLiteral("lblformname"), {0, y, width, 300}, QString(),
                    {QStringLiteral("Courier New"), 10.5, true}, Qt::AlignHCenter);
    header.addLine(QStringLiteral("Line1"), {0, y + 340, width, 15});
    header.addLabel(QStringLiteral("lblCountyName"), {0, y + 400, width - right - 100, kLine}, QString(), kBold);
    header.addLabel(QStringLiteral("lblFiscalYear"), {width - right, y + 400, right, kLine}, QString(), kBold, Qt::AlignRight);
    header.addLabel(QStringLiteral("lblperiod"), {width - right, y + 400 + kLine, right, kLine}, QString(), kBold,
                    Qt::AlignRight);
    header.addLabel(QStringLiteral("lblCertKey"), {width - right, y + 400 + 2 * kLine, right, kLine}, QString(), kBold,
                    Qt::AlignRight);
    header.addLine(QStringLiteral("Line2"), {0, y + 1200, width, 15});
    const char* captions[][2] = {{"lblNameCaption", "SELPA Name"}, {"lblAuCaption", "SELPA AU"}, {"lblLeaCaption", "LEA"}};
    const char* values[] = {"lblName", "lblAu", "lblLea"};
    for (int i = 0; i < 3; ++i) {
        const int top = y + 1260 + i * kLine;
        header.addLabel(QString::fromLatin1(captions[i][0]), {0, top, 1400, kLine}, QString::fromLatin1(captions[i][1]), kBold);
        header.addLabel(QString::fromLatin1(values[i]), {1500, top, width - 1500, kLine}, QString(), kBold);
    }
    header.addLine(QStringLiteral("Line3"), {0, y + 1260 + 3 * kLine + 20, width, 15});

    addSection(ReportSection::Kind::Detail, QStringLiteral("Detail"), kLine).setPageBreakBefore(true);

    ReportSection& footer = addSection(ReportSection::Kind::PageFooter, QStringLiteral("Sec45"), 880);
    footer.addLine(QStringLiteral("Line4"), {0, 0, width, 15});
    footer.addLabel(QStringLiteral("lblAgency"), {0, 60, 5000, kLine}, QStringLiteral("Veldrane"), kBold);
    footer.addLabel(QStringLiteral("Label4"), {0, 60 + kLine, width, kLine}, QStringLiteral("Tallyroll"), kBold);
    // The third footer row starts at 60 + 520 = 580 and ends at 840, inside the section's height
    // of 880.
    const int last = 60 + 2 * kLine;
    footer.addLabel(QStringLiteral("lblVersion"), {0, last, 2600, kLine}, QString(), kBold);
    footer.addLabel(QStringLiteral("lblPageNumber"), {width / 2 - 1600, last, 3200, kLine}, QStringLiteral("Page %p of %P"),
                    kBold, Qt::AlignHCenter);
    footer.addLabel(QStringLiteral("lblPrinted"), {width - 3400, last, 3400, kLine}, QStringLiteral("%d  %T"), kBold,
                    Qt::AlignRight);
}

int InfantFundingReport::addNumberedLine(int top, const QString& code, const QString& label, int labelWidth, int codeLeft,
                                         const std::vector<Cell>& cells, const ReportFont& font)
{
    ReportSection& s = detail();
    // Taken before anything is added, so that keepTogether covers just this line's controls and
    // not those of earlier lines.
    const size_t first = s.controls().size();
    s.addLabel(QStringLiteral("lbl") + code, {0, top, labelWidth, kLine}, label, font).wordWrap = true;
    s.addLabel(QStringLiteral("lblCode") + code, {codeLeft, top, 700, kLine}, code, font, Qt::AlignHCenter);
    for (const Cell& c : cells) {
        // The sign's box starts 200 twips left of the value and is 150 wide, so a money cell needs
        // that room free on its left.
        if (c.dollar)
            s.addLabel(QStringLiteral("lblDollar") + c.field, {c.left - 200, top, 150, kLine}, QStringLiteral("$"), font);
        s.addField(QStringLiteral("txt") + c.field, {c.left, top, c.width, kLine}, c.field, font, Qt::AlignRight).format =
            c.format;
        // The underline ends at 235 + 15 = 250, 10 twips above the next line.
        s.addLine(QStringLiteral("ln") + c.field, {c.left, top + 235, c.width, 15});
    }
    s.keepTogether(first);
    // The step is one line height whatever the length of the label.
    return top + kLine;
}
