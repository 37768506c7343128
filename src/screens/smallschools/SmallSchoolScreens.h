#pragma once

#include "framework/ScreenDescription.h"

// The three necessary small school screens: one row per small school of the
// district on one page, "Regular ADA". Elementary (form 111,
// BRL_SD_NSES_ADA), high school (form 112, BRL_SD_NSHS_ADA) and continuation
// high school (form 110, BRL_SD_NSCHS_ADA, with the approval date the window
// places on line A-1).
class SmallSchoolScreens {
public:
    static const ScreenDescription& elementary();
    static const ScreenDescription& highSchool();
    static const ScreenDescription& continuation();
    // The screen of a form number (110, 111 or 112).
    static const ScreenDescription& ofForm(int formNo);

};
