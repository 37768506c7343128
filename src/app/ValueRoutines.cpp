/*
 * Small helpers for checking, quoting, padding, searching, rounding and date parsing. They keep no
 * state; the fiscal year check reads ReportYear from the global object.
 */
#include "app/ValueRoutines.h"

#include "app/clsGlobalParam.h"

#include <QDateTime>
#include <cfenv>
#include <cmath>
#include <stdexcept>

bool CharacterAsciiKeyCheck(const QString& text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Code 8 is the backspace key; accented letters fail.
        const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == ' '
                        || u == 8 || u == '_';
        if (!ok)
            return false;
    }
    return true;
}

QString SqlQuote(const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        throw std::invalid_argument("Invalid use of Null");
    // Doubles the quotes inside the text but adds none around it: O'Neil becomes O''Neil.
    return value.toString().replace('\'', QStringLiteral("''"));
}

QString PadRight(const QString& text, int width)
{
    return text.size() < width ? text.leftJustified(width, ' ') : text;
}

bool ArrayContains(const QStringList& list, const QString& text, int start)
{
    // A negative start counts as 0, and one past the end finds nothing.
    for (int i = std::max(start, 0); i < list.size(); ++i)
        if (list[i] == text)
            return true;
    return false;
}

double RoundHalfUp(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    const int previous = std::fegetround();
    // nearbyint follows the current rounding mode, so it is set here and put back afterwards. The
    // small addend lifts ties: 0.125 with 2 digits gives 12.500000001, then 13, then 0.13.
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint((value + 1e-11) * scale) / scale;
    std::fesetround(previous);
    return rounded;
}

QDateTime parseDateText(const QString& text)
{
    static const QStringList dateFormats = {"M/d/yyyy", "M/d/yy", "M-d-yyyy", "yyyy-M-d", "yyyy/M/d"};
    static const QStringList timeFormats = {"", " h:mm:ss AP", " h:mm AP", " H:mm:ss", " H:mm"};
    const QString t = text.trimmed();
    for (const QString& d : dateFormats)
        for (const QString& tf : timeFormats) {
            QDateTime dt = QDateTime::fromString(t, d + tf);
            if (dt.isValid()) {
                // Qt reads two-digit years as 19xx: "04" gives 1904 and becomes 2004, while "30"
                // stays 1930.
                if (d.endsWith("yy") && !d.endsWith("yyyy") && dt.date().year() < 1930)
                    dt = dt.addYears(100);
                return dt;
            }
        }
    return {};
}

bool IsDateInFiscalYear(const QString& text)
{
    const QDateTime dt = parseDateText(text);
    if (!dt.isValid())
        return false;
    const int year = gGlobal().ReportYear;
    // ReportYear 2003 runs from 7/1/2003 to 6/30/2004.
    const QDateTime start(QDate(year, 7, 1), QTime(0, 0));
    const QDateTime end(QDate(year + 1, 6, 30), QTime(0, 0));
    return dt >= start && dt <= end;
}
