#pragma once

#include "printing/Report.h"

// The basic aid supplement's summary layouts, one per logon user group: the
// six ADA values summed per district of residence under its county of
// residence, with a district's (or a county of residence's) total line.
//  2 county office (rptCSBACOUNTYSUMMARY_11): per district, one line per
//    district of residence with its sums in its header, the district's total;
//  3 district (rptCS_BASUMMARY_11): the same lines in the district of residence
//    footer, the district's total, and the county's grand total (hidden);
//  4 charter school (rptCS_BACHARTERSUMMARY_11): one line per entry row, the
//    county of residence's total.
class rptCS_BASummary : public Report {
public:
    explicit rptCS_BASummary(int userGroup);

    // The designer of a user group; empty for a group without one.
    static QString designer(int userGroup);
    // The six value fields, "A-1" to "A-6".
    static const QStringList& valueFields();
    // The keys of each grouping level of the group's data, outermost first, and their names.
    static std::vector<QStringList> levelKeys(int userGroup);
    static QStringList levelNames(int userGroup);
};
