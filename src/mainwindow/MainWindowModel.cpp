/*
 * Builds the model from its parts and runs its start, its logout or exit, and the clean-up after a
 * failed handler. Form_Load needs the logon group and period already in the global parameters,
 * since it copies them to GParam and sets the menus from them before it loads the LEA list.
 * Form_Unload clears the selections, drops both lists and then either returns to the logon or ends
 * the program. In between, the framework reaches the parts through the hooks bound here.
 */
#include "mainwindow/MainWindowModel.h"

#include "app/Product.h"
#include "app/Settings.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "framework/FrameworkHooks.h"
#include "mainwindow/MainWindowServices.h"

// Members are built in the header's order, forms before leas, so the lambda refers to a list that
// does not exist yet. It may be called only once construction is over; it tells whether the LEA
// list has a current row.
MainWindowModel::MainWindowModel()
    : forms(*this, [this] { return leas.rsDist && !leas.rsDist->IsEOF() && !leas.rsDist->IsBOF(); }),
      leas(*this, forms), selection(*this, leas, forms), views(*this, leas, forms)
{
}

void MainWindowModel::recoverFromFailure()
{
    leas.mblnLEABathMode = false;
    controls.windowEnabled = true;
    showWait({});
    emit changed();
}

void MainWindowModel::Form_Load()
{
    clsGlobalParam& g = gGlobal();
    menu.reset();
    controls = MainWindowControls();
    controls.panels[0] = kProductTitle + "  -  Version  " + versionText();
    MenuRules::formLoad(menu, g.LogonUserGroup, g.ReportPeriod);
    leas.mblnLEABathMode = false;
    // From here GParam is a copy of its own, so the PeriodText worked out below has to be written
    // to both objects.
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

    leas.RefreshLEAs();
    RefreshTitle();
    // Comes after the list refresh, so what it hides or shows has the last word at load.
    MenuRules::toggleMenu(menu, g.LogonUserGroup);
    emit changed();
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
    // The reset reaches only the rows of the user's own district, school or county; other groups
    // leave TKM_LEAS untouched.
    switch (GParam.LogonUserGroup) {
    case 3: d.execute("UPDATE TKM_LEAS SET SELECTED = 'No' WHERE SCHOOL_DISTRICT_ID = ?", {GParam.DistrictID}); break;
    case 4: d.execute("UPDATE TKM_LEAS SET SELECTED = 'No' WHERE SCHOOL_ID = ?", {GParam.SchoolId}); break;
    case 2: d.execute("UPDATE TKM_LEAS SET SELECTED = 'No' WHERE COUNTY_ID = ?", {GParam.CountyID}); break;
    default: break;
    }
    yield();
    d.execute("UPDATE VKW_DARV_FORMS SET SELECTED = 'No'");
    yield();
    leas.rsDist.reset();
    forms.rsForm.reset();
    // Both lists are already null here, so a receiver must cope with having no recordset.
    emit leaListReplaced();
    emit formsListReplaced();
    emit unloaded(logout);
    if (logout) {
        if (mainWindowServices().showLogon)
            mainWindowServices().showLogon();
        // A logout leaves before CloseConn, which keeps the connection for the next logon.
        return;
    }
    clsMyAdoUtils::shared()->CloseConn();
    if (mainWindowServices().endProgram)
        mainWindowServices().endProgram();
}

// The hooks hold a bare this, so they may be called only while this model lives. mainParam returns
// a reference: what the framework writes there changes GParam itself.
void MainWindowModel::bindFrameworkHooks()
{
    FrameworkHooks& h = frameworkHooks();
    h.setMainEnabled = [this](bool on) { setWindowEnabled(on); };
    h.refreshForms = [this](const QList<int>& formNos, const QString& category) { forms.refreshForms(formNos, category); };
    h.refreshLEAs = [this] { leas.RefreshLEAs(); };
    h.refreshFormsGrid = [this] { forms.refresh_dgForms(); };
    h.refreshTopAndBottomGrid = [this](bool waitShown) { leas.RefreshTopandBottomGrid(waitShown); };
    h.requeryForms = [this] { forms.Refresh_Forms_By_Category(); };
    h.syncSavedValues = [this] { leas.SyncRS2SavedValues(); };
    h.restoreLeaRow = [this] { leas.restoreLeaRow(); };
    h.leaCell = [this](const QString& column) { return leas.leaCell(column); };
    h.menuChecked = [this](const QString& item) { return menu.checked(item); };
    h.mainParam = [this]() -> clsGlobalParam& { return GParam; };
}
