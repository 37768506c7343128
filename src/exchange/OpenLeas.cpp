/*
 * Tells whether a table holds a matching row, exists being the case of open TKM_LEAS rows in
 * year_, and reads recordset values so that an absent column yields an invalid QVariant.
 */
#include "exchange/OpenLeas.h"

#include "data/Database.h"
#include "data/Recordset.h"

bool OpenLeas::exists(const QString& where, const QVariantList& params) const
{
    // year_ is bound last because its mark follows those in where; an "or" in where needs its own
    // brackets, as the added "and" binds tighter.
    return rowExists(QStringLiteral("TKM_LEAS"), where + QStringLiteral(" and FISCAL_YEAR = ? and STAT_TYPE = 'OPEN'"),
                     QVariantList(params) << year_);
}

bool OpenLeas::rowExists(const QString& table, const QString& where, const QVariantList& params) const
{
    for (const QVariant& p : params)
        if (!p.isValid() || p.isNull())
            return false; // an empty value finds no row
    return db_.scalar(QStringLiteral("select 1 from %1 where %2 limit 1").arg(table, where), params).isValid();
}

QVariant rowValue(const Recordset& rs, const QString& column)
{
    return rs.hasField(column) ? rs.value(column) : QVariant();
}

QVariant trimmedText(const QVariant& v)
{
    return v.isValid() ? QVariant(v.toString().trimmed()) : QVariant();
}
