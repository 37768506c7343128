#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

class Database;

// A check of an imported file that failed; the message says where and why.
class AsciiImportRefusal : public std::runtime_error {
public:
    explicit AsciiImportRefusal(const QString& reason) : std::runtime_error(reason.toStdString()), reason_(reason) {}
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

// One section of a comma-separated data file, read into a recordset of its
// table: one row per data line, each value in its column's type, CERT_KEY
// left empty (the import computes it).
struct AsciiSection {
    QString table;      // as the file names it
    QString schemaName; // as the schema spells it
    Recordset rows;
    std::vector<int> lineNos; // the file line of each row, from 1

    int lineOf(const Recordset& rs) const { return lineNos.at(size_t(rs.bookmark())); }
};

// A whole data file: the main section and the child sections of a form
// group, each naming the child table expected at its place.
struct AsciiDataFile {
    AsciiSection main;
    std::vector<AsciiSection> children;

    // Reads and splits the lines; throws AsciiImportRefusal for a line that
    // does not fit its table, and DbError when the database cannot be read.
    static AsciiDataFile read(Database& db, const QStringList& lines);
};
