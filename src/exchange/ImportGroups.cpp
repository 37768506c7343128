/*
 * Answers questions about form groups from fixed name lists and, for display names and form
 * numbers, from VKW_DARV_FORMS. The list lookups turn the given name to capitals first, so a new
 * entry must be written in capitals or it will not be found. childTables holds the links between
 * parent and child tables, and isChildTable searches it instead of keeping a list of its own.
 */
#include "exchange/ImportGroups.h"

#include "data/Database.h"
#include "data/ShortValue.h"

#include <sqlite3.h>

namespace {
const QStringList kType2{"ATT_SD_BS",     "BRL_SD_NSCHS_ADA", "BRL_SD_NSES_ADA", "BRL_SD_NSHS_ADA", "CS_BA",
                         "ATT_CS_BG_U",   "ROCPSCHOOL",       "ATTCSBGCOE",      "INFANTFUNDING",   "SECOSTPOOL",
                         "SPEDTAXALLOC",  "SELPAADAALLOC",    "ATTCOECHCCSE",    "ATTCOE",          "SENPSLCI"};
const QStringList kType3{"ATT_SD", "ATT_SD_SUPP", "ATT_CS_RL", "SCICS", "CHARTERREVENUELIMITK12", "HIGHRISKYOUTH",
                         "SE_RURUV_ROCPH"};
const QStringList kDistrictWide{"BRL_SD_CSP_NEW", "BRL_SD_NSCHS_ADA", "BRL_SD_NSES_ADA", "BRL_SD_NSHS_ADA",
                                "GATE_ALL",       "ROCPSCHOOL",       "SELPAADAALLOC",   "SPEDTAXALLOC"};
const QStringList kLeaKeys{"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"};
}

int ImportGroups::GetFormECtype(const QString& group)
{
    const QString name = group.toUpper();
    // The two lists share no name, so the order of the tests does not matter. A group in neither,
    // such as GATE, gets 1.
    if (kType2.contains(name))
        return 2;
    if (kType3.contains(name))
        return 3;
    return 1;
}

bool ImportGroups::isDistrictWide(const QString& group)
{
    return kDistrictWide.contains(group.toUpper());
}

// An AeCoe row may differ from its ATTCOE parent in school and in both RES_ columns, while an
// InfantFundingTransfer row must agree with its parent in all of its keys. ScicsTrack rows travel
// too but are not counted.
std::vector<ImportGroups::ChildTable> ImportGroups::childTables(const QString& group)
{
    const QString name = group.toUpper();
    if (name == QLatin1String("INFANTFUNDING"))
        return {{"InfantFundingAllocation", {}, true}, {"InfantFundingTransfer", {}, true}};
    if (name == QLatin1String("ATTCSBGCOE"))
        return {{"AttCsBgCoeAda", {"RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID"}, true}};
    if (name == QLatin1String("ATTCOE"))
        return {{"AeCoe", {"SCHOOL_ID", "RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID"}, true}};
    if (name == QLatin1String("SCICS"))
        return {{"ScicsTrack", {"TRACKNUMBER"}, false}};
    return {};
}

bool ImportGroups::isChildTable(const QString& table)
{
    // This list must name each group that childTables answers for; the children of a parent added
    // only there would go unrecognised.
    for (const char* parent : {"INFANTFUNDING", "ATTCSBGCOE", "ATTCOE", "SCICS"})
        for (const ChildTable& child : childTables(QLatin1String(parent)))
            if (child.table.compare(table, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

bool ImportGroups::isWideGroup(const QString& group)
{
    const QString name = group.toUpper();
    return name == QLatin1String("ATT_CS_BG_U") || name == QLatin1String("ATT_CS_RL") ||
           name == QLatin1String("ATTCSBGCOE") || name == QLatin1String("SCICS");
}

QStringList ImportGroups::wideRowKeys(const QString& group)
{
    // Rows of this group that share an LEA are told apart by the four extra columns; the other
    // wide groups are matched on the LEA keys alone.
    if (group.toUpper() == QLatin1String("ATT_CS_BG_U"))
        return kLeaKeys + QStringList{"RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID", "TYPE", "FORM_NO"};
    return kLeaKeys;
}

QString ImportGroups::getFormDetails(Database& db, const QString& group)
{
    return db.scalar("SELECT FORM_DISPLAY_NAME FROM VKW_DARV_FORMS WHERE FORM_NAME = ? ORDER BY FORM_NO", {group})
        .toString();
}

std::vector<int> ImportGroups::formNumbers(Database& db, const QString& group)
{
    std::vector<int> numbers;
    // The order matters to the import, which takes the first of these forms that has a status row
    // in the file.
    Statement st(db, "SELECT FORM_NO FROM VKW_DARV_FORMS WHERE FORM_NAME = ? ORDER BY FORM_NO");
    st.bind({group});
    while (st.step())
        numbers.push_back(sqlite3_column_int(st.handle(), 0));
    return numbers;
}

QString ImportGroups::noTableRefusal(const QString& group)
{
    return QStringLiteral("%1 is a form of the catalogue that this program keeps no table for, so its rows cannot be "
                          "exchanged.")
        .arg(shortValue(group));
}

bool ImportGroups::isSelpaForm(int formNo)
{
    return formNo == 100 || formNo == 101 || formNo == 102 || formNo == 400;
}
