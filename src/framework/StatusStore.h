#pragma once

#include "framework/LeaKey.h"

#include "data/Recordset.h"

#include <QDateTime>
#include <QVariant>
#include <vector>

class Database;
class clsGlobalParam;

// What a form's status row counts: certificate number, rows, findings of the
// last edit check and the dates of that check and of the last save.
struct StatusCounts {
    qint32 certKey = 0;
    int numRecord = 0;
    int numError = 0;
    int numWarning = 0;
    QDateTime editCheckDate;
    QDateTime lastModified;

    static StatusCounts of(const clsGlobalParam& param);
    void into(clsGlobalParam& param) const;
};

// The status rows of LEA_FORMS_STATUS as the entry screens write them. Every
// call runs on the connection given, inside the caller's transaction when
// there is one; failures throw DbError.
class StatusStore {
public:
    explicit StatusStore(Database& db) : db_(db) {}

    // Forms 110 to 112 keep their status in the district row (SCHOOL_ID 0),
    // whatever school the key names; every call below addresses that row.

    // After a save: the counts and the modification date (with editCheck also
    // the edit-check date) into the form's row, added when missing.
    void saved(const LeaKey& key, const StatusCounts& counts, bool editCheck);
    // At closing: the counts and certificate number into the row of the key's
    // own school, added when missing; the two dates only where they are set.
    void closed(const LeaKey& key, const StatusCounts& counts);
    // After deleting one of several rows: certificate number, row count and
    // modification date of an existing row.
    void setAfterDelete(const LeaKey& key, const StatusCounts& counts);
    // The form's certificate number in its rows of the key's year and period
    // at every school of the key's district; nothing else of them changes.
    void setCertificateInDistrict(const LeaKey& key, qint32 certificate);
    // After deleting the last row: the row as the status-row initialisation made it.
    void reset(const LeaKey& key);
    // Voids the edit check of a form whose figures depend on a saved one.
    void clearEditCheck(const LeaKey& key);
    // Clears the edit-check date of the row of exactly this key; its counts stay.
    void clearEditCheckDate(const LeaKey& row);
    // Sets NUM_ERROR and NUM_WARNING to 0 and clears the edit-check date of
    // the row of exactly this key when it holds a record count (0 included).
    void voidCheckOfSavedForm(const LeaKey& row);
    // The row's modification date; null when it has none or there is no row.
    QVariant lastModified(const LeaKey& key);
    // The row's record count; null when it has none or there is no row.
    QVariant numRecord(const LeaKey& key);


    // The status row of exactly this key, positioned on; no row when there is none.
    Recordset read(const LeaKey& row);
    // The status row of exactly this key, positioned on; a new one with its
    // keys and no prior-year correction when there is none yet.
    Recordset readOrAdd(const LeaKey& row);
    // The counts and dates of the row of exactly this key: 0 and the zero
    // date where there is no row or a column is empty.
    StatusCounts counts(const LeaKey& row);
    // Whether the current row of a status read (LAST_EDIT_CHECK_DATE,
    // NUM_ERROR, LAST_MODIFIED_DATE) had an edit check without errors since
    // its last change; a row without a modification date counts as unchanged.
    static bool passedEditCheck(const Recordset& row);
    // Whether the current row of a status read shows no error and no edit
    // check since its last change (never checked, or saved after a check that
    // found none): the form waits for a Check/Save, not a correction.
    static bool awaitsEditCheck(const Recordset& row);

    // The row's NUM_RECORD, PY_FORMS_CORRECTED and CERTIFIED: 1 when it has
    // rows, no errors and an edit check since its last save, else 0; no row
    // when there is none.
    Recordset certification(const LeaKey& row);
    // Deletes the row of exactly this key.
    void remove(const LeaKey& row);

    // Adds the rows of the LEA (the key's form aside) for the form numbers that
    // formNumbers (a query of one FORM_NO column, with its values) selects and
    // that have none yet; existing rows stay as they are.
    void addMissing(const LeaKey& lea, const QString& formNumbers, const QVariantList& values);
    // Replaces the row of exactly this key by a fresh one: keys and no
    // prior-year correction, everything else empty.
    void renew(const LeaKey& row);

    // Marks the row of exactly this key corrected with the reason code and
    // note; the number of rows changed (0 when there is no row).
    int markCorrected(const LeaKey& row, int reasonCode, const QString& note);
    // Marks it not corrected and clears reason and note.
    void clearCorrection(const LeaKey& row);
    // Whether any form of the LEA's year and period (the key's form aside) is
    // marked corrected.
    bool anyCorrected(const LeaKey& lea);
    // Whether the form has a row of the key's year and period at any school of
    // the key's district.
    bool anyInDistrict(const LeaKey& key);
    // Whether a county-level form is marked corrected in the key's period, in
    // a district row (SCHOOL_ID 0) of the key's county.
    bool correctedInCounty(const LeaKey& key);
    // Voids the edit check of the form's saved rows (NUM_RECORD > 0) of the
    // key's year and period: at the key's school only, or with everySchool at
    // every school of its district. zeroCounts also sets NUM_ERROR and
    // NUM_WARNING to 0.
    void voidSavedEditCheck(const LeaKey& key, bool everySchool, bool zeroCounts);
    // Its statement and values, for a run that keeps the statement prepared.
    static QString voidSavedEditCheckSql(bool everySchool, bool zeroCounts);
    static QVariantList voidSavedEditCheckValues(const LeaKey& key, bool everySchool);
    // Resets the form's edit-check results of the key's year and period at
    // every school of its district: no errors or warnings in its rows with
    // records, empty counts in the others, no edit-check date in any.
    void resetEditChecksInDistrict(const LeaKey& key);
    // The date of the row's last export.
    void exported(const LeaKey& row, const QDateTime& when);

    // The scope of a count over the county's LEAs: one district, or every
    // district of the county when district is 0.
    struct Scope {
        int year = 0;
        int period = 0;
        int county = 0;
        int district = 0;
    };
    // One row per open LEA of the scope (charters whose district fills their
    // data left out), ordered by district and school: SCHOOL_DISTRICT_ID,
    // school_district_name, SCHOOL_ID, school_name, period_id and, per form
    // number given, a column named by the number with the sum of its rows'
    // NUM_RECORD in the period (empty without status rows of that form).
    Recordset recordCounts(const Scope& scope, const std::vector<int>& formNumbers);
    // How many schools (district rows included) have status rows in the scope.
    int schoolsWithRows(const Scope& scope);

    static bool keptInDistrictRow(int formNo) { return formNo >= 110 && formNo <= 112; }

private:
    static LeaKey rowOf(const LeaKey& key);
    // "UPDATE LEA_FORMS_STATUS SET assignments" on the row of exactly this key,
    // with the assignments' values; the number of rows changed.
    int update(const LeaKey& row, const QString& assignments, const QVariantList& values = {});
    Database& db_;
};
