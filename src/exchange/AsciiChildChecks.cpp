/*
 * Walks the rows of a child section and throws at the first that breaks a rule, so a return from
 * check() means that every row passed. checkRow() takes the rules common to the child tables and
 * adds those of the table named by the section; the lookups of LEAs go through leas_, which is
 * built for the logon's report year.
 */
#include "exchange/AsciiChildChecks.h"

#include "app/clsGlobalParam.h"
#include "exchange/AsciiDataFile.h"
#include "framework/CertKeyText.h"

namespace {
// The line number comes from the recordset's bookmark, so rs must still stand on the offending
// row.
[[noreturn]] void broken(const AsciiSection& s, const Recordset& rs, const QString& why)
{
    throw AsciiImportRefusal(QStringLiteral("Line %1 (%2): %3").arg(s.lineOf(rs)).arg(s.table, why));
}

bool isDecimal(JetType t)
{
    return t == JetType::Single || t == JetType::Double || t == JetType::Currency;
}
}

AsciiChildChecks::AsciiChildChecks(Database& db, const clsGlobalParam& logon) : logon_(logon), leas_(db, logon.ReportYear) {}

void AsciiChildChecks::check(const AsciiSection& section) const
{
    // The section is const; a local recordset carries the cursor of the walk.
    Recordset rs = section.rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        checkRow(section, rs);
}

void AsciiChildChecks::checkRow(const AsciiSection& s, const Recordset& rs) const
{
    const QString t = s.table.toUpper();
    // Refuses a row whose column has no value, so that the toInt() calls below never turn a
    // missing value into 0.
    auto v = [&](const char* column) {
        const QVariant value = rowValue(rs, column);
        if (!value.isValid())
            broken(s, rs, QStringLiteral("%1 has no value.").arg(QLatin1String(column)));
        return value;
    };
    auto need = [&](bool found, const char* what) {
        if (!found)
            broken(s, rs, QStringLiteral("%1 is not an open LEA of the year.").arg(QLatin1String(what)));
    };
    if (v("PERIOD_ID").toInt() != logon_.ReportPeriod || v("FISCAL_YEAR").toInt() != logon_.ReportYear)
        broken(s, rs, QStringLiteral("the row is not of the fiscal year and period in work."));
    const bool allocation = t == QLatin1String("INFANTFUNDINGALLOCATION");
    const bool transfer = t == QLatin1String("INFANTFUNDINGTRANSFER");
    // Allocation and transfer rows skip only this comparison: their COUNTY_ID must still be given
    // and fit an open LEA in the lookup further down.
    if (!allocation && !transfer && v("COUNTY_ID").toInt() != logon_.CountyID)
        broken(s, rs, QStringLiteral("COUNTY_ID %1 is not your county.").arg(v("COUNTY_ID").toInt()));
    if (transfer) {
        // Name and both numbers must meet in one LEA record, so a right number beside another
        // LEA's name is refused.
        need(leas_.exists("LEA_TYPE = 5 and SCHOOL_DISTRICT_NAME = ? and SCHOOL_ID = ? and SCHOOL_DISTRICT_ID = ?",
                          {trimmedText(v("SelpaAuName")), v("SelpaAuSchoolId"), v("SelpaAU")}),
             "The administrative unit");
        need(leas_.exists("SCHOOL_DISTRICT_NAME = ? and SCHOOL_ID = ? and SCHOOL_DISTRICT_ID = ?",
                          {trimmedText(v("SelpaDistrictName")), v("SelpaDistSchoolId"), v("SelpaDist")}),
             "The district");
        const int type = v("TrType").toInt();
        if (type != 1 && type != 2)
            broken(s, rs, QStringLiteral("TrType %1 is neither 1 nor 2.").arg(type));
    }
    if (allocation)
        need(leas_.exists("SCHOOL_ID = ? and SCHOOL_DISTRICT_ID = ? and AllocationProgram = -1",
                          {v("SelpaAUDistSchoolId"), v("SelpaAUDist")}),
             "The allocated LEA");
    need(leas_.exists("COUNTY_ID = ? and SCHOOL_ID = ? and SCHOOL_DISTRICT_ID = ?",
                      {v("COUNTY_ID"), v("SCHOOL_ID"), v("SCHOOL_DISTRICT_ID")}),
         "The row's LEA");
    // No school is asked for here, so one open LEA record of the district is enough.
    if (t == QLatin1String("ATTCSBGCOEADA") || t == QLatin1String("AECOE"))
        need(leas_.exists("COUNTY_ID = ? and SCHOOL_DISTRICT_ID = ?", {v("RES_COUNTY_ID"), v("RES_SCHOOL_DISTRICT_ID")}),
             "The district of residence");
    for (int k = 0; k < rs.fieldCount(); ++k) {
        if (!isDecimal(rs.field(k).type) || rs.field(k).name.compare(QLatin1String("CERT_KEY"), Qt::CaseInsensitive) == 0)
            continue;
        const QString text = CertKeyText::valueText(rs.value(k), rs.field(k).type);
        // Counts the characters before the point: "1234567.89" has seven and passes, "12345678.5"
        // has eight and is refused.
        if (text.section(QLatin1Char('.'), 0, 0).size() > 7)
            broken(s, rs, QStringLiteral("%1 %2 has more than seven whole digits.").arg(rs.field(k).name, text));
    }
}
