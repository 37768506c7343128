#pragma once

#include <QString>
#include <optional>

class Database;

// What the residence screens read of a district of residence from the open
// rows of the LEA list of one fiscal year, the district by county and number.
class ResidenceLookups {
public:
    static QString countyName(Database& db, int year, int county);

    struct District {
        QString countyName;
        QString name;
        int lowestGrade = 0;   // a null lowest grade as 0
        int highestGrade = 12; // a null highest grade as 12
    };
    // The open school district; none when the year holds no such district.
    static std::optional<District> district(Database& db, int year, int county, int district);
};
