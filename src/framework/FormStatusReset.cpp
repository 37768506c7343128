#include "framework/FormStatusReset.h"

#include "app/ErrorBox.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "framework/FrameworkHooks.h"
#include "framework/PyCorrection.h"

namespace {

constexpr int kClassSizePenaltyForm = 24;

void resetRows(const clsGlobalParam& p)
{
    Database& db = clsMyAdoUtils::shared()->Conn();
    const QString where = QStringLiteral(" where fiscal_year = ? and period_id = ? and county_id = ?"
                                         " and school_district_id = ? and school_id = ?");
    const QVariantList lea{p.ReportYear, p.ReportPeriod, p.CountyID, p.DistrictID, p.SchoolId};
    const QVariantList keys = lea + QVariantList{p.FormNo};
    Transaction tx(db);
    const QVariant neverSaved =
        db.scalar("select LAST_MODIFIED_DATE is null from LEA_FORMS_STATUS" + where + " and Form_No = ?", keys);
    if (!neverSaved.isValid())
        return;
    if (neverSaved.toBool() && p.FormNo != kClassSizePenaltyForm)
        db.execute("delete from " + db.requireTable(p.formname) + where, lea);
    db.execute("delete from LEA_FORMS_STATUS" + where + " and Form_No = ?", keys);
    db.execute("insert into lea_forms_status (fiscal_year,period_id,county_id,school_district_id,school_id,form_no,"
               "PY_REASON_CODE,PY_CORRECTION_NOTE,PY_FORMS_CORRECTED) values (?,?,?,?,?,?,0,null,'No')",
               keys);
    tx.commit();
}

void recomputeCorrectedFlag()
{
    const clsGlobalParam& g = gGlobal();
    bool numeric = false;
    const int cell = frameworkHooks().leaCell ? frameworkHooks().leaCell(QStringLiteral("school_id")).trimmed().toInt(&numeric) : 0;
    PyCorrection::UpdateLeaCorrectedFlag(g.ReportYear, g.ReportPeriod, g.CountyID, g.DistrictID, numeric ? cell : g.SchoolId);
}

bool menuChecked(const char* name)
{
    return frameworkHooks().menuChecked && frameworkHooks().menuChecked(QString::fromLatin1(name));
}

QString categoryToReload(int userGroup)
{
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
    const bool onOtherLea = (g.LogonUserGroup == 3 && g.UserGroup == 4) || (g.LogonUserGroup == 2 && g.UserGroup == 4) ||
                            (g.LogonUserGroup == 2 && g.UserGroup == 3);
    if (onOtherLea && h.restoreLeaRow)
        h.restoreLeaRow();
}

} // namespace

void FormStatusReset::ValidateDeleteFormStatus(const clsGlobalParam& param)
{
    const QString source = QStringLiteral("modMain"), procedure = QStringLiteral("ValidateDeleteFormStatus");
    ErrorBox::guard(source, procedure, [&] { resetRows(param); });
    ErrorBox::guard(source, procedure, [] { recomputeCorrectedFlag(); });
    ErrorBox::guard(source, procedure, [] { refreshMainWindow(); });
}
