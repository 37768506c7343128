#pragma once

#include "framework/ScreenDescription.h"

// The special-education cost pool claim (form 100, table SeCostPool): one
// row per student placed in a nonpublic school, keyed by the student's
// TOVRAK ID, with the school's identity shown above the student's dates, ID
// and costs on one page. No calculation; Check/Save runs the edit check.
class SeCostPoolScreen {
public:
    static const ScreenDescription& description();
};
