// A whole state's merge: 1,000 district files, one after another, imported
// into one working database of the state's size, as an agency reconciles
// every district's certified data. Each file holds one district's attendance
// row and class-size rows with their status and export information rows. The
// files are plain (opened, as a sealed file is once its key is derived, which
// CertifiedImportBench measures), and the reference opens each file the same
// way and copies its entry rows with a plain insert loop, a transaction per
// file. Both print rows per second.
#include "BenchProgram.h"
#include "BenchRatio.h"
#include "ImportBenchFiles.h"

namespace {

constexpr int kFiles = 1000;

struct State {
    BenchProgram program{BenchData::State};
    QTemporaryDir dir;
    QStringList files;
    QString emptyWorking;
    int rows = 0;

    State()
    {
        program.use();
        const QString empty = dir.filePath("empty-export.db");
        Database::create(empty).executeScript(schemaText());
        for (int i = 0; i < kFiles; ++i) {
            files << dir.filePath(QStringLiteral("district-%1.db").arg(i));
            QFile::copy(empty, files.back());
            Database db(files.back());
            rows += fillExport(db, 70000 + i, 1);
        }
        emptyWorking = dir.filePath("empty.mdb");
        QFile::copy(gGlobal().MDBFile(), emptyWorking);
    }

    // The program on this state, with a county office's logon and a fresh working database.
    void useAfresh()
    {
        program.use();
        logOnAsCountyOffice();
        replaceWorking(emptyWorking);
    }
};

State& state()
{
    static State s;
    return s;
}

// Each run merges every file into a fresh working database.
template <typename F> void mergeRuns(benchmark::State& bench, F&& mergeFile)
{
    State& s = state();
    for (auto _ : bench) {
        bench.PauseTiming();
        s.useAfresh();
        bench.ResumeTiming();
        for (const QString& path : s.files) {
            Database file = Database::openUntrusted(path);
            mergeFile(file, clsMyAdoUtils::shared()->Conn());
        }
    }
    bench.counters["rows/s"] = benchmark::Counter(double(bench.iterations() * s.rows), benchmark::Counter::kIsRate);
}

void BM_StateMerge(benchmark::State& bench)
{
    mergeRuns(bench, certifiedImport);
}

void BM_StateMergePlain(benchmark::State& bench)
{
    mergeRuns(bench, plainInsert);
}

BENCHMARK(BM_StateMerge)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StateMergePlain)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runWithRatios(argc, argv,
                         {{"merge of 1,000 district files, state", "BM_StateMerge/iterations:1",
                           "BM_StateMergePlain/iterations:1", "opening them and a plain insert loop", 3.0}});
}
