#include "mainwindow/FormsGridClick.h"

#include "app/ErrorBox.h"
#include "app/clsGlobalParam.h"
#include "framework/FormDispatcher.h"
#include "framework/FrameworkHooks.h"
#include "framework/PyCorrection.h"
#include "mainwindow/MainWindowModel.h"

#include <QCoreApplication>

void FormsGridClick::dgForms_Click()
{
    const int row = m_.dgFormsRowValue;
    if (!m_.rsForm || row < 0 || row >= m_.formRows())
        return;
    if (!FormDispatcher::clickAllowed()) {
        m_.showWait({});
        return;
    }
    m_.rsForm->setAbsolutePosition(row + 1);
    m_.SavedFormPosition = row + 1;
    switch (m_.dgFormsColValue) {
    case -1: dispatch(); break;
    case 0: toggle(); break;
    case 2: correction(); break;
    default: break;
    }
}

void FormsGridClick::dispatch()
{
    m_.RememberedLEAPosition = MainWindowModel::positionOf(m_.rsDist.get());
    // The dispatch reloads the grids; the clicked list stays alive until it ends.
    const auto forms = m_.rsForm;
    FormDispatcher::dispatch(*forms);
}

void FormsGridClick::toggle()
{
    QCoreApplication::processEvents();
    const auto forms = m_.rsForm;
    FormDispatcher::toggleSelection(*forms);
    forms->acceptChanges();
}

void FormsGridClick::correction()
{
    QCoreApplication::processEvents();
    const Recordset& form = *m_.rsForm;
    if (form.value("num_record").toInt() == 0)
        return;
    ErrorBox::guard("frmMain", "dgForms_Click", [&] {
        PyCorrection::State& s = PyCorrection::state();
        if (form.value("CORRECTED").toString() == QLatin1String("Yes")) {
            s.gPyCorrectionNote = form.value("PY_CORRECTION_NOTE").toString();
            s.gPyReasonCode = form.value("PY_REASON_CODE").toInt();
        }
        s.gPyFormNo = form.value("form_no").toInt();
        const int school = m_.rsDist && !m_.rsDist->IsBOF() && !m_.rsDist->IsEOF()
                               ? m_.rsDist->value("school_id").toInt()
                               : gGlobal().SchoolId;
        if (frameworkHooks().showCorrectionReason)
            frameworkHooks().showCorrectionReason();
        m_.showWait(QStringLiteral("Please wait..."));
        const clsGlobalParam& g = gGlobal();
        PyCorrection::UpdateLeaCorrectedFlag(g.ReportYear, g.ReportPeriod, g.CountyID, g.DistrictID, school);
        m_.RefreshLEAs();
        refreshViewForms();
        m_.refresh_dgForms();
        m_.RefreshTopandBottomGrid(false);
        m_.SyncRS2SavedValues();
        m_.showWait({});
    });
}

void FormsGridClick::refreshViewForms()
{
    static const struct {
        int group;
        const char* item;
        const char* category;
    } kViews[] = {{2, "mnuLEA_COE_Attendance", "A"},   {2, "mnuLEA_COE_Revenue", "R"}, {7, "mnuTAX_SD", "T"},
                  {3, "mnuLEA_SD_Attendance", "A"},    {3, "mnuLEA_SD_Revenue", "R"},
                  {4, "mnuLEA_Charter_Attendance", "CA"}, {5, "mnuSELPA", "S"}};
    const int group = gGlobal().UserGroup;
    for (const auto& v : kViews)
        if (v.group == group && m_.menu.checked(v.item)) {
            m_.refreshForms({}, v.category);
            return;
        }
}
