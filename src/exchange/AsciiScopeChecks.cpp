/*
 * Refuses an imported section as soon as one of its rows names an LEA the logged-on user may not
 * touch. For each row, check() first compares the row's own county, district and school with the
 * logon by user group, then walks the row's columns and looks up the named LEAs through leas_. The
 * column checks lean on that order: for tables not keyed by a SELPA they query the user's county,
 * which the first step has already matched to the row. Nothing is collected, as the first breach
 * throws AsciiImportRefusal with the row's line.
 */
#include "exchange/AsciiScopeChecks.h"

#include "app/clsGlobalParam.h"
#include "data/ShortValue.h"
#include "exchange/AsciiDataFile.h"
#include "exchange/AsciiTables.h"

namespace {
bool isOneOf(const QString& name, std::initializer_list<const char*> names, bool ignoreCase)
{
    for (const char* n : names)
        if (name.compare(QLatin1String(n), ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0)
            return true;
    return false;
}

// A null value or text that is no number gives 0, the number the residence lookups below use for
// an LEA row without a school.
int number(const QVariant& v)
{
    return v.toInt();
}

// The tables whose residence county and district are checked.
bool residenceTable(const QString& t, bool withCharterBlockGrant)
{
    // ATT_CS_BG_U counts only on request: its residence ids are checked, but its residence names
    // are not.
    return isOneOf(t, {"AECOE", "BASICAID", "TAX", "TAXMISC", "ATTCOECCSE", "ATTCOECHCCSE"}, true) ||
           isOneOf(t, {"ATT_SD_BS", "ATT_SD_SUPP", "CS_BA"}, false) ||
           (withCharterBlockGrant && t.compare(QLatin1String("ATT_CS_BG_U"), Qt::CaseInsensitive) == 0);
}
}

AsciiScopeChecks::AsciiScopeChecks(Database& db, const clsGlobalParam& logon)
    : logon_(logon), leas_(db, logon.ReportYear)
{
}

void AsciiScopeChecks::check(const AsciiSection& section) const
{
    Recordset rs = section.rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        if (logon_.LogonUserGroup == 7 && section.table.toUpper() == QLatin1String("SPEDTAXALLOC"))
            throw AsciiImportRefusal(QStringLiteral("Line %1: a county auditor cannot import %2.")
                                         .arg(section.lineOf(rs)).arg(section.table));
        checkOwnLea(section, rs);
        checkColumns(section, rs);
    }
}

void AsciiScopeChecks::checkOwnLea(const AsciiSection& s, const Recordset& rs) const
{
    const int county = number(rowValue(rs, "COUNTY_ID"));
    const int district = number(rowValue(rs, "SCHOOL_DISTRICT_ID"));
    const int school = number(rowValue(rs, "SCHOOL_ID"));
    bool inScope = false;
    if (AsciiTables::isSelpaTable(s.table)) {
        // Special-education rows belong to a SELPA: its own user, or the county office of its county.
        const bool isSelpa = leas_.exists("LEA_TYPE = 5 and SCHOOL_DISTRICT_ID = ? and SCHOOL_ID = ?", {district, school});
        // Other groups keep inScope false, so groups 3, 4 and 7 can import no row of these tables.
        // A group 5 row must equal the logon's district and school and also be an open LEA of type
        // 5.
        if (logon_.LogonUserGroup == 5)
            inScope = isSelpa && district == logon_.lnglogonDistrict && school == logon_.lnglogonSchool;
        else if (logon_.LogonUserGroup == 2)
            inScope = leas_.exists("LEA_TYPE = 5 and SCHOOL_DISTRICT_ID = ? and SCHOOL_ID = ? and (COUNTY_ID = ? or AU_COUNTY = ?)",
                                   {district, school, logon_.CountyID, logon_.CountyID});
    } else {
        // Narrower groups compare more ids: with logon 10-12345-0, group 2 accepts 10-99999-7,
        // group 3 accepts 10-12345-7 but not 10-99999-7, and group 4 accepts 10-12345-0 alone.
        switch (logon_.LogonUserGroup) {
        case 2:
        case 7:
            inScope = county == logon_.CountyID;
            break;
        case 3:
            inScope = county == logon_.CountyID && district == logon_.lnglogonDistrict;
            break;
        case 4:
            inScope = county == logon_.CountyID && district == logon_.lnglogonDistrict && school == logon_.lnglogonSchool;
            break;
        default:
            break;
        }
    }
    if (!inScope)
        throw AsciiImportRefusal(QStringLiteral("Line %1: LEA %2-%3-%4 lies outside your scope.")
                                     .arg(s.lineOf(rs)).arg(county).arg(district).arg(school));
}

