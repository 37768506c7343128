/*
 * Joins the struct's fields and the version macros into one name, checking none of the values.
 */
#include "exchange/ExportFileName.h"

#include <QLocale>

QString ExportFileName::text() const
{
    QString name = QStringLiteral("TallyrollV%1_%2%3")
                       .arg(TALLYROLL_VERSION_MAJOR)
                       .arg(TALLYROLL_VERSION_MINOR)
                       .arg(TALLYROLL_VERSION_PATCH);
    if (selpa)
        name += QStringLiteral("SELPA");
    // Period 2, corrected, in county 7 gives "_2C_07".
    name += QStringLiteral("_%1%2_%3").arg(period).arg(corrected ? "C" : "").arg(countyId, 2, 10, QLatin1Char('0'));
    if (logonUserGroup == 3 || logonUserGroup == 5)
        name += QStringLiteral("_%1").arg(districtId);
    else if (logonUserGroup == 4)
        name += QStringLiteral("_%1_%2").arg(districtId).arg(schoolId);
    // The C locale keeps month names English on every machine; Windows forbids colons in file
    // names.
    const QString stamp = QLocale::c().toString(runTime, QStringLiteral("MMM_dd_yyyy_HH:mm:ss"));
    return name + "_" + QString(stamp).replace(':', '_');
}
