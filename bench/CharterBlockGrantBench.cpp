// Opening the charter block-grant screen on a school with three rows (a
// resident, a non-resident and an hours-and-days row), and a Check/Save of
// them, beside a Check/Save of the district attendance screen's one row
// (aim: the three rows within 3x the one).
#include "app/clsGlobalParam.h"
#include "screens/EntryScreens.h"
#include "screens/att_cs_bg_u/frmATT_CS_BG_U.h"

#include "BenchProgram.h"
#include "DistrictCheckSave.h"

#include <benchmark/benchmark.h>

namespace {

void useCharter()
{
    useEntryForm(BenchData::Demo, 69005, 6110001, 45, "ATT_CS_BG_U");
}

void OpenCharterScreen(benchmark::State& state)
{
    useCharter();
    for (auto _ : state) {
        frmATT_CS_BG_U w;
        w.show();
        w.repaint();
        benchmark::DoNotOptimize(w.host().core().count());
    }
}
BENCHMARK(OpenCharterScreen)->Unit(benchmark::kMillisecond);

void CharterCheckSave(benchmark::State& state)
{
    useCharter();
    frmATT_CS_BG_U w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(true));
}
BENCHMARK(CharterCheckSave)->Unit(benchmark::kMillisecond);

BENCHMARK(DistrictCheckSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    return runWindowBenchmarks(argc, argv,
                               {{"charter Check/Save of three rows", "CharterCheckSave", "DistrictCheckSave",
                                 "the district screen's one row", 3.0}});
}
