/*
 * Reads and writes the status rows of LEA_FORMS_STATUS. saved and closed load a row through
 * readOrAdd, fill it and write it back in a transaction of their own, while the other writers send
 * SQL statements straight to db_. The key clauses and their value lists come in pairs from LeaKey,
 * so placeholders and values have to stay in the same order. rowOf redirects the forms kept in the
 * district row; a method that does not call it uses the key exactly as given.
 */
#include "framework/StatusStore.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/JetType.h"
#include "data/clsDataAccess.h"
#include "framework/StatusDates.h"

StatusCounts StatusCounts::of(const clsGlobalParam& param)
{
    // The braces fill StatusCounts by position, so this order has to follow the order of its
    // fields; two int figures swapped here would still compile.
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
    // Form 111 of school 25 is sent to the district row, while form 109 or 113 keeps the row of
    // school 25.
    return keptInDistrictRow(key.form) ? key.atDistrict() : key;
}

Recordset StatusStore::read(const LeaKey& row)
{
    Recordset rs = clsDataAccess::read(
        db_, QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE ") + LeaKey::statusClause(), row.statusValues());
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    return rs;
}

Recordset StatusStore::readOrAdd(const LeaKey& row)
{
    Recordset rs = read(row);
    if (rs.RecordCount() > 0)
        return rs;
    // The new row is only in the recordset until the caller passes it to writeBack, as saved and
    // closed do.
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
    // Without editCheck the stored check date stays, and a later modification date then makes
    // checkedSinceChange treat that check as outdated.
    if (editCheck)
        rs.setValue("LAST_EDIT_CHECK_DATE", StatusDates::value(counts.editCheckDate));
    rs.setValue("LAST_MODIFIED_DATE", StatusDates::value(counts.lastModified));
    clsDataAccess::writeBack(db_, rs);
    tx.commit();
}

// Takes the key without rowOf, so form 111 closed at school 25 writes the row of school 25, not
// the district row.
void StatusStore::closed(const LeaKey& key, const StatusCounts& counts)
{
    Transaction tx(db_);
    Recordset rs = readOrAdd(key);
    rs.setValue("NUM_RECORD", counts.numRecord);
    rs.setValue("NUM_ERROR", counts.numError);
    rs.setValue("NUM_WARNING", counts.numWarning);
    rs.setValue("CERTIFICATE_NUMBER", counts.certKey);
    // saved stores null for an empty date; here an empty date leaves the stored one in place, and
    // likewise for the modification date below.
    if (!StatusDates::isEmpty(counts.editCheckDate))
        rs.setValue("LAST_EDIT_CHECK_DATE", counts.editCheckDate);
    if (!StatusDates::isEmpty(counts.lastModified))
        rs.setValue("LAST_MODIFIED_DATE", counts.lastModified);
    clsDataAccess::writeBack(db_, rs);
    tx.commit();
}

int StatusStore::update(const LeaKey& row, const QString& assignments, const QVariantList& values)
{
    // The placeholders of the assignments stand before those of the WHERE clause, so their values
    // go first. Without a matching row nothing changes and none is added.
    return db_.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET ") + assignments + QStringLiteral(" WHERE ") +
                           LeaKey::statusClause(),
                       values + row.statusValues());
}

void StatusStore::setAfterDelete(const LeaKey& key, const StatusCounts& counts)
{
    // The error counts and the check date stay as they are; a modification date later than that
    // check is what marks it as outdated.
    update(rowOf(key), QStringLiteral("CERTIFICATE_NUMBER = ?, NUM_RECORD = ?, LAST_MODIFIED_DATE = ?"),
           {counts.certKey, counts.numRecord, StatusDates::value(counts.lastModified)});
}

void StatusStore::setCertificateInDistrict(const LeaKey& key, qint32 certificate)
{
    db_.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = ? WHERE ") + LeaKey::districtClause() +
                    QStringLiteral(" AND FORM_NO = ?"),
                QVariantList{certificate} + key.districtValues() << key.form);
}

void StatusStore::reset(const LeaKey& key)
{
    // The counts become NULL rather than 0: awaitsEditCheck reads a NULL error count as no error,
    // but passedEditCheck does not accept it as passed.
    update(rowOf(key),
           QStringLiteral("CERTIFICATE_NUMBER = NULL, NUM_RECORD = NULL, NUM_ERROR = NULL, NUM_WARNING = NULL, "
                          "LAST_EDIT_CHECK_DATE = NULL, LAST_EXPORT_DATE = NULL, LAST_MODIFIED_DATE = NULL, "
                          "LAST_IMPORT_DATE = NULL, PY_REASON_CODE = 0, PY_CORRECTION_NOTE = NULL, "
                          "PY_FORMS_CORRECTED = 'No'"));
}

