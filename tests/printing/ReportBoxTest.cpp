/*
 * Lays out a filled box and an outlined one, renders the page to an image and tells them apart by
 * the lightness of the pixel at each box's centre.
 */
#include "printing/Report.h"
#include "printing/ReportLayout.h"
#include "printing/ReportRenderer.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(ReportBoxes, DarkCellsAreFilledAndOutlinedCellsAreNot)
{
    Report report(QStringLiteral("rptCells"));
    ReportSection& head = report.addSection(ReportSection::Kind::ReportHeader, QStringLiteral("Section4"), 1000);
    head.addBox(QStringLiteral("shpDark"), {1440, 0, 1440, 720}).filled = true;
    head.addBox(QStringLiteral("shpOpen"), {4320, 0, 1440, 720});

    const ReportDocument doc = ReportLayout::build(report);
    const QImage page = ReportRenderer::pageImage(doc, 0, 72);
    // Item positions are in twips, 1440 to the inch, so at 72 dots an inch 20 twips make one
    // pixel.
    const QColor dark = page.pixelColor(doc.pages[0].items[0].rect.center().toPoint() / 20);
    const QColor open = page.pixelColor(doc.pages[0].items[1].rect.center().toPoint() / 20);
    EXPECT_LT(dark.lightness(), 240);
    EXPECT_GT(open.lightness(), 250);
}

} // namespace
