/*
 * Watches the events of the whole application but acts only on keys headed for a child widget of
 * one window. The ignored ShortcutOverride lets Qt go on to its shortcut handling, and a matching
 * KeyPress is swallowed.
 */
#include "platform/MenuKeysFirst.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

MenuKeysFirst::MenuKeysFirst(QWidget* window) : QObject(window), window_(window)
{
    qApp->installEventFilter(this);
}

bool MenuKeysFirst::isShortcut(const QKeyEvent& key) const
{
    const QKeySequence pressed(key.keyCombination());
    // Searched afresh for each key, so actions added or given new shortcuts later count too.
    // Disabled actions also match.
    for (const QAction* action : window_->findChildren<QAction*>())
        for (const QKeySequence& shortcut : action->shortcuts())
            if (shortcut.matches(pressed) == QKeySequence::ExactMatch)
                return true;
    return false;
}

bool MenuKeysFirst::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Keys for the window itself or for another window, such as a dialog, pass through untouched.
    if (!widget || widget == window_ || widget->window() != window_ || !isShortcut(*static_cast<QKeyEvent*>(event)))
        return false;
    // Not overridden: the shortcut runs. A key press that still arrives
    // belongs to a disabled item and is dropped.
    event->ignore();
    return true;
}
