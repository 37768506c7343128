/*
 * Lays out the landscape summary report from a SummarySection, placing each label, field and line
 * at a fixed position. The rptSummary constructor adds the bands from top to bottom, taking the
 * page header and footer from SummaryBands. The value rows of the detail and of the report footer
 * both come from addValueRows, so lines and sums share one column grid. Captions that depend on
 * the run are left empty here and are filled later through the control names, which therefore have
 * to match those used by SummaryFrame::label.
 */
#include "printing/SummaryLayout.h"

namespace {

constexpr int kWidth = SummaryBands::kWidth;
constexpr int kRowHeight = SummaryBands::kRowHeight;
// Column 0 starts at 2880 and column 3 at 2880 + 3 * 1200 = 6480; the step exceeds the column
// width by 60, which is the gap between columns. Ten columns end at 14820, inside the page width
// of 15114; an eleventh would run to 16020.
constexpr int kFirstColumn = 2880;
constexpr int kColumnStep = 1200;
constexpr int kColumnWidth = 1140;
const ReportFont kPlain = SummaryBands::plain();
const ReportFont kBold = SummaryBands::bold();
const QString kAmount = QStringLiteral("#,##0.00;(#,##0.00)");
const QString kCount = QStringLiteral("#,##0;(#,##0)");

int columnLeft(size_t index)
{
    return kFirstColumn + int(index) * kColumnStep;
}

// The rows "E", "H" and "T" from the top: fields, or with sum their sums
// under the section's total captions when it has them.
int addValueRows(ReportSection& s, const SummarySection& section, int top, bool sum)
{
    // Pointers to members let one loop read a different field of the same column for each row.
    const struct {
        const char* caption;
        QString SummaryColumn::*field;
    } rows[] = {{"E", &SummaryColumn::elementary}, {"H", &SummaryColumn::high}, {"T", &SummaryColumn::total}};
    // The section's own captions apply to the sums only; the detail rows keep "E", "H" and "T".
    const bool ownCaptions = sum && !section.totalCaptions.isEmpty();
    int index = 0;
    for (const auto& row : rows) {
        const QString caption = QString::fromLatin1(row.caption);
        // Captions are taken by position, in the order E, H, T. QStringList::value gives an empty
        // string past the end, so a list of two leaves the third row without a caption.
        if (ownCaptions)
            s.addLabel(QStringLiteral("lblTotal") + caption, {0, top, 2400, kRowHeight}, section.totalCaptions.value(index++),
                       kBold);
        else
            s.addLabel(QStringLiteral("lblRow") + caption, {1800, top, 600, kRowHeight}, caption, kBold);
        for (size_t c = 0; c < section.columns.size(); ++c) {
            const SummaryColumn& column = section.columns[c];
            const QString& field = column.*row.field;
            // The control name is built from the field name, "txt" for a row value and "sum" for
            // its total, so both can exist in one report without sharing a name.
            ReportControl& value = s.addField((sum ? QStringLiteral("sum") : QStringLiteral("txt")) + field,
                                              {columnLeft(c), top, kColumnWidth, kRowHeight}, field, sum ? kBold : kPlain,
                                              Qt::AlignRight);
            value.format = column.whole ? kCount : kAmount;
            // The pattern of a sum is chosen from the narrowest setting outwards: the column's
            // own, then the section's, then the count or amount pattern already set above.
            if (sum) {
                value.aggregate = ReportControl::Aggregate::Sum;
                if (!column.totalFormat.isEmpty())
                    value.format = column.totalFormat;
                else if (!section.totalFormat.isEmpty())
                    value.format = section.totalFormat;
            }
        }
        top += kRowHeight;
    }
    // The position below the last row, 750 under the starting one; the callers derive the band
    // height from it.
    return top;
}

} // namespace

SummaryColumn SummaryColumn::of(const char* code, const char* total, bool whole)
{
    const QString t = QString::fromLatin1(total);
    // totalFormat is left out and stays empty, so the sum falls back to the section's pattern or
    // to that of the line.
    return {QString::fromLatin1(code), QStringLiteral("ELEM_") + t, QStringLiteral("HIGH_") + t, t, whole};
}

