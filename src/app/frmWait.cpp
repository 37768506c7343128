/*
 * Keeps at most one shared wait window: ShowWaitMsg creates it for the first text, reuses it for
 * later ones and deletes it on an empty text. The shared QPointer turns null by itself when the
 * window is destroyed, so shown() gives no dangling pointer.
 */
#include "app/frmWait.h"

#include "app/ControlRoutines.h"
#include "platform/WindowPlacement.h"
#include "platform/WindowTitle.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>

namespace {
QPointer<frmWait>& sharedWait()
{
    static QPointer<frmWait> w;
    return w;
}
}

frmWait::frmWait(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("frmWait");
    setWindowTitle("Please Wait ... ");
    setFixedSize(341, 87);
    WindowTitle::fit(*this);
    lblMsg = new QLabel(this);
    lblMsg->setObjectName("lblMsg");
    lblMsg->setGeometry(0, 16, width(), 53);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    QFont f(QStringLiteral("Courier New"));
    f.setPointSizeF(10.5);
    f.setBold(true);
    lblMsg->setFont(f);
    lblMsg->setAutoFillBackground(true);
    lblMsg->setBackgroundRole(QPalette::Button);
}

void frmWait::setMessage(const QString& text)
{
    lblMsg->setText(text);
}

QString frmWait::message() const
{
    return lblMsg->text();
}

frmWait* frmWait::shown()
{
    return sharedWait().data();
}

void ShowWaitMsg(const QString& text)
{
    QPointer<frmWait>& w = sharedWait();
    if (text.isEmpty()) {
        // Deleting null does nothing, so an empty text may come when no window is open; the mouse
        // is enabled again either way.
        delete w.data();
        ScreenMouseEnabled(true);
        return;
    }
    if (!w) {
        w = new frmWait;
        WindowPlacement::centreOver(*w, QApplication::activeWindow());
    }
    w->setMessage(text);
    w->show();
    ScreenMouseEnabled(false);
    // Lets the window be painted before the caller's long step blocks the event loop; other
    // pending events run inside this call too.
    QApplication::processEvents();
}
