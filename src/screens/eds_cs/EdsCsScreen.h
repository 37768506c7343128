#pragma once

#include "framework/ScreenDescription.h"

// The charter school economic-data screen (form 48, table EDS_CS): the
// pupils eligible for free and reduced-price meals and the English learners,
// on one page. It runs no outside component: Save records the form as checked.
class EdsCsScreen {
public:
    static const ScreenDescription& description();
};
