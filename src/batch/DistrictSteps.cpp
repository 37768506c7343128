/*
 * Builds the district chain's ordered step table together with the selections that decide which
 * calls a step makes. A selection receives the run's context and a base set of arguments and
 * returns one argument set per call, so it can yield none, one or one per school. The selections
 * query the database when the step runs, while the table itself is built once and shared. Several
 * calculations appear more than once, because they are repeated after later steps have run.
 */
#include "batch/DistrictSteps.h"

#include "batch/BatchScope.h"
#include "batch/RocpSelections.h"
#include "batch/StepSelection.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"

#include <QDateTime>

using namespace StepSelection;

namespace {
// The grade becomes part of the row condition: classSize("K") tests for rows with GRADE = 'K'.
StepQuery classSize(const char* grade)
{
    return {QStringLiteral("BRL_SD_CSP_NEW"), QStringLiteral("*"), QStringLiteral("GRADE = '%1'").arg(QLatin1String(grade))};
}

const QString kBySchool = QStringLiteral("school_district_id, school_id");

// At the Annual period a district without the migrant-population mark
// takes its P-2 small-school rows.
int smallSchoolPeriod(StepContext& ctx)
{
    // Periods other than 3 pass through unchanged. For period 3 the result is 3 when the district
    // has the mark in that year and 2 when it does not.
    if (ctx.scope.period != 3)
        return ctx.scope.period;
    // The mark is stored as -1, so a 0 or a null counts as unmarked. The district's own open LEA
    // row (type 3) of the fiscal year is asked, not its schools' rows.
    const bool migrant = clsDataAccess::read(ctx.db,
                                             QStringLiteral("SELECT 1 FROM TKM_LEAS WHERE SCHOOL_DISTRICT_ID = ? "
                                                            "AND STAT_TYPE = 'OPEN' AND LEA_TYPE = 3 AND "
                                                            "MigrantPopulation = -1 AND FISCAL_YEAR = ? LIMIT 1"),
                                             {ctx.lea.district, ctx.scope.year})
                             .RecordCount() > 0;
    return migrant ? 3 : 2;
}

// The necessary small schools of the funding model 0, each as its kind.
StepCalls smallSchools(const char* table, qint16 kind)
{
    // The table name and kind are captured by value, because the step keeps this function long
    // after smallSchools has returned. The query is put together inside it, since its period
    // depends on the district being run.
    return [table = QString::fromLatin1(table), kind](StepContext& ctx, const BaseRevenueArgs& base) {
        const StepQuery rows{table, QStringLiteral("school_district_id, school_id"), QStringLiteral("FUNDINGMODEL = 0"),
                             kBySchool, false, smallSchoolPeriod(ctx)};
        // Each row gives its own copy of the base arguments with the school and kind filled in.
        // Form 66 serves both kinds, and PreparationMembers selects its rows by TYPE = kind, so 1
        // and 2 keep the high school and elementary rows apart.
        return perRow(rows, [kind](const Recordset& row, BaseRevenueArgs& a) {
            a.lngSchoolId = number(row, QStringLiteral("school_id"));
            a.FeFhType = kind;
        })(ctx, base);
    };
}

// The continuation high schools, each with its approval date.
StepCalls continuationSchools()
{
    const StepQuery rows{QStringLiteral("BRL_SD_NSCHS_ADA"), QStringLiteral("school_district_id, school_id, daterapproved"),
                         {}, kBySchool};
    // Unlike smallSchools, this query does not depend on the context, so it is built once and
    // captured by value.
    return [rows](StepContext& ctx, const BaseRevenueArgs& base) {
        return perRow(rows, [&ctx](const Recordset& row, BaseRevenueArgs& a) {
            a.lngSchoolId = number(row, QStringLiteral("school_id"));
            const QDateTime approved = row.value(QStringLiteral("daterapproved")).toDateTime();
            // A school without a valid date still gets its call; DateApproved then keeps the base
            // value and a note is left. A valid date is passed without leading zeros, so 5 March
            // 2004 becomes 3/5/2004.
            if (approved.isValid())
                a.DateApproved = approved.toString(QStringLiteral("M/d/yyyy"));
            else
                ctx.notes << QStringLiteral("School %1 has no approval date: none passed.").arg(a.lngSchoolId);
        })(ctx, base);
    };
}

// The basic aid supplement: the district of the first open type-2 charter
// school that this district denied, else the district itself when it has
// basic aid supplement rows.
StepCalls basicAidSupplement()
{
    return [](StepContext& ctx, const BaseRevenueArgs& base) {
        // Looks for charter schools whose DeniedLEA names this district, within the run's county
        // and year.
        Recordset denied = clsDataAccess::read(
            ctx.db,
            QStringLiteral("SELECT SCHOOL_DISTRICT_ID FROM TKM_LEAS WHERE DeniedLEA = ? AND COUNTY_ID = ? AND "
                           "FISCAL_YEAR = ? AND LEA_TYPE = 4 AND STAT_TYPE = 'OPEN' AND CHARTER_ID = 'Y' AND "
                           "CHARTER_TYPE = 2"),
            {ctx.lea.district, ctx.scope.county, ctx.scope.year});
        BaseRevenueArgs a = base;
        if (denied.RecordCount() > 0) {
            denied.MoveFirst();
            a.isDeniedList = true;
            // The code is the charter school's district. PreparationMembers compares it with the
            // district being run: for district 100 and code 200 they differ, so form 318 collects
            // the rows of the charter schools concerned.
            a.DenialCode = number(denied, QStringLiteral("SCHOOL_DISTRICT_ID"));
            return std::vector<BaseRevenueArgs>{a};
        }
        // An empty list means that the step makes no call for this district.
        if (!StepQuery{QStringLiteral("ADACsBa")}.hasRows(ctx))
            return std::vector<BaseRevenueArgs>{};
        // Passing the district's own id makes the comparison in PreparationMembers equal, which
        // selects the district's own worksheet rows.
        a.DenialCode = ctx.lea.district;
        return std::vector<BaseRevenueArgs>{a};
    };
}

StepCalls localRevenue()
{
    return [](StepContext& ctx, const BaseRevenueArgs& base) {
        BaseRevenueArgs a = base;
        // The one argument this step adds to the base set is the logon group, narrowed to the
        // 16-bit type of the field. It always makes exactly one call.
        a.LogUserGroup = qint16(ctx.scope.group);
        return std::vector<BaseRevenueArgs>{a};
    };
}

std::vector<BatchStep> table()
{
    constexpr auto B = AbortTest::Before;
    constexpr auto A = AbortTest::After;
    const char* revCalc = "School District Revenue Limit Calculation";
    const char* distRevLt = "School District Revenue Limit";
    // Built ahead of the table because its guard is set as a separate statement. It takes its
    // place between the two revenue limit entries below.
    BatchStep basicAidFunding = with(step("Basic Aid Supplemental Funding", A, "BasicAidSupplementFunding", 319, 7500, "86 %", 0),
                                     ifRows({QStringLiteral("ADACsBa"), QStringLiteral("school_district_id"), {}, {}, true}));
    basicAidFunding.guard = StepGuard::TitleOnlyWithCall;
    // The revenue limit calculation (form 123) stands at the start, after the adjustment report
    // and after the class size penalties. The district revenue limit (form 61) stands both before
    // and after basic aid funding and the guarantee adjustment. Moving one of these entries
    // changes which results exist when it runs. Form 318 likewise precedes 319.
    return {
        step(revCalc, B, "RevCalc", 123, 200, "1 %", 2),
        with(step("Handicapped ROCP Process", A, "HandicappedRocpProcess", 20, 300, "3 %"),
             ifRows({QStringLiteral("SE_RURUV_ROCPH")})),
        step("School District Meals for Needy Pupil", B, "DistMeals", 67, 500, "4 %"),
        with(step("School District Necessary Small High School Allowance", A, "BrlSdNshs", 66, 600, "7 %"),
             smallSchools("BRL_SD_NSHS_ADA", 1), true),
        with(step("School District Necessary Small Elementary School Allowance", A, "BrlSdNshs", 66, 700, "14 %"),
             smallSchools("BRL_SD_NSES_ADA", 2), true),
        with(step("New Necessary Small Continuation High School Revenue", A, "BrlSdNschs", 64, 800, "20 %"),
             continuationSchools(), true),
        step("School District Revenue Limit ADA", A, "BrlSdRlada", 62, 900, "25 %"),
        with(step("School District Local Revenue", A, "DistLoRev", 122, 1000, "30 %"), localRevenue()),
        step("School District PERS and PERS Safety Personnel", A, "PersSfty", 68, 1200, "40 %"),
        step("School District Beginning Teachers Salary", A, "DistBTS", 76, 1300, "45 %"),
        step("School District Supplemental Instruction", A, "SuppIns", 63, 1400, "50 %"),
        with(step("High Risk Youth Education and Public Safety Program", A, "HighRiskYouthBP", 213, 1500, "55 %"),
             ifRows({QStringLiteral("HighRiskYouth")})),
        with(step("GATE Calculation", A, "GateProcess", 56, 2000, "60 %"), ifRows({QStringLiteral("Gate")})),
        with(step("Basic Aid Choice / Court-Ordered Voluntary Pupil Transfer Calculation", A,
                  "BasicAidChoiceCalculation", 7, 2500, "63 %"),
             ifRows({QStringLiteral("ATT_SD_BS")})),
        with(step("Basic Aid Supplemental Charter School Calculation", A, "BasicAidSupplementCalculation", 318, 2500,
                  "63 %"),
             basicAidSupplement()),
        step("School District Adult Education", A, "AeSd", 35, 3000, "65 %"),
        step("Apprenticeship Funding Report", A, "ApprenticePgm", 57, 3500, "68 %"),
        step("School District Revenue Limit Adjustment Report", A, "RevLtAdj", 121, 4000, "70 %"),
        step(revCalc, B, "RevCalc", 123, 4500, "73 %"),
        with(step("Grades four through eight Class Size Penalties", A, "G48ClsPenalty", 38, 5000, "75 %"),
             ifRows(classSize("F"))),
        with(step("Kindergarten Class Size Average", A, "GKClsPenaltyO31", 39, 5500, "78 %"), ifRows(classSize("K"))),
        with(step("Kindergarten Class Size Penalty", A, "GKPenalty", 42, 6000, "80 %"), ifRows(classSize("K"))),
        with(step("Grades one through three Class Size Penalty", A, "G13Penalty", 43, 6500, "83 %", 2),
             ifRows(classSize("O"))),
        step(revCalc, B, "RevCalc", 123, 6500, "83 %", 2),
        with(step("Charter School Revenue Limit Adjustment Report", A, "CharterRevenueAdj", 5, 6501, "84 %", 0),
             ifRows({QStringLiteral("ADARlNR")})),
        step("School District Community Day School Funding", A, "CdsSd", 73, 6800, "85 %"),
        step("County Office Funds Transfer", A, "FundsTr", 70, 7000, "86 %"),
        step(distRevLt, A, "DistRevLt", 61, 7500, "86 %", 0),
        basicAidFunding,
        step("School District Basic Aid Guarantee Adjustment", A, "BAidGAdj", 82, 7775, "87 %"),
        step(distRevLt, A, "DistRevLt", 61, 8000, "89 %"),
        with(step("Small School Service Allocation", A, "RocpAllSmallSchl", 36, 8500, "89 %"),
             RocpSelections::smallSchools(), true),
        with(step("Regional Occupational Classes/Programs (ROC/P)", A, "RocpAll", 32, 8660, "90 %"),
             RocpSelections::localRocps(), true),
        with(step("Small Regional Occupational Centers and Programs (ROC/P)", A, "RocpAllSmall", 33, 8660, "93 %"),
             RocpSelections::smallSchoolRocps(), true),
        with(step("School Districts Participating in a JPA or Single School District ROC/P Funding", A, "SchA", 31,
                  8660, "95 %"),
             RocpSelections::participation(), true),
        step("Principal Apportionment Summary", A, "AppSummary", 37, -1, "", 0),
    };
}
}

const std::vector<BatchStep>& DistrictSteps::steps()
{
    // One table serves every run, so the selections must take district, year and period from the
    // context they are given.
    static const std::vector<BatchStep> s = table();
    return s;
}
