/*
 * Empties a form's status in one transaction, then recomputes the LEA's corrected flag and
 * refreshes the main window. The steps run in that order so that the flag and the grids are worked
 * out from the new status row. The first step works on the caller's parameter object, the other
 * two on the global one and on the main window's hooks.
 */
#include "framework/FormStatusReset.h"

#include "app/ErrorBox.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "framework/FrameworkHooks.h"
#include "framework/PyCorrection.h"
#include "framework/StatusStore.h"

namespace {

constexpr int kClassSizePenaltyForm = 24;

void resetRows(const clsGlobalParam& p)
{
    Database& db = clsMyAdoUtils::shared()->Conn();
    const LeaKey key = LeaKey::of(p);
    StatusStore status(db);
    Transaction tx(db);
    // The old row has to be read before renew replaces it, because its modification date decides
    // whether data rows go too. Without a status row the function returns with nothing changed.
    const Recordset row = status.read(key);
    if (row.RecordCount() == 0)
        return;
    const bool neverSaved = !row.value(QStringLiteral("LAST_MODIFIED_DATE")).isValid();
    // A table name cannot be a bound parameter, so it is joined into the text by way of
    // requireTable. The clause holds no form number: every row of the LEA for that year and period
    // leaves the form's table.
    if (neverSaved && p.FormNo != kClassSizePenaltyForm)
        db.execute("delete from " + db.requireTable(p.formname) + " where " + LeaKey::rowClause(), key.rowValues());
    status.renew(key);
    tx.commit();
}

void recomputeCorrectedFlag()
{
    const clsGlobalParam& g = gGlobal();
    bool numeric = false;
    // The LEA grid's current row takes precedence over the global school. An unset hook, an empty
    // cell or text such as "n/a" leaves numeric false and the global SchoolId is used, while a
    // cell of "0" counts as a number and passes school 0.
    const int cell = frameworkHooks().leaCell ? frameworkHooks().leaCell(QStringLiteral("school_id")).trimmed().toInt(&numeric) : 0;
    PyCorrection::UpdateLeaCorrectedFlag(g.ReportYear, g.ReportPeriod, g.CountyID, g.DistrictID, numeric ? cell : g.SchoolId);
}

bool menuChecked(const char* name)
{
    return frameworkHooks().menuChecked && frameworkHooks().menuChecked(QString::fromLatin1(name));
}

QString categoryToReload(int userGroup)
{
    // Group 2 can look at either attendance view, so its menu marks decide, the COE item first. An
    // empty result means that refreshMainWindow does not reload the forms.
    switch (userGroup) {
    case 2:
        if (menuChecked("mnuLEA_COE_Attendance"))
            return QStringLiteral("A");
        return menuChecked("mnuLEA_Charter_Attendance") ? QStringLiteral("CA") : QString();
    case 3: return QStringLiteral("A");
    case 4: return QStringLiteral("CA");
    default: return {};
    }
}

void refreshMainWindow()
{
    const FrameworkHooks& h = frameworkHooks();
    const clsGlobalParam& g = gGlobal();
    if (h.refreshLEAs)
        h.refreshLEAs();
    const QString category = categoryToReload(g.UserGroup);
    if (!category.isEmpty() && h.refreshForms)
        h.refreshForms({}, category);
    if (h.refreshFormsGrid)
        h.refreshFormsGrid();
    // True when the user works below the logon's own level: 2 acting as 3 or 4, or 3 acting as 4.
    // The LEA row is restored last, after the calls that refresh the grids.
    const bool onOtherLea = (g.LogonUserGroup == 3 && g.UserGroup == 4) || (g.LogonUserGroup == 2 && g.UserGroup == 4) ||
                            (g.LogonUserGroup == 2 && g.UserGroup == 3);
    if (onOtherLea && h.restoreLeaRow)
        h.restoreLeaRow();
}

} // namespace

void FormStatusReset::ValidateDeleteFormStatus(const clsGlobalParam& param)
{
    const QString source = QStringLiteral("modMain"), procedure = QStringLiteral("ValidateDeleteFormStatus");
    ErrorBox::guardData(QStringLiteral("saved"), source, procedure, [&] { resetRows(param); });
    ErrorBox::guardData(QStringLiteral("saved"), source, procedure, [] { recomputeCorrectedFlag(); });
    ErrorBox::guardData(QStringLiteral("read"), source, procedure, [] { refreshMainWindow(); });
}
