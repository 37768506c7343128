#pragma once

#include "exchange/AsciiFormStatus.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class Database;
class Recordset;
struct AsciiDataFile;
struct AsciiSection;

// The program an imported file belongs to, from the forms catalogue.
struct ImportProgram {
    int formNo = 0;
    QString displayName;
    // The first catalogue row whose FORM_NAME is the table; formNo 0 when none.
    static ImportProgram of(Database& db, const QString& table);
};

// Writes the rows of a checked data file into the working database. Each
// main row replaces the stored row of its key once the user agrees (or is
// added), each child row replaces or adds its row without a question; each is
// one transaction with its certification key computed anew and, for a main
// row, its form's status row and the resets of the dependent forms. The
// status row of a form group is then written for every LEA the file changed.
class AsciiImportMerge {
public:
    // The overwrite question: 6 Yes, 7 No, 1 Yes to All, 2 No to All.
    using Ask = std::function<int(const QString& prompt, const QString& title)>;

    AsciiImportMerge(Database& db, const ImportProgram& program, Ask ask);
    void MergeAsciiRows(const AsciiDataFile& file);

    // Rows that could not be written, with the database's reason.
    const QStringList& failures() const { return failures_; }
    // The group and count lines of the import log.
    QString summary() const;

    // The prompt's key text: " FISCAL_YEAR=2003 and  PERIOD_ID=2 ..." of the row's key columns.
    static QString keyText(const Recordset& rs, const QStringList& keys);

private:
    enum class Answer { None, Yes, No, YesToAll, NoToAll };
    bool decide(bool stored, const QString& keyText);
    void writeMainRow(const AsciiSection& s, const Recordset& rs, const QStringList& keys);
    void mergeChildRows(const AsciiSection& s);
    void writeGroupStatus(const AsciiDataFile& file);
    void replaceRow(const AsciiSection& s, const Recordset& rs, const QStringList& keys);
    bool isStored(const AsciiSection& s, const Recordset& rs, const QStringList& keys);

    Database& db_;
    ImportProgram program_;
    Ask ask_;
    Answer answer_ = Answer::None;
    int skipped_ = 0, copied_ = 0, overwritten_ = 0;
    QStringList failures_;
    std::vector<LeaKey> changedLeas_;
};
