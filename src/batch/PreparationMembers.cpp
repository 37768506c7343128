/*
 * Prepares a calculated table for one form and returns the condition and values that select the
 * rows to calculate. prepare is the entry point and dispatches on the form number. Some forms have
 * their rows deleted and inserted again from entry tables or worksheets joined to TKM_LEAS; the
 * others keep their rows and just get a selection. The SQL is assembled from shared column, value
 * and key fragments, so the order of columns, expressions and bound values must agree across them.
 */
#include "batch/PreparationMembers.h"

#include "batch/BaseRevenueArgs.h"
#include "data/Database.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>

namespace {

// Columns a member inserts beyond the six of the base row, and the values the
// selection takes for them (b: the entry table or worksheet).
struct Extra {
    // Both strings start with a comma, or are empty, so that they can follow the base lists
    // directly. INSERT matches by position: the two must name the same number of items in the same
    // order.
    const char* columns;
    const char* values;
};

// Empty strings leave the statement with the six base columns.
const Extra kNone = {"", ""};
// Kindergarten and grades 1 to 3 are added into one span: 20.5 and 60 give a GKto3 of 80.5. In SQL
// a null in either one makes the sum null.
const Extra kSpans = {", GKto3, G4to6ADA, G7to8, G9to12",
                      ", (b.GKinderADA + b.GG1to3ADA), b.GG4to6ADA, b.GG7to8ADA, b.GG9to12ADA"};
// Five sets of the same four spans: one without a suffix, then those numbered 1 to 4. GKto31 is
// thus the GKto3 span of set 1. That makes 20 columns and 20 values.
const Extra kTrackSpans = {
    ", GKto3, G4to6ADA, G7to8, G9to12, GKto31, G4to6ADA1, G7to81, G9to121, GKto32, G4to6ADA2, G7to82, G9to122, "
    "GKto33, G4to6ADA3, G7to83, G9to123, GKto34, G4to6ADA4, G7to84, G9to124",
    ", (b.GKinderADA + b.GG1to3ADA), b.GG4to6ADA, b.GG7to8ADA, b.GG9to12ADA, (b.GKinderADA1 + b.GG1to3ADA1), "
    "b.GG4to6ADA1, b.GG7to8ADA1, b.GG9to12ADA1, (b.GKinderADA2 + b.GG1to3ADA2), b.GG4to6ADA2, b.GG7to8ADA2, "
    "b.GG9to12ADA2, (b.GKinderADA3 + b.GG1to3ADA3), b.GG4to6ADA3, b.GG7to8ADA3, b.GG9to12ADA3, "
    "(b.GKinderADA4 + b.GG1to3ADA4), b.GG4to6ADA4, b.GG7to8ADA4, b.GG9to12ADA4"};
// The three residence variants carry the same four facts, but the target and worksheet columns are
// spelled differently.
const Extra kResidence = {", RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, Res_County_Name, Res_School_District_Name",
                          ", b.RES_COUNTY_ID, b.RES_SCHOOL_DISTRICT_ID, b.Res_County_Name, b.Res_School_District_Name"};
const Extra kResidenceShort = {", RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, resCountyname, resSchoolDistname",
                               ", b.RES_COUNTY_ID, b.RES_SCHOOL_DISTRICT_ID, b.ResCountyName, b.ResSchoolDistName"};
// Here the district stands before the county in both lists, so the positions still agree.
const Extra kResidenceDistrictFirst = {
    ", RES_SCHOOL_DISTRICT_ID, RES_COUNTY_ID, res_county_name, res_school_district_name",
    ", b.RES_SCHOOL_DISTRICT_ID, b.RES_COUNTY_ID, b.Res_County_Name, b.Res_School_District_Name"};

// A member whose base rows come, one per row of one table, from the school's
// rows of an entry table or worksheet (b) joined to its open charter LEA row (a).
struct SchoolMember {
    // Matched against the Intfrmno of the arguments.
    int formNo;
    // Resolved through the catalogue before use, not written into the SQL as it stands.
    const char* source;
    const char* condition; // further conditions on b, or empty
    // Points to one of the constants above, which live as long as the program, so nothing has to
    // free it.
    const Extra* extra;
};

// Each form number appears once, and prepare stops at the first match, so a second entry for a
// form would never be reached. Forms may share a source and condition: 300 and 305 select the same
// school rows for different tables.
const SchoolMember kSchoolMembers[] = {
    // days-of-operation factors and worksheets by track
    {300, "ATT_CS_BG_U", "b.FORM_NO = 45 AND b.TYPE = 2", &kNone},
    {301, "ATT_CS_BG_U", "b.FORM_NO = 43 AND b.TYPE = 2", &kNone},
    {302, "ATT_CS_RL", "", &kNone},
    {303, "AttCsBgCoe", "", &kNone},
    {305, "ATT_CS_BG_U", "b.FORM_NO = 45 AND b.TYPE = 2", &kNone},
    {304, "ATT_CS_BG_U", "b.FORM_NO = 43 AND b.TYPE = 2", &kNone},
    {306, "ATT_CS_RL", "", &kNone},
    {307, "AttCsBgCoe", "", &kNone},
    // funding by track from the worksheets by track
    {309, "ADATrackBGU", "", &kTrackSpans},
    {308, "ADATrackEHS", "", &kTrackSpans},
    {310, "ADATrackBGCOE", "", &kTrackSpans},
    {313, "ADATrackBGU", "", &kTrackSpans},
    {312, "ADATrackEHS", "", &kTrackSpans},
    {315, "ADATrackBGCOE", "", &kTrackSpans},
    // block-grant ADA worksheets
    {54, "ATT_CS_BG_U", "b.FORM_NO = 43 AND b.TYPE = 1", &kNone},
    {60, "ATT_CS_BG_U", "b.FORM_NO = 45 AND b.TYPE = 1", &kNone},
    {69, "ATT_CS_BG_U", "b.FORM_NO = 45 AND b.TYPE = 11", &kNone},
    // revenue-limit and county worksheets, residence details
    {11, "ATT_CS_RL", "", &kNone},
    {12, "ATT_CS_RL", "", &kNone},
    {53, "AttCsBgCoe", "", &kNone},
    {71, "AttCsBgCoeAda", "", &kResidence},
    {317, "CS_BA", "", &kResidence},
    {74, "AttCoeCHCcSe", "", &kResidenceShort},
    {75, "AttCsBgCoeAda", "", &kResidenceDistrictFirst},
    // block-grant funding from one worksheet
    {4, "ADACoe", "", &kSpans},
    {18, "ADAEhs", "", &kSpans},
    {3, "ADAEhs", "", &kSpans},
    {8, "ADACoe", "", &kSpans},
};

// The order here must stay in step with kBaseValues. The period is taken from b, because the LEA
// row a is joined by key and year alone.
const char* const kBaseColumns = "FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME";
const char* const kBaseValues = "a.FISCAL_YEAR, b.PERIOD_ID, a.COUNTY_ID, a.SCHOOL_DISTRICT_ID, a.SCHOOL_ID, a.SCHOOL_NAME";
const char* const kOpenCharter = "a.STAT_TYPE = 'OPEN' AND a.CHARTER_ID = 'Y'";
// The placeholders are filled by schoolKeyValues in exactly this order: year, period, district,
// county, school. insertFromResidentWorksheets replaces the period test by its literal text, so a
// change to that wording must be made there too.
const char* const kSchoolKeys =
    "a.FISCAL_YEAR = ? AND b.PERIOD_ID = ? AND a.SCHOOL_DISTRICT_ID = ? AND a.COUNTY_ID = ? AND a.SCHOOL_ID = ?";

QString joinOn(const QString& source, const char* alias, const char* by)
{
    // For the arguments ADAEhs, b and SCHOOL_ID this reads: INNER JOIN "ADAEhs" AS b ON
    // (a.SCHOOL_ID = b.SCHOOL_ID AND a.FISCAL_YEAR = b.FISCAL_YEAR). The period is not joined, so
    // the WHERE clause has to fix it.
    return QStringLiteral(" INNER JOIN \"%1\" AS %2 ON (a.%3 = %2.%3 AND a.FISCAL_YEAR = %2.FISCAL_YEAR)")
        .arg(source, QLatin1String(alias), QLatin1String(by));
}

QVariantList schoolKeyValues(const LeaKey& key)
{
    return {key.year, key.period, key.district, key.county, key.school};
}

bool oneOf(int formNo, std::initializer_list<int> numbers)
{
    return std::find(numbers.begin(), numbers.end(), formNo) != numbers.end();
}

// Runs the delete of the step's rows (the school's, or with bySchool false every
// school's of the district).
void deleteRows(Database& db, const QString& table, const LeaKey& key, bool bySchool)
{
    // The clause and its values take the same bySchool flag; different flags would leave
    // placeholders and values out of step.
    db.execute("DELETE FROM \"" + table + "\" WHERE " + LeaKey::clause(bySchool), key.values(bySchool));
}

void insertFromSchoolRows(Database& db, const QString& table, const SchoolMember& m, const LeaKey& key)
{
    // With no catalogue name for the source nothing is inserted. prepare has deleted the old rows
    // by then, so the school has no rows for this form.
    const QString source = db.catalogueName(QLatin1String(m.source));
    if (source.isEmpty())
        return;
    QString where = QLatin1String(kOpenCharter);
    // Tests the first character, so an empty condition adds no dangling AND.
    if (*m.condition)
        where += QStringLiteral(" AND ") + QLatin1String(m.condition);
    // The only placeholders are those of kSchoolKeys at the end, so the key values alone are
    // bound.
    db.execute("INSERT INTO \"" + table + "\" (" + kBaseColumns + m.extra->columns + ") SELECT " + kBaseValues +
                   m.extra->values + " FROM TKM_LEAS AS a" + joinOn(source, "b", "SCHOOL_ID") + " WHERE " + where +
                   " AND " + kSchoolKeys,
               schoolKeyValues(key));
}

// Members 51 and 34: from the resident worksheet, the non-resident one or both,
// by which of them hold rows for the school.
void insertFromResidentWorksheets(Database& db, const QString& table, int formNo, const LeaKey& key)
{
    const QString resident = db.catalogueName(QStringLiteral("ADABguR"));
    const QString nonResident = db.catalogueName(QStringLiteral("ADABguNR"));
    // A worksheet without a catalogue name counts as 0 rows, which steers the choice below to the
    // other one.
    auto rowsOf = [&](const QString& worksheet) {
        return worksheet.isEmpty() ? 0
                                   : db.scalar("SELECT COUNT(*) FROM \"" + worksheet + "\" WHERE " +
                                                   LeaKey::rowClause(),
                                               key.rowValues())
                                         .toInt();
    };
    const int residentRows = rowsOf(resident);
    const int nonResidentRows = rowsOf(nonResident);
    // Form 51 stores resident and non-resident ADA in separate columns, form 34 their total. With
    // 30 resident and 12 non-resident in the first span, 51 gets GKto3R 30 and GKto3NR 12, while
    // 34 gets GKto3 42.
    const bool apart = formNo == 51;
    const QString residentSpans = QStringLiteral("GKto3R, G4to6R, G7to8R, G9to12R");
    const QString nonResidentSpans = QStringLiteral("GKto3NR, G4to6NR, G7to8NR, G9to12NR");
    const QString totals = QStringLiteral("GKto3, G4to6ADA, G7to8, G9to12");
    const QString oneSet = QStringLiteral("(b.GKinderADA + b.GG1to3ADA), b.GG4to6ADA, b.GG7to8ADA, b.GG9to12ADA");
    QString columns, values, from;
    QString period = QStringLiteral("b.PERIOD_ID = ?");
    // A school with rows in just one worksheet needs a statement of its own: an inner join to the
    // other worksheet would find no partner and drop the school.
    if (residentRows > 0 && nonResidentRows == 0) {
        columns = apart ? residentSpans : totals;
        values = oneSet;
        from = joinOn(resident, "b", "SCHOOL_ID");
    } else if (nonResidentRows > 0 && residentRows == 0) {
        columns = apart ? nonResidentSpans : totals;
        values = oneSet;
        // The non-resident worksheet is joined under the alias b here, so the base values, the
        // spans in oneSet and the key conditions work unchanged.
        from = joinOn(nonResident, "b", "SCHOOL_ID");
    } else {
        // Reached when both worksheets hold rows or neither does. With neither, the join below
        // yields nothing; without both names it cannot be written at all.
        if (resident.isEmpty() || nonResident.isEmpty())
            return;
        columns = apart ? residentSpans + ", " + nonResidentSpans : totals;
        values = apart ? oneSet + ", (c.GKinderADA + c.GG1to3ADA), c.GG4to6ADA, c.GG7to8ADA, c.GG9to12ADA"
                       : QStringLiteral("(b.GKinderADA + b.GG1to3ADA + c.GKinderADA + c.GG1to3ADA), "
                                        "(b.GG4to6ADA + c.GG4to6ADA), (b.GG7to8ADA + c.GG7to8ADA), "
                                        "(b.GG9to12ADA + c.GG9to12ADA)");
        from = joinOn(resident, "b", "SCHOOL_ID") + joinOn(nonResident, "c", "SCHOOL_ID");
        // The joins match school and year only. Tying c to b's period prevents a row of this
        // period from being paired with the other worksheet's rows of other periods.
        period = QStringLiteral("b.PERIOD_ID = c.PERIOD_ID AND b.PERIOD_ID = ?");
    }
    QString keys = QLatin1String(kSchoolKeys);
    // The replacement contains one placeholder in the same place, so schoolKeyValues still fits.
    keys.replace(QStringLiteral("b.PERIOD_ID = ?"), period);
    db.execute("INSERT INTO \"" + table + "\" (" + kBaseColumns + ", " + columns + ") SELECT " + kBaseValues + ", " +
                   values + " FROM TKM_LEAS AS a" + from + " WHERE " + kOpenCharter + " AND " + keys,
               schoolKeyValues(key));
}

// Member 52: one row per line key of the county charter revenue limit, its ADA
// and the classroom-based ADA included in it.
void insertAdaAdjustments(Database& db, const QString& table, const LeaKey& key)
{
    const QString source = db.catalogueName(QStringLiteral("SciCs"));
    if (source.isEmpty())
        return;
    // The order of this list fixes the line keys, so inserting or moving an entry renumbers the
    // lines after it. The 22 entries give two lines each, A-1 to A-44. The part after # is a
    // suffix that belongs behind the grade span in the column name.
    static const char* const programs[] = {"CountySchoolTuitionFund",   "JuvenileHallsHomesCamps",
                                           "CountyGroupHomeInstitutionPupils", "CommunitySchoolsPupils#1",
                                           "CommunitySchoolsPupils#2",  "CommunitySchoolsPupils#3",
                                           "OpportunitySchools",        "SpecializedSchools",
                                           "TechAGNationalResource",    "ADAStudentsFamstep",
                                           "MandatoryExpelledPupils",   "AllOtherPupils",
                                           "Th5hourADA#1",              "Th6hourADA#1",
                                           "Th5hourADA#2",              "Th6hourADA#2",
                                           "ROCP",                      "AdultsCorrectionalFacilities",
                                           "HandicappedAdults",         "Adults",
                                           "ADAIncludedROCP",           "ADAIncludedAdults"};
    // The line key's placeholder stands in the SELECT list, ahead of those in the WHERE clause, so
    // its value must be bound first.
    const QString head = "INSERT INTO \"" + table +
                         "\" (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, AdaAdjustmentKey, "
                         "SCHOOL_NAME, TotalReportedADA, ClassTotalReportedADA) SELECT a.FISCAL_YEAR, b.PERIOD_ID, "
                         "a.COUNTY_ID, a.SCHOOL_DISTRICT_ID, a.SCHOOL_ID, ?, a.SCHOOL_NAME, ";
    const QString tail = " FROM TKM_LEAS AS a" + joinOn(source, "b", "SCHOOL_ID") + " WHERE " + kOpenCharter +
                         " AND " + kSchoolKeys;
    int line = 0;
    for (const char* program : programs) {
        const QStringList parts = QString::fromLatin1(program).split(QLatin1Char('#'));
        const QString suffix = parts.size() > 1 ? parts[1] : QString();
        for (const char* column : {"Elementary", "High"}) {
            // The fourth entry, CommunitySchoolsPupils#1, gives CommunitySchoolsPupilsElementary1
            // as line A-7 and CommunitySchoolsPupilsHigh1 as line A-8. The classroom-based column
            // has the same name with Class in front.
            const QString name = parts[0] + QLatin1String(column) + suffix;
            const QString lineKey = QStringLiteral("A-%1").arg(++line);
            db.execute(head + "b." + name + ", b.Class" + name + tail, QVariantList{lineKey} + schoolKeyValues(key));
        }
    }
}

const char* const kDistrictResidenceColumns = "FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                              "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, RES_COUNTY_NAME, "
                                              "RES_SCHOOL_DISTRICT_NAME";
const char* const kResidenceValues =
    "b.RES_COUNTY_ID, b.RES_SCHOOL_DISTRICT_ID, b.Res_County_Name, b.RES_SCHOOL_DISTRICT_NAME";

// Member 7: one row per district of residence the district reports on the
// court-ordered transfer form.
void insertBasicAidChoice(Database& db, const QString& table, const LeaKey& key)
{
    const QString source = db.catalogueName(QStringLiteral("ATT_SD_BS"));
    if (source.isEmpty())
        return;
    // Joined by district instead of school and limited to LEA type 3, so the form's rows come from
    // the district's own LEA row. No school is bound, hence four values.
    db.execute("INSERT INTO \"" + table + "\" (" + kDistrictResidenceColumns +
                   ") SELECT a.FISCAL_YEAR, b.PERIOD_ID, a.COUNTY_ID, a.SCHOOL_DISTRICT_ID, a.SCHOOL_ID, " +
                   kResidenceValues + " FROM TKM_LEAS AS a" + joinOn(source, "b", "SCHOOL_DISTRICT_ID") +
                   " WHERE a.STAT_TYPE = 'OPEN' AND a.LEA_TYPE = 3 AND a.FISCAL_YEAR = ? AND b.PERIOD_ID = ? AND "
                   "a.SCHOOL_DISTRICT_ID = ? AND a.COUNTY_ID = ?",
               QVariantList{key.year, key.period, key.district, key.county});
}

// Member 318: one row per distinct district of residence of the basic aid
// supplement worksheets: the district's own, or, when the district is another's
// denied LEA, those of the schools of the district and of the schools naming it.
void insertBasicAidSupplement(Database& db, const QString& table, const LeaKey& key, int denialCode)
{
    const QString source = db.catalogueName(QStringLiteral("AdaCsBa"));
    if (source.isEmpty())
        return;
    // The school id is written as 0, so DISTINCT can fold the rows of several schools together:
    // two schools reporting the same district of residence give one row.
    const QString head = "INSERT INTO \"" + table + "\" (" + kDistrictResidenceColumns +
                         ") SELECT DISTINCT a.FISCAL_YEAR, b.PERIOD_ID, a.COUNTY_ID, ";
    // Equality is how the step's selection signals that the district's own worksheets are wanted;
    // a different code stands for a denied charter school's district.
    if (key.district == denialCode) {
        db.execute(head + "a.SCHOOL_DISTRICT_ID, 0, " + kResidenceValues + " FROM TKM_LEAS AS a" +
                       joinOn(source, "b", "SCHOOL_DISTRICT_ID") +
                       " WHERE a.STAT_TYPE = 'OPEN' AND a.LEA_TYPE = 3 AND a.FISCAL_YEAR = ? AND b.PERIOD_ID = ? "
                       "AND a.SCHOOL_DISTRICT_ID = ? AND a.COUNTY_ID = ?",
                   QVariantList{key.year, key.period, key.district, key.county});
        return;
    }
    // The first placeholder is the district id to store, so rows taken from schools of other
    // districts are still filed under the district being run. This is why key.district is bound
    // three times: once in the SELECT list and twice in the OR condition.
    db.execute(head + "?, 0, " + kResidenceValues + " FROM TKM_LEAS AS a INNER JOIN \"" + source +
                   "\" AS b ON ((a.SCHOOL_DISTRICT_ID = b.SCHOOL_DISTRICT_ID OR a.DeniedLEA = b.SCHOOL_DISTRICT_ID) "
                   "AND a.FISCAL_YEAR = b.FISCAL_YEAR) WHERE a.STAT_TYPE = 'OPEN' AND a.LEA_TYPE = 4 AND "
                   "a.FISCAL_YEAR = ? AND b.PERIOD_ID = ? AND (a.SCHOOL_DISTRICT_ID = ? OR a.DeniedLEA = ?) AND "
                   "a.COUNTY_ID = ?",
               QVariantList{key.district, key.year, key.period, key.district, key.district, key.county});
}

PreparationSelection ofRows(const LeaKey& key, bool bySchool, bool rebuilds)
{
    // Clause and values are made from one flag, so they always agree; forms that add a condition
    // append their value after these.
    return {LeaKey::clause(bySchool), key.values(bySchool), rebuilds};
}

} // namespace

