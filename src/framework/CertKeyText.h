#pragma once

#include "data/JetType.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <string>
#include <vector>

class Recordset;

// The texts that certification keys are computed over. Each value takes the
// default text form the original platform gave its declared type under United
// States settings: whole numbers in decimal, Single to 7 and Double to 15
// significant digits, Currency to 4 decimals (trailing zeros dropped, no
// grouping), Yes/No as "True"/"False", dates as M/d/yyyy with the time of day
// only when there is one, text as stored, null as empty text.
class CertKeyText {
public:
    static QString valueText(const QVariant& value, JetType type);
    // The same text appended as Windows-1252 bytes.
    static void appendValue(std::string& out, const QVariant& value, JetType type);
    static QString numberText(double value, int significantDigits);
    static QString currencyText(double value);
    static QString dateText(const QDateTime& value);

    // Which fields of a recordset make a row's record text, in table column
    // order; one of them may take a replacement text (the basic-aid district).
    struct Plan {
        std::vector<int> fields;
        std::vector<JetType> types; // declared type of each of the fields
        int replaced = -1;
    };
    // The table's columns (ordinal order) as fields of the recordset, leaving
    // out the column named exactly CERT_KEY. Throws DbError for a table column
    // the recordset lacks.
    static Plan plan(const Recordset& rs, const QStringList& tableColumns);
    // The record text of the current row.
    static QString recordText(const Recordset& rs, const Plan& plan, const QString& replacement = {});
    // The record text as Windows-1252 bytes into a buffer that is reused
    // from row to row (its old contents are dropped, its room is kept).
    static void formRecord(std::string& out, const Recordset& rs, const Plan& plan, const QString& replacement = {});
    // The record text as Windows-1252 bytes, ready for the checksum.
    static QByteArray recordAnsi(const Recordset& rs, const Plan& plan, const QString& replacement = {});
};
