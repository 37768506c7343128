/*
 * Connects the programs' reports and print routines to the names by which the print runs find
 * them. Report classes go to ReportFactory by designer name; blank forms and summaries go to
 * ProgramPrints by program key, while special runs and data steps go there by designer name. A few
 * lambdas adapt one signature to another, and the rest of the work stays in the classes they call.
 */
#include "screens/ProgramPrintRegistration.h"

#include "printing/ProgramPrints.h"
#include "printing/ReportFactory.h"
#include "screens/att_cs_bg_u/CharterBlockGrantSummary.h"
#include "screens/att_cs_rl/CharterRevenueLimitSummary.h"
#include "screens/cs_ba/BasicAidSummary.h"
#include "screens/csp/ClassSizePenaltyReport.h"
#include "screens/csp/rptBRL_SD_CSP_NEW.h"
#include "screens/csp/rptJ7_1TO3_BLANK.h"
#include "screens/gate/GateCharterList.h"
#include "screens/infant_funding/InfantFundingReports.h"
#include "screens/infant_funding/rptInfantFundingAllocation.h"
#include "screens/infant_funding/rptInfantFundingJustification.h"
#include "screens/infant_funding/rptInfantFundingTransfer.h"
#include "screens/rocp/RocpSummary.h"
#include "screens/smallschools/rptSmallSchoolBlank.h"
#include "screens/smallschools/rptSmallSchoolSummary.h"

namespace {

// T must offer a static designerName() without arguments and a default constructor. Reports that
// need a form number can't use this and are registered by hand in registerSmallSchools.
template <typename T>
void registerPlain()
{
    ReportFactory::registerDesigner(T::designerName(), [] { return std::make_unique<T>(); });
}

void registerClassSize()
{
    registerPlain<rptBRL_SD_CSP_NEW>();
    registerPlain<rptJ7_1TO3_BLANK>();
    // The run is keyed by the designer name, so it belongs to this form alone; the blank form
    // registered above gets no run of its own.
    ProgramPrints::registerRun(rptBRL_SD_CSP_NEW::designerName(), &ClassSizePenaltyReport::run);
}

void registerInfantFunding()
{
    registerPlain<rptInfantFundingAllocation>();
    registerPlain<rptInfantFundingTransfer>();
    registerPlain<rptInfantFundingJustification>();
    ProgramPrints::registerBlank(QStringLiteral("INFANTFUNDING"),
                                 [](const BlankReports::Lea& lea, const clsGlobalParam& window, int headerOption) {
                                     // The five LEA fields are passed on by position, so their
                                     // order must match the members of the structure printBlank
                                     // takes: county, its name, district, its name, school.
                                     InfantFundingReports::printBlank(
                                         {lea.county, lea.countyName, lea.district, lea.districtName, lea.school},
                                         window, headerOption);
                                 });
}

void registerSmallSchools()
{
    // Each form number yields two designers, a summary and a blank, so six in all. The number is
    // captured by value because the loop variable is gone when the report is built.
    for (int formNo : {110, 111, 112}) {
        ReportFactory::registerDesigner(rptSmallSchoolSummary::designerName(formNo),
                                        [formNo] { return std::make_unique<rptSmallSchoolSummary>(formNo); });
        ReportFactory::registerDesigner(rptSmallSchoolBlank::designerName(formNo),
                                        [formNo] { return std::make_unique<rptSmallSchoolBlank>(formNo); });
    }
}

void registerSummaries()
{
    // Both lambdas ignore their argument, so each index gives the same sections and the same
    // source, ATT_CS_RL. The spelled-out reference return type matters: without it the lambda
    // would return a copy of the vector.
    ProgramPrints::registerSummarySources(
        QStringLiteral("ATT_CS_RL"),
        {1, [](int) -> const std::vector<SummarySection>& { return CharterRevenueLimitSummary::sections(); },
         [](int) { return QStringLiteral("ATT_CS_RL"); }});
    // Here the functions are passed directly and receive the index, so sections and row source can
    // differ from one index to the next.
    ProgramPrints::registerSummarySources(QStringLiteral("ATT_CS_BG_U"),
                                          {2, &CharterBlockGrantSummary::sections, &CharterBlockGrantSummary::rowSource});
    ProgramPrints::registerSummary(QStringLiteral("CS_BA"), {&BasicAidSummary::print, BasicAidSummary::kTabs});
    ProgramPrints::registerSummary(
        QStringLiteral("ROCPSCHOOL"),
        {[](Database& db, const SummaryPrinter::Program& p, const clsGlobalParam& window) { RocpSummary::print(db, p, window); },
         1});
}

} // namespace

void registerProgramPrints()
{
    registerClassSize();
    registerInfantFunding();
    registerSmallSchools();
    registerSummaries();
    // The step receives the report and the database but has no use for the window's parameters.
    // Its key must equal the designer name under which rptGATE is registered.
    ProgramPrints::registerDataStep(QStringLiteral("rptGATE"),
                                    [](Report& report, const clsGlobalParam&, Database& db) { GateCharterList::apply(report, db); });
}
