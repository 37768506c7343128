/*
 * Switches the LEA list between the views of the LEA menu and sets the report period. The view
 * handlers test the logon group, then hand a user group and a menu item to switchView, directly or
 * through switchTaxOrSelpa, which turns away corrected P2. Both switchView and choosePeriod write
 * the shared parameters before they refresh the grids, and emit changed() last, so a listener sees
 * the finished state.
 */
#include "mainwindow/MainWindowModel.h"

#include "app/AppHooks.h"
#include "app/Product.h"
#include "app/Settings.h"
#include "editcheck/modValidationCalculation.h"
#include "mainwindow/MainWindowModelText.h"
#include "platform/Prompter.h"

using MainWindowModelText::kPleaseWait;

// ---- LEA views ----

void MainWindowModel::switchView(int userGroup, const char* item, bool hideNeverOffered)
{
    showWait(kPleaseWait);
    yield();
    yield();
    gGlobal().UserGroup = userGroup;
    ShowPleaseWait();
    menu.check(item);
    RefreshTopandBottomGrid(false);
    EnableMouse(true);
    showWait({});
    if (leaRows() > 0)
        moveLEA(0);
    // Both counts are read after the refresh, so an empty view moves neither list.
    if (leaRows() > 0 && formRows() > 0)
        rsForm->MoveFirst();
    MenuRules::enableDisableMenu(menu, leaRows() > 0, gGlobal().ReconciliationMode);
    RefreshTitle();
    if (hideNeverOffered)
        MenuRules::hideNeverOffered(menu);
    emit changed();
}

// Only corrected P2 blocks these two views; corrected annual goes through. A refusal comes before
// switchView, so the user group, the checked item and the lists stay as they were.
void MainWindowModel::switchTaxOrSelpa(int userGroup, const char* item)
{
    if (menu.checked("mnu_PY_P2")) {
        prompter().inform(QStringLiteral("Corrections not applicable for this Period"), kProductTitle);
        return;
    }
    switchView(userGroup, item, false);
}

void MainWindowModel::mnuLEA_COE_Attendance_Click()
{
    if (gGlobal().LogonUserGroup == 2)
        switchView(2, "mnuLEA_COE_Attendance", false);
}

void MainWindowModel::mnuLEA_COE_Revenue_Click()
{
    if (gGlobal().LogonUserGroup == 2)
        switchView(2, "mnuLEA_COE_Revenue", false);
}

void MainWindowModel::mnuLEA_SD_Attendance_Click()
{
    // The logon group decides who may open the view, while the 3 passed on becomes UserGroup: a
    // logon of group 2 looks at districts with UserGroup 3 and LogonUserGroup still 2.
    const int g = gGlobal().LogonUserGroup;
    if (g != 4 && g != 5 && g != 7)
        switchView(3, "mnuLEA_SD_Attendance", true);
}

void MainWindowModel::mnuLEA_SD_Revenue_Click()
{
    const int g = gGlobal().LogonUserGroup;
    if (g != 4 && g != 5 && g != 7)
        switchView(3, "mnuLEA_SD_Revenue", false);
}

void MainWindowModel::mnuLEA_Charter_Attendance_Click()
{
    const int g = gGlobal().LogonUserGroup;
    if (g != 5 && g != 7)
        switchView(4, "mnuLEA_Charter_Attendance", true);
}

void MainWindowModel::mnuSelpa_Click()
{
    if (gGlobal().LogonUserGroup == 5)
        switchTaxOrSelpa(5, "mnuSELPA");
}

void MainWindowModel::mnuTAX_SD_Click()
{
    const int g = gGlobal().LogonUserGroup;
    if (g == 2 || g == 7)
        switchTaxOrSelpa(7, "mnuTAX_SD");
}

// ---- Period ----

void MainWindowModel::choosePeriod(PeriodKind kind)
{
    const bool corrected = kind == PeriodKind::CorrectedP2 || kind == PeriodKind::CorrectedAnnual;
    // The counterpart of the test in switchTaxOrSelpa: whichever is chosen first, corrected P2 and
    // these two views never meet through these handlers.
    if (kind == PeriodKind::CorrectedP2 && (menu.checked("mnuSELPA") || menu.checked("mnuTAX_SD"))) {
        prompter().inform(QStringLiteral("Corrections not applicable for this Period"), kProductTitle);
        return;
    }
    const PeriodChoice& choice = periodChoice(kind);
    clsGlobalParam& g = gGlobal();
    controls.windowEnabled = false;
    showWait(kPleaseWait);
    periodSettingText() = QString::fromLatin1(choice.setting);
    MenuRules::checkPeriod(menu, kind);
    // The number alone does not identify the period: P2 and corrected P2 both store 2, and only
    // the setting text "PY_P2" tells them apart at the next load.
    g.ReportPeriod = GParam.ReportPeriod = choice.period;
    g.PeriodText = GParam.PeriodText = periodText(choice.period);
    if (!menu.checked("mnuTAX_SD"))
        Refresh_Forms_By_Category();
    RefreshTitle();
    SavedLEAPosition = positionOf(rsDist.get());
    RefreshTopandBottomGrid(false);
    SaveSettings();
    // A corrected period leaves the cost pool items as they are, even though corrected annual also
    // has ReportPeriod 3.
    if (!corrected)
        MenuRules::costPoolItems(menu, g.LogonUserGroup, g.ReportPeriod);
    showWait({});
    controls.windowEnabled = true;
    if (appHooks().componentStatus)
        appHooks().componentStatus(g.ReportYear, g.ReportPeriod);
    else
        ComponentStatus(g.ReportYear, g.ReportPeriod);
    MenuRules::hideNeverOffered(menu);
    emit changed();
}
