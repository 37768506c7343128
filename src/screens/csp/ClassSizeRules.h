#pragma once

#include <QString>
#include <optional>
#include <vector>

// One class size of a grade group and period length: the average class
// enrollment size, the number of classes of that size and the fraction of
// the period in session. The average and the fraction identify the row.
struct ClassRow {
    int average = 0;
    int classes = 0;
    double fraction = 0.0;

    // The fraction as stored, at two decimals.
    bool sameSize(const ClassRow& other) const;
};

// The rules of the class size penalty screen that need no window and no
// database: which tabs the district's grade span opens, the checks of a
// kindergarten or grades 1-3 entry and the duplicate rule.
class ClassSizeRules {
public:
    enum class GradeChoice { None, Kindergarten, Grades1to3 };

    // The grade letters of the span: "KLLLMMMMMHHHH" cut to high + 1 letters,
    // then the first low of them dropped.
    static QString spanLetters(int low, int high);
    static bool k3Open(const QString& span, GradeChoice grade, bool periodChosen);
    static bool grades4to8Open(const QString& span);
    static bool smallSchoolsOpen(const QString& span);

    // The first check the entry fails, as its message; empty when it may be saved.
    static QString checkClassRow(const ClassRow& entry, bool lessThanFullPeriod);
    // The duplicate rule over the rows of the grade group and period length:
    // editing is the index of the row being edited, none for a new row. The
    // refusal's message, or empty.
    static QString duplicate(const std::vector<ClassRow>& rows, std::optional<int> editing, const ClassRow& entry);
};
