#pragma once

#include "data/Recordset.h"
#include "framework/ScreenDescription.h"

class Database;
class clsGlobalParam;
struct LeaKey;

// The rows behind the GATE form's certificate number and record count: the
// LEA's own row (school 0) with the charter rows lying in its district, or,
// for a county office at work as one, with every charter row of the county.
// The GATE screen and the charter school list share them. Failures throw DbError.
class GateCertKeys {
public:
    // The logon and the working user group are both 2, county office.
    static bool countyOfficeAtWork(const clsGlobalParam& global);
    // The rows in the table's key order, for the key's year and period.
    static Recordset certificateRows(Database& db, const LeaKey& key, bool countyOffice);
    // The certificate number over those rows (0 without any) and their count.
    static FormCertificate certificate(Database& db, const LeaKey& key, bool countyOffice);
};
