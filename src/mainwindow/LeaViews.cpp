/*
 * Switches the main window between its LEA views and periods and reloads the lists to match. The
 * click handlers test the logon group and pass a view number and menu item to switchView; the
 * SELPA and tax views first pass a period check in switchTaxOrSelpa. choosePeriod does the
 * corresponding work for a period. Menu check marks are working state here, since later steps read
 * them, so they must be set before the lists reload.
 */
#include "mainwindow/LeaViews.h"

#include "app/AppHooks.h"
#include "app/Product.h"
#include "app/Settings.h"
#include "editcheck/modValidationCalculation.h"
#include "mainwindow/FormsList.h"
#include "mainwindow/LeaList.h"
#include "mainwindow/MainWindowFrame.h"
#include "mainwindow/MainWindowModelText.h"
#include "platform/Prompter.h"

using MainWindowModelText::kPleaseWait;

LeaViews::LeaViews(MainWindowFrame& frame, LeaList& leas, FormsList& forms)
    : frame_(frame), leas_(leas), forms_(forms)
{
}

// ---- LEA views ----

void LeaViews::ShowPleaseWait()
{
    frame_.controls.formsGridEnabled = false;
    // Buttons 0 and 1 are the pair that selects forms; the LEA pair is left alone.
    frame_.controls.selectionEnabled[0] = frame_.controls.selectionEnabled[1] = false;
    frame_.showWait(kPleaseWait);
    frame_.EnableMouse(false);
    frame_.RefreshTitle();
    MenuRules::menuUnCheck(frame_.menu);
    MenuRules::enableDisableMenu(frame_.menu, leas_.leaRows() > 0, gGlobal().ReconciliationMode);
}

void LeaViews::switchView(int userGroup, const char* item, bool hideNeverOffered)
{
    frame_.showWait(kPleaseWait);
    frame_.yield();
    frame_.yield();
    // Order matters from here on: the LEA query reads UserGroup, ShowPleaseWait clears the old
    // check marks, and the forms category is taken from the item checked next. Checking the item
    // before ShowPleaseWait would lose the mark.
    gGlobal().UserGroup = userGroup;
    ShowPleaseWait();
    frame_.menu.check(item);
    leas_.RefreshTopandBottomGrid(false);
    frame_.EnableMouse(true);
    frame_.showWait({});
    if (leas_.leaRows() > 0)
        leas_.moveLEA(0);
    if (leas_.leaRows() > 0 && forms_.formRows() > 0)
        forms_.rsForm->MoveFirst();
    // Repeated because the call in ShowPleaseWait judged the old list, and the new view may have
    // no rows.
    MenuRules::enableDisableMenu(frame_.menu, leas_.leaRows() > 0, gGlobal().ReconciliationMode);
    frame_.RefreshTitle();
    if (hideNeverOffered)
        MenuRules::hideNeverOffered(frame_.menu);
    emit frame_.changed();
}

void LeaViews::switchTaxOrSelpa(int userGroup, const char* item)
{
    // Refused before anything changes, so the current view stays. choosePeriod holds the same rule
    // from the other side, refusing corrected P2 while either view is checked.
    if (frame_.menu.checked("mnu_PY_P2")) {
        prompter().inform(QStringLiteral("Corrections not applicable for this Period"), kProductTitle);
        return;
    }
    switchView(userGroup, item, false);
}

void LeaViews::mnuLEA_COE_Attendance_Click()
{
    if (gGlobal().LogonUserGroup == 2)
        switchView(2, "mnuLEA_COE_Attendance", false);
}

void LeaViews::mnuLEA_COE_Revenue_Click()
{
    if (gGlobal().LogonUserGroup == 2)
        switchView(2, "mnuLEA_COE_Revenue", false);
}

void LeaViews::mnuLEA_SD_Attendance_Click()
{
    // Other groups are ignored without a message. A group that passes still needs a rule in
    // LeaScope for this view, or its query yields no rows.
    const int g = gGlobal().LogonUserGroup;
    if (g != 4 && g != 5 && g != 7)
        switchView(3, "mnuLEA_SD_Attendance", true);
}

void LeaViews::mnuLEA_SD_Revenue_Click()
{
    const int g = gGlobal().LogonUserGroup;
    if (g != 4 && g != 5 && g != 7)
        switchView(3, "mnuLEA_SD_Revenue", false);
}

void LeaViews::mnuLEA_Charter_Attendance_Click()
{
    const int g = gGlobal().LogonUserGroup;
    if (g != 5 && g != 7)
        switchView(4, "mnuLEA_Charter_Attendance", true);
}

void LeaViews::mnuSelpa_Click()
{
    if (gGlobal().LogonUserGroup == 5)
        switchTaxOrSelpa(5, "mnuSELPA");
}

void LeaViews::mnuTAX_SD_Click()
{
    const int g = gGlobal().LogonUserGroup;
    if (g == 2 || g == 7)
        switchTaxOrSelpa(7, "mnuTAX_SD");
}

// ---- Period ----

void LeaViews::choosePeriod(PeriodKind kind)
{
    const bool corrected = kind == PeriodKind::CorrectedP2 || kind == PeriodKind::CorrectedAnnual;
    if (kind == PeriodKind::CorrectedP2 && (frame_.menu.checked("mnuSELPA") || frame_.menu.checked("mnuTAX_SD"))) {
        prompter().inform(QStringLiteral("Corrections not applicable for this Period"), kProductTitle);
        return;
    }
    const PeriodChoice& choice = periodChoice(kind);
    clsGlobalParam& g = gGlobal();
    frame_.controls.windowEnabled = false;
    frame_.showWait(kPleaseWait);
    periodSettingText() = QString::fromLatin1(choice.setting);
    // Comes before the refreshes, because corrected mode and the forms options are read from the
    // menu's check marks.
    MenuRules::checkPeriod(frame_.menu, kind);
    // The global object and the window's copy must agree, so both take the new period.
    g.ReportPeriod = frame_.GParam.ReportPeriod = choice.period;
    g.PeriodText = frame_.GParam.PeriodText = periodText(choice.period);
    if (!frame_.menu.checked("mnuTAX_SD"))
        forms_.Refresh_Forms_By_Category();
    frame_.RefreshTitle();
    // Saved before the reload replaces the list; a negative value stands for no current row.
    leas_.SavedLEAPosition = MainWindowFrame::positionOf(leas_.rsDist.get());
    leas_.RefreshTopandBottomGrid(false);
    SaveSettings();
    if (!corrected)
        MenuRules::costPoolItems(frame_.menu, g.LogonUserGroup, g.ReportPeriod);
    frame_.showWait({});
    frame_.controls.windowEnabled = true;
    // An installed hook takes the place of ComponentStatus; the two never both run.
    if (appHooks().componentStatus)
        appHooks().componentStatus(g.ReportYear, g.ReportPeriod);
    else
        ComponentStatus(g.ReportYear, g.ReportPeriod);
    MenuRules::hideNeverOffered(frame_.menu);
    emit frame_.changed();
}
