#include "screens/common/DateText.h"

#include <QDateTime>

namespace {

// A typed part read as a whole number; blanks around the digits are allowed.
bool number(const QString& part, int& value)
{
    const QString digits = part.trimmed();
    if (digits.isEmpty())
        return false;
    for (QChar c : digits)
        if (!c.isDigit())
            return false;
    value = digits.toInt();
    return true;
}

} // namespace

namespace DateText {

bool IsValidDateText(QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (s.trimmed() == QLatin1String("/  /"))
        return true;
    if (s.size() != 10 || s[2] != QLatin1Char('/') || s[5] != QLatin1Char('/'))
        return false;
    int month = 0, day = 0, year = 0;
    if (!number(s.mid(0, 2), month) || !number(s.mid(3, 2), day) || !number(s.mid(6, 4), year))
        return false;
    // A year of fewer than four typed digits is no year of its own.
    if (s.mid(6, 4).trimmed().size() != 4)
        return false;
    const QDate date(year, month, day);
    if (!date.isValid())
        return false;
    text = textOf(date);
    return true;
}

bool IsWholeDateText(QString& text)
{
    QString s = text;
    s.replace(QLatin1Char('_'), QLatin1Char(' '));
    return s.trimmed() != QLatin1String("/  /") && IsValidDateText(text);
}

QDate dateOf(const QString& text)
{
    QString t = text;
    if (!IsValidDateText(t))
        return {};
    return QDate::fromString(t, QStringLiteral("MM/dd/yyyy")); // invalid for the blank mask
}

QString textOf(const QDate& date)
{
    return date.isValid() ? date.toString(QStringLiteral("MM/dd/yyyy")) : kBlank;
}

QString textOfStored(const QVariant& stored)
{
    if (stored.isNull())
        return kBlank;
    if (stored.canConvert<QDateTime>() && stored.toDateTime().isValid())
        return textOf(stored.toDateTime().date());
    return textOf(QDate::fromString(stored.toString().left(10), QStringLiteral("yyyy-MM-dd")));
}

} // namespace DateText
