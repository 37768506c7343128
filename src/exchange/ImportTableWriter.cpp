/*
 * Searches and writes one working table through prepared statements, each built on first use and
 * reset before reuse. Searches give a rowid, which overwrite and the update half of upsert then
 * use as their only condition. Whole rows are bound by position, so a row must hold its values in
 * the order of columns_.
 */
#include "exchange/ImportTableWriter.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsTableCols.h"

#include <algorithm>
#include <sqlite3.h>

namespace {

QString quoted(const QString& name)
{
    // Doubling an inner quote keeps it part of the name: a"b becomes "a""b".
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

// "name = ?" for each column, joined.
QString assignments(const QStringList& columns, const char* separator)
{
    QStringList terms;
    for (const QString& c : columns)
        terms << quoted(c) + " = ?";
    return terms.join(QLatin1String(separator));
}

QString insertSql(const QString& table, const QStringList& columns)
{
    QStringList names, marks;
    for (const QString& c : columns) {
        names << quoted(c);
        marks << "?";
    }
    return "INSERT INTO " + quoted(table) + " (" + names.join(',') + ") VALUES (" + marks.join(',') + ")";
}

QString updateSql(const QString& table, const QStringList& columns)
{
    return "UPDATE " + quoted(table) + " SET " + assignments(columns, ",") + " WHERE rowid = ?";
}

} // namespace

ImportTableWriter::ImportTableWriter(Database& db, const QString& table)
    : ImportTableWriter(db, db.requireTable(table), {})
{
    columns_ = clsTableCols::columnsOf(db, table_).toStringList();
}

// keys_ is read through db_ and table_, so both must stay declared before it in the class; members
// are set in that order.
ImportTableWriter::ImportTableWriter(Database& db, const QString& table, const QStringList& columns)
    : db_(db), table_(table), columns_(columns), keys_(clsTableCols::keysOf(db, table_).toStringList())
{
}

// Defined here because unique_ptr needs the complete Statement type to delete it, and the header
// only declares the class.
ImportTableWriter::~ImportTableWriter() = default;

template <typename Sql> Statement& ImportTableWriter::reused(std::unique_ptr<Statement>& statement, Sql&& sql)
{
    // SQLite refuses new bindings on a stepped statement until it is reset. sql() is called only
    // when the slot is empty, so the text is built once.
    if (!statement)
        statement = std::make_unique<Statement>(db_, sql());
    else
        statement->reset();
    return *statement;
}

void ImportTableWriter::bindRow(Statement& st, const std::vector<QVariant>& row)
{
    for (size_t i = 0; i < row.size(); ++i)
        st.bind(int(i) + 1, row[i]);
}

ImportTableWriter::Finder& ImportTableWriter::finder(const QStringList& columns)
{
    auto it = finders_.find(columns);
    if (it != finders_.end()) {
        it->second.statement->reset();
        return it->second;
    }
    if (columns.isEmpty())
        throw DbError(QStringLiteral("%1 has no key to find its rows by.").arg(table_));
    Finder f;
    for (const QString& c : columns) {
        // For a table A,B,C and a search by C,A, at becomes 2,0, and findLike binds row[2] to the
        // first mark and row[0] to the second.
        const auto at = std::find_if(columns_.cbegin(), columns_.cend(),
                                     [&](const QString& own) { return own.compare(c, Qt::CaseInsensitive) == 0; });
        if (at == columns_.cend())
            throw DbError(QStringLiteral("%1 has no column %2.").arg(table_, c));
        f.at.push_back(int(at - columns_.cbegin()));
    }
    f.statement = std::make_unique<Statement>(
        db_, "SELECT rowid FROM " + quoted(table_) + " WHERE " + assignments(columns, " AND ") + " LIMIT 1");
    // A std::map does not move its elements, so the reference stays valid when further finders are
    // added.
    return finders_.emplace(columns, std::move(f)).first->second;
}

std::optional<qint64> ImportTableWriter::firstRowId(Statement& st)
{
    if (!st.step())
        return std::nullopt;
    return qint64(sqlite3_column_int64(st.handle(), 0));
}

std::optional<qint64> ImportTableWriter::find(const QStringList& columns, const QVariantList& values)
{
    Statement& st = *finder(columns).statement;
    st.bind(values);
    return firstRowId(st);
}

std::optional<qint64> ImportTableWriter::findLike(const QStringList& columns, const std::vector<QVariant>& row)
{
    Finder& f = finder(columns);
    for (size_t i = 0; i < f.at.size(); ++i)
        f.statement->bind(int(i) + 1, row[size_t(f.at[i])]);
    return firstRowId(*f.statement);
}

qint64 ImportTableWriter::insert(const std::vector<QVariant>& row)
{
    Statement& st = reused(insert_, [&] { return insertSql(table_, columns_); });
    bindRow(st, row);
    st.step();
    // The id belongs to the connection, not the statement, so it must be read before anything else
    // inserts through db_.
    return qint64(sqlite3_last_insert_rowid(db_.handle()));
}

void ImportTableWriter::overwrite(qint64 rowId, const std::vector<QVariant>& row)
{
    Statement& st = reused(overwrite_, [&] { return updateSql(table_, columns_); });
    bindRow(st, row);
    // The row id follows the SET values: with 3 columns it is mark 4. A row shorter than columns_
    // would put it in a SET mark.
    st.bind(int(row.size()) + 1, rowId);
    st.step();
}

void ImportTableWriter::upsert(const QStringList& keyColumns, const QVariantList& keyValues, const QStringList& columns,
                               const QVariantList& values)
{
    const std::optional<qint64> rowId = find(keyColumns, keyValues);
    if (rowId) {
        Statement& st = reused(updates_[columns], [&] { return updateSql(table_, columns); });
        st.bind(values);
        st.bind(int(values.size()) + 1, *rowId);
        st.step();
        return;
    }
    // keyColumns A,B and columns C give (A,B,C), the same order in which keyValues + values are
    // bound.
    Statement& st = reused(inserts_[keyColumns + columns], [&] { return insertSql(table_, keyColumns + columns); });
    st.bind(keyValues + values);
    st.step();
}
