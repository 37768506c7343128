#pragma once

#include "screens/csp/ClassSizeTotals.h"

#include <QString>

class ClassSizeQuery;
class Report;

// The figure blocks beside the fixed items of the class-size-penalty report:
// pupils, teachers and pupils per teacher of grades four to eight, and the
// classes, pupils, overall average and total excess of kindergarten and of
// grades one to three.
class ClassSizeBlocks {
public:
    // Grades four to eight, into `lblGrade48comp`.
    static void gradesFourToEight(Report& report, const ClassSizeQuery& query);
    // The block of one grade group from its totals.
    static QString excessBlock(const GradeTotals& totals);
    // `lblKinderComp` and `lblGradeComp`.
    static void excessBlocks(Report& report, const ClassSizeTotals& totals);
};
