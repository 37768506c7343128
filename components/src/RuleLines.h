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
