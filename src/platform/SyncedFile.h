#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

// A file the program writes for the user, whole or not at all. The bytes go
// to a work file beside the target, readable by its owner only from its first
// byte; commit() flushes and syncs it, checks its size on disk and only then
// gives it the target's name. A file that is not committed is removed, and
// work files that a killed run left in a folder are removed by
// removeLeftovers(). Every failure throws FileError with the system's reason.
class SyncedFile {
public:
    // A work file (an opened copy that lives only for one run) skips the syncs.
    enum class Kind { Kept, Work };
    explicit SyncedFile(const QString& path, Kind kind = Kind::Kept);
    SyncedFile(const SyncedFile&) = delete;
    SyncedFile& operator=(const SyncedFile&) = delete;
    ~SyncedFile();

    void write(const char* data, qsizetype size);
    void write(const QByteArray& data) { write(data.constData(), data.size()); }
    // Bytes written so far.
    qint64 size() const { return written_; }
    void commit();

    // Removes the work files of runs that no longer live from the folder.
    static void removeLeftovers(const QString& folder);

    // Test seam: when set, called before the last flush of each commit; a
    // nonzero result fails that flush with the result as the system's error.
    static std::function<int()> lastFlushFault;

private:
    void flush();
    [[noreturn]] void fail(int error) const;

    QString path_;
    Kind kind_;
    QString workPath_;
    int fd_ = -1;
    QByteArray buffer_;
    qint64 written_ = 0;
};
