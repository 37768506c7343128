#pragma once

#include "exchange/OpenLeas.h"

class clsGlobalParam;
struct AsciiSection;

// Whether every LEA a section's rows name lies within the logged-on user's
// scope: the row's own LEA by the user group (a group no rule covers is
// refused), and the districts, schools and residence LEAs each column names,
// checked against the open LEA rows of the user's county. Throws
// AsciiImportRefusal at the first row outside.
class AsciiScopeChecks {
public:
    AsciiScopeChecks(Database& db, const clsGlobalParam& logon);
    void check(const AsciiSection& section) const;

private:
    void checkOwnLea(const AsciiSection& s, const Recordset& rs) const;
    void checkColumns(const AsciiSection& s, const Recordset& rs) const;

    const clsGlobalParam& logon_;
    OpenLeas leas_;
};
