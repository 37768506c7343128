/*
 * Builds the rules of form 41 on table ATT_CS_RL from static tables of lines, each giving a form
 * line number, a label and the names of an elementary and a high-school column.
 * charterRevenueLimit hands these tables to the helpers of RuleLines.h, which work on one shared
 * TableRules and on name lists that the calls pass along. The resident and non-resident sections
 * go the same way, each followed by its enrollment line; the hours and the days come after them.
 * The checks are added last because they take the lists the earlier calls were given.
 */
#include "CharterRevenueLimitRules.h"

#include "RuleLines.h"

namespace {

// Lines: each total line followed by its classroom-based part.
const Line kResident[] = {
    {"A-1", "Total Kindergarten", "ELEM_REGSCHL_KINDER", "HIGH_REGSCHL_KINDER"},
    {"A-2", "Classroom-based ADA included in line A-1", "ADAClassEK", "ADAClassHK"},
    {"A-3", "Total Grades 1 - 3", "ELEM_REGSCHL_GRADE1TO3", "HIGH_REGSCHL_GRADE1TO3"},
    {"A-4", "Classroom-based ADA included in line A-3", "ADAClassE1to3", "ADAClassH1to3"},
    {"A-5", "Total Grades 4 - 6", "ELEM_REGSCHL_GRADE4TO6", "HIGH_REGSCHL_GRADE4TO6"},
    {"A-6", "Classroom-based ADA included in line A-5", "ADAClassE4to6", "ADAClassH4to6"},
    {"A-7", "Total Grades 7 - 8", "ELEM_REGSCHL_GRADE7TO8", "HIGH_REGSCHL_GRADE7TO8"},
    {"A-8", "Classroom-based ADA included in line A-7", "ADAClassE7to8", "ADAClassH7to8"},
    {"A-9", "Total Grades 9 - 12", "ELEM_REGSCHL_GRADE9TO12", "HIGH_REGSCHL_GRADE9TO12"},
    {"A-10", "Classroom-based ADA included in line A-9", "ADAClassE9to12", "ADAClassH9to12"},
    {"A-11", "Total Special Education - Special Day Class", "ELEM_SP_ED_SP_DAY_CLASS", "HIGH_SP_ED_SP_DAY_CLASS"},
    {"A-12", "Classroom-based ADA included in line A-11", "AdaSpEdDayClassE", "AdaSpEdDayClassH"},
    {"A-13", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", "ELEM_SP_ED_NONPUB_56366",
     "HIGH_SP_ED_NONPUB_56366"},
    {"A-14", "Classroom-based ADA included in line A-13", "AdaSpEdNps56366E", "AdaSpEdNps56366H"},
    {"A-15", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", "ELEM_SP_ED_NONPUB_56836",
     "HIGH_SP_ED_NONPUB_56836"},
    {"A-16", "Classroom-based ADA included in line A-15", "AdaSpEdNps56836E", "AdaSpEdNps56836H"},
    {"A-17", "Extended Year Special Education - Special Day Class", "SpDayElem", "SpDayHigh"},
    {"A-18", "Classroom-based ADA included in line A-17", "ClassSpDayElem", "ClassSpDayHigh"},
    {"A-19", "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]",
     "ExtYrNpNsElem", "ExtYrNpNsHigh"},
    {"A-20", "Classroom-based ADA included in line A-19", "ClassExtYrNpNsElem", "ClassExtYrNpNsHigh"},
    {"A-21", "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16]",
     "ExtYrNpNs1Elem", "ExtYrNpNs1High"},
    {"A-22", "Classroom-based ADA included in line A-21", "ClassExtYrNpNs1Elem", "ClassExtYrNpNs1High"},
};
// The two totals stand in the same order as each pair of kResident, the whole first and the
// classroom-based part second. With A-1 at 100, A-2 at 80, A-3 at 50, A-4 at 50 and the other
// lines zero, A-23 is 150 and A-24 is 130 in that column.
const Line kResidentTotals[] = {
    {"A-23", "ADA Totals", "ELEM_ADA_TOT", "HIGH_ADA_TOT"},
    {"A-24", "Classroom-based ADA Totals", "ClassTotElem", "ClassTotHigh"},
};
// Cumulative enrollment is not ADA and has no classroom-based part, so it is kept out of
// kResident. A single line in that table would upset its alternation of whole and part.
const Line kResidentEnrollment = {"A-25", "Grade 1-12 Cumulative Enrollment", "ELEM_GRADE1TO12_CUM_ENROLL",
                                  "HIGH_GRADE1TO12_CUM_ENROLL"};

// Lines, in the same pairs.
const Line kNonResident[] = {
    {"A-26", "Total Kindergarten (non-resident)", "NRES_ELEM_KINDER", "NRES_HIGH_KINDER"},
    {"A-27", "Classroom-based ADA included in line A-26", "AdaNonResClassEK", "AdaNonResClassHK"},
    {"A-28", "Total Grades 1 - 3 (non-resident)", "NRES_ELEM_GRADE1TO3", "NRES_HIGH_GRADE1TO3"},
    {"A-29", "Classroom-based ADA included in line A-28", "AdaNonResClassE1to3", "AdaNonResClassH1to3"},
    {"A-30", "Total Grades 4 - 6 (non-resident)", "NRES_ELEM_GRADE4TO6", "NRES_HIGH_GRADE4TO6"},
    {"A-31", "Classroom-based ADA included in line A-30", "AdaNonResClassE4to6", "AdaNonResClassH4to6"},
    {"A-32", "Total Grades 7 and 8 (non-resident)", "NRES_ELEM_GRADE7TO8", "NRES_HIGH_GRADE7TO8"},
    {"A-33", "Classroom-based ADA included in line A-32", "AdaNonResClassE7to8", "AdaNonResClassH7to8"},
    {"A-34", "Total Grades 9 - 12 (non-resident)", "NRES_ELEM_GRADE9TO12", "NRES_HIGH_GRADE9TO12"},
    {"A-35", "Classroom-based ADA included in line A-34", "AdaNonResClassE9to12", "AdaNonResClassH9to12"},
    {"A-36", "Total Special Education - Special Day Class (non-resident)", "TotSpEdSDCElem", "TotSpEdSDCHigh"},
    {"A-37", "Classroom-based ADA included in line A-36", "ClassTotSpEdSDCElem", "ClassTotSpEdSDCHigh"},
    {"A-38", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)] (non-resident)",
     "TotSpEdNPNS56366Elem", "TotSpEdNPNS56366High"},
    {"A-39", "Classroom-based ADA included in line A-38", "ClassTotSpEdNPNS56366Elem", "ClassTotSpEdNPNS56366High"},
    {"A-40", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16] (non-resident)",
     "TotSpEdNPNS56836Elem", "TotSpEdNPNS56836High"},
    {"A-41", "Classroom-based ADA included in line A-40", "ClassTotSpEdNPNS56836Elem", "ClassTotSpEdNPNS56836High"},
    {"A-42", "Extended Year Special Education - Special Day Class (non-resident)", "SpDayNRElem", "SpDayNRHigh"},
    {"A-43", "Classroom-based ADA included in line A-42", "ClassSpDayNRElem", "ClassSpDayNRHigh"},
    {"A-44", "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)] "
             "(non-resident)",
     "ExtYrNpNsNRElem", "ExtYrNpNsNRHigh"},
    {"A-45", "Classroom-based ADA included in line A-44", "ClassExtYrNpNsNRElem", "ClassExtYrNpNsNRHigh"},
    {"A-46", "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16] "
             "(non-resident)",
     "ExtYrNpNS1NRElem", "ExtYrNpNS1NRHigh"},
    {"A-47", "Classroom-based ADA included in line A-46", "ClassExtYrNpNS1NRElem", "ClassExtYrNpNS1NRHigh"},
};
// These cover the non-resident lines alone: no line listed in this file adds A-23 and A-48
// together.
const Line kNonResidentTotals[] = {
    {"A-48", "ADA Totals (non-resident)", "NRES_ELEM_ADA_TOT", "NRES_HIGH_ADA_TOT"},
    {"A-49", "Classroom-based ADA totals (non-resident)", "ClassTotNRElem", "ClassTotNRHigh"},
};
const Line kNonResidentEnrollment = {"A-50", "Grade 1-12 Cumulative Enrollment (non-resident)",
                                     "NRES_ELEM_GRADE1TO12_ENROLL", "NRES_HIGH_GRADE1TO12_ENROLL"};

