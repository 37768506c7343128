/*
 * Measures the items' texts into one extent and makes the horizontal bar scroll over it.
 * setExtentFromItems stores the extent in pixels, and updateGeometries applies it at each layout.
 */
#include "screens/common/ExtentList.h"

#include "platform/Twips.h"

#include <QScrollBar>
#include <algorithm>
#include <cmath>

ExtentList::ExtentList(QWidget* parent) : QListWidget(parent) {}

int ExtentList::extentTwips(const std::vector<double>& textWidths)
{
    if (textWidths.empty())
        return 0;
    // Each width in whole twips, halves to the even number.
    double extent = std::nearbyint(textWidths.front());
    // Later widths are compared with the extent that already holds the extra 100: 1000, 1050, 1120
    // gives 1150, since 1120 is not above 1150.
    for (const double width : textWidths)
        if (std::nearbyint(width) > extent)
            extent = std::nearbyint(width) + 100;
    return int(extent);
}

void ExtentList::setExtentFromItems()
{
    const QFontMetricsF metrics(font());
    std::vector<double> widths;
    for (int i = 0; i < count(); ++i)
        widths.push_back(metrics.horizontalAdvance(item(i)->text()) * kTwipsPerPixel);
    extent_ = int(std::nearbyint(extentTwips(widths) / double(kTwipsPerPixel)));
    updateGeometries();
}

void ExtentList::updateGeometries()
{
    // The base class sets the bar's range from the items, so the extent has to be written after
    // it.
    QListWidget::updateGeometries();
    QScrollBar* bar = horizontalScrollBar();
    bar->setRange(0, std::max(0, extent_ - viewport()->width()));
    bar->setPageStep(viewport()->width());
}
