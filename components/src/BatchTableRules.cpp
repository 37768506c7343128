#include "BatchTableRules.h"

namespace {

// The five grade spans of a worksheet: kindergarten, grades 1-3, 4-6, 7-8 and 9-12.
const char* const kSpans[] = {"GKinderADA", "GG1to3ADA", "GG4to6ADA", "GG7to8ADA", "GG9to12ADA"};

// The ADA columns of one span in each of the four sections of an entry form
// (section 1 first).
using Sections = std::vector<QStringList>;

// The charter block grant (forms 45 and 43): sections 1 to 4 carry the span's
// name with the section's number.
Sections blockGrantSections(const char* stem)
{
    Sections s;
    for (int n = 1; n <= 4; ++n)
        s.push_back({QString::fromLatin1(stem) + QString::number(n)});
    return s;
}

// The county office's block grant (form 49): section 1 is the regular ADA in
// both columns, sections 2 to 4 the extended-year lines.
Sections countyOfficeSections(const char* regular, const char* stem)
{
    const QString r = QString::fromLatin1(regular);
    Sections s{{r + "Elementary", r + "High"}};
    for (int n = 2; n <= 4; ++n)
        s.push_back({QString::fromLatin1(stem) + QString::number(n)});
    return s;
}

struct Source {
    const char* table;
    std::vector<EntryFilter> filters;
    std::vector<Sections> spans; // per span of kSpans
};

Source blockGrant(int form, QVariantList types)
{
    return {"ATT_CS_BG_U",
            {{QStringLiteral("FORM_NO"), {form}}, {QStringLiteral("TYPE"), std::move(types)}},
            {blockGrantSections("Kinder"), blockGrantSections("G1to3"), blockGrantSections("G4to6"),
             blockGrantSections("G7to8"), blockGrantSections("G9to12")}};
}

Source countyOffice()
{
    return {"AttCsBgCoe",
            {},
            {countyOfficeSections("Kindergarten", "Kinder"), countyOfficeSections("Grades1to3", "G1to3"),
             countyOfficeSections("Grades4to6", "G4to6"), countyOfficeSections("Grades7to8", "G7to8"),
             countyOfficeSections("Grades9to12", "G9to12")}};
}

QStringList allSections(const Sections& s)
{
    QStringList all;
    for (const QStringList& columns : s)
        all << columns;
    return all;
}

QStringList spanColumns(const QString& suffix)
{
    QStringList out;
    for (const char* span : kSpans)
        out << QString::fromLatin1(span) + suffix;
    return out;
}

// A worksheet of the five spans over every section, TotalADA their sum; with
// bySection also each section's spans under the suffix 1 to 4.
TableRules worksheet(const char* table, int formNo, const Source& source, bool bySection)
{
    TableRules t;
    t.table = QString::fromLatin1(table);
    t.formNo = formNo;
    for (size_t i = 0; i < std::size(kSpans); ++i) {
        const Sections& sections = source.spans[i];
        t.entrySums.push_back({QString::fromLatin1(kSpans[i]), QString::fromLatin1(source.table),
                               allSections(sections), source.filters});
        if (bySection)
            for (size_t n = 0; n < sections.size(); ++n)
                t.entrySums.push_back({QString::fromLatin1(kSpans[i]) + QString::number(n + 1),
                                       QString::fromLatin1(source.table), sections[n], source.filters});
    }
    t.totals = {{QStringLiteral("TotalADA"), spanColumns({})}};
    return t;
}

// A funding table: TotalADA the sum of its four spans.
TableRules funding(const char* table, int formNo, const QString& suffix = {}, const QString& total = "TotalADA")
{
    TableRules t;
    t.table = QString::fromLatin1(table);
    t.formNo = formNo;
    t.totals = {{total, {"GKto3" + suffix, (suffix.isEmpty() ? QStringLiteral("G4to6ADA") : "G4to6" + suffix),
                         "G7to8" + suffix, "G9to12" + suffix}}};
    return t;
}

// A table of one row per district of residence whose columns copy (or sum) the
// same-named columns of the entry table's rows of that residence.
TableRules byResidence(const char* table, int formNo, const char* entry,
                       std::vector<std::pair<const char*, QStringList>> columns, QStringList totalParts)
{
    TableRules t;
    t.table = QString::fromLatin1(table);
    t.formNo = formNo;
    t.rowKeys = {QStringLiteral("RES_COUNTY_ID"), QStringLiteral("RES_SCHOOL_DISTRICT_ID")};
    for (auto& [column, parts] : columns)
        t.entrySums.push_back({QString::fromLatin1(column), QString::fromLatin1(entry), parts});
    t.totals = {{QStringLiteral("TotalADA"), std::move(totalParts)}};
    return t;
}

} // namespace

