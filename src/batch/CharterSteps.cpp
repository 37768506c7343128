/*
 * Builds the charter chain's steps as one ordered table and hands out a shared, read-only copy of
 * it. Each entry carries its title, abort test, name, form number and progress values. Three
 * entries also carry a condition that is evaluated against the school at hand when the chain runs,
 * not when the table is built. The order matters, because funding forms take their rows from
 * worksheets named by earlier entries.
 */
#include "batch/CharterSteps.h"

#include "batch/StepSelection.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"

using namespace StepSelection;

namespace {
// A school of a county office's district: the district id begins with 10.
bool countyOfficeDistrict(StepContext& ctx)
{
    // Compares the leading digits of the number, not its size: 1012345 and 10 pass, 1100 and 210
    // do not.
    return QString::number(ctx.lea.district).startsWith(QStringLiteral("10"));
}

// An open charter row of the school's district in a unified, elementary or
// high school district, of any year or county.
bool districtTyped(StepContext& ctx)
{
    // UPPER lets the district type match in whatever case it is stored. LIMIT 1 makes this a
    // presence test: one matching row gives true, none gives false.
    return clsDataAccess::read(ctx.db,
                               QStringLiteral("SELECT 1 FROM TKM_LEAS WHERE (UPPER(DISTRICT_TYPE) = 'UNIFIED' OR "
                                              "UPPER(DISTRICT_TYPE) = 'ELEMENTARY' OR UPPER(DISTRICT_TYPE) = 'HIGH') "
                                              "AND SCHOOL_DISTRICT_ID = ? AND LEA_TYPE = 4 AND CHARTER_ID = 'Y' AND "
                                              "STAT_TYPE = 'OPEN' LIMIT 1"),
                               {ctx.lea.district})
               .RecordCount() > 0;
}

bool directFunded(StepContext& ctx)
{
    // The comparison is exact, so an empty or lower-case funding type counts as not direct-funded.
    return ctx.lea.fundingType == QStringLiteral("D");
}

BatchStep guarded(BatchStep s, StepGuard guard, std::function<bool(StepContext&)> test)
{
    // The guard has to be set before the step is moved into with; afterwards s no longer holds the
    // step.
    s.guard = guard;
    return with(std::move(s), when(std::move(test)));
}

std::vector<BatchStep> table()
{
    constexpr auto B = AbortTest::Before;
    constexpr auto A = AbortTest::After;
    // Three entries share this title and differ in name and form number (34, 8 and 4), so a title
    // alone does not identify a step.
    const char* unifiedCategorical = "Charter School Block Grant Categorical Funding Unified ";
    // Keep worksheets ahead of the forms that read them in PreparationMembers: 305, 304 and 307
    // before the track funding forms 309, 308, 313, 312, 310 and 315; 53 before 8 and 4; 54 before
    // 18 and 3; 60 and 69 before 51 and 34. A funding form moved ahead of its worksheet would
    // select from rows not yet prepared in this run.
    return {
        step("Charter School DAYS OF OPERATION ADJUSTMENT Factor - Block Grant Unified", B, "ADAPenaltyFactorBGU", 300, 50, "0 %"),
        step("Charter School DAYS OF OPERATION ADJUSTMENT Factor - Block Grant EHS", B, "ADAPenaltyFactorEHS", 301, 51, "1 %"),
        step("Charter School DAYS OF OPERATION ADJUSTMENT Factor - Block Grant Revenue Limit", B, "ADAPenaltyFactorRL", 302, 100, "2 %"),
        step("Charter School DAYS OF OPERATION ADJUSTMENT Factor - Block Grant COE", B, "ADAPenaltyFactorBGCOE", 303, 200, "3 %"),
        step("ADA Adjustment Worksheet - Track - Block Grant Unifed", B, "ADATrackBGU", 305, 300, "4 %"),
        step("ADA Adjustment Worksheet - Track - Block Grant Unifed - EHS", B, "ADATrackEHS", 304, 400, "5 %"),
        step("ADA Adjustment Worksheet - Track - Revenue Limit", B, "ADATrackRL", 306, 500, "6 %"),
        step("ADA Adjustment Worksheet - Track - Block Grant COE", B, "ADATrackBGCOE", 307, 700, "7 %"),
        step("Charter School Block Grant Funding - Unified - Track", B, "BlockGrantBGUTrack", 309, 1000, "8 %"),
        step("Charter School Block Grant Funding - EHS - Track", B, "BlockGrantEHSTrack", 308, 1200, "9 %"),
        step("Charter School Categorical Block Grant Funding - Unified - Track", B, "CatBlkFundBGUTrack", 313, 1800, "10 %"),
        step("Charter School Categorical Block Grant Funding - EHS - Track", B, "CatBlkFundEhsTrack", 312, 2000, "11 %"),
        step("Local Revenue Detail by District of Residence", B, "InLieuPropTax", 75, 2000, "12 %"),
        step("Charter School Block Grant Funding - COE - Track", B, "BlockGrantBGCOETrack", 310, 2000, "13 %"),
        step("Charter School Categorical Block Grant Funding - COE - Track", B, "CatBlkFundBGCOETrack", 315, 2220, "14 %"),
        step("ADA Adjustment Worksheet - Block Grant COE", B, "ADACoe", 53, 2700, "17 %"),
        guarded(step("ADA Adjustment Worksheet -  COE Revenue Limit", B, "ADAScics", 52, 3100, "18 %"),
                StepGuard::TestOnlyWithCall, countyOfficeDistrict),
        step("ADA Adjustment Worksheet - Block Grant COE - Allocation", B, "ADABGCoeAllocation", 71, 3200, "19 %"),
        step("ADA Adjustment Worksheet - County Operated Charter Schools Program", B, "ADAAttCoeCHCsSe", 74, 3500, "20 %", 2),
        step("ADA Adjustment Worksheet - Block Grant Elementary/High School", B, "ADAEhs", 54, 3700, "21 %"),
        step("ADA Adjustment Worksheet - Block Grant Unifed - Resident", B, "ADABguR", 60, 4000, "22 %"),
        step("ADA Adjustment Worksheet - Block Grant Unifed - Non-Resident", B, "ADABguNR", 69, 4200, "30 %"),
        step("ADA Adjustment Worksheet - Revenue Limit - Resident", B, "ADARlR", 11, 4700, "40 %"),
        step("ADA Adjustment Worksheet - Revenue Limit - Non-Resident", B, "ADARlNR", 12, 5250, "50 %"),
        guarded(step("ADA Adjustment Worksheet - Basic Aid Supplement", B, "AdaCsBa", 317, 5250, "55 %"),
                StepGuard::WholeStepOnlyWithCall, districtTyped),
        step("Charter School Block Grant Funding EHS ", B, "BlkFundEHS", 18, 5500, "60 %"),
        step("Charter School Block Grant Funding  Unified ", B, "WsCsBg", 51, 5700, "70 %"),
        step("Charter School Block Grant Categorical Funding EHS ", B, "CatBlkFundEhs", 3, 6000, "75 %"),
        step(unifiedCategorical, B, "CatBlkFund", 34, 7000, "80 %"),
        step(unifiedCategorical, B, "CatBlkFundCoe", 8, 7200, "81 %"),
        step(unifiedCategorical, B, "BlkFund", 4, 7300, "82 %", 2),
        with(step("(Direct-Funded) Charter School Supplemental Instruction", A, "SuppIns", 63, 7500, "85 %"),
             when(directFunded)),
        step("Principal Apportionment Summary", A, "AppSummary", 37, 7600, "90 %", 0),
    };
}
}

const std::vector<BatchStep>& CharterSteps::steps()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls cost nothing. Conditions in the table must therefore take
    // school-specific data from their StepContext.
    static const std::vector<BatchStep> s = table();
    return s;
}
