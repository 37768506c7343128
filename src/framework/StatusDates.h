#pragma once

#include <QDateTime>
#include <QVariant>

// Dates of the parameter object as status columns take them: an invalid date
// and the zero date (12:00:00 AM of 12/30/1899) stand for no date.
class StatusDates {
public:
    // 12:00:00 AM of 12/30/1899, the zero of the date values.
    static QDateTime zero() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0)); }
    static bool isEmpty(const QDateTime& d) { return !d.isValid() || d == zero(); }
    // The date as a typed value, or null for no date.
    static QVariant value(const QDateTime& d) { return isEmpty(d) ? QVariant() : QVariant(d); }
};
