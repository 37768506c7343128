// The SELPA parameters window of forecasting mode for a district's scope:
// opening it (shown and painted), a Save and a Restore, on the demo and on
// the state database (aim: state / demo within 1.5x).
#include "app/clsGlobalParam.h"
#include "mainwindow/ForecastingFile.h"
#include "screens/selpaparams/frmLeaSelpaParams.h"

#include "BenchProgram.h"

#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// The Tamsin Valley Unified contact in a forecasting database.
clsGlobalParam& useTamsin(BenchData data)
{
    benchProgram(data);
    Database& db = clsMyAdoUtils::shared()->Conn();
    if (db.catalogueName(QStringLiteral("LeaSelpaParamsActual")).isEmpty())
        ForecastingFile::makeFrozenCopies(db.path());
    static clsGlobalParam copy;
    clsGlobalParam& g = gGlobal();
    g.ForecastingMode = true;
    g.LogonUserGroup = 3;
    g.CountyID = 41;
    g.DistrictID = 69005;
    g.ReportYear = 2003;
    g.CountyName = QStringLiteral("Marrow County");
    copy = g;
    return copy;
}

void OpenSelpaParams(benchmark::State& state, BenchData data)
{
    clsGlobalParam& copy = useTamsin(data);
    for (auto _ : state) {
        frmLeaSelpaParams w(copy);
        w.show();
        paintShown(w);
        benchmark::DoNotOptimize(w.changed());
    }
}
BENCHMARK_DEMO_AND_STATE(OpenSelpaParams);

void SaveSelpaParams(benchmark::State& state, BenchData data)
{
    clsGlobalParam& copy = useTamsin(data);
    frmLeaSelpaParams w(copy);
    for (auto _ : state)
        benchmark::DoNotOptimize(w.bSaveRecord());
}
BENCHMARK_DEMO_AND_STATE(SaveSelpaParams);

void RestoreSelpaParams(benchmark::State& state, BenchData data)
{
    clsGlobalParam& copy = useTamsin(data);
    frmLeaSelpaParams w(copy);
    for (auto _ : state) {
        static_cast<ScriptedPrompter&>(prompter()).answer(Prompter::Answer::Yes);
        w.Restore();
    }
}
BENCHMARK_DEMO_AND_STATE(RestoreSelpaParams);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv,
                               {stateOverDemo("SELPA parameters window shown and painted", "OpenSelpaParams", 1.5),
                                stateOverDemo("SELPA parameters Save of a district", "SaveSelpaParams", 1.5),
                                stateOverDemo("SELPA parameters Restore of a district", "RestoreSelpaParams", 1.5)});
}
