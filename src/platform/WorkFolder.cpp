/*
 * Makes an owner-only folder per user and in it one folder per purpose and run, whose name ends in
 * the run's tag. The tag lets the constructor tell folders of ended runs from those still in use.
 */
#include "platform/WorkFolder.h"

#include "platform/FileError.h"
#include "platform/RunTag.h"

#include <QDir>
#include <QObject>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void fail(const QString& path, int error)
{
    throw FileError(QObject::tr("The work folder %1 cannot be made: %2")
                        .arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

// Makes the folder owner-only, or takes one that is already the user's own
// private folder; anything else in its place (another user's folder, a link)
// is refused.
void makePrivateFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        fail(path, errno);
    struct stat info {};
    // lstat() looks at a link itself rather than its target, so a link to a folder fails the test
    // for a folder below.
    if (::lstat(name.constData(), &info) != 0)
        fail(path, errno);
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        fail(path, EPERM);
    // A folder that was already there may be wider, such as 0755; it is narrowed before use.
    if ((info.st_mode & 0777) != 0700 && ::chmod(name.constData(), 0700) != 0)
        fail(path, errno);
}

} // namespace

QString WorkFolder::root()
{
    return QDir::tempPath() + QStringLiteral("/tallyroll-%1").arg(::getuid());
}

WorkFolder::WorkFolder(const QString& purpose)
{
    // mkdir() makes one level only, so the root has to stand before the run's folder.
    makePrivateFolder(root());
    QDir rootDir(root());
    for (const QString& name : rootDir.entryList({purpose + ".run*"}, QDir::Dirs | QDir::Hidden))
        if (RunTag::leftByEndedRun(name))
            QDir(rootDir.filePath(name)).removeRecursively();
    path_ = rootDir.filePath(purpose + RunTag::own());
    QDir(path_).removeRecursively();
    makePrivateFolder(path_);
}

WorkFolder::~WorkFolder()
{
    QDir(path_).removeRecursively();
}
