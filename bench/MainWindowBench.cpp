// Opening the main window for a county-office user on the demo database (the
// district list of the largest demo county, the forms of its first district
// with their status rows) and refreshing both grids (aim: under 300 ms).
#include "app/LogonProcess.h"
#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/ProgramWiring.h"
#include "mainwindow/frmMain.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

struct DemoProgram : BenchProgram {
    DemoProgram()
    {
        gGlobal().ReportPeriod = 2;
        wireProgram();
        mainWindowServices().showWaitMsg = nullptr;
        // The county-office contact, read in the shape of the logon list's rows.
        Database& db = clsMyAdoUtils::shared()->Conn();
        Recordset contact = clsDataAccess::read(
            db, "SELECT DISTINCT L.COUNTY_NAME AS COUNTY, L.COUNTY_ID AS COUNTY_ID, C.id AS id, C.CONTACT AS CONTACT,"
                " C.SCHOOL_DISTRICT_ID AS SCHOOL_DISTRICT_ID, C.PHONE AS PHONE, C.FAX AS FAX, C.EMAIL AS EMAIL,"
                " C.SCHOOL_ID AS SCHOOL_ID, C.USER_GROUP AS USER_GROUP"
                " FROM CONTACTS C INNER JOIN TKM_LEAS L ON C.COUNTY_ID = L.COUNTY_ID WHERE C.CONTACT = ?",
            {QStringLiteral("Dana Whitcomb")});
        contact.MoveFirst();
        LogonProcess(db).fill(gGlobal(), contact);
        // The district view of the county office: every district of its county.
        gGlobal().UserGroup = 3;
    }
};

DemoProgram& demo()
{
    static DemoProgram program;
    return program;
}

void OpenMainWindow(benchmark::State& state)
{
    demo();
    for (auto _ : state) {
        frmMain window;
        window.open();
        benchmark::DoNotOptimize(window.model().leaRows() + window.model().formRows());
        QCoreApplication::processEvents();
    }
}
BENCHMARK(OpenMainWindow)->Unit(benchmark::kMillisecond);

void RefreshGrids(benchmark::State& state)
{
    demo();
    frmMain window;
    window.open();
    for (auto _ : state) {
        window.model().RefreshTopandBottomGrid(true);
        QCoreApplication::processEvents();
    }
    state.counters["districts"] = window.model().leaRows();
    state.counters["forms"] = window.model().formRows();
}
BENCHMARK(RefreshGrids)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runWindowBenchmarks(argc, argv);
}
