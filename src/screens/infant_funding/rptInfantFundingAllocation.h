#pragma once

#include "screens/infant_funding/InfantFundingReport.h"

// The infant funding allocation report: per district of the SELPA, on pages
// of its own, its P-1 and P-2 units allocated and operated,
// their averages, the rates and ratios (B-1 to B-16) and the
// entitlements (C-1 to C-17); after the last district the SELPA's total.
class rptInfantFundingAllocation : public InfantFundingReport {
public:
    rptInfantFundingAllocation();

    static QString designerName() { return QStringLiteral("rptInfantFundingAllocation"); }
};
