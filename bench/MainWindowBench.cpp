// The main window of a county office of the largest county, on the demo and
// on the state database: start-up through the logon path to the painted
// window, refreshing both grids, and Select All with Deselect All of the LEA
// list, with the wait window on. Each is printed as state / demo (aims: 1.2x
// for start-up, 1.5x for the others).
#include "app/LogonProcess.h"
#include "app/clsGlobalParam.h"
#include "app/frmLogon.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "mainwindow/ProgramWiring.h"
#include "mainwindow/frmMain.h"

#include "BenchProgram.h"

#include <benchmark/benchmark.h>

namespace {

// The county-office contact of Marrow County, the state's largest, read in
// the shape of the logon list's rows. Read once before the timing: in the
// program the pick positions the list the logon window has read.
Recordset countyOfficeContact(Database& db)
{
    Recordset contact = clsDataAccess::read(
        db, "SELECT L.COUNTY_NAME AS COUNTY, L.COUNTY_ID AS COUNTY_ID, C.id AS id, C.CONTACT AS CONTACT,"
            " C.SCHOOL_DISTRICT_ID AS SCHOOL_DISTRICT_ID, C.PHONE AS PHONE, C.FAX AS FAX, C.EMAIL AS EMAIL,"
            " C.SCHOOL_ID AS SCHOOL_ID, C.USER_GROUP AS USER_GROUP FROM CONTACTS C INNER JOIN"
            " (SELECT DISTINCT COUNTY_ID, COUNTY_NAME FROM TKM_LEAS) L ON C.COUNTY_ID = L.COUNTY_ID WHERE C.CONTACT = ?",
        {QStringLiteral("Dana Whitcomb")});
    contact.MoveFirst();
    return contact;
}

// Makes the database's program current with the state a started program has
// before its logon window opens; returns the contact that logs on.
Recordset startProgram(BenchData data)
{
    benchProgram(data);
    gGlobal().ReportPeriod = 2;
    return countyOfficeContact(clsMyAdoUtils::shared()->Conn());
}

// The logon: the logon window with its list, shown and painted, then the
// county office's logon into the district view of its county.
void logOn(const Recordset& contact)
{
    frmLogon logon;
    logon.show();
    paintShown(logon);
    clsGlobalParam filled = gGlobal();
    LogonProcess(clsMyAdoUtils::shared()->Conn()).fill(filled, contact);
    gGlobal() = filled;
    gGlobal().UserGroup = 3;
    logon.accept();
}

void openPainted(frmMain& window)
{
    window.open();
    paintShown(window);
}

void StartUp(benchmark::State& state, BenchData data)
{
    const Recordset contact = startProgram(data);
    const clsGlobalParam started = gGlobal();
    for (auto _ : state) {
        gGlobal() = started;
        logOn(contact);
        frmMain window;
        openPainted(window);
        benchmark::DoNotOptimize(window.model().leas.leaRows() + window.model().forms.formRows());
    }
}
BENCHMARK_DEMO_AND_STATE(StartUp);

void RefreshGrids(benchmark::State& state, BenchData data)
{
    logOn(startProgram(data));
    frmMain window;
    openPainted(window);
    for (auto _ : state) {
        window.model().leas.RefreshTopandBottomGrid(false);
        QCoreApplication::processEvents();
        window.repaint();
    }
    state.counters["districts"] = window.model().leas.leaRows();
    state.counters["forms"] = window.model().forms.formRows();
}
BENCHMARK_DEMO_AND_STATE(RefreshGrids);

void SelectAllLeas(benchmark::State& state, BenchData data)
{
    logOn(startProgram(data));
    frmMain window;
    openPainted(window);
    for (auto _ : state) {
        for (int button : {2, 3}) {
            window.model().selection.cmdSelection_Click(button);
            QCoreApplication::processEvents();
            window.repaint();
        }
    }
    state.counters["districts"] = window.model().leas.leaRows();
}
BENCHMARK_DEMO_AND_STATE(SelectAllLeas);

} // namespace

int main(int argc, char** argv)
{
    wireProgram();
    return runWindowBenchmarks(argc, argv,
                               {stateOverDemo("start-up to the painted main window", "StartUp", 1.2),
                                stateOverDemo("grid refresh", "RefreshGrids", 1.5),
                                stateOverDemo("Select All and Deselect All", "SelectAllLeas", 1.5)});
}
