#pragma once

#include <QString>

// What the main window's print runs pass for one entry-screen report: the
// LEA, the year and period with their texts, the form, and how to print.
struct EntryScreenReportRequest {
    int CountyID = 0;
    QString CountyName;
    int DistrictID = 0;
    QString DistrictName;
    int SchoolId = 0;
    int ReportYear = 0;
    QString FiscalYearText;
    int ReportPeriod = 0;
    QString PeriodText;
    int FormNo = 0;
    QString formname;
    QString FormDisplayName;
    QString FormDisplayTitle;
    bool printDirect = true; // print without preview
    bool blank = false;      // the form's layout with one empty row
    int leaHeader = 0;       // blank forms: 1 with the LEA's identity, 0 without
};

// Prints (or previews) the report of one entry form for one LEA, portrait,
// and appends its result line to PrintStatusText when printing. A form code
// without a report designer prints nothing and logs nothing.
void PrintEntryScreenReport(const EntryScreenReportRequest& request);
