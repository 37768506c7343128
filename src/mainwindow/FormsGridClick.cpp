/*
 * Turns a click on the forms grid into an action on the cell that FormsList::dgForms_MouseDown()
 * stored, so the press must be recorded first. The clicked row is made current before the action,
 * because the handlers pass the recordset itself to FormDispatcher and no row number.
 */
#include "mainwindow/FormsGridClick.h"

#include "framework/FormDispatcher.h"
#include "mainwindow/MainWindowModel.h"

#include <QCoreApplication>

void FormsGridClick::dgForms_Click()
{
    const int row = m_.forms.dgFormsRowValue;
    if (!m_.forms.rsForm || row < 0 || row >= m_.forms.formRows())
        return;
    if (!FormDispatcher::clickAllowed()) {
        m_.showWait({});
        return;
    }
    // Recordset positions are 1-based: grid row 0 is position 1.
    m_.forms.rsForm->setAbsolutePosition(row + 1);
    m_.forms.SavedFormPosition = row + 1;
    switch (m_.forms.dgFormsColValue) {
    case -1: dispatch(); break;
    case 0: toggle(); break;
    case 2: correction(); break;
    default: break;
    }
}

void FormsGridClick::dispatch()
{
    m_.leas.RememberedLEAPosition = MainWindowModel::positionOf(m_.leas.rsDist.get());
    // The dispatch reloads the grids; the clicked list stays alive until it ends.
    const auto forms = m_.forms.rsForm;
    FormDispatcher::dispatch(*forms);
}

void FormsGridClick::toggle()
{
    QCoreApplication::processEvents();
    // Copied after processEvents(), which may have let the list be replaced; the copy keeps this
    // list alive during the call.
    const auto forms = m_.forms.rsForm;
    FormDispatcher::toggleSelection(*forms);
    forms->acceptChanges();
}

void FormsGridClick::correction()
{
    QCoreApplication::processEvents();
    const auto forms = m_.forms.rsForm;
    FormDispatcher::correctionClick(*forms);
}
