/*
 * Centres a window by its outer frame, title bar included, over its opener's frame or, without an
 * opener, over the free area of its screen.
 */
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

void WindowPlacement::centreOver(QWidget& window, const QWidget* opener)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect over = opener ? opener->frameGeometry() : screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(over.center());
    window.move(frame.topLeft());
}
