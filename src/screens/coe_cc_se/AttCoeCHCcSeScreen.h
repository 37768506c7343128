#pragma once

#include "framework/ScreenDescription.h"

// The county-operated charter screen (form 47, table AttCoeCHCcSe): a
// charter school's ADA of the county-operated programs by district of
// residence, each program line followed by its classroom-based part. A save
// calculates and keys every row; Check/Save runs the edit check. No column
// is closed by a grade span.
class AttCoeCHCcSeScreen {
public:
    static const ScreenDescription& description();
};
