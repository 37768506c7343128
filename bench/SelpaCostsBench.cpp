// Opening the special-education cost pool claim of a SELPA with 2,000 claims
// (shown and painted) and a Check/Save of its rows, on the demo and on the
// state database (aim: state / demo within 1.5x).
#include "app/clsGlobalParam.h"
#include "screens/EntryScreens.h"
#include "screens/common/EntryPage.h"
#include "screens/selpacosts/frmSeCostPool.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

// Marrow Valley SELPA at Annual with 2,000 claims.
void useCostPool(BenchData data)
{
    useEntryForm(data, 69005, 4101, 100, "SECOSTPOOL", 3);
    // Set after useEntryForm, so this value is the one in force when the screen is opened.
    gGlobal().UserGroup = 5;
    Database& db = clsMyAdoUtils::shared()->Conn();
    // Both benchmarks call this setup, and the library may call a benchmark several times to
    // settle its iteration count. The check keeps the rows from being added again.
    if (db.scalar("SELECT COUNT(*) FROM SeCostPool WHERE SCHOOL_ID = 4101 AND PERIOD_ID = 3").toInt() >= 2000)
        return;
    Transaction tx(db);
    // With 3 claims already present, the 1,997 inserts bring the total to 2,000. The rows differ
    // in student ID and amount only: i = 7 gives B000007 and 30007.
    for (int i = 0; i < 1997; ++i)
        db.execute("INSERT INTO SeCostPool (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, Name, "
                   "Address, City, State, Zip, LicenseNumber, UserAdded, SelpaLocation, TOVRAKStudentID, "
                   "StudentBirthDate, StudentPlacementDate, ThreSmallSELPA, TotalNonPubSinglePlace) VALUES (41, 69005, "
                   "2003, 3, 4101, 'Harbor Light School', '12 Pier Road', 'Tamsin', 'CA', '95501', 'NPS-0042', 0, 41, ?, "
                   "'1991-03-14 00:00:00', '2002-08-26 00:00:00', 0, ?)",
                   {QStringLiteral("B%1").arg(i, 6, 10, QLatin1Char('0')), 30000.0 + i});
    tx.commit();
}

void OpenCostPool(benchmark::State& state, BenchData data)
{
    useCostPool(data);
    for (auto _ : state) {
        // Building the window anew in each iteration makes loading the claims part of the measured
        // opening.
        frmSeCostPool w;
        w.show();
        paintShown(w);
        benchmark::DoNotOptimize(w.host().core().count());
    }
}
BENCHMARK_DEMO_AND_STATE(OpenCostPool);

void CostPoolCheckSave(benchmark::State& state, BenchData data)
{
    useCostPool(data);
    // Opened once, outside the loop, so only Save is timed. Nothing is edited between iterations,
    // and each one saves the same claims.
    frmSeCostPool w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(true));
}
BENCHMARK_DEMO_AND_STATE(CostPoolCheckSave);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    return runWindowBenchmarks(argc, argv,
                               {stateOverDemo("cost pool claim of 2,000 claims shown and painted", "OpenCostPool", 1.5),
                                stateOverDemo("cost pool claim Check/Save of 2,000 claims", "CostPoolCheckSave", 1.5)});
}
