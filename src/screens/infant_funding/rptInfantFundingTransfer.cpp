/*
 * Builds the detail from top to bottom with a running y: two party rows, a rule, then the numbered
 * unit lines, so a block starts where the one before it ended. A party row puts a data-bound
 * caption and a hidden fixed label in the same box. showBothDirections later finds those labels by
 * name and makes them visible.
 */
#include "screens/infant_funding/rptInfantFundingTransfer.h"

namespace {

constexpr int kWidth = 10224;
constexpr int kCaption = 5200;
constexpr int kIdLeft = 5300;
constexpr int kId = 1000;
constexpr int kNameLeft = 6400;

} // namespace

rptInfantFundingTransfer::rptInfantFundingTransfer() : InfantFundingReport(designerName(), kWidth, 144)
{
    ReportSection& s = detail();
    // The caption text serves both as the bound column and as the stem of two control names:
    // SELPACaption gives txtSELPACaption and lblSELPACaption.
    struct Party {
        const char* caption;
        const char* bothDirections;
        const char* id;
        const char* idFormat;
        const char* name;
    };
    const Party parties[] = {
        {"SELPACaption", "Sending / Receiving SELPA AU", "SelpaAU", "00", "SelpaAUName"},
        {"DISTRICTCaption", "Transfering in / Transfering out SELPA District", "SelpaDist", "0;(0)", "SelpaDistrictName"},
    };
    int y = 0;
    for (const Party& p : parties) {
        const QString caption = QString::fromLatin1(p.caption);
        s.addField(QStringLiteral("txt") + caption, {0, y, kCaption, kLine}, caption, kBold);
        s.addLabel(QStringLiteral("lbl") + caption, {0, y, kCaption, kLine}, QString::fromLatin1(p.bothDirections), kBold)
            .visible = false;
        s.addField(QStringLiteral("txt") + QString::fromLatin1(p.id), {kIdLeft, y, kId, kLine}, QString::fromLatin1(p.id), kBold,
                   Qt::AlignRight)
            .format = QString::fromLatin1(p.idFormat);
        s.addField(QStringLiteral("txt") + QString::fromLatin1(p.name), {kNameLeft, y, kWidth - kNameLeft, kLine},
                   QString::fromLatin1(p.name), kBold)
            .wordWrap = true;
        y += kLine;
    }
    s.addLine(QStringLiteral("Line5"), {0, y + 60, kWidth, 15});
    y += 160;
    const std::pair<const char*, const char*> units[] = {
        {"Special Day Class (1 Aide) Severe", "TrSDC1"},
        {"Special Day Class (2 Aides) Severe", "TrSDC2"},
        {"Resource Specialist Programs (1 Aide)", "TrRs"},
        {"Designated Instruction & Services", "TrDIS"},
    };
    int line = 1;
    // The number follows the order of units, so TrSDC1 prints as C-1 and TrDIS as C-4; the call
    // returns the top for the next line.
    for (const auto& [label, field] : units)
        y = addNumberedLine(y, QStringLiteral("C-%1").arg(line++), QString::fromLatin1(label), kCaption, kIdLeft + 150,
                            {{QString::fromLatin1(field), kWidth - 2400, 2400, QStringLiteral("#,##0.00;(#,##0.00)")}});
    s.setHeight(y + 60);
}

// The names must match those the constructor forms from "lbl" and the party's caption.
void rptInfantFundingTransfer::showBothDirections()
{
    for (const char* name : {"lblSELPACaption", "lblDISTRICTCaption"})
        control(QStringLiteral("Detail"), QString::fromLatin1(name)).setVisible(true);
}
