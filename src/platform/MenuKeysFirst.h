#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// Gives a window's menu shortcuts the keys before the focused box: a key
// that is the shortcut of one of the window's actions runs that action (when
// it is enabled) and never reaches the box's own editing keys (Ctrl+U, Ctrl+K
// and Ctrl+E of a line edit). Lives as long as the window.
class MenuKeysFirst : public QObject {
    Q_OBJECT
public:
    explicit MenuKeysFirst(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool isShortcut(const QKeyEvent& key) const;

    QWidget* window_;
};
