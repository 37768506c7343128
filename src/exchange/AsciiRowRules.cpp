/*
 * Checks the values of a section's rows and refuses the file at the first broken rule. check first
 * applies the one rule that looks at a whole section, then passes each row to rowRules, for what
 * the row and the logon can decide, and on to lookups, for what needs the reference lists. A
 * refusal leaves as an AsciiImportRefusal, thrown through broken with the line of the row, or with
 * the district where the whole section is judged.
 */
#include "exchange/AsciiRowRules.h"

#include "app/clsGlobalParam.h"
#include "exchange/AsciiDataFile.h"
#include "framework/CertKeyText.h"

#include <QDate>
#include <map>

namespace {
// A rule broken by the current row.
[[noreturn]] void broken(const AsciiSection& s, const Recordset& rs, const QString& why)
{
    throw AsciiImportRefusal(QStringLiteral("Line %1: %2").arg(s.lineOf(rs)).arg(why));
}

// Many rules are guarded by this test and so pass over a column that has no value.
bool has(const QVariant& v)
{
    return v.isValid() && !v.isNull();
}

// The value's default text, numbers with ".".
QString textOf(const Recordset& rs, const QString& column)
{
    const int k = rs.fieldIndex(column);
    // A column the recordset lacks reads as empty text, like an empty one.
    return k < 0 ? QString() : CertKeyText::valueText(rs.value(k), rs.field(k).type).trimmed();
}

// Refuses only text that cannot be read as a date. A missing value, a real date-time, blank text
// and the unfilled input mask all pass, while "2/30/2004" fails because QDate checks the calendar.
bool isDateText(const QVariant& v)
{
    if (!has(v) || v.typeId() == QMetaType::QDateTime)
        return true;
    const QString t = v.toString().trimmed();
    return t.isEmpty() || t == QLatin1String("__/__/____") || QDate::fromString(t, QStringLiteral("M/d/yyyy")).isValid();
}

// Rules of the class-size columns; the row's grade and period length decide.
void classSizeRow(const AsciiSection& s, const Recordset& rs)
{
    const QString grade = rowValue(rs, "GRADE").toString().toUpper();
    const QVariant fullPeriod = rowValue(rs, "FULL_PERIOD");
    if (!grade.isEmpty() && !QStringList{"O", "K", "F", "S"}.contains(grade))
        broken(s, rs, QStringLiteral("GRADE must be O, K, F or S."));
    if (has(fullPeriod) && fullPeriod.toInt() != 0 && fullPeriod.toInt() != 1)
        broken(s, rs, QStringLiteral("FULL_PERIOD must be 0 or 1."));
    const bool fGrade = grade == QLatin1String("F");
    const QString size = textOf(rs, "AVG_CLASS_ENROLL_SIZE");
    // The length is that of the whole text with its decimal point: "20.5" has four characters and
    // so fits grade F only.
    if (size.size() > (fGrade ? 7 : 2))
        broken(s, rs, QStringLiteral("AVG_CLASS_ENROLL_SIZE %1 is too long.").arg(size));
    // Rows of grade O, K and F must have school 0 or none; a row without a grade is not tested.
    if (!grade.isEmpty() && grade != QLatin1String("S") && rowValue(rs, "SCHOOL_ID").toInt() > 0)
        broken(s, rs, QStringLiteral("only grade S rows may name a school."));
    if (textOf(rs, "NO_CLASSES_SIZE").size() > 4)
        broken(s, rs, QStringLiteral("NO_CLASSES_SIZE is too long."));
    const QString fraction = textOf(rs, "FRACTION_IN_SESSION");
    const qsizetype dot = fraction.indexOf(QLatin1Char('.'));
    const QString whole = dot < 0 ? fraction : fraction.left(dot);
    // Grade F limits only the length of the part before the point. For the other grades
    // FULL_PERIOD decides. With 1, text without a point passes and otherwise the whole part must
    // not exceed 0, so "1" and "0.5" pass and "1.5" fails. With 0, the number may be at most 1
    // with only zeros after the point, so "1.0" passes and "0.5" fails. Without a FULL_PERIOD
    // value nothing is tested.
    bool fractionOk = true;
    if (fGrade)
        fractionOk = whole.size() <= 7;
    else if (!fraction.isEmpty() && has(fullPeriod) && fullPeriod.toInt() == 1)
        fractionOk = dot < 0 || whole.toDouble() <= 0;
    else if (!fraction.isEmpty() && has(fullPeriod) && fullPeriod.toInt() == 0)
        fractionOk = dot < 0 ? fraction.toDouble() <= 1 : whole.toDouble() <= 1 && fraction.mid(dot + 1).toDouble() <= 0;
    if (!fractionOk)
        broken(s, rs, QStringLiteral("FRACTION_IN_SESSION %1 does not fit the row's period length.").arg(fraction));
    const QVariant period = rowValue(rs, "PERIOD_ID");
    if (has(period) && period.toInt() != 2)
        broken(s, rs, QStringLiteral("class-size rows are reported at P-2 only."));
}
}

AsciiRowRules::AsciiRowRules(Database& db, const clsGlobalParam& logon) : logon_(logon), leas_(db, logon.ReportYear) {}

