#pragma once

#include "exchange/ExportRequest.h"

#include <QString>
#include <optional>

class Recordset;

class Database;

// The certified export run: names the export file, refuses what the
// prior-year correction state forbids, copies what the export can keep of the
// registered database into a private work folder, checks and prunes the copy,
// compacts and seals it into the Export folder, reads the sealed file back,
// and only then stamps LAST_EXPORT_DATE of the pairs that reached the file and
// the export information rows in the working database, in one transaction. A failure
// leaves neither a file, a work file nor a mark, and names its cause.
class ExportRun {
public:
    enum class Outcome { Refused, Locked, NothingExported, Exported, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        QString message;  // for Refused, Locked and Failed
        QString report;   // the status-log text for NothingExported and Exported
        QString filePath; // the new file, for Exported
    };

    ExportRun(Database& working, const ExportRequest& request, const ExportContext& context)
        : working_(working), request_(request), context_(context) {}

    Result run();

    // The export file's name for this request and context.
    QString fileName() const;
    // The correction refusal, when the request is refused.
    std::optional<QString> refusal(const std::vector<ExportProgram>& programs) const;
    std::vector<ExportProgram> programs() const;

private:
    Result exportFrom(Database& copy, const QString& compactPath, const QString& finalPath,
                      const std::vector<ExportProgram>& programs);
    void stampWorkingDatabase(const Recordset& info, const std::vector<ExportedPair>& exported);
    QString header() const;

    Database& working_;
    const ExportRequest& request_;
    const ExportContext& context_;
};
