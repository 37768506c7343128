/*
 * Reads county and district details for one fiscal year from the open rows of TKM_LEAS. Each
 * lookup is a single parameterised query that takes at most one row and keeps nothing between
 * calls.
 */
#include "framework/ResidenceLookups.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"

QString ResidenceLookups::countyName(Database& db, int year, int county)
{
    return db
        .scalar(QStringLiteral("SELECT COUNTY_NAME FROM TKM_LEAS WHERE STAT_TYPE = 'OPEN' AND FISCAL_YEAR = ? AND "
                               "COUNTY_ID = ? AND COUNTY_NAME IS NOT NULL LIMIT 1"),
                {year, county})
        .toString();
}

std::optional<ResidenceLookups::District> ResidenceLookups::district(Database& db, int year, int county, int district)
{
    Recordset rows = clsDataAccess::read(
        db,
        QStringLiteral("SELECT COUNTY_NAME, SCHOOL_DISTRICT_NAME, LOWEST_GRADE, HIGHEST_GRADE FROM TKM_LEAS WHERE "
                       "STAT_TYPE = 'OPEN' AND LEA_TYPE = 3 AND FISCAL_YEAR = ? AND COUNTY_ID = ? AND "
                       "SCHOOL_DISTRICT_ID = ? LIMIT 1"),
        {year, county, district});
    // No match gives an empty optional, so a caller must test the result before using its fields.
    if (rows.RecordCount() == 0)
        return std::nullopt;
    rows.MoveFirst();
    District d;
    d.countyName = rows.value(QStringLiteral("COUNTY_NAME")).toString();
    d.name = rows.value(QStringLiteral("SCHOOL_DISTRICT_NAME")).toString();
    const QVariant low = rows.value(QStringLiteral("LOWEST_GRADE"));
    const QVariant high = rows.value(QStringLiteral("HIGHEST_GRADE"));
    // toInt turns a null into 0, so only real values replace the defaults: without the test on the
    // highest grade, a null would give 0 instead of 12.
    if (low.isValid() && !low.isNull())
        d.lowestGrade = low.toInt();
    if (high.isValid() && !high.isNull())
        d.highestGrade = high.toInt();
    return d;
}