void AsciiRowRules::check(const AsciiSection& s) const
{
    // Comes before the row loop because the rule weighs all rows of a district together, and no
    // single row can break it.
    if (s.table == QLatin1String("BRL_SD_CSP_NEW"))
        classSizeDistricts(s);
    Recordset rs = s.rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        rowRules(s, rs);
        lookups(s, rs);
    }
}

void AsciiRowRules::classSizeDistricts(const AsciiSection& s) const
{
    // A district that is not small may not report excluded schools alone.
    std::map<int, std::pair<int, int>> grades; // district -> (S rows, other rows)
    Recordset rs = s.rows;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        // A district seen for the first time starts with both counts at 0.
        auto& counts = grades[rowValue(rs, "SCHOOL_DISTRICT_ID").toInt()];
        (rowValue(rs, "GRADE").toString().toUpper() == QLatin1String("S") ? counts.first : counts.second)++;
    }
    // Three S rows and no other refuse a district unless the reference list has it as small; a
    // single row of another grade is enough to pass. The list is queried only for districts with S
    // rows alone.
    for (const auto& [district, counts] : grades)
        if (counts.first > 0 && counts.second == 0 &&
            !leas_.exists("LEA_TYPE = 3 and SMALL_DISTRICT = -1 and SCHOOL_DISTRICT_ID = ? and COUNTY_ID = ?",
                          {district, logon_.CountyID}))
            throw AsciiImportRefusal(
                QStringLiteral("District %1 is not a small district and reports only excluded schools.").arg(district));
}

void AsciiRowRules::rowRules(const AsciiSection& s, const Recordset& rs) const
{
    // The upper-case copy makes most table tests ignore case; BRL_SD_CSP_NEW and EDS_CS are
    // compared with the name as the section holds it.
    const QString t = s.table.toUpper();
    const QVariant period = rowValue(rs, "PERIOD_ID");
    const QVariant year = rowValue(rs, "FISCAL_YEAR");
    const QVariant county = rowValue(rs, "COUNTY_ID");
    // A row without a period, year or county passes these three tests; where the column is part of
    // the key, requireKeys has already refused it.
    if (has(period) && period.toInt() != logon_.ReportPeriod)
        broken(s, rs, QStringLiteral("PERIOD_ID %1 is not the period in work.").arg(period.toInt()));
    if (has(year) && year.toInt() != logon_.ReportYear)
        broken(s, rs, QStringLiteral("FISCAL_YEAR %1 is not the fiscal year in work.").arg(year.toInt()));
    // The three tables named here may carry a county other than the user's own.
    if (has(county) && county.toInt() != logon_.CountyID && t != QLatin1String("SENPSLCI") &&
        t != QLatin1String("SECOSTPOOL") && t != QLatin1String("INFANTFUNDING"))
        broken(s, rs, QStringLiteral("COUNTY_ID %1 is not your county.").arg(county.toInt()));

    // Checks a column of the current row against a list of numbers; a column without a value
    // passes.
    auto oneOf = [&](const char* column, std::initializer_list<int> allowed) {
        const QVariant v = rowValue(rs, column);
        if (has(v) && std::find(allowed.begin(), allowed.end(), v.toInt()) == allowed.end())
            broken(s, rs, QStringLiteral("%1 %2 is not allowed here.").arg(QLatin1String(column)).arg(v.toInt()));
    };
    if (s.table == QLatin1String("BRL_SD_CSP_NEW"))
        classSizeRow(s, rs);
    if (s.table == QLatin1String("EDS_CS"))
        oneOf("PERIOD_ID", {1, 2});
    if (t == QLatin1String("TAXMISC"))
        oneOf("PERIOD_ID", {3});
    if (t == QLatin1String("TAX")) {
        oneOf("TAXTYPE", {0, 1});
        const QVariant type = rowValue(rs, "TAXTYPE");
        const QString res = textOf(rs, "RES_SCHOOL_DISTRICT_ID");
        // Type 1 must go with a residence code that does not start with 10, and type 0 with one
        // that does. The two sides being equal is the error: type 1 with "1012345" gives true on
        // both, type 0 with "1964212" gives false on both.
        if (has(type) && !res.isEmpty() && (type.toInt() == 1) == res.startsWith(QLatin1String("10")))
            broken(s, rs, QStringLiteral("TAXTYPE %1 does not fit district of residence %2.").arg(type.toInt()).arg(res));
    }
    if (t == QLatin1String("ATT_CS_BG_U")) {
        oneOf("TYPE", {1, 2, 11});
        oneOf("FORM_NO", {43, 45});
    }
    if (t == QLatin1String("GATE_ALL")) {
        const QVariant school = rowValue(rs, "SCHOOL_ID");
        // A row without a SCHOOL_ID is held to the rule for school rows; only a school of 0 or
        // less may report these counts.
        if (!has(school) || school.toInt() > 0)
            for (const char* c : {"NO_PUPILS_ONE_SEMESTER", "NO_PUPILS_TWO_SEMESTER", "TOT"})
                if (rowValue(rs, c).toDouble() > 0)
                    broken(s, rs, QStringLiteral("a school row may not report %1.").arg(QLatin1String(c)));
    }
    QStringList dates;
    if (t == QLatin1String("ATT_CS_BG_U") || t == QLatin1String("ATT_CS_RL") || t == QLatin1String("ATTCSBGCOE"))
        dates << "DATER";
    if (t == QLatin1String("BRL_SD_NSCHS"))
        dates << "DATERAPPROVED";
    if (t == QLatin1String("SECOSTPOOL"))
        dates << "StudentBirthDate" << "StudentPlacementDate";
    for (const QString& c : dates)
        if (!isDateText(rowValue(rs, c)))
            broken(s, rs, QStringLiteral("%1 is not a date.").arg(c));
}

