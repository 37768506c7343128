#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The lines of a comma-separated data file: a leading field (the table name or
// a tag) up to the first comma, then the data part. Nothing is quoted,
// escaped or trimmed; every delimiter separates two columns.
class AsciiLine {
public:
    // Commas plus one; 0 for a blank line or an empty delimiter.
    static int CountColumns(const QString& line, const QString& delimiter);
    // The n-th column (from 1); nothing for a blank line, a delimiter other
    // than "," or " ", a position outside the line, or the empty last column
    // of a line that ends with the delimiter.
    static std::optional<QString> GetColValue(const QString& line, const QString& delimiter, int n);
    // The column as text, nothing becoming empty text.
    static QString column(const QString& line, const QString& delimiter, int n);

    // The text before the first comma (the whole line without one).
    static QString leadingField(const QString& line);
    // The text after the first comma (the whole line without one).
    static QString dataPart(const QString& line);
    static bool isBlank(const QString& line);

    // The lines of an 8-bit file in the Windows code page, split at CR LF or LF.
    static QStringList readLines(const QString& path);
    static QString fromAnsi(const QByteArray& bytes);
};