SummaryColumn SummaryColumn::named(const char* code, const char* elementary, const char* high, const char* total)
{
    // whole keeps its default of false, so columns built this way print with two decimals unless
    // the caller sets it.
    return {QString::fromLatin1(code), QString::fromLatin1(elementary), QString::fromLatin1(high), QString::fromLatin1(total)};
}

SummaryColumn SummaryColumn::suffixed(const char* code, const char* total, bool whole)
{
    const QString t = QString::fromLatin1(total);
    return {QString::fromLatin1(code), t + QStringLiteral("Elem"), t + QStringLiteral("High"), t, whole};
}

// Changes a copy, so it can be chained onto of, suffixed or named inside a column list.
SummaryColumn SummaryColumn::footedAs(const char* pattern) const
{
    SummaryColumn c = *this;
    c.totalFormat = QString::fromLatin1(pattern);
    return c;
}

ReportSection& SummaryBands::title(Report& r, const std::vector<std::pair<QString, QRect>>& headings)
{
    ReportSection& title = r.addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section1"), 1900);
    title.addLabel(QStringLiteral("lblFormName"), {0, 0, kWidth, 300}, QString(), {QStringLiteral("Arial"), 11, true},
                   Qt::AlignHCenter);
    title.addLabel(QStringLiteral("LBLFISCALYEAR"), {kWidth - 3600, 360, 3600, kRowHeight}, QString(), kBold, Qt::AlignRight);
    title.addLabel(QStringLiteral("LBLPERIOD"), {kWidth - 3600, 620, 3600, kRowHeight}, QString(), kBold, Qt::AlignRight);
    title.addLabel(QStringLiteral("lblCountyName"), {0, 360, 7000, kRowHeight}, QString(), kBold);
    title.addLabel(QStringLiteral("lblDistrictName"), {0, 620, 7000, kRowHeight}, QString(), kBold);
    title.addLabel(QStringLiteral("lblCDSCode"), {0, 880, 1100, kRowHeight}, QStringLiteral("CDS CODE"), kBold);
    title.addLabel(QStringLiteral("lblCountyID"), {1200, 880, 500, kRowHeight}, QString(), kBold);
    title.addLabel(QStringLiteral("lblDistrictID"), {1750, 880, 900, kRowHeight}, QString(), kBold);
    // SummaryFrame::label does not fill lblSchoolID or lblcertkey; they stay blank unless the
    // caller's adjustment sets them.
    title.addLabel(QStringLiteral("lblSchoolID"), {2700, 880, 1400, kRowHeight}, QString(), kBold);
    title.addLabel(QStringLiteral("lblcertkey"), {kWidth - 5000, 880, 5000, kRowHeight}, QString(), kBold, Qt::AlignRight);
    title.addLine(QStringLiteral("Line1"), {0, 1200, kWidth, 20});
    // The rectangles come from the caller and have to fit between Line1 at 1200 and Line2 at 1760.
    // rptSummary places them from 1400 to 1650.
    for (size_t c = 0; c < headings.size(); ++c)
        title.addLabel(QStringLiteral("lblHead%1").arg(c + 1), headings[c].second, headings[c].first, kBold, Qt::AlignRight);
    title.addLine(QStringLiteral("Line2"), {0, 1760, kWidth, 20});
    return title;
}

