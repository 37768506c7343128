/*
 * Builds a row filter whose placeholders and values are appended in step, since the values are
 * bound by position.
 */
#include "screens/selpaparams/SelpaScope.h"

#include "app/clsGlobalParam.h"

std::optional<SelpaScope> SelpaScope::of(int logonGroup, const clsGlobalParam& copy)
{
    SelpaScope s;
    s.condition = QStringLiteral("AU_county = ?");
    s.params << copy.CountyID;
    switch (logonGroup) {
    case 2:
        break;
    case 3:
        s.condition += QStringLiteral(" AND school_district_id = ?");
        s.params << copy.DistrictID;
        break;
    case 5:
        s.condition += QStringLiteral(" AND SELPA_AURegion = ?");
        s.params << copy.AURegion;
        break;
    // Groups other than 2, 3 and 5 get no scope, for which SelpaParamsRows loads no rows.
    default:
        return std::nullopt;
    }
    s.condition += QStringLiteral(" AND fiscal_year = ?");
    s.params << copy.ReportYear;
    return s;
}

QString SelpaScope::select(const QString& table) const
{
    return QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY SELPA_DistrictRegion").arg(table, condition);
}
