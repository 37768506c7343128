#pragma once

#include <QRect>

class QLabel;
class QPushButton;
class QWidget;

// Labels and buttons of the small list windows, named as the original
// controls and placed in pixels.
namespace DialogControls {

// At least as large as its text in the font in use.
QLabel* label(QWidget* parent, const char* name, const char* caption, const QRect& at, bool bold);
// Never the window's default by taking the focus.
QPushButton* button(QWidget* parent, const char* name, const char* caption, const QRect& at);

} // namespace DialogControls
