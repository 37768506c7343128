/*
 * Runs a text-file import in two stages: first all that can refuse the file, then the merge that
 * writes. Reading, the catalogue lookup and the checks of the main section and its children share
 * one try block, so the first failure ends the run before a row is written and comes back as the
 * outcome's failure text. Once the merge has begun, rows that fail and a DbError that stops it
 * show up in the log only.
 */
#include "exchange/AsciiImport.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsTableCols.h"
#include "exchange/AsciiChildChecks.h"
#include "exchange/AsciiDataFile.h"
#include "exchange/AsciiLine.h"
#include "exchange/AsciiRowRules.h"
#include "exchange/AsciiScopeChecks.h"

#include <QLocale>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

void requireKeys(Database& db, const AsciiSection& s)
{
    // A table without a primary key gives an empty list and passes here; the merge stops on such a
    // table later.
    const QStringList keys = clsTableCols::keysOf(db, s.schemaName).toStringList();
    Recordset rs = s.rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        for (const QString& k : keys)
            if (!rs.value(k).isValid())
                throw AsciiImportRefusal(QStringLiteral("Line %1: key column %2 has no value.").arg(s.lineOf(rs)).arg(k));
}
}

AsciiImport::AsciiImport(Database& db, const clsGlobalParam& logon, AsciiImportMerge::Ask ask)
    : db_(db), logon_(logon), ask_(std::move(ask))
{
}

QString AsciiImport::failureMessage(const QString& reason)
{
    return QStringLiteral("The file selected for import failed due to one or more of the following import criteria: \r\n"
                          "1. Invalid LEA / Charter / Period has been selected\r\n"
                          "2. Insufficient information in the import file\r\n"
                          "3. Corrupted Data in the import file\r\n") +
           kCrLf + reason;
}

AsciiImportOutcome AsciiImport::run(const QString& path, const QDateTime& start)
{
    AsciiImportOutcome outcome;
    AsciiDataFile file;
    ImportProgram program;
    try {
        file = AsciiDataFile::read(db_, AsciiLine::readLines(path));
        program = ImportProgram::of(db_, file.main.table);
        // Form number 0 is what ImportProgram::of returns when the catalogue has no row for the
        // table.
        if (program.formNo == 0)
            throw AsciiImportRefusal(QStringLiteral("Table %1 is no program of the forms catalogue.").arg(file.main.table));
        requireKeys(db_, file.main);
        AsciiScopeChecks(db_, logon_).check(file.main);
        AsciiRowRules(db_, logon_).check(file.main);
        // Children get AsciiChildChecks in place of the row rules, which are applied to the main
        // section only.
        for (const AsciiSection& child : file.children) {
            requireKeys(db_, child);
            AsciiScopeChecks(db_, logon_).check(child);
            AsciiChildChecks(db_, logon_).check(child);
        }
    } catch (const AsciiImportRefusal& e) {
        outcome.failure = failureMessage(e.reason());
        return outcome;
    } catch (const DbError& e) {
        outcome.failure = failureMessage(e.message());
        return outcome;
    } catch (const std::runtime_error& e) {
        // Also covers AsciiLine::readLines, which throws a plain runtime_error when the file
        // cannot be opened.
        outcome.failure = failureMessage(QString::fromUtf8(e.what()));
        return outcome;
    }

    // Built outside the try block, because its counts and failures are still needed for the log
    // after an error.
    AsciiImportMerge merge(db_, program, ask_);
    QString ending = QStringLiteral("Import Operation Completed.");
    try {
        merge.MergeAsciiRows(file);
    } catch (const DbError& e) {
        // Rows committed before the error stay in the database, as each had its own transaction,
        // so the outcome still counts as imported.
        ending = QStringLiteral("Import Operation Stopped: ") + e.message();
    }
    // Only the Completed ending is replaced; when the merge was stopped, its message with the
    // reason is kept even if rows failed too.
    if (!merge.failures().isEmpty() && ending.startsWith(QLatin1String("Import Operation Completed")))
        ending = QStringLiteral("Import Operation Incomplete: the rows above were not written.");
    const QString failures = merge.failures().isEmpty() ? QString() : merge.failures().join(kCrLf) + kCrLf;
    outcome.imported = true;
    outcome.log = QStringLiteral("Import Date & Time: ") + QLocale::c().toString(start.date(), QStringLiteral("MMM-dd-yyyy")) +
                  QStringLiteral("  ") + start.toString(QStringLiteral("HH:mm:ss")) + kCrLf + kCrLf +
                  QStringLiteral("ASCII Data FileName: ") + path + kCrLf + kCrLf + kCrLf + kCrLf + kCrLf +
                  merge.summary() + failures + kCrLf + ending;
    return outcome;
}
