/*
 * Builds and runs a step query's SELECT, always limited to the LEA's district rows.
 */
#include "batch/StepQuery.h"

#include "batch/BatchScope.h"
#include "batch/BatchStep.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"

Recordset StepQuery::open(StepContext& ctx) const
{
    const QString name = ctx.db.catalogueName(table);
    if (name.isEmpty())
        return {};
    QString sql = QStringLiteral("SELECT ") + (distinct ? QStringLiteral("DISTINCT ") : QString()) + columns +
                  QStringLiteral(" FROM ") + name + QStringLiteral(" WHERE ");
    // The filter is joined by AND, so a top-level OR needs its own parentheses. It can hold no
    // placeholders: only the district values are passed.
    if (!filter.isEmpty())
        sql += filter + QStringLiteral(" AND ");
    sql += BatchScope::districtClause();
    if (!order.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + order;
    return clsDataAccess::read(ctx.db, sql,
                               ctx.scope.districtValues(ctx.lea.district, period ? period : ctx.scope.period));
}
