#pragma once

#include <QString>

class QScreen;
class QWidget;

// Window managers cut a title too long for its bar in the middle. A window
// is made wide enough for its title; where the screen is too narrow for
// that, the title is cut at its end instead.
class WindowTitle {
public:
    // The width a window needs for the title and its title bar's buttons,
    // at most the screen's width.
    static int widthFor(const QString& title, const QScreen* screen);
    // The title as it fits a window as wide as the screen: whole, or cut at its end.
    static QString shown(const QString& title, const QScreen* screen);
    // Widens the window so that its title fits and cuts a title that still
    // does not; returns the width added.
    static int fit(QWidget& window);
    // Widens the window so that its title fits, up to the screen's width,
    // and leaves the title whole; returns the width added.
    static int widen(QWidget& window);
    // The same for a dialog that sizes itself to its layout when shown
    // (message boxes, input prompts): the layout gets an empty row as wide as
    // the title needs.
    static void fitLayout(QWidget& dialog);
};
