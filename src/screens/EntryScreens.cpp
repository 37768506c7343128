/*
 * Fills two lookups by string key: the entry-screen registry, which maps a screen's code to a
 * lambda that builds its window, and the report factory, which maps a designer name to a lambda
 * that builds its report. Registration stores the lambdas, so a window or report comes into being
 * when its lambda is called. Reports with a class of their own are built directly; the others
 * share DescribedFormReport, which gets a designer name and a ScreenDescription holding the lines.
 * Further designers, summaries and print steps come from registerProgramPrints.
 */
#include "screens/EntryScreens.h"

#include "app/clsGlobalParam.h"
#include "framework/EntryScreenRegistry.h"
#include "framework/FrameworkHooks.h"
#include "printing/DescribedFormReport.h"
#include "printing/ReportFactory.h"
#include "screens/ProgramPrintRegistration.h"
#include "screens/att_cs_bg_coe/CountyBlockGrantPrintedForm.h"
#include "screens/att_cs_bg_coe/frmAttCsBgCoe.h"
#include "screens/att_cs_bg_coe/rptAttCoeBgADA.h"
#include "screens/att_cs_bg_u/BlockGrantPrintedForms.h"
#include "screens/att_cs_bg_u/frmATT_CS_BG_U.h"
#include "screens/att_cs_rl/frmATT_CS_RL.h"
#include "screens/att_cs_rl/rptATT_CS_RL.h"
#include "screens/att_sd/frmATT_SD.h"
#include "screens/att_sd/rptATT_SD.h"
#include "screens/att_sd_res/AttSdResScreens.h"
#include "screens/att_sd_res/frmATT_SD_BS.h"
#include "screens/att_sd_res/frmATT_SD_SUPP.h"
#include "screens/coe_cc_se/AttCoeCHCcSeScreen.h"
#include "screens/coe_cc_se/AttCoeCcSeScreen.h"
#include "screens/coe_cc_se/frmAttCoeCHCcSe.h"
#include "screens/coe_cc_se/frmAttCoeCcSe.h"
#include "screens/cs_ba/frmCS_BA.h"
#include "screens/cs_ba/rptCS_BA.h"
#include "screens/cs_ba/rptCS_BA_Blank.h"
#include "screens/csp/frmBRL_SD_CSP_NEW.h"
#include "screens/eds_cs/EdsCsScreen.h"
#include "screens/eds_cs/frmEDS_CS.h"
#include "screens/gate/frmGate.h"
#include "screens/gate/rptGATE.h"
#include "screens/highrisk/HighRiskYouthScreen.h"
#include "screens/highrisk/frmHighRiskYouth.h"
#include "screens/infant_funding/frmInfantFunding.h"
#include "screens/rocp/RocpScreens.h"
#include "screens/rocp/frmRocpSchool.h"
#include "screens/scics/SciCsPrintedForm.h"
#include "screens/scics/frmSciCs.h"
#include "screens/se_ruruv_rocph/RocphScreen.h"
#include "screens/se_ruruv_rocph/frmSE_RURUV_ROCPH.h"
#include "screens/selpacosts/frmSeCostPool.h"
#include "screens/selpacosts/frmSeNpsLci.h"
#include "screens/selpacosts/rptSeNpsLciFormSummary.h"
#include "screens/smallschools/SmallSchoolScreens.h"
#include "screens/smallschools/frmFEFHFundingModel.h"
#include "screens/smallschools/frmSmallSchool.h"

