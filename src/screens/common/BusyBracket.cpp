/*
 * Blocks the mouse and the window in the constructor; the destructor undoes both in reverse order.
 */
#include "screens/common/BusyBracket.h"

#include "app/ControlRoutines.h"

#include <QWidget>

BusyBracket::BusyBracket(QWidget* window) : window_(window)
{
    ScreenMouseEnabled(false);
    if (window_)
        window_->setEnabled(false);
}

BusyBracket::~BusyBracket()
{
    if (window_)
        window_->setEnabled(true);
    ScreenMouseEnabled(true);
}
