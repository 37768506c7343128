/*
 * Keeps the prior-year correction state in one static object and runs the correction step that
 * follows a save. CheckPyCorrection loads the form's stored note and reason code into that state
 * and calls the correction window's hook. UpdateLeaCorrectedFlag then derives the LEA's flag from
 * the status rows.
 */
#include "framework/PyCorrection.h"

#include "app/Settings.h"
#include "data/Database.h"
#include "data/clsMyAdoUtils.h"
#include "framework/FrameworkHooks.h"
#include "framework/StatusStore.h"

#include <QGuiApplication>

PyCorrection::State& PyCorrection::state()
{
    static State s;
    return s;
}

void PyCorrection::SetPyMode()
{
    state().gPyMode = periodSettingText().left(2) == QLatin1String("PY");
}

bool PyCorrection::CheckPyCorrection(int recordCount, int fiscalYear, int periodId, int countyId, int districtId,
                                     int schoolId, int formNo, bool ask, bool showPointer, bool)
{
    if (recordCount == 0 || !ask)
        return false;
    State& s = state();
    const Recordset rs =
        StatusStore(clsMyAdoUtils::shared()->Conn()).read(
        {.county = countyId, .district = districtId, .school = schoolId, .year = fiscalYear, .period = periodId, .form = formNo});
    if (rs.RecordCount() > 0 && rs.value("PY_FORMS_CORRECTED").toString() == QLatin1String("Yes")) {
        s.gPyCorrectionNote = rs.value("PY_CORRECTION_NOTE").toString();
        s.gPyReasonCode = rs.value("PY_REASON_CODE").toInt();
    }
    s.gPyFormNo = formNo;
    // Raised only around the hook, so code running inside it can tell that a save led there.
    s.gPyFromSave = true;
    if (showPointer)
        QGuiApplication::restoreOverrideCursor();
    if (frameworkHooks().showCorrectionReason)
        frameworkHooks().showCorrectionReason();
    s.gPyFromSave = false;
    // Runs after the hook returns, so that any status rows changed inside it count, and also when
    // no hook is set.
    UpdateLeaCorrectedFlag(fiscalYear, periodId, countyId, districtId, schoolId);
    return true;
}

void PyCorrection::UpdateLeaCorrectedFlag(int fiscalYear, int periodId, int countyId, int districtId, int schoolId)
{
    Database& db = clsMyAdoUtils::shared()->Conn();
    const bool corrected = StatusStore(db).anyCorrected(
        {.county = countyId, .district = districtId, .school = schoolId, .year = fiscalYear, .period = periodId});
    // The period narrows only the status rows read above; the update finds the LEA by year and
    // ids. "No" is written as well, so the flag clears once no row is corrected.
    db.execute("UPDATE TKM_LEAS SET PY_LEA_CORRECTED = ? where FISCAL_YEAR = ? and COUNTY_ID = ?"
               " and SCHOOL_DISTRICT_ID = ? and school_id = ?",
               {corrected ? "Yes" : "No", fiscalYear, countyId, districtId, schoolId});
}
