/*
 * Gathers bytes in a buffer, sends them to a hidden file beside the target and renames that file
 * over the target in commit(). An open fd_ means the work file is still the destructor's to close
 * and delete; commit() takes that duty over when it closes the file. Until the rename the target
 * keeps its old content.
 */
#include "platform/SyncedFile.h"

#include "platform/FileError.h"
#include "platform/RunTag.h"

#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {
constexpr qsizetype kBufferSize = 256 * 1024;
const QString kWorkMark = QStringLiteral(".part");

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// One write() may take fewer bytes than asked, so the loop goes on from where it stopped; a call
// broken by a signal is repeated. The error is set only when false is returned.
bool writeAll(int fd, const char* data, qsizetype size, int& error)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error = errno;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// The new name is an entry of the folder and needs a sync of its own to outlast a power loss.
// Failure is ignored, as the file already stands under its name.
void syncFolder(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

std::function<int()> SyncedFile::lastFlushFault;

SyncedFile::SyncedFile(const QString& path, Kind kind) : path_(path), kind_(kind)
{
    const QFileInfo target(path);
    // For /home/a/x.pdf this gives /home/a/.x.pdf.part and the run's tag. The same folder keeps
    // the rename within one file system.
    workPath_ = target.absolutePath() + "/." + target.fileName() + kWorkMark + RunTag::own();
    ::unlink(QFile::encodeName(workPath_).constData());
    // O_EXCL refuses a file or link that already has this name, which is why the name is unlinked
    // first.
    fd_ = ::open(QFile::encodeName(workPath_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd_ < 0)
        fail(errno);
    buffer_.reserve(kBufferSize);
}

SyncedFile::~SyncedFile()
{
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(QFile::encodeName(workPath_).constData());
    }
}

void SyncedFile::fail(int error) const
{
    throw FileError(QObject::tr("The file %1 cannot be written: %2").arg(path_, reason(error)));
}

void SyncedFile::write(const char* data, qsizetype size)
{
    // The buffer goes out before a block that bypasses it, or the bytes would change order. With
    // 200 KiB held, another 100 KiB flushes the 200 and is then buffered itself.
    if (buffer_.size() + size > kBufferSize)
        flush();
    if (size >= kBufferSize) {
        int error = 0;
        if (!writeAll(fd_, data, size, error))
            fail(error);
    } else {
        buffer_.append(data, size);
    }
    written_ += size;
}

void SyncedFile::flush()
{
    int error = 0;
    if (!writeAll(fd_, buffer_.constData(), buffer_.size(), error))
        fail(error);
    buffer_.clear();
}

void SyncedFile::commit()
{
    if (lastFlushFault)
        if (const int error = lastFlushFault())
            fail(error);
    flush();
    if (kind_ == Kind::Kept && ::fsync(fd_) != 0)
        fail(errno);
    struct stat info {};
    if (::fstat(fd_, &info) != 0)
        fail(errno);
    if (info.st_size != written_)
        throw FileError(QObject::tr("The file %1 cannot be written: %2 of its %3 bytes reached the disk.")
                            .arg(path_)
                            .arg(qint64(info.st_size))
                            .arg(written_));
    // The descriptor counts as gone even if close() fails, so the destructor must not close it
    // again. From here on each failure deletes the work file itself.
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(QFile::encodeName(workPath_).constData());
        fail(error);
    }
    if (::rename(QFile::encodeName(workPath_).constData(), QFile::encodeName(path_).constData()) != 0) {
        const int error = errno;
        ::unlink(QFile::encodeName(workPath_).constData());
        fail(error);
    }
    if (kind_ == Kind::Kept)
        syncFolder(QFileInfo(path_).absolutePath());
}

void SyncedFile::removeLeftovers(const QString& folder)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList({"*" + kWorkMark + ".run*"}, QDir::Files | QDir::Hidden))
        if (RunTag::leftByEndedRun(name))
            QFile::remove(dir.filePath(name));
}
