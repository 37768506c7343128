/*
 * Runs the true command once, waits for its end and keeps its process id for later calls.
 */
#include "support/EndedRun.h"

#include <QProcess>

QString endedRunTag()
{
    static const qint64 pid = [] {
        QProcess p;
        p.start(QStringLiteral("true"), {});
        p.waitForStarted();
        const qint64 id = p.processId();
        p.waitForFinished();
        return id;
    }();
    return QStringLiteral(".run%1").arg(pid);
}
