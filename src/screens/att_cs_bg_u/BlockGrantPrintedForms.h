#pragma once

#include "framework/ScreenDescription.h"

// The printed forms of the charter block grant, as lines for the described
// form layout: the ADA of the resident rows, the ADA of the non-resident
// rows, and the supplemental hours with the days of operation; and the blank
// form of elementary and high school districts, all of them on one body.
namespace BlockGrantPrintedForms {

const ScreenDescription& resident();
const ScreenDescription& nonResident();
const ScreenDescription& hoursAndDays();
const ScreenDescription& elementaryBlank();

} // namespace BlockGrantPrintedForms
