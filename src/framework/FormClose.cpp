/*
 * Re-reads a form's rows in the scope of the user's groups, keys them and records the outcome in
 * the form's status row. The scope is built as SQL text with its values in a parallel list, so
 * each fragment that adds a placeholder must add its value in the same order. On closing, this
 * work and the grid reload run under separate guards, so a failure in the first still leaves the
 * main window enabled.
 */
#include "framework/FormClose.h"

#include "app/ErrorBox.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/CertKeys.h"
#include "framework/FrameworkHooks.h"
#include "framework/StatusStore.h"

namespace {

Database& conn()
{
    return clsMyAdoUtils::shared()->Conn();
}

void addDistrict(FormClose::Condition& c, const clsGlobalParam& p)
{
    c.text += QStringLiteral(" and SCHOOL_DISTRICT_ID = ?");
    c.params << p.DistrictID;
}

void addSchool(FormClose::Condition& c, const clsGlobalParam& p)
{
    c.text += QStringLiteral(" and SCHOOL_ID = ?");
    c.params << p.SchoolId;
}

bool countyLogon(const clsGlobalParam& p)
{
    return p.LogonUserGroup == 2 || p.LogonUserGroup == 7;
}

void reloadFormsGrid(int formNo)
{
    // A form without a row in the view is treated as category A.
    QString category = QStringLiteral("A");
    const QVariant found = conn().scalar(QStringLiteral("select CATEGORY from VKW_DARV_FORMS where FORM_NO = ?"), {formNo});
    if (found.isValid())
        category = found.toString();
    if (!frameworkHooks().refreshForms)
        return;
    // These three forms are reloaded by number with an empty category; the others reload by
    // category with an empty number list.
    if (formNo == 29 || formNo == 30 || formNo == 31)
        frameworkHooks().refreshForms({formNo}, QString());
    else
        frameworkHooks().refreshForms({}, category);
}

} // namespace

FormClose::Condition FormClose::GetWhereClause(const clsGlobalParam& param)
{
    Condition c{QStringLiteral(" Where PERIOD_ID = ? and FISCAL_YEAR = ? and COUNTY_ID = ?"),
                {param.ReportPeriod, param.ReportYear, param.CountyID}};
    if (countyLogon(param))
        return c;
    addDistrict(c, param);
    // The school is left out only when the logon group and the working group are both 3.
    if (param.LogonUserGroup != 3 || param.UserGroup != 3)
        addSchool(c, param);
    return c;
}

FormClose::Condition FormClose::dataQuery(const clsGlobalParam& param)
{
    Condition c = GetWhereClause(param);
    c.text.prepend(" select * from " + conn().requireTable(param.formname));
    // A county user's working group narrows the county scope; a group no
    // rule names gets the narrowest scope, the LEA in work.
    if (countyLogon(param) && param.UserGroup != 2) {
        addDistrict(c, param);
        if (param.UserGroup != 3)
            addSchool(c, param);
    }
    c.text += CertKeys::GetSortOrder(param, QString());
    return c;
}

void FormClose::UpdateFormStatus(const clsGlobalParam& param)
{
    StatusStore(conn()).closed(LeaKey::of(param), StatusCounts::of(param));
}

void FormClose::KeyRowsAndWriteStatus(clsGlobalParam& param)
{
    Database& db = conn();
    const Condition query = dataQuery(param);
    // The order matters: rows are keyed before the form's certificate number is taken from them,
    // and CertKey and NumRecord are set before the status row is written from param. The commit
    // comes last, so keys and status are stored together.
    Transaction tx(db);
    Recordset rs = clsDataAccess::read(db, query.text, query.params);
    CertKeys::genRecCertKey(param, rs, QString());
    clsDataAccess::writeBack(db, rs);
    param.CertKey = CertKeys::genFormCertKey(rs);
    param.NumRecord = rs.RecordCount();
    UpdateFormStatus(param);
    tx.commit();
}

void FormClose::OnFormClose(clsGlobalParam& param)
{
    ErrorBox::guardData(QStringLiteral("saved"), QStringLiteral("modMain"), QStringLiteral("OnFormClose"), [&] { KeyRowsAndWriteStatus(param); });
    if (frameworkHooks().setMainEnabled)
        frameworkHooks().setMainEnabled(true);
    ErrorBox::guardData(QStringLiteral("read"), QStringLiteral("modMain"), QStringLiteral("OnFormClose"), [&] { reloadFormsGrid(param.FormNo); });
}
