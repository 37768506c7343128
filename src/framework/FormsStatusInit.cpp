/*
 * Builds one query for the form numbers that the logged-on user's group reports and lets
 * StatusStore add the missing status rows inside a transaction. The group picks pairs of category
 * and kind column, and each pair becomes one SELECT of a UNION.
 */
#include "framework/FormsStatusInit.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "framework/StatusStore.h"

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
        // The district number is compared as text: 10, 105 and 10439 all take the COE column, 110
        // takes CHARTER.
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
    // Without a pair there would be no SELECT to hand on, so other groups end here.
    if (selections.empty())
        return;
    QStringList parts;
    QVariantList params;
    for (const auto& [category, column] : selections) {
        // The column name cannot be bound and comes from the fixed lists above; category and
        // period are bound in the order of their marks. UNION drops duplicates, so a form marked
        // for both COE and SCHD is listed once.
        parts << QStringLiteral("SELECT FORM_NO from vkw_darv_forms where category = ? and %1 = 'Y'"
                                " and reporting_period like ?").arg(QLatin1String(column));
        params << QString::fromLatin1(category) << "%" + g.PeriodText + "%";
    }
    Database& db = clsMyAdoUtils::shared()->Conn();
    Transaction tx(db);
    StatusStore(db).addMissing(LeaKey::of(g), parts.join("\nUNION "), params);
    tx.commit();
}
