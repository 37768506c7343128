/*
 * Builds the rule tables of two forms from fixed arrays of lines. Each function first names the
 * table and its row keys, then passes its lines to addLine, which appends the columns to the table
 * and collects their names by side. Those name lists then become the parts of the totals and, for
 * form 47, the columns of the checks. The lists must be filled before they are put into totals or
 * checks, because names added later would be missing there.
 */
#include "CountyCommunitySchoolRules.h"

#include "RuleLines.h"

namespace {

// Both forms hold several rows per LEA, one per district of residence, so these two keys join the
// LEA keys whenever a row is looked up or named in a finding.
QStringList residenceKeys()
{
    return {QStringLiteral("res_county_id"), QStringLiteral("res_school_district_id")};
}

} // namespace

// Form 88: the total A-8 of each column is the sum of lines. The
// form has no edit check, so no checks.
TableRules countyCommunitySchools()
{
    // Column names are looked up as written here, odd spellings included. A part the rows lack
    // makes the whole calculation of the table fail.
    const Line lines[] = {
        {"A-1", "County Community Schools", "CountyCommunitySchoolsElemantary", "CountyCommunitySchoolsHigh"},
        {"A-2", "Special Day Class", "SpecialDayClassElementary", "SpecialDayClassHigh"},
        {"A-3", "Special Day Class Extended Year", "SpecialDayClassExtendedYearElementary",
         "SpecialDayClassExtendedYearHigh"},
        {"A-4", "Special Ed - Nonpublic, Nonsectarian Schools", "SpEdNpNs56366Elem", "SpEdNpNs56366High"},
        {"A-5", "Special Ed - Extended Year - Nonpublic, Nonsectarian Schools", "SpEdExtYr56366Elem",
         "SpEdExtYr56366High"},
        {"A-6", "Special Ed - Non-Public Schools / Licensed Children's Institution",
         "NonPublicSchoolsLicensedChildrenInstitutionElementary", "NonPublicSchoolsLicensedChildrenInstitutionHigh"},
        {"A-7", "Special Ed - Non-Public Schools / Licensed Children's Institution Extended Year",
         "NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended",
         "NonPublicSchoolsLicensedChildrenInstitutionHighExtended"},
    };
    TableRules t;
    t.table = QStringLiteral("AttCoeCcSe");
    t.formNo = 88;
    t.rowKeys = residenceKeys();
    QStringList elementary, high, totals;
    for (const Line& l : lines)
        addLine(t, l, elementary, high);
    // The total's columns go to a list of their own. In elementary or high they would become parts
    // of themselves, and each calculation would add the old total again.
    addLine(t, {"A-8", "Total ADA", "TotalADAElementary", "TotalADAHigh"}, totals, totals);
    // With 10.5 on A-1, 2.25 on A-2 and nulls on the other lines, a column's total is 12.75.
    t.totals = {{QStringLiteral("TotalADAElementary"), elementary}, {QStringLiteral("TotalADAHigh"), high}};
    return t;
}

