#pragma once

#include <QString>
#include <QVariant>

// The column types of the database, declared with their Jet names in the schema.
enum class JetType { Byte, Integer, Long, Counter, Single, Double, Currency, DateTime, YesNo, Text, Memo, Unknown };

JetType jetTypeFromDeclaration(const QString& declaredType);
// Text length limit of a TEXT(n) declaration; 0 when none.
int jetTextSize(const QString& declaredType);
bool isNumeric(JetType t);
QString jetTypeName(JetType t);

// Converts a value to the column's type, so that a number column never holds
// text. Null stays null; empty text becomes null in a non-text column.
// Throws DbError naming the column when the value does not fit.
QVariant coerceToJetType(const QVariant& value, JetType type, int textSize, const QString& column);

// Dates travel as "YYYY-MM-DD HH:MM:SS" text; "YYYY-MM-DD" reads as midnight.
QDateTime dateFromStorage(const QString& text);
QDateTime dateFromStorage(const char* utf8, qsizetype size);
