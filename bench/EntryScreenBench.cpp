// Opening an entry screen, shown and painted, and a Check/Save, on the demo
// and on the state database: the district attendance screen with its one row,
// and the basic-aid residence screen holding 300 residence rows, which also
// moves to its last row (aims: under 150 ms and 50 ms; state / demo within 1.5x,
// 1.2x for the district attendance screen's first paint).
#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/EntryScreenRegistry.h"
#include "screens/EntryScreens.h"
#include "screens/common/EntryHostWindow.h"

#include "BenchProgram.h"

#include <QPushButton>
#include <benchmark/benchmark.h>

namespace {

// The LEA and form the forms grid opens a screen for.
struct Screen {
    int district;
    int formNo;
    const char* code;
    const char* districtType;
    int lowestGrade;
    int highestGrade;
};
const Screen kDistrict{69005, 21, "ATT_SD", "UNIFIED", 0, 12};
const Screen kResidence{68932, 22, "ATT_SD_BS", "HIGH", 9, 12};

// Sedgeport Joint High's basic-aid rows are replaced by 300 rows of
// residence districts numbered from 900000, once per database.
void holdResidenceRows(Database& db)
{
    db.execute(QStringLiteral("DELETE FROM ATT_SD_BS WHERE SCHOOL_DISTRICT_ID = 68932"));
    db.execute(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
        "INSERT INTO ATT_SD_BS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, "
        "RES_SCHOOL_DISTRICT_ID, Res_County_Name, Res_School_District_Name, HIGH_REGSCHL_GRADE9TO12, "
        "HIGH_REGSCHL_CONT, HIGH_ADULT_EDU_CONCURR, HIGH_GRADE1TO12_CUM_ADA) "
        "SELECT 2003, 2, 41, 68932, 0, 41, 900000 + i, 'Marrow County', 'Residence ' || i, i * 0.25, i % 7, "
        "i % 3, i FROM n"));
}

void useProgram(BenchData data, const Screen& s)
{
    static bool prepared[2] = {false, false};
    benchProgram(data);
    if (!std::exchange(prepared[data == BenchData::State], true))
        holdResidenceRows(clsMyAdoUtils::shared()->Conn());
    ComponentStatus(2003, 2);
    setErrorReportViewer([](Recordset&, clsGlobalParam&) {});
    clsGlobalParam& g = gGlobal();
    g.CountyID = 41;
    g.DistrictID = s.district;
    g.DistrictType = QString::fromLatin1(s.districtType);
    g.ReportYear = 2003;
    g.ReportPeriod = 2;
    g.FormNo = s.formNo;
    g.formname = QString::fromLatin1(s.code);
    g.GradeEditLow = s.lowestGrade;
    g.GradeEditHigh = s.highestGrade;
}

// The screen as the dispatcher opens it for the form code.
std::unique_ptr<EntryHostWindow> open(const Screen& s)
{
    std::unique_ptr<QDialog> w = EntryScreenRegistry::find(QString::fromLatin1(s.code))();
    return std::unique_ptr<EntryHostWindow>(static_cast<EntryHostWindow*>(w.release()));
}

void OpenScreen(benchmark::State& state, BenchData data, const Screen& s)
{
    useProgram(data, s);
    for (auto _ : state) {
        const std::unique_ptr<EntryHostWindow> w = open(s);
        w->show();
        paintShown(*w);
        benchmark::DoNotOptimize(w->host().core().count());
    }
}
BENCHMARK_CAPTURE(OpenScreen, demo, BenchData::Demo, kDistrict)->Name("OpenScreen/demo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, state, BenchData::State, kDistrict)->Name("OpenScreen/state")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, demo, BenchData::Demo, kResidence)->Name("OpenResidenceScreen/demo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(OpenScreen, state, BenchData::State, kResidence)->Name("OpenResidenceScreen/state")->Unit(benchmark::kMillisecond);

void CheckSave(benchmark::State& state, BenchData data, const Screen& s)
{
    useProgram(data, s);
    const std::unique_ptr<EntryHostWindow> w = open(s);
    if (QPushButton* last = w->button(QStringLiteral("cmdMoveLast")))
        last->click();
    for (auto _ : state)
        benchmark::DoNotOptimize(w->host().Save(true));
}
BENCHMARK_CAPTURE(CheckSave, demo, BenchData::Demo, kDistrict)->Name("CheckSave/demo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckSave, state, BenchData::State, kDistrict)->Name("CheckSave/state")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckSave, demo, BenchData::Demo, kResidence)->Name("ResidenceCheckSave/demo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CheckSave, state, BenchData::State, kResidence)->Name("ResidenceCheckSave/state")->Unit(benchmark::kMillisecond);

void MoveLast(benchmark::State& state, BenchData data)
{
    useProgram(data, kResidence);
    const std::unique_ptr<EntryHostWindow> w = open(kResidence);
    for (auto _ : state) {
        w->button(QStringLiteral("cmdMoveFirst"))->click();
        w->button(QStringLiteral("cmdMoveLast"))->click();
        benchmark::DoNotOptimize(w->host().core().position());
    }
}
BENCHMARK_DEMO_AND_STATE(MoveLast);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    return runWindowBenchmarks(
        argc, argv,
        {stateOverDemo("entry screen shown and painted", "OpenScreen", 1.2),
         stateOverDemo("entry screen Check/Save", "CheckSave", 1.5),
         stateOverDemo("residence screen of 300 rows shown and painted", "OpenResidenceScreen", 1.5),
         stateOverDemo("residence screen moves to its last row", "MoveLast", 1.5),
         stateOverDemo("residence screen Check/Save among 300 rows", "ResidenceCheckSave", 1.5)});
}
