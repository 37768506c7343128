/*
 * Builds and runs the SELECT statements behind the pick lists of counties, districts and schools.
 * Which rows a list offers depends on scope_, chiefly its form number, county, district, report
 * year and user group. A method collects conditions in a Query, whose values travel as bound
 * parameters, and passes it to run() or nonEmpty(). Through run() a list without rows is still a
 * Recordset; through nonEmpty() it becomes nullopt. Form and user combinations without a rule
 * mostly go through Query::none(), which keeps the columns but yields no rows.
 */
#include "data/LeaLookups.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"

#include <QStringList>

namespace {

const QString kOpen = QStringLiteral("STAT_TYPE = 'OPEN'");
const QString kDistrictLevel = QStringLiteral("SCHOOL_ID = 0");
// A test on the id's leading digits, not its value: 10 and 1045 are both dropped. A null id is
// dropped too, since the comparison is then null.
const QString kNotBeginning10 = QStringLiteral("CAST(SCHOOL_DISTRICT_ID AS TEXT) NOT LIKE '10%'");
const QString kHashedValue = QStringLiteral("Str(SCHOOL_DISTRICT_ID) || ':' || Str(SCHOOL_ID) AS HashedValue");

// A pick-list value that must hold a whole number.
int wholeNumber(const QVariant& v, const char* what)
{
    // Blank text fails the conversion as well, so callers that allow a missing value must ask
    // isEmptyValue first. "12.5" is refused, not rounded.
    bool ok = false;
    const QString text = v.toString().trimmed();
    const int n = text.toInt(&ok);
    if (!v.isValid() || !ok)
        throw DbError(QStringLiteral("The %1 \"%2\" is not a whole number.").arg(QString::fromLatin1(what), text));
    return n;
}

bool isEmptyValue(const QVariant& v)
{
    return !v.isValid() || v.toString().trimmed().isEmpty();
}

} // namespace

// One SELECT over a table with conditions and their bound values.
class LeaLookups::Query {
public:
    Query(QString columns, QString from = QStringLiteral("TKM_LEAS"), bool distinct = true)
        : columns_(std::move(columns)), from_(std::move(from)), distinct_(distinct) {}

    Query& where(const QString& condition, const QVariantList& values = {})
    {
        // The brackets keep an OR inside one condition from escaping the AND that joins them.
        // Values are appended in call order, which must match the order of the question marks, so
        // a condition and its values belong in the same call.
        conditions_ << "(" + condition + ")";
        params_ += values;
        return *this;
    }
    Query& orderBy(const QString& order)
    {
        // Replaces an earlier order rather than adding to it.
        order_ = order;
        return *this;
    }
    // A query for a case no rule defines: the columns with no rows.
    Query& none() { return where("0"); }

    QString sql() const
    {
        // Columns and table name are pasted in as SQL text and come before the conditions, so they
        // must not contain question marks of their own: params() holds just the values given to
        // where().
        QString s = QStringLiteral("SELECT ") + (distinct_ ? "DISTINCT " : "") + columns_ + " FROM " + from_;
        if (!conditions_.isEmpty())
            s += " WHERE " + conditions_.join(" AND ");
        if (!order_.isEmpty())
            s += " ORDER BY " + order_;
        return s;
    }
    const QVariantList& params() const { return params_; }

private:
    QString columns_, from_, order_;
    bool distinct_;
    QStringList conditions_;
    QVariantList params_;
};

Recordset LeaLookups::run(const Query& q)
{
    return clsDataAccess::read(db_, q.sql(), q.params());
}

std::optional<Recordset> LeaLookups::nonEmpty(const Query& q)
{
    Recordset rs = run(q);
    // Lets callers tell "nothing to offer" from a list without looking into the Recordset.
    if (rs.RecordCount() <= 0)
        return std::nullopt;
    return rs;
}

