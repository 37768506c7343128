#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "exchange/CertifiedImport.h"
#include "exchange/ExportRun.h"
#include "exchange/ImportFileCopy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <cstdio>

// A long certified export or import that the kill test ends at some point:
//   exchange_kill_probe export <program folder>
//   exchange_kill_probe import <program folder> <export file>
// Both run as the county office of county 41 for P-2 2003, on every open
// district of the county. It says "started" before the run and the outcome
// after it.
namespace {
void say(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

void logOnAsCountyOffice(clsGlobalParam& g)
{
    g.LogonUserGroup = g.UserGroup = 2;
    g.CountyID = g.LogonCountyID = 41;
    g.DistrictID = g.LogonDistrictID = 10413;
    g.ReportYear = 2003;
    g.ReportPeriod = 2;
    g.Username = QStringLiteral("Probe");
}

// The program's shared connection, on the folder's working database.
Database& openWorking(const QString& databaseFile)
{
    clsMyAdoUtils::setShared(std::make_unique<clsMyAdoUtils>([databaseFile] { return databaseFile; }));
    clsMyAdoUtils::shared()->OpenConn();
    return clsMyAdoUtils::shared()->Conn();
}

int exportAll(const QString& folder)
{
    const QString databaseFile = folder + "/Data/TKMLEA.mdb";
    Database& db = openWorking(databaseFile);
    ExportRequest request;
    request.formNos = {21};
    request.programType = 3;
    Recordset leas = clsDataAccess::read(db, "SELECT SCHOOL_DISTRICT_ID FROM TKM_LEAS WHERE COUNTY_ID = 41 AND "
                                             "LEA_TYPE = 3 AND FISCAL_YEAR = 2003 AND STAT_TYPE = 'OPEN'");
    leas.forEachRow([&](Recordset& r) {
        request.leas.push_back(SelectedLea{r.value(0).toInt(), 0, {}, {}, 41, "No", 3, {}, {}});
    });
    const clsGlobalParam& g = gGlobal();
    const ExportContext context{g, g, false, databaseFile, folder + "/Export/", "pw", QDateTime::currentDateTime()};
    say("started");
    const ExportRun::Result result = ExportRun(db, request, context).run();
    say(result.outcome == ExportRun::Outcome::Exported ? "exported " + result.filePath : "failed " + result.message);
    return 0;
}

int importFile(const QString& folder, const QString& file)
{
    Database& db = openWorking(folder + "/Data/TKMLEA.mdb");
    clsGlobalParam window;
    gGlobal().CopyTo(window);
    ImportFileCopy opened(file, "pw");
    say("started");
    const auto outcome = CertifiedImport::importDatabase(opened.db(), db, gGlobal(), window, false,
                                                         QDateTime::currentDateTime(),
                                                         [](const QString&) { return int(ImportRun::YesToAll); });
    say(outcome.accepted ? QStringLiteral("imported %1 failed %2").arg(outcome.tally.imported).arg(outcome.tally.failed)
                         : "refused " + outcome.refusal);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    logOnAsCountyOffice(gGlobal());
    if (args.size() == 3 && args[1] == "export")
        return exportAll(args[2]);
    if (args.size() == 4 && args[1] == "import")
        return importFile(args[2], args[3]);
    say("usage: exchange_kill_probe export <folder> | import <folder> <file>");
    return 2;
}
