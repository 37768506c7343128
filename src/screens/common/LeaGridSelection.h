#pragma once

class clsGlobalParam;

// The LEA selected in the main window's LEA grid, for a screen that works on
// it whatever another window last left in the program-wide parameter object.
class LeaGridSelection {
public:
    // The grid row's district (with school also its school) into the
    // parameter object; a cell that is no number leaves its value as it was.
    static void take(clsGlobalParam& global, bool school);
};
