#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class Database;

// What the certified import knows of form groups by their names: the
// edit-check type, the groups taken district-wide, the child tables that
// travel with a group and the groups written as wide rows. Names compare in
// capitals.
class ImportGroups {
public:
    // 2 or 3 for the listed groups, 1 for any other name.
    static int GetFormECtype(const QString& group);
    // Groups whose rows are taken by county, district, year and period, whatever their school.
    static bool isDistrictWide(const QString& group);

    struct ChildTable {
        QString table;
        // Key columns of the child left out of the condition that ties it to its parent row.
        QStringList notTiedToParent;
        bool counted = true; // its rows raise the group's copied and overwritten counts
    };
    static std::vector<ChildTable> childTables(const QString& group);
    static bool isChildTable(const QString& table);

    // The four wide groups and the key columns by which their rows are written.
    static bool isWideGroup(const QString& group);
    static QStringList wideRowKeys(const QString& group);

    // The catalogue's display name of a form group; empty when it has none.
    static QString getFormDetails(Database& db, const QString& group);
    // The catalogue's form numbers of a form group, lowest first.
    static std::vector<int> formNumbers(Database& db, const QString& group);
    // Why a file naming a catalogue form that has no table of the working database is refused.
    static QString noTableRefusal(const QString& group);

    // The SELPA forms.
    static bool isSelpaForm(int formNo);
};
