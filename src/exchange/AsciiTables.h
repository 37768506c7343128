#pragma once

#include <QString>
#include <QStringList>

// Fixed facts about the tables a comma-separated data file carries.
class AsciiTables {
public:
    // The child tables of a form group, in file order; empty for other tables.
    static QStringList childTables(const QString& mainTable);
    // Child tables that may never head a file.
    static bool isChildTable(const QString& table);
    // Special-education tables, keyed by their SELPA.
    static bool isSelpaTable(const QString& table);
    // Tables exported for a whole district, without a school condition.
    static bool isDistrictWide(const QString& table);
    // Tables whose rows span more columns than the original could write at once.
    static bool isWideTable(const QString& table);

    // Forms whose rows of one LEA are told apart by school.
    static bool schoolInLeaKey(int formNo);

    // The key columns a merge recognises, in the order the overwrite prompt names them.
    static const QStringList& recognisedKeys();
    // The clause that names a key column in the prompt, e.g. " SCHOOL_ID = ".
    static QString keyClause(const QString& column);
    // Key columns whose values are texts.
    static bool isTextKey(const QString& column);
};
