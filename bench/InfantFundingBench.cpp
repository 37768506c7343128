// Opening the infant funding screen of a SELPA with 50 allocation and 50
// transfer rows (shown and painted) and a Check/Save of its form row, on the
// demo and on the state database (aims: state / demo within 1.2x shown, 1.5x saved).
#include "app/clsGlobalParam.h"
#include "screens/EntryScreens.h"
#include "screens/infant_funding/frmInfantFunding.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

// Marrow Valley SELPA at P-1, where the demo holds its form row.
void useInfantFunding(BenchData data)
{
    useEntryForm(data, 69005, 4101, 102, "INFANTFUNDING", 1);
    gGlobal().UserGroup = 5;
    Database& db = clsMyAdoUtils::shared()->Conn();
    if (db.scalar("SELECT COUNT(*) FROM InfantFundingAllocation WHERE SCHOOL_ID = 4101 AND PERIOD_ID = 1").toInt() >= 50)
        return;
    Transaction tx(db);
    for (int i = 0; i < 50; ++i) {
        db.execute("INSERT OR IGNORE INTO InfantFundingAllocation (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, "
                   "PERIOD_ID, SCHOOL_ID, SelpaAUDist, SelpaAUDistSchoolId, P1AllocSDC1Se, P1AllocSDC1SeOp) VALUES "
                   "(41, 69005, 2003, 1, 4101, ?, 0, 1.5, 1)",
                   {80000 + i});
        db.execute("INSERT OR IGNORE INTO InfantFundingTransfer (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, "
                   "SCHOOL_ID, SelpaAU, SelpaAuSchoolId, SelpaAuName, SelpaDist, SelpaDistSchoolId, SelpaDistrictName, "
                   "TrType, TrSDC1) VALUES (41, 69005, 2003, 1, 4101, 69005, 4101, 'Marrow Valley SELPA', ?, 0, "
                   "'Transfer district', ?, 0.5)",
                   {80000 + i, 1 + i % 2});
    }
    tx.commit();
}

void OpenInfantFunding(benchmark::State& state, BenchData data)
{
    useInfantFunding(data);
    for (auto _ : state) {
        frmInfantFunding w;
        w.show();
        paintShown(w);
        benchmark::DoNotOptimize(w.host().core().count());
    }
}
BENCHMARK_DEMO_AND_STATE(OpenInfantFunding);

void InfantFundingCheckSave(benchmark::State& state, BenchData data)
{
    useInfantFunding(data);
    frmInfantFunding w;
    for (auto _ : state)
        if (!w.host().Save(true))
            state.SkipWithError("the save was refused");
}
BENCHMARK_DEMO_AND_STATE(InfantFundingCheckSave);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    return runWindowBenchmarks(
        argc, argv,
        {stateOverDemo("infant funding with 50 allocation and 50 transfer rows shown and painted", "OpenInfantFunding",
                       1.2),
         stateOverDemo("infant funding tab-1 Check/Save", "InfantFundingCheckSave", 1.5)});
}
