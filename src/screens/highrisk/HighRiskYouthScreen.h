#pragma once

#include "framework/ScreenDescription.h"

// The high-risk youth screen (form 212, table HighRiskYouth): days, hours
// and days of enrollment of first-time offenders (page 1, A-1 to A-5) and
// transitioning youth (page 2, B-1 to B-5). Plain Save runs no calculation;
// Check/Save calculates and checks.
class HighRiskYouthScreen {
public:
    static const ScreenDescription& description();
};
