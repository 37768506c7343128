#include "framework/FormsStatusInit.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace {

using Selection = std::pair<const char*, const char*>; // category, kind column

std::vector<Selection> selectionsFor(const clsGlobalParam& g, bool charterViewChosen)
{
    switch (g.LogonUserGroup) {
    case 2: return {{"A", "COE"}, {"A", "SCHD"}, {"CA", "COE"}, {"R", "COE"}, {"R", "SCHD"}, {"T", "COE"}, {"S", "SELPA"}};
    case 3: return {{"A", "SCHD"}, {"R", "SCHD"}, {"CA", "CHARTER"}, {"S", "SELPA"}};
    case 4:
        if (!charterViewChosen)
            return {};
        return {{"CA", QString::number(g.DistrictID).startsWith("10") ? "COE" : "CHARTER"}};
    case 5: return {{"S", "SELPA"}};
    case 7: return {{"T", "COE"}};
    default: return {};
    }
}

} // namespace

void FormsStatusInit::Initialize_Forms_status(bool charterViewChosen)
{
    const clsGlobalParam& g = gGlobal();
    const auto selections = selectionsFor(g, charterViewChosen);
    if (selections.empty())
        return;
    QStringList parts;
    QVariantList params;
    for (const auto& [category, column] : selections) {
        parts << QStringLiteral("SELECT FORM_NO from vkw_darv_forms where category = ? and %1 = 'Y'"
                                " and reporting_period like ?").arg(QLatin1String(column));
        params << QString::fromLatin1(category) << "%" + g.PeriodText + "%";
    }
    Database& db = clsMyAdoUtils::shared()->Conn();
    Transaction tx(db);
    db.execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,"
               " PY_REASON_CODE, PY_FORMS_CORRECTED)"
               " SELECT ?, ?, ?, ?, ?, f.FORM_NO, 0, 'No' FROM (" + parts.join("\nUNION ") + ") f"
               " WHERE NOT EXISTS (SELECT 1 FROM LEA_FORMS_STATUS s WHERE s.FORM_NO = f.FORM_NO AND s.COUNTY_ID = ?"
               " AND s.SCHOOL_DISTRICT_ID = ? AND s.SCHOOL_ID = ? AND s.PERIOD_ID = ? AND s.FISCAL_YEAR = ?)",
               QVariantList{g.ReportYear, g.ReportPeriod, g.CountyID, g.DistrictID, g.SchoolId} + params +
                   QVariantList{g.CountyID, g.DistrictID, g.SchoolId, g.ReportPeriod, g.ReportYear});
    tx.commit();
}
