/*
 * A 20 ms timer keeps firing inside the modal window's event loop, so the log is read and the
 * window closed while the command is still blocked.
 */
#include "support/StatusLog.h"

#include "app/frmStatus.h"

#include <QApplication>
#include <QTimer>

QString statusLogOf(const std::function<void()>& command)
{
    QString log;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* status = qobject_cast<frmStatus*>(QApplication::activeModalWidget())) {
            log = status->logText();
            status->close();
        }
    });
    closer.start(20);
    command();
    closer.stop();
    return log;
}
