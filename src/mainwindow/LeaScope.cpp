/*
 * Builds the SELECT with bound parameters that fills the LEA grid. build looks up SELPA regions
 * where the rule needs them and hands them to query, which writes the column list and the year
 * filter, lets addScope append the clause for the logon group and view, and ends with the sort
 * order. The same addScope answers covered, so the check and the list cannot disagree about which
 * pairs have a rule. Nothing is kept between calls.
 */
#include "mainwindow/LeaScope.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"

namespace {
// The parentheses matter: AND binds tighter than OR, so without them rows of other years or closed
// LEAs would pass on LEA_TYPE alone.
const QString kSelpaTypes = QStringLiteral(" and (LEA_TYPE = 3 or LEA_TYPE = 2 or LEA_TYPE = 5)");
const QString kBothRegions =
    QStringLiteral(" and SELPA_AU_REGION is not null and SELPA_DISTRICTREGION is not null");

// Shared by build and addScope so that the region lookup and the clause that uses it go by the
// same test. If they differed, the IN list could be built from no regions.
bool selpaByRegions(const clsGlobalParam& g)
{
    return g.LogonUserGroup == 3 && g.UserGroup == 5 && g.bSelpaAu;
}

// Appends the scope clause; false when no rule covers the pair.
bool addScope(SqlQuery& q, const clsGlobalParam& g, const clsGlobalParam& window, const QStringList& regions)
{
    // The first matching branch wins, so order counts: the AuCountyId test stands before the
    // general 2/5 branch, and selpaByRegions before the DistrictType one. Each clause starts with
    // " and " because the caller has already written the WHERE.
    const int logon = g.LogonUserGroup;
    const int view = g.UserGroup;
    if (logon == 2 && view == 2) {
        q.add(" and LEA_TYPE = 2 and COUNTY_ID = ?", g.CountyID).add(" and SCHOOL_ID = 0");
    } else if (logon == 2 && view == 3) {
        q.add(" and LEA_TYPE = 3 and COUNTY_ID = ?", g.CountyID);
    } else if (logon == 2 && view == 4) {
        q.add(" and CS_BA_CHARTER_FILL_BY_DIST <> -1 and LEA_TYPE = 4 and CHARTER_ID = 'Y'")
            .add(" and COUNTY_ID = ?", g.CountyID);
    } else if ((logon == 2 || logon == 7) && view == 7) {
        q.add(" and LEA_TYPE = 2 and COUNTY_ID = ?", g.CountyID).add(" and SCHOOL_ID = 0");
    } else if (logon == 2 && view == 5 && g.AuCountyId == 0) {
        // With AuCountyId 0 the user's county is matched against AU_COUNTY, so rows located in
        // other counties can appear; the next branch matches COUNTY_ID instead and leaves out
        // LEA_TYPE 3.
        q.add(kSelpaTypes).add(" and AU_COUNTY = ?", g.CountyID).add(kBothRegions);
    } else if (logon == 2 && view == 5) {
        q.add(" and (LEA_TYPE = 2 or LEA_TYPE = 5)").add(" and COUNTY_ID = ?", g.CountyID).add(kBothRegions);
    } else if (logon == 3 && view == 3) {
        q.add(" and LEA_TYPE = 3 and COUNTY_ID = ?", g.CountyID).add(" and SCHOOL_DISTRICT_ID = ?", g.DistrictID);
    } else if (logon == 3 && view == 4) {
        q.add(" and LEA_TYPE = 4 and COUNTY_ID = ?", g.CountyID)
            .add(" and CHARTER_ID = 'Y' and SCHOOL_DISTRICT_ID = ?", g.DistrictID);
    } else if (selpaByRegions(g)) {
        QVariantList values;
        for (const QString& r : regions)
            values << r;
        q.add(kSelpaTypes).add(" and SELPA_AU_REGION in (").addList(values).add(")").add(kBothRegions);
    } else if (logon == 3 && view == 5 && g.DistrictType != "SELPA AU") {
        // Reached only when bSelpaAu is off. The district comes from the window's copy, not from
        // g, and SELPA_AU_REGION may be null here. With DistrictType "SELPA AU" no later branch
        // fits, so the pair is uncovered.
        q.add(kSelpaTypes)
            .add(" and SCHOOL_DISTRICT_ID = ?", window.DistrictID)
            .add(" and SELPA_DISTRICTREGION is not null");
    } else if (logon == 4 && view == 4) {
        q.add(" and LEA_TYPE = 4 and COUNTY_ID = ?", g.CountyID)
            .add(" and CHARTER_ID = 'Y' and SCHOOL_DISTRICT_ID = ?", g.DistrictID)
            .add(" and SCHOOL_ID = ?", g.SchoolId);
    } else if (logon == 5 && view == 5) {
        q.add(kSelpaTypes).add(" and SELPA_AU_REGION = ?", g.AURegion).add(kBothRegions);
    } else {
        return false;
    }
    return true;
}
}