Recordset LeaLookups::getRS_CountyList()
{
    Query q("COUNTY_ID, COUNTY_NAME AS county");
    q.where(kOpen).where("LEA_TYPE = 2").where("FISCAL_YEAR = ?", {scope_.ReportYear});
    // At most one of these filters applies. Form 22 narrows the list to the scope's county just
    // for county 41; form 80 leaves the scope's own county out. Other forms get every open county
    // row of the report year.
    if (scope_.FormNo == 25)
        q.where("EXCEPTION_ATT_SUPP_LIST = -1");
    else if (scope_.FormNo == 22 && scope_.CountyID == 41)
        q.where("COUNTY_ID = ?", {scope_.CountyID});
    else if (scope_.FormNo == 80)
        q.where("COUNTY_ID <> ?", {scope_.CountyID});
    return run(q);
}

Recordset LeaLookups::getRS_Counties()
{
    // Form 29 looks the county up in opposite directions: in periods 1 and 2 it matches county_id
    // and returns loc_county_id, in other periods it matches loc_county_id and returns county_id.
    // Both name their columns countyid and COUNTY, unlike the query further down.
    if (scope_.FormNo == 29 && (scope_.ReportPeriod == 1 || scope_.ReportPeriod == 2))
        return run(Query("loc_county_id AS countyid, county_name AS COUNTY", "taxcoe")
                       .where("county_id = ?", {scope_.CountyID}));
    if (scope_.FormNo == 29)
        return run(Query("county_id AS countyid, county_name AS COUNTY", "taxcoe1")
                       .where("loc_county_id = ?", {scope_.CountyID}));
    Query q("COUNTY_ID, COUNTY_NAME");
    q.where(kOpen).where("LEA_TYPE = 2").where("COUNTY_ID = ?", {scope_.CountyID});
    // Of the forms that get this far, form 30 alone receives rows.
    if (scope_.FormNo != 30)
        q.none();
    return run(q);
}

