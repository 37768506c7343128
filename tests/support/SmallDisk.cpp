/*
 * Mounts a tmpfs over the temporary folder and detaches it before the folder member is destroyed
 * and removed.
 */
#include "support/SmallDisk.h"

#include <QFile>
#include <sys/mount.h>

SmallDisk::SmallDisk()
{
    const QByteArray path = QFile::encodeName(dir_.path());
    mounted_ = ::mount("tmpfs", path.constData(), "tmpfs", 0, "size=16k,mode=0700") == 0;
}

SmallDisk::~SmallDisk()
{
    if (mounted_)
        ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
}
