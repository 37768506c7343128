#include "framework/LeaKey.h"

#include "app/clsGlobalParam.h"

LeaKey LeaKey::of(const clsGlobalParam& param)
{
    return {param.CountyID, param.DistrictID, param.SchoolId, param.ReportYear, param.ReportPeriod, param.FormNo};
}

QString LeaKey::rowClause()
{
    return QStringLiteral("COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ? AND "
                          "SCHOOL_ID = ?");
}

QVariantList LeaKey::rowValues() const
{
    return {county, district, year, period, school};
}

QString LeaKey::statusClause()
{
    return rowClause() + QStringLiteral(" AND FORM_NO = ?");
}

QVariantList LeaKey::statusValues() const
{
    return rowValues() << form;
}

LeaKey LeaKey::forForm(int formNo) const
{
    LeaKey k = *this;
    k.form = formNo;
    return k;
}

LeaKey LeaKey::atDistrict() const
{
    LeaKey k = *this;
    k.school = 0;
    return k;
}
