#pragma once

#include "screens/selpacosts/NpsIdentity.h"

// What the cost pool claim and the NPS/LCI estimate share for the whole run:
// the type of estimate rows on show (0 NPS, 1 NPA; the cost pool claim sets
// it back to 0 when it opens) and the school or agency and the institution
// picked in Add New's dialog for the row being added.
struct SelpaCostsState {
    int selectedNpsNpaType = 0;
    NpsIdentity pickedNps;
    NpsIdentity pickedLci;
};

SelpaCostsState& selpaCostsState();
