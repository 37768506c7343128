/*
 * Builds the rules of form 55 on table SciCs. Unlike the other two charter forms it declares no
 * ADA totals and has no days page, so countyCharterRevenueLimit walks its line tables itself and
 * writes out its own totals and checks. Each addLine call registers a line and collects its column
 * names in the lists it is given. Those lists then feed the two hour totals, the check for
 * negative values and the check of classroom-based parts against their whole lines.
 */
#include "CountyCharterRevenueLimitRules.h"

#include "RuleLines.h"

#include <limits>

namespace {

// Lines and B-1 to B-12, each followed by its classroom-based part.
const Line kAda[] = {
    {"A-1", "County School Tuition Fund", "CountySchoolTuitionFundElementary", "CountySchoolTuitionFundHigh"},
    {"A-2", "Classroom-based ADA Included in line A-1", "ClassCountySchoolTuitionFundElementary",
     "ClassCountySchoolTuitionFundHigh"},
    {"A-3", "Juvenile Halls, Homes, and Camps", "JuvenileHallsHomesCampsElementary", "JuvenileHallsHomesCampsHigh"},
    {"A-4", "Classroom-based ADA Included in line A-3", "ClassJuvenileHallsHomesCampsElementary",
     "ClassJuvenileHallsHomesCampsHigh"},
    {"A-5", "County Group Home and Institution Pupils", "CountyGroupHomeInstitutionPupilsElementary",
     "CountyGroupHomeInstitutionPupilsHigh"},
    {"A-6", "Classroom-based ADA Included in line A-5", "ClassCountyGroupHomeInstitutionPupilsElementary",
     "ClassCountyGroupHomeInstitutionPupilsHigh"},
    {"A-7", "Community Schools Pupils - Probation referred or on probation or parole",
     "CommunitySchoolsPupilsElementary1", "CommunitySchoolsPupilsHigh1"},
    {"A-8", "Classroom-based ADA Included in line A-7", "ClassCommunitySchoolsPupilsElementary1",
     "ClassCommunitySchoolsPupilsHigh1"},
    {"A-9", "Community Schools Pupils - Pupils expelled", "CommunitySchoolsPupilsElementary2",
     "CommunitySchoolsPupilsHigh2"},
    {"A-10", "Classroom-based ADA Included in line A-9", "ClassCommunitySchoolsPupilsElementary2",
     "ClassCommunitySchoolsPupilsHigh2"},
    {"A-11", "Community Schools Pupils - Homeless", "CommunitySchoolsPupilsElementary3", "CommunitySchoolsPupilsHigh3"},
    {"A-12", "Classroom-based ADA Included in line A-11", "ClassCommunitySchoolsPupilsElementary3",
     "ClassCommunitySchoolsPupilsHigh3"},
    {"A-13", "Opportunity Schools and Full-day Opportunity Classes", "OpportunitySchoolsElementary",
     "OpportunitySchoolsHigh"},
    {"A-14", "Classroom-based ADA Included in line A-13", "ClassOpportunitySchoolsElementary",
     "ClassOpportunitySchoolsHigh"},
    {"A-15", "Specialized Schools", "SpecializedSchoolsElementary", "SpecializedSchoolsHigh"},
    {"A-16", "Classroom-based ADA Included in line A-15", "ClassSpecializedSchoolsElementary",
     "ClassSpecializedSchoolsHigh"},
    {"A-17", "Technical, Agricultural and Natural Resource Conservation Schools", "TechAGNationalResourceElementary",
     "TechAGNationalResourceHigh"},
    {"A-18", "Classroom-based ADA Included in line A-17", "ClassTechAGNationalResourceElementary",
     "ClassTechAGNationalResourceHigh"},
    {"A-19", "ADA for Students in Fam-STEP", "ADAStudentsFamstepElementary", "ADAStudentsFamstepHigh"},
    {"A-20", "Classroom-based ADA Included in line A-19", "ClassADAStudentsFamstepElementary",
     "ClassADAStudentsFamstepHigh"},
    {"A-21", "Mandatory Expelled Pupils ADA", "MandatoryExpelledPupilsElementary", "MandatoryExpelledPupilsHigh"},
    {"A-22", "Classroom-based ADA Included in line A-21", "ClassMandatoryExpelledPupilsElementary",
     "ClassMandatoryExpelledPupilsHigh"},
    {"A-23", "All Other Pupils ADA", "AllOtherPupilsElementary", "AllOtherPupilsHigh"},
    {"A-24", "Classroom-based ADA Included in line A-23", "ClassAllOtherPupilsElementary", "ClassAllOtherPupilsHigh"},
    {"A-25", "Mandatory Expelled Pupils, 5th hour ADA", "Th5hourADAElementary1", "Th5hourADAHigh1"},
    {"A-26", "Classroom-based ADA Included in line A-25", "ClassTh5hourADAElementary1", "ClassTh5hourADAHigh1"},
    {"A-27", "Mandatory Expelled Pupils, 6th hour ADA", "Th6hourADAElementary1", "Th6hourADAHigh1"},
    {"A-28", "Classroom-based ADA Included in line A-27", "ClassTh6hourADAElementary1", "ClassTh6hourADAHigh1"},
    {"A-29", "All other Community Day School Pupils, 5th hour ADA", "Th5hourADAElementary2", "Th5hourADAHigh2"},
    {"A-30", "Classroom-based ADA Included in line A-29", "ClassTh5hourADAElementary2", "ClassTh5hourADAHigh2"},
    {"A-31", "All other Community Day School Pupils, 6th hour ADA", "Th6hourADAElementary2", "Th6hourADAHigh2"},
    {"A-32", "Classroom-based ADA Included in line A-31", "ClassTh6hourADAElementary2", "ClassTh6hourADAHigh2"},
    {"B-1", "Regional Occupational Centers/Programs", "ROCPElementary", "ROCPHigh"},
    {"B-2", "Classroom-based ADA Included in line B-1", "ClassROCPElementary", "ClassROCPHigh"},
    {"B-3", "Adults in Correctional Facilities", "AdultsCorrectionalFacilitiesElementary",
     "AdultsCorrectionalFacilitiesHigh"},
    {"B-4", "Classroom-based ADA Included in line B-3", "ClassAdultsCorrectionalFacilitiesElementary",
     "ClassAdultsCorrectionalFacilitiesHigh"},
    {"B-5", "Handicapped Adults", "HandicappedAdultsElementary", "HandicappedAdultsHigh"},
    {"B-6", "Classroom-based ADA Included in line B-5", "ClassHandicappedAdultsElementary",
     "ClassHandicappedAdultsHigh"},
    {"B-7", "Adults", "AdultsElementary", "AdultsHigh"},
    {"B-8", "Classroom-based ADA Included in line B-7", "ClassAdultsElementary", "ClassAdultsHigh"},
    {"B-9", "ADA included in line B-1 (ROC/P)", "ADAIncludedROCPElementary", "ADAIncludedROCPHigh"},
    {"B-10", "Classroom-based ADA Included in line B-9", "ClassADAIncludedROCPElementary",
     "ClassADAIncludedROCPHigh"},
    {"B-11", "ADA included in line B-7 (Adults)", "ADAIncludedAdultsElementary", "ADAIncludedAdultsHigh"},
    {"B-12", "Classroom-based ADA Included in line B-11", "ClassADAIncludedAdultsElementary",
     "ClassADAIncludedAdultsHigh"},
};
// These hours have no classroom-based part and must stay out of kAda, where pairs are found by
// position. Placed there after A-32, they would take indexes 32 and 33, and A-34 would be checked
// as a part of A-33.
const Line kPupilHours[] = {
    {"A-33", "Pupil Hours for 7th hour", "Th7hourADAElementary", "Th7hourADAHigh"},
    {"A-34", "Pupil Hours for 8th hour", "Th8hourADAElementary", "Th8hourADAHigh"},
};
// C-1 to C-7 add up to C-8 in each column; the high-school column has no C-4
// to C-7 on the form.
const Line kHours[] = {
    {"C-1", "Grades K - 12 Core Instruction", "GradesKto12CoreInstructionElementary", "GradesKto12CoreInstructionHigh"},
    {"C-2", "Grades 7 - 12 Remedial Instruction", "Grades712RemedialInstructionElementary",
     "Grades712RemedialInstructionHigh"},
    {"C-3", "Grades 2 - 9 for Pupils Retained / Recommended for Retention", "ELEM_SUMMERSCHL_RET_7TO9",
     "HIGH_SUMMERSCHL_RET_7TO9"},
    {"C-4", "Grades 2 - 6 Pupils At Risk of Retention", "ELEM_SUMMERSCHL_RET_2TO6", nullptr},
    {"C-5", "Grades 2 - 6 Low STAR Score", "ELEM_SUMMERSCHL_STAR_2TO6", nullptr},
    {"C-6", "Grades K - 4 Elementary Intensive Reading", "GradesK4IntensiveReadingElementary", nullptr},
    {"C-7", "Grades 7 - 8 Intensive Algebra Instruction Academies Program", "ELEM_SUMMERSCHL_7TO8_INT_PGM", nullptr},
};
// Not a row of kHours, since the loop over that table collects the addends of this very line.
const Line kHoursTotal = {"C-8", "Total Supplemental Instructional Hours", "ELEM_SUPPL_INS_HR_TOT",
                          "HIGH_SUPPL_INS_HR_TOT"};
// Apprentice hours stand after the total and are not part of it: 20 hours here leave C-8
// unchanged.
const Line kApprentice = {"C-9", "Apprentice Hours", "ApprenticeHoursPursuantElementary",
                          "ApprenticeHoursPursuantHigh"};

} // namespace

