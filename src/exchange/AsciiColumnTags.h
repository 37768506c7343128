#pragma once

#include <QStringList>

class Database;

// The labels of a section's columns in a header line, taken from the column
// catalogue TABLE_INFO rows of the program's form: a column placed on a form
// line carries the line's label ("-E" or "-H" behind it on a form with two
// figure columns); keys, codes and unplaced columns carry their own names.
class AsciiColumnTags {
public:
    static QStringList tags(Database& db, int formNo, const QStringList& columns);
};
