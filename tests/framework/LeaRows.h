#pragma once

#include "data/Database.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <algorithm>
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

// An open LEA row of 2003 with the given keys and type; more columns as
// given, which replace the defaults of the same name.
inline void insertLea(Database& db, int county, int district, int school, int leaType,
                      const std::vector<std::pair<QString, QVariant>>& more = {})
{
    std::vector<std::pair<QString, QVariant>> values{{"FISCAL_YEAR", 2003}, {"COUNTY_ID", county},
                                                     {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", school},
                                                     {"LEA_TYPE", leaType}, {"STAT_TYPE", "OPEN"}};
    for (const auto& [name, value] : more) {
        auto it = std::find_if(values.begin(), values.end(), [&](const auto& v) { return v.first == name; });
        if (it != values.end())
            it->second = value;
        else
            values.emplace_back(name, value);
    }
    insertRow(db, "TKM_LEAS", values);
}
