/*
 * Probes a file for locks and lets go at once, so the answer describes only that moment.
 */
#include "app/FileRoutines.h"

#include <QFile>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

bool FileIsLocked(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return true;
    bool locked = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!locked) {
        // The zeroed start and length make the probe cover the whole file; F_GETLK only asks and
        // takes no lock.
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        locked = ::fcntl(fd, F_GETLK, &probe) != 0 || probe.l_type != F_UNLCK;
        ::flock(fd, LOCK_UN);
    }
    ::close(fd);
    return locked;
}
