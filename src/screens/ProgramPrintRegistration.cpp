#include "screens/ProgramPrintRegistration.h"

#include "printing/BasicAidSummary.h"
#include "printing/CharterBlockGrantSummary.h"
#include "printing/CharterRevenueLimitSummary.h"
#include "printing/ClassSizePenaltyReport.h"
#include "printing/GateCharterList.h"
#include "printing/InfantFundingReports.h"
#include "printing/ProgramPrints.h"
#include "printing/ReportFactory.h"
#include "printing/RocpSummary.h"
#include "printing/rptBRL_SD_CSP_NEW.h"
#include "printing/rptInfantFundingAllocation.h"
#include "printing/rptInfantFundingJustification.h"
#include "printing/rptInfantFundingTransfer.h"
#include "printing/rptJ7_1TO3_BLANK.h"
#include "printing/rptSmallSchoolBlank.h"
#include "printing/rptSmallSchoolSummary.h"

namespace {

template <typename T>
void registerPlain()
{
    ReportFactory::registerDesigner(T::designerName(), [] { return std::make_unique<T>(); });
}

void registerClassSize()
{
    registerPlain<rptBRL_SD_CSP_NEW>();
    registerPlain<rptJ7_1TO3_BLANK>();
    ProgramPrints::registerRun(rptBRL_SD_CSP_NEW::designerName(), &ClassSizePenaltyReport::run);
}

void registerInfantFunding()
{
    registerPlain<rptInfantFundingAllocation>();
    registerPlain<rptInfantFundingTransfer>();
    registerPlain<rptInfantFundingJustification>();
    ProgramPrints::registerBlank(QStringLiteral("INFANTFUNDING"),
                                 [](const BlankReports::Lea& lea, const clsGlobalParam& window, int headerOption) {
                                     InfantFundingReports::printBlank(
                                         {lea.county, lea.countyName, lea.district, lea.districtName, lea.school},
                                         window, headerOption);
                                 });
}

void registerSmallSchools()
{
    for (int formNo : {110, 111, 112}) {
        ReportFactory::registerDesigner(rptSmallSchoolSummary::designerName(formNo),
                                        [formNo] { return std::make_unique<rptSmallSchoolSummary>(formNo); });
        ReportFactory::registerDesigner(rptSmallSchoolBlank::designerName(formNo),
                                        [formNo] { return std::make_unique<rptSmallSchoolBlank>(formNo); });
    }
}

void registerSummaries()
{
    ProgramPrints::registerSummarySources(
        QStringLiteral("ATT_CS_RL"),
        {1, [](int) -> const std::vector<SummarySection>& { return CharterRevenueLimitSummary::sections(); },
         [](int) { return QStringLiteral("ATT_CS_RL"); }});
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
    ProgramPrints::registerDataStep(QStringLiteral("rptGATE"),
                                    [](Report& report, const clsGlobalParam&, Database& db) { GateCharterList::apply(report, db); });
}
