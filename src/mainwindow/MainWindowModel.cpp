#include "mainwindow/MainWindowModel.h"

#include "app/Product.h"
#include "app/Settings.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "framework/FrameworkHooks.h"
#include "mainwindow/MainWindowModelText.h"
#include "mainwindow/MainWindowServices.h"

using MainWindowModelText::kPleaseWait;

MainWindowModel::MainWindowModel() = default;

void MainWindowModel::recoverFromFailure()
{
    mblnLEABathMode = false;
    controls.windowEnabled = true;
    showWait({});
    emit changed();
}

// ---- Frame ----

void MainWindowModel::Form_Load()
{
    clsGlobalParam& g = gGlobal();
    menu.reset();
    controls = MainWindowControls();
    controls.panels[0] = kProductTitle + "  -  Version  " + versionText();
    MenuRules::formLoad(menu, g.LogonUserGroup, g.ReportPeriod);
    mblnLEABathMode = false;
    GParam = clsGlobalParam();
    g.CopyTo(GParam);
    // The main window's part of the form-open routine.
    controls.selectionVisible[2] = controls.selectionVisible[3] = false;
    controls.formsGridEnabled = false;
    controls.selectionEnabled = {false, false, false, false};
    controls.windowEnabled = true;

    const PeriodKind kind = periodAtLoad(g.ReportPeriod, periodSettingText());
    MenuRules::checkPeriod(menu, kind);
    g.PeriodText = periodText(periodChoice(kind).period);
    GParam.PeriodText = g.PeriodText;

    RefreshLEAs();
    RefreshTitle();
    MenuRules::toggleMenu(menu, g.LogonUserGroup);
    emit changed();
}

void MainWindowModel::ShowPleaseWait()
{
    controls.formsGridEnabled = false;
    controls.selectionEnabled[0] = controls.selectionEnabled[1] = false;
    showWait(kPleaseWait);
    EnableMouse(false);
    RefreshTitle();
    MenuRules::menuUnCheck(menu);
    MenuRules::enableDisableMenu(menu, leaRows() > 0, gGlobal().ReconciliationMode);
}

void MainWindowModel::mnuNew_Logout_Click()
{
    showWait(QStringLiteral("Logging Out..."));
    if (mainWindowServices().timeProcess)
        mainWindowServices().timeProcess();
    showWait({});
    Form_Unload(true);
}

void MainWindowModel::Form_Unload(bool logout)
{
    Database& d = db();
    switch (GParam.LogonUserGroup) {
    case 3: d.execute("UPDATE TKM_LEAS SET SELECTED = 'No' WHERE SCHOOL_DISTRICT_ID = ?", {GParam.DistrictID}); break;
    case 4: d.execute("UPDATE TKM_LEAS SET SELECTED = 'No' WHERE SCHOOL_ID = ?", {GParam.SchoolId}); break;
    case 2: d.execute("UPDATE TKM_LEAS SET SELECTED = 'No' WHERE COUNTY_ID = ?", {GParam.CountyID}); break;
    default: break;
    }
    yield();
    d.execute("UPDATE VKW_DARV_FORMS SET SELECTED = 'No'");
    yield();
    rsDist.reset();
    rsForm.reset();
    emit leaListReplaced();
    emit formsListReplaced();
    emit unloaded(logout);
    if (logout) {
        if (mainWindowServices().showLogon)
            mainWindowServices().showLogon();
        return;
    }
    clsMyAdoUtils::shared()->CloseConn();
    if (mainWindowServices().endProgram)
        mainWindowServices().endProgram();
}


void MainWindowModel::bindFrameworkHooks()
{
    FrameworkHooks& h = frameworkHooks();
    h.setMainEnabled = [this](bool on) { setWindowEnabled(on); };
    h.refreshForms = [this](const QList<int>& forms, const QString& category) { refreshForms(forms, category); };
    h.refreshLEAs = [this] { RefreshLEAs(); };
    h.refreshFormsGrid = [this] { refresh_dgForms(); };
    h.refreshTopAndBottomGrid = [this](bool waitShown) { RefreshTopandBottomGrid(waitShown); };
    h.requeryForms = [this] { Refresh_Forms_By_Category(); };
    h.syncSavedValues = [this] { SyncRS2SavedValues(); };
    h.restoreLeaRow = [this] { restoreLeaRow(); };
    h.leaCell = [this](const QString& column) { return leaCell(column); };
    h.menuChecked = [this](const QString& item) { return menu.checked(item); };
    h.mainParam = [this]() -> clsGlobalParam& { return GParam; };
}
