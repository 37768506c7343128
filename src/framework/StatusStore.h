#pragma once

#include "framework/LeaKey.h"

#include "data/Recordset.h"

#include <QDateTime>
#include <QVariant>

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
    // After deleting the last row: the row as the status-row initialisation made it.
    void reset(const LeaKey& key);
    // Voids the edit check of a form whose figures depend on a saved one.
    void clearEditCheck(const LeaKey& key);
    // The row's modification date; null when it has none or there is no row.
    QVariant lastModified(const LeaKey& key);

    // The status row of exactly this key, positioned on; a new one with its
    // keys and no prior-year correction when there is none yet.
    Recordset readOrAdd(const LeaKey& row);

    static bool keptInDistrictRow(int formNo) { return formNo >= 110 && formNo <= 112; }

private:
    static LeaKey rowOf(const LeaKey& key);
    Database& db_;
};
