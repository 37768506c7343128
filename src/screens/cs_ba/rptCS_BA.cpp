/*
 * Lays out the printed supplement: column headings in Section1, a detail row per district of
 * residence, and a closing section with sums and legend. The value columns come from the screen's
 * description, so heading, box and sum number i share one line and one left edge,
 * kColumns.valueLeft(i). lines(), addColumnHeadings() and addLegend() are static and take their
 * positions as arguments, which lets the blank form use them with other measures.
 */
#include "screens/cs_ba/rptCS_BA.h"

#include "framework/ScreenDescription.h"
#include "screens/cs_ba/CsBaScreen.h"

namespace {

constexpr int kWidth = 14400; // landscape letter within the margins
constexpr int kValueWidth = 882;
// Values start at 6768 and step by 1008, so the sixth starts at 6768 + 5 * 1008 = 11808 and ends
// at 12690, inside the 14400 width. The step must stay above the value width of 882.
const rptCS_BA::Columns kColumns{3312, 6768, 1008, kValueWidth};
const QString kAmount = QStringLiteral("#,##0.00;(#,##0.00)");

} // namespace

rptCS_BA::rptCS_BA() : EntryFormReport(QStringLiteral("rptCS_BA"), kWidth)
{
    setOrientation(QPageLayout::Landscape);
    const ReportFont plain{QStringLiteral("Arial"), 8, false};
    const ReportFont bold{QStringLiteral("Arial"), 8, true};
    const std::vector<const ScreenLine*> lines = rptCS_BA::lines();

    addColumnHeadings(*this, kColumns);

    ReportSection& detail = body();
    detail.setHeight(300);
    detail.addField(QStringLiteral("txtRES_COUNTY_ID"), {144, 0, 400, 250}, QStringLiteral("RES_COUNTY_ID"), bold)
        .format = QStringLiteral("00");
    detail.addField(QStringLiteral("txtRES_COUNTY_NAME"), {600, 0, 2640, 250}, QStringLiteral("RES_COUNTY_NAME"), bold);
    detail.addField(QStringLiteral("txtRES_SCHOOL_DISTRICT_ID"), {3312, 0, 700, 250},
                    QStringLiteral("RES_SCHOOL_DISTRICT_ID"), bold)
        .format = QStringLiteral("0;(0)");
    detail.addField(QStringLiteral("txtRES_SCHOOL_DISTRICT_NAME"), {4080, 0, 2600, 250},
                    QStringLiteral("RES_SCHOOL_DISTRICT_NAME"), bold);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Each line needs at least one cell, since front() has no check of its own.
        const QString& column = lines[i]->cells.front().column;
        detail.addField(QStringLiteral("txt") + column, {kColumns.valueLeft(int(i)), 0, kValueWidth, 250}, column, plain,
                        Qt::AlignRight)
            .format = kAmount;
    }

    ReportSection& footer = closing();
    footer.addLine(QStringLiteral("Line4"), {0, 0, kWidth, 30});
    for (size_t i = 0; i < lines.size(); ++i) {
        const QString& column = lines[i]->cells.front().column;
        ReportControl& sum = footer.addField(QStringLiteral("sum") + column, {kColumns.valueLeft(int(i)), 90, kValueWidth, 250},
                                             column, bold, Qt::AlignRight);
        // Unlike the detail format, this one has no second part that puts negative values in
        // parentheses.
        sum.format = QStringLiteral("#,##0.00");
        sum.aggregate = ReportControl::Aggregate::Sum;
    }
    addLegend(footer, 450);
}

std::vector<const ScreenLine*> rptCS_BA::lines()
{
    // The caller does not own these lines; they belong to the static description.
    return CsBaScreen::description().pages.front().lines();
}

void rptCS_BA::addColumnHeadings(EntryFormReport& report, const Columns& at)
{
    const ReportFont bold{QStringLiteral("Arial"), 8, true};
    const std::vector<const ScreenLine*> all = lines();
    ReportSection& header = report.section(QStringLiteral("Section1"));
    header.setHeight(1950);
    header.addLabel(QStringLiteral("lblResCounty"), {144, 1560, 3000, 250}, QStringLiteral("County of Residence"), bold);
    header.addLabel(QStringLiteral("lblResDistrict"), {at.districtLeft, 1560, 3300, 250},
                    QStringLiteral("District of Residence"), bold);
    for (size_t i = 0; i < all.size(); ++i)
        header.addLabel(QStringLiteral("lblHead") + QString::number(i + 1), {at.valueLeft(int(i)), 1560, at.valueWidth, 250},
                        all[i]->code, bold, Qt::AlignHCenter);
    // The rule stands below the headings, which end at 1560 + 250 = 1810, and takes the report's
    // own width because the forms using it differ in width.
    header.addLine(QStringLiteral("Line3"), {0, 1880, report.width(), 30});
}

void rptCS_BA::addLegend(ReportSection& section, int top)
{
    const ReportFont plain{QStringLiteral("Arial"), 8, false};
    for (const ScreenLine* l : lines()) {
        // The dash is dropped for the control's name, so A-1 becomes lblLegendA1.
        section.addLabel(QStringLiteral("lblLegend") + QString(l->code).remove(QLatin1Char('-')), {144, top, 12000, 250},
                         l->code + QStringLiteral(" : ") + l->caption, plain);
        top += 260;
    }
    // Sets the section's height to fit: from a top of 450, six lines of 260 end at 2010. Call it
    // last, as controls placed lower would fall outside.
    section.setHeight(top);
}
