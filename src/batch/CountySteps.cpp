/*
 * Lists the county chain's steps in run order, each with its title, abort test, name, form number
 * and progress values. Steps that depend on data carry a selection, either a row test on a named
 * table or one of the ROC/P selections shared with the district chain. The table is built once and
 * shared by all callers.
 */
#include "batch/CountySteps.h"

#include "batch/RocpSelections.h"
#include "batch/StepSelection.h"

using namespace StepSelection;

namespace {
std::vector<BatchStep> table()
{
    constexpr auto B = AbortTest::Before;
    constexpr auto A = AbortTest::After;
    // These two titles are each used by two entries, so they are named once to keep the repeated
    // steps alike.
    const char* localRevenue = "County Office Local Revenue";
    const char* revenue = "County Office Revenue";
    // Local revenue (form 14) and county revenue (form 19) alternate: 14, 19, 14, 19. The repeats
    // are separate entries with their own bar positions. The percent text may stand still while
    // the bar moves: it reads 83 % at 5500, 6000 and 6500.
    return {
        with(step("Handicapped ROCP Process", A, "HandicappedRocpProcess", 20, -1, ""),
             ifRows({QStringLiteral("SE_RURUV_ROCPH")})),
        step("County Office Begining Teachers Salary", A, "CtyBTS", 16, 300, "2 %"),
        step("County Community Day School Funding", B, "CtyCDS", 15, 1000, "12 %"),
        step("County Supplemental Instructional Hours", A, "CtySuppIns", 17, 1500, "15 %"),
        step("County PERS", A, "CtyPersSfty", 13, 2000, "25 %"),
        step(localRevenue, A, "CtyLocRev", 14, 2500, "35 %"),
        with(step("High Risk Youth Education and Public Safety Program", A, "HighRiskYouthBP", 213, 3000, "45 %", 2),
             ifRows({QStringLiteral("HighRiskYouth")})),
        with(step("GATE Calculation", A, "GateProcess", 56, 4000, "65 %"), ifRows({QStringLiteral("Gate")})),
        step("County Adult Education Funding", B, "CountyAdultEd", 316, 4500, "75 %"),
        step("County Special Schools and Classes Report", B, "CtySpClass", 9, 4750, "76 %"),
        step(revenue, A, "CtyRevLmt", 19, 5000, "79 %"),
        step(localRevenue, A, "CtyLocRev", 14, 5500, "83 %"),
        step(revenue, A, "CtyRevLmt", 19, 6000, "83 %"),
        step("Apprenticeship Funding Report", A, "ApprenticePgm", 57, 6500, "83 %"),
        with(step("Small School Service Allocation", A, "RocpAllSmallSchl", 36, 7000, "85%"),
             RocpSelections::smallSchools(), true),
        with(step("Regional Occupational Classes/Programs (ROC/P)", A, "RocpAll", 32, 7550, "88 %"),
             RocpSelections::localRocps(), true),
        with(step("Small Regional Occupational Centers and Programs (ROC/P)", A, "RocpAllSmall", 33, 8000, "93 %"),
             RocpSelections::smallSchoolRocps(), true),
        with(step("School Districts Participating in a JPA or Single School District ROC/P Funding", A, "SchA", 31,
                  8500, "94 %"),
             RocpSelections::participation(), true),
        step("Principal Apportionment Summary", A, "AppSummary", 37, 8550, "95 %"),
    };
}
}

const std::vector<BatchStep>& CountySteps::steps()
{
    // Created on first use and never rebuilt, so entries hold no data of a particular run.
    static const std::vector<BatchStep> s = table();
    return s;
}
