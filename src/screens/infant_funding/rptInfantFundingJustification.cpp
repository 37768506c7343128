/*
 * Lays the bold caption on the first line of the detail and the wrapping text field 60 units below
 * it, both at the full report width.
 */
#include "screens/infant_funding/rptInfantFundingJustification.h"

namespace {
constexpr int kWidth = 10410;
} // namespace

rptInfantFundingJustification::rptInfantFundingJustification() : InfantFundingReport(designerName(), kWidth)
{
    ReportSection& s = detail();
    s.addLabel(QStringLiteral("lblJustification"), {0, 0, kWidth, kLine}, QStringLiteral("Programmatic Justification"), kBold);
    s.addField(QStringLiteral("txtJustification"), {0, kLine + 60, kWidth, kLine}, QStringLiteral("Justification"), kText)
        .wordWrap = true;
    s.setHeight(2 * kLine + 60);
}
