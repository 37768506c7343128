#pragma once

#include "framework/ScreenDescription.h"

// The county charter block-grant screen (form 49, table AttCsBgCoe): one row
// per county-office charter school on three pages, "Elementary and High
// School" (regular and extended-year ADA under the first-year and cease
// questions), "Supplemental Instructional Hours" and "Days of Operation";
// and its ADA allocation window (table AttCsBgCoeAda), one row per district
// of residence. One certificate number covers both tables.
namespace AttCsBgCoeScreen {

const ScreenDescription& description();
const ScreenDescription& allocation();

// Form 49's certificate number and record count over both tables; rows
// holds the rows of the table named (the other table's are read).
FormCertificate certificate(Recordset& rows, const LeaKey& key, bool mainRows);

} // namespace AttCsBgCoeScreen
