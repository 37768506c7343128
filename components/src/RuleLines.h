#pragma once

#include "RuleBook.h"

#include <span>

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

// One section of ADA: its lines in pairs (each total line followed by its
// classroom-based part), then its ADA totals and the totals of their
// classroom-based parts. Adds the columns, the two totals of each side, each
// part with its whole to classroomPairs and every column to ada.
void addSection(TableRules& t, std::span<const Line> lines, const Line (&totals)[2], QStringList& ada,
                QStringList& classroomPairs);

// Hour lines that add up to their total line, column by column: adds the
// columns, the two totals, and to values the total's columns, then the
// lines' elementary and high-school columns.
void addHours(TableRules& t, std::span<const Line> lines, const Line& total, QStringList& values);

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
