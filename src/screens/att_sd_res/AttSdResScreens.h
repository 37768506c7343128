#pragma once

#include "framework/ScreenDescription.h"

// The two district attendance screens of one row per district of residence:
// basic-aid choice (form 22, ATT_SD_BS) and attendance supplement (form 25,
// ATT_SD_SUPP). Their pages are the district attendance screen's pages A and
// B with the residence header, their own tops, captions and tips, line B-7,
// and no rules beyond the grade span.
class AttSdResScreens {
public:
    static const ScreenDescription& basicAid();
    static const ScreenDescription& supplement();
};
