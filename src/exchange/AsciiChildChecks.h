#pragma once

#include "exchange/OpenLeas.h"

class clsGlobalParam;
struct AsciiSection;

// The rules a child section's rows must meet: the report year and period,
// the county (allocation and transfer rows may name another), the LEAs they
// name being open, a transfer type of 1 or 2, and decimals of at most seven
// whole digits. Every value a rule needs must be given. Throws
// AsciiImportRefusal at the first row that breaks one.
class AsciiChildChecks {
public:
    AsciiChildChecks(Database& db, const clsGlobalParam& logon);
    void check(const AsciiSection& section) const;

private:
    void checkRow(const AsciiSection& s, const Recordset& rs) const;

    const clsGlobalParam& logon_;
    OpenLeas leas_;
};
