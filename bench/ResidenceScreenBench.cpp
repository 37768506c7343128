// The basic-aid residence screen holding 300 residence rows: opening it,
// shown and painted, a move to the last row, and a Check/Save, on the demo
// and on the state database (aims as for the district attendance screen:
// under 150 ms and 50 ms; state / demo within 1.5x).
#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/modValidationCalculation.h"
#include "screens/EntryScreens.h"
#include "screens/att_sd_res/frmATT_SD_BS.h"

#include "BenchProgram.h"

#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// Sedgeport Joint High's rows are replaced by 300 rows of residence
// districts numbered from 900000, once per database.
void holdResidenceRows(Database& db)
{
    // Clearing the district first means the insert below starts from no rows, even if the database
    // was filled by an earlier run.
    db.execute(QStringLiteral("DELETE FROM ATT_SD_BS WHERE SCHOOL_DISTRICT_ID = 68932"));
    // The series i runs from 1 to 300, giving residence districts 900001 to 900300. The amounts
    // vary with i: for i = 8 they are 2.0, 8 % 7 = 1, 8 % 3 = 2 and 8.
    db.execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO ATT_SD_BS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, "
        "RES_SCHOOL_DISTRICT_ID, Res_County_Name, Res_School_District_Name, HIGH_REGSCHL_GRADE9TO12, "
        "HIGH_REGSCHL_CONT, HIGH_ADULT_EDU_CONCURR, HIGH_GRADE1TO12_CUM_ADA) "
        "SELECT 2003, 2, 41, 68932, 0, 41, 900000 + i, 'Marrow County', 'Residence ' || i, i * 0.25, i % 7, "
        "i % 3, i FROM n"));
}

void useProgram(BenchData data)
{
    // Index 0 stands for demo and 1 for state. The flags outlive the call because every benchmark
    // comes through here, and only the first one per database should replace the rows.
    static bool prepared[2] = {false, false};
    benchProgram(data);
    if (!std::exchange(prepared[data == BenchData::State], true))
        holdResidenceRows(clsMyAdoUtils::shared()->Conn());
    ComponentStatus(2003, 2);
    // An empty viewer takes the place of the current one, so an error report passed to it during a
    // timed Check/Save opens nothing.
    setErrorReportViewer([](Recordset&, clsGlobalParam&) {});
    clsGlobalParam& g = gGlobal();
    // County, district, year and period must match the values written by holdResidenceRows, or the
    // screen would not be set to the 300 rows.
    g.CountyID = 41;
    g.DistrictID = 68932;
    g.DistrictType = QStringLiteral("HIGH");
    g.ReportYear = 2003;
    g.ReportPeriod = 2;
    g.FormNo = 22;
    g.formname = QStringLiteral("ATT_SD_BS");
    g.GradeEditLow = 9;
    g.GradeEditHigh = 12;
}

void OpenScreen(benchmark::State& state, BenchData data)
{
    useProgram(data);
    for (auto _ : state) {
        // The window is created and destroyed in each iteration, so both are part of the measured
        // time.
        frmATT_SD_BS w;
        w.show();
        // repaint() paints at once, whereas update() would leave the painting to the event loop,
        // outside the measurement.
        w.repaint();
        benchmark::DoNotOptimize(w.host().core().count());
    }
}
BENCHMARK_CAPTURE(OpenScreen, demo, BenchData::Demo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, state, BenchData::State)->Unit(benchmark::kMillisecond);

void MoveLast(benchmark::State& state, BenchData data)
{
    useProgram(data);
    frmATT_SD_BS w;
    for (auto _ : state) {
        // Going back to the first row gives the next click a real move to make, since the previous
        // iteration ended on the last row. The measured time therefore covers both moves.
        w.button(QStringLiteral("cmdMoveFirst"))->click();
        w.button(QStringLiteral("cmdMoveLast"))->click();
        benchmark::DoNotOptimize(w.host().core().position());
    }
}
BENCHMARK_CAPTURE(MoveLast, demo, BenchData::Demo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MoveLast, state, BenchData::State)->Unit(benchmark::kMillisecond);

void CheckSave(benchmark::State& state, BenchData data)
{
    useProgram(data);
    frmATT_SD_BS w;
    // One window serves all iterations and is placed on the last row beforehand, so neither
    // opening nor moving is timed with the save.
    w.button(QStringLiteral("cmdMoveLast"))->click();
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(true));
}
BENCHMARK_CAPTURE(CheckSave, demo, BenchData::Demo)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckSave, state, BenchData::State)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    // The second string of each entry is the name of a benchmark function above and has to follow
    // any renaming.
    return runWindowBenchmarks(argc, argv,
                               {stateOverDemo("residence screen of 300 rows shown and painted", "OpenScreen", 1.5),
                                stateOverDemo("residence screen moves to its last row", "MoveLast", 1.5),
                                stateOverDemo("residence screen Check/Save of 300 rows", "CheckSave", 1.5)});
}
