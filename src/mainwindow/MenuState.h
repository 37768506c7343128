#pragma once

#include <QHash>
#include <QString>

// The visible, enabled and checked state of every item of the main window's
// menu tree. Check marks are state that code reads (period, LEA view, modes).
// An unknown item name is a programming error and throws.
class MenuState {
public:
    MenuState(); // the state at creation

    void reset();

    bool visible(const QString& name) const { return item(name).visible; }
    bool enabled(const QString& name) const { return item(name).enabled; }
    bool checked(const QString& name) const { return item(name).checked; }
    // Visible with every parent visible: the user can reach it.
    bool reachable(const QString& name) const;

    void show(const QString& name) { item(name).visible = true; }
    void hide(const QString& name) { item(name).visible = false; }
    void enable(const QString& name) { item(name).enabled = true; }
    void disable(const QString& name) { item(name).enabled = false; }
    void check(const QString& name) { item(name).checked = true; }
    void uncheck(const QString& name) { item(name).checked = false; }
    void setVisible(const QString& name, bool v) { item(name).visible = v; }
    void setEnabled(const QString& name, bool v) { item(name).enabled = v; }
    void setChecked(const QString& name, bool v) { item(name).checked = v; }

private:
    struct Item {
        bool visible = true;
        bool enabled = true;
        bool checked = false;
        QString parent;
    };
    Item& item(const QString& name);
    const Item& item(const QString& name) const;

    QHash<QString, Item> items_;
};
