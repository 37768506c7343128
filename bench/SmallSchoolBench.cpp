// Opening the necessary small elementary school screen of a district of 40
// small schools (shown and painted) and a Check/Save of its rows, on the demo
// and on the state database (aim: state / demo within 1.5x).
#include "app/clsGlobalParam.h"
#include "screens/EntryScreens.h"
#include "screens/common/EntryPage.h"
#include "screens/smallschools/SmallSchoolScreens.h"
#include "screens/smallschools/frmSmallSchool.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

// Fennick Elementary at P-2 with 40 small schools.
void useSmallSchools(BenchData data)
{
    useEntryForm(data, 68841, 0, 111, "BRL_SD_NSES_ADA");
    gGlobal().DistrictType = QStringLiteral("ELEMENTARY");
    Database& db = clsMyAdoUtils::shared()->Conn();
    if (db.scalar("SELECT COUNT(*) FROM BRL_SD_NSES_ADA WHERE SCHOOL_DISTRICT_ID = 68841 AND PERIOD_ID = 2").toInt() >= 40)
        return;
    Transaction tx(db);
    for (int i = 0; i < 38; ++i)
        db.execute("INSERT INTO BRL_SD_NSES_ADA (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, "
                   "ELEM_ADA_GRADEK8, NumberOfTeacher, FundingModel) VALUES (41, 68841, 2003, 2, ?, ?, 2, 1)",
                   {6002000 + i, 20.0 + i});
    tx.commit();
}

void OpenSmallSchools(benchmark::State& state, BenchData data)
{
    useSmallSchools(data);
    for (auto _ : state) {
        frmSmallSchool w(SmallSchoolScreens::elementary());
        w.show();
        paintShown(w);
        benchmark::DoNotOptimize(w.page(0)->boxes().size());
    }
}
BENCHMARK_DEMO_AND_STATE(OpenSmallSchools);

void SmallSchoolsCheckSave(benchmark::State& state, BenchData data)
{
    useSmallSchools(data);
    frmSmallSchool w(SmallSchoolScreens::elementary());
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(true));
}
BENCHMARK_DEMO_AND_STATE(SmallSchoolsCheckSave);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    return runWindowBenchmarks(argc, argv,
                               {stateOverDemo("small-school screen of 40 schools shown and painted", "OpenSmallSchools", 1.5),
                                stateOverDemo("small-school Check/Save of 40 rows", "SmallSchoolsCheckSave", 1.5)});
}
