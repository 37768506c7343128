#pragma once

#include <QHash>
#include <QString>
#include <functional>

class MainWindowModel;

// The File > Print commands of the main window: reports, blank reports,
// certification letters, blank and county-office certification and the
// certification exception reports, the summaries and the attendance status
// cross-tab. Each takes its steps of the print frame
// and runs its print without a window.
class PrintCommands {
public:
    static void mnuNew_Reports_Click(MainWindowModel& m);
    static void mnuNew_BlankReports_Click(MainWindowModel& m);
    static void mnuNew_Certification_Click(MainWindowModel& m);
    static void mnunew_BlankCert_Click(MainWindowModel& m);
    static void mnu_Coe_Certification_Click(MainWindowModel& m);
    // The summaries of the selected programs.
    static void mnuNew_SummaryPrint_Click(MainWindowModel& m);
    // The attendance status cross-tab's preview.
    static void mnuAttendanceStatus_Click(MainWindowModel& m);

    // County, District or Charter (rptDarvLeaNotes::Kind): the answers' preview.
    static void exceptionReport(MainWindowModel& m, int kind);

    // Every command under its menu item's name.
    static void registerAll(QHash<QString, std::function<void(MainWindowModel&)>>& commands);
};
