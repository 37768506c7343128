/*
 * Helpers that the entry screens call to grey controls, show the wait pointer, pause and move the
 * focus. The Tab routines do not act at once: they queue a call, and the widget that has the focus
 * when the event loop runs it gets the key. All of this touches widgets or the application object
 * and belongs on the GUI thread.
 */
#include "app/ControlRoutines.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QThread>
#include <QWidget>

void DisableControl(QWidget* control)
{
    if (!control)
        return;
    control->setEnabled(false);
    QPalette p = control->palette();
    p.setColor(QPalette::Base, QColor(192, 192, 192));
    // The greyed box still shows its value: the text keeps the normal colour.
    const QPalette normal = QApplication::palette();
    // The normal colours are taken from the active group and set for the disabled one, which is
    // the group a disabled control is painted with.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, normal.color(QPalette::Active, role));
    control->setPalette(p);
}

void EnableControl(QWidget* control)
{
    if (!control)
        return;
    control->setEnabled(true);
    QPalette p = control->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Active, QPalette::Base));
    control->setPalette(p);
}

void ScreenMouseEnabled(bool enabled)
{
    if (enabled) {
        // Override cursors form a stack, so one restore would only uncover the cursor below; the
        // loop empties it.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    } else if (QApplication::overrideCursor()) {
        // Changing the top cursor instead of pushing another keeps repeated calls from growing the
        // stack.
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

void Time_Process()
{
    const qint64 start = QDateTime::currentSecsSinceEpoch();
    // Whole seconds make the wait vary between just over one second and two: started at 100.9 it
    // reads 100 and ends at 102.
    while (QDateTime::currentSecsSinceEpoch() - start <= 1) {
        // Event handlers run during the wait, so the caller's state may have changed by the time
        // it returns.
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

namespace {

void pressTab(QWidget* w)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    // The press may have moved the focus, so the release goes to the widget that has it now, as
    // with a real key.
    if (QWidget* now = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(now, &release);
    }
}

} // namespace

void MySendKeyForm()
{
    QMetaObject::invokeMethod(
        qApp,
        [] {
            if (QWidget* w = QApplication::focusWidget())
                pressTab(w);
        },
        Qt::QueuedConnection);
}

void MySendKeyFormOnce()
{
    static bool pending = false;
    if (pending)
        return;
    pending = true;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            // Cleared before the Tab is sent, so that a request raised by the resulting focus
            // change is queued and not swallowed.
            pending = false;
            if (QWidget* w = QApplication::focusWidget())
                pressTab(w);
        },
        Qt::QueuedConnection);
}

void MySendKey(int keyAscii)
{
    if (keyAscii == 13)
        MySendKeyForm();
}
