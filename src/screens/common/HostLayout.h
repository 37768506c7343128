#pragma once

#include <QRect>

class QWidget;

// Lays a host window out: the menu bar across its top, the page selector
// under it, the button bar centred at the bottom. Returns where the pages
// stand, roomAbove pixels below the selector.
QRect layOutHost(QWidget& window, QWidget* menuBar, QWidget* selector, QWidget* buttonBar, int roomAbove = 0);
