#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

class Database;

// Get Latest: adds or updates rows of the reference tables from a text file
// of table sections (a heading line, data rows "table,value,...", a blank
// line; "End," after the last section). A check pass refuses a file that is
// not built so or names a table the database lacks; the import pass then
// writes each section in one transaction, by the table's primary key, and
// refuses a section of a table that is not on the reference list.
class LatestDataUpdate {
public:
    enum class Result { InvalidFile, CheckFailed, Imported };
    struct Outcome {
        Result result = Result::InvalidFile;
        QString report; // the status report; empty for an invalid file
    };

    // The tables Get Latest may write: the LEA list, the lookup lists and the
    // state parameters and preloaded values, which no screen writes.
    static const QStringList& referenceTables();
    static bool isReferenceTable(const QString& table);

    static Outcome run(Database& db, const QString& path, const QDateTime& now);
};