// These lines have no classroom-based part, so each row is an addend of the total. A column name
// is a key and need not match its label: B-3 reads grades 2 - 9, yet its columns end in RET_7TO9.
const Line kHours[] = {
    {"B-1", "Grades K - 12 Core Instruction", "ELEM_SUMMERSCHL_GRADEK12_CORE", "HIGH_SUMMERSCHL_GRADEK12_CORE"},
    {"B-2", "Grades 7 - 12 Remedial Instruction", "ELEM_SUMMERSCHL_GRADE7TO12", "HIGH_SUMMERSCHL_GRADE7TO12"},
    {"B-3", "Grades 2 - 9 for Pupils Retained / Recommended for Retention", "ELEM_SUMMERSCHL_RET_7TO9",
     "HIGH_SUMMERSCHL_RET_7TO9"},
    {"B-4", "Grades 2 - 6 Pupils At Risk of Retention", "ELEM_SUMMERSCHL_RET_2TO6", "HIGH_SUMMERSCHL_RET_2TO6"},
    {"B-5", "Grades 2 - 6 Low STAR Score", "ELEM_SUMMERSCHL_STAR_2TO6", "HIGH_SUMMERSCHL_STAR_2TO6"},
    {"B-6", "Grades K - 4 Elementary Intensive Reading Program", "ELEM_SUMMERSCHL_INT_K4", "HIGH_SUMMERSCHL_INT_K4"},
    {"B-7", "Grades 7 - 8 Intensive Algebra Instruction Academies Program", "ELEM_SUMMERSCHL_7TO8_INT_PGM",
     "HIGH_SUMMERSCHL_7TO8_INT_PGM"},
};
// Held apart from kHours so that the total is not one of its own parts. With 10 hours on B-1, 5 on
// B-2 and none elsewhere, B-8 is 15.
const Line kHoursTotal = {"B-8", "Total Supplemental Instructional Hours", "ELEM_SUPPL_INS_HR_TOT",
                          "HIGH_SUPPL_INS_HR_TOT"};

} // namespace