// Form 47: A-15 of each column is the sum of the program lines (A-1 to A-13
// odd), A-16 the sum of their classroom-based parts (A-2 to A-14 even). No
// value may be negative, and no classroom-based part above its line.
TableRules countyOperatedCharter()
{
    // The order matters: each program line is directly followed by its classroom-based part, and
    // the loop below tells the two apart by position alone.
    const Line lines[] = {
        {"A-1", "County Community Schools", "CountyCommunitySchoolsElemantary", "CountyCommunitySchoolsHigh"},
        {"A-2", "Classroom-based ADA included in line A-1", "ClassCountyCommunitySchoolsElemantary",
         "ClassCountyCommunitySchoolsHigh"},
        {"A-3", "Special Day Class", "SpecialDayClassElementary", "SpecialDayClassHigh"},
        {"A-4", "Classroom-based ADA included in line A-3", "ClassSpecialDayClassElementary",
         "ClassSpecialDayClassHigh"},
        {"A-5", "Special Day Class Extended Year", "SpecialDayClassExtendedYearElementary",
         "SpecialDayClassExtendedYearHigh"},
        {"A-6", "Classroom-based ADA included in line A-5", "ClassSpecialDayClassExtendedYearElementary",
         "ClassSpecialDayClassExtendedYearHigh"},
        {"A-7", "Special Ed - Nonpublic, Nonsectarian Schools", "SpEdNpNs56366Elem", "SpEdNpNs56366High"},
        {"A-8", "Classroom-based ADA included in line A-7", "ClassSpEdNpNs56366Elem", "ClassSpEdNpNs56366High"},
        {"A-9", "Special Ed - Extended Year - Nonpublic, Nonsectarian Schools", "SpEdExtYr56366Elem",
         "SpEdExtYr56366High"},
        {"A-10", "Classroom-based ADA included in line A-9", "ClassSpEdExtYr56366Elem", "ClassSpEdExtYr56366High"},
        {"A-11", "Special Ed - Non-Public Schools / Licensed Children's Institution",
         "NonPublicSchoolsLicensedChildrenInstitutionElementary", "NonPublicSchoolsLicensedChildrenInstitutionHigh"},
        {"A-12", "Classroom-based ADA included in line A-11",
         "ClassNonPublicSchoolsLicensedChildrenInstitutionElementary",
         "ClassNonPublicSchoolsLicensedChildrenInstitutionHigh"},
        {"A-13", "Special Ed - Non-Public Schools / Licensed Children's Institution Extended Year",
         "NonPublicSchoolsLicensedChildrenInstitutionElementaryExtended",
         "NonPublicSchoolsLicensedChildrenInstitutionHighExtended"},
        {"A-14", "Classroom-based ADA included in line A-13", "ClassNPSLCIElementaryExtended",
         "ClassNPSLCIHighExtended"},
    };
    TableRules t;
    t.table = QStringLiteral("AttCoeCHCcSe");
    t.formNo = 47;
    t.rowKeys = residenceKeys();
    QStringList programElem, programHigh, classElem, classHigh, classroomPairs, totals;
    // Takes two lines a turn, so the array must keep an even count. The first turn handles A-1
    // with A-2, the seventh and last A-13 with A-14.
    for (size_t i = 0; i < std::size(lines); i += 2) {
        addLine(t, lines[i], programElem, programHigh);
        addLine(t, lines[i + 1], classElem, classHigh);
        // The part comes before its whole, as PartAbove reads the list. Swapped names would report
        // each program line that is larger than its classroom-based part.
        classroomPairs << QString::fromLatin1(lines[i + 1].elementary) << QString::fromLatin1(lines[i].elementary)
                       << QString::fromLatin1(lines[i + 1].high) << QString::fromLatin1(lines[i].high);
    }
    addLine(t, {"A-15", "Total ADA", "TotalADAElementary", "TotalADAHigh"}, totals, totals);
    addLine(t, {"A-16", "Classroom-based Total ADA", "ClassTotalADAElementary", "ClassTotalADAHigh"}, totals, totals);
    // No total is a part of another here, so their order is free. The two classroom-based totals
    // add only the even lines.
    t.totals = {{QStringLiteral("TotalADAElementary"), programElem},
                {QStringLiteral("TotalADAHigh"), programHigh},
                {QStringLiteral("ClassTotalADAElementary"), classElem},
                {QStringLiteral("ClassTotalADAHigh"), classHigh}};
    // The range check covers the entered lines and not the totals: 0 passes, -1 is reported, and
    // infinity leaves the top open. The two zeros of the PartAbove check are not read, since its
    // bound is the whole's own value.
    t.checks = {
        {"AttCoeCHCcSe_NEGATIVE", CheckKind::Range, programElem + programHigh + classElem + classHigh, 0,
         std::numeric_limits<double>::infinity(), "E", "%1 (line %2) cannot be negative: %3."},
        {"AttCoeCHCcSe_CLASSROOM", CheckKind::PartAbove, classroomPairs, 0, 0, "E",
         "%1 (line %2) of %3 is above the ADA of %4 it is part of."},
    };
    return t;
}