Recordset LeaLookups::getRS_Districts(const QVariant& county)
{
    Query q("SCHOOL_DISTRICT_ID AS district_id, SCHOOL_DISTRICT_NAME AS district, COUNTY_ID");
    q.where(kOpen);
    // A blank, zero or negative county leaves the list unrestricted by county; text that is not a
    // whole number throws.
    if (!isEmptyValue(county)) {
        const int c = wholeNumber(county, "county");
        if (c > 0)
            q.where("COUNTY_ID = ?", {c});
    }
    // Forms 25 and 50 list districts of the same kind as the district in work.
    const QString type = scope_.DistrictType.trimmed().toUpper();
    // Unified districts go with either kind. Any other type, UNIFIED included, gives an empty
    // string, which must not reach where(): it would add "()" and break the SQL. Hence the
    // isEmpty() checks below.
    const QString typeCondition = (type == "ELEM" || type == "ELEMENTARY")
                                      ? QStringLiteral("DISTRICT_TYPE IN ('ELEMENTARY','UNIFIED')")
                                      : type == "HIGH" ? QStringLiteral("DISTRICT_TYPE IN ('HIGH','UNIFIED')")
                                                       : QString();
    const QVariantList year{scope_.ReportYear};
    switch (scope_.FormNo) {
    case 22: {
        // The grade span of the district in work is needed before the list can be filtered.
        // Without a row holding both grades there is nothing to compare with, so the lookup
        // throws.
        Recordset grades = clsDataAccess::read(
            db_,
            "SELECT LOWEST_GRADE, HIGHEST_GRADE FROM TKM_LEAS WHERE STAT_TYPE = 'OPEN' AND FISCAL_YEAR = ? "
            "AND SCHOOL_ID = 0 AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 3 "
            "AND LOWEST_GRADE IS NOT NULL AND HIGHEST_GRADE IS NOT NULL",
            {scope_.ReportYear, scope_.CountyID, scope_.DistrictID});
        if (grades.RecordCount() == 0)
            throw DbError(QStringLiteral("The grade span of district %1 is not known.").arg(scope_.DistrictID));
        const int low = grades.value(0).toInt();
        const int high = grades.value(1).toInt();
        // IS NOT also keeps rows where the column is null, which <> -1 would drop.
        q.where("IS_BASIC_AID IS NOT -1");
        if (scope_.CountyID == 41)
            q.where("EXCEPTION_COURTORDER = -1");
        // Keeps districts whose grades overlap low to high. With 6 to 8, a district of 4 to 6
        // passes by its highest grade, and one of 1 to 12 passes by the last two tests because it
        // encloses the span; 9 to 12 fails all four. The six values follow the question marks in
        // order.
        q.where("DISTRICT_TYPE IN ('ELEMENTARY','UNIFIED','HIGH')")
            .where("FISCAL_YEAR = ?", year)
            .where(kDistrictLevel)
            .where(kNotBeginning10)
            .where("LOWEST_GRADE BETWEEN ? AND ? OR HIGHEST_GRADE BETWEEN ? AND ? "
                   "OR ? BETWEEN LOWEST_GRADE AND HIGHEST_GRADE OR ? BETWEEN LOWEST_GRADE AND HIGHEST_GRADE",
                   {low, high, low, high, low, high})
            .orderBy("SCHOOL_DISTRICT_NAME");
        break;
    }
    case 50:
        if (!typeCondition.isEmpty())
            q.where(typeCondition);
        q.where("LEA_TYPE = 3").where("FISCAL_YEAR = ?", year).where(kDistrictLevel).where(kNotBeginning10)
            .orderBy("SCHOOL_DISTRICT_NAME");
        break;
    case 25:
        q.where("EXCEPTION_ATT_SUPP_LIST = -1").where("LEA_TYPE = 3").where("IS_BASIC_AID IS NOT -1");
        if (!typeCondition.isEmpty())
            q.where(typeCondition);
        q.where("FISCAL_YEAR = ?", year).where(kDistrictLevel).orderBy("SCHOOL_DISTRICT_NAME");
        break;
    case 45:
        // Unlike the default case, this is not held to SCHOOL_ID 0, so rows of schools can appear
        // beside districts.
        q.where("FISCAL_YEAR = ?", year).where("SCHOOL_ID <> -1").where("LEA_TYPE IN (3,2,4)")
            .orderBy("SCHOOL_DISTRICT_NAME");
        break;
    case 26:
        // Adds no year, level or order: open rows from any fiscal year qualify, and DISTINCT
        // merges the repeated ones.
        q.where("AdultEdCOEParticipation = -1");
        break;
    default:
        q.where("FISCAL_YEAR = ?", year).where(kDistrictLevel).where("LEA_TYPE = 3").where(kNotBeginning10)
            .orderBy("SCHOOL_DISTRICT_NAME");
    }
    return run(q);
}

std::optional<Recordset> LeaLookups::schoolList(const QString& condition)
{
    // Shared by the three school lists below. The condition is pasted in as SQL and carries no
    // values, so it must be fixed text from the code. DISTINCT is off, so schools with the same id
    // and name stay separate rows.
    Query q("SCHOOL_ID, SCHOOL_NAME", "TKM_LEAS", false);
    q.where(kOpen)
        .where("COUNTY_ID = ?", {scope_.CountyID})
        .where("SCHOOL_DISTRICT_ID = ?", {scope_.DistrictID})
        .where("LEA_TYPE = 4")
        .where("CHARTER_ID = 'N'")
        .where(condition)
        .orderBy("SCHOOL_NAME");
    return nonEmpty(q);
}

std::optional<Recordset> LeaLookups::getRS_DistrictsHE(const QVariant&)
{
    // The argument is ignored; county and district come from scope_ inside schoolList.
    return schoolList("EXCEPTION_SD_SCH_2501 = -1 AND DISTRICT_TYPE IN ('ELEMENTARY','UNIFIED') "
                      "AND SCHL_TYPE IN ('ELEMENTARY','MIDDLE')");
}

std::optional<Recordset> LeaLookups::getRS_DistrictsHigh(const QVariant&)
{
    // The inner brackets are needed because AND binds tighter than OR: without them school 2730133
    // would pass whatever its exception flag and district type.
    return schoolList("EXCEPTION_SD_SCH_2501 = -1 AND DISTRICT_TYPE IN ('HIGH','UNIFIED') "
                      "AND (SCHL_TYPE IN ('HIGH SCHOOL','JUNIOR HIGH','JUVENILE HALL') OR SCHOOL_ID = 2730133)");
}

