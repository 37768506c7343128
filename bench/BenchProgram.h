#pragma once

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/modValidationCalculation.h"
#include "platform/ProgramFolder.h"
#include "platform/ScriptedPrompter.h"
#include "platform/SettingsStore.h"

#include "BenchRatio.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <memory>
#include <stdexcept>

// The working databases the benchmarks run on: the demo, and the demo grown
// to a whole state by bench/state.sql (the same rows on every run).
enum class BenchData { Demo, State };

// Registers a measure once on the demo and once on the state-sized database, as "fn/demo" and "fn/state",
// the names the state-over-demo ratios read.
#define BENCHMARK_DEMO_AND_STATE(fn)                                                                                   \
    BENCHMARK_CAPTURE(fn, demo, BenchData::Demo)->Unit(benchmark::kMillisecond);                                       \
    BENCHMARK_CAPTURE(fn, state, BenchData::State)->Unit(benchmark::kMillisecond)

inline const char* benchDataName(BenchData data)
{
    return data == BenchData::Demo ? "demo" : "state";
}

// Builds a working database from the schema, the demo data and, for the
// state, the generator script.
inline void buildBenchDatabase(const QString& path, BenchData data)
{
    Database db = Database::create(path);
    Transaction tx(db);
    std::vector<const char*> scripts{"db/schema.sql", "db/demo.sql"};
    if (data == BenchData::State)
        scripts.push_back("bench/state.sql");
    for (const char* script : scripts) {
        QFile f(QStringLiteral(TALLYROLL_SOURCE_DIR "/") + QString::fromLatin1(script));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(std::string("cannot read ") + script);
        db.executeScript(QString::fromUtf8(f.readAll()));
    }
    tx.commit();
}

// A program folder in a temporary directory holding a working database and
// the shipped component, for benchmarks that run the program's own windows.
// use() makes it the program's folder, with the shared connection open on its
// database and a scripted prompter.
class BenchProgram {
public:
    explicit BenchProgram(BenchData data)
    {
        const QDir root(dir_.path());
        for (const char* sub : {"Data", "components"})
            root.mkpath(QString::fromLatin1(sub));
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../components/libTallyrollRules.so"),
                    dir_.path() + QStringLiteral("/components/libTallyrollRules.so"));
        buildBenchDatabase(dir_.path() + QStringLiteral("/Data/TKMLEA.mdb"), data);
    }

    void use()
    {
        ProgramFolder::use(dir_.path());
        SettingsStore::useFile(dir_.path() + QStringLiteral("/settings.ini"));
        installPrompter(std::make_unique<ScriptedPrompter>());
        gGlobal() = clsGlobalParam();
        gGlobal().BasePath = dir_.path();
        clsMyAdoUtils::setShared(std::make_unique<clsMyAdoUtils>([] { return gGlobal().MDBFile(); }));
        clsMyAdoUtils::shared()->OpenConn();
    }

private:
    QTemporaryDir dir_;
};

// One program folder per database, built on first use; using one makes it the program's.
inline BenchProgram& benchProgram(BenchData data)
{
    static std::unique_ptr<BenchProgram> programs[2];
    auto& p = programs[data == BenchData::State];
    if (!p)
        p = std::make_unique<BenchProgram>(data);
    p->use();
    return *p;
}

// The program's parameters as the forms grid leaves them for an entry form of
// a Marrow County LEA of a unified district at the period (P-2 unless given),
// with its components ready.
inline void useEntryForm(BenchData data, int district, int school, int formNo, const char* formName, int period = 2)
{
    benchProgram(data);
    ComponentStatus(2003, period);
    setErrorReportViewer([](Recordset&, clsGlobalParam&) {});
    clsGlobalParam& g = gGlobal();
    g.CountyID = 41;
    g.DistrictID = district;
    g.SchoolId = school;
    g.ReportYear = 2003;
    g.ReportPeriod = period;
    g.FormNo = formNo;
    g.formname = QString::fromLatin1(formName);
    g.DistrictType = QStringLiteral("UNIFIED");
    g.GradeEditLow = 0;
    g.GradeEditHigh = 12;
}

// Paints a shown window as the screen would: the platform's expose comes
// first (a window not yet exposed paints nothing), then a full repaint.
inline void paintShown(QWidget& window)
{
    QCoreApplication::processEvents();
    window.repaint();
}

// Runs the registered benchmarks of program windows on the offscreen
// platform, then prints each pair's ratio (state / demo).
inline int runWindowBenchmarks(int argc, char** argv, const std::vector<RatioPair>& pairs)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runWithRatios(argc, argv, pairs);
}