// Charter revenue limit (form 41): the resident ADA of adds up to
// the A-23 totals and their classroom-based parts to A-24, the non-resident
// lines likewise to, the hours of B-1 to B-7 to B-8, column by
// column. Each track's ADA by grade span has its classroom-based part too; the
// day counts lie within a year, and a single-track school reports its days.
TableRules charterRevenueLimit()
{
    TableRules t;
    t.table = QStringLiteral("ATT_CS_RL");
    t.formNo = 41;
    // One pair of lists serves the whole form, so the checks at the end cover the resident and the
    // non-resident lines alike.
    QStringList values, classroomPairs;
    addSection(t, kResident, kResidentTotals, values, classroomPairs);
    // Passing values twice gathers both columns in one list; enrollment enters no total, so the
    // columns need not be kept apart.
    addLine(t, kResidentEnrollment, values, values);
    // Here the whole lines have even numbers and their parts odd ones, the reverse of the resident
    // section (A-26 with A-27, against A-1 with A-2). The place in the table tells them apart, not
    // the number.
    addSection(t, kNonResident, kNonResidentTotals, values, classroomPairs);
    addLine(t, kNonResidentEnrollment, values, values);
    addHours(t, kHours, kHoursTotal, values);

    // Day counts get a list of their own because they are held to the length of a year, a bound
    // that does not apply to ADA or hours.
    QStringList days;
    addDaysPage(t, days, values, classroomPairs);
    // The list arguments change places between these two calls: days comes before values above and
    // after it here. All are QStringList, so the compiler would not notice a swap.
    addCharterChecks(t, values, days, classroomPairs);
    return t;
}
