#pragma once

#include "printing/Report.h"

// The small high school ROC/P summary (landscape): a group header per ROC/P
// and ROC/P district, a line per school with its four figures, the group's
// "Sub Total" and the "Grand Total" over every school.
class rptROCPSUMMARY : public Report {
public:
    rptROCPSUMMARY();

    static QString designerName() { return QStringLiteral("rptROCPSUMMARY"); }
    // The figures' fields, A-1 to A-4.
    static const QStringList& figures();
};
