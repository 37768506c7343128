/*
 * Moves items between two list widgets and reports which list received them. The buttons and
 * double-clicks run one of two static move functions, whose result goes to run(), which emits
 * moved() if anything changed. Code that calls the static functions directly gets the result but
 * no signal.
 */
#include "screens/common/TwoListPicker.h"

#include <QAbstractButton>
#include <QListWidget>

namespace {

// Switches the drawing of both lists off for its lifetime.
class NoDrawing {
public:
    NoDrawing(QListWidget* a, QListWidget* b) : a_(a), b_(b)
    {
        a_->setUpdatesEnabled(false);
        b_->setUpdatesEnabled(false);
    }
    // Runs on every way out of a move, so neither list stays frozen. It switches drawing on
    // without regard to its earlier state.
    ~NoDrawing()
    {
        a_->setUpdatesEnabled(true);
        b_->setUpdatesEnabled(true);
    }

private:
    QListWidget* a_;
    QListWidget* b_;
};

} // namespace

TwoListPicker::TwoListPicker(QListWidget* left, QListWidget* right, Buttons buttons, QObject* parent) : QObject(parent)
{
    for (QListWidget* list : {left, right})
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // A null button is left unwired, so a picker may offer fewer than four.
    auto wire = [this](QAbstractButton* button, QListWidget* target, auto move) {
        if (button)
            connect(button, &QAbstractButton::clicked, this, [this, target, move] { run(move(), target); });
    };
    wire(buttons.right, right, [left, right] { return moveSelected(left, right); });
    wire(buttons.rightAll, right, [left, right] { return moveAll(left, right); });
    wire(buttons.left, left, [left, right] { return moveSelected(right, left); });
    wire(buttons.leftAll, left, [left, right] { return moveAll(right, left); });
    // The clicked item is not passed on: the whole selection moves.
    connect(left, &QListWidget::itemDoubleClicked, this,
            [this, left, right] { run(moveSelected(left, right), right); });
    connect(right, &QListWidget::itemDoubleClicked, this,
            [this, left, right] { run(moveSelected(right, left), left); });
}

bool TwoListPicker::moveSelected(QListWidget* from, QListWidget* to)
{
    NoDrawing paused(from, to);
    bool any = false;
    // Runs backwards because takeItem() shifts the later items down, while the indexes still to
    // visit stay valid. With B and D selected in A, B, C, D, the other list receives D, then B.
    for (int i = from->count() - 1; i >= 0; --i) {
        if (!from->item(i)->isSelected())
            continue;
        // takeItem() gives up the list's ownership, and addItem() passes it to the other list.
        QListWidgetItem* item = from->takeItem(i);
        item->setSelected(false);
        to->addItem(item);
        any = true;
    }
    return any;
}

bool TwoListPicker::moveAll(QListWidget* from, QListWidget* to)
{
    NoDrawing paused(from, to);
    const bool any = from->count() > 0;
    // Ends because each turn shortens the source, so the two lists must be different widgets.
    while (from->count() > 0) {
        QListWidgetItem* item = from->takeItem(0);
        item->setSelected(false);
        to->addItem(item);
    }
    return any;
}

void TwoListPicker::run(bool anything, QListWidget* target)
{
    if (anything)
        emit moved(target);
}

void TwoListPicker::addItem(QListWidget* list, const Item& item)
{
    // Constructing the item with the list as parent already appends it.
    auto* added = new QListWidgetItem(item.text, list);
    added->setData(Qt::UserRole, item.first);
    added->setData(Qt::UserRole + 1, item.second);
}

std::vector<TwoListPicker::Item> TwoListPicker::items(const QListWidget* list)
{
    std::vector<Item> out;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        out.push_back({item->text(), item->data(Qt::UserRole), item->data(Qt::UserRole + 1)});
    }
    return out;
}
