#pragma once

#include "data/Recordset.h"

class Database;
class clsGlobalParam;

// The status-row updates as the framework's callers name them, on the shared
// connection, for the LEA, form and counts of a parameter object (see
// StatusStore, which owns the statements). Failures throw DbError, so that a
// save can roll back its rows together with their status row.
class FormStatus {
public:
    // After a save: counts, certificate number and modification date (with
    // editCheck also the edit-check date) into the form's row, added when
    // missing. Forms 110 to 112 keep their status in the district row.
    static void UpdateCOEFormsStatus(const clsGlobalParam& param, bool editCheck);
    // After a delete: set mode writes certificate number, count and
    // modification date of an existing row; reset mode empties it.
    static void UpdateSetCOEFormsStatus(const clsGlobalParam& param, bool reset);

    // The counters of the object's form into the object: NumRecord, NumError,
    // NumWarning and the two dates, 0 and the zero date where the status row
    // or a column is empty.
    static void LoadFormStatus(clsGlobalParam& param);

    // The form's status row of an LEA, positioned on; a new row with its keys
    // and no prior-year correction when there is none yet.
    static Recordset statusRow(Database& db, int formNo, int year, int period, int county, int district, int school);

    // Forms whose status lives in the district row (SCHOOL_ID 0).
    static bool keptInDistrictRow(int formNo);
};
