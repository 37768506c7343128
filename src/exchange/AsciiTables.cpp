/*
 * Answers fixed questions about data file tables: which have children, which are keyed by a SELPA,
 * and how key columns are named in a prompt. Table facts are literal name lists, matched in
 * capitals or by exact case. Key facts come from the one list in clauses(), which
 * recognisedKeys(), keyClause() and isTextKey() read, so a new key column needs a single entry
 * there.
 */
#include "exchange/AsciiTables.h"

#include <vector>

namespace {
// Only the table name is upper-cased, so a name passed in the list must be written in capitals or
// it never matches.
bool inUpper(const QString& table, std::initializer_list<const char*> names)
{
    const QString upper = table.toUpper();
    for (const char* n : names)
        if (upper == QLatin1String(n))
            return true;
    return false;
}

bool inExact(const QString& table, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (table == QLatin1String(n))
            return true;
    return false;
}
}

QStringList AsciiTables::childTables(const QString& mainTable)
{
    const QString upper = mainTable.toUpper();
    if (upper == QLatin1String("INFANTFUNDING"))
        return {QStringLiteral("InfantFundingAllocation"), QStringLiteral("InfantFundingTransfer")};
    if (upper == QLatin1String("ATTCSBGCOE"))
        return {QStringLiteral("AttCsBgCoeAda")};
    if (upper == QLatin1String("ATTCOE"))
        return {QStringLiteral("AeCoe")};
    return {};
}

bool AsciiTables::isChildTable(const QString& table)
{
    // AeCoe, a child of ATTCOE, is not in this list, so it gets false.
    return inUpper(table, {"INFANTFUNDINGALLOCATION", "INFANTFUNDINGTRANSFER", "ROCPSCHOOLADA", "ATTCSBGCOEADA"});
}

bool AsciiTables::isSelpaTable(const QString& table)
{
    return inUpper(table, {"INFANTFUNDING", "SENPSLCI", "SECOSTPOOL", "INFANTFUNDINGALLOCATION", "INFANTFUNDINGTRANSFER"});
}

bool AsciiTables::isDistrictWide(const QString& table)
{
    // The second list matches by exact case: "gate" is found by the first, but "gate_all" by
    // neither.
    return inUpper(table, {"GATE", "SPEDTAXALLOC", "SELPAADAALLOC", "ROCPSCHOOL"}) ||
           inExact(table, {"BRL_SD_CSP_NEW", "GATE_ALL", "BRL_SD_NSCHS_ADA", "BRL_SD_NSHS_ADA", "BRL_SD_NSES_ADA"});
}

bool AsciiTables::isWideTable(const QString& table)
{
    return inUpper(table, {"ATT_CS_BG_U", "ATT_CS_RL", "ATTCSBGCOE", "SCICS"});
}

bool AsciiTables::schoolInLeaKey(int formNo)
{
    switch (formNo) {
    case 41: case 45: case 48: case 49: case 50: case 55: case 100: case 101: case 102:
        return true;
    default:
        return false;
    }
}

namespace {
struct KeyClause {
    const char* column;
    // Prompt text with its own spacing; keyClause() returns it unchanged.
    const char* clause;
    bool text;
};

const std::vector<KeyClause>& clauses()
{
    // The order of the entries is the order in which recognisedKeys() hands them out, so moving
    // one changes the prompt.
    static const std::vector<KeyClause> list{
        {"FISCAL_YEAR", " FISCAL_YEAR=", false},
        {"PERIOD_ID", " PERIOD_ID=", false},
        {"COUNTY_ID", " COUNTY_ID=", false},
        {"SCHOOL_DISTRICT_ID", " SCHOOL_DISTRICT_ID=", false},
        {"SCHOOL_ID", " SCHOOL_ID = ", false},
        {"RES_SCHOOL_DISTRICT_ID", " RES_SCHOOL_DISTRICT_ID=", false},
        {"RES_COUNTY_ID", " RES_COUNTY_ID=", false},
        {"ROP", " ROP = ", false},
        {"ROP_DISTRICT", " ROP_DISTRICT  = ", false},
        {"TYPE", " TYPE  = ", false},
        {"FORM_NO", " form_no = ", false},
        {"SelpaLocation", " SELPALOCATION = ", false},
        {"LCILicenseNumber", " LCILICENSENUMBER = ", true},
        {"Code", " CODE = ", true},
        {"NpsNpaTypeID", " NPSNPATYPEID = ", false},
        {"LicenseNumber", " LICENSENUMBER = ", true},
        {"SelpaAUDist", " SelpaAUDist = ", false},
        {"SelpaAUDistSchoolId", " SelpaAUDistSchoolId = ", false},
        {"SelpaAU", " SelpaAU = ", false},
        {"SelpaAuSchoolId", " SelpaAuSchoolId = ", false},
        {"SelpaDist", " SelpaDist = ", false},
        {"SelpaDistSchoolId", " SelpaDistSchoolId = ", false},
        {"TrType", " TrType = ", false},
        {"GRADE", " GRADE = ", true},
        {"FULL_PERIOD", " FULL_PERIOD = ", false},
        {"AVG_CLASS_ENROLL_SIZE", " AVG_CLASS_ENROLL_SIZE = ", false},
        {"NO_CLASSES_SIZE", " NO_CLASSES_SIZE = ", false},
        {"FRACTION_IN_SESSION", " FRACTION_IN_SESSION = ", false},
    };
    return list;
}

const KeyClause* clauseOf(const QString& column)
{
    // The pointer refers into the static list and so stays valid after the return.
    for (const KeyClause& k : clauses())
        if (column.compare(QLatin1String(k.column), Qt::CaseInsensitive) == 0)
            return &k;
    return nullptr;
}
}

const QStringList& AsciiTables::recognisedKeys()
{
    // Built once on the first call and kept, which lets the function return a reference.
    static const QStringList keys = [] {
        QStringList l;
        for (const KeyClause& k : clauses())
            l << QString::fromLatin1(k.column);
        return l;
    }();
    return keys;
}

QString AsciiTables::keyClause(const QString& column)
{
    const KeyClause* k = clauseOf(column);
    // An unlisted column gets a clause built from its own name: Foo gives " Foo = ".
    return k ? QString::fromLatin1(k->clause) : QLatin1Char(' ') + column + QStringLiteral(" = ");
}

bool AsciiTables::isTextKey(const QString& column)
{
    const KeyClause* k = clauseOf(column);
    // An unlisted column counts as not text.
    return k && k->text;
}