void StatusStore::clearEditCheck(const LeaKey& key)
{
    update(rowOf(key), QStringLiteral("NUM_ERROR = NULL, NUM_WARNING = NULL, LAST_EDIT_CHECK_DATE = NULL"));
}

void StatusStore::clearEditCheckDate(const LeaKey& row)
{
    update(row, QStringLiteral("LAST_EDIT_CHECK_DATE = NULL"));
}

void StatusStore::voidCheckOfSavedForm(const LeaKey& row)
{
    // Has its own statement because of the extra condition: a row whose NUM_RECORD is NULL keeps
    // its counts instead of getting zeros.
    db_.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 0, NUM_WARNING = 0, LAST_EDIT_CHECK_DATE = NULL "
                               "WHERE NUM_RECORD IS NOT NULL AND ") +
                    LeaKey::statusClause(),
                row.statusValues());
}

QVariant StatusStore::lastModified(const LeaKey& key)
{
    return db_.scalar(QStringLiteral("SELECT LAST_MODIFIED_DATE FROM LEA_FORMS_STATUS WHERE ") +
                          LeaKey::statusClause(),
                      key.statusValues());
}

namespace {
// An invalid value gives the zero date, which StatusDates::isEmpty takes for no date. A value not
// already typed as date and time is parsed from its text.
QDateTime dateOrZero(const Recordset& rs, const char* field)
{
    const QVariant v = rs.value(QLatin1String(field));
    if (!v.isValid())
        return StatusDates::zero();
    return v.typeId() == QMetaType::QDateTime ? v.toDateTime() : dateFromStorage(v.toString());
}
} // namespace

StatusCounts StatusStore::counts(const LeaKey& row)
{
    // These defaults are the result when there is no row; in an existing row, toInt turns a NULL
    // count into 0 as well.
    StatusCounts c{0, 0, 0, 0, StatusDates::zero(), StatusDates::zero()};
    const Recordset rs = read(row);
    if (rs.RecordCount() == 0)
        return c;
    c.certKey = rs.value(QStringLiteral("CERTIFICATE_NUMBER")).toInt();
    c.numRecord = rs.value(QStringLiteral("NUM_RECORD")).toInt();
    c.numError = rs.value(QStringLiteral("NUM_ERROR")).toInt();
    c.numWarning = rs.value(QStringLiteral("NUM_WARNING")).toInt();
    c.editCheckDate = dateOrZero(rs, "LAST_EDIT_CHECK_DATE");
    c.lastModified = dateOrZero(rs, "LAST_MODIFIED_DATE");
    return c;
}

void StatusStore::addMissing(const LeaKey& lea, const QString& formNumbers, const QVariantList& values)
{
    // The row values are bound twice: first for the five selected key columns, so they must run
    // county, district, year, period, school, and last for the NOT EXISTS test. The values of
    // formNumbers go between, where its text stands.
    db_.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, "
                               "SCHOOL_ID, FORM_NO, PY_REASON_CODE, PY_FORMS_CORRECTED) SELECT ?, ?, ?, ?, ?, "
                               "f.FORM_NO, 0, 'No' FROM (") +
                    formNumbers +
                    QStringLiteral(") f WHERE NOT EXISTS (SELECT 1 FROM LEA_FORMS_STATUS s WHERE s.FORM_NO = "
                                   "f.FORM_NO AND ") +
                    LeaKey::rowClause(QStringLiteral("s")) + QLatin1Char(')'),
                lea.rowValues() + values + lea.rowValues());
}

Recordset StatusStore::certification(const LeaKey& row)
{
    // A comparison with NULL gives NULL, which COALESCE turns into 0: 5 records, 0 errors and no
    // check date give CERTIFIED 0. A missing modification date gives 0 too, whereas
    // passedEditCheck counts it as unchanged.
    Recordset rs = clsDataAccess::read(
        db_,
        QStringLiteral("SELECT NUM_RECORD, PY_FORMS_CORRECTED, CERTIFICATE_NUMBER, COALESCE(NUM_RECORD > 0 AND NUM_ERROR = 0 AND "
                       "LAST_MODIFIED_DATE IS NOT NULL AND LAST_EDIT_CHECK_DATE >= LAST_MODIFIED_DATE, 0) AS CERTIFIED "
                       "FROM LEA_FORMS_STATUS WHERE ") +
            LeaKey::statusClause(),
        row.statusValues());
    if (rs.RecordCount() > 0)
        rs.MoveFirst();
    return rs;
}

