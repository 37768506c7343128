#pragma once

#include "exchange/ExportInfoRow.h"
#include "exchange/ImportCertificates.h"
#include "exchange/ImportDependentResets.h"
#include "exchange/ImportRowIndex.h"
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
class ImportWrittenRows;
class clsGlobalParam;

// Merges a validated import file into the working database, program by
// program in the order of its export information, and returns the report
// lines. The overwrite questions are asked first, before anything is
// written. Each form group of each LEA is then merged under a savepoint of its
// own: its rows, child rows, status row, form note and the resets of its
// dependent forms land together or not at all; a failure is told in the report
// and the run goes on with the next. Merged groups are committed a batch at a
// time, so a killed run leaves whole groups only; the closing steps, under a
// savepoint of their own, are committed with the last batch.
class ImportRun {
public:
    // The overwrite question's answers, as the product message box gives them.
    enum Answer { Yes = 6, No = 7, YesToAll = 1, NoToAll = 2 };
    // Asks "Record for ... already exists, Overwrite?"; never called while a
    // transaction is open.
    using Ask = std::function<int(const QString& prompt)>;

    // scope: the user's, as the file was validated against it.
    ImportRun(Database& working, ImportSource& source, const ImportScope& scope, const clsGlobalParam& global,
              const clsGlobalParam& window, const QDateTime& runTime, Ask ask);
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
    // Form groups of LEAs merged between two commits: few commits, and a
    // killed run still keeps what it committed.
    static constexpr size_t kGroupsPerCommit = 64;

    struct Counts {
        int copied = 0;
        int overwritten = 0;
    };
    // One form group of one LEA to merge, and how its merge went.
    struct Step {
        size_t info;
        std::vector<size_t> rows;
        Counts counts{};
        QString failure{};
    };
    // The steps of one form group, told as one block of the log.
    struct Block {
        QString displayName;
        std::vector<Step> steps;
    };

    // The steps to merge, with every overwrite question asked.
    std::vector<Block> plan(const std::vector<ExportInfoRow>& info);
    // Merges the steps, then the closing steps.
    void merge(const std::vector<ExportInfoRow>& info, std::vector<Block>& blocks);
    // The closing steps in a transaction of their own, or under a savepoint
    // of the open batch; a failure is kept for the log.
    void close();
    // Merges one step in a transaction of its own, or under a savepoint of the open batch.
    void mergeStep(const ExportInfoRow& row, Step& step);

    std::vector<size_t> sourceRows(const SourceTable& t, const ExportInfoRow& row);
    bool localRowsBefore(const ExportInfoRow& row);
    // The columns by which a form group's rows find the working rows they overwrite.
    struct RowMatch {
        QStringList columns;
        QStringList totalsRow; // of the class-size form's grades 4-8 totals row
        int grade = -1;        // the class-size form's GRADE column
        const QStringList& of(const SourceTable& t, size_t sourceRow) const;
    };
    RowMatch rowMatch(const QString& group, const SourceTable& t);
    void writeRow(ImportTableWriter& w, const SourceTable& t, const QStringList& match, size_t sourceRow,
                  Counts* counts, ImportWrittenRows* written = nullptr);
    void mergeGroupRow(const ExportInfoRow& row, const std::vector<size_t>& rows, Counts& counts);
    void copyChildRows(const ExportInfoRow& row, size_t parentRow, Counts& counts);
    // The group's certificate number and record count: from the rows written
    // where they are all the LEA's rows, else read back.
    ImportCertificates::Result certificate(const ExportInfoRow& row, const SourceTable& t,
                                           const ImportWrittenRows& written);
    void writeStatusRow(const ExportInfoRow& row, bool localRowsHeld, const ImportCertificates::Result& cert);
    void takeFormNote(const ExportInfoRow& row);
    ImportTableWriter& writer(const QString& table);
    std::vector<ExportInfoRow> exportInfo() const;
    const std::vector<int>& formNumbers(const QString& group);
    // The block's log text; counts its steps into the tally.
    QString groupBlock(const Block& block, const std::vector<ExportInfoRow>& info);

    Database& db_;
    ImportSource& source_;
    const ImportScope& scope_;
    const clsGlobalParam& global_;
    const clsGlobalParam& window_;
    QDateTime runTime_;
    Ask ask_;
    std::map<QString, std::unique_ptr<ImportTableWriter>> writers_;
    std::map<QString, std::vector<int>> formNumbers_;
    ImportRowIndex index_;
    ImportDependentResets dependents_;
    Tally tally_;
    QString closingFailure_;
};
