// Opening the district attendance screen, shown and painted, and a Check/Save
// of its row, on the demo and on the state database (aims: under 150 ms and
// 50 ms; state / demo within 1.5x).
#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/modValidationCalculation.h"
#include "screens/EntryScreens.h"
#include "screens/att_sd/frmATT_SD.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

void useProgram(BenchData data)
{
    benchProgram(data);
    ComponentStatus(2003, 2);
    setErrorReportViewer([](Recordset&, clsGlobalParam&) {});
    clsGlobalParam& g = gGlobal();
    g.CountyID = 41;
    g.DistrictID = 69005;
    g.ReportYear = 2003;
    g.ReportPeriod = 2;
    g.FormNo = 21;
    g.formname = QStringLiteral("ATT_SD");
    g.GradeEditLow = 0;
    g.GradeEditHigh = 12;
}

void OpenScreen(benchmark::State& state, BenchData data)
{
    useProgram(data);
    for (auto _ : state) {
        frmATT_SD w;
        w.show();
        w.repaint();
        benchmark::DoNotOptimize(w.host().core().count());
    }
}
BENCHMARK_CAPTURE(OpenScreen, demo, BenchData::Demo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, state, BenchData::State)->Unit(benchmark::kMillisecond);

void CheckSave(benchmark::State& state, BenchData data)
{
    useProgram(data);
    frmATT_SD w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(true));
}
BENCHMARK_CAPTURE(CheckSave, demo, BenchData::Demo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckSave, state, BenchData::State)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    return runWindowBenchmarks(argc, argv,
                               {stateOverDemo("entry screen shown and painted", "OpenScreen", 1.5),
                                stateOverDemo("entry screen Check/Save", "CheckSave", 1.5)});
}
