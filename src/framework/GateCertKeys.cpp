/*
 * Reads the Gate rows that count towards an LEA's certificate and derives the number and the
 * record count from them. The caller says whether a county office is at work, which widens the
 * charter rows from one district to the whole county.
 */
#include "framework/GateCertKeys.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"
#include "framework/LeaKey.h"

bool GateCertKeys::countyOfficeAtWork(const clsGlobalParam& global)
{
    return global.LogonUserGroup == 2 && global.UserGroup == 2;
}

Recordset GateCertKeys::certificateRows(Database& db, const LeaKey& key, bool countyOffice)
{
    const QString others = countyOffice ? QStringLiteral("SCHOOL_ID <> 0")
                                        : QStringLiteral("SCHOOL_ID <> 0 AND SCHOOL_DISTRICT_ID = ?");
    // The values follow the marks: county, year, period, and the district for the LEA's own row.
    // The district is bound a second time only when the charter condition has a mark for it; for a
    // county office that fifth value would have no place.
    QVariantList values{key.county, key.year, key.period, key.district};
    if (!countyOffice)
        values << key.district;
    return clsDataAccess::read(db,
                               QStringLiteral("SELECT * FROM Gate WHERE COUNTY_ID = ? AND FISCAL_YEAR = ? AND "
                                              "PERIOD_ID = ? AND ((SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0) OR (%1)) "
                                              "ORDER BY COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID")
                                   .arg(others),
                               values);
}

FormCertificate GateCertKeys::certificate(Database& db, const LeaKey& key, bool countyOffice)
{
    // Number and count come from the same recordset, so they describe the same rows.
    Recordset rows = certificateRows(db, key, countyOffice);
    const int count = rows.RecordCount();
    return {CertKeys::GetGroupCertKey(rows, CertKeys::GetSortOrder({}, QStringLiteral("Gate"))), count};
}
