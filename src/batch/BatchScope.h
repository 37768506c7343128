#pragma once

#include <QString>
#include <QVariantList>

class clsGlobalParam;

// Who a batch run works for: the logon identity, the reporting year and the
// period. Checks, lists and clearing read it, never the LEA in work, which
// the table preparation moves from step to step.
struct BatchScope {
    int group = 0;
    int county = 0;
    int district = 0;
    int school = 0;
    int year = 0;
    int period = 0;

    static BatchScope of(const clsGlobalParam& global);

    // A district's rows of the year and period in the scope's county:
    // "SCHOOL_DISTRICT_ID = ? AND COUNTY_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?".
    static QString districtClause();
    QVariantList districtValues(int district) const;
    QVariantList districtValues(int district, int period) const;
};