std::optional<Recordset> LeaLookups::getRS_DistrictsNSCHS(const QVariant&)
{
    return schoolList("DISTRICT_TYPE IN ('HIGH','UNIFIED') AND SCHL_TYPE = 'CONTINUATION'");
}

std::optional<Recordset> LeaLookups::getRS_SELPADistricts(const QString& region, bool withAllocation)
{
    QString columns = "SCHOOL_DISTRICT_ID AS SELPA_DISTRICT_ID, SCHOOL_DISTRICT_NAME AS SELPA_DISTRICT_NAME, "
                      "SCHOOL_ID AS SELPA_SCHOOL_ID, " + kHashedValue;
    // The two extra columns exist just when withAllocation is set, so a reader must not ask for
    // them otherwise. The same flag also narrows the rows further down.
    if (withAllocation)
        columns += ", SELPA_AU_REGION, SELPA_DistrictRegion";
    Query q(columns, "TKM_LEAS", false);
    q.where(kOpen).where("SELPA_AU_REGION = ?", {region});
    if (withAllocation)
        q.where("AllocationProgram = -1");
    q.orderBy("SCHOOL_DISTRICT_NAME");
    return nonEmpty(q);
}

std::optional<Recordset> LeaLookups::getRS_SELPAAus(const QString& region)
{
    // Forms 88 and 89 show SELPA_NAME and select by county and year, leaving region unused. Other
    // forms show the district name and select by region, without a year.
    const bool countySelpa = scope_.FormNo == 88 || scope_.FormNo == 89;
    Query q(QStringLiteral("SCHOOL_DISTRICT_ID AS SELPA_DISTRICT_ID, %1 AS SELPA_AU_NAME, "
                           "SCHOOL_ID AS SELPA_SCHOOL_ID, ")
                    .arg(countySelpa ? "SELPA_NAME" : "SCHOOL_DISTRICT_NAME") + kHashedValue,
            "TKM_LEAS", false);
    q.where(kOpen).where("LEA_TYPE = 5");
    if (countySelpa) {
        q.where("SELPA_AU_REGION IS NOT NULL")
            .where("COUNTY_ID = ?", {scope_.CountyID})
            .where("FISCAL_YEAR = ?", {scope_.ReportYear});
        // The reverse of kNotBeginning10: for form 89 in these two counties, just ids starting
        // with 10 remain.
        if (scope_.FormNo == 89 && (scope_.CountyID == 36 || scope_.CountyID == 19))
            q.where("CAST(SCHOOL_DISTRICT_ID AS TEXT) LIKE '10%'");
    } else {
        // Lists the other regions. Rows with a null region drop out too, as the comparison is then
        // null.
        q.where("SELPA_AU_REGION <> ?", {region});
    }
    q.orderBy("SCHOOL_DISTRICT_NAME");
    return nonEmpty(q);
}

Recordset LeaLookups::getRS_ROCPCounties(bool smallOnly)
{
    const bool countyOffice = scope_.UserGroup == 2;
    // The ROCP column is present in one case only, user group 2 asking for small ones, so callers
    // must not count on it.
    Query q(smallOnly && countyOffice ? "SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_NAME, ROCP"
                                      : "SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_NAME");
    q.where(kOpen).where("LEA_TYPE = 6").where("COUNTY_ID = ?", {scope_.CountyID})
        .where("FISCAL_YEAR = ?", {scope_.ReportYear});
    // That case lists the county's small entries of ROCP_TYPE 1. Otherwise the list is held to the
    // scope's own RocpId, which with smallOnly must also be marked small or nothing is returned.
    if (smallOnly && countyOffice)
        q.where("ROCP_TYPE = 1").where("ROCP_SMALL = 1");
    else
        q.where("SCHOOL_DISTRICT_ID = ?", {scope_.RocpId});
    if (smallOnly && !countyOffice)
        q.where("ROCP_SMALL = 1");
    q.orderBy("SCHOOL_DISTRICT_NAME");
    return run(q);
}

