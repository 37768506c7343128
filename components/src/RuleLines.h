#pragma once

#include "RuleBook.h"

// A form line with its first and second column (elementary and high school on the
// attendance forms; null where the line has none).
struct Line {
    const char* line;
    const char* caption;
    const char* elementary;
    const char* high;
};

// "A-1" sorts as "A-01".
QString lineSort(const QString& line);

// Adds the line's columns to the table and to the lists of its two sides; a side
// without a column is left out.
void addLine(TableRules& t, const Line& l, QStringList& elementary, QStringList& high);

// The days page of a charter row of one row per school: the single-track days
// (C-1), and per track A to E its days (C-2) and ADA by grade span with each
// span's classroom-based part (C-3 to C-12), column names the track letter
// before the measure. Adds the day columns to days, the ADA to values and
// each part with its span to classroomPairs.
void addDaysPage(TableRules& t, QStringList& days, QStringList& values, QStringList& classroomPairs);

// The checks of such a charter form, their ids the table's name followed by
// _NEGATIVE, _DAYS, _CLASSROOM and _SINGLE_TRACK: no negative value, days
// within a year, no classroom-based part above its whole, and single-track
// days when the named parameter "SingleTrack" is true.
void addCharterChecks(TableRules& t, const QStringList& values, const QStringList& days,
                      const QStringList& classroomPairs);