std::vector<TableRules> batchTableRules()
{
    std::vector<TableRules> out = {
        worksheet("ADATrackBGU", 305, blockGrant(45, {1, 11}), true),
        worksheet("ADATrackEHS", 304, blockGrant(43, {1, 11}), true),
        worksheet("ADATrackBGCOE", 307, countyOffice(), true),
        worksheet("ADAEhs", 54, blockGrant(43, {1}), false),
        worksheet("ADABguR", 60, blockGrant(45, {1}), false),
        worksheet("ADABguNR", 69, blockGrant(45, {11}), false),
        worksheet("ADACoe", 53, countyOffice(), false),
        byResidence("ADABGCoeAllocation", 71, "AttCsBgCoeAda",
                    {{"KindergartenADA", {"KindergartenElementary"}},
                     {"Grades1to3ADA", {"Grades1to3Elementary"}},
                     {"Grades4to6ADA", {"Grades4to6Elementary"}},
                     {"Grades7to8ADA", {"Grades7to8Elementary"}},
                     {"Grades9to12ADA", {"Grades9to12High"}}},
                    {"KindergartenADA", "Grades1to3ADA", "Grades4to6ADA", "Grades7to8ADA", "Grades9to12ADA"}),
        byResidence("AdaCsBa", 317, "CS_BA",
                    {{"ADA_TOT", {"ADA_TOT"}}, {"ClassADA", {"ClassADA"}}, {"SpEdRegADA", {"SpEdRegADA"}},
                     {"ExtyrADA", {"ExtyrADA"}}},
                    {"ADA_TOT", "SpEdRegADA", "ExtyrADA"}),
        byResidence("BasicAidChoiceCalculation", 7, "ATT_SD_BS",
                    {{"ELEM_ADA_TOT", {"ELEM_ADA_TOT"}}, {"HIGH_ADA_TOT", {"HIGH_ADA_TOT"}}},
                    {"ELEM_ADA_TOT", "HIGH_ADA_TOT"}),
    };
    for (const auto& [table, formNo] : {std::pair{"BlockGrantBGUTrack", 309}, std::pair{"BlockGrantEHSTrack", 308},
                                        std::pair{"CatBlkFundBGUTrack", 313}, std::pair{"CatBlkFundEhsTrack", 312},
                                        std::pair{"BlockGrantBGCOETrack", 310}, std::pair{"CatBlkFundBGCOETrack", 315},
                                        std::pair{"BlkFund", 4}, std::pair{"CatBlkFundCoe", 8},
                                        std::pair{"BlkFundEHS", 18}, std::pair{"CatBlkFundEhs", 3},
                                        std::pair{"CatBlkFund", 34}})
        out.push_back(funding(table, formNo));
    TableRules wsCsBg = funding("WsCsBg", 51, QStringLiteral("R"), QStringLiteral("TotalADAR"));
    wsCsBg.totals.push_back(funding("WsCsBg", 51, QStringLiteral("NR"), QStringLiteral("TotalADANR")).totals[0]);
    out.push_back(std::move(wsCsBg));
    return out;
}
