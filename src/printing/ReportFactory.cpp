/*
 * Turns a form or report code into a new report object in two steps: a fixed table leads from the
 * code to a designer name, and a registry leads from that name to a function that builds the
 * report. GetReport runs both steps, while create starts at the designer name. The registry is one
 * map shared by the whole program and changed at run time by registerDesigner and
 * unregisterDesigner. It takes no lock, so changes and lookups must not overlap on different
 * threads.
 */
#include "printing/ReportFactory.h"

#include "printing/rptCertPage.h"
#include "printing/rptDarvLeaNotes.h"

#include <map>

namespace {

// Storing, finding and erasing all pass through this, so "rptSciCs" and "RPTSCICS" reach the same
// slot. A lookup that skipped it would miss designers with lower-case letters in their names.
QString key(const QString& designer)
{
    return designer.toUpper();
}

// The designers of the printing itself are there from the start.
std::map<QString, ReportFactory::Creator>& designers()
{
    // A function-local static is built on the first call, so the map exists even when another file
    // registers a designer during its own static initialization. It is handed out by reference
    // because registration has to change this very map.
    static std::map<QString, ReportFactory::Creator> registry = {
        {key(rptCertPage::designerName()), [] { return std::make_unique<rptCertPage>(); }},
        {key(rptDarvLeaNotes::designerName(rptDarvLeaNotes::Kind::County)), [] { return std::make_unique<rptDarvLeaNotes>(); }},
        {key(rptDarvLeaNotes::designerName(rptDarvLeaNotes::Kind::District)),
         [] { return std::make_unique<rptDarvLeaNotes>(rptDarvLeaNotes::Kind::District); }},
        {key(rptDarvLeaNotes::designerName(rptDarvLeaNotes::Kind::Charter)),
         [] { return std::make_unique<rptDarvLeaNotes>(rptDarvLeaNotes::Kind::Charter); }},
    };
    return registry;
}

} // namespace

