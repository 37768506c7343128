#include "printing/RunLog.h"

#include <QLocale>

QString RunLog::stamp(const QDateTime& when)
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(when, QStringLiteral("MMM-dd-yyyy HH:mm:ss"));
}
