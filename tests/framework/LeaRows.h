#pragma once

#include "data/Database.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <utility>
#include <vector>

// Puts rows into a test database by column name.
inline void insertRow(Database& db, const QString& table, const std::vector<std::pair<QString, QVariant>>& values)
{
    QStringList names, marks;
    QVariantList params;
    for (const auto& [name, value] : values) {
        names << name;
        marks << "?";
        params << value;
    }
    db.execute("INSERT INTO " + table + " (" + names.join(",") + ") VALUES (" + marks.join(",") + ")", params);
}

// An open LEA row of 2003 with the given keys and type; more columns as given.
inline void insertLea(Database& db, int county, int district, int school, int leaType,
                      std::vector<std::pair<QString, QVariant>> more = {})
{
    more.insert(more.begin(), {{"FISCAL_YEAR", 2003}, {"COUNTY_ID", county}, {"SCHOOL_DISTRICT_ID", district},
                               {"SCHOOL_ID", school}, {"LEA_TYPE", leaType}, {"STAT_TYPE", "OPEN"}});
    insertRow(db, "TKM_LEAS", more);
}
