#pragma once

#include "entryform/RowSet.h"

#include <functional>

class QLineEdit;
class QPushButton;
class QWidget;
struct RowCommands;

// The row bar of a window of several rows: the four move buttons, the
// record-position box between them, Add New and Delete, placed on a panel
// of the button bar (twips right of its edge); show() sets their states.
class RowBar {
public:
    struct Actions {
        std::function<void(RowSet::Move)> move;
        std::function<void()> addNew;
        std::function<void()> remove;
    };
    // suffix: ends the buttons' names (cmdMoveFirst2 on a second bar).
    RowBar(QWidget* panel, int shift, const Actions& actions, const QString& suffix = {});

    QLineEdit* positionBox() const { return Text2_; }
    void show(const RowCommands& commands) const;
    // The same for a bar built elsewhere: the buttons named as here, children of panel.
    static void showOn(QWidget* panel, QLineEdit* positionBox, const RowCommands& commands,
                       const QString& suffix = {});

private:
    QWidget* panel_;
    QString suffix_;
    QLineEdit* Text2_ = nullptr;
};
