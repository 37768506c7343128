#pragma once

#include <QString>
#include <optional>

// Whether a form applies to the LEA in work of the global parameter object.
// A failed query throws DbError; the caller refuses the form.
class FormApplicability {
public:
    // The charter school's row as the charter rule reads it; empty = Null.
    struct CharterRow {
        std::optional<int> type;
        std::optional<int> fill;
        std::optional<QString> funding;
    };

    // The seven charter forms, by the charter school's open row of the year.
    static bool IsCharterFormApplicable(const QString& formName);
    // The same decision over given values (three-valued, as SQL compares).
    static bool charterRule(const QString& formName, const CharterRow& row, const QString& districtType);

    // An all-charter district takes only the district forms of its list.
    static bool IsDistrictAttendanceFormApplicable(const QString& formName);
    // In the Annual period only a district flagged for its migrant population.
    static bool IsSmallSchoolFormApplicable(const QString& formName);
};
