// The district revenue-limit chain of the largest county's county office,
// opened through the hidden Tools item and started from its window, with the
// table preparation and the shipped component, on the demo and on the state
// database: milliseconds of processor time per district and per step (aim:
// state / demo within 1.5x).
#include "app/clsGlobalParam.h"
#include "batch/frmBatch.h"
#include "mainwindow/MainWindowModel.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/ToolHandlers.h"

#include "BenchProgram.h"

#include <QComboBox>
#include <QPushButton>
#include <benchmark/benchmark.h>
#include <ctime>

namespace {

// Marrow County's county office at P-2.
void useCountyOffice(BenchData data)
{
    benchProgram(data);
    ComponentStatus(2003, 2);
    clsGlobalParam& g = gGlobal();
    g.LogonUserGroup = g.UserGroup = 2;
    g.CountyID = g.lnglogonCounty = 41;
    g.DistrictID = g.lnglogonDistrict = 10413;
    g.SchoolId = g.lnglogonSchool = 0;
    g.ReportYear = 2003;
    g.ReportPeriod = 2;
}

void DistrictChain(benchmark::State& state, BenchData data)
{
    useCountyOffice(data);
    double stepSeconds = 0;
    int steps = 0;
    int districts = 0;
    mainWindowServices().batch = [&] {
        BatchRun::Hooks hooks;
        hooks.baseRevenue = [&](BatchRun& run, const BaseRevenueArgs& args) {
            const std::clock_t start = std::clock();
            run.prepare(args);
            stepSeconds += double(std::clock() - start) / CLOCKS_PER_SEC;
            ++steps;
        };
        hooks.showLog = [&](const QString& log) { districts += int(log.count(QStringLiteral("\tLEA - "))); };
        frmBatch window(clsMyAdoUtils::shared()->Conn(), gGlobal(), hooks);
        auto* list = window.findChild<QComboBox*>(QStringLiteral("cboBatch"));
        list->setCurrentIndex(list->findText(QStringLiteral("District Revenue Limit")));
        window.findChild<QPushButton*>(QStringLiteral("cmdStart"))->click();
    };
    MainWindowModel model;
    model.GParam = gGlobal();
    ToolHandlers tools(model);
    double runSeconds = 0;
    for (auto _ : state) {
        const std::clock_t start = std::clock();
        tools.mnuBatchProcess_Click();
        runSeconds += double(std::clock() - start) / CLOCKS_PER_SEC;
    }
    if (districts == 0 || steps == 0)
        throw std::runtime_error("the district chain ran no step");
    state.counters["districts"] = districts / double(state.iterations());
    state.counters["ms_per_district"] = runSeconds * 1000 / districts;
    state.counters["ms_per_step"] = stepSeconds * 1000 / steps;
}
BENCHMARK_DEMO_AND_STATE(DistrictChain);

} // namespace

int main(int argc, char** argv)
{
    RatioPair perDistrict = stateOverDemo("district chain, per district", "DistrictChain", 1.5);
    perDistrict.counter = "ms_per_district";
    RatioPair perStep = stateOverDemo("district chain, per step", "DistrictChain", 1.5);
    perStep.counter = "ms_per_step";
    return runWindowBenchmarks(argc, argv, {perDistrict, perStep});
}
