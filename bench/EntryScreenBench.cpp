// Opening the district attendance screen on the demo database and a
// Check/Save of its row (aims: under 150 ms and 50 ms).
#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/modValidationCalculation.h"
#include "screens/EntryScreens.h"
#include "screens/att_sd/frmATT_SD.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

struct DemoProgram : BenchProgram {
    DemoProgram()
    {
        registerEntryScreens();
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
};

DemoProgram& demo()
{
    static DemoProgram program;
    return program;
}

void OpenScreen(benchmark::State& state)
{
    demo();
    for (auto _ : state) {
        frmATT_SD w;
        benchmark::DoNotOptimize(w.host().core().count());
    }
}
BENCHMARK(OpenScreen)->Unit(benchmark::kMillisecond);

void CheckSave(benchmark::State& state)
{
    demo();
    frmATT_SD w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(true));
}
BENCHMARK(CheckSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
