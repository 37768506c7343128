#include "exchange/ImportFileCopy.h"

#include "data/Database.h"
#include "exchange/SealedFile.h"

ImportFileCopy::ImportFileCopy(const QString& sealedPath, const QString& password)
{
    if (!dir_.isValid())
        throw SealedFileError(QStringLiteral("No temporary folder is available to open the import file."));
    const QString plain = dir_.filePath(QStringLiteral("import.db"));
    openSealedFile(sealedPath, plain, password);
    db_ = std::make_unique<Database>(plain);
}

ImportFileCopy::~ImportFileCopy() = default;