const std::vector<ReportFactory::Entry>& ReportFactory::codes()
{
    // Codes must be written in upper case here, since entry() converts only its argument. The
    // designer name cannot be derived from the code: "ATTCSBGCOEADA" leads to "rptAttCoeBgADA".
    // The table is never changed after it is built, so the pointers that entry() returns stay
    // valid.
    static const std::vector<Entry> table = {
        {QStringLiteral("ROCPSCHOOL"), QStringLiteral("rptRocpSchool"), QStringLiteral("RocpSchool")},
        {QStringLiteral("BRL_SD_CSP_NEW"), QStringLiteral("rptBRL_SD_CSP_NEW"), QStringLiteral("BRL_SD_CSP_NEW")},
        {QStringLiteral("BRL_SD_NSES_ADASUMMARY_11"), QStringLiteral("rptBRL_SD_NSES_ADASUMMARY_11"), QStringLiteral("BRL_SD_NSES_ADASUMMARY_11")},
        {QStringLiteral("BRL_SD_NSES_ADA"), QStringLiteral("rptBRL_SD_NSES_ADA"), QStringLiteral("BRL_SD_NSES_ADA")},
        {QStringLiteral("BRL_SD_NSHS_ADA"), QStringLiteral("rptBRL_SD_NSHS_ADA"), QStringLiteral("BRL_SD_NSHS_ADA")},
        {QStringLiteral("BRL_SD_NSCHS_ADA"), QStringLiteral("rptBRL_SD_NSCHS_ADA"), QStringLiteral("BRL_SD_NSCHS_ADA")},
        {QStringLiteral("ATT_SD"), QStringLiteral("rptATT_SD"), QStringLiteral("ATT_SD")},
        {QStringLiteral("ATT_SD_BS"), QStringLiteral("rptATT_SD_BS"), QStringLiteral("ATT_SD_BS")},
        {QStringLiteral("ATT_SD_SUPP"), QStringLiteral("rptATT_SD_SUPP"), QStringLiteral("ATT_SD_SUPP")},
        {QStringLiteral("EDS_CS"), QStringLiteral("rptEDS_CS"), QStringLiteral("EDS_CS")},
        {QStringLiteral("ATT_CS_BG_U"), QStringLiteral("rptATT_CS_BG_U_11"), QStringLiteral("ATT_CS_BG_U")},
        {QStringLiteral("ATT_CS_RL"), QStringLiteral("rptATT_CS_RL"), QStringLiteral("ATT_CS_RL")},
        {QStringLiteral("SE_RURUV_ROCPH"), QStringLiteral("rptSE_RURUV_ROCPH"), QStringLiteral("SE_RURUV_ROCPH")},
        {QStringLiteral("GATE"), QStringLiteral("rptGATE"), QStringLiteral("Gate")},
        {QStringLiteral("CS_BA"), QStringLiteral("rptCS_BA"), QStringLiteral("CS_BA")},
        {QStringLiteral("HIGHRISKYOUTH"), QStringLiteral("rptHighRiskYouth"), QStringLiteral("HighRiskYouth")},
        {QStringLiteral("ATTCOECHCCSE"), QStringLiteral("rptAttCoeCHCcSe"), QStringLiteral("AttCoeCHCcSe")},
        {QStringLiteral("SCICS"), QStringLiteral("rptSciCs"), QStringLiteral("SciCs")},
        {QStringLiteral("ATTCSBGCOE"), QStringLiteral("rptAttCsBgCoe"), QStringLiteral("AttCsBgCoe")},
        {QStringLiteral("ATTCSBGCOEADA"), QStringLiteral("rptAttCoeBgADA"), QStringLiteral("ATTCSBGCOEADA")},
        {QStringLiteral("ATTCOECCSE"), QStringLiteral("rptAttCoeCcSe"), QStringLiteral("AttCoeCcSe")},
        {QStringLiteral("SENPSLCIREPORT"), QStringLiteral("rptSeNpsLciReport"), QStringLiteral("SENPSLCIREPORT")},
        {QStringLiteral("SENPSLCIESTIMATEREPORT"), QStringLiteral("rptSeNpsLciMainSummary"), QStringLiteral("SENPSLCIESTIMATEREPORT")},
        {QStringLiteral("SENPSLCIESTIMATEREPORTSUMMARY2"), QStringLiteral("rptSeNpsLciEstimateSummary2"), QStringLiteral("SENPSLCIESTIMATEREPORTSUMMARY2")},
        {QStringLiteral("TAX"), QString(), QString()},
        {QStringLiteral("RPTCERTPAGE"), QStringLiteral("rptCertPage"), QStringLiteral("RPTCERTPAGE")},
        {QStringLiteral("DARVLEANOTES"), QStringLiteral("rptDarvLeaNotes"), QStringLiteral("DARVLEANOTES")},
        {QStringLiteral("INFANTFUNDINGJUSTIFICATION"), QStringLiteral("rptInfantFundingJustification"), QStringLiteral("InfantFunding")},
        {QStringLiteral("INFANTFUNDINGTRANSFER"), QStringLiteral("rptInfantFundingTransfer"), QStringLiteral("InfantFundingTransfer")},
        {QStringLiteral("INFANTFUNDINGALLOCATIONDATA"), QStringLiteral("rptInfantFundingAllocation"), QStringLiteral("InfantFundingAllocation")},
    };
    return table;
}

const ReportFactory::Entry* ReportFactory::entry(const QString& code)
{
    const QString upper = code.toUpper();
    // The first match wins, so a second row with the same code would never be reached.
    for (const Entry& e : codes())
        if (e.code == upper)
            return &e;
    return nullptr;
}

std::unique_ptr<Report> ReportFactory::GetReport(const QString& code)
{
    // "SciCs" becomes "SCICS" in entry(), which names "rptSciCs", and create() looks that up in
    // the registry. The result is null at three points: an unknown code, a row without a designer,
    // and a designer that is not registered at the moment of the call.
    const Entry* e = entry(code);
    if (!e || e->designer.isEmpty())
        return nullptr;
    return create(e->designer);
}

std::unique_ptr<Report> ReportFactory::create(const QString& designer)
{
    // The creator runs on every call, so two calls give two separate reports, each owned by its
    // caller. A registered creator must hold a callable, because an empty std::function throws
    // when called.
    const auto it = designers().find(key(designer));
    return it == designers().end() ? nullptr : it->second();
}

void ReportFactory::registerDesigner(const QString& designer, Creator creator)
{
    // Assignment through the index replaces an existing entry, so the last registration of a name
    // wins, even over the designers that are there from the start.
    designers()[key(designer)] = std::move(creator);
}

void ReportFactory::unregisterDesigner(const QString& designer)
{
    // Erasing an unknown name does nothing. Reports already created are not affected, because
    // their callers own them.
    designers().erase(key(designer));
}
