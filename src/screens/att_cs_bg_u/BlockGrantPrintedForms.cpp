/*
 * Builds the descriptions of the block grant's printed forms, each one a copy of the entry
 * screen's description with another title and other pages. adaPages derives the ADA lines from a
 * field-name pattern and a small wording record, addHours lays out the supplemental hours, and
 * printed puts title and pages on the copy. Lines and pages are pushed in the order of their line
 * codes, so the order of the helper calls matters. Each public function builds its description on
 * the first call and hands out the same object from then on.
 */
#include "screens/att_cs_bg_u/BlockGrantPrintedForms.h"

#include "screens/att_cs_bg_u/AttCsBgUScreen.h"
#include "screens/charter/CharterPrintedLines.h"

namespace {

using namespace CharterPrintedLines;

// Works on a copy, so the entry screen keeps its own title and pages. Whatever is not replaced
// here, such as the column titles of the grid, carries over to the form; that is why hoursAndDays
// has to clear those titles afterwards.
ScreenDescription printed(const QString& title, std::vector<ScreenPage> pages)
{
    ScreenDescription d = AttCsBgUScreen::description();
    d.print.title = title;
    d.pages = std::move(pages);
    return d;
}

// The wording that differs between the resident and the non-resident form.
struct AdaWording {
    const char* title;
    // Follows "Total " in section A and stands alone as the caption of line B-7, so it must read
    // well in both places.
    const char* grades7to8;
    const char* lineA10; // the classroom-based line under A-9
};

// Section A, four groups of ten lines and the totals; section B, the NPS/LCI ADA.
std::vector<ScreenPage> adaPages(const AdaWording& w)
{
    ScreenPage a;
    // Listed in the order of the group numbers 1 to 4, which also end the field names; a heading
    // moved on its own would stand over another group's figures.
    const char* groups[] = {
        "Regular Elementary and High School",
        "Extended Year Special Education Special Day Class (Divisor 175 Days)",
        "Extended Year Special Education, Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)] (Divisor 175 Days)",
        "Extended Year Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16] (Divisor 175 Days)"};
    const QString grades7to8 = QString::fromLatin1(w.grades7to8);
    // Each span holds the stem of its field names and the column it belongs to. Kindergarten to
    // grade 8 go to the elementary column, grades 9 - 12 to the high school column, and the
    // opposite column gets an empty field name.
    const struct {
        const char* base;
        QString caption;
        bool high;
    } spans[] = {{"Kinder", QStringLiteral("Total Kindergarten"), false},
                 {"G1to3", QStringLiteral("Total Grades 1 - 3"), false},
                 {"G4to6", QStringLiteral("Total Grades 4 - 6"), false},
                 {"G7to8", QStringLiteral("Total ") + grades7to8, false},
                 {"G9to12", QStringLiteral("Total Grades 9 - 12"), true}};
    for (int group = 1; group <= 4; ++group) {
        a.items.push_back(heading(QString::fromLatin1(groups[group - 1])));
        for (int span = 0; span < 5; ++span) {
            // A span takes two lines and a group ten, so totals fall on odd numbers and their
            // classroom-based share on the even number after. Group 2 with span 3 gives 10 + 6 + 1
            // = 17: line A-17 shows G7to82 and line A-18 shows ClassG7to82.
            const int n = (group - 1) * 10 + span * 2 + 1;
            const QString base = QString::fromLatin1(spans[span].base);
            const QString total = base + QString::number(group);
            const QString classroom = QStringLiteral("Class") + total;
            QString classroomCaption = QStringLiteral("Classroom-based ADA reported in line A-%1").arg(n);
            // Only group 1 with the last span reaches 9, so line A-10 alone takes the form's own
            // wording; A-20, A-30 and A-40 keep the generated caption.
            if (n == 9)
                classroomCaption = QString::fromLatin1(w.lineA10);
            const bool high = spans[span].high;
            a.items.push_back(line(QStringLiteral("A-%1").arg(n), spans[span].caption, high ? QString() : total,
                                   high ? total : QString()));
            a.items.push_back(line(QStringLiteral("A-%1").arg(n + 1), classroomCaption, high ? QString() : classroom,
                                   high ? classroom : QString()));
        }
    }
    // The lines from here to A-43 lie outside the name pattern: their fields are spelled out, and
    // each line fills both columns.
    a.items.push_back(line(QStringLiteral("A-41"),
                           QStringLiteral("ADA Totals (Sum of A-1 through A-39 excluding classroom-based ADA lines)"),
                           QStringLiteral("RES_ELEM_ADA_TOT"), QStringLiteral("RES_HIGH_ADA_TOT")));
    a.items.push_back(line(QStringLiteral("A-42"),
                           QStringLiteral("Classroom-based ADA Totals (Sum of A-2 through A-40 including only "
                                          "Classroom-based ADA lines)"),
                           QStringLiteral("ClassTotElem"), QStringLiteral("ClassTotHigh")));
    // Enrollment counts pupils, so this line passes kCount, where the ADA lines above keep the
    // default format.
    a.items.push_back(line(QStringLiteral("A-43"),
                           QStringLiteral("Grade 1-12 Cumulative Enrollment Related to          the ADA Reported in "
                                          "Section A (A-3,A-5,A-7,A-9)"),
                           QStringLiteral("RES_ELEM_GRADE1TO12_ENROLL"), QStringLiteral("RES_HIGH_GRADE1TO12_ENROLL"),
                           kCount));

    ScreenPage b;
    b.items.push_back(heading(QStringLiteral("Special Ed-Nonpublic, Nonsectarian Schools/Licensed Children's "
                                             "Institutions ADA per E.C. 56836.16 reported in Section A")));
    // These field names follow no common pattern and are written out in full. The number in a
    // classroom name is that of the line it belongs to: ClassB6Elem goes on line B-6.
    const struct {
        const char* total;
        const char* classroom;
        QString caption;
        bool high;
    } rows[] = {{"RES_ELEM_SP_ED_KINDER", "ClassB2Elem", QStringLiteral("Kindergarten"), false},
                {"RES_ELEM_SP_ED_56836_1TO3", "ClassB4Elem", QStringLiteral("Grades 1 - 3"), false},
                {"RES_ELEM_SP_ED_56836_4TO6", "ClassB6Elem", QStringLiteral("Grades 4 - 6"), false},
                {"RES_ELEM_SP_ED_56836_7TO8", "ClassB8Elem", grades7to8, false},
                {"RES_HIGH_SP_ED_56836_9TO12", "ClassB10High", QStringLiteral("Grades 9 - 12"), true}};
    for (int i = 0; i < 5; ++i) {
        // The same pairing as in section A, without groups: i = 3 gives B-7 for the total and B-8
        // for the classroom-based share.
        const int n = i * 2 + 1;
        const QString total = QString::fromLatin1(rows[i].total);
        const QString classroom = QString::fromLatin1(rows[i].classroom);
        const bool high = rows[i].high;
        b.items.push_back(line(QStringLiteral("B-%1").arg(n), rows[i].caption, high ? QString() : total,
                               high ? total : QString()));
        b.items.push_back(line(QStringLiteral("B-%1").arg(n + 1),
                               QStringLiteral("Classroom-based ADA reported in line B-%1").arg(n),
                               high ? QString() : classroom, high ? classroom : QString()));
    }
    // Section A must stay in front of section B, as elementaryBlankPages appends its hours and
    // days pages behind these two.
    return {a, b};
}

ScreenDescription adaForm(const AdaWording& w)
{
    return printed(QString::fromLatin1(w.title), adaPages(w));
}

// The supplemental hours in the elementary and high school columns, under
// the heading given, with the line codes given (C-1 to C-7 on the printed
// page, other codes on the blank form).
void addHours(ScreenPage& page, const QString& headingText, const QStringList& codes)
{
    // The caller must give at least seven codes, one for each row of the table below, since the
    // loop indexes the list without checking its length.
    page.items.push_back(heading(headingText, {QStringLiteral("Elementary"), QStringLiteral("High School")}));
    const struct {
        const char* caption;
        const char* elementary;
        const char* high;
    } hours[] = {
        {"Grades K - 12 Core Instruction", "ELEM_SUMMERSCHL_GRADEK12_CORE", "HIGH_SUMMERSCHL_GRADEK12_CORE"},
        {"Grades 7 - 12 Remedial Instruction", "ELEM_SUMMERSCHL_GRADE7TO12", "HIGH_SUMMERSCHL_GRADE7TO12"},
        {"Grades 2 - 9 for Pupils Retained/Recommended for Retention", "ELEM_SUMMERSCHL_RET_7TO9",
         "HIGH_SUMMERSCHL_RET_7TO9"},
        {"Grades 2 - 6 Pupils at Risk of Retention", "ELEM_SUMMERSCHL_RET_2TO6", ""},
        {"Grades 2 - 6 Low STAR Score", "ELEM_SUMMERSCHL_STAR_2TO6", ""},
        {"Grades 7 - 8 Intensive Algebra Instruction Academies Program", "ELEM_SUMMERSCHL_7TO8_INT_PGM", ""},
        {"Total Supplemental Instructional Hours       (Sum of C-1 through C-6)", "ELEM_SUPPL_INS_HR_TOT",
         "HIGH_SUPPL_INS_HR_TOT"}};
    // Codes and rows are matched by position. Where the high school name is empty, as for the
    // grades 2 - 6 and 7 - 8 rows, the line has a field in the elementary column only.
    for (int i = 0; i < 7; ++i)
        page.items.push_back(line(codes[i], QString::fromLatin1(hours[i].caption),
                                  QString::fromLatin1(hours[i].elementary), QString::fromLatin1(hours[i].high), kCount));
}

// The cease question and the start date, the hours in the elementary and
// high school columns, then the days of a single-track school and the days
// and P-2 ADA of each track of a multi-track school.
std::vector<ScreenPage> hoursAndDaysPages()
{
    // The question and the date go in first, so that they stand above the hours on the same page.
    ScreenPage hours;
    addCeaseAndDate(hours);
    addHours(hours,
             QStringLiteral("Supplemental Instructional Hours  Summer School/Before School/After "
                            "School/Saturday/Intersession"),
             {QStringLiteral("C-1"), QStringLiteral("C-2"), QStringLiteral("C-3"), QStringLiteral("C-4"),
              QStringLiteral("C-5"), QStringLiteral("C-6"), QStringLiteral("C-7")});
    return {hours, daysPage(QStringLiteral("D"))};
}

// The blank form for elementary and high school districts: every line of the
// three printed pages on one body; the cease question without an answer box;
// the track ADA in whole numbers.
std::vector<ScreenPage> elementaryBlankPages()
{
    // adaPages does not read the title; elementaryBlank gives the title of this form to printed
    // directly.
    std::vector<ScreenPage> pages = adaPages({"", "Grades 7 - 8 ", "Classroom-based ADA reported in line A-9"});
    ScreenPage hours;
    hours.items.push_back(heading(QStringLiteral("Did the charter school cease operation during the current fiscal year?")));
    addStartDate(hours);
    // The same seven rows under the codes of the summary's lines: the low STAR score is C-6, the
    // algebra program C-8 and the total C-9, with C-5 and C-7 passed over.
    addHours(hours,
             QStringLiteral("Supplemental Instructional Hours - Summer School/Before School/After "
                            "School/Saturday/Intersession"),
             {QStringLiteral("C-1"), QStringLiteral("C-2"), QStringLiteral("C-3"), QStringLiteral("C-4"),
              QStringLiteral("C-6"), QStringLiteral("C-8"), QStringLiteral("C-9")});
    pages.push_back(hours);
    pages.push_back(daysPage(QStringLiteral("D"), kCount));
    return pages;
}

} // namespace

