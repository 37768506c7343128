/*
 * Builds a throwaway program folder and points process-wide state at it: program folder, settings
 * file, prompter, global parameters and shared connection. The database is built through a
 * connection of its own before the shared one opens on it. Because that state is shared, two
 * instances alive at once would replace each other's.
 */
#include "support/TestProgram.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

QString TestProgram::sourceFile(const QString& relative)
{
    return QStringLiteral(TALLYROLL_SOURCE_DIR) + "/" + relative;
}

namespace {
QString readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("cannot read " + path).toStdString());
    return QString::fromUtf8(f.readAll());
}
}

void TestProgram::buildDatabase(const QString& path, Data data)
{
    Database db = Database::create(path);
    Transaction tx(db);
    db.executeScript(readAll(sourceFile("db/schema.sql")));
    if (data == Data::Demo)
        db.executeScript(readAll(sourceFile("db/demo.sql")));
    tx.commit();
}

TestProgram::TestProgram(Data data)
{
    QDir d(dir_.path());
    for (const char* sub : {"Data", "Import", "Export", "Help", "components"})
        d.mkpath(sub);
    ProgramFolder::use(dir_.path());
    SettingsStore::useFile(dir_.path() + "/settings.ini");
    buildDatabase(databaseFile(), data);
    for (const QString& lib : QDir(TALLYROLL_COMPONENTS_DIR).entryList({"lib*.so"}, QDir::Files))
        QFile::copy(QStringLiteral(TALLYROLL_COMPONENTS_DIR) + "/" + lib, dir_.path() + "/components/" + lib);

    auto scripted = std::make_unique<ScriptedPrompter>();
    // The raw pointer is taken before ownership moves to installPrompter, so that prompts() can
    // still reach the scripted prompter.
    prompter_ = scripted.get();
    previousPrompter_ = installPrompter(std::move(scripted));

    gGlobal() = clsGlobalParam();
    gGlobal().BasePath = dir_.path();
    // The path comes from a function that reads the global parameters, so these are reset and
    // given their BasePath first.
    clsMyAdoUtils::setShared(std::make_unique<clsMyAdoUtils>([] { return gGlobal().MDBFile(); }));
    clsMyAdoUtils::shared()->OpenConn();
}

TestProgram::~TestProgram()
{
    // The shared connection goes first, while the folder still exists; the temporary directory is
    // removed after this body has run.
    clsMyAdoUtils::setShared(nullptr);
    installPrompter(std::move(previousPrompter_));
    ProgramFolder::use({});
    SettingsStore::useFile({});
}

QString TestProgram::databaseFile() const
{
    return dir_.path() + "/Data/TKMLEA.mdb";
}

Database& TestProgram::db()
{
    return clsMyAdoUtils::shared()->Conn();
}
