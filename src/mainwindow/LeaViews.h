#pragma once

#include "mainwindow/MenuRules.h"

class FormsList;
class LeaList;
class MainWindowFrame;

// The views the LEA menu switches between and the period: each reloads both
// lists for the chosen view or period.
class LeaViews {
public:
    LeaViews(MainWindowFrame& frame, LeaList& leas, FormsList& forms);

    void mnuLEA_COE_Attendance_Click();
    void mnuLEA_COE_Revenue_Click();
    void mnuLEA_SD_Attendance_Click();
    void mnuLEA_SD_Revenue_Click();
    void mnuLEA_Charter_Attendance_Click();
    void mnuSelpa_Click();
    void mnuTAX_SD_Click();

    // Period
    void choosePeriod(PeriodKind kind);

private:
    void ShowPleaseWait();
    void switchView(int userGroup, const char* item, bool hideNeverOffered);
    void switchTaxOrSelpa(int userGroup, const char* item);

    MainWindowFrame& frame_;
    LeaList& leas_;
    FormsList& forms_;
};
