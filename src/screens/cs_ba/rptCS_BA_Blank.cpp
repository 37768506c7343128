/*
 * Lays out the blank form with the headings and legend of rptCS_BA, moved to narrower columns. Its
 * one detail row has ruled lines to write on, and fields for the first two value columns above
 * them.
 */
#include "screens/cs_ba/rptCS_BA_Blank.h"

#include "screens/cs_ba/rptCS_BA.h"

namespace {

const rptCS_BA::Columns kColumns{2300, 4560, 1020, 900};

} // namespace

rptCS_BA_Blank::rptCS_BA_Blank() : EntryFormReport(designerName())
{
    rptCS_BA::addColumnHeadings(*this, kColumns);
    const ReportFont plain{QStringLiteral("Arial"), 8, false};
    ReportSection& detail = body();
    // The number is the zero-based column, so 1 stands under A-2 at 4560 + 1020 = 5580.
    const struct {
        const char* column;
        int line;
    } values[] = {{"ADA_TOT", 0}, {"classADA", 1}};
    for (const auto& v : values) {
        const QString column = QString::fromLatin1(v.column);
        const int left = kColumns.valueLeft(v.line);
        detail.addField(QStringLiteral("txt") + column, {left, 0, kColumns.valueWidth, 250}, column, plain, Qt::AlignRight)
            .format = QStringLiteral("#,##0.00;(#,##0.00)");
    }
    for (int line = 0; line < 6; ++line)
        detail.addLine(QStringLiteral("lineA%1").arg(line + 1), {kColumns.valueLeft(line), 280, kColumns.valueWidth, 15});
    // Each rule stops 144 before the next column: this one runs from 144 to 2156, and the district
    // starts at 2300.
    detail.addLine(QStringLiteral("lineCounty"), {144, 280, kColumns.districtLeft - 288, 15});
    detail.addLine(QStringLiteral("lineDistrict"), {kColumns.districtLeft, 280, kColumns.firstValue - kColumns.districtLeft - 144, 15});
    detail.setHeight(400);
    rptCS_BA::addLegend(closing(), 240);
}