// Codes and names are looked up together as one entry, so a valid code with the name of another
// entry is refused. A table that no branch names needs no lookup.
void AsciiRowRules::lookups(const AsciiSection& s, const Recordset& rs) const
{
    const QString t = s.table.toUpper();
    auto v = [&](const char* column) { return rowValue(rs, column); };
    auto text = [&](const char* column) { return trimmedText(rowValue(rs, column)); };
    auto need = [&](bool found, const char* what) {
        if (!found)
            broken(s, rs, QStringLiteral("%1 is not in the reference lists.").arg(QLatin1String(what)));
    };
    // The order follows the placeholders of the conditions below: district, school, county.
    const QVariantList ownLea{v("SCHOOL_DISTRICT_ID"), v("SCHOOL_ID"), v("COUNTY_ID")};
    auto selpaLocation = [&] {
        // The fourth value goes into a copy, so ownLea keeps three values for the infant program's
        // condition, which has three placeholders.
        need(leas_.exists("SCHOOL_DISTRICT_ID = ? and SCHOOL_ID = ? and COUNTY_ID = ? and AU_COUNTY = ?",
                          QVariantList(ownLea) << v("SELPALOCATION")),
             "The SELPA location");
    };
    if (t == QLatin1String("SECOSTPOOL")) {
        selpaLocation();
        need(leas_.rowExists("TKMNPS", "NPSCODE = ? and NPSNAME = ?", {text("LICENSENUMBER"), text("NAME")}),
             "The nonpublic school");
        // A missing USERADDED is refused too, unlike in the rules that pass over a column without
        // a value.
        if (!has(v("USERADDED")) || v("USERADDED").toInt() != 0)
            broken(s, rs, QStringLiteral("USERADDED must be 0."));
    } else if (t == QLatin1String("SENPSLCI")) {
        selpaLocation();
        // Type 0 is looked up among the schools. Type 1 needs both an agency and an institution to
        // be found. For a missing or other type only the SELPA location is checked.
        const QVariant type = v("NPSNPATYPEID");
        if (has(type) && type.toInt() == 0)
            need(leas_.rowExists("TKMNPS", "NPSCODE = ? and NPSNAME = ?", {text("CODE"), text("NAME")}),
                 "The nonpublic school");
        if (has(type) && type.toInt() == 1) {
            need(leas_.rowExists("TKMNPA", "NPACODE = ? and npaNAME = ?", {text("CODE"), text("NAME")}),
                 "The nonpublic agency");
            need(leas_.rowExists("TKMLCI", "lcilicensenumber = ? and lciNAME = ?", {text("lcilicensenumber"), text("lciNAME")}),
                 "The licensed children's institution");
        }
    } else if (t == QLatin1String("INFANTFUNDING")) {
        need(leas_.exists("SCHOOL_DISTRICT_ID = ? and SCHOOL_ID = ? and COUNTY_ID = ? and LEA_TYPE = 5 and InfantProgram = -1",
                          ownLea),
             "The infant program SELPA");
    } else if (t == QLatin1String("ROCPDISTRICT")) {
        need(leas_.exists("LEA_TYPE = 6 and SCHOOL_DISTRICT_NAME = ? and SCHOOL_DISTRICT_ID = ?", {text("ROPNAME"), v("ROP")}),
             "The ROC/P");
        // Ties the district to its ROC/P: the entry found must carry the row's ROP value in its
        // ROCP column.
        need(leas_.exists("SCHOOL_DISTRICT_NAME = ? and SCHOOL_DISTRICT_ID = ? and ROCP = ?",
                          {text("ROPDISTNAME"), v("ROP_DISTRICT"), v("ROP")}),
             "The ROC/P district");
    } else if (t == QLatin1String("SELPAADAALLOC") || t == QLatin1String("SPEDTAXALLOC")) {
        // District number and name come from the row's residence columns, county and school from
        // its own key columns, and all four must meet in one SELPA entry.
        need(leas_.exists("LEA_TYPE = 5 and SCHOOL_DISTRICT_NAME = ? and COUNTY_ID = ? and SCHOOL_ID = ?"
                          " and SCHOOL_DISTRICT_ID = ?",
                          {text("RESSCHOOLDISTNAME"), v("COUNTY_ID"), v("SCHOOL_ID"), v("RES_SCHOOL_DISTRICT_ID")}),
             "The allocated SELPA");
    }
}
