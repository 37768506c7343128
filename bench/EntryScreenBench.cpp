// Opening the district attendance screen on the demo database and a
// Check/Save of its row (aims: under 150 ms and 50 ms).
#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "editcheck/modValidationCalculation.h"
#include "platform/ProgramFolder.h"
#include "platform/ScriptedPrompter.h"
#include "platform/SettingsStore.h"
#include "screens/EntryScreens.h"
#include "screens/att_sd/frmATT_SD.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// The repository holds this file in bench/; the build puts the component beside bench/.
QString sourceFile(const char* relative)
{
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../") + QString::fromLatin1(relative);
}

QString componentFile()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/../components/libTallyrollRules.so");
}

void buildDemo(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    for (const char* script : {"db/schema.sql", "db/demo.sql"}) {
        QFile f(sourceFile(script));
        f.open(QIODevice::ReadOnly);
        sqlite3_exec(db, f.readAll().constData(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

struct DemoProgram {
    QTemporaryDir dir;
    DemoProgram()
    {
        for (const char* sub : {"Data", "components"})
            QDir(dir.path()).mkpath(QString::fromLatin1(sub));
        QFile::copy(componentFile(), dir.path() + QStringLiteral("/components/libTallyrollRules.so"));
        ProgramFolder::use(dir.path());
        SettingsStore::useFile(dir.path() + QStringLiteral("/settings.ini"));
        buildDemo(dir.path() + QStringLiteral("/Data/TKMLEA.mdb"));
        installPrompter(std::make_unique<ScriptedPrompter>());
        gGlobal() = clsGlobalParam();
        gGlobal().BasePath = dir.path();
        clsMyAdoUtils::setShared(std::make_unique<clsMyAdoUtils>([] { return gGlobal().MDBFile(); }));
        clsMyAdoUtils::shared()->OpenConn();
        registerEntryScreens();
        ComponentStatus(2003, 2);
        setErrorReportViewer([](Recordset&, clsGlobalParam&) {});
        clsGlobalParam& g = gGlobal();
        g.CountyID = 41;
        g.DistrictID = 69005;
        g.ReportYear = 2003;
        g.ReportPeriod = 2;
        g.FormNo = 21;
        g.formname = QStringLiteral("ATT_SD");
        g.GradeEditLow = 0;
        g.GradeEditHigh = 12;
    }
};

DemoProgram& demo()
{
    static DemoProgram program;
    return program;
}

void OpenScreen(benchmark::State& state)
{
    demo();
    for (auto _ : state) {
        frmATT_SD w;
        benchmark::DoNotOptimize(w.host().rows().RecordCount());
    }
}
BENCHMARK(OpenScreen)->Unit(benchmark::kMillisecond);

void CheckSave(benchmark::State& state)
{
    demo();
    frmATT_SD w;
    for (auto _ : state)
        benchmark::DoNotOptimize(w.host().Save(true));
}
BENCHMARK(CheckSave)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
