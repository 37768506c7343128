#pragma once

#include "batch/BatchStep.h"

// The district revenue-limit chain's step table, in run order.
namespace DistrictSteps {
const std::vector<BatchStep>& steps();
}
