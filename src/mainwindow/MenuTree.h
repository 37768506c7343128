#pragma once

#include <QString>
#include <vector>

// One item of the main window's menu tree as it is created.
struct MenuEntry {
    QString name;
    QString caption; // "-" for a separator
    QString parent;  // empty for a top-level menu
    bool hidden = false;
    bool disabled = false;
    QString shortcut;
};

// The main window's menu tree in menu order, parents before their items.
const std::vector<MenuEntry>& mainMenuTree();
// The caption of a menu item of the tree, or the name itself when it has none.
QString menuCaption(const QString& item);
