// Certified import of a synthetic county twenty times the demo county's size:
// 800 LEAs, each with its district attendance row and four class-size rows,
// their status and export information rows, sealed with the export password.
// The import (open, validate, merge, certificate numbers, status rows) runs
// beside a plain prepared-statement insert of the same rows, into the demo and
// into the state database; both print rows per second.
#include "BenchProgram.h"
#include "BenchRatio.h"
#include "ImportBenchFiles.h"

#include "exchange/ImportFileCopy.h"
#include "exchange/SealedFile.h"

#include <QDir>

namespace {

constexpr int kLeas = 800;
const QString kPassword = QStringLiteral("XJQ");

struct County {
    BenchProgram program;
    QTemporaryDir dir;
    QString sealed;
    QString emptyWorking;
    int rows = 0;

    explicit County(BenchData data) : program(data)
    {
        program.use();
        const QString plain = dir.filePath("export.db");
        {
            Database db = Database::create(plain);
            db.executeScript(schemaText());
            rows = fillExport(db, 70000, kLeas);
        }
        sealed = dir.filePath("TallyrollV3_18_2_41");
        sealFile(plain, sealed, kPassword);
        emptyWorking = dir.filePath("empty.mdb");
        QFile::copy(gGlobal().MDBFile(), emptyWorking);
    }

    // Makes this county's program the program's, with a county office's logon.
    void use()
    {
        program.use();
        logOnAsCountyOffice();
    }
};

County& county(BenchData data)
{
    static std::unique_ptr<County> counties[2];
    auto& c = counties[data == BenchData::State];
    if (!c)
        c = std::make_unique<County>(data);
    c->use();
    return *c;
}

// Each run starts on a fresh working database and opens the sealed file itself.
template <typename F> void timedRuns(benchmark::State& state, BenchData data, F&& body)
{
    County& c = county(data);
    for (auto _ : state) {
        state.PauseTiming();
        replaceWorking(c.emptyWorking);
        state.ResumeTiming();
        ImportFileCopy file(c.sealed, kPassword);
        body(file.db(), clsMyAdoUtils::shared()->Conn());
    }
    state.counters["rows/s"] = benchmark::Counter(double(state.iterations() * c.rows), benchmark::Counter::kIsRate);
}

void BM_CertifiedImport(benchmark::State& state, BenchData data)
{
    timedRuns(state, data, certifiedImport);
}

// The same entry rows copied with one prepared insert per table in one transaction.
void BM_PlainInsert(benchmark::State& state, BenchData data)
{
    timedRuns(state, data, plainInsert);
}

BENCHMARK_CAPTURE(BM_CertifiedImport, demo, BenchData::Demo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_CertifiedImport, state, BenchData::State)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PlainInsert, demo, BenchData::Demo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PlainInsert, state, BenchData::State)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runWithRatios(argc, argv,
                         {{"certified import of 4,000 rows, demo", "BM_CertifiedImport/demo/iterations:3",
                           "BM_PlainInsert/demo/iterations:3", "its decryption and a plain insert loop", 3.0},
                          {"certified import of 4,000 rows, state", "BM_CertifiedImport/state/iterations:3",
                           "BM_PlainInsert/state/iterations:3", "its decryption and a plain insert loop", 3.0}});
}
