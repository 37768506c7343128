#pragma once

#include "framework/ScreenDescription.h"

// The county community schools and special education screen (form 88, table
// AttCoeCcSe): a county office's ADA by district of residence, an elementary
// and a high-school column on one page. A save calculates and records the
// form as checked (it has no edit check) and resets the form's edit-check
// results at every school of the district; the residence district's grade
// span closes the program lines it does not teach.
class AttCoeCcSeScreen {
public:
    static const ScreenDescription& description();
    // The boxes the residence district's grade span closes (lines,
    // the elementary ones above grade 8, the high-school ones below 9.
    static QStringList closedByGradeSpan(int lowestGrade, int highestGrade);
};
