#pragma once

#include "framework/ScreenDescription.h"

// The three tables of the infant funding form (form 102) as descriptions:
// the form row (pages "Infant Funding" and "Programmatic Justification"),
// the allocation rows by member district and the transfer rows by
// administrative unit, district and direction. All three share the form's
// certificate number, its record count and the reset of the later periods.
namespace InfantFundingScreens {

const ScreenDescription& form();
const ScreenDescription& allocation();
const ScreenDescription& transfer();

} // namespace InfantFundingScreens
