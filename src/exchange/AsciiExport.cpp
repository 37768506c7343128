/*
 * Writes the rows of one program's table, and of its child tables, for the requested LEAs as
 * comma-separated text and reports the counts per LEA. ExportAsciiProgram() collects all lines in
 * a SectionWriter, main section first, and saves them in one go at the end, so an error while rows
 * are read or formatted leaves no file behind. statusLog() then words the result for the user.
 */
#include "exchange/AsciiExport.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "data/clsTableCols.h"
#include "exchange/AsciiColumnTags.h"
#include "exchange/AsciiTables.h"
#include "exchange/AsciiValueText.h"
#include "framework/LeaKey.h"
#include "framework/clsMyCRC32.h"
#include "platform/FileError.h"
#include "platform/SyncedFile.h"

#include <QFile>
#include <QLocale>
#include <algorithm>
#include <functional>
#include <utility>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

struct Section {
    QString table;     // as the file names it
    QString schemaName; // as the schema spells it
    QStringList columns;
};

// Empty columns mean that the database lacks the table; the caller refuses this for the main table
// and passes over a child.
Section sectionOf(Database& db, const QString& table)
{
    const QString schemaName = db.catalogueName(table);
    return {table, schemaName, schemaName.isEmpty() ? QStringList() : clsTableCols::columnsOf(db, schemaName).toStringList()};
}

// The rows of one LEA, in key order.
Recordset leaRows(Database& db, const Section& s, const ExportLea& lea, const AsciiExportRequest& r, bool withSchool)
{
    const LeaKey key{.county = lea.county.toInt(),
                     .district = lea.district.toInt(),
                     .school = lea.school.toInt(),
                     .year = r.year,
                     .period = r.period};
    // Selects the columns by name in the order of s.columns, the list the header labels are made
    // from, so values and labels match place by place.
    QString sql = QStringLiteral("select %1 from %2 where ").arg(s.columns.join(QStringLiteral(", ")), s.schemaName) +
                  LeaKey::clause(withSchool);
    const QStringList keys = clsTableCols::keysOf(db, s.schemaName).toStringList();
    if (!keys.isEmpty())
        sql += QStringLiteral(" order by ") + keys.join(QStringLiteral(", "));
    return clsDataAccess::read(db, sql, key.values(withSchool));
}

QString leaName(const ExportLea& lea)
{
    // School 0 stands for the district itself: district "123" gives "123" with school "0" and
    // "123-45" with school "45".
    return lea.school.toInt() == 0 ? lea.district : lea.district + QLatin1Char('-') + lea.school;
}

QString dataLine(Recordset& rs, const Section& s, int rowNo, const ExportLea& lea)
{
    QStringList values{s.table};
    for (int c = 0; c < rs.fieldCount(); ++c) {
        const QString text = AsciiValueText::write(rs.value(c), rs.field(c).type);
        // Values are written without quotes, so a comma would shift the columns behind it and a
        // line break would split the row.
        if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
            throw AsciiExportError(
                QStringLiteral("Column %1 of row %2 of %3 for LEA %4 holds a comma or a line break, which a text "
                               "file cannot carry. Nothing was exported.")
                    .arg(rs.field(c).name).arg(rowNo).arg(s.table, leaName(lea)));
        values << text;
    }
    return values.join(QLatin1Char(','));
}

QString statusLine(const ExportLea& lea, bool selpa, int count)
{
    const int school = lea.school.toInt();
    QString line = QStringLiteral("\tLEA: ") + lea.district;
    // District "123" with school "45" reads "123(45)" for a SELPA table and "123-45" otherwise.
    if (school != 0)
        line += selpa ? QStringLiteral("(%1)").arg(school) : QLatin1Char('-') + lea.school;
    const QString pad = selpa && school == 0 ? QStringLiteral("      ") : QString();
    line += pad + (count > 0 ? QStringLiteral(" -- Number of Records Exported = %1").arg(count)
                             : QStringLiteral(" -- No Record(s) to Export."));
    return line + kCrLf;
}

class SectionWriter {
public:
    // Both arguments are kept as references and must outlive the writer.
    SectionWriter(Database& db, const AsciiExportRequest& r) : db_(db), r_(r) {}

    void childHeader(const Section& s)
    {
        // "End" closes the section before; the import reads the line after it as the heading of
        // the next one.
        lines_ << QStringLiteral("End");
        header(s);
    }
    void header(const Section& s)
    {
        lines_ << s.table + QLatin1Char(',') + AsciiColumnTags::tags(db_, r_.formNo, s.columns).join(QLatin1Char(','));
    }
    // Writes the LEA's rows and returns how many there were.
    int rows(const Section& s, const ExportLea& lea, bool withSchool, const std::function<void()>& beforeFirst = {})
    {
        Recordset rs = leaRows(db_, s, lea, r_, withSchool);
        int n = 0;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            // Called once per call of rows(), before the first line is added, and not at all for
            // an LEA without rows. This lets the caller put a heading in front only when there is
            // something to head.
            if (n == 0 && beforeFirst)
                beforeFirst();
            lines_ << dataLine(rs, s, ++n, lea);
        }
        return n;
    }
    // The join leaves the last line open, so a line end is added to it.
    QByteArray bytes() const { return clsMyCRC32::toAnsi(lines_.join(kCrLf) + kCrLf); }

