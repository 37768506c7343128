#include "printing/DescribedFormReport.h"

namespace {

constexpr int kCaptionWidth = 5200;
constexpr int kCodeLeft = 5300;
constexpr int kCodeWidth = 600;
constexpr int kFirstColumn = 6300;
constexpr int kColumnWidth = 2000;
constexpr int kCellWidth = 1800;
constexpr int kRow = 300;
constexpr int kGap = 60;

const ReportFont kPlain{QStringLiteral("Arial"), 9, false};
const ReportFont kBold{QStringLiteral("Arial"), 9, true};

QString formatOf(const ScreenCell& cell, int lineDecimals)
{
    return cell.decimalsIn(lineDecimals) > 0 ? QStringLiteral("#,##0.00;(#,##0.00)") : QStringLiteral("#,##0;(#,##0)");
}

// Twips a wrapping text needs at the width: about 62 characters to the caption width.
int heightOf(const QString& text, int width = kCaptionWidth)
{
    const qsizetype perRow = std::max<qsizetype>(1, 62 * width / kCaptionWidth);
    return kRow * int(std::max<qsizetype>(1, (text.size() + perRow - 1) / perRow));
}

} // namespace

DescribedFormReport::DescribedFormReport(const QString& name, const ScreenDescription& description)
    : EntryFormReport(name)
{
    ReportSection& s = body();
    const LineGrid& grid = description.grid;
    int top = kGap;
    int titleHeight = kRow;
    for (qsizetype c = 0; c < grid.titles.size(); ++c) {
        const QString title = c < grid.printedTitles.size() ? grid.printedTitles[c] : grid.titles[c];
        const int height = heightOf(title, kCellWidth);
        s.addLabel(QStringLiteral("lblTitle%1").arg(c + 1), {kFirstColumn + int(c) * kColumnWidth, top, kCellWidth, height},
                   title, kBold, Qt::AlignHCenter)
            .wordWrap = true;
        titleHeight = std::max(titleHeight, height);
    }
    top += titleHeight + kGap;
    int n = 0;
    for (const ScreenPage& page : description.pages) {
        for (const ScreenItem& item : page.items) {
            ++n;
            if (const auto* h = std::get_if<ScreenHeading>(&item)) {
                if (!h->printed)
                    continue;
                const int height = heightOf(h->captionOnPrint());
                s.addLabel(QStringLiteral("lblHeading%1").arg(n), {0, top, kFirstColumn - kGap, height},
                           h->captionOnPrint(), kBold)
                    .wordWrap = true;
                top += height + kGap;
                continue;
            }
            const ScreenLine& l = std::get<ScreenLine>(item);
            const QString id = QString(l.code).remove(QLatin1Char('-'));
            const int height = heightOf(l.captionOnPrint());
            s.addLabel(QStringLiteral("lblCaption") + id, {0, top, kCaptionWidth, height}, l.captionOnPrint(), kPlain)
                .wordWrap = true;
            s.addLabel(QStringLiteral("lblLine") + id, {kCodeLeft, top, kCodeWidth, kRow}, l.code, kPlain, Qt::AlignHCenter);
            for (size_t c = 0; c < grid.boxLefts.size(); ++c) {
                const QRect cell(kFirstColumn + int(c) * kColumnWidth, top, kCellWidth, kRow);
                const ScreenCell* box = c < l.cells.size() && !l.cells[c].column.isEmpty() ? &l.cells[c] : nullptr;
                if (box && box->printed) {
                    s.addField(QStringLiteral("txt") + box->column, cell, box->column, kPlain, Qt::AlignRight).format =
                        formatOf(*box, l.decimals);
                } else {
                    s.addBox(QStringLiteral("box%1_%2").arg(c + 1).arg(id), cell).filled = true;
                }
                s.addLine(QStringLiteral("line%1_%2").arg(c + 1).arg(id), {cell.left(), cell.bottom() + 1, cell.width(), 0});
            }
            for (const LineGrid::Sign& sign : grid.signs)
                s.addLabel(QStringLiteral("lblSign%1_").arg(sign.column + 1) + id,
                           {kFirstColumn + int(sign.column) * kColumnWidth, top, 200, kRow}, sign.text, kPlain);
            top += height + kGap;
        }
    }
    s.setHeight(top);
}
