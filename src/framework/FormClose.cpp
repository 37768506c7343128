#include "framework/FormClose.h"

#include "app/ErrorBox.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/CertKeys.h"
#include "framework/FrameworkHooks.h"
#include "framework/StatusDates.h"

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

void keyRowsAndWriteStatus(clsGlobalParam& param)
{
    Database& db = conn();
    const FormClose::Condition query = FormClose::dataQuery(param);
    Transaction tx(db);
    Recordset rs = clsDataAccess::read(db, query.text, query.params);
    CertKeys::genRecCertKey(param, rs, QString());
    clsDataAccess::writeBack(db, rs);
    param.CertKey = CertKeys::genFormCertKey(rs);
    param.NumRecord = rs.RecordCount();
    FormClose::UpdateFormStatus(param);
    tx.commit();
}

void reloadFormsGrid(int formNo)
{
    QString category = QStringLiteral("A");
    const QVariant found = conn().scalar(QStringLiteral("select CATEGORY from VKW_DARV_FORMS where FORM_NO = ?"), {formNo});
    if (found.isValid())
        category = found.toString();
    if (!frameworkHooks().refreshForms)
        return;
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
    Database& db = conn();
    Transaction tx(db);
    Recordset rs = clsDataAccess::read(db,
                                       "select * from LEA_FORMS_STATUS where FORM_NO = ? and COUNTY_ID = ?"
                                       " and SCHOOL_DISTRICT_ID = ? and SCHOOL_ID = ? and PERIOD_ID = ? and FISCAL_YEAR = ?",
                                       {param.FormNo, param.CountyID, param.DistrictID, param.SchoolId,
                                        param.ReportPeriod, param.ReportYear});
    if (rs.RecordCount() == 0) {
        rs.AddNew();
        rs.setValue("FORM_NO", param.FormNo);
        rs.setValue("COUNTY_ID", param.CountyID);
        rs.setValue("SCHOOL_DISTRICT_ID", param.DistrictID);
        rs.setValue("SCHOOL_ID", param.SchoolId);
        rs.setValue("PERIOD_ID", param.ReportPeriod);
        rs.setValue("FISCAL_YEAR", param.ReportYear);
        // As every new status row: without them the forms grid would not list it.
        rs.setValue("PY_REASON_CODE", 0);
        rs.setValue("PY_FORMS_CORRECTED", "No");
    } else {
        rs.MoveFirst();
    }
    rs.setValue("NUM_RECORD", param.NumRecord);
    rs.setValue("NUM_ERROR", param.NumError);
    rs.setValue("NUM_WARNING", param.NumWarning);
    rs.setValue("CERTIFICATE_NUMBER", param.CertKey);
    if (!StatusDates::isEmpty(param.EditCheckDate))
        rs.setValue("LAST_EDIT_CHECK_DATE", param.EditCheckDate);
    if (!StatusDates::isEmpty(param.LastModifiedDate))
        rs.setValue("LAST_MODIFIED_DATE", param.LastModifiedDate);
    clsDataAccess::writeBack(db, rs);
    tx.commit();
}

void FormClose::OnFormClose(clsGlobalParam& param)
{
    ErrorBox::guard(QStringLiteral("modMain"), QStringLiteral("OnFormClose"), [&] { keyRowsAndWriteStatus(param); });
    if (frameworkHooks().setMainEnabled)
        frameworkHooks().setMainEnabled(true);
    ErrorBox::guard(QStringLiteral("modMain"), QStringLiteral("OnFormClose"), [&] { reloadFormsGrid(param.FormNo); });
}
