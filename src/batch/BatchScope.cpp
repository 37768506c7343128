/*
 * Copies the logon's identity, year and period into a scope and pairs the district condition with
 * its values.
 */
#include "batch/BatchScope.h"

#include "app/clsGlobalParam.h"

BatchScope BatchScope::of(const clsGlobalParam& g)
{
    return {g.LogonUserGroup, g.lnglogonCounty, g.lnglogonDistrict, g.lnglogonSchool, g.ReportYear, g.ReportPeriod};
}

QString BatchScope::districtClause()
{
    return QStringLiteral("SCHOOL_DISTRICT_ID = ? AND COUNTY_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?");
}

QVariantList BatchScope::districtValues(int d) const
{
    return districtValues(d, period);
}

// The order must match the placeholders of districtClause().
QVariantList BatchScope::districtValues(int d, int p) const
{
    return {d, county, year, p};
}