bool PreparationMembers::schoolLevel(int formNo)
{
    // Answers from its own list of form numbers, which prepare does not consult; a number that is
    // not listed gives false.
    return oneOf(formNo, {3, 4, 8, 11, 12, 18, 34, 36, 37, 51, 52, 53, 54, 60, 64, 66, 69, 71, 74, 75});
}

PreparationSelection PreparationMembers::prepare(Database& db, const QString& table, const BaseRevenueArgs& args,
                                                 const LeaKey& key, bool charterBatch)
{
    const int formNo = args.Intfrmno;
    // Table-driven forms are tried first. The delete must precede the insert, or the new rows
    // would be removed along with the old ones.
    for (const SchoolMember& m : kSchoolMembers)
        if (m.formNo == formNo) {
            deleteRows(db, table, key, true);
            insertFromSchoolRows(db, table, m, key);
            return ofRows(key, true, true);
        }
    // These forms are also rebuilt per school, but their statements do not fit the pattern of the
    // member table.
    if (formNo == 51 || formNo == 34 || formNo == 52) {
        deleteRows(db, table, key, true);
        if (formNo == 52)
            insertAdaAdjustments(db, table, key);
        else
            insertFromResidentWorksheets(db, table, formNo, key);
        return ofRows(key, true, true);
    }
    // Rebuilt per district: the delete covers the rows of every school of the district, including
    // those stored under school id 0 by form 318.
    if (formNo == 7 || formNo == 318) {
        deleteRows(db, table, key, false);
        if (formNo == 7)
            insertBasicAidChoice(db, table, key);
        else
            insertBasicAidSupplement(db, table, key, args.DenialCode);
        return ofRows(key, false, true);
    }
    // From here on no rows are deleted or inserted. The selection starts with the school's rows,
    // and the cases narrow or replace it.
    PreparationSelection s = ofRows(key, true, false);
    switch (formNo) {
    case 66:
        // The added placeholder comes last in the clause, so its value is appended last. The same
        // holds for the ROP conditions below.
        s.where += QStringLiteral(" AND TYPE = ?");
        s.params << args.FeFhType;
        return s;
    case 64:
        return s;
    case 32:
    case 33:
        // Covers the rows of the whole district for one ROC/P instead of one school's.
        s = ofRows(key, false, false);
        s.where += QStringLiteral(" AND ROP = ?");
        s.params << args.lngRocp;
        return s;
    case 31:
    case 36:
        // Form 31 selects with the district-level key, form 36 keeps the school's; both then
        // narrow to one ROC/P and its district.
        if (formNo == 31)
            s = ofRows(key.atDistrict(), true, false);
        s.where += QStringLiteral(" AND ROP = ? AND ROP_DISTRICT = ?");
        s.params << args.lngRocp << args.lngRocpDist;
        return s;
    case 37:
    case 63:
        // In a charter batch these two forms are selected by school and county without the
        // district id. In other batches they leave the switch and use the district-level
        // selection.
        if (charterBatch)
            return {QStringLiteral("FISCAL_YEAR = ? AND PERIOD_ID = ? AND SCHOOL_ID = ? AND COUNTY_ID = ?"),
                    {key.year, key.period, key.school, key.county},
                    false};
        break;
    default:
        break;
    }
    // The default for all forms not handled above: the rows of the district-level key, with no
    // rebuild.
    return ofRows(key.atDistrict(), true, false);
}
