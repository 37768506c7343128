/*
 * Measures a title in the bold desktop font, adds the room for the title bar's buttons and widens
 * the window or its layout to match, with the screen's free width as the limit.
 */
#include "platform/WindowTitle.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
// The window menu, minimise, maximise and close buttons and the bar's margins.
constexpr int kButtonsWidth = 140;

// Title bars set the desktop's font in bold, which the program's font follows.
QFontMetrics titleMetrics()
{
    QFont font = QGuiApplication::font();
    font.setBold(true);
    return QFontMetrics(font);
}

int screenWidth(const QScreen* screen)
{
    return (screen ? screen : QGuiApplication::primaryScreen())->availableGeometry().width();
}
} // namespace

int WindowTitle::widthFor(const QString& title, const QScreen* screen)
{
    // A title of 300 pixels asks for 440; on a screen 400 wide the result is 400, and shown() cuts
    // the title to 260.
    return qMin(titleMetrics().horizontalAdvance(title) + kButtonsWidth, screenWidth(screen));
}

QString WindowTitle::shown(const QString& title, const QScreen* screen)
{
    return titleMetrics().elidedText(title, Qt::ElideRight, screenWidth(screen) - kButtonsWidth);
}

int WindowTitle::fit(QWidget& window)
{
    // The title is cut before it is measured, so widen() works with the text that will stand in
    // the bar.
    window.setWindowTitle(shown(window.windowTitle(), window.screen()));
    return widen(window);
}

int WindowTitle::widen(QWidget& window)
{
    const int wanted = widthFor(window.windowTitle(), window.screen());
    const int added = qMax(0, wanted - window.width());
    if (added == 0)
        return 0;
    // Equal limits mean a fixed width, which resize() could not exceed; the limits themselves have
    // to move.
    if (window.minimumWidth() == window.maximumWidth())
        window.setFixedWidth(wanted);
    else
        window.resize(wanted, window.height());
    return added;
}

void WindowTitle::fitLayout(QWidget& dialog)
{
    dialog.setWindowTitle(shown(dialog.windowTitle(), dialog.screen()));
    QLayout* layout = dialog.layout();
    if (!layout)
        return;
    const QMargins margins = layout->contentsMargins();
    // The layout adds its margins around the row, so they come off here: 440 with margins of 11 on
    // both sides leaves 418.
    auto* row = new QSpacerItem(widthFor(dialog.windowTitle(), dialog.screen()) - margins.left() - margins.right(), 0);
    if (auto* grid = qobject_cast<QGridLayout*>(layout))
        grid->addItem(row, grid->rowCount(), 0, 1, grid->columnCount());
    else
        layout->addItem(row);
}
