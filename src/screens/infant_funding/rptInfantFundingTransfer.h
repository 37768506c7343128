#pragma once

#include "screens/infant_funding/InfantFundingReport.h"

// The infant funding transfer report: per transfer row, on a page of its
// own, the sending or receiving SELPA AU and the district transferring in or
// out with their names, then the units transferred (C-1 to C-4). A blank
// form shows both wordings in place of the row's.
class rptInfantFundingTransfer : public InfantFundingReport {
public:
    rptInfantFundingTransfer();

    static QString designerName() { return QStringLiteral("rptInfantFundingTransfer"); }
    // Shows the two captions that name both directions (a blank form's).
    void showBothDirections();
};