bool LeaScope::covered(const clsGlobalParam& logon)
{
    // The query is scratch and never run, so the empty region list does no harm. Passing logon as
    // the window is fine too: window supplies a bound value and never decides the branch.
    SqlQuery q;
    return addScope(q, logon, logon, {});
}

SqlQuery LeaScope::query(const clsGlobalParam& g, const clsGlobalParam& window, const QStringList& regions)
{
    SqlQuery q;
    // The SELPA view adds SELPA_NAME and SELPA_COUNTY and has no general county filter; its scope
    // clauses narrow the rows themselves. The other views are held to g.CountyID here.
    if (g.UserGroup == 5) {
        q.add("SELECT d.SELECTED AS SELECTED, d.PY_LEA_CORRECTED AS CORRECTED, d.COUNTY_ID AS COUNTY_ID,"
              " d.SCHOOL_DISTRICT_ID AS DISTRICT_ID, d.SCHOOL_ID AS SCHOOL_ID, d.COUNTY_NAME AS COUNTY_NAME,"
              " d.SCHOOL_DISTRICT_NAME AS DISTRICT_NAME, d.SELPA_NAME AS SELPA_NAME,"
              " d.AU_COUNTY AS SELPA_COUNTY, d.SCHOOL_NAME AS SCHOOL_NAME, d.DISTRICT_TYPE AS DISTRICT_TYPE,"
              " d.FISCAL_YEAR AS FISCAL_YEAR, d.COUNTY_ID AS LOCATION_COUNTY_ID, d.LOWEST_GRADE AS LOWEST_GRADE,"
              " d.HIGHEST_GRADE AS HIGHEST_GRADE, d.SELPA_AU_REGION AS SELPA_AU_REGION,"
              " d.SELPA_DISTRICTREGION AS SELPA_ID, d.LEA_TYPE AS lea_type"
              " FROM TKM_LEAS d WHERE d.STAT_TYPE = 'OPEN'")
            .add(" and d.FISCAL_YEAR = ?", g.ReportYear);
    } else {
        q.add("SELECT d.SELECTED AS SELECTED, d.PY_LEA_CORRECTED AS CORRECTED, d.COUNTY_ID AS COUNTY_ID,"
              " d.SCHOOL_DISTRICT_ID AS DISTRICT_ID, d.SCHOOL_ID AS SCHOOL_ID, d.COUNTY_NAME AS COUNTY_NAME,"
              " d.SCHOOL_DISTRICT_NAME AS DISTRICT_NAME, d.SCHOOL_NAME AS SCHOOL_NAME,"
              " d.DISTRICT_TYPE AS DISTRICT_TYPE, d.FISCAL_YEAR AS FISCAL_YEAR,"
              " d.COUNTY_ID AS LOCATION_COUNTY_ID, d.LOWEST_GRADE AS LOWEST_GRADE,"
              " d.HIGHEST_GRADE AS HIGHEST_GRADE, d.SELPA_AU_REGION AS SELPA_AU_REGION,"
              " d.SELPA_DISTRICTREGION AS SELPA_ID, d.LEA_TYPE AS lea_type"
              " FROM TKM_LEAS d WHERE d.STAT_TYPE = 'OPEN'")
            .add(" and d.FISCAL_YEAR = ?", g.ReportYear)
            .add(" and d.COUNTY_ID = ?", g.CountyID);
    }
    // An uncovered pair gets a valid query with the usual columns and no rows. Without this the
    // grid would show every open LEA that the year and county filters let through.
    if (!addScope(q, g, window, regions))
        q.add(" and 0 = 1");
    q.add(g.UserGroup == 5 ? " ORDER BY d.SELPA_AU_REGION, d.SELPA_DISTRICTREGION"
                           : " ORDER BY d.COUNTY_NAME, d.SCHOOL_DISTRICT_NAME, d.SCHOOL_NAME");
    return q;
}

QStringList LeaScope::selpaRegions(Database& db, int districtId, const QString& ownRegion)
{
    // There is no year filter, so a region may come back more than once, which an IN list
    // tolerates.
    Recordset rs = clsDataAccess::read(
        db, "SELECT SELPA_AU_REGION FROM TKM_LEAS WHERE LEA_TYPE = 5 AND SCHOOL_DISTRICT_ID = ? AND STAT_TYPE = 'OPEN'",
        {districtId});
    QStringList regions;
    rs.forEachRow([&](Recordset& r) { regions << r.value(0).toString(); });
    // Keeps the list from ever being empty, so the IN clause has at least one value.
    if (regions.isEmpty())
        regions << ownRegion;
    return regions;
}

SqlQuery LeaScope::build(Database& db, const clsGlobalParam& logon, const clsGlobalParam& window)
{
    const QStringList regions = selpaByRegions(logon) ? selpaRegions(db, window.DistrictID, logon.AURegion)
                                                      : QStringList();
    return query(logon, window, regions);
}
