#pragma once

#include "framework/ScreenDescription.h"

// The GATE screen (form 28, table Gate): one check box at A-1 with which a
// district or a county office certifies its approved GATE plan. It runs no
// outside component: Save records the form as checked. Its certificate
// number covers the charter rows of the district, or of the whole county
// for a county office at work as one, whose Delete takes those rows too.
class GateScreen {
public:
    static const ScreenDescription& description();
};
