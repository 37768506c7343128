/*
 * Decides whether a form may be opened for the LEA held in the global parameter object. The
 * charter path reads the school's open row from tkm_leas, turns missing columns into empty
 * optionals and hands them to a rule that touches no database. That rule works out a first-stage
 * condition and a refusal condition in three-valued logic and accepts only a clear yes. The
 * district and small school checks work from the parameter object, the latter with a query as
 * well.
 */
#include "framework/FormApplicability.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"

#include <QStringList>
#include <initializer_list>

namespace {

// Three-valued logic: an empty optional is Null.
using Tri = std::optional<bool>;

Tri And(Tri a, Tri b)
{
    // A false side settles the result even when the other is Null: false And Null is false, while
    // true And Null stays Null.
    if (a == false || b == false) return false;
    if (!a || !b) return std::nullopt;
    return true;
}

Tri Or(Tri a, Tri b)
{
    if (a == true || b == true) return true;
    if (!a || !b) return std::nullopt;
    return false;
}

Tri Not(Tri a)
{
    return a ? Tri(!*a) : std::nullopt;
}

Tri eq(const std::optional<int>& v, int k)
{
    return v ? Tri(*v == k) : std::nullopt;
}

Tri eq(const std::optional<QString>& v, const char* k)
{
    return v ? Tri(*v == QLatin1String(k)) : std::nullopt;
}

Tri typeIn(const std::optional<int>& type, std::initializer_list<int> ks)
{
    // False is the neutral start for Or. A Null type makes every comparison Null, so the result is
    // Null and not false.
    Tri r = false;
    for (int k : ks)
        r = Or(r, eq(type, k));
    return r;
}

// Any of the types with any of the funding letters.
Tri typeWithFunding(const FormApplicability::CharterRow& row, std::initializer_list<int> types,
                    std::initializer_list<const char*> fundings)
{
    Tri r = false;
    for (const char* f : fundings)
        r = Or(r, And(typeIn(row.type, types), eq(row.funding, f)));
    return r;
}

bool isTrue(Tri t)
{
    return t == true;
}

} // namespace

bool FormApplicability::charterRule(const QString& formName, const CharterRow& row, const QString& districtType)
{
    const QString name = formName.toUpper();
    const Tri fill0 = eq(row.fill, 0);
    Tri stage1 = false;
    Tri refused = false;
    if (name == "EDS_CS") {
        stage1 = And(fill0, typeIn(row.type, {1, 2, 3, 4, 5, 6, 7}));
        refused = typeWithFunding(row, {2, 3, 4, 6}, {"N", "X"});
    } else if (name == "CS_BA") {
        // A fill of -1 counts like 0 here, but a Null fill can never make this stage true.
        stage1 = And(Or(fill0, eq(row.fill, -1)), typeIn(row.type, {2, 3, 4, 6}));
        refused = Or(typeIn(row.type, {1, 7}), typeWithFunding(row, {2, 3, 4, 6}, {"N", "X"}));
    } else if (name == "ATT_CS_RL") {
        stage1 = And(fill0, typeIn(row.type, {2, 3, 4, 6}));
        // Types 2, 3 and 4 pass the first stage but are refused here, which leaves type 6 with a
        // known funding letter other than L, D or X.
        refused = Or(typeIn(row.type, {1, 7, 2, 3, 4}), typeWithFunding(row, {6}, {"L", "D", "X"}));
    } else if (name == "ATT_CS_BG_U") {
        if (!QStringList{"UNIFIED", "HIGH", "ELEMENTARY"}.contains(districtType, Qt::CaseSensitive))
            return false;
        stage1 = And(fill0, typeIn(row.type, {2, 3, 4, 6}));
        refused = Or(typeIn(row.type, {1, 7}), typeWithFunding(row, {2, 3, 4, 6}, {"N", "X"}));
    } else if (name == "ATTCOECHCCSE" || name == "SCICS") {
        stage1 = And(fill0, typeIn(row.type, {1, 5}));
        refused = typeIn(row.type, {2, 3, 4, 6, 7});
    } else if (name == "ATTCSBGCOE") {
        stage1 = And(fill0, typeIn(row.type, {1, 5, 7}));
        refused = typeIn(row.type, {2, 3, 4, 6});
    }
    // A Null on either side refuses the form. For EDS_CS with fill 0 and type 2, a Null funding
    // makes refused Null, Not keeps it Null and the answer is false; type 1 gives refused false
    // and is accepted. A name that no branch handles keeps stage1 false.
    return isTrue(stage1) && isTrue(Not(refused));
}

bool FormApplicability::IsCharterFormApplicable(const QString& formName)
{
    const clsGlobalParam& g = gGlobal();
    Recordset rs = clsDataAccess::read(
        clsMyAdoUtils::shared()->Conn(),
        "select school_id, CHARTER_TYPE, CS_BA_CHARTER_FILL_BY_DIST, CharterFundingType from tkm_leas"
        " where lea_type = 4 and charter_id = 'Y' and fiscal_year = ? and county_id = ?"
        " and SCHOOL_DISTRICT_ID = ? and school_id = ? and stat_type = 'OPEN'",
        {g.ReportYear, g.CountyID, g.DistrictID, g.SchoolId});
    if (rs.RecordCount() == 0)
        return false;
    rs.MoveFirst();
    CharterRow row;
    if (const QVariant t = rs.value("CHARTER_TYPE"); t.isValid())
        row.type = t.toInt();
    // A Boolean true is mapped to -1 because toInt would make it 1, a value no fill comparison in
    // charterRule matches.
    if (const QVariant f = rs.value("CS_BA_CHARTER_FILL_BY_DIST"); f.isValid())
        row.fill = f.typeId() == QMetaType::Bool ? (f.toBool() ? -1 : 0) : f.toInt();
    if (const QVariant f = rs.value("CharterFundingType"); f.isValid())
        row.funding = f.toString();
    return charterRule(formName, row, g.DistrictType);
}

bool FormApplicability::IsDistrictAttendanceFormApplicable(const QString& formName)
{
    if (!gGlobal().AllCharterDistrict)
        return true;
    static const QStringList districtForms{"ATT_SD", "ATT_SD_BS", "ATT_SD_SUPP", "BRL_SD_CSP_NEW", "BRL_SD_NSES_ADA",
                                           "BRL_SD_NSHS_ADA", "BRL_SD_NSCHS_ADA", "SE_RURUV_ROCPH", "GATE",
                                           "HIGHRISKYOUTH", "ROCPSCHOOL"};
    return districtForms.contains(formName.toUpper(), Qt::CaseSensitive);
}

bool FormApplicability::IsSmallSchoolFormApplicable(const QString&)
{
    const clsGlobalParam& g = gGlobal();
    const QVariant flagged = clsMyAdoUtils::shared()->Conn().scalar(
        "select 1 from tkm_leas where lea_type = 3 and fiscal_year = ? and county_id = ?"
        " and SCHOOL_DISTRICT_ID = ? and stat_type = 'OPEN' and MigrantPopulation = -1 limit 1",
        {g.ReportYear, g.CountyID, g.DistrictID});
    // Outside period 3 the query result makes no difference.
    return !(g.ReportPeriod == 3 && !flagged.isValid());
}
