#pragma once

#include <QDateTime>
#include <QString>

// The pieces of the print runs' status logs.
class RunLog {
public:
    // "Mar-03-2004 09:05:03": month abbreviation, day, year, 24-hour time.
    static QString stamp(const QDateTime& when);
};
