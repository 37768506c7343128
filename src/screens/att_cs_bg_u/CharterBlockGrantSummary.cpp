/*
 * Folds a school's resident, non-resident and hours rows into one summary row and describes the
 * columns that show it. The table in lines ties each summary line to a record type and to the form
 * columns behind it. sections cuts that table into nine runs of consecutive lines; rowSource looks
 * the lines of a section up again by code and writes the SQL for them. The order of the table
 * therefore decides which line lands in which section, and both sides take their field names from
 * the same SummaryColumn.
 */
#include "screens/att_cs_bg_u/CharterBlockGrantSummary.h"

namespace {

// A summary line and where its two fields come from: the entry row of a record
// type (1 resident, 11 non-resident, 2 hours) and the columns summed there
// ("+" between them; empty: the line has no such value on the form).
struct Line {
    // Holds the line's code and the names its fields get in the result, whereas elementaryFrom and
    // highFrom name the table columns that are read.
    SummaryColumn column;
    int type;
    QString elementaryFrom;
    QString highFrom;
};

// The form columns alone, not yet tied to a record type, so that one entry can serve both a
// resident and a non-resident line.
struct Source {
    const char* elementary;
    const char* high;
};

// The fields of a residence row (resident or non-resident) behind its section A
// lines: the grade lines of the regular section (kindergarten to grade 8 in the
// elementary column, grades 9 to 12 in the high school column), each extended
// year section summed over its grades, and the row's totals.
const Source kResidence[] = {
    {"Kinder1", ""}, {"ClassKinder1", ""}, {"G1to31", ""}, {"ClassG1to31", ""}, {"G4to61", ""}, {"ClassG4to61", ""},
    {"G7to81", ""}, {"ClassG7to81", ""}, {"", "G9to121"}, {"", "ClassG9to121"},
    {"Kinder2+G1to32+G4to62+G7to82", "G9to122"}, {"ClassKinder2+ClassG1to32+ClassG4to62+ClassG7to82", "ClassG9to122"},
    {"Kinder3+G1to33+G4to63+G7to83", "G9to123"}, {"ClassKinder3+ClassG1to33+ClassG4to63+ClassG7to83", "ClassG9to123"},
    {"Kinder4+G1to34+G4to64+G7to84", "G9to124"}, {"ClassKinder4+ClassG1to34+ClassG4to64+ClassG7to84", "ClassG9to124"},
    {"RES_ELEM_ADA_TOT", "RES_HIGH_ADA_TOT"}, {"ClassTotElem", "ClassTotHigh"},
    {"RES_ELEM_GRADE1TO12_ENROLL", "RES_HIGH_GRADE1TO12_ENROLL"}};
// Its NPS/LCI lines of section B.
const Source kNps[] = {{"RES_ELEM_SP_ED_KINDER", ""}, {"ClassB2Elem", ""}, {"RES_ELEM_SP_ED_56836_1TO3", ""}, {"ClassB4Elem", ""},
                       {"RES_ELEM_SP_ED_56836_4TO6", ""}, {"ClassB6Elem", ""}, {"RES_ELEM_SP_ED_56836_7TO8", ""},
                       {"ClassB8Elem", ""}, {"", "RES_HIGH_SP_ED_56836_9TO12"}, {"", "ClassB10High"}};

using C = SummaryColumn;

// Holds 66 entries: 19 resident and 18 non-resident ADA lines, 10 NPS/LCI lines for each of the
// two, and 9 hours lines. Codes must stay unique, because rowSource finds a line by its code and
// would write the fields of a repeated one twice.
const std::vector<Line>& lines()
{
    // The column arrays are matched to kResidence and kNps by position alone, so an entry added to
    // one needs its partner in the others. Index 10, for example, pairs both A-11 (resident) and
    // A-30 (non-resident) with Kinder2+G1to32+G4to62+G7to82 for the elementary field.
    static const std::vector<Line> table = [] {
        const C resident[] = {
            C::named("A-1", "RES_ELEM_KINDER", "RES_HIGH_KINDER", "RES_KINDER"),
            C::named("A-2", "AdaResClassEK", "AdaResClassHK", "AdaResClassK"),
            C::named("A-3", "RES_ELEM_GRADE1TO3", "RES_HIGH_GRADE1TO3", "RES_GRADE1TO3"),
            C::named("A-4", "AdaResClassE1to3", "AdwZjqSpvywV5jp2", "AdaResClass1to3"),
            C::named("A-5", "RES_ELEM_GRADE4TO6", "RES_HIGH_GRADE4TO6", "RES_GRADE4TO6"),
            C::named("A-6", "AdaResClassE4to6", "AdsJdmVfoicY8eu4", "AdaResClass4to6"),
            C::named("A-7", "RES_ELEM_GRADE7TO8", "RES_HIGH_GRADE7TO8", "RES_GRADE7TO8"),
            C::named("A-8", "AdaResClassE7to8", "AdjLhoUcupaF2ep3", "AdaResClass7to8"),
            C::named("A-9", "RES_ELEM_GRADE9TO12", "RES_HIGH_GRADE9TO12", "RES_GRADE9TO12"),
            C::named("A-10", "AdaResClassE9to12", "AdaResClassH9to12", "AdaResClass9to12"),
            C::suffixed("A-11", "SpDay"), C::suffixed("A-12", "ClassA12"), C::suffixed("A-13", "ExtYrNpNS"),
            C::suffixed("A-14", "ClassA14"), C::suffixed("A-15", "ExtYrNpNS1"),
            C::named("A-16", "ClassA16Elem", "ClassA16hIGH", "ClassA16"),
            C::named("A-17", "RES_ELEM_ADA_TOT", "RES_HIGH_ADA_TOT", "RES_ADA_TOT"), C::suffixed("A-18", "ClassTot"),
            C::named("A-19", "RES_ELEM_GRADE1TO12_ENROLL", "RES_HIGH_GRADE1TO12_ENROLL", "RES_GRADE1TO12_ENROLL")};
        // No line A-25: the classroom-based grades 4 - 6 of non-residents.
        const C nonResident[] = {
            C::named("A-20", "NRES_ELEM_KINDER", "NRES_HIGH_KINDER", "NRES_KINDER"),
            C::named("A-21", "AdaNonResClassEK", "AdaNonResClassHK", "AdaNonResClassK"),
            C::named("A-22", "NRES_ELEM_GRADE1TO3", "NRES_HIGH_GRADE1TO3", "NRES_GRADE1TO3"),
            C::named("A-23", "AdaNonResClassE1to3", "AdaNonResClassH1to3", "AdaNonResClass1to3"),
            C::named("A-24", "NRES_ELEM_GRADE4TO6", "NRES_HIGH_GRADE4TO6", "NRES_GRADE4TO6"),
            C(),
            C::named("A-26", "NRES_ELEM_GRADE7TO8", "NRES_HIGH_GRADE7TO8", "NRES_GRADE7TO8"),
            C::named("A-27", "AdaNonResClassE7to8", "AdaNonResClassH7to8", "AdaNonResClass7to8"),
            C::named("A-28", "NRES_ELEM_GRADE9TO12", "NRES_HIGH_GRADE9TO12", "NRES_GRADE9TO12"),
            C::named("A-29", "AdaNonResClassE9to12", "AdaNonResClassH9to12", "AdaNonResClass9to12"),
            C::named("A-30", "SpDayNRElem", "SpDayNRHIGH", "SpDayNR"),
            C::named("A-31", "ClassA31Elem", "ClassA31HIGH", "ClassA31"),
            C::named("A-32", "ExtYrNpNSNRElem", "ExtYrNpNSNRHIGH", "ExtYrNpNSNR"),
            C::named("A-33", "ClassA33Elem", "ClassA33HIGH", "ClassA33"),
            C::named("A-34", "ExtYrNpNS1NRElem", "ExbZgMiSP4ZWPFOK", "ExtYrNpNS1NR"),
            C::named("A-35", "ClassA35Elem", "ClassA35HIGH", "ClassA35"),
            C::named("A-36", "NRES_ELEM_ADA_TOT", "NRES_HIGH_ADA_TOT", "NRES_ADA_TOT"),
            C::named("A-37", "ClassTotNRElem", "ClassTotNRHIGH", "ClassTotNR"),
            C::named("A-38", "NRES_ELEM_GRADE1TO12_ENROLL", "NRES_HIGH_GRADE1TO12_ENROLL", "NRES_GRADE1TO12_ENROLL")};
        // Each line names fields for both columns even where the form has only one. For B-9 the
        // source of the elementary field is empty, so RES_ELEM_SP_ED_56836_9TO12 comes out as NULL
        // while the high school field is summed.
        const C residentNps[] = {
            C::named("B-1", "RES_ELEM_SP_ED_KINDER", "RES_HIGH_SP_ED_KINDER", "RES_SP_ED_KINDER"),
            C::named("B-2", "ClassB2Elem", "ClassB2HIGH", "ClassB2"),
            C::named("B-3", "RES_ELEM_SP_ED_56836_1TO3", "RES_HIGH_SP_ED_56836_1TO3", "RES_SP_ED_56836_1TO3"),
            C::named("B-4", "ClassB4Elem", "ClassB4HIGH", "ClassB4"),
            C::named("B-5", "RES_ELEM_SP_ED_56836_4TO6", "RES_HIGH_SP_ED_56836_4TO6", "RES_SP_ED_56836_4TO6"),
            C::named("B-6", "ClassB6Elem", "ClassB6HIGH", "ClassB6"),
            C::named("B-7", "RES_ELEM_SP_ED_56836_7TO8", "RES_HIGH_SP_ED_56836_7TO8", "RES_SP_ED_56836_7TO8"),
            C::named("B-8", "ClassB8Elem", "ClassB8HIGH", "ClassB8"),
            C::named("B-9", "RES_ELEM_SP_ED_56836_9TO12", "RES_HIGH_SP_ED_56836_9TO12", "RES_SP_ED_56836_9TO12"),
            C::named("B-10", "ClassB10Elem", "ClassB10HIGH", "ClassB10")};
        // Both residence rows use the same form columns, RES_ prefix included, and only the record
        // type tells them apart. B-11 reads RES_ELEM_SP_ED_KINDER from the rows of type 11 and
        // returns it as NRES_ELEM_SP_ED_KINDER.
        const C nonResidentNps[] = {
            C::named("B-11", "NRES_ELEM_SP_ED_KINDER", "NRES_HIGH_SP_ED_KINDER", "NRES_SP_ED_KINDER"),
            C::named("B-12", "ClassB12Elem", "ClassB12HIGH", "ClassB12"),
            C::named("B-13", "NRES_ELEM_SP_ED_56836_1TO3", "NRES_HIGH_SP_ED_56836_1TO3", "NRES_SP_ED_56836_1TO3"),
            C::named("B-14", "ClassB14Elem", "ClassB14HIGH", "ClassB14"),
            C::named("B-15", "NRES_ELEM_SP_ED_56836_4TO6", "NRES_HIGH_SP_ED_56836_4TO6", "NRES_SP_ED_56836_4TO6"),
            C::named("B-16", "ClassB16Elem", "ClassB16HIGH", "ClassB16"),
            C::named("B-17", "NRES_ELEM_SP_ED_56836_7TO8", "NRES_HIGH_SP_ED_56836_7TO8", "NRES_SP_ED_56836_7TO8"),
            C::named("B-18", "ClassB18Elem", "ClassB18HIGH", "ClassB18"),
            C::named("B-19", "NRES_ELEM_SP_ED_56836_9TO12", "NRES_HIGH_SP_ED_56836_9TO12", "NRES_SP_ED_56836_9TO12"),
            C::named("B-20", "ClassB20Elem", "ClassB20HIGH", "ClassB20")};
        // The hours row's lines; the form holds no fields for lines C-5 and C-7.
        const std::pair<C, Source> hours[] = {
            {C::of("C-1", "SUMMERSCHL_GRADEK12_CORE"), {"ELEM_SUMMERSCHL_GRADEK12_CORE", "HIGH_SUMMERSCHL_GRADEK12_CORE"}},
            {C::of("C-2", "SUMMERSCHL_GRADE7TO12"), {"ELEM_SUMMERSCHL_GRADE7TO12", "HIGH_SUMMERSCHL_GRADE7TO12"}},
            {C::of("C-3", "SUMMERSCHL_RET_7TO9"), {"ELEM_SUMMERSCHL_RET_7TO9", "HIGH_SUMMERSCHL_RET_7TO9"}},
            {C::of("C-4", "SUMMERSCHL_RET_2TO6"), {"ELEM_SUMMERSCHL_RET_2TO6", ""}},
            {C::named("C-5", "G261Elem", "G261HIGH", "G261"), {"", ""}},
            {C::of("C-6", "SUMMERSCHL_STAR_2TO6"), {"ELEM_SUMMERSCHL_STAR_2TO6", ""}},
            {C::named("C-7", "G26Star1Elem", "G26Star1HIGH", "G26Star1"), {"", ""}},
            {C::of("C-8", "SUMMERSCHL_7TO8_INT_PGM"), {"ELEM_SUMMERSCHL_7TO8_INT_PGM", ""}},
            {C::of("C-9", "SUPPL_INS_HR_TOT"), {"ELEM_SUPPL_INS_HR_TOT", "HIGH_SUPPL_INS_HR_TOT"}}};

        std::vector<Line> out;
        auto add = [&out](const C& column, int type, const Source& from) {
            // The blank column in place of A-25 keeps the positions in step, so that A-26 still
            // meets G7to81. It is dropped here and takes up no place in a section.
            if (!column.code.isEmpty())
                out.push_back({column, type, QString::fromLatin1(from.elementary), QString::fromLatin1(from.high)});
        };
        // The order of these loops is the order of the summary: section A resident and
        // non-resident, section B resident and non-resident, then the hours. kSectionLines counts
        // along it, so swapping two loops would move lines into other sections.
        for (size_t i = 0; i < std::size(kResidence); ++i)
            add(resident[i], 1, kResidence[i]);
        for (size_t i = 0; i < std::size(kResidence); ++i)
            add(nonResident[i], 11, kResidence[i]);
        for (size_t i = 0; i < std::size(kNps); ++i)
            add(residentNps[i], 1, kNps[i]);
        for (size_t i = 0; i < std::size(kNps); ++i)
            add(nonResidentNps[i], 11, kNps[i]);
        // The hours carry their source beside each column and so need no matching by position.
        for (const auto& [column, from] : hours)
            add(column, 2, from);
        return out;
    }();
    return table;
}

// Lines per section, sections 1 to 9.
constexpr int kSectionLines[] = {8, 8, 5, 7, 8, 7, 8, 8, 7};

// The sum over the school's rows of the record type of the columns, as a field; NULL without columns.
QString summed(int type, const QString& from, const QString& field)
{
    // The field is still written, so that a line without a source, such as C-5 with G261Elem, has
    // its name in the result.
    if (from.isEmpty())
        return QStringLiteral(", NULL AS ") + field;
    QStringList terms;
    // In SQL a sum with one NULL term is NULL, so each column counts as 0 when empty:
    // "Kinder2+G1to32" becomes COALESCE(Kinder2, 0)+COALESCE(G1to32, 0).
    for (const QString& column : from.split(QLatin1Char('+')))
        terms << QStringLiteral("COALESCE(%1, 0)").arg(column);
    // The CASE has no ELSE, so rows of other types yield NULL and SUM passes over them. A school
    // without a row of type 11 thus gets NULL, not 0, in its non-resident fields. The leading
    // comma continues the select list that rowSource opens with the keys.
    return QStringLiteral(", SUM(CASE WHEN TYPE = %1 THEN %2 END) AS %3").arg(type).arg(terms.join(QLatin1Char('+')), field);
}

} // namespace

