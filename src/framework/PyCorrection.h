#pragma once

#include <QString>

// Prior-year corrected mode and the correction state that the framework, the
// forms grid and the correction window share (one per process).
class PyCorrection {
public:
    struct State {
        bool gPyMode = false;
        int gPyFormNo = 0;
        int gPyReasonCode = 0;
        QString gPyCorrectionNote;
        bool gPyFromSave = false;
    };
    static State& state();

    // gPyMode is on after a save while the period setting begins with "PY".
    static void SetPyMode();
    // At close after a save in corrected mode: asks for the reason and note
    // through the correction window, then recomputes the LEA's corrected
    // flag. False when there was nothing to ask (no rows, or ask off).
    static bool CheckPyCorrection(int recordCount, int fiscalYear, int periodId, int countyId, int districtId,
                                  int schoolId, int formNo, bool ask, bool showPointer, bool spare);
    // PY_LEA_CORRECTED of one LEA: "Yes" when a status row of the period is corrected.
    static void UpdateLeaCorrectedFlag(int fiscalYear, int periodId, int countyId, int districtId, int schoolId);
};
