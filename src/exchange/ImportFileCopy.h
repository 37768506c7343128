#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>

class Database;

// A sealed export file opened with the export password into a private
// temporary database, readable by its owner only and removed with the object.
// The chosen file itself is never written.
class ImportFileCopy {
public:
    // Throws SealedFileError when the file does not open with the password
    // (damaged, not an export file) and DbError when the opened copy is no database.
    ImportFileCopy(const QString& sealedPath, const QString& password);
    ~ImportFileCopy();

    Database& db() { return *db_; }

private:
    QTemporaryDir dir_;
    std::unique_ptr<Database> db_;
};
