/*
 * Filters the events of a tab's number boxes, calls edited_ when a key starts a change and moves
 * the focus to the box next_ names.
 */
#include "screens/csp/ClassSizeBoxKeys.h"

#include "platform/NumericBox.h"

#include <QKeyEvent>
#include <QTimer>

namespace {

constexpr int kEnter = 13;

} // namespace

ClassSizeBoxKeys::ClassSizeBoxKeys(std::initializer_list<NumericBox*> boxes, std::function<void()> edited,
                                   std::function<NumericBox*(NumericBox*)> next, QObject* parent)
    : QObject(parent), edited_(std::move(edited)), next_(std::move(next))
{
    for (NumericBox* b : boxes) {
        b->installEventFilter(this);
        // A paste changes the value as typing does.
        connect(b, &QLineEdit::textEdited, this, [this] { edited_(); });
    }
}

bool ClassSizeBoxKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<NumericBox*>(watched);
    if (!box)
        return false;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool typed = enter || (!key->text().isEmpty() && key->key() != Qt::Key_Tab &&
                                     key->key() != Qt::Key_Backtab && key->key() != Qt::Key_Escape);
        // Keys without text, such as the arrows, and Ctrl combinations are no edit. Ctrl+V still
        // counts, through textEdited.
        if (!typed || (key->modifiers() & Qt::ControlModifier))
            return false;
        edited_();
        lastKey_ = enter ? kEnter : key->text().at(0).unicode();
        if (!enter)
            return false;
        enterMove(box);
        // Enter ends here and does not reach the box; other keys go on to it.
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        lastKey_ = 0;
        // Selecting waits until the focus event is done, as a mouse click would otherwise clear
        // the selection again.
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (event->type() == QEvent::FocusOut && std::exchange(lastKey_, 0) == kEnter) {
        // The key is cleared as it is read, so the focus change made by enterMove cannot set off
        // one move after another.
        enterMove(box);
    }
    return false;
}

void ClassSizeBoxKeys::enterMove(NumericBox* box)
{
    NumericBox* to = next_(box);
    if (to && to->isEnabled())
        to->setFocus(Qt::TabFocusReason);
}
