#include "framework/StatusStore.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/StatusDates.h"

StatusCounts StatusCounts::of(const clsGlobalParam& param)
{
    return {param.CertKey,       param.NumRecord,       param.NumError, param.NumWarning,
            param.EditCheckDate, param.LastModifiedDate};
}

void StatusCounts::into(clsGlobalParam& param) const
{
    param.CertKey = certKey;
    param.NumRecord = numRecord;
    param.NumError = numError;
    param.NumWarning = numWarning;
    param.EditCheckDate = editCheckDate;
    param.LastModifiedDate = lastModified;
}

LeaKey StatusStore::rowOf(const LeaKey& key)
{
    return keptInDistrictRow(key.form) ? key.atDistrict() : key;
}

Recordset StatusStore::readOrAdd(const LeaKey& row)
{
    Recordset rs = clsDataAccess::read(
        db_, QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE ") + LeaKey::statusClause(), row.statusValues());
    if (rs.RecordCount() > 0) {
        rs.MoveFirst();
        return rs;
    }
    rs.AddNew();
    rs.setValue("FISCAL_YEAR", row.year);
    rs.setValue("PERIOD_ID", row.period);
    rs.setValue("COUNTY_ID", row.county);
    rs.setValue("SCHOOL_DISTRICT_ID", row.district);
    // As every new status row: without them the forms grid would not list it.
    rs.setValue("PY_REASON_CODE", 0);
    rs.setValue("PY_FORMS_CORRECTED", "No");
    rs.setValue("SCHOOL_ID", row.school);
    rs.setValue("FORM_NO", row.form);
    return rs;
}

void StatusStore::saved(const LeaKey& key, const StatusCounts& counts, bool editCheck)
{
    Transaction tx(db_);
    Recordset rs = readOrAdd(rowOf(key));
    rs.setValue("CERTIFICATE_NUMBER", counts.certKey);
    rs.setValue("NUM_RECORD", counts.numRecord);
    rs.setValue("NUM_ERROR", counts.numError);
    rs.setValue("NUM_WARNING", counts.numWarning);
    if (editCheck)
        rs.setValue("LAST_EDIT_CHECK_DATE", StatusDates::value(counts.editCheckDate));
    rs.setValue("LAST_MODIFIED_DATE", StatusDates::value(counts.lastModified));
    clsDataAccess::writeBack(db_, rs);
    tx.commit();
}

void StatusStore::closed(const LeaKey& key, const StatusCounts& counts)
{
    Transaction tx(db_);
    Recordset rs = readOrAdd(key);
    rs.setValue("NUM_RECORD", counts.numRecord);
    rs.setValue("NUM_ERROR", counts.numError);
    rs.setValue("NUM_WARNING", counts.numWarning);
    rs.setValue("CERTIFICATE_NUMBER", counts.certKey);
    if (!StatusDates::isEmpty(counts.editCheckDate))
        rs.setValue("LAST_EDIT_CHECK_DATE", counts.editCheckDate);
    if (!StatusDates::isEmpty(counts.lastModified))
        rs.setValue("LAST_MODIFIED_DATE", counts.lastModified);
    clsDataAccess::writeBack(db_, rs);
    tx.commit();
}

void StatusStore::setAfterDelete(const LeaKey& key, const StatusCounts& counts)
{
    db_.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = ?, NUM_RECORD = ?, "
                               "LAST_MODIFIED_DATE = ? WHERE ") +
                    LeaKey::statusClause(),
                QVariantList{counts.certKey, counts.numRecord, StatusDates::value(counts.lastModified)} +
                    rowOf(key).statusValues());
}

void StatusStore::reset(const LeaKey& key)
{
    db_.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = NULL, NUM_RECORD = NULL, "
                               "NUM_ERROR = NULL, NUM_WARNING = NULL, LAST_EDIT_CHECK_DATE = NULL, "
                               "LAST_EXPORT_DATE = NULL, LAST_MODIFIED_DATE = NULL, LAST_IMPORT_DATE = NULL, "
                               "PY_REASON_CODE = 0, PY_CORRECTION_NOTE = NULL, PY_FORMS_CORRECTED = 'No' WHERE ") +
                    LeaKey::statusClause(),
                rowOf(key).statusValues());
}

void StatusStore::clearEditCheck(const LeaKey& key)
{
    db_.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = NULL, NUM_WARNING = NULL, "
                               "LAST_EDIT_CHECK_DATE = NULL WHERE ") +
                    LeaKey::statusClause(),
                key.statusValues());
}

QVariant StatusStore::lastModified(const LeaKey& key)
{
    return db_.scalar(QStringLiteral("SELECT LAST_MODIFIED_DATE FROM LEA_FORMS_STATUS WHERE ") +
                          LeaKey::statusClause(),
                      key.statusValues());
}
