#pragma once

#include "framework/ScreenDescription.h"

#include <vector>

// A "Days of Operation" page of the charter screens: the single-track days,
// the days of the track on view and the track's ADA, one box each in the
// high-school column under a heading above the ADA. The boxes are bound to
// nothing: the screen moves their values itself.
namespace DaysPageDescription {

// One line of the page; its box's tool tip is the caption and ":" unless given.
struct DaysLine {
    const char* code;
    const char* caption;
    const char* column;
    int top;
    const char* tip = nullptr;
};

// The lines and the heading above the ADA, which stands before the first line
// that is no day count.
struct DaysLines {
    std::vector<DaysLine> lines;
    QString heading;
    QString headingTip;
    int headingTop = 0;
    int surfaceHeight = 0;
};

// The page of the screens of one row per school: the single-track days (C-1),
// the days of the track on view (C-2) and its ADA reported at P-2 (C-3 to C-12).
ScreenPage page(const QString& control, const QString& className, int helpTopic);
ScreenPage page(const QString& control, const QString& className, int helpTopic, const DaysLines& lines);

} // namespace DaysPageDescription
