#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

class Database;
class Statement;

// Finds, adds and overwrites whole rows of one working table, each in one
// statement, with the table's columns in their order. Statements are
// prepared once and reused row after row; values are bound as they are held.
class ImportTableWriter {
public:
    ImportTableWriter(Database& db, const QString& table);
    ~ImportTableWriter();

    const QString& table() const { return table_; }
    const QStringList& columns() const { return columns_; }
    const QStringList& keys() const { return keys_; }

    // The first stored row (in storage order) whose named columns equal the values.
    std::optional<qint64> find(const QStringList& columns, const QVariantList& values);
    void insert(const std::vector<QVariant>& row);
    void overwrite(qint64 rowId, const std::vector<QVariant>& row);
    // Sets the named columns of the row with the key, adding the row (with
    // the key and those columns only) when there is none.
    void upsert(const QStringList& keyColumns, const QVariantList& keyValues, const QStringList& columns,
                const QVariantList& values);

private:
    Statement& prepared(const QString& sql);
    Statement& reused(std::unique_ptr<Statement>& statement, const QString& sql);
    static void bindRow(Statement& st, const std::vector<QVariant>& row);

    Database& db_;
    QString table_;
    QStringList columns_;
    QStringList keys_;
    QHash<QString, std::shared_ptr<Statement>> statements_;
    QHash<QString, std::shared_ptr<Statement>> finds_; // by the columns they match
    QString insertSql_;
    QString overwriteSql_;
    std::unique_ptr<Statement> insert_;
    std::unique_ptr<Statement> overwrite_;
};
