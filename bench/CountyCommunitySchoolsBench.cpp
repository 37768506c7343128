// Opening the county community schools screen (form 88) and the county-operated
// charter screen (form 47), each with 60 residence rows, shown and painted,
// and form 88's Save and form 47's Check/Save over those rows, on the demo and
// on the state database (aim: state / demo within 1.5x).
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "screens/EntryScreens.h"
#include "screens/coe_cc_se/frmAttCoeCHCcSe.h"
#include "screens/coe_cc_se/frmAttCoeCcSe.h"
#include "screens/common/EntryPage.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

// The school's rows of the table at P-2 replaced by 60 districts of residence.
void sixtyRows(BenchData data, int school, int formNo, const char* formName, const char* table)
{
    useEntryForm(data, 10413, school, formNo, formName);
    Database& db = clsMyAdoUtils::shared()->Conn();
    const QString name = QString::fromLatin1(table);
    db.execute("DELETE FROM " + name + " WHERE PERIOD_ID = 2 AND SCHOOL_ID = ?", {school});
    for (int i = 0; i < 60; ++i)
        db.execute("INSERT INTO " + name + " (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, "
                   "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, CountyCommunitySchoolsElemantary, "
                   "CountyCommunitySchoolsHigh, SpEdNpNs56366Elem, CERT_KEY) VALUES (41, 10413, 2003, 2, ?, 41, ?, "
                   "?, ?, ?, ?)",
                   {school, 70000 + i, 1.25 * i, 2.5 * i, 0.25 * i, 1000 + i});
}

void useOffice(BenchData data)
{
    sixtyRows(data, 0, 88, "ATTCOECCSE", "AttCoeCcSe");
}

void useCharter(BenchData data)
{
    sixtyRows(data, 6110068, 47, "ATTCOECHCCSE", "AttCoeCHCcSe");
}

template <typename Window> void open(benchmark::State& state)
{
    for (auto _ : state) {
        Window w;
        w.show();
        paintShown(w);
        benchmark::DoNotOptimize(w.page(0)->boxes().size());
    }
}

void OpenCommunitySchools(benchmark::State& state, BenchData data)
{
    useOffice(data);
    open<frmAttCoeCcSe>(state);
}
BENCHMARK_DEMO_AND_STATE(OpenCommunitySchools);

void CommunitySchoolsSave(benchmark::State& state, BenchData data)
{
    useOffice(data);
    frmAttCoeCcSe w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(false));
}
BENCHMARK_DEMO_AND_STATE(CommunitySchoolsSave);

void OpenOperatedCharter(benchmark::State& state, BenchData data)
{
    useCharter(data);
    open<frmAttCoeCHCcSe>(state);
}
BENCHMARK_DEMO_AND_STATE(OpenOperatedCharter);

void OperatedCharterCheckSave(benchmark::State& state, BenchData data)
{
    useCharter(data);
    frmAttCoeCHCcSe w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(true));
}
BENCHMARK_DEMO_AND_STATE(OperatedCharterCheckSave);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    return runWindowBenchmarks(
        argc, argv,
        {stateOverDemo("community schools screen shown and painted", "OpenCommunitySchools", 1.5),
         stateOverDemo("community schools Save", "CommunitySchoolsSave", 1.5),
         stateOverDemo("county-operated charter screen shown and painted", "OpenOperatedCharter", 1.5),
         stateOverDemo("county-operated charter Check/Save", "OperatedCharterCheckSave", 1.5)});
}
