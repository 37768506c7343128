#pragma once

#include "framework/LeaKey.h"

#include <QtGlobal>

class Database;

// The status rows the text-file import writes: a form's row brought up to
// date after its rows changed (added when missing, edit-check result
// cleared), and the edit-check results of the forms that depend on it
// cleared. Keys are matched as the entry screens key them. Runs inside the
// caller's transaction; failures throw DbError.
class AsciiFormStatus {
public:
    static void UpdateCOEFormsStatus(Database& db, int formNo, const LeaKey& lea, qint32 certificate, int records);
    // The school a form's status row is kept under.
    static int statusSchool(int formNo, int rowSchool);
    // Clears the edit-check results of the forms that depend on the form.
    static void resetDependents(Database& db, int formNo, const LeaKey& lea);
    // The resets of later periods of the same form only.
    static void resetLaterPeriods(Database& db, int formNo, const LeaKey& lea);
};
