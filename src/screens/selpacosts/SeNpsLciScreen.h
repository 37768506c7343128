#pragma once

#include "framework/ScreenDescription.h"

// The NPS/LCI estimate (form 101, table SeNpsLci): one row per nonpublic
// school (type 0) or agency (type 1) with its licensed children's
// institution, keyed by type and identity; the identity shown above the ADA,
// tuition, pupil count and related costs on one page. No calculation;
// Check/Save runs the edit check over both types.
class SeNpsLciScreen {
public:
    static const ScreenDescription& description();
};
