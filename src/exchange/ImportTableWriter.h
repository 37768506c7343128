#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <map>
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
    // A table whose name and columns (in their order) are already read from the catalogue.
    ImportTableWriter(Database& db, const QString& table, const QStringList& columns);
    ~ImportTableWriter();

    const QString& table() const { return table_; }
    const QStringList& columns() const { return columns_; }
    const QStringList& keys() const { return keys_; }

    // The first stored row (in storage order) whose named columns equal the values.
    std::optional<qint64> find(const QStringList& columns, const QVariantList& values);
    // The same, the values taken from a whole row of this table (in its column order).
    std::optional<qint64> findLike(const QStringList& columns, const std::vector<QVariant>& row);
    // Adds a whole row; returns its row id.
    qint64 insert(const std::vector<QVariant>& row);
    void overwrite(qint64 rowId, const std::vector<QVariant>& row);
    // Sets the named columns of the row with the key, adding the row (with
    // the key and those columns only) when there is none.
    void upsert(const QStringList& keyColumns, const QVariantList& keyValues, const QStringList& columns,
                const QVariantList& values);

private:
    // A prepared search by some columns, and where they stand in a whole row.
    struct Finder {
        std::unique_ptr<Statement> statement;
        std::vector<int> at;
    };
    Finder& finder(const QStringList& columns);
    static std::optional<qint64> firstRowId(Statement& st);
    // The statement in the slot, reset; prepared from sql() on first use.
    template <typename Sql> Statement& reused(std::unique_ptr<Statement>& statement, Sql&& sql);
    static void bindRow(Statement& st, const std::vector<QVariant>& row);

    Database& db_;
    QString table_;
    QStringList columns_;
    QStringList keys_;
    std::map<QStringList, Finder> finders_;
    std::map<QStringList, std::unique_ptr<Statement>> updates_; // by the columns they set
    std::map<QStringList, std::unique_ptr<Statement>> inserts_; // by the columns they fill
    std::unique_ptr<Statement> insert_;
    std::unique_ptr<Statement> overwrite_;
};
