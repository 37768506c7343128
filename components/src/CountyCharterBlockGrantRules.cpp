/*
 * Builds the rules of form 49 on table AttCsBgCoe from static tables of lines, which pair each
 * form line with the column behind its elementary box and the one behind its high-school box.
 * countyCharterBlockGrant passes them to the RuleLines.h helpers together with shared name lists,
 * and adds the checks last. The column names are also a contract with batchTableRules, which puts
 * some of them together from a stem and a section number: G1to3 and section 2 give G1to32. A
 * column renamed here must therefore be renamed there too.
 */
#include "CountyCharterBlockGrantRules.h"

#include "RuleLines.h"

namespace {

// Lines, each total line followed by its classroom-based part, as
// the columns stand on the form: some carry the other column's word in their
// names.
const Line kAda[] = {
    {"A-1", "Total Kindergarten", "KindergartenElementary", "KindergartenHigh"},
    {"A-2", "Classroom-based ADA included in line A-1", "KClassRoomADAElem", "KClassRoomADAHigh"},
    {"A-3", "Total Grades 1 - 3", "Grades1to3High", "Grades1to3Elementary"},
    {"A-4", "Classroom-based ADA included in line A-3", "G1to3ClassRoomADAElem", "G1to3ClassRoomADAHigh"},
    {"A-5", "Total Grades 4 - 6", "Grades4to6Elementary", "Grades4to6High"},
    {"A-6", "Classroom-based ADA included in line A-5", "G4to6ClassRoomADAElem", "G4to6ClassRoomADAHigh"},
    {"A-7", "Total Grades 7 - 8", "Grades7to8Elementary", "Grades7to8High"},
    {"A-8", "Classroom-based ADA included in line A-7", "G7to8ClassRoomADAElem", "G7to8ClassRoomADAHigh"},
    {"A-9", "Total Grades 9 - 12", "Grades9to12High", "Grades9to12Elementary"},
    {"A-10", "Classroom-based ADA included in line A-9", "G9to12ClassRoomADAElem", "G9to12ClassRoomADAHigh"},
    {"A-11", "Extended Year Special Day Class, Kindergarten", "Kinder2", nullptr},
    {"A-12", "Classroom-based ADA included in line A-11", "ClassKinder2", nullptr},
    {"A-13", "Extended Year Special Day Class, Grades 1 - 3", "G1to32", nullptr},
    {"A-14", "Classroom-based ADA included in line A-13", "ClassG1to32", nullptr},
    {"A-15", "Extended Year Special Day Class, Grades 4 - 6", "G4to62", nullptr},
    {"A-16", "Classroom-based ADA included in line A-15", "ClassG4to62", nullptr},
    {"A-17", "Extended Year Special Day Class, Grades 7 - 8", "G7to82", nullptr},
    {"A-18", "Classroom-based ADA included in line A-17", "ClassG7to82", nullptr},
    {"A-19", "Extended Year Special Day Class, Grades 9 - 12", nullptr, "G9to122"},
    {"A-20", "Classroom-based ADA included in line A-19", nullptr, "ClassG9to122"},
    {"A-21", "Extended Year Nonpublic Schools [56366], Kindergarten", "Kinder3", nullptr},
    {"A-22", "Classroom-based ADA included in line A-21", "ClassKinder3", nullptr},
    {"A-23", "Extended Year Nonpublic Schools [56366], Grades 1 - 3", "G1to33", nullptr},
    {"A-24", "Classroom-based ADA included in line A-23", "ClassG1to33", nullptr},
    {"A-25", "Extended Year Nonpublic Schools [56366], Grades 4 - 6", "G4to63", nullptr},
    {"A-26", "Classroom-based ADA included in line A-25", "ClassG4to63", nullptr},
    {"A-27", "Extended Year Nonpublic Schools [56366], Grades 7 and 8", "G7to83", nullptr},
    {"A-28", "Classroom-based ADA included in line A-27", "ClassG7to83", nullptr},
    {"A-29", "Extended Year Nonpublic Schools [56366], Grades 9 - 12", nullptr, "G9to123"},
    {"A-30", "Classroom-based ADA included in line A-29", nullptr, "ClassG9to123"},
    {"A-31", "Extended Year Nonpublic Schools [56836.16], Kindergarten", "Kinder4", nullptr},
    {"A-32", "Classroom-based ADA included in line A-31", "ClassKinder4", nullptr},
    {"A-33", "Extended Year Nonpublic Schools [56836.16], Grades 1 - 3", "G1to34", nullptr},
    {"A-34", "Classroom-based ADA included in line A-33", "ClassG1to34", nullptr},
    {"A-35", "Extended Year Nonpublic Schools [56836.16], Grades 4 - 6", "G4to64", nullptr},
    {"A-36", "Classroom-based ADA included in line A-35", "ClassG4to64", nullptr},
    {"A-37", "Extended Year Nonpublic Schools [56836.16], Grades 7 - 8", "G7to84", nullptr},
    {"A-38", "Classroom-based ADA included in line A-37", "ClassG7to84", nullptr},
    {"A-39", "Extended Year Nonpublic Schools [56836.16], Grades 9 - 12", nullptr, "G9to124"},
    {"A-40", "Classroom-based ADA included in line A-39", nullptr, "ClassG9to124"},
};
// Each total follows the boxes and not the words in the column names. With KindergartenElementary
// at 10, Grades1to3High at 20 and the other elementary boxes zero, ADATotalsElementary is 30. The
// lower-case h of ADATotalshigh is part of the name as used here.
const Line kAdaTotals[] = {
    {"A-41", "ADA Totals", "ADATotalsElementary", "ADATotalshigh"},
    {"A-42", "Classroom-based ADA Totals", "ClassTotElem", "ClassTotHigh"},
};

// Unlike form 41, this form has no line for the K - 4 reading program, so the algebra line is B-6
// and the total is B-7.
const Line kHours[] = {
    {"B-1", "Grades K - 12 Core Instruction", "GradesK12CoreInstructionElementary", "GradesK12CoreInstructionHigh"},
    {"B-2", "Grades 7 - 12 Remedial Instruction", "Grades7to12RemedialInstructionElementary",
     "Grades7to12RemedialInstructionHigh"},
    {"B-3", "Grades 2 - 9 for Pupils Retained/Recommended for Retention", "Grades7to9PupilsRetainedElementary",
     "Grades7to9PupilsRetainedHigh"},
    {"B-4", "Grades 2 - 6 Pupils At Risk of Retention", "ELEM_SUMMERSCHL_RET_2TO6", "HIGH_SUMMERSCHL_RET_2TO6"},
    {"B-5", "Grades 2 - 6 Low STAR Score", "ELEM_SUMMERSCHL_STAR_2TO6", "HIGH_SUMMERSCHL_STAR_2TO6"},
    {"B-6", "Grades 7 - 8 Intensive Algebra Instruction Academies Program",
     "Grades7to8IntensiveAlgebraInstructionAcademiesProgramElementary",
     "Grades7to8IntensiveAlgebraInstructionAcademiesProgramHigh"},
};
// The elementary column's total is stored as the high-school one and the other way round.
const Line kHoursTotal = {"B-7", "Total Supplemental Instructional Hours", "TotalSupplementalInstructionalHoursHigh",
                          "TotalSupplementalInstructionalHoursElementary"};

} // namespace

