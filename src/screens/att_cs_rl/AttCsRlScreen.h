#pragma once

#include "framework/ScreenDescription.h"

// The charter school revenue-limit screen (form 41, table ATT_CS_RL): one row
// per school on three pages, "Elementary and High School" (resident and
// non-resident ADA under the first-year and cease questions), "Supplemental
// Instructional Hours" and "Days of Operation".
namespace AttCsRlScreen {

const ScreenDescription& description();

} // namespace AttCsRlScreen
