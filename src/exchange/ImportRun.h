#pragma once

#include "exchange/ExportInfoRow.h"
#include "exchange/ImportSource.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class Database;
class ImportScope;
class ImportTableWriter;
class clsGlobalParam;

// Merges a validated import file into the working database, program by
// program in the order of its export information, and returns the report
// lines. Each form group of each LEA is merged in one transaction: its rows,
// child rows, status row, form note and the resets of its dependent forms
// land together or not at all; a failure is told in the report and the run
// goes on with the next.
class ImportRun {
public:
    // The overwrite question's answers, as the product message box gives them.
    enum Answer { Yes = 6, No = 7, YesToAll = 1, NoToAll = 2 };
    // Asks "Record for ... already exists, Overwrite?"; never called while a
    // transaction is open.
    using Ask = std::function<int(const QString& prompt)>;

    ImportRun(Database& working, ImportSource& source, const clsGlobalParam& global, const clsGlobalParam& window,
              const QDateTime& runTime, Ask ask);
    ~ImportRun();

    // The whole run; returns the log text, one block per form group.
    QString ImportCertified();

    // What the run did: form groups of an LEA imported and not imported, and
    // whether the closing steps were stored.
    struct Tally {
        int imported = 0;
        int failed = 0;
        bool closed = true;
    };
    const Tally& tally() const { return tally_; }

private:
    struct Counts {
        int copied = 0;
        int overwritten = 0;
    };

    std::vector<size_t> sourceRows(const SourceTable& t, const ExportInfoRow& row) const;
    bool localRowsBefore(const ExportInfoRow& row);
    QStringList matchColumns(const QString& group, const SourceTable& t, size_t sourceRow) const;
    bool existsLocally(ImportTableWriter& w, const SourceTable& t, const QStringList& match, size_t sourceRow);
    void writeRow(ImportTableWriter& w, const SourceTable& t, const QStringList& match, size_t sourceRow,
                  Counts* counts);
    void mergeGroupRow(const ExportInfoRow& row, const std::vector<size_t>& rows, bool localRowsHeld, Counts& counts);
    void copyChildRows(const ExportInfoRow& row, size_t parentRow, Counts& counts);
    void writeStatusRow(const ExportInfoRow& row, bool localRowsHeld);
    void takeFormNote(const ExportInfoRow& row);
    ImportTableWriter& writer(const QString& table);
    std::vector<ExportInfoRow> exportInfo() const;
    static QString groupBlock(const QString& displayName, const Counts& c, const QStringList& failures);

    Database& db_;
    ImportSource& source_;
    const clsGlobalParam& global_;
    const clsGlobalParam& window_;
    QDateTime runTime_;
    Ask ask_;
    std::map<QString, std::unique_ptr<ImportTableWriter>> writers_;
    Tally tally_;
};
