#pragma once

class clsGlobalParam;

// Returns a form without rows to the never-entered state: a form never
// saved loses its data rows of the LEA (all but the class-size-penalty form,
// number 24), the status row is replaced by a fresh one, the LEA's corrected
// flag is recomputed and the main window's grids are refreshed. Errors go to
// the error box; the database is left as it was.
class FormStatusReset {
public:
    static void ValidateDeleteFormStatus(const clsGlobalParam& param);
};
