#include "platform/SyncedPdfFile.h"

#include "platform/FileError.h"

#include <QPdfWriter>

SyncedPdfFile::SyncedPdfFile(const QString& path, int resolution, const QString& title)
    : file_(path), device_(file_), writer_(std::make_unique<QPdfWriter>(&device_))
{
    writer_->setResolution(resolution);
    writer_->setTitle(title);
}

SyncedPdfFile::~SyncedPdfFile() = default;

void SyncedPdfFile::commit()
{
    // The writer puts the file's last bytes out as it ends.
    writer_.reset();
    if (!device_.failure().isEmpty())
        throw FileError(device_.failure());
    file_.commit();
}
