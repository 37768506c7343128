/*
 * Cuts lines into columns by position and turns a file's bytes into such lines. The column
 * functions keep no state and search the line anew on each call. readLines decodes the bytes
 * through fromAnsi before it looks for line breaks.
 */
#include "exchange/AsciiLine.h"

#include <QFile>
#include <stdexcept>

int AsciiLine::CountColumns(const QString& line, const QString& delimiter)
{
    if (isBlank(line) || delimiter.isEmpty())
        return 0;
    int count = 0;
    for (qsizetype at = line.indexOf(delimiter); at >= 0; at = line.indexOf(delimiter, at + delimiter.size()))
        ++count;
    // Empty columns count too: "a,,b" and "a,b," both give 3.
    return count + 1;
}

std::optional<QString> AsciiLine::GetColValue(const QString& line, const QString& delimiter, int n)
{
    if (isBlank(line) || (delimiter != QLatin1String(",") && delimiter != QLatin1String(" ")) || n < 1)
        return std::nullopt;
    qsizetype start = 0;
    int count = 0;
    for (qsizetype at = line.indexOf(delimiter); at >= 0; at = line.indexOf(delimiter, start)) {
        // For "a,,c" and column 2, start and the second comma are both at 2, so the result is an
        // empty text, not nothing.
        if (++count == n)
            return line.mid(start, at - start);
        start = at + delimiter.size();
    }
    // The last column has no delimiter after it. In "a,b," start has reached the line's size of 4,
    // so column 3 gives nothing although CountColumns counts it.
    if (n == count + 1 && start < line.size())
        return line.mid(start);
    return std::nullopt;
}

QString AsciiLine::column(const QString& line, const QString& delimiter, int n)
{
    return GetColValue(line, delimiter, n).value_or(QString());
}

QString AsciiLine::leadingField(const QString& line)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    return comma < 0 ? line : line.left(comma);
}

QString AsciiLine::dataPart(const QString& line)
{
    const qsizetype comma = line.indexOf(QLatin1Char(','));
    return comma < 0 ? line : line.mid(comma + 1);
}

bool AsciiLine::isBlank(const QString& line)
{
    // Only the space counts as blank: a line holding a tab is not blank, an empty line is.
    for (QChar c : line)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

QStringList AsciiLine::readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("The file %1 cannot be read: %2").arg(path, file.errorString()).toStdString());
    QString text = fromAnsi(file.readAll());
    // Only CR LF pairs are folded; a CR on its own stays in its line.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the break that ends the last line
    return lines;
}

QString AsciiLine::fromAnsi(const QByteArray& bytes)
{
    // Windows-1252 differs from Latin-1 in 0x80..0x9F; its five unused codes stay as they are.
    static const char16_t k80to9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    // One byte makes one character, so the size is known beforehand, and the loop must fill every
    // place of the uninitialised text.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        // Where char is signed, byte 0x80 would compare as -128 and miss the table; as unsigned it
        // takes entry 0, the euro sign.
        const auto b = static_cast<unsigned char>(c);
        *out++ = b >= 0x80 && b <= 0x9F ? QChar(k80to9F[b - 0x80]) : QChar(b);
    }
    return text;
}