void AsciiScopeChecks::checkColumns(const AsciiSection& s, const Recordset& rs) const
{
    const QString& t = s.table;
    const int group = logon_.LogonUserGroup;
    const int county = logon_.CountyID;
    const bool selpa = AsciiTables::isSelpaTable(t);
    const bool supp = t == QLatin1String("ATT_SD_SUPP");
    const QString suppList = supp ? QStringLiteral(" and EXCEPTION_ATT_SUPP_LIST = -1") : QString();
    const int rowDistrict = number(rowValue(rs, "SCHOOL_DISTRICT_ID"));
    const int resCounty = number(rowValue(rs, "RES_COUNTY_ID"));
    const int resDistrict = number(rowValue(rs, "RES_SCHOOL_DISTRICT_ID"));
    // Always throws, so the branches below need no return after calling it, and the first failing
    // column in field order is the one reported.
    auto fail = [&](const QString& column, const QVariant& v, const char* why) {
        throw AsciiImportRefusal(QStringLiteral("Line %1: %2 %3 %4.")
                                     .arg(s.lineOf(rs)).arg(column, shortValue(v.toString()), QString::fromLatin1(why)));
    };

    for (int k = 0; k < rs.fieldCount(); ++k) {
        const QString column = rs.field(k).name;
        const QVariant v = rs.value(k);
        // An empty column is skipped here, but its siblings may still read it: an empty
        // RES_COUNTY_ID becomes 0 in resCounty, and a filled residence name is then looked up
        // under county 0.
        if (!v.isValid())
            continue;
        const QString upper = column.toUpper();
        if (column == QLatin1String("COUNTY_ID") && !selpa) {
            // The lookup uses the logon's county, not the cell: checkOwnLea() has already made the
            // two equal for these tables. What remains to prove is that the county has an open LEA
            // row of type 2.
            if (!leas_.exists("LEA_TYPE = 2 and COUNTY_ID = ?", {county}))
                fail(column, v, "has no open county office");
        } else if (column == QLatin1String("SCHOOL_DISTRICT_ID") && !selpa) {
            const QVariantList inCounty{number(v), county};
            if (!leas_.exists(QStringLiteral("SCHOOL_DISTRICT_ID = ? and COUNTY_ID = ?") +
                                  (supp ? QStringLiteral(" and EXCEPTION_ATT_SUPP = -1") : QString()),
                              inCounty))
                fail(column, v, "is not an open district of your county that reports this program");
            // The list holds the tables exempt from this test. In any other table a district with
            // CS_BA_CHARTER_FILL_BY_DIST set is refused, so a new table falls under the refusal
            // until it is named here.
            if (!isOneOf(t, {"ATT_SD", "CS_BA", "BRL_SD_CSP_NEW", "SE_RURUV_ROCPH", "GATE_ALL", "BRL_SD_NSCHS_ADA",
                             "BRL_SD_NSES_ADA", "BRL_SD_NSHS_ADA"}, false) &&
                leas_.exists("SCHOOL_DISTRICT_ID = ? and COUNTY_ID = ? and CS_BA_CHARTER_FILL_BY_DIST = -1", inCounty))
                fail(column, v, "fills in its charter school's data, which this program cannot carry");
            if (t == QLatin1String("ATT_SD_BS") &&
                !leas_.exists("SCHOOL_DISTRICT_ID = ? and COUNTY_ID = ? and IS_BASIC_AID_CHOICE = -1", inCounty))
                fail(column, v, "is not a basic-aid choice district");
        } else if (column == QLatin1String("SCHOOL_ID")) {
            const int school = number(v);
            // Group 3 takes the district from the logon's DistrictID, other groups from the row.
            // Only the first two tests below use this value; the later ones query rowDistrict.
            const int district = group == 3 ? logon_.DistrictID : rowDistrict;
            const bool countyOrDistrict = group == 2 || group == 3;
            if (isOneOf(t, {"ATT_CS_RL", "ATT_CS_BG_U", "EDS_CS"}, false) || isOneOf(t, {"SCICS", "ATTCSBGCOE"}, true)) {
                if (!leas_.exists("SCHOOL_ID = ? and COUNTY_ID = ? and SCHOOL_DISTRICT_ID = ?", {school, county, district}))
                    fail(column, v, "is not an open school of the district");
            } else if (upper == QLatin1String("GATE") && school != 0) {
                // Reached only for a nonzero school. A GATE row with school 0 matches none of the
                // later table tests either, so its SCHOOL_ID passes without a lookup.
                if (!countyOrDistrict ||
                    !leas_.exists("LEA_TYPE = 4 and CHARTER_ID = 'Y' and SCHOOL_ID = ? and COUNTY_ID = ? and SCHOOL_DISTRICT_ID = ?",
                                  {school, county, district}))
                    fail(column, v, "is not an open charter school of the district");
            } else if (isOneOf(t, {"BRL_SD_NSES_ADA", "BRL_SD_NSHS_ADA"}, false)) {
                if (!countyOrDistrict ||
                    !leas_.exists("LEA_TYPE = 4 and CHARTER_ID = 'N' and SCHOOL_ID = ? and SCHOOL_DISTRICT_ID = ?"
                                  " and COUNTY_ID = ? and EXCEPTION_SD_SCH_2501 = -1",
                                  {school, rowDistrict, county}))
                    fail(column, v, "is not an open necessary small school of the district");
            } else if (t == QLatin1String("BRL_SD_NSCHS_ADA") ||
                       (group == 3 && isOneOf(t, {"SELPAADAALLOC", "SPEDTAXALLOC"}, false))) {
                // Group 3 must be caught here for SELPAADAALLOC and SPEDTAXALLOC, with ordinary
                // schools of LEA type 4; the next branch would refuse it, as it accepts group 2
                // alone.
                if (!countyOrDistrict ||
                    !leas_.exists("LEA_TYPE = 4 and CHARTER_ID = 'N' and SCHOOL_ID = ? and SCHOOL_DISTRICT_ID = ? and COUNTY_ID = ?",
                                  {school, rowDistrict, county}))
                    fail(column, v, "is not an open school of the district");
            } else if (isOneOf(t, {"SELPAADAALLOC", "SPEDTAXALLOC"}, false)) {
                if (group != 2 ||
                    !leas_.exists("LEA_TYPE = 5 and SCHOOL_ID = ? and SCHOOL_DISTRICT_ID = ? and COUNTY_ID = ?",
                                  {school, rowDistrict, county}))
                    fail(column, v, "is not an open SELPA of the district");
            }
        } else if (column == QLatin1String("RES_COUNTY_ID") && residenceTable(t, true)) {
            // suppList narrows ATT_SD_SUPP to LEA rows flagged EXCEPTION_ATT_SUPP_LIST; for other
            // tables it is empty and the query stays as written.
            if (!leas_.exists(QStringLiteral("COUNTY_ID = ?") + suppList, {number(v)}))
                fail(column, v, "is not an open county");
        } else if ((column == QLatin1String("RES_COUNTY_NAME") || upper == QLatin1String("RESCOUNTYNAME")) &&
                   residenceTable(t, false)) {
            // Name and id must agree on one open LEA row with school 0, so a valid name beside
            // another county's id is refused.
            if (!leas_.exists(QStringLiteral("SCHOOL_ID = 0 and COUNTY_ID = ? and COUNTY_NAME = ?") + suppList,
                              {resCounty, trimmedText(v)}))
                fail(column, v, "does not name the county of residence");
        } else if (column == QLatin1String("RES_SCHOOL_DISTRICT_ID")) {
            if (isOneOf(t, {"SELPAADAALLOC", "SPEDTAXALLOC"}, false)) {
                // For these two tables the column names a SELPA in the logon's county, so
                // RES_COUNTY_ID plays no part.
                if (!leas_.exists("LEA_TYPE = 5 and SCHOOL_DISTRICT_ID = ? and COUNTY_ID = ?", {number(v), county}))
                    fail(column, v, "is not an open SELPA of your county");
            } else if (residenceTable(t, true) &&
                       !leas_.exists(QStringLiteral("SCHOOL_ID = 0 and COUNTY_ID = ? and SCHOOL_DISTRICT_ID = ?") + suppList,
                                     {resCounty, number(v)})) {
                fail(column, v, "is not an open district of the county of residence");
            }
        } else if ((column == QLatin1String("RES_SCHOOL_DISTRICT_NAME") || upper == QLatin1String("RESSCHOOLDISTNAME")) &&
                   residenceTable(t, false)) {
            if (!leas_.exists(QStringLiteral("SCHOOL_ID = 0 and SCHOOL_DISTRICT_ID = ? and SCHOOL_DISTRICT_NAME = ?") + suppList,
                              {resDistrict, trimmedText(v)}))
                fail(column, v, "does not name the district of residence");
        }
    }
}