// County charter block grant (form 49): the ADA of adds up to the
// A-41 totals and their classroom-based parts to A-42, column by column as
// the boxes stand; the hours of B-1 to B-6 to B-7. The tracks and the checks
// are those of the revenue-limit form.
TableRules countyCharterBlockGrant()
{
    TableRules t;
    t.table = QStringLiteral("AttCsBgCoe");
    t.formNo = 49;
    QStringList values, classroomPairs;
    // From A-11 on, a line has only one box: elementary up to grade 8, high school for grades 9 -
    // 12. A whole line and its classroom-based part leave the same box null, so a pair is either
    // complete or absent in a column. A new line must keep to this.
    addSection(t, kAda, kAdaTotals, values, classroomPairs);
    // The totals cross over: with GradesK12CoreInstructionElementary at 30,
    // GradesK12CoreInstructionHigh at 12 and the other lines zero,
    // TotalSupplementalInstructionalHoursHigh is 30 and
    // TotalSupplementalInstructionalHoursElementary is 12. Putting the two names of kHoursTotal in
    // their usual order would compare each sum with the wrong column.
    addHours(t, kHours, kHoursTotal, values);

    QStringList days;
    // The tracks have classroom-based parts as well, so classroomPairs goes in here before the
    // checks take it.
    addDaysPage(t, days, values, classroomPairs);
    // Keep this after the calls above, since it takes the lists they were given. Note that values
    // now stands before days.
    addCharterChecks(t, values, days, classroomPairs);
    return t;
}
