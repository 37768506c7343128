#pragma once

#include "screens/infant_funding/InfantFundingReport.h"

// The infant funding programmatic justification: the SELPA's text under its
// caption, over as many lines and pages as it takes.
class rptInfantFundingJustification : public InfantFundingReport {
public:
    rptInfantFundingJustification();

    static QString designerName() { return QStringLiteral("rptInfantFundingJustification"); }
};
