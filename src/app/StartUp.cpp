/*
 * Runs the start-up checks in a fixed order and stops at the first one that forbids going on.
 * Steps wrapped in ErrorBox::guard report an error and let the run continue, while the plain
 * checks decide the outcome. Later steps rely on the global parameter object being reset and the
 * base path stored before them.
 */
#include "app/StartUp.h"

#include "app/AppHooks.h"
#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/Settings.h"
#include "app/SingleInstanceGuard.h"
#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/SettingsStore.h"

#include <QDir>
#include <QFileInfo>

namespace {
const QString kSource = QStringLiteral("modMain");
const QString kProcedure = QStringLiteral("Main");
}

StartUp::Outcome StartUp::run()
{
    // This call also takes the guard for this copy, or asks the running copy to come forward.
    if (guard_.IsAppInstance())
        return Outcome::AlreadyRunning;
    if (!foldersPresent())
        return Outcome::FoldersMissing;
    ErrorBox::guard(kSource, kProcedure, [] { gGlobal() = clsGlobalParam(); });
    if (!databasePresent())
        return Outcome::DatabaseMissing;
    // Must precede ReadSettings, which would otherwise find an older base path or make up one
    // under the home folder.
    ErrorBox::guard(kSource, kProcedure, [this] { storeBasePath(); });
    ErrorBox::guard(kSource, kProcedure, [] { ReadSettings(); });
    ErrorBox::guard(kSource, kProcedure, [this] { openSharedConnection(); });
    if (!componentsPresent())
        return Outcome::ComponentsMissing;
    return Outcome::Ready;
}

bool StartUp::foldersPresent()
{
    const QDir program(ProgramFolder::path());
    bool all = true;
    // The loop goes on after a missing folder, so one message covers the three.
    for (const char* folder : {"Import", "Export", "Help"})
        all = QFileInfo(program.filePath(folder)).isDir() && all;
    if (!all)
        prompter().critical(QStringLiteral("Folder(s) for Export/Import/Help - Missing\r\nCannot continue."), kProductTitle);
    return all;
}

bool StartUp::databasePresent()
{
    const QString file = gGlobal().RegMDBFile();
    if (QFileInfo(file).isFile())
        return true;
    prompter().critical(QStringLiteral("TKMLEA Database is not available at\r\n%1\r\nCannot continue.").arg(file),
                        kProductTitle);
    return false;
}

void StartUp::storeBasePath()
{
    gGlobal().BasePath = ProgramFolder::path();
    SettingsStore::set("BasePath", gGlobal().BasePath);
}

void StartUp::openSharedConnection()
{
    // Passes a function rather than a fixed path, so the path is worked out from the global object
    // when called.
    clsMyAdoUtils::setShared(std::make_unique<clsMyAdoUtils>([] { return gGlobal().MDBFile(); }));
    clsMyAdoUtils::shared()->OpenConn();
}

bool StartUp::componentsPresent()
{
    const auto& componentStatus = appHooks().componentStatus;
    // Without a hook there is nothing to check, and start-up goes on.
    if (!componentStatus)
        return true;
    const int year = gGlobal().ReportYear;
    for (int period = 1; period <= 3; ++period)
        if (!componentStatus(year, period))
            return false;
    // The loop ends on period 3, so a current period of 1 or 2 is asked for again to be the last
    // one the hook saw. The result is not used.
    const int current = gGlobal().ReportPeriod;
    if (current == 1 || current == 2)
        componentStatus(year, current);
    return true;
}
