/*
 * Unseals an export file into a work folder and opens the result as a database.
 */
#include "exchange/ImportFileCopy.h"

#include "data/Database.h"
#include "exchange/SealedFile.h"
#include "platform/FileError.h"
#include "platform/WorkFolder.h"

ImportFileCopy::ImportFileCopy(const QString& sealedPath, const QString& password)
{
    try {
        folder_ = std::make_unique<WorkFolder>(QStringLiteral("import"));
    } catch (const FileError& e) {
        throw SealedFileError(e.message());
    }
    const QString plain = folder_->filePath(QStringLiteral("import.db"));
    openSealedFile(sealedPath, plain, password);
    db_ = std::make_unique<Database>(Database::openUntrusted(plain));
}

// Members are destroyed in reverse order of declaration, so db_ closes its file before folder_
// goes.
ImportFileCopy::~ImportFileCopy() = default;
