#pragma once

#include <QString>

class clsGlobalParam;

// Prints form 55 for the school, county, year and period of the parameter
// object and the district given: the school's SciCs row with one track band
// per track row (rptSciCsTrack), under the form's title, the school's
// identity and the certificate number of its status row. Mode "FORM" (the
// screen's Print) shows the modal preview, rows or none; any other mode (the
// print run) prints straight to the printer and logs the school's record
// count, or "No Records to Print" without rows.
void PrintSciCs(const clsGlobalParam& gp, int districtId, const QString& mode);