void SummaryBands::footer(Report& r, int section, const QString& legend)
{
    ReportSection& footer = r.addSection(ReportSection::Kind::PageFooter, QStringLiteral("Sec45"), 1000);
    footer.addLine(QStringLiteral("Line4"), {0, 0, kWidth, 20});
    footer.addLabel(QStringLiteral("Label12"), {0, 100, 5000, kRowHeight}, QStringLiteral("Veldrane"), kBold);
    footer.addLabel(QStringLiteral("label13"), {0, 380, 7000, kRowHeight}, QStringLiteral("Brindlecourt"), kBold);
    if (!legend.isEmpty())
        footer.addLabel(QStringLiteral("Label3"), {kWidth - 5000, 380, 5000, kRowHeight}, legend, kBold, Qt::AlignRight);
    footer.addLabel(QStringLiteral("lblVersion"), {0, 660, 2000, kRowHeight}, QString(), kPlain);
    // arg replaces only the numbered marker; %p and %P pass through it unchanged for the page
    // numbers.
    footer.addLabel(QStringLiteral("lblPage"), {kWidth / 2 - 2000, 660, 4000, kRowHeight},
                    QStringLiteral("Section %1 Page %p of %P").arg(section), kPlain, Qt::AlignHCenter);
    footer.addLabel(QStringLiteral("lblPrinted"), {kWidth - 3200, 660, 3200, kRowHeight}, QStringLiteral("%d  %T"), kPlain,
                    Qt::AlignRight);
}

rptSummary::rptSummary(const SummarySection& section, const std::vector<std::vector<SummaryGroupField>>& groupLines,
                       const QStringList& keyFields)
    : Report(section.designer)
{
    setOrientation(QPageLayout::Landscape);
    setMargin(360);
    addSection(ReportSection::Kind::ReportHeader, QStringLiteral("Section2"), 0);

    std::vector<std::pair<QString, QRect>> headings;
    for (size_t c = 0; c < section.columns.size(); ++c)
        headings.push_back({section.columns[c].code, {columnLeft(c), 1400, kColumnWidth, kRowHeight}});
    SummaryBands::title(*this, headings);

    // One row per group line plus 60 for the margins: two lines give a height of 560.
    ReportSection& group = addSection(ReportSection::Kind::GroupHeader, QStringLiteral("Section6"),
                                      int(groupLines.size()) * kRowHeight + 60);
    int top = 30;
    int box = 0;
    for (const std::vector<SummaryGroupField>& line : groupLines) {
        int left = 0;
        for (const SummaryGroupField& field : line) {
            // The numbering runs on across the lines: with two fields in the first line, the
            // second line starts at Text3.
            ReportControl& c = group.addField(QStringLiteral("Text%1").arg(++box), {left, top, field.width, kRowHeight},
                                              field.field, kBold);
            c.format = field.format;
            left += field.width + 100;
        }
        top += kRowHeight;
    }

    ReportSection& detail = addSection(ReportSection::Kind::Detail, QStringLiteral("Section3"), 0);
    top = 0;
    if (!keyFields.isEmpty()) {
        int left = 200;
        for (const QString& field : keyFields) {
            // The first key gets a narrow box at 200 and the others wide ones: the second starts
            // at 200 + 900 + 100 = 1200, the third at 6300.
            const int width = left == 200 ? 900 : 5000;
            detail.addField(QStringLiteral("txtKey") + field, {left, top, width, kRowHeight}, field, kPlain);
            left += width + 100;
        }
        top += kRowHeight;
    }
    top = addValueRows(detail, section, top, false);
    detail.addLine(QStringLiteral("Line3"), {1800, top + 20, kWidth - 1800, 15});
    // The height is known only after the rows are placed: 750 + 60 = 810 without a key line, 1060
    // with one.
    detail.setHeight(top + 60);

    addSection(ReportSection::Kind::GroupFooter, QStringLiteral("Section7"), 0);

    SummaryBands::footer(*this, section.number, QStringLiteral("E - Elementary   H - High  T - Total"));

    ReportSection& totals = addSection(ReportSection::Kind::ReportFooter, QStringLiteral("Sect65"), 0);
    totals.addLine(QStringLiteral("Line5"), {0, 0, kWidth, 20});
    // Own captions start at the left edge and are 2400 wide, so "Grand Total" would lie under
    // them; it is added only beside the short row letters, which start at 1800.
    if (section.totalCaptions.isEmpty())
        totals.addLabel(QStringLiteral("lblGrandTotal"), {0, 60, 1700, kRowHeight}, QStringLiteral("Grand Total"), kBold);
    totals.setHeight(addValueRows(totals, section, 60, true) + 60);
}
