#pragma once

#include "framework/ScreenDescription.h"

// The district attendance screen (form 21, table ATT_SD): one district's row
// for the fiscal year and period on four pages, A regular ADA, B ROC/P and
// adult ADA, C supplemental instructional hours, D other ADA and hours.
class AttSdScreen {
public:
    static const ScreenDescription& description();
};
