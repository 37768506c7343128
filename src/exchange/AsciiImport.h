#pragma once

#include "exchange/AsciiImportMerge.h"

#include <QDateTime>
#include <QString>

class clsGlobalParam;

struct AsciiImportOutcome {
    bool imported = false; // false: the file was refused and nothing was written
    QString failure;       // the refusal's message
    QString log;           // the import log of an imported file
};

// The text-file import: reads the whole file and checks every section
// against the database, the report year and period and the logged-on user's
// scope; only a file that passes every check is merged.
class AsciiImport {
public:
    AsciiImport(Database& db, const clsGlobalParam& logon, AsciiImportMerge::Ask ask);
    AsciiImportOutcome run(const QString& path, const QDateTime& start);

    // The import-failure message, followed by the reason.
    static QString failureMessage(const QString& reason);

private:
    Database& db_;
    const clsGlobalParam& logon_;
    AsciiImportMerge::Ask ask_;
};
