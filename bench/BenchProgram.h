#pragma once

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "platform/ProgramFolder.h"
#include "platform/ScriptedPrompter.h"
#include "platform/SettingsStore.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <stdexcept>

// A program folder in a temporary directory holding the demo database and the
// shipped component, with the shared connection open on it and a scripted
// prompter, for benchmarks that run the program's own windows.
class BenchProgram {
public:
    BenchProgram()
    {
        const QDir root(dir_.path());
        for (const char* sub : {"Data", "components"})
            root.mkpath(QString::fromLatin1(sub));
        QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/../components/libTallyrollRules.so"),
                    dir_.path() + QStringLiteral("/components/libTallyrollRules.so"));
        ProgramFolder::use(dir_.path());
        SettingsStore::useFile(dir_.path() + QStringLiteral("/settings.ini"));
        buildDemo(dir_.path() + QStringLiteral("/Data/TKMLEA.mdb"));
        installPrompter(std::make_unique<ScriptedPrompter>());
        gGlobal() = clsGlobalParam();
        gGlobal().BasePath = dir_.path();
        clsMyAdoUtils::setShared(std::make_unique<clsMyAdoUtils>([] { return gGlobal().MDBFile(); }));
        clsMyAdoUtils::shared()->OpenConn();
    }

private:
    static void buildDemo(const QString& path)
    {
        Database db = Database::create(path);
        Transaction tx(db);
        for (const char* script : {"db/schema.sql", "db/demo.sql"}) {
            QFile f(QStringLiteral(TALLYROLL_SOURCE_DIR "/") + QString::fromLatin1(script));
            if (!f.open(QIODevice::ReadOnly))
                throw std::runtime_error(std::string("cannot read ") + script);
            db.executeScript(QString::fromUtf8(f.readAll()));
        }
        tx.commit();
    }

    QTemporaryDir dir_;
};

// Runs the registered benchmarks of program windows on the offscreen platform.
inline int runWindowBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
