/*
 * Converts values from data rows into the text that reports show, and fills the page and date
 * marks in captions. number rounds first and then pads, groups and adds the sign, so all of these
 * see the rounded figure; without a pattern it hands the value to text. The functions keep no
 * state, and their results depend on their arguments alone.
 */
#include "printing/ReportFormat.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace {

// Rounds the magnitude and puts the sign back, so halves move away from zero on both sides: with 2
// decimals 2.675 gives 2.68 and -2.675 gives -2.68. A plain floor on the signed value would pull
// negative halves toward zero.
double roundAway(double v, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = std::fabs(v) * scale;
    // a small nudge keeps values such as 2.675 (stored as 2.67499...) on their written half
    const double r = std::floor(scaled + 0.5 + 1e-9) / scale;
    return v < 0 ? -r : r;
}

QString grouped(const QString& digits)
{
    QString out;
    const int n = int(digits.size());
    for (int i = 0; i < n; ++i) {
        // A comma goes in where the digits still to come are a multiple of three: "1234567" gets
        // one before the 2 and one before the 5. The input must be bare digits, without sign or
        // decimals.
        if (i > 0 && (n - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits[i];
    }
    return out;
}

} // namespace

QString ReportFormat::number(const QVariant& value, const QString& pattern)
{
    if (!value.isValid() || value.isNull())
        return {};
    if (pattern.isEmpty())
        return text(value);
    bool ok = false;
    const double v = value.toString().trimmed().toDouble(&ok);
    if (!ok)
        return value.toString();
    // "positive;negative": a negative value takes the second section, whose
    // literal text around the digits (parentheses) stands in for the minus sign.
    const int semicolon = int(pattern.indexOf(QLatin1Char(';')));
    if (semicolon >= 0) {
        const QString positive = pattern.left(semicolon);
        const QString negative = pattern.mid(semicolon + 1);
        const QString shown = number(v, positive);
        // The choice rests on the rounded text, not on v: -0.001 with two decimals shows as "0.00"
        // and keeps the first section, so no "(0.00)" appears.
        if (v >= 0 || !shown.startsWith(QLatin1Char('-')) || negative.isEmpty())
            return shown;
        const int first = int(negative.indexOf(QRegularExpression(QStringLiteral("[#0]"))));
        const int last = int(negative.lastIndexOf(QRegularExpression(QStringLiteral("[#0]"))));
        if (first < 0)
            return negative;
        // For "(#,##0.00)" the digit part runs from index 1 to 8, so -5 is formatted as 5 between
        // "(" and ")". The minus is dropped here because the literals replace it.
        return negative.left(first) + number(-v, negative.mid(first, last - first + 1)) + negative.mid(last + 1);
    }

    // "#,##0.0" has its dot at index 5 of 7 characters, which leaves 1 decimal; "0000" gives no
    // decimals and at least 4 digits, so 42 prints as "0042". A comma anywhere switches the zero
    // padding off.
    const int dot = int(pattern.indexOf(QLatin1Char('.')));
    const int decimals = dot < 0 ? 0 : int(pattern.size()) - dot - 1;
    const bool grouping = pattern.contains(QLatin1Char(','));
    const QString intPattern = dot < 0 ? pattern : pattern.left(dot);
    const int minDigits = grouping ? 1 : int(intPattern.count(QLatin1Char('0')));

    const double r = roundAway(v, decimals);
    QString body = QString::number(std::fabs(r), 'f', decimals);
    QString intPart = body.section(QLatin1Char('.'), 0, 0);
    const QString frac = decimals > 0 ? body.section(QLatin1Char('.'), 1, 1) : QString();
    while (intPart.size() < minDigits)
        intPart.prepend(QLatin1Char('0'));
    if (grouping)
        intPart = grouped(intPart);
    QString out = intPart;
    if (decimals > 0)
        out += QLatin1Char('.') + frac;
    // Tested after rounding, so a small negative value that rounds to zero prints without a minus.
    const bool zero = r == 0.0;
    return (r < 0 && !zero) ? QLatin1Char('-') + out : out;
}

QString ReportFormat::text(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::QDateTime: {
        const QDateTime dt = value.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.date().toString(QStringLiteral("M/d/yyyy"))
                                        : dt.toString(QStringLiteral("M/d/yyyy h:mm:ss AP"));
    }
    case QMetaType::QDate:
        return value.toDate().toString(QStringLiteral("M/d/yyyy"));
    case QMetaType::Double:
    case QMetaType::Float:
        // Fifteen digits hide binary noise: 0.1 + 0.2 prints as 0.3.
        return QString::number(value.toDouble(), 'g', 15);
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return value.toString();
    }
}

QString ReportFormat::certificateHex(const QVariant& value)
{
    // Narrowing to 32 bits before the unsigned step makes -1 print as "FFFFFFFF" and 255 as
    // "000000FF"; higher bits are dropped.
    const auto n = quint32(qint32(value.toLongLong()));
    return QString::number(n, 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

QString ReportFormat::placeholders(const QString& caption, int page, int pageCount, const QDateTime& printed)
{
    if (!caption.contains(QLatin1Char('%')))
        return caption;
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        // A percent sign at the very end has no letter after it and stays as text.
        if (c != QLatin1Char('%') || i + 1 >= caption.size()) {
            out += c;
            continue;
        }
        const QChar k = caption[i + 1];
        if (k == QLatin1Char('p'))
            out += QString::number(page);
        else if (k == QLatin1Char('P'))
            out += QString::number(pageCount);
        else if (k == QLatin1Char('d'))
            out += printed.date().toString(QStringLiteral("M/d/yyyy"));
        else if (k == QLatin1Char('T'))
            out += printed.time().toString(QStringLiteral("h:mm:ss AP"));
        else {
            // For an unknown mark only the percent sign is copied, and the next character gets its
            // own turn: on page 3 "%%p" becomes "%3".
            out += c;
            continue;
        }
        ++i;
    }
    return out;
}
