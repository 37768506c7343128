#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// Text and value routines shared by every window.

// True when every character is a letter A-Z or a-z, a digit, a blank, a
// backspace or an underscore; false for the empty text.
bool CharacterAsciiKeyCheck(const QString& text);
// The value as text with each single quote doubled. Throws std::invalid_argument for null.
QString SqlQuote(const QVariant& value);
// The text filled with blanks to width characters; a longer text is not cut.
QString PadRight(const QString& text, int width);
// True when an element from index start on equals the text exactly.
bool ArrayContains(const QStringList& list, const QString& text, int start);
// Rounds to digits decimal places, an exact half going up (towards zero when negative).
double RoundHalfUp(double value, int digits);
// True when the text is a date within July 1 of the global ReportYear and
// June 30 of the year after, both at midnight.
bool IsDateInFiscalYear(const QString& text);
// Reads a date as the system's date entry accepts it (month/day/year, ISO,
// with an optional time); an invalid QDateTime when it is no date.
QDateTime parseDateText(const QString& text);
