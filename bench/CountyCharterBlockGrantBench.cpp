// Opening the county charter block-grant screen (page 1's 84 boxes, the hours
// and the days page), shown and painted, and a Check/Save of its multi-track
// row at Annual with 30 allocation rows under its certificate number, on the
// demo and on the state database (aim: state / demo within 1.5x).
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "screens/EntryScreens.h"
#include "screens/att_cs_bg_coe/frmAttCsBgCoe.h"
#include "screens/common/EntryPage.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

// Marrow County Charter at Annual on three tracks, its ADA allocated to 30 districts.
void useCountyCharter(BenchData data)
{
    useEntryForm(data, 10413, 6110068, 49, "ATTCSBGCOE", 3);
    Database& db = clsMyAdoUtils::shared()->Conn();
    db.execute("DELETE FROM AttCsBgCoeAda WHERE PERIOD_ID = 3 AND SCHOOL_ID = 6110068");
    for (int i = 0; i < 30; ++i)
        db.execute("INSERT INTO AttCsBgCoeAda (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, "
                   "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, KindergartenElementary, Grades1to3Elementary, CERT_KEY) "
                   "VALUES (41, 10413, 2003, 3, 6110068, 41, ?, ?, ?, ?)",
                   {70000 + i, 1.25 * i, 2.5 * i, 1000 + i});
}

void OpenCountyBlockGrant(benchmark::State& state, BenchData data)
{
    useCountyCharter(data);
    for (auto _ : state) {
        frmAttCsBgCoe w;
        w.show();
        paintShown(w);
        benchmark::DoNotOptimize(w.page(0)->boxes().size());
    }
}
BENCHMARK_DEMO_AND_STATE(OpenCountyBlockGrant);

void CountyBlockGrantCheckSave(benchmark::State& state, BenchData data)
{
    useCountyCharter(data);
    frmAttCsBgCoe w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(true));
}
BENCHMARK_DEMO_AND_STATE(CountyBlockGrantCheckSave);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    return runWindowBenchmarks(argc, argv,
                               {stateOverDemo("county block-grant screen shown and painted", "OpenCountyBlockGrant", 1.5),
                                stateOverDemo("county block-grant Check/Save", "CountyBlockGrantCheckSave", 1.5)});
}
