/*
 * Splits the lines of a data file into a main section and its child sections and converts the
 * values to the types of the table's columns. One LineReader runs through the whole file: read()
 * takes a section's heading line, readRows() the data lines up to "End", and the line behind "End"
 * is the next heading. The first line that does not fit throws, so a caller never gets a half-read
 * file.
 */
#include "exchange/AsciiDataFile.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/ShortValue.h"
#include "data/clsDataAccess.h"
#include "exchange/AsciiLine.h"
#include "exchange/AsciiTables.h"
#include "exchange/AsciiValueText.h"
#include "exchange/ImportGroups.h"

#include <algorithm>

namespace {
const QString kDelimiter = QStringLiteral(",");

[[noreturn]] void refuse(int lineNo, const QString& why)
{
    throw AsciiImportRefusal(QStringLiteral("Line %1: %2").arg(lineNo).arg(why));
}

class LineReader {
public:
    // Keeps a reference only, so the list must outlive the reader.
    explicit LineReader(const QStringList& lines) : lines_(lines) {}
    bool atEnd() const { return next_ >= lines_.size(); }
    // The next line and its number (from 1).
    const QString& take(int& lineNo)
    {
        lineNo = int(next_) + 1;
        return lines_.at(next_++);
    }

private:
    const QStringList& lines_;
    qsizetype next_ = 0;
};

AsciiSection emptySection(Database& db, const QString& table, const QString& schemaName)
{
    AsciiSection s;
    s.table = table;
    s.schemaName = schemaName;
    // The condition is never true: the query brings the table's columns and types without rows,
    // and readRows() checks and converts the values by them.
    s.rows = clsDataAccess::read(db, QStringLiteral("select * from %1 where 1 <> 1").arg(schemaName));
    return s;
}

// Reads data lines up to an "End" line or the end of the file; true when an
// "End" line ended the section.
bool readRows(LineReader& in, AsciiSection& s)
{
    Recordset& rs = s.rows;
    const int columns = rs.fieldCount();
    while (!in.atEnd()) {
        int lineNo = 0;
        const QString data = AsciiLine::dataPart(in.take(lineNo));
        // Must be tested before the value count, or the end mark would be taken for a data line.
        if (data == QLatin1String("End"))
            return true;
        if (AsciiLine::isBlank(data))
            refuse(lineNo, QStringLiteral("the line holds no values."));
        const int count = AsciiLine::CountColumns(data, kDelimiter);
        if (count != columns)
            refuse(lineNo, QStringLiteral("the line has %1 values where table %2 has %3 columns.")
                               .arg(count).arg(s.table).arg(columns));
        rs.AddNew();
        // One entry per added row, in the same order, since lineOf() uses the row's bookmark as an
        // index into this list.
        s.lineNos.push_back(lineNo);
        for (int k = 0; k < columns; ++k) {
            const Field& f = rs.field(k);
            // The column still counts towards the number of values, so the line must have a place
            // for it, but the text there is not read.
            if (f.name.compare(QLatin1String("CERT_KEY"), Qt::CaseInsensitive) == 0)
                continue;
            try {
                rs.setValue(k, AsciiValueText::read(AsciiLine::column(data, kDelimiter, k + 1), f));
            } catch (const DbError& e) {
                // A conversion error knows nothing of the file; it is passed on as a refusal with
                // the line number.
                refuse(lineNo, e.message());
            }
        }
    }
    return false;
}
}

AsciiDataFile AsciiDataFile::read(Database& db, const QStringList& lines)
{
    LineReader in(lines);
    if (in.atEnd())
        throw AsciiImportRefusal(QStringLiteral("The file is empty."));
    int lineNo = 0;
    const QString& first = in.take(lineNo);
    if (!first.contains(QLatin1Char(',')))
        refuse(lineNo, QStringLiteral("the first line does not begin with a table name and a comma."));
    const QString table = AsciiLine::leadingField(first);
    if (AsciiTables::isChildTable(table))
        refuse(lineNo, QStringLiteral("%1 is imported only behind its main table.").arg(shortValue(table)));
    const QString schemaName = db.catalogueName(table);
    // A name without a table may still be that of an import group, which has its own message; this
    // has to come before the general refusal.
    if (schemaName.isEmpty() && !ImportGroups::formNumbers(db, table).empty())
        refuse(lineNo, ImportGroups::noTableRefusal(table));
    if (schemaName.isEmpty())
        refuse(lineNo, QStringLiteral("the file names table %1, which the database does not have.").arg(shortValue(table)));

    AsciiDataFile file;
    file.main = emptySection(db, table, schemaName);
    bool more = readRows(in, file.main);
    QStringList expected = AsciiTables::childTables(table);
    while (more && !expected.isEmpty() && !in.atEnd()) {
        const QString child = AsciiLine::leadingField(in.take(lineNo));
        const auto match = std::find_if(expected.begin(), expected.end(), [&](const QString& e) {
            return e.compare(child, Qt::CaseInsensitive) == 0;
        });
        if (match == expected.end())
            refuse(lineNo, QStringLiteral("the section names table %1 where %2 was expected.")
                               .arg(shortValue(child), expected.join(QStringLiteral(" or "))));
        const QString childSchema = db.catalogueName(*match);
        if (childSchema.isEmpty())
            refuse(lineNo, QStringLiteral("the database does not have table %1.").arg(*match));
        file.children.push_back(emptySection(db, *match, childSchema));
        // Drops the matched table and those before it, so children may be left out but not
        // repeated or put out of order: with A, B and C expected, a section B leaves only C. The
        // erase invalidates match, so it comes after its last use.
        expected.erase(expected.begin(), match + 1);
        more = readRows(in, file.children.back());
    }
    return file;
}
