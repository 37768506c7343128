#pragma once

#include "framework/ScreenDescription.h"

// The SELPA parameters page as data: the district header, the two column
// headings and 28 lines, each an original value (closed) beside a new value.
class SelpaParamsScreen {
public:
    static const ScreenDescription& description();
    static const ScreenPage& page() { return description().pages.front(); }
};
