/*
 * Passes a QIODevice's writes on to a SyncedFile and turns a thrown FileError into the result -1.
 * Once a write has failed, later ones are refused and the first message stays.
 */
#include "platform/SyncedFileDevice.h"

#include "platform/FileError.h"
#include "platform/SyncedFile.h"

SyncedFileDevice::SyncedFileDevice(SyncedFile& file) : file_(file)
{
    open(QIODevice::WriteOnly);
}

qint64 SyncedFileDevice::readData(char*, qint64)
{
    return -1;
}

qint64 SyncedFileDevice::writeData(const char* data, qint64 size)
{
    if (!failure_.isEmpty())
        return -1;
    try {
        file_.write(data, size);
    } catch (const FileError& e) {
        failure_ = e.message();
        return -1;
    }
    return size;
}
