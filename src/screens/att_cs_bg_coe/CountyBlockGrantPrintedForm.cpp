/*
 * Derives the printed county block-grant form from the screen's description by copying it and
 * replacing the pages. All of part A and part B goes on one page as a run of headings and lines,
 * followed by a page for the days of operation. The column names repeat the screen's bindings by
 * hand, while the captions have their own wording, so a change of binding must be made in both
 * places.
 */
#include "screens/att_cs_bg_coe/CountyBlockGrantPrintedForm.h"

#include "screens/att_cs_bg_coe/AttCsBgCoeScreen.h"
#include "screens/charter/CharterPrintedLines.h"

namespace {

using namespace CharterPrintedLines;

// Part A: the regular lines with their columns as the form binds them, then
// three extended-year groups of ten lines, then the totals.
void addAda(ScreenPage& p)
{
    // Given to the first heading only; the extended-year headings below are made without column
    // titles.
    const QStringList columns = {QStringLiteral("Elementary"), QStringLiteral("High School")};
    p.items.push_back(heading(QStringLiteral("Regular Elementary and High School"), columns));
    // One column per line is filled and the other is an empty string, where the screen has a shut
    // box. A-3 and A-9 name the same columns as the screen's open boxes, Grades1to3High and
    // Grades9to12Elementary. The even entries also supply the captions of the extended-year
    // totals.
    const struct {
        const char* caption;
        const char* elementary;
        const char* high;
    } regular[] = {
        {"Total Kindergarten", "KindergartenElementary", ""},
        {"Classroom-based ADA reported in line A-1", "KClassRoomADAElem", ""},
        {"Total Grades 1 - 3", "Grades1to3High", ""},
        {"Classroom-based ADA reported in line A-3", "G1to3ClassRoomADAElem", ""},
        {"Total Grades 4 - 6", "Grades4to6Elementary", ""},
        {"Classroom-based ADA reported in line A-5", "G4to6ClassRoomADAElem", ""},
        {"Total Grades 7 - 8", "Grades7to8Elementary", ""},
        {"Classroom-based ADA reported in line A-7", "G7to8ClassRoomADAElem", ""},
        {"Total Grades 9 - 12", "", "Grades9to12Elementary"},
        {"Classroom-based ADA reported in line A-9", "", "G9to12ClassRoomADAHigh"},
    };
    for (int i = 0; i < 10; ++i)
        p.items.push_back(line(QStringLiteral("A-%1").arg(i + 1), QString::fromLatin1(regular[i].caption),
                               QString::fromLatin1(regular[i].elementary), QString::fromLatin1(regular[i].high)));
    const char* groups[] = {
        "Extended Year Special Education Special Day Class (Divisor 175 Days )",
        "Extended Year Special Education, Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]",
        "Extended Year Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16]"};
    // Joined with a group digit these give the column names, so they must stay equal to the stems
    // used by the screen's addSection.
    const char* stems[] = {"Kinder", "G1to3", "G4to6", "G7to8", "G9to12"};
    for (int group = 0; group < 3; ++group) {
        p.items.push_back(heading(QString::fromLatin1(groups[group])));
        for (int span = 0; span < 5; ++span) {
            // Each group takes ten numbers and each grade span two. Group 1, span 3 gives 11 + 10
            // + 6 = 27, so A-27 prints G7to83 and A-28 prints ClassG7to83.
            const int n = 11 + group * 10 + span * 2;
            // The groups count from 0 but the column suffixes from 2, hence group + 2.
            const QString total = QString::fromLatin1(stems[span]) + QString::number(group + 2);
            const QString classroom = QStringLiteral("Class") + total;
            // Only the last span, grades 9-12, prints in the high-school column.
            const bool high = span == 4;
            // span * 2 picks the total lines of the regular table and skips the classroom ones:
            // span 4 reads entry 8, "Total Grades 9 - 12".
            p.items.push_back(line(QStringLiteral("A-%1").arg(n), QString::fromLatin1(regular[span * 2].caption),
                                   high ? QString() : total,
                                   high ? total : QString()));
            p.items.push_back(line(QStringLiteral("A-%1").arg(n + 1),
                                   QStringLiteral("Classroom-based ADA reported in line A-%1").arg(n),
                                   high ? QString() : classroom, high ? classroom : QString()));
        }
    }
    // The captions spell out which lines are summed, but nothing is added up here: the line prints
    // the stored total columns.
    p.items.push_back(line(QStringLiteral("A-41"),
                           QStringLiteral("ADA Totals (Sum of A-1 through A-39 excluding classroom-based ADA lines)"),
                           QStringLiteral("ADATotalsElementary"), QStringLiteral("ADATotalshigh")));
    p.items.push_back(line(QStringLiteral("A-42"),
                           QStringLiteral("Classroom-based ADA Totals (Sum of A-2 through A-40 including only "
                                          "classroom-based ADA lines)"),
                           QStringLiteral("ClassTotElem"), QStringLiteral("ClassTotHigh")));
}

// Part B: the hours; B-7's columns are crossed as the form binds them.
void addHours(ScreenPage& p)
{
    p.items.push_back(heading(QStringLiteral("Supplemental Instructional Hours Summer School/Before School/After "
                                             "School/Saturday/Intersession"),
                              {QStringLiteral("Elementary"), QStringLiteral("High School")}));
    // B-4 to B-6 leave the high-school side empty, where the screen shows shut boxes.
    const struct {
        const char* caption;
        const char* elementary;
        const char* high;
    } hours[] = {
        {"Grades K - 12 Core Instruction", "GradesK12CoreInstructionElementary", "GradesK12CoreInstructionHigh"},
        {"Grades 7 - 12 Remedial Instruction", "Grades7to12RemedialInstructionElementary",
         "Grades7to12RemedialInstructionHigh"},
        {"Grades 2 - 9 for Pupils Retained/Recommended for Retention", "Grades7to9PupilsRetainedElementary",
         "Grades7to9PupilsRetainedHigh"},
        {"Grades 2 - 6 Pupils At Risk of Retention", "ELEM_SUMMERSCHL_RET_2TO6", ""},
        {"Grades 2 - 6 Low STAR Score", "ELEM_SUMMERSCHL_STAR_2TO6", ""},
        {"Grades 7 - 8 Intensive Algebra Instruction Academies Program",
         "Grades7to8IntensiveAlgebraInstructionAcademiesProgramElementary", ""},
        {"Total Supplemental Instructional Hours      (Sum of B-1 through B-6)",
         "TotalSupplementalInstructionalHoursHigh", "TotalSupplementalInstructionalHoursElementary"},
    };
    // The loop bound equals the number of entries above and must grow with them. kCount is passed
    // for the hours, where the ADA lines leave that argument at its default.
    for (int i = 0; i < 7; ++i)
        p.items.push_back(line(QStringLiteral("B-%1").arg(i + 1), QString::fromLatin1(hours[i].caption),
                               QString::fromLatin1(hours[i].elementary), QString::fromLatin1(hours[i].high), kCount));
}

} // namespace

namespace CountyBlockGrantPrintedForm {

// Built once on first use, which also builds the screen's description if that has not happened
// yet.
const ScreenDescription& description()
{
    static const ScreenDescription d = [] {
        // A copy, so the changes below don't reach the window. Table, form number and certificate
        // callback carry over unchanged from the screen.
        ScreenDescription s = AttCsBgCoeScreen::description();
        // The three calls append to the same page, so their order is the order of the items: cease
        // questions and date, part A, part B.
        ScreenPage main;
        addCeaseAndDate(main);
        addAda(main);
        addHours(main);
        s.pages = {main, daysPage(QStringLiteral("C"))};
        // Each part carries its own column titles; the days lines have none.
        s.grid.titles = {};
        s.grid.printedTitles = {};
        return s;
    }();
    return d;
}

} // namespace CountyBlockGrantPrintedForm
