#pragma once

#include <functional>

class clsGlobalParam;

// Calls from the application shell into windows and services of later
// folders, set once by main() (and by tests that need them).
struct AppHooks {
    // Opens the main window after a logon.
    std::function<void()> openMainWindow;
    // Looks up and tests the calculation and validation components of a
    // fiscal year and period, putting them in force; false when one is missing.
    std::function<bool(int fiscalYear, int periodId)> componentStatus;
    // Loads the status counters of the object's form (its LEA, year, period
    // and form number) into the object: 0 and the zero date where there is
    // no status row or a column is empty.
    std::function<void(clsGlobalParam&)> loadFormStatus;
};

AppHooks& appHooks();
