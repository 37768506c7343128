#pragma once

#include "exchange/OpenLeas.h"

class clsGlobalParam;
struct AsciiSection;

// The rules a main section's rows must meet beyond scope: report year,
// period and county, the class-size and gifted-program rows, the codes of a
// few tables, dates, and the names and codes that must agree with the LEA
// list and the nonpublic school, agency and institution lists. An empty value
// fails no rule but every lookup. Throws AsciiImportRefusal at the first
// row that breaks one.
class AsciiRowRules {
public:
    AsciiRowRules(Database& db, const clsGlobalParam& logon);
    void check(const AsciiSection& section) const;

private:
    void classSizeDistricts(const AsciiSection& s) const;
    void rowRules(const AsciiSection& s, const Recordset& rs) const;
    void lookups(const AsciiSection& s, const Recordset& rs) const;

    const clsGlobalParam& logon_;
    OpenLeas leas_;
};
