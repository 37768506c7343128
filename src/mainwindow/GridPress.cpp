/*
 * Watches mouse presses on a table view's viewport and passes the row and column under the pointer
 * to a callback. Presses outside the cells are ignored, and returning false lets the view handle
 * the event afterwards.
 */
#include "mainwindow/GridPress.h"

#include <QMouseEvent>
#include <QTableView>

GridPress::GridPress(QTableView* view, std::function<void(int row, int column)> onPress)
    : QObject(view), view_(view), onPress_(std::move(onPress))
{
    view->viewport()->installEventFilter(this);
}

bool GridPress::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_->viewport() && event->type() == QEvent::MouseButtonPress) {
        const QModelIndex index = view_->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (index.isValid())
            onPress_(index.row(), index.column());
    }
    return false;
}
