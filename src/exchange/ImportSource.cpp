/*
 * Reads tables of an import file into memory in the shape of the working database, refusing a file
 * that doesn't fit. requireOwnTablesOnly judges the file's whole catalogue, while load takes one
 * table at a time: it finds it in both databases, compares the columns, then converts each value
 * to the working column's type. Afterwards table and the column lookups serve the rows from
 * memory, so a table has to be loaded before it is asked for. Misfits in the file are thrown as
 * ImportRefused, failed lookups as DbError.
 */
#include "exchange/ImportSource.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/ShortValue.h"

#include <QSet>
#include <sqlite3.h>

namespace {

struct ColumnInfo {
    QString name;
    QString declaredType;
};

std::vector<ColumnInfo> columnsOf(Database& db, const QString& table)
{
    std::vector<ColumnInfo> out;
    Statement st(db, "SELECT name, type FROM pragma_table_info(?) ORDER BY cid");
    st.bind({table});
    while (st.step())
        out.push_back({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 0))),
                       QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 1)))});
    return out;
}

// Tables SQLite itself keeps in a file.
const QStringList kEngineTables{"sqlite_sequence", "sqlite_stat1", "sqlite_stat4"};

QString quoted(const QString& name)
{
    // An identifier can't be bound as a parameter, so it is quoted, with inner quotes doubled: a"b
    // becomes "a""b".
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

// A stored value as the file holds it, before any conversion.
QVariant rawValue(sqlite3_stmt* st, int i)
{
    // SQLite stores a type with each value, not just with the column, so the type is asked for
    // cell by cell.
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(st, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, i));
    case SQLITE_TEXT:
        // The byte count is passed so that text with an embedded NUL isn't cut off there.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)),
                                          sqlite3_column_bytes(st, i)));
    default: return QVariant(QByteArray("\x01", 1)); // a blob fits no column
    }
}

} // namespace

int SourceTable::column(const QString& name) const
{
    // The keys were put in capitals by load, so the lookup ignores case; -1 means no such column.
    return columnAt.value(name.toUpper(), -1);
}

int SourceTable::requireColumn(const QString& name) const
{
    const int i = column(name);
    // The parameter hides the member here: this->name is the table, name the column.
    if (i < 0)
        throw DbError(QStringLiteral("%1 has no column %2.").arg(this->name, name));
    return i;
}

bool SourceTable::hasLeaKeys() const
{
    for (const char* key : {"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"})
        if (column(QLatin1String(key)) < 0)
            return false;
    return true;
}

bool ImportSource::isBaseTable(Database& db, const QString& name)
{
    return db.scalar("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE", {name}).isValid();
}

void ImportSource::requireOwnTablesOnly(Database& file, Database& working)
{
    // The working tables' names with ASCII letters in capitals, as NOCASE compares them.
    QSet<QByteArray> workingTables;
    Statement tables(working, "SELECT name FROM sqlite_master WHERE type = 'table'");
    while (tables.step())
        workingTables.insert(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(tables.handle(), 0))).toUpper());
    Statement st(file, "SELECT type, name, tbl_name FROM sqlite_master");
    while (st.step()) {
        auto text = [&](int i) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), i))); };
        const QString type = text(0), name = text(1), table = text(2);
        // Ownership goes by tbl_name, so an index is judged by the table it belongs to and not by
        // its own name.
        const bool ownTable =
            workingTables.contains(table.toUtf8().toUpper()) || kEngineTables.contains(table, Qt::CaseInsensitive);
        // The type is checked as well because a trigger on one of the program's tables names that
        // table in tbl_name; views and triggers are refused whatever they belong to.
        if (!ownTable || (type != QLatin1String("table") && type != QLatin1String("index")))
            throw ImportRefused(QStringLiteral("The file holds %1 %2, which is no table of this program.")
                                    .arg(type, shortValue(name)));
    }
}

void ImportSource::load(Database& file, Database& working, const QString& table, bool required)
{
    // A repeated call keeps the rows already read, along with any changes made to them through
    // table().
    if (has(table))
        return;
    const QString workingName = working.catalogueName(table);
    const QString fileName = file.catalogueName(table);
    if (workingName.isEmpty())
        throw ImportRefused(QStringLiteral("%1 is no table of the working database.").arg(table));
    if (fileName.isEmpty()) {
        // An absent optional table is passed over without a trace, and table() still throws for
        // it.
        if (required)
            throw ImportRefused(QStringLiteral("The file has no table %1.").arg(table));
        return;
    }
    const std::vector<ColumnInfo> workingColumns = columnsOf(working, workingName);
    const std::vector<ColumnInfo> fileColumns = columnsOf(file, fileName);
    // Order counts as well as names, since the values are stored by position under the working
    // names: columns A, B against B, A are refused. Unequal sizes end the loop before it starts,
    // so no index runs past the shorter list.
    bool same = workingColumns.size() == fileColumns.size();
    for (size_t i = 0; same && i < fileColumns.size(); ++i)
        same = fileColumns[i].name.compare(workingColumns[i].name, Qt::CaseInsensitive) == 0;
    if (!same)
        throw ImportRefused(QStringLiteral("The columns of %1 differ from the working database's.").arg(table));

    SourceTable t;
    t.name = workingName;
    std::vector<int> sizes;
    for (const ColumnInfo& c : workingColumns) {
        t.columnAt.insert(c.name.toUpper(), int(t.columns.size()));
        t.columns << c.name;
        // Type and text size come from the working database's declaration; what the file declares
        // for the column is not used.
        t.types.push_back(jetTypeFromDeclaration(c.declaredType));
        sizes.push_back(jetTextSize(c.declaredType));
    }
    // Asking for one row beyond the limit reveals an oversized table without reading the rest.
    // Were the limit 3, a fourth row would arrive with three already held, and the load would be
    // refused.
    Statement st(file, "SELECT * FROM " + quoted(fileName) + " LIMIT ?");
    st.bind({kMaxRowsPerTable + 1});
    const int n = int(t.columns.size());
    while (st.step()) {
        if (t.rows.size() == size_t(kMaxRowsPerTable))
            throw ImportRefused(QStringLiteral("%1 holds more than %2 rows.").arg(t.name).arg(kMaxRowsPerTable));
        std::vector<QVariant> row;
        row.reserve(size_t(n));
        for (int i = 0; i < n; ++i) {
            try {
                row.push_back(coerceToJetType(rawValue(st.handle(), i), t.types[size_t(i)], sizes[size_t(i)],
                                              t.columns[i]));
            } catch (const DbError& e) {
                // A value that can't be converted refuses the file, with the table's name put
                // before the converter's message.
                throw ImportRefused(QStringLiteral("%1: %2").arg(t.name, e.message()));
            }
        }
        t.rows.push_back(std::move(row));
    }
    // Stored only once every row has been converted, so a refused table leaves nothing behind. The
    // key is the requested name in capitals, the form table() looks up.
    tables_.insert(table.toUpper(), std::move(t));
}

SourceTable& ImportSource::table(const QString& name)
{
    auto it = tables_.find(name.toUpper());
    if (it == tables_.end())
        throw DbError(QStringLiteral("The import file has no table %1.").arg(name));
    return *it;
}

const SourceTable& ImportSource::table(const QString& name) const
{
    return const_cast<ImportSource*>(this)->table(name);
}
