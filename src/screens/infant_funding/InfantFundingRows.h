#pragma once

#include <QVariantList>

class clsGlobalParam;

// The keys of a new allocation or transfer row of the infant funding form,
// chosen in the add-record dialog; empty when the user chose none.
namespace InfantFundingRows {

// The tab the dialog serves (1 allocation, 2 transfer, else 0) and the
// transfer direction (1 in, 2 out, 0 none), which the window keeps current.
void setTab(int tab);
void setDirection(int direction);
int direction();

// SelpaAUDist, SelpaAUDistSchoolId.
QVariantList chooseDistrict(const clsGlobalParam& screen);
// SelpaAU, SelpaAuSchoolId, SelpaDist, SelpaDistSchoolId, TrType (the direction).
QVariantList chooseTransfer(const clsGlobalParam& screen);

} // namespace InfantFundingRows
