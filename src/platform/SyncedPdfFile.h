#pragma once

#include "platform/SyncedFile.h"
#include "platform/SyncedFileDevice.h"

#include <QString>
#include <memory>

class QPdfWriter;

// A PDF file written whole or not at all: the pages go through a QPdfWriter
// into a SyncedFile, and commit() ends the writer and gives the file its name
// only when every write reached it. Failures throw FileError with the
// system's reason; a file not committed is removed.
class SyncedPdfFile {
public:
    SyncedPdfFile(const QString& path, int resolution, const QString& title);
    ~SyncedPdfFile();
    SyncedPdfFile(const SyncedPdfFile&) = delete;
    SyncedPdfFile& operator=(const SyncedPdfFile&) = delete;

    // The writer to paint on; gone after commit().
    QPdfWriter& writer() { return *writer_; }
    void commit();

private:
    SyncedFile file_;
    SyncedFileDevice device_;
    std::unique_ptr<QPdfWriter> writer_;
};
