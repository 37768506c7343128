/*
 * Reads a sectioned text file, checks its shape and table names over the whole file, and only then
 * writes it section by section. sectionsOf relies on that check and does not repeat it. Each
 * section is parsed completely before its transaction starts, and a refusal or database error is
 * turned into a report line while the next section goes on. Earlier sections therefore stay
 * written when a later one fails.
 */
#include "exchange/LatestDataUpdate.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"
#include "data/clsTableCols.h"
#include "exchange/AsciiLine.h"
#include "exchange/AsciiValueText.h"
#include "framework/CertKeyText.h"

#include <stdexcept>

namespace {
const QString kDelimiter = QStringLiteral(",");
const QString kCrLf = QStringLiteral("\r\n");

QString reportHead(const QDateTime& now)
{
    return QStringLiteral("Get Latest Process....") + kCrLf + QStringLiteral("Date & Time: ") +
           CertKeyText::dateText(now) + kCrLf + kCrLf;
}

QString aborted(const QDateTime& now, const QString& why)
{
    return reportHead(now) + why + kCrLf + kCrLf + QStringLiteral("Import Aborted!");
}

// A section that cannot be written; the text is its report line.
struct SectionRefused : std::runtime_error {
    explicit SectionRefused(const QString& line) : std::runtime_error(line.toStdString()), text(line) {}
    QString text;
};

// One data row: the values given, by column position; null where the field was empty.
using Row = QVariantList;

std::vector<Row> parseRows(Database& db, const QString& table, const QStringList& rows)
{
    // The condition is never true, so this reads no rows and serves for the field count and the
    // definition of each field.
    Recordset shape = clsDataAccess::read(db, QStringLiteral("select * from %1 where 1 <> 1").arg(table));
    std::vector<Row> parsed;
    for (const QString& line : rows) {
        const QString data = AsciiLine::dataPart(line);
        if (AsciiLine::CountColumns(data, kDelimiter) != shape.fieldCount())
            throw SectionRefused(QStringLiteral("Ascii File Do not match with the Columns in the table ") + table);
        Row row;
        for (int k = 0; k < shape.fieldCount(); ++k) {
            try {
                // column counts its fields from 1 and shape from 0, hence k + 1.
                row << AsciiValueText::read(AsciiLine::column(data, kDelimiter, k + 1), shape.field(k));
            } catch (const DbError&) {
                // Turned into SectionRefused so that run reports a bad value by this line and not
                // as a failed write.
                throw SectionRefused(QStringLiteral("Improper Data Provided for Table ") + table + QStringLiteral(". Import Failed"));
            }
        }
        parsed.push_back(row);
    }
    return parsed;
}

// Writes one row by its key: the given values replace the stored ones, empty
// fields keep them (or the table's defaults in a new row).
void saveRow(Database& db, const QString& table, const QStringList& columns, const QStringList& keys, const Row& row)
{
    QStringList where;
    QVariantList keyValues;
    for (const QString& k : keys) {
        // Row values stand in the order of select *, so columns must have that same order for this
        // position to hold.
        const QVariant v = row.at(columns.indexOf(k));
        if (!v.isValid() || v.toString().trimmed().isEmpty())
            throw SectionRefused(QStringLiteral("Improper Data Provided for Table ") + table + QStringLiteral(". Import Failed"));
        where << k + QStringLiteral(" = ?");
        keyValues << v;
    }
    QStringList given;
    QVariantList values;
    // Spaces alone count as given here, unlike in a key. The keys are themselves among the given
    // columns and are not blank, so the set list below cannot be empty.
    for (int k = 0; k < columns.size(); ++k)
        if (row.at(k).isValid() && !row.at(k).toString().isEmpty()) {
            given << columns.at(k);
            values << row.at(k);
        }
    const QString condition = where.join(QStringLiteral(" and "));
    // A key repeated within a section finds the row its first line added, since both run in the
    // same transaction, and updates it.
    if (db.scalar(QStringLiteral("select 1 from %1 where %2 limit 1").arg(table, condition), keyValues).isValid()) {
        QStringList sets;
        for (const QString& c : given)
            sets << c + QStringLiteral(" = ?");
        // With columns A,B,C, key A and the row 7, empty, x, this sets A = ?, C = ? where A = ?
        // and binds 7, x, 7.
        db.execute(QStringLiteral("update %1 set %2 where %3").arg(table, sets.join(QStringLiteral(", ")), condition),
                   values + keyValues);
    } else {
        db.execute(QStringLiteral("insert into %1 (%2) values (%3)")
                       .arg(table, given.join(QStringLiteral(", ")), QStringList(given.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
                   values);
    }
}

void SaveLatestData(Database& db, const QString& table, const std::vector<Row>& rows)
{
    const QStringList columns = clsTableCols::columnsOf(db, table).toStringList();
    const QStringList keys = clsTableCols::keysOf(db, table).toStringList();
    // Without a key saveRow would build an empty condition, so the section is refused before the
    // transaction opens.
    if (keys.isEmpty())
        throw SectionRefused(QStringLiteral("Improper Data Provided for Table ") + table + QStringLiteral(". Import Failed"));
    Transaction tx(db);
    for (const Row& row : rows)
        saveRow(db, table, columns, keys, row);
    tx.commit();
}

struct Section {
    QString table;
    QStringList rows;
};

// The sections of a checked file, each ended by its blank line.
std::vector<Section> sectionsOf(const QStringList& lines)
{
    std::vector<Section> sections;
    qsizetype i = 0;
    const qsizetype last = lines.size() - 1;
    while (i < lines.size()) {
        // For the lines heading, "Param,1", blank, "End,", i goes from 0 to 1 for the table name
        // and row, stops at 2, and steps to 3, where the loop ends.
        if (lines.at(i).trimmed() == QLatin1String("End,"))
            break;
        ++i; // the heading
        if (i >= lines.size())
            break;
        Section s{AsciiLine::leadingField(lines.at(i)), {}};
        // The last line is never taken as a row, so an End line that follows the data without a
        // blank line stays out of the section.
        while (i < lines.size() && !AsciiLine::isBlank(lines.at(i)) && i != last)
            s.rows << lines.at(i++);
        ++i; // the blank line
        sections.push_back(s);
    }
    return sections;
}
}

const QStringList& LatestDataUpdate::referenceTables()
{
    static const QStringList tables{"TKM_LEAS", "TKMNPS",  "TKMNPA", "TKMLCI", "PY_CORRECTION_REASON",
                                    "taxcoe",   "taxcoe1", "Param",  "Preload"};
    return tables;
}

bool LatestDataUpdate::isReferenceTable(const QString& table)
{
    return referenceTables().contains(table, Qt::CaseInsensitive);
}

LatestDataUpdate::Outcome LatestDataUpdate::run(Database& db, const QString& path, const QDateTime& now)
{
    const QStringList lines = AsciiLine::readLines(path);
    if (lines.isEmpty() || AsciiLine::isBlank(lines.first()))
        return {Result::InvalidFile, {}};

    // Check pass: every later non-blank line has a comma, every section names a table, "End" comes last.
    const QString formatFailure = QStringLiteral("Cannot process due to an Invalid File Format.");
    QStringList recorded;
    // The first line is skipped, so the first heading needs no comma; a later heading does, and
    // its leading field is checked as a table name too.
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (AsciiLine::isBlank(lines.at(i)))
            continue;
        if (!lines.at(i).contains(QLatin1Char(',')))
            return {Result::CheckFailed, aborted(now, formatFailure)};
        recorded << AsciiLine::leadingField(lines.at(i));
    }
    // The least that can pass is one table line and the End line.
    if (recorded.size() < 2)
        return {Result::CheckFailed, aborted(now, formatFailure)};
    for (qsizetype i = 0; i + 1 < recorded.size(); ++i)
        if (clsTableCols::columnsOf(db, recorded.at(i)).Count() == 0)
            return {Result::CheckFailed,
                    aborted(now, recorded.at(i) + QStringLiteral("  : TableName Not Available in the Database"))};
    if (recorded.last() != QLatin1String("End"))
        return {Result::CheckFailed, aborted(now, formatFailure)};

    QString report = reportHead(now);
    bool allWritten = true;
    for (const Section& s : sectionsOf(lines)) {
        // The catalogue's own spelling is used from here on, in the SQL and in the report.
        const QString table = db.catalogueName(s.table);
        try {
            if (table.isEmpty())
                throw SectionRefused(s.table + QStringLiteral("  : TableName Not Available in the Database"));
            if (!isReferenceTable(table))
                throw SectionRefused(QStringLiteral("Table ") + table +
                                     QStringLiteral(" is not a reference table; Get Latest does not update it."));
            SaveLatestData(db, table, parseRows(db, table, s.rows));
            report += table + QStringLiteral(" Imported Successfully") + kCrLf;
        } catch (const SectionRefused& e) {
            report += e.text + kCrLf;
            allWritten = false;
        } catch (const DbError& e) {
            report += QStringLiteral("Table ") + table + QStringLiteral(" could not be written: ") + e.message() + kCrLf;
            allWritten = false;
        }
    }
    report += kCrLf + (allWritten ? QStringLiteral("Operation Completed.")
                                  : QStringLiteral("Operation Ended: the sections reported above were not imported."));
    // Imported means the import pass ran, not that each section was written; the report tells
    // which were refused.
    return {Result::Imported, report};
}
