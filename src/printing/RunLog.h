#pragma once

#include <QDateTime>
#include <QString>

// The pieces of the print runs' status logs.
class RunLog {
public:
    // "Mar-03-2004 09:05:03": month abbreviation, day, year, 24-hour time.
    static QString stamp(const QDateTime& when);

    // Why a form's certification page was not printed.
    static QString notChecked() { return QStringLiteral("the form has not been checked (Check/Save first)"); }
    static QString noStatement() { return QStringLiteral("no certification statement for this form"); }
    static QString noExportInformation() { return QStringLiteral("no certified export information for this form"); }
    // A printed form's outcome: "Number of Record(s) Printed = " and the
    // count, or "Not Printed" when its pages reached no printer or file.
    static QString printed(bool printed, const QString& count);
};