private:
    Database& db_;
    const AsciiExportRequest& r_;
    QStringList lines_;
};

// The file is synced and read back whole before the export counts as done.
void save(const QString& path, const QByteArray& bytes)
{
    try {
        SyncedFile file(path);
        file.write(bytes);
        file.commit();
    } catch (const FileError& e) {
        // Callers get a file error as an AsciiExportError, like the other failures of the export.
        throw AsciiExportError(e.message());
    }
    QFile written(path);
    if (!written.open(QIODevice::ReadOnly) || written.readAll() != bytes) {
        // The reason is taken before close(), which can clear it, and the file is closed before
        // the removal because Windows does not delete an open file.
        const QString reason = written.errorString();
        written.close();
        QFile::remove(path);
        throw AsciiExportError(QStringLiteral("The file %1 did not read back whole and was removed: %2").arg(path, reason));
    }
}
}

AsciiExportResult AsciiExport::ExportAsciiProgram(Database& db, const AsciiExportRequest& r)
{
    const Section main = sectionOf(db, r.table);
    if (main.columns.isEmpty())
        throw AsciiExportError(QStringLiteral("The program's table %1 is not in the database.").arg(r.table));
    const bool selpa = AsciiTables::isSelpaTable(r.table);
    // Applies to the main table only: a district-wide table is read without the school, while
    // child rows are always read by school.
    const bool mainWithSchool = !AsciiTables::isDistrictWide(r.table);

    SectionWriter out(db, r);
    out.header(main);
    // mainRows and childRows run parallel to r.leas; the status lines below pair them by index.
    std::vector<int> mainRows;
    for (const ExportLea& lea : r.leas)
        mainRows.push_back(out.rows(main, lea, mainWithSchool));

    AsciiExportResult result;
    result.rowsExported = std::any_of(mainRows.begin(), mainRows.end(), [](int n) { return n > 0; });
    std::vector<int> childRows(r.leas.size(), 0);
    if (result.rowsExported) {
        // A child section is written when any of the LEAs has rows for it.
        for (const QString& child : AsciiTables::childTables(r.table)) {
            const Section s = sectionOf(db, child);
            if (s.columns.isEmpty())
                continue;
            // Shared by all LEAs of one child table. With 0, 2 and 1 rows for three LEAs, the
            // heading goes in before the second LEA's first row and std::exchange keeps the third
            // from writing it again.
            bool started = false;
            for (size_t i = 0; i < r.leas.size(); ++i)
                childRows[i] += out.rows(s, r.leas[i], true, [&] {
                    if (!std::exchange(started, true))
                        out.childHeader(s);
                });
        }
    }
    // An LEA with 3 main rows and 4 child rows reports 7; the child rows count only beside main
    // rows.
    for (size_t i = 0; i < r.leas.size(); ++i)
        result.leaText += statusLine(r.leas[i], selpa, mainRows[i] > 0 ? mainRows[i] + childRows[i] : 0);
    result.selpaNote = selpa ? QStringLiteral("LEA(s) represented with () Indicates Selpa AU.") : QString();
    // Without main rows no file is written, but the result still carries the status lines.
    if (result.rowsExported)
        save(r.path, out.bytes());
    return result;
}

QString AsciiExport::cleanDisplayName(QString name)
{
    // Each slash or double quote becomes one space, so the name keeps its length.
    return name.replace(QLatin1Char('/'), QLatin1Char(' ')).replace(QLatin1Char('"'), QLatin1Char(' '));
}

QString AsciiExport::statusLog(const AsciiExportResult& result, const QDateTime& start, const QDate& today,
                               const QString& file, const QString& displayName)
{
    // The C locale keeps the month names in English whatever the user's settings.
    const QLocale c = QLocale::c();
    const QString dateLine = QStringLiteral("Export Date & Time: ") + c.toString(today, QStringLiteral("MMM-dd-yyyy")) +
                             QStringLiteral("  ") + start.toString(QStringLiteral("HH:mm:ss")) + kCrLf + kCrLf;
    const QString group = QStringLiteral("Export Group: ") + displayName + kCrLf;
    // With nothing exported there is no file to name, so the file name and the SELPA note are left
    // out.
    if (!result.rowsExported)
        return dateLine + group + result.leaText + kCrLf + kCrLf + QStringLiteral("Export Operation Completed.");
    return dateLine + QStringLiteral("ASCII Data FileName: ") + file + kCrLf + kCrLf + group + result.leaText + kCrLf +
           kCrLf + QStringLiteral("Export Operation Completed.") + kCrLf + kCrLf + kCrLf + result.selpaNote;
}
