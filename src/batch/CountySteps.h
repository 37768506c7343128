#pragma once

#include "batch/BatchStep.h"

// The county revenue-limit chain's step table, in run order. Each step's
// bar and label are the progress shown before its title.
namespace CountySteps {
const std::vector<BatchStep>& steps();
}