const std::vector<SummarySection>& CharterBlockGrantSummary::sections(int source)
{
    static const std::vector<std::vector<SummarySection>> bySource = [] {
        std::vector<std::vector<SummarySection>> out(2);
        // Runs on through all nine sections and is not reset between the sources: after section 5
        // it stands at 36, so section 6 begins with A-38. The counts in kSectionLines must add up
        // to the 66 lines; a higher sum makes at() throw, a lower one silently loses the last
        // lines.
        size_t next = 0;
        for (int s = 0; s < 9; ++s) {
            // Both places are filled with the same number, so section 3 is named
            // rptATT_CS_BG_USUMMARY_33.
            SummarySection section{QStringLiteral("rptATT_CS_BG_USUMMARY_%1%1").arg(s + 1), s + 1, {}};
            for (int i = 0; i < kSectionLines[s]; ++i)
                section.columns.push_back(lines().at(next++).column);
            out[s < 5 ? 0 : 1].push_back(std::move(section));
        }
        return out;
    }();
    // A source other than 0 or 1 throws std::out_of_range; a negative one becomes a huge index and
    // throws as well.
    return bySource.at(size_t(source));
}

QString CharterBlockGrantSummary::rowSource(int source)
{
    // These five keys must match the GROUP BY list at the end, as they are the only selected
    // columns outside an aggregate.
    QString sql = QStringLiteral("(SELECT FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID");
    for (const SummarySection& section : sections(source))
        for (const SummaryColumn& column : section.columns)
            for (const Line& l : lines())
                if (l.column.code == column.code)
                    sql += summed(l.type, l.elementaryFrom, column.elementary) + summed(l.type, l.highFrom, column.high);
    // TYPE is left out of the grouping on purpose of the result: rows of types 1, 11 and 2 fall
    // into one group and give a single row. The subquery closes without an alias.
    return sql + QStringLiteral(" FROM ATT_CS_BG_U GROUP BY FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID)");
}
