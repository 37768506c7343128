#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <vector>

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

    // An item's text and the two values it carries (Qt::UserRole and the role after it).
    struct Item {
        QString text;
        QVariant first;
        QVariant second;
    };
    static void addItem(QListWidget* list, const Item& item);
    // Every item of the list, in its order.
    static std::vector<Item> items(const QListWidget* list);

signals:
    // Items changed lists; target is the list they went to.
    void moved(QListWidget* target);

private:
    void run(bool anything, QListWidget* target);
};
