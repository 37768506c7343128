#pragma once

#include "printing/SummaryLayout.h"

// The columns of the charter revenue-limit summary's six sections.
class CharterRevenueLimitSummary {
public:
    static const std::vector<SummarySection>& sections();
};
