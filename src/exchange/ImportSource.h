#pragma once

#include "data/JetType.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <stdexcept>
#include <vector>

class Database;

// A certified export file refused before anything is written: out of scope,
// missing or misshapen tables, values that do not fit. The reason is for the
// log and the tests; the user sees the import's one failure message.
class ImportRefused : public std::runtime_error {
public:
    explicit ImportRefused(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// One table of the import file, held in memory with every value already
// converted to the type of the working database's column of the same name.
struct SourceTable {
    QString name;        // as the working schema spells it
    QStringList columns; // the working table's columns, in their order
    std::vector<JetType> types;
    std::vector<std::vector<QVariant>> rows;
    QHash<QString, int> columnAt; // the columns' places by name in capitals

    int column(const QString& name) const; // -1 when absent; case ignored
    int requireColumn(const QString& name) const;
    bool hasLeaKeys() const;
    QVariant value(size_t row, const QString& column) const { return rows[row][size_t(requireColumn(column))]; }
};

// The tables of an import file that the import reads. Loading checks every
// table against the working database: it must exist there with the same
// columns in the same order, and every value must fit its working column.
class ImportSource {
public:
    // The most rows the import reads of one table.
    static constexpr int kMaxRowsPerTable = 500000;

    // Refuses a file that holds anything but tables of the working database
    // and their indexes: views, triggers and tables of its own are never read
    // or run. Throws ImportRefused.
    static void requireOwnTablesOnly(Database& file, Database& working);
    // True when the name is a table (not a view) of the database; case ignored.
    static bool isBaseTable(Database& db, const QString& name);

    // Loads the named table of the file, at most kMaxRowsPerTable rows; an
    // optional table the file lacks is left out. Throws ImportRefused.
    void load(Database& file, Database& working, const QString& table, bool required);

    bool has(const QString& table) const { return tables_.contains(table.toUpper()); }
    SourceTable& table(const QString& table);
    const SourceTable& table(const QString& table) const;
    QList<QString> names() const { return tables_.keys(); }

private:
    QHash<QString, SourceTable> tables_; // by name in capitals
};
