#pragma once

#include <functional>

// Calls from the application shell into windows and services of later
// folders, set once by main() (and by tests that need them).
struct AppHooks {
    // Opens the main window after a logon.
    std::function<void()> openMainWindow;
    // Looks up and tests the calculation and validation components of a
    // fiscal year and period, putting them in force; false when one is missing.
    std::function<bool(int fiscalYear, int periodId)> componentStatus;
};

AppHooks& appHooks();