// County charter revenue limit (form 55): the hours of C-1 to C-7 add up to
// C-8, column by column; no value is negative and no classroom-based part
// lies above the line it is part of. The days are rows of ScicsTrack, which
// has no rules.
TableRules countyCharterRevenueLimit()
{
    // An infinite upper bound makes the range check one-sided, so that only values below 0 fall
    // outside it.
    constexpr double kNoLimit = std::numeric_limits<double>::infinity();
    TableRules t;
    t.table = QStringLiteral("SciCs");
    t.formNo = 55;
    QStringList values, classroomPairs;
    // Whole lines stand at even indexes and their classroom-based parts at the odd index that
    // follows, through both the A and the B lines. A row added alone would shift all later pairs,
    // so rows must be added in twos. B-9 and B-11 repeat ADA that is already within B-1 and B-7,
    // so a plain sum over this table would count it twice.
    for (size_t i = 0; i < std::size(kAda); ++i) {
        // Declared inside the loop so that they start empty for each line; kept from one line to
        // the next, they would add the earlier names to values again.
        QStringList elementary, high;
        addLine(t, kAda[i], elementary, high);
        values << elementary << high;
        // The list is flat, part before whole: at index 1 it receives the elementary columns of
        // A-2 and A-1, then their high-school columns. An odd index is at least 1, so i - 1 stays
        // within the table. Both names go in without a test for null, which holds as long as each
        // row of kAda names both columns.
        if (i % 2 == 1)
            classroomPairs << kAda[i].elementary << kAda[i - 1].elementary << kAda[i].high << kAda[i - 1].high;
    }
    for (const Line& l : kPupilHours)
        addLine(t, l, values, values);
    // The two columns are collected apart here because each has a total of its own. Only the first
    // three lines name a high-school column, so C-8 has seven addends in one column and three in
    // the other.
    QStringList hoursElem, hoursHigh;
    for (const Line& l : kHours)
        addLine(t, l, hoursElem, hoursHigh);
    // The totals and the apprentice hours go straight to values: they are checked for negative
    // amounts but must not become addends.
    addLine(t, kHoursTotal, values, values);
    addLine(t, kApprentice, values, values);
    // This assignment replaces the whole list of totals, so a further total has to be written here
    // or appended afterwards. With C-1 at 40, C-4 at 5 and the rest zero in the elementary column,
    // ELEM_SUPPL_INS_HR_TOT is 45.
    t.totals = {{kHoursTotal.elementary, hoursElem}, {kHoursTotal.high, hoursHigh}};
    // The addends join values only now, so that the check for negative amounts covers them too.
    // Without this line a negative entry in C-1 to C-7 could hide behind a total that still adds
    // up.
    values << hoursElem << hoursHigh;
    // The table name in capitals starts each check's identifier, here SCICS_NEGATIVE and
    // SCICS_CLASSROOM. Renaming the table would change these identifiers as well.
    const QString id = t.table.toUpper();
    // Both checks take the finished lists, so columns have to be collected above this point. The
    // second reads classroomPairs two names at a time: with A-1 at 75 and A-2 at 80 in one column,
    // the part is above its whole and is reported.
    t.checks = {
        {id + "_NEGATIVE", CheckKind::Range, values, 0, kNoLimit, "E", "%1 (line %2) cannot be negative: %3."},
        {id + "_CLASSROOM", CheckKind::PartAbove, classroomPairs, 0, 0, "E",
         "%1 (line %2) of %3 is above the ADA of %4 it is part of."},
    };
    return t;
}
