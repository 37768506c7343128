/*
 * Fills the menu state from the menu tree and finds each item in it by name, so that a reset drops
 * all later changes.
 */
#include "mainwindow/MenuState.h"

#include "mainwindow/MenuTree.h"

#include <stdexcept>

MenuState::MenuState()
{
    reset();
}

void MenuState::reset()
{
    items_.clear();
    for (const MenuEntry& e : mainMenuTree())
        items_.insert(e.name, Item{!e.hidden, !e.disabled, false, e.parent});
}

MenuState::Item& MenuState::item(const QString& name)
{
    const auto it = items_.find(name);
    if (it == items_.end())
        throw std::logic_error(("no menu item " + name).toStdString());
    return *it;
}

const MenuState::Item& MenuState::item(const QString& name) const
{
    return const_cast<MenuState*>(this)->item(name);
}

bool MenuState::reachable(const QString& name) const
{
    // At creation mnuAttendanceStatus is itself visible, but its parent mnuStatus is hidden, so
    // the climb answers false.
    for (QString n = name; !n.isEmpty(); n = item(n).parent)
        if (!item(n).visible)
            return false;
    return true;
}
