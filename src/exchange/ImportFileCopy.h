#pragma once

#include <QString>
#include <memory>

class Database;
class WorkFolder;

// A sealed export file opened with the export password into a database in a
// private work folder, readable by its owner only and removed with the object
// (or, after a killed run, when the next import starts). The opened database
// is read-only, with SQLite's defensive settings. The chosen file itself is
// never written.
class ImportFileCopy {
public:
    // Throws SealedFileError when the file does not open with the password
    // (damaged, not an export file) or cannot be opened into the work folder,
    // and DbError when the opened copy is no database.
    ImportFileCopy(const QString& sealedPath, const QString& password);
    ~ImportFileCopy();

    Database& db() { return *db_; }

private:
    std::unique_ptr<WorkFolder> folder_;
    std::unique_ptr<Database> db_;
};
