// Opening the county charter revenue-limit screen (page 1's 68 boxes, pages
// 2 and 3, the days page of 46 boxes), shown and painted, and a Check/Save of
// its multi-track school at Annual, which writes the track on view and keys
// every track row under the certificate number, on the demo and on the state
// database (aim: state / demo within 1.5x).
#include "app/clsGlobalParam.h"
#include "screens/EntryScreens.h"
#include "screens/common/EntryPage.h"
#include "screens/scics/frmSciCs.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

// Marrow County Charter at Annual on three tracks.
void useCountyCharter(BenchData data)
{
    useEntryForm(data, 10413, 6110068, 55, "SCICS", 3);
}

void OpenCountyRevenueLimit(benchmark::State& state, BenchData data)
{
    useCountyCharter(data);
    for (auto _ : state) {
        frmSciCs w;
        w.show();
        paintShown(w);
        benchmark::DoNotOptimize(w.page(0)->boxes().size());
    }
}
BENCHMARK_DEMO_AND_STATE(OpenCountyRevenueLimit);

void CountyRevenueLimitCheckSave(benchmark::State& state, BenchData data)
{
    useCountyCharter(data);
    frmSciCs w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(true));
}
BENCHMARK_DEMO_AND_STATE(CountyRevenueLimitCheckSave);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    return runWindowBenchmarks(
        argc, argv,
        {stateOverDemo("county revenue-limit screen shown and painted", "OpenCountyRevenueLimit", 1.5),
         stateOverDemo("county revenue-limit multi-track Check/Save", "CountyRevenueLimitCheckSave", 1.5)});
}
