#pragma once

#include "framework/ScreenDescription.h"

// The ROC/P screens, one row per id of the rows' keys on one page each: the
// small high school screen (form 95, RocpSchool: the ROC/P, the district and
// the small high school, over every school of the LEA) and the ROC/P district
// screen (RocpDistrict: the ROC/P and the district served, at school 0).
class RocpScreens {
public:
    static const ScreenDescription& school();
    static const ScreenDescription& district();
};
