#pragma once

#include <QString>

// The values the multi-record screens and the add-record dialog share: what
// the screen hands in before the dialog opens and the keys of an accepted row.
struct NewRecShared {
    // Set by the screens
    QString NewRecTable;
    int InfantTabMode = 0;      // 1 Allocation tab, 2 Transfer tab, else 0
    int InfantTransferType = 0; // 1 In, 2 Out
    // Written by the dialog when it accepts a row (Cancel zeroes the first two)
    int NewRecCountyId = 0;
    int NewRecDistrictId = 0;
    int NewRecSchoolId = 0;
    int CharterRecordType = 0; // 1 resident, 11 non-resident, 2 supplemental hours
    int InfantDistrictId = 0;
    int InfantDistrictSchoolId = 0;
    int InfantAuId = 0;
    int InfantAuSchoolId = 0;
};

// The one instance of the program.
NewRecShared& newRecShared();
