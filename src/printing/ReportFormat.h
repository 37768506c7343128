#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

// The number and text forms that reports print.
class ReportFormat {
public:
    // "00", "0000", "0000000": whole number with leading zeros to that many digits;
    // "#,##0", "#,##0.0", "#,##0.00": grouped by threes with 0 to 2 decimals;
    // "0.0", "0.00": 1 or 2 decimals without grouping. Halves round away from
    // zero; a null value is empty text; an empty pattern gives the plain text.
    // A second section after ";" formats negative values: "#,##0.00;(#,##0.00)"
    // shows -5 as "(5.00)".
    static QString number(const QVariant& value, const QString& pattern);
    // A value in its default text form: numbers as plain decimal text, dates as
    // short dates, null as empty text.
    static QString text(const QVariant& value);
    // A certificate number as eight upper-case hexadecimal digits (32-bit two's
    // complement for negative numbers).
    static QString certificateHex(const QVariant& value);
    // Replaces "%p", "%P", "%d" and "%T" with the page number, the page count,
    // the short date and the long time.
    static QString placeholders(const QString& caption, int page, int pageCount, const QDateTime& printed);
};