Recordset LeaLookups::getRS_DistrictsForCOETax(const QVariant& county)
{
    // A blank county becomes -1 and is not an error. Form 29 compares that number with COUNTY_ID,
    // while form 30 uses the scope's county; text that is not a number throws for either form.
    const int c = isEmptyValue(county) ? -1 : wholeNumber(county, "county");
    Query q("SCHOOL_DISTRICT_ID AS district_id, SCHOOL_DISTRICT_NAME AS district, COUNTY_ID");
    q.where(kOpen).where(kDistrictLevel).where("FISCAL_YEAR = ?", {scope_.ReportYear});
    if (scope_.FormNo == 29)
        q.where("COUNTY_ID = ?", {c}).where("LEA_TYPE = 2");
    else if (scope_.FormNo == 30)
        q.where("COUNTY_ID = ?", {scope_.CountyID}).where("LEA_TYPE IN (2,3)");
    else
        q.none();
    q.orderBy("SCHOOL_DISTRICT_NAME");
    return run(q);
}

Recordset LeaLookups::getRS_DistrictsForROCP(const QVariant& rocp, int formNo)
{
    // Here a blank value throws, because ROCP = ? is part of every variant below.
    const int r = wholeNumber(rocp, "ROC/P");
    const bool district = scope_.UserGroup == 3;
    const bool countyOffice = scope_.UserGroup == 2;
    Query q("SCHOOL_DISTRICT_ID, SCHOOL_DISTRICT_NAME");
    q.where(kOpen).where(kDistrictLevel).where("FISCAL_YEAR = ?", {scope_.ReportYear}).where("ROCP = ?", {r});
    const QVariantList county{scope_.CountyID};
    // Decided by the formNo argument, not scope_.FormNo, together with the user group. For group
    // 3, form 94 is not limited to a county, form 95 is held to the scope's own district, and form
    // 96 covers the whole county. For group 2, forms 95 and 96 share one rule. Unlisted pairs
    // return no rows.
    if (formNo == 94 && district) {
        q.where("LEA_TYPE IN (3,2)").orderBy("SCHOOL_DISTRICT_NAME");
    } else if (formNo == 94 && countyOffice) {
        q.where("COUNTY_ID = ?", county).where("LEA_TYPE = 2").orderBy("SCHOOL_DISTRICT_NAME");
    } else if (formNo == 95 && district) {
        q.where("COUNTY_ID = ?", county).where("SCHOOL_DISTRICT_ID = ?", {scope_.DistrictID})
            .where("ROCP_SMALL = 1").where("LEA_TYPE = 3");
    } else if ((formNo == 95 || formNo == 96) && countyOffice) {
        q.where("COUNTY_ID = ?", county).where("LEA_TYPE = 3").where("ROCP_SMALL = 1").orderBy("SCHOOL_DISTRICT_NAME");
    } else if (formNo == 96 && district) {
        q.where("COUNTY_ID = ?", county).where("ROCP_SMALL = 1").where("LEA_TYPE = 3");
    } else {
        q.none();
    }
    return run(q);
}

Recordset LeaLookups::getRS_SchoolForROCP(const QVariant& district, const QVariant& rocp)
{
    // Both ids are required, and a blank one throws before any SQL runs. The county is not
    // checked; the district id, year and ROCP select the schools.
    Query q("SCHOOL_ID, SCHOOL_NAME");
    q.where(kOpen)
        .where("SCHOOL_DISTRICT_ID = ?", {wholeNumber(district, "district")})
        .where("FISCAL_YEAR = ?", {scope_.ReportYear})
        .where("LEA_TYPE = 4")
        .where("CHARTER_ID = 'N'")
        .where("ROCP = ?", {wholeNumber(rocp, "ROC/P")})
        .orderBy("SCHOOL_NAME");
    return run(q);
}