void StatusStore::remove(const LeaKey& row)
{
    db_.execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE ") + LeaKey::statusClause(), row.statusValues());
}

void StatusStore::renew(const LeaKey& row)
{
    // The old row goes first, so that the key does not end up with two. statusValues also feeds
    // the insert, so it must run county, district, year, period, school, form.
    remove(row);
    db_.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, "
                               "SCHOOL_ID, FORM_NO, PY_REASON_CODE, PY_CORRECTION_NOTE, PY_FORMS_CORRECTED) "
                               "VALUES (?, ?, ?, ?, ?, ?, 0, NULL, 'No')"),
                row.statusValues());
}

int StatusStore::markCorrected(const LeaKey& row, int reasonCode, const QString& note)
{
    return update(row, QStringLiteral("PY_FORMS_CORRECTED = 'Yes', PY_CORRECTION_NOTE = ?, PY_REASON_CODE = ?"),
                  {note, reasonCode});
}

void StatusStore::clearCorrection(const LeaKey& row)
{
    update(row, QStringLiteral("PY_FORMS_CORRECTED = 'No', PY_CORRECTION_NOTE = NULL, PY_REASON_CODE = 0"));
}

bool StatusStore::anyCorrected(const LeaKey& lea)
{
    // The query selects the constant 1, so a valid result means that a row matched. anyInDistrict
    // and correctedInCounty test the same way.
    return db_.scalar(QStringLiteral("SELECT 1 FROM LEA_FORMS_STATUS WHERE PY_FORMS_CORRECTED = 'Yes' AND ") +
                          LeaKey::rowClause() + QStringLiteral(" LIMIT 1"),
                      lea.rowValues())
        .isValid();
}

bool StatusStore::anyInDistrict(const LeaKey& key)
{
    return db_.scalar(QStringLiteral("SELECT 1 FROM LEA_FORMS_STATUS WHERE ") + LeaKey::districtClause() +
                          QStringLiteral(" AND FORM_NO = ? LIMIT 1"),
                      key.districtValues() << key.form)
        .isValid();
}

bool StatusStore::correctedInCounty(const LeaKey& key)
{
    return db_.scalar(QStringLiteral("SELECT 1 FROM LEA_FORMS_STATUS WHERE PY_FORMS_CORRECTED = 'Yes' AND PERIOD_ID = ? "
                                     "AND COUNTY_ID = ? AND SCHOOL_ID = 0 AND FORM_NO = ?"),
                      {key.period, key.county, key.form})
        .isValid();
}

void StatusStore::voidSavedEditCheck(const LeaKey& key, bool everySchool, bool zeroCounts)
{
    db_.execute(voidSavedEditCheckSql(everySchool, zeroCounts), voidSavedEditCheckValues(key, everySchool));
}

// voidSavedEditCheckValues must be given the same everySchool, or placeholders and values no
// longer match. zeroCounts adds only literals and needs no value.
QString StatusStore::voidSavedEditCheckSql(bool everySchool, bool zeroCounts)
{
    return QStringLiteral("UPDATE LEA_FORMS_STATUS SET ") +
           (zeroCounts ? QStringLiteral("NUM_ERROR = 0, NUM_WARNING = 0, ") : QString()) +
           QStringLiteral("LAST_EDIT_CHECK_DATE = NULL WHERE NUM_RECORD > 0 AND ") + LeaKey::clause(!everySchool) +
           QStringLiteral(" AND FORM_NO = ?");
}

QVariantList StatusStore::voidSavedEditCheckValues(const LeaKey& key, bool everySchool)
{
    return key.values(!everySchool) << key.form;
}

void StatusStore::resetEditChecksInDistrict(const LeaKey& key)
{
    // The two statements split the rows by NUM_RECORD: above 0 here, 0 or NULL in the next.
    // Neither changes NUM_RECORD, so no row is hit twice.
    voidSavedEditCheck(key, true, true);
    // The parentheses around the OR are needed: AND binds tighter, so without them rows with
    // NUM_RECORD = 0 of other districts and forms would be cleared too.
    db_.execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = NULL, NUM_WARNING = NULL, "
                               "LAST_EDIT_CHECK_DATE = NULL WHERE (NUM_RECORD = 0 OR NUM_RECORD IS NULL) AND ") +
                    LeaKey::districtClause() + QStringLiteral(" AND FORM_NO = ?"),
                key.districtValues() << key.form);
}

void StatusStore::exported(const LeaKey& row, const QDateTime& when)
{
    update(row, QStringLiteral("LAST_EXPORT_DATE = ?"), {when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))});
}

