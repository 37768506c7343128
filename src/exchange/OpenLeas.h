#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>

class Database;
class Recordset;

// Lookups of the checks of an imported file: whether open LEA rows of the
// report year, or rows of a reference list, meet a condition. Conditions are
// written by the checks; every value from the file is a bound parameter.
class OpenLeas {
public:
    OpenLeas(Database& db, int year) : db_(db), year_(year) {}

    bool exists(const QString& where, const QVariantList& params) const;
    bool rowExists(const QString& table, const QString& where, const QVariantList& params) const;

private:
    Database& db_;
    int year_;
};

// A row's value by column name: null when the table lacks the column.
QVariant rowValue(const Recordset& rs, const QString& column);
// A name or code as the lookups compare it: trimmed text.
QVariant trimmedText(const QVariant& v);
