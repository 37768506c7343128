/*
 * Runs the menu commands that hand over to tool windows kept as services. A handler first tests
 * its conditions and whether the service is set, then calls it. The imports and the funding model
 * disable the main window around the call and refresh the lists afterwards, the certified export
 * only renews the menu, and the remaining tools need nothing after they return.
 */
#include "mainwindow/ToolHandlers.h"

#include "mainwindow/CountyCheck.h"
#include "mainwindow/MainWindowModel.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/MenuRules.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
MainWindowServices& services()
{
    return mainWindowServices();
}

// True when the tool is there; otherwise the user is told and nothing changes.
template <typename F> bool available(const F& tool, const char* caption)
{
    if (tool)
        return true;
    toolNotAvailable(QString::fromLatin1(caption));
    return false;
}

void oneSecondPause()
{
    // Without a time service the handler goes on at once.
    if (services().timeProcess)
        services().timeProcess();
}
}

bool ToolHandlers::withoutAction(const QString& item)
{
    static const QStringList items{"mnu_NPSLCIEstimate", "mnuSNFEstimate",  "mnu_InfantEntitlement",
                                   "mnuECPCalc",         "mnuRevenueStatus", "mnuSelpaStatus"};
    return items.contains(item);
}

void ToolHandlers::saveGridPositions()
{
    m_.forms.SavedFormPosition = MainWindowModel::positionOf(m_.forms.rsForm.get());
    m_.leas.SavedLEAPosition = MainWindowModel::positionOf(m_.leas.rsDist.get());
}

void ToolHandlers::reloadAfterImport()
{
    m_.setWindowEnabled(false);
    m_.leas.RefreshTopandBottomGrid(false);
    // An empty list has no first row to move to, so each list is tested before its move.
    if (m_.forms.formRows() > 0)
        m_.forms.rsForm->MoveFirst();
    if (m_.leas.leaRows() > 0)
        m_.leas.moveLEA(0);
    m_.setWindowEnabled(true);
}

void ToolHandlers::mnuNew_ImportCertified_Click()
{
    if (!available(services().importCertified, "Import Certified Data"))
        return;
    // The positions are saved before the import, because the reload leaves both lists on their
    // first rows.
    saveGridPositions();
    m_.setWindowEnabled(false);
    services().importCertified(m_.GParam);
    reloadAfterImport();
    MenuRules::hideNeverOffered(m_.menu);
    emit m_.changed();
}

void ToolHandlers::mnuNew_ImportASCII_Click()
{
    // The county check comes first; when it fails, the tool is not tested and no message about it
    // appears.
    if (!logonCountyCheck(m_.GParam) || !available(services().importAscii, "Import ASCII File"))
        return;
    // Kept in a local because the reload moves the list to row 1. If row 5 was noted and at least
    // five rows remain, moveLEA(4) restores it below.
    const int noted = MainWindowModel::positionOf(m_.leas.rsDist.get());
    saveGridPositions();
    m_.setWindowEnabled(false);
    services().importAscii();
    reloadAfterImport();
    if (!m_.controls.windowEnabled) {
        oneSecondPause();
        m_.setWindowEnabled(true);
    }
    if (noted > 0 && noted <= m_.leas.leaRows())
        m_.leas.moveLEA(noted - 1);
    // The menu rule is applied before changed is emitted, so the views pick up the final menu
    // state.
    MenuRules::hideNeverOffered(m_.menu);
    emit m_.changed();
}

void ToolHandlers::mnuNew_ExportCertified_Click()
{
    if (!available(services().exportCertified, "Export Certified Data"))
        return;
    services().exportCertified(m_.GParam);
    MenuRules::hideNeverOffered(m_.menu);
    emit m_.changed();
}

void ToolHandlers::mnuUploadCertifiedData_Click()
{
    if (available(services().upload, "Upload Certified Data"))
        services().upload();
}

void ToolHandlers::mnuBatchProcess_Click()
{
    // The service is called only when both tests pass, the county check first.
    if (logonCountyCheck(m_.GParam) && available(services().batch, "Calculate Revenue Limit"))
        services().batch();
}

void ToolHandlers::mnuSchoolFundingModel_Click()
{
    if (!available(services().fundingModel, "Small School Funding Model"))
        return;
    m_.setWindowEnabled(false);
    services().fundingModel(m_.GParam);
    oneSecondPause();
    m_.setWindowEnabled(true);
    // Lets waiting events, such as repaints after the tool window has closed, run before the
    // refresh occupies the thread.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    m_.leas.RefreshTopandBottomGrid(true);
}

void ToolHandlers::AB602_Click()
{
    if (logonCountyCheck(m_.GParam) && available(services().ab602, "AB 602 Estimate"))
        services().ab602();
}
