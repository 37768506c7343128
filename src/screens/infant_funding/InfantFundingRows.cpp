/*
 * Asks the user for the keys of a new row and returns them as a list in column order. The window
 * sets tab and direction first; chosen then runs the modal dialog, and both sides exchange values
 * through the one object that newRecShared returns.
 */
#include "screens/infant_funding/InfantFundingRows.h"

#include "editcheck/NewRecShared.h"
#include "editcheck/frmNewRec.h"

#include <QApplication>

namespace {

// Opens the add-record dialog on the form's table; the shared values carry the choice back.
NewRecShared& chosen(const clsGlobalParam& screen)
{
    NewRecShared& shared = newRecShared();
    // Cleared first, so a dialog closed without a choice reads as none and not as the previous
    // choice.
    shared.InfantDistrictId = shared.InfantDistrictSchoolId = 0;
    shared.InfantAuId = shared.InfantAuSchoolId = 0;
    shared.NewRecTable = QStringLiteral("InfantFunding");
    {
        frmNewRec dialog(screen, QApplication::activeWindow());
        dialog.exec();
    }
    shared.NewRecTable.clear();
    return shared;
}

} // namespace

void InfantFundingRows::setTab(int tab)
{
    newRecShared().InfantTabMode = tab;
}

void InfantFundingRows::setDirection(int direction)
{
    newRecShared().InfantTransferType = direction;
}

int InfantFundingRows::direction()
{
    return newRecShared().InfantTransferType;
}

QVariantList InfantFundingRows::chooseDistrict(const clsGlobalParam& screen)
{
    const NewRecShared& c = chosen(screen);
    if (c.InfantDistrictId < 1)
        return {};
    return {c.InfantDistrictId, c.InfantDistrictSchoolId};
}

QVariantList InfantFundingRows::chooseTransfer(const clsGlobalParam& screen)
{
    const NewRecShared& c = chosen(screen);
    // A transfer needs both ends; one id alone gives an empty list.
    if (c.InfantAuId < 1 || c.InfantDistrictId < 1)
        return {};
    return {c.InfantAuId, c.InfantAuSchoolId, c.InfantDistrictId, c.InfantDistrictSchoolId, c.InfantTransferType};
}