// A new screen needs its key paired with a window here and, if it prints, a designer name paired
// with a report. The keys follow no common spelling (ATT_CS_BG_U, ATTCSBGCOE, SMALL SCHOOL FUNDING
// MODEL), so copy a key from where it is used and don't derive it from the class name.
void registerEntryScreens()
{
    // Brings in the designers that are not listed below: the class-size, infant-funding and
    // small-school forms, together with the summary, blank and data-step entries of the print
    // runs.
    registerProgramPrints();
    EntryScreenRegistry::add(QStringLiteral("ATT_SD"), [] { return std::make_unique<frmATT_SD>(); });
    // Taking the name from the class keeps the registered key and the report's own idea of its
    // name in one place.
    ReportFactory::registerDesigner(rptATT_SD::designerName(), [] { return std::make_unique<rptATT_SD>(); });

    EntryScreenRegistry::add(QStringLiteral("SE_RURUV_ROCPH"), [] { return std::make_unique<frmSE_RURUV_ROCPH>(); });
    // The designer name is written twice, once as the key the factory looks up and once as the
    // name handed to the report. The two literals must be changed together, here and in the
    // similar blocks below.
    ReportFactory::registerDesigner(QStringLiteral("rptSE_RURUV_ROCPH"), [] {
        return std::make_unique<DescribedFormReport>(QStringLiteral("rptSE_RURUV_ROCPH"), RocphScreen::description());
    });
    EntryScreenRegistry::add(QStringLiteral("ATT_SD_BS"), [] { return std::make_unique<frmATT_SD_BS>(); });
    // The description is fetched inside the lambda, so its lines are not needed until this report
    // is asked for.
    ReportFactory::registerDesigner(QStringLiteral("rptATT_SD_BS"), [] {
        return std::make_unique<DescribedFormReport>(QStringLiteral("rptATT_SD_BS"), AttSdResScreens::basicAid());
    });
    EntryScreenRegistry::add(QStringLiteral("ATT_SD_SUPP"), [] { return std::make_unique<frmATT_SD_SUPP>(); });
    ReportFactory::registerDesigner(QStringLiteral("rptATT_SD_SUPP"), [] {
        return std::make_unique<DescribedFormReport>(QStringLiteral("rptATT_SD_SUPP"), AttSdResScreens::supplement());
    });
    EntryScreenRegistry::add(QStringLiteral("CS_BA"), [] { return std::make_unique<frmCS_BA>(); });
    ReportFactory::registerDesigner(QStringLiteral("rptCS_BA"), [] { return std::make_unique<rptCS_BA>(); });
    // The blank form is a separate report under its own designer name, so the filled and the blank
    // CS_BA form can be requested independently.
    ReportFactory::registerDesigner(rptCS_BA_Blank::designerName(), [] { return std::make_unique<rptCS_BA_Blank>(); });
    EntryScreenRegistry::add(QStringLiteral("EDS_CS"), [] { return std::make_unique<frmEDS_CS>(); });
    ReportFactory::registerDesigner(QStringLiteral("rptEDS_CS"), [] {
        return std::make_unique<DescribedFormReport>(QStringLiteral("rptEDS_CS"), EdsCsScreen::description());
    });
    EntryScreenRegistry::add(QStringLiteral("GATE"), [] { return std::make_unique<frmGate>(); });
    // registerProgramPrints attaches a data step to this same name, rptGATE, which adds the
    // charter list. Renaming the designer here means renaming it there too.
    ReportFactory::registerDesigner(QStringLiteral("rptGATE"), [] { return std::make_unique<rptGATE>(); });
    EntryScreenRegistry::add(QStringLiteral("HIGHRISKYOUTH"), [] { return std::make_unique<frmHighRiskYouth>(); });
    ReportFactory::registerDesigner(QStringLiteral("rptHighRiskYouth"), [] {
        return std::make_unique<DescribedFormReport>(QStringLiteral("rptHighRiskYouth"), HighRiskYouthScreen::description());
    });
    EntryScreenRegistry::add(QStringLiteral("ATT_CS_BG_U"), [] { return std::make_unique<frmATT_CS_BG_U>(); });
    // One screen with four printed forms. The table holds the address of each description
    // function, not its result, so no description is built while registering; form() is called
    // when the report is made.
    const std::pair<const char*, const ScreenDescription& (*)()> blockGrantForms[] = {
        {"rptATT_CS_BG_U_11", &BlockGrantPrintedForms::resident},
        {"rptATT_CS_BG_U_22", &BlockGrantPrintedForms::nonResident},
        {"rptATT_CS_BG_U_33", &BlockGrantPrintedForms::hoursAndDays},
        {"rptATT_CS_BG_E", &BlockGrantPrintedForms::elementaryBlank}};
    for (const auto& [name, form] : blockGrantForms)
        ReportFactory::registerDesigner(QString::fromLatin1(name), [name, form] {
            return std::make_unique<DescribedFormReport>(QString::fromLatin1(name), form());
        });
    EntryScreenRegistry::add(QStringLiteral("ATT_CS_RL"), [] { return std::make_unique<frmATT_CS_RL>(); });
    ReportFactory::registerDesigner(rptATT_CS_RL::designerName(), [] { return std::make_unique<rptATT_CS_RL>(); });
    EntryScreenRegistry::add(QStringLiteral("ATTCSBGCOE"), [] { return std::make_unique<frmAttCsBgCoe>(); });
    // The printed form has a description of its own, derived from the screen's, because its
    // captions, headings and boxes differ from those on the window.
    ReportFactory::registerDesigner(QStringLiteral("rptAttCsBgCoe"), [] {
        return std::make_unique<DescribedFormReport>(QStringLiteral("rptAttCsBgCoe"),
                                                     CountyBlockGrantPrintedForm::description());
    });
    ReportFactory::registerDesigner(rptAttCoeBgADA::designerName(), [] { return std::make_unique<rptAttCoeBgADA>(); });
    EntryScreenRegistry::add(QStringLiteral("SCICS"), [] { return std::make_unique<frmSciCs>(); });
    ReportFactory::registerDesigner(QStringLiteral("rptSciCs"), [] {
        return std::make_unique<DescribedFormReport>(QStringLiteral("rptSciCs"), SciCsPrintedForm::lines(false));
    });
    // One window class serves three forms, told apart by the description it is given. The key is
    // read from d->table, so these descriptions are fetched during registration, unlike those of
    // the reports. The lambda keeps only the pointer and dereferences it when the window opens, so
    // the description must live on after this function returns.
    for (const ScreenDescription* d :
         {&SmallSchoolScreens::elementary(), &SmallSchoolScreens::highSchool(), &SmallSchoolScreens::continuation()})
        EntryScreenRegistry::add(d->table, [d] { return std::make_unique<frmSmallSchool>(*d); });
    // The infant-funding designers and the blank form for this key are registered in
    // registerInfantFunding.
    EntryScreenRegistry::add(QStringLiteral("INFANTFUNDING"), [] { return std::make_unique<frmInfantFunding>(); });
    EntryScreenRegistry::add(QStringLiteral("ROCPSCHOOL"), [] { return std::make_unique<frmRocpSchool>(); });
    // The small high school form; its lines also make the blank form of the schools' ROC/P revenue.
    for (const char* name : {"rptRocpSchool", "rptRocpSchoolBlank"})
        ReportFactory::registerDesigner(QString::fromLatin1(name), [name] {
            // Both names get the same lines; the report can tell the two apart by the name it
            // receives.
            return std::make_unique<DescribedFormReport>(QString::fromLatin1(name), RocpScreens::school());
        });
    // The blank form of the ROC/P district form.
    ReportFactory::registerDesigner(QStringLiteral("rptRocpDistrict"), [] {
        return std::make_unique<DescribedFormReport>(QStringLiteral("rptRocpDistrict"), RocpScreens::district());
    });
    EntryScreenRegistry::add(QStringLiteral("SMALL SCHOOL FUNDING MODEL"), [] {
        // The hook is looked up when the window opens, not at registration, so one installed later
        // still takes effect. With no hook set the window gets the parameters from gGlobal().
        const auto& mainParam = frameworkHooks().mainParam;
        return std::make_unique<frmFEFHFundingModel>(mainParam ? mainParam() : gGlobal());
    });
    // Its printed forms are rptBRL_SD_CSP_NEW and rptJ7_1TO3_BLANK, registered by
    // registerClassSize.
    EntryScreenRegistry::add(QStringLiteral("BRL_SD_CSP_NEW"), [] { return std::make_unique<frmBRL_SD_CSP_NEW>(); });
    EntryScreenRegistry::add(QStringLiteral("ATTCOECCSE"), [] { return std::make_unique<frmAttCoeCcSe>(); });
    ReportFactory::registerDesigner(QStringLiteral("rptAttCoeCcSe"), [] {
        return std::make_unique<DescribedFormReport>(QStringLiteral("rptAttCoeCcSe"), AttCoeCcSeScreen::description());
    });
    EntryScreenRegistry::add(QStringLiteral("SECOSTPOOL"), [] { return std::make_unique<frmSeCostPool>(); });
    EntryScreenRegistry::add(QStringLiteral("SENPSLCI"), [] { return std::make_unique<frmSeNpsLci>(); });
    ReportFactory::registerDesigner(QStringLiteral("rptSeNpsLciFormSummary"),
                                    [] { return std::make_unique<rptSeNpsLciFormSummary>(); });
    // This key differs from ATTCOECCSE above only by the letters CH, as do the window, designer
    // and description names. Check all four when copying a line from one to the other.
    EntryScreenRegistry::add(QStringLiteral("ATTCOECHCCSE"), [] { return std::make_unique<frmAttCoeCHCcSe>(); });
    ReportFactory::registerDesigner(QStringLiteral("rptAttCoeCHCcSe"), [] {
        return std::make_unique<DescribedFormReport>(QStringLiteral("rptAttCoeCHCcSe"),
                                                     AttCoeCHCcSeScreen::description());
    });
}
