// Opening the charter revenue-limit screen (page 1's 100 boxes, the hours and
// the days page), shown and painted, and a Check/Save of its row of 181
// columns, on the demo and on the state database; beside them a Check/Save of
// the district attendance screen's one row (aims: state / demo within 1.5x,
// the charter row, twice as wide, within 2.5x of the district row).
#include "app/clsGlobalParam.h"
#include "screens/EntryScreens.h"
#include "screens/att_cs_rl/frmATT_CS_RL.h"
#include "screens/common/EntryPage.h"

#include "BenchProgram.h"
#include "DistrictCheckSave.h"

#include <benchmark/benchmark.h>

namespace {

// The year-round charter of the demo, three tracks at Annual.
void useCharter(BenchData data)
{
    useEntryForm(data, 69005, 6110100, 41, "ATT_CS_RL", 3);
}

void OpenRevenueLimit(benchmark::State& state, BenchData data)
{
    useCharter(data);
    for (auto _ : state) {
        frmATT_CS_RL w;
        w.show();
        paintShown(w);
        benchmark::DoNotOptimize(w.page(0)->boxes().size());
    }
}
BENCHMARK_DEMO_AND_STATE(OpenRevenueLimit);

void RevenueLimitCheckSave(benchmark::State& state, BenchData data)
{
    useCharter(data);
    frmATT_CS_RL w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(true));
}
BENCHMARK_DEMO_AND_STATE(RevenueLimitCheckSave);

BENCHMARK(DistrictCheckSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    return runWindowBenchmarks(argc, argv,
                               {stateOverDemo("revenue-limit screen shown and painted", "OpenRevenueLimit", 1.5),
                                stateOverDemo("revenue-limit Check/Save", "RevenueLimitCheckSave", 1.5),
                                {"revenue-limit Check/Save of 181 columns", "RevenueLimitCheckSave/demo",
                                 "DistrictCheckSave", "the district screen's one row (91 columns)", 2.5}});
}
