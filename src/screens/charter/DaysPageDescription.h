#pragma once

#include "framework/ScreenDescription.h"

// The "Days of Operation" page of the charter screens of one row per school:
// the single-track days (C-1), the days of the track on view (C-2) and its
// ADA reported at P-2 (C-3 to C-12), in the high-school column. The boxes
// are bound to nothing: the screen moves their values itself.
namespace DaysPageDescription {

ScreenPage page(const QString& control, const QString& className, int helpTopic);

} // namespace DaysPageDescription
