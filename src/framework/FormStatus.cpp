#include "framework/FormStatus.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/StatusDates.h"

void FormStatus::UpdateCOEFormsStatus(const clsGlobalParam& param, bool editCheck)
{
    Database& db = clsMyAdoUtils::shared()->Conn();
    const int school = keptInDistrictRow(gGlobal().FormNo) ? 0 : param.SchoolId;
    Transaction tx(db);
    Recordset rs = statusRow(db, param.FormNo, param.ReportYear, param.ReportPeriod, param.CountyID, param.DistrictID, school);
    rs.setValue("CERTIFICATE_NUMBER", param.CertKey);
    rs.setValue("NUM_RECORD", param.NumRecord);
    rs.setValue("NUM_ERROR", param.NumError);
    rs.setValue("NUM_WARNING", param.NumWarning);
    if (editCheck)
        rs.setValue("LAST_EDIT_CHECK_DATE", StatusDates::value(param.EditCheckDate));
    rs.setValue("LAST_MODIFIED_DATE", StatusDates::value(param.LastModifiedDate));
    clsDataAccess::writeBack(db, rs);
    tx.commit();
}

Recordset FormStatus::statusRow(Database& db, int formNo, int year, int period, int county, int district, int school)
{
    Recordset rs = clsDataAccess::read(db,
                                       "select * from LEA_FORMS_STATUS where FORM_NO = ? and COUNTY_ID = ?"
                                       " and SCHOOL_DISTRICT_ID = ? and SCHOOL_ID = ? and PERIOD_ID = ? and FISCAL_YEAR = ?",
                                       {formNo, county, district, school, period, year});
    if (rs.RecordCount() == 0) {
        rs.AddNew();
        rs.setValue("FISCAL_YEAR", year);
        rs.setValue("PERIOD_ID", period);
        rs.setValue("COUNTY_ID", county);
        rs.setValue("SCHOOL_DISTRICT_ID", district);
        rs.setValue("PY_REASON_CODE", 0);
        rs.setValue("PY_FORMS_CORRECTED", "No");
        rs.setValue("SCHOOL_ID", school);
        rs.setValue("FORM_NO", formNo);
    } else {
        rs.MoveFirst();
    }
    return rs;
}

void FormStatus::UpdateSetCOEFormsStatus(const clsGlobalParam& param, bool reset)
{
    const int school = keptInDistrictRow(gGlobal().FormNo) ? 0 : param.SchoolId;
    const QString where = QStringLiteral(" where fiscal_year = ? and period_id = ? and county_id = ?"
                                         " and school_district_id = ? and school_id = ? and Form_No = ?");
    const QVariantList keys{param.ReportYear, param.ReportPeriod, param.CountyID, param.DistrictID, school, param.FormNo};
    Database& db = clsMyAdoUtils::shared()->Conn();
    if (reset) {
        db.execute("Update LEA_FORMS_STATUS set CERTIFICATE_NUMBER=null, NUM_RECORD=null, NUM_ERROR=null,"
                   " NUM_WARNING=null, LAST_EDIT_CHECK_DATE=null, LAST_EXPORT_DATE=null, LAST_MODIFIED_DATE=null,"
                   " LAST_IMPORT_DATE=null, PY_REASON_CODE=0, PY_CORRECTION_NOTE=null, PY_FORMS_CORRECTED='No'" + where,
                   keys);
        return;
    }
    db.execute("Update LEA_FORMS_STATUS set CERTIFICATE_NUMBER=?, NUM_RECORD=?, LAST_MODIFIED_DATE=?" + where,
               QVariantList{param.CertKey, param.NumRecord, StatusDates::value(param.LastModifiedDate)} + keys);
}
