#pragma once

#include <QList>
#include <QString>
#include <optional>

class Database;

// The name of an LEA by its id among the open rows of the LEA list of one
// fiscal year: a district-level id (SCHOOL_DISTRICT_ID) among rows of the
// given types, optionally at one SCHOOL_ID, or a school's own id among the
// schools that are not charters. Empty when no such row exists.
class LeaNames {
public:
    static QString district(Database& db, int year, const QList<int>& leaTypes, int id,
                            std::optional<int> school = std::nullopt);
    static QString school(Database& db, int year, int id);
};
