/*
 * Builds the tag from the process id and later reads it back to ask the system whether that
 * process still exists.
 */
#include "platform/RunTag.h"

#include <QCoreApplication>
#include <cerrno>
#include <csignal>

namespace {
const QString kMark = QStringLiteral(".run");
}

QString RunTag::own()
{
    return kMark + QString::number(QCoreApplication::applicationPid());
}

bool RunTag::leftByEndedRun(const QString& name)
{
    const qsizetype at = name.lastIndexOf(kMark);
    if (at < 0)
        return false;
    bool ok = false;
    const qint64 pid = name.mid(at + kMark.size()).toLongLong(&ok);
    // Zero and negative numbers must not reach kill(), which would take them as process groups.
    if (!ok || pid <= 0)
        return false;
    // Signal 0 only probes. A process of another user fails with EPERM and so counts as alive.
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}
