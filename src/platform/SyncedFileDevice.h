#pragma once

#include <QIODevice>
#include <QString>

class SyncedFile;

// A write-only device over a SyncedFile, for writers that take a QIODevice
// and do not check their writes. The first failure is kept for the caller,
// who then does not commit the file.
class SyncedFileDevice : public QIODevice {
public:
    explicit SyncedFileDevice(SyncedFile& file);

    // The first write failure with the system's reason; empty while none.
    const QString& failure() const { return failure_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    SyncedFile& file_;
    QString failure_;
};
