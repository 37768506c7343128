#pragma once

#include <QObject>

class QAbstractButton;
class QListWidget;

// Two lists whose items move between them: ">" the selected items of the
// left list to the right, ">>" all of them, "<" and "<<" back, and a
// double-click moves the item under the pointer. Selected items arrive at
// the end of the other list in the reverse of their order; "all" keeps the
// order. Items keep their data (Qt::UserRole). Drawing pauses during a move.
class TwoListPicker : public QObject {
    Q_OBJECT
public:
    struct Buttons {
        QAbstractButton* right = nullptr;
        QAbstractButton* rightAll = nullptr;
        QAbstractButton* left = nullptr;
        QAbstractButton* leftAll = nullptr;
    };
    TwoListPicker(QListWidget* left, QListWidget* right, Buttons buttons, QObject* parent = nullptr);

    // Each returns whether anything moved.
    static bool moveSelected(QListWidget* from, QListWidget* to);
    static bool moveAll(QListWidget* from, QListWidget* to);

signals:
    // Items changed lists.
    void moved();

private:
    void run(bool anything);
};
