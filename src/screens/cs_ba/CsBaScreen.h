#pragma once

#include "framework/ScreenDescription.h"

// The basic aid supplement screen (form 50, table CS_BA): a charter school's
// ADA by district of residence, one row per district on one page. A save runs
// no calculation; Check/Save runs the edit check once the school's charter
// block grant has passed its own.
class CsBaScreen {
public:
    static const ScreenDescription& description();
};
