#include "exchange/ImportTableWriter.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsTableCols.h"

#include <sqlite3.h>

namespace {
QString quoted(const QString& name)
{
    return '"' + QString(name).replace('"', "\"\"") + '"';
}
}

ImportTableWriter::ImportTableWriter(Database& db, const QString& table)
    : db_(db), table_(db.requireTable(table)), columns_(clsTableCols::columnsOf(db, table_).toStringList()),
      keys_(clsTableCols::keysOf(db, table_).toStringList())
{
    QStringList names, marks, sets;
    for (const QString& c : columns_) {
        names << quoted(c);
        marks << "?";
        sets << quoted(c) + " = ?";
    }
    insertSql_ = "INSERT INTO " + quoted(table_) + " (" + names.join(',') + ") VALUES (" + marks.join(',') + ")";
    overwriteSql_ = "UPDATE " + quoted(table_) + " SET " + sets.join(',') + " WHERE rowid = ?";
}

ImportTableWriter::~ImportTableWriter() = default;

Statement& ImportTableWriter::prepared(const QString& sql)
{
    auto it = statements_.find(sql);
    if (it == statements_.end())
        it = statements_.insert(sql, std::make_shared<Statement>(db_, sql));
    (*it)->reset();
    return **it;
}

Statement& ImportTableWriter::reused(std::unique_ptr<Statement>& statement, const QString& sql)
{
    if (!statement)
        statement = std::make_unique<Statement>(db_, sql);
    else
        statement->reset();
    return *statement;
}

void ImportTableWriter::bindRow(Statement& st, const std::vector<QVariant>& row)
{
    for (size_t i = 0; i < row.size(); ++i)
        st.bind(int(i) + 1, row[i]);
}

std::optional<qint64> ImportTableWriter::find(const QStringList& columns, const QVariantList& values)
{
    if (columns.isEmpty())
        throw DbError(QStringLiteral("%1 has no key to find its rows by.").arg(table_));
    std::shared_ptr<Statement>& st = finds_[columns.join(',')];
    if (!st) {
        QStringList terms;
        for (const QString& c : columns)
            terms << quoted(c) + " = ?";
        st = std::make_shared<Statement>(db_, "SELECT rowid FROM " + quoted(table_) + " WHERE " +
                                                  terms.join(" AND ") + " LIMIT 1");
    } else {
        st->reset();
    }
    st->bind(values);
    if (!st->step())
        return std::nullopt;
    return qint64(sqlite3_column_int64(st->handle(), 0));
}

void ImportTableWriter::insert(const std::vector<QVariant>& row)
{
    Statement& st = reused(insert_, insertSql_);
    bindRow(st, row);
    st.step();
}

void ImportTableWriter::overwrite(qint64 rowId, const std::vector<QVariant>& row)
{
    Statement& st = reused(overwrite_, overwriteSql_);
    bindRow(st, row);
    st.bind(int(row.size()) + 1, rowId);
    st.step();
}

void ImportTableWriter::upsert(const QStringList& keyColumns, const QVariantList& keyValues, const QStringList& columns,
                               const QVariantList& values)
{
    const std::optional<qint64> rowId = find(keyColumns, keyValues);
    if (rowId) {
        QStringList sets;
        for (const QString& c : columns)
            sets << quoted(c) + " = ?";
        Statement& st = prepared("UPDATE " + quoted(table_) + " SET " + sets.join(',') + " WHERE rowid = ?");
        st.bind(values + QVariantList{*rowId});
        st.step();
        return;
    }
    QStringList names, marks;
    for (const QString& c : keyColumns + columns) {
        names << quoted(c);
        marks << "?";
    }
    Statement& st =
        prepared("INSERT INTO " + quoted(table_) + " (" + names.join(',') + ") VALUES (" + marks.join(',') + ")");
    st.bind(keyValues + values);
    st.step();
}
