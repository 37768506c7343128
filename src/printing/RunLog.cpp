/*
 * Words the entries of print logs, with US English month names whatever the user's locale, so that
 * logs read alike everywhere.
 */
#include "printing/RunLog.h"

#include <QLocale>

QString RunLog::stamp(const QDateTime& when)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(when, QStringLiteral("MMM-dd-yyyy HH:mm:ss"));
}

QString RunLog::printed(bool printed, const QString& count)
{
    return printed ? QStringLiteral("Number of Record(s) Printed = ") + count : QStringLiteral("Not Printed");
}
