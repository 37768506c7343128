#pragma once

#include "framework/ScreenDescription.h"

// The county charter revenue-limit screen (form 55, table SciCs): one row per
// county-office charter school on four pages, "Elementary and High School"
// (the program ADA under the cease and first-year questions), "ROC/P, Adults
// and Jobwell", "Supplemental Instructional Hours and Other" and "Days of
// Operation", whose days and ADA by program are rows of ScicsTrack, one per
// track. One certificate number covers both tables; the count is the SciCs row.
namespace SciCsScreen {

const ScreenDescription& description();

// The days page's lines D-1 to D-46: code, caption, column.
struct DaysLine {
    const char* code;
    const char* caption;
    const char* column;
};
const std::vector<DaysLine>& daysLines();

} // namespace SciCsScreen
