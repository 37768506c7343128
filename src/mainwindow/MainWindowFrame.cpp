/*
 * Holds what the parts of the main window share and keeps its texts current. The methods mostly
 * write into controls, and the window shows the result when changed is emitted.
 */
#include "mainwindow/MainWindowFrame.h"

#include "app/Product.h"
#include "app/ProgramTexts.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "mainwindow/MainWindowServices.h"

#include <QCoreApplication>

int& MainWindowFrame::FYIndex()
{
    static int index = 0;
    return index;
}

Database& MainWindowFrame::db()
{
    return clsMyAdoUtils::shared()->Conn();
}

int MainWindowFrame::positionOf(const Recordset* rs)
{
    // The negative codes keep the cases apart: -1 no rows, -2 before the first, -3 past the last.
    // Emptiness is tested first.
    if (!rs || rs->RecordCount() == 0)
        return -1;
    if (rs->IsBOF())
        return -2;
    if (rs->IsEOF())
        return -3;
    return rs->AbsolutePosition();
}

void MainWindowFrame::yield()
{
    // Handlers may run inside this call, so callers must expect shared state to change.
    QCoreApplication::processEvents();
}

void MainWindowFrame::showWait(const QString& text)
{
    controls.waitText = text;
    if (mainWindowServices().showWaitMsg)
        mainWindowServices().showWaitMsg(text);
}

void MainWindowFrame::RefreshTitle()
{
    const clsGlobalParam& g = gGlobal();
    const QString correction = correctedMode() ? QStringLiteral(" Correction") : QString();
    controls.caption = kProductTitle + " MAIN MENU \\ " + g.FiscalYearText + " \\ " + g.PeriodText + correction;
    MenuRules::modeRules(menu, g.ForecastingMode, g.ReconciliationMode, FYIndex(), g.LogonUserGroup);
    if (g.ForecastingMode) {
        // Index 2 gives "Forecasting 2005-2006"; outside 0 to 3 the panel keeps its earlier text.
        if (FYIndex() >= 0 && FYIndex() <= 3)
            controls.panels[3] = QStringLiteral("Forecasting %1-%2").arg(2003 + FYIndex()).arg(2004 + FYIndex());
    } else if (g.ReconciliationMode) {
        controls.panels[3] = QStringLiteral("Reconciliation");
    } else {
        controls.panels[3] = QStringLiteral("Certification");
        programTexts().ModeCaption.clear();
    }
    controls.panels[2] = g.FiscalYearText + "  " + g.PeriodText + correction;
    controls.panels[1] = g.Username;
    emit changed();
}

void MainWindowFrame::EnableMouse(bool enable)
{
    // Sets the flag without a signal; setWindowEnabled also emits changed.
    controls.windowEnabled = enable;
}

void MainWindowFrame::setWindowEnabled(bool enable)
{
    EnableMouse(enable);
    emit changed();
}