QVariant StatusStore::numRecord(const LeaKey& key)
{
    return db_.scalar(QStringLiteral("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE ") + LeaKey::statusClause(),
                      rowOf(key).statusValues());
}

namespace {
bool isNull(const QVariant& v)
{
    return !v.isValid() || v.isNull();
}

// An edit check ran at or after the last change; a row without a
// modification date counts as unchanged.
bool checkedSinceChange(const Recordset& row)
{
    const QVariant checked = row.value(QStringLiteral("LAST_EDIT_CHECK_DATE"));
    const QVariant modified = row.value(QStringLiteral("LAST_MODIFIED_DATE"));
    // A NULL check date means not checked, whatever the other date. A check and a change both at
    // 10:00 count as checked; a change at 10:01 does not.
    return !isNull(checked) && (isNull(modified) || checked.toDateTime() >= modified.toDateTime());
}
} // namespace

bool StatusStore::passedEditCheck(const Recordset& row)
{
    const QVariant errors = row.value(QStringLiteral("NUM_ERROR"));
    // The isNull test is needed because toInt would turn a NULL error count into 0 and let the row
    // pass.
    return checkedSinceChange(row) && !isNull(errors) && errors.toInt() <= 0;
}

bool StatusStore::awaitsEditCheck(const Recordset& row)
{
    // Here NULL may count as 0, so a row never checked is waiting. With 3 errors both this and
    // passedEditCheck are false.
    return row.value(QStringLiteral("NUM_ERROR")).toLongLong() == 0 && !checkedSinceChange(row);
}

Recordset StatusStore::recordCounts(const Scope& scope, const std::vector<int>& formNumbers)
{
    // Values are appended in the order their placeholders enter the text. Period 2 with forms 110
    // and 111 binds 2, 110, 111, then 2 again for the join, the year, the county and, if not 0,
    // the district.
    QString sql = QStringLiteral("SELECT a.SCHOOL_DISTRICT_ID, a.SCHOOL_DISTRICT_NAME AS school_district_name, a.SCHOOL_ID,"
                                 " a.SCHOOL_NAME AS school_name, ? AS period_id");
    QVariantList values{scope.period};
    for (int form : formNumbers) {
        // Without an ELSE, rows of other forms give NULL, and a SUM over nothing but NULL is NULL,
        // so the column stays empty rather than 0.
        sql += QStringLiteral(", SUM(CASE WHEN b.FORM_NO = ? THEN b.NUM_RECORD END) AS \"%1\"").arg(form);
        values << form;
    }
    // The period is tested in the join, not in the WHERE clause, which would drop the LEAs that
    // have no status row.
    sql += QStringLiteral(" FROM TKM_LEAS a LEFT JOIN LEA_FORMS_STATUS b ON b.FISCAL_YEAR = a.FISCAL_YEAR"
                          " AND b.COUNTY_ID = a.COUNTY_ID AND b.SCHOOL_DISTRICT_ID = a.SCHOOL_DISTRICT_ID"
                          " AND b.SCHOOL_ID = a.SCHOOL_ID AND b.PERIOD_ID = ?"
                          " WHERE a.SCHOOL_ID >= 0 AND a.STAT_TYPE = 'OPEN' AND a.FISCAL_YEAR = ? AND a.COUNTY_ID = ?"
                          " AND COALESCE(a.CS_BA_CHARTER_FILL_BY_DIST, 0) = 0");
    values << scope.period << scope.year << scope.county;
    if (scope.district != 0) {
        sql += QStringLiteral(" AND a.SCHOOL_DISTRICT_ID = ?");
        values << scope.district;
    }
    sql += QStringLiteral(" GROUP BY a.SCHOOL_DISTRICT_ID, a.SCHOOL_ID ORDER BY a.SCHOOL_DISTRICT_ID, a.SCHOOL_ID");
    return clsDataAccess::read(db_, sql, values);
}

int StatusStore::schoolsWithRows(const Scope& scope)
{
    // DISTINCT counts a school once however many forms it has rows for; with no rows the count is
    // 0.
    QString sql = QStringLiteral("SELECT COUNT(DISTINCT SCHOOL_ID) FROM LEA_FORMS_STATUS WHERE FISCAL_YEAR = ?"
                                 " AND PERIOD_ID = ? AND COUNTY_ID = ?");
    QVariantList values{scope.year, scope.period, scope.county};
    if (scope.district != 0) {
        sql += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ?");
        values << scope.district;
    }
    return db_.scalar(sql, values).toInt();
}
