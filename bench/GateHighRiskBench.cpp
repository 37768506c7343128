// Opening and saving the GATE screen as a district, and opening the
// high-risk youth screen with a Check/Save, on the demo and on the state
// database (aim: state / demo within 1.5x).
#include "app/clsGlobalParam.h"
#include "screens/EntryScreens.h"
#include "screens/gate/frmGate.h"
#include "screens/highrisk/frmHighRiskYouth.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kAnnual = 3;

// Fennick Elementary at Annual, with Saltmarsh Charter's row in its district.
void GateOpenSave(benchmark::State& state, BenchData data)
{
    useEntryForm(data, 68841, 0, 28, "GATE", kAnnual);
    gGlobal().LogonUserGroup = 3;
    gGlobal().UserGroup = 3;
    for (auto _ : state) {
        frmGate w;
        w.show();
        paintShown(w);
        benchmark::DoNotOptimize(w.host().Save(false));
    }
}
BENCHMARK_DEMO_AND_STATE(GateOpenSave);

// Tamsin Valley Unified at P-2.
void HighRiskOpenCheckSave(benchmark::State& state, BenchData data)
{
    useEntryForm(data, 69005, 0, 212, "HIGHRISKYOUTH");
    for (auto _ : state) {
        frmHighRiskYouth w;
        w.show();
        paintShown(w);
        benchmark::DoNotOptimize(w.host().Save(true));
    }
}
BENCHMARK_DEMO_AND_STATE(HighRiskOpenCheckSave);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    return runWindowBenchmarks(argc, argv,
                               {stateOverDemo("GATE screen of a district opened and saved", "GateOpenSave", 1.5),
                                stateOverDemo("high-risk youth screen opened with a Check/Save", "HighRiskOpenCheckSave", 1.5)});
}
