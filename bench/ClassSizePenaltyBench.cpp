// Opening the class size penalty screen of a district of 300 class rows
// (shown and painted, the grade group of all of them chosen) and a Grades
// K-3 save (the row, the keys of every row of the district and the status
// row), on the demo and on the state database (aim: state / demo within 1.5x).
#include "app/clsGlobalParam.h"
#include "screens/EntryScreens.h"
#include "screens/csp/ClassSizeStore.h"
#include "screens/csp/frmBRL_SD_CSP_NEW.h"

#include "BenchProgram.h"

#include <QComboBox>
#include <benchmark/benchmark.h>

namespace {

// Fennick Elementary at Annual with 300 grades 1-3 class sizes at less than full period.
void useClassSizes(BenchData data)
{
    useEntryForm(data, 68841, 0, 24, "BRL_SD_CSP_NEW", 3);
    gGlobal().GradeEditHigh = 8;
    gGlobal().LogonUserGroup = 3;
    gGlobal().UserGroup = 3;
    Database& db = clsMyAdoUtils::shared()->Conn();
    if (db.scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW WHERE SCHOOL_DISTRICT_ID = 68841 AND GRADE = 'O' AND "
                  "FULL_PERIOD = 1").toInt() >= 300)
        return;
    Transaction tx(db);
    db.execute("DELETE FROM BRL_SD_CSP_NEW WHERE SCHOOL_DISTRICT_ID = 68841 AND GRADE = 'O' AND FULL_PERIOD = 1");
    for (int i = 0; i < 300; ++i)
        db.execute("INSERT INTO BRL_SD_CSP_NEW (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, GRADE,"
                   " FULL_PERIOD, AVG_CLASS_ENROLL_SIZE, NO_CLASSES_SIZE, FRACTION_IN_SESSION)"
                   " VALUES (41, 68841, 2003, 3, 0, 'O', 1, ?, 2, ?)",
                   {10 + i % 50, 0.1 + (i / 50) * 0.1});
    tx.commit();
}

void choose(QWidget& w, const char* list, int index)
{
    auto* combo = w.findChild<QComboBox*>(QString::fromLatin1(list));
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void OpenClassSizes(benchmark::State& state, BenchData data)
{
    useClassSizes(data);
    for (auto _ : state) {
        frmBRL_SD_CSP_NEW w;
        w.show();
        choose(w, "cboGrade", 1);
        choose(w, "cboFullPeriod", 1);
        paintShown(w);
        benchmark::DoNotOptimize(w.dataChanged());
    }
}
BENCHMARK_DEMO_AND_STATE(OpenClassSizes);

void ClassSizeSave(benchmark::State& state, BenchData data)
{
    useClassSizes(data);
    clsGlobalParam param;
    gGlobal().CopyTo(param);
    ClassSizeStore store(clsMyAdoUtils::shared()->Conn(), param);
    ClassRow row{10, 2, 0.1};
    for (auto _ : state) {
        ClassRow changed = row;
        changed.classes = row.classes == 2 ? 3 : 2;
        store.saveClassRow('O', 1, row, changed);
        row = changed;
    }
}
BENCHMARK_DEMO_AND_STATE(ClassSizeSave);

} // namespace

int main(int argc, char** argv)
{
    registerEntryScreens();
    return runWindowBenchmarks(argc, argv,
                               {stateOverDemo("class size screen of 300 rows shown and painted", "OpenClassSizes", 1.5),
                                stateOverDemo("class size K-3 save over 300 rows", "ClassSizeSave", 1.5)});
}
