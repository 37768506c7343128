/*
 * Places a host window's bars from the outside in and returns the rectangle left for the pages.
 * The button bar has to be moved first, because its top bounds that rectangle's height.
 */
#include "screens/common/HostLayout.h"

#include <QWidget>
#include <algorithm>

QRect layOutHost(QWidget& window, QWidget* menuBar, QWidget* selector, QWidget* buttonBar, int roomAbove)
{
    const int width = window.width();
    const int menuHeight = menuBar->sizeHint().height();
    menuBar->setGeometry(0, 0, width, menuHeight);
    buttonBar->move(std::max(0, (width - buttonBar->width()) / 2), window.height() - buttonBar->height());
    selector->setGeometry(0, menuHeight, std::max(0, width - 1), selector->height());
    const int top = selector->y() + selector->height() + roomAbove;
    return {0, top, std::max(0, width - 1), std::max(0, buttonBar->y() - 1 - top)};
}
