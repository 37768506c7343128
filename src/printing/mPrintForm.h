#pragma once

#include <QString>

class clsGlobalParam;

// Prints the report of one entry form for the LEA, fiscal year and period of
// the caller's parameter object: as a modal preview from an entry screen, or
// straight to the printer with a line in PrintStatusText while MultiPrintMode
// is set. tableName may be changed (the ADA allocation choice); summary asks
// for the NPS/LCI summary report.
void mPrintForm(const clsGlobalParam& gp, QString& tableName, bool summary);
