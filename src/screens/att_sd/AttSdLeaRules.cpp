/*
 * Tells whether a district's attributes close attendance boxes: one check tests the ROC/P type
 * passed in, the other two count matching open rows in TKM_LEAS.
 */
#include "screens/att_sd/AttSdLeaRules.h"

#include "data/Database.h"

bool AttSdLeaRules::rocpClosesLines(int rocpType)
{
    return rocpType == 1 || rocpType == 5;
}

bool AttSdLeaRules::adultEdParticipation(Database& db, int year, int county, int district)
{
    // Values bind by position, so district precedes county here, the reverse of the parameter
    // order.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TKM_LEAS WHERE STAT_TYPE = 'OPEN' AND "
                                    "AdultEdCOEParticipation = -1 AND FISCAL_YEAR = ? AND "
                                    "SCHOOL_DISTRICT_ID = ? AND COUNTY_ID = ?"),
                     {year, district, county})
               .toInt() > 0;
}

bool AttSdLeaRules::apprenticeProgram(Database& db, int year, int county, int district)
{
    // Unlike the adult-education count, this one also requires LEA_TYPE = 3.
    return db.scalar(QStringLiteral("SELECT COUNT(*) FROM TKM_LEAS WHERE STAT_TYPE = 'OPEN' AND "
                                    "ApprenticeProgram = -1 AND FISCAL_YEAR = ? AND LEA_TYPE = 3 AND "
                                    "SCHOOL_DISTRICT_ID = ? AND COUNTY_ID = ?"),
                     {year, district, county})
               .toInt() > 0;
}