namespace BlockGrantPrintedForms {

const ScreenDescription& resident()
{
    // Built once, on the first call; the reference stays valid until the program ends. The
    // screen's description is copied at that moment, so a later change to it would not reach this
    // form.
    static const ScreenDescription d = adaForm({"Elementary and High School / NPS/LCI ADA - Resident",
                                                "Grades 7 and 8", "Classroom-based ADA reported in line A-9"});
    return d;
}

const ScreenDescription& nonResident()
{
    static const ScreenDescription d = adaForm({"Elementary and High School / NPS/LCI ADA - Non Resident",
                                                "Grades 7 - 8", "Classroom-based ADA reported in Line A-9"});
    return d;
}

const ScreenDescription& hoursAndDays()
{
    // The lambda runs once and lets the grid be changed before the result becomes the const
    // static.
    static const ScreenDescription d = [] {
        ScreenDescription s = printed(QStringLiteral("Supplemental and Days of Operation"), hoursAndDaysPages());
        // The hours carry their own column titles; the days lines have none.
        s.grid.titles = {};
        s.grid.printedTitles = {};
        return s;
    }();
    return d;
}

const ScreenDescription& elementaryBlank()
{
    // Goes to printed rather than through adaForm, because the body holds four pages here: the two
    // ADA sections, the hours and the days.
    static const ScreenDescription d = printed(QStringLiteral("Elementary and High School / NPS/LCI ADA"),
                                               elementaryBlankPages());
    return d;
}

} // namespace BlockGrantPrintedForms
