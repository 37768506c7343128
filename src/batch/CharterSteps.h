#pragma once

#include "batch/BatchStep.h"

// The charter revenue-limit chain's step table, in run order.
namespace CharterSteps {
const std::vector<BatchStep>& steps();
}
