// Opening the small high school ROC/P screen of a district whose ROC/P serves
// 40 small high schools (shown and painted) and a Check/Save of its rows, on
// the demo and on the state database (aim: state / demo within 1.5x).
#include "app/clsGlobalParam.h"
#include "screens/EntryScreens.h"
#include "screens/common/EntryPage.h"
#include "screens/rocp/frmRocpSchool.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

// Sedgeport Joint High at P-2, its attendance form passed, with 40 schools' rows.
void useRocpSchools(BenchData data)
{
    useEntryForm(data, 68932, 0, 95, "ROCPSCHOOL");
    clsGlobalParam& g = gGlobal();
    g.UserGroup = 3;
    g.DistrictType = QStringLiteral("HIGH");
    Database& db = clsMyAdoUtils::shared()->Conn();
    if (db.scalar("SELECT COUNT(*) FROM RocpSchool WHERE SCHOOL_DISTRICT_ID = 68932 AND PERIOD_ID = 2").toInt() >= 40)
        return;
    Transaction tx(db);
    for (int i = 0; i < 39; ++i)
        db.execute("INSERT INTO RocpSchool (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, ROP, "
                   "ROP_DISTRICT, ROCPTYPE, ROPNAME, ROPDISTNAME, HIGHSCHOOL, PriorYearConcurrentlyEnrolledAnnualROCP, "
                   "TotalGrades9to12ADASmallHighSchool, ConcurrentlyEnrolledAnnualROCPADASmallHighSchool, "
                   "NumberROCPCertifiedEmployeesSmallHighSchool) VALUES (41, 68932, 2003, 2, ?, 41772, 68932, 1, "
                   "'Harlow Basin ROP', 'Sedgeport Joint High', ?, 0, ?, ?, 1)",
                   {4160000 + i, QStringLiteral("Small High %1").arg(i), 200.0 + i, 10.0 + i / 4.0});
    tx.commit();
}

void OpenRocpSchools(benchmark::State& state, BenchData data)
{
    useRocpSchools(data);
    for (auto _ : state) {
        frmRocpSchool w;
        w.show();
        paintShown(w);
        benchmark::DoNotOptimize(w.page(0)->boxes().size());
    }
}
BENCHMARK_DEMO_AND_STATE(OpenRocpSchools);

void RocpSchoolsCheckSave(benchmark::State& state, BenchData data)
{
    useRocpSchools(data);
    frmRocpSchool w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(true));
}
BENCHMARK_DEMO_AND_STATE(RocpSchoolsCheckSave);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    return runWindowBenchmarks(
        argc, argv,
        {stateOverDemo("small high school ROC/P screen of 40 rows shown and painted", "OpenRocpSchools", 1.5),
         stateOverDemo("small high school ROC/P Check/Save of 40 rows", "RocpSchoolsCheckSave", 1.5)});
}
