/*
 * Builds the description of the entry screen from constant tables: two pages come from rows listed
 * here and the third, the days page, from a shared builder. Each table row goes through lineOf,
 * which makes a line with two cells, elementary first and high school second, and the page
 * functions slip headings in between the lines. The whole is assembled once, on the first call of
 * description(), and each caller gets a reference to that same object. Tops are absolute, so a
 * line that is added or moved means adjusting the tops below it by hand.
 */
#include "screens/att_cs_rl/AttCsRlScreen.h"

#include "screens/charter/DaysPageDescription.h"
#include "screens/charter/PriorPeriodPrerequisite.h"
#include "screens/common/CountyPageSetup.h"

namespace {

using CountyPageSetup::page;

// A box of one column: its column (none: no box), whether it takes input and
// its tool tip where it is not the line's.
struct Box {
    // With no column the cell stays empty, yet lineOf still adds it, so the high-school box keeps
    // index 1.
    const char* column = nullptr;
    // A row writes {"HIGH_REGSCHL_KINDER", kShut} for a box that shows its column without taking
    // input; a row that leaves this out gets an entry box.
    bool open = true;
    // Without one the box takes the line's caption tip as lineOf has settled it. On A-36 the
    // elementary box names a tip without the colon, while the high-school box inherits the line's
    // tip with it.
    const char* tip = nullptr;
};

// A line of a page: code, caption, top, the elementary and high-school boxes,
// and where they differ from the usual the caption's tool tip, its height,
// the decimals and the digits.
struct Row {
    // Shown on the page and also compared as text: the page functions look for "A-17", "A-42" and
    // "B-8", so renaming one of these drops a heading or changes a digit count.
    const char* code;
    const char* caption;
    int top;
    Box elementary;
    Box high;
    // The members from here on have defaults, so a row can stop after its two boxes. A row that
    // sets a later one must fill those before it, as A-25 gives nullptr and 435 to reach its 0
    // decimals.
    const char* captionTip = nullptr;
    int captionHeight = 300;
    // Two decimals are for the ADA lines. The enrollment lines A-25 and A-50 set 0, and the hours
    // page sets 0 on its lines after lineOf has run.
    int decimals = 2;
    // Stays 0 in the tables here; the hours page writes its 7 or 10 straight into the cells.
    int digits = 0;
};

// The tables hold plain Latin-1 literals and become QString here, when a line is built. Callers
// test the optional pointers (tips and columns) before passing them in.
QString text(const char* s)
{
    return QString::fromLatin1(s);
}

// colonTips sets the default tip for a whole block of lines: true for the resident lines, false
// for the non-resident and the hours lines.
ScreenLine lineOf(const Row& r, bool colonTips)
{
    ScreenLine l;
    l.code = text(r.code);
    l.caption = text(r.caption);
    // Three sources in this order: the row's own tip, the caption with a colon, the bare caption.
    // So A-1 gets "Total Kindergarten:", A-26 its given "Kindergarten :", and A-27 its caption
    // unchanged.
    l.captionTip = r.captionTip ? text(r.captionTip) : colonTips ? l.caption + QLatin1Char(':') : l.caption;
    l.top = r.top;
    l.decimals = r.decimals;
    l.captionHeight = r.captionHeight;
    // Both arrays run elementary, then high school. The left positions in description() and the
    // cells[0] and cells[1] of the hours page count on that order.
    const Box* boxes[] = {&r.elementary, &r.high};
    const char* sides[] = {"elem", "high"};
    for (int i = 0; i < 2; ++i) {
        ScreenCell c;
        if (boxes[i]->column) {
            c.column = text(boxes[i]->column);
            // The side stays in the tag of a shut box too: on A-1 the elementary box is tagged
            // "elem" and the high-school box "disabled;high".
            c.tag = boxes[i]->open ? text(sides[i]) : QStringLiteral("disabled;") + text(sides[i]);
            // Reads the caption tip settled above, so that assignment has to stay ahead of this
            // loop.
            c.toolTip = boxes[i]->tip ? text(boxes[i]->tip) : l.captionTip;
            c.digits = r.digits;
        }
        // Stands outside the test for a column, so a line has exactly two cells whatever its row
        // names.
        l.cells.push_back(c);
    }
    return l;
}

// With tip set, the caption doubles as the heading's tool tip; otherwise the tool tip is left as
// ScreenHeading starts it.
ScreenHeading heading(const char* caption, int top, int width = 6000, int height = 300, bool tip = false)
{
    ScreenHeading h;
    h.caption = text(caption);
    h.top = top;
    h.width = width;
    h.height = height;
    if (tip)
        h.toolTip = h.caption;
    return h;
}

// Fills Box::open in the tables, where a bare false would not say what it shuts.
constexpr bool kShut = false;

// Page 1: the first-year and cease block stands above the column titles.
ScreenPage adaPage()
{
    ScreenPage p = page("ctlATT_CS_RL_11", "ctlATT_CS_RL_1", "Elementary and High School", 72, 23865);
    // The window's rules put the questions at tops 120, 360 and 600, so the column titles begin
    // below them, level with the resident heading.
    p.titleTop = 900;
    // Kindergarten to grade 8 shut the high-school box and grades 9 - 12 the elementary one; A-11
    // to A-22 and A-25 open both, and the totals A-23 and A-24 shut both. A shut box still names
    // its column, as it shows the row's value.
    static const Row resident[] = {
        {"A-1", "Total Kindergarten", 1200, {"ELEM_REGSCHL_KINDER"}, {"HIGH_REGSCHL_KINDER", kShut}},
        {"A-2", "Classroom-based ADA included in line A-1", 1620, {"ADAClassEK"}, {"ADAClassHK", kShut}},
        {"A-3", "Total Grades 1 - 3", 2040, {"ELEM_REGSCHL_GRADE1TO3"}, {"HIGH_REGSCHL_GRADE1TO3", kShut}},
        {"A-4", "Classroom-based ADA included in line A-3", 2460, {"ADAClassE1to3"}, {"ADAClassH1to3", kShut}},
        {"A-5", "Total Grades 4 - 6", 2880, {"ELEM_REGSCHL_GRADE4TO6"}, {"HIGH_REGSCHL_GRADE4TO6", kShut}},
        {"A-6", "Classroom-based ADA included in line A-5", 3300, {"ADAClassE4to6"}, {"ADAClassH4to6", kShut}},
        {"A-7", "Total Grades 7 - 8", 3720, {"ELEM_REGSCHL_GRADE7TO8"}, {"HIGH_REGSCHL_GRADE7TO8", kShut}},
        {"A-8", "Classroom-based ADA included in line A-7", 4140, {"ADAClassE7to8"}, {"ADAClassH7to8", kShut}},
        {"A-9", "Total Grades 9 - 12", 4560, {"ELEM_REGSCHL_GRADE9TO12", kShut}, {"HIGH_REGSCHL_GRADE9TO12"}},
        {"A-10", "Classroom-based ADA included in line A-9", 4980, {"ADAClassE9to12", kShut}, {"ADAClassH9to12"}},
        {"A-11", "Total Special Education - Special Day Class", 5400, {"ELEM_SP_ED_SP_DAY_CLASS"},
         {"HIGH_SP_ED_SP_DAY_CLASS"}},
        {"A-12", "Classroom-based ADA included in line A-11", 5820, {"AdaSpEdDayClassE"}, {"AdaSpEdDayClassH"}},
        {"A-13", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", 6240,
         {"ELEM_SP_ED_NONPUB_56366"}, {"HIGH_SP_ED_NONPUB_56366"}},
        {"A-14", "Classroom-based ADA included in line A-13", 6660, {"AdaSpEdNps56366E"}, {"AdaSpEdNps56366H"}},
        {"A-15", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", 7080,
         {"ELEM_SP_ED_NONPUB_56836"}, {"HIGH_SP_ED_NONPUB_56836"}},
        {"A-16", "Classroom-based ADA included in line A-15", 7440, {"AdaSpEdNps56836E"}, {"AdaSpEdNps56836H"}},
        {"A-17", "Extended Year Special Education - Special Day Class", 8160, {"SpDayElem"}, {"SpDayHigh"}},
        {"A-18", "Classroom-based  ADA included in line A-17", 8580, {"ClassSpDayElem"}, {"ClassSpDayHigh"}},
        {"A-19", "Extended Year Program, Special Eucation, Nonpublic, Nonsectarian Schools [E.C.56366 (a)(7)]", 9000,
         {"ExtYrNpNsElem"}, {"ExtYrNpNsHigh"}, nullptr, 435},
        {"A-20", "Classroom-based ADA included in line A-19", 9540, {"ClassExtYrNpNsElem"}, {"ClassExtYrNpNsHigh"}},
        {"A-21", "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16]", 9960,
         {"ExtYrNpNs1Elem"}, {"ExtYrNpNs1High"}, nullptr, 435},
        {"A-22", "Classroom-based ADA included in line A-21", 10500, {"ClassExtYrNpNs1Elem"}, {"ClassExtYrNpNs1High"}},
        {"A-23", "ADA Totals", 10920, {"ELEM_ADA_TOT", kShut}, {"HIGH_ADA_TOT", kShut}},
        {"A-24", "Classroom-based ADA Totals", 11280, {"ClassTotElem", kShut}, {"ClassTotHigh", kShut}},
        {"A-25", "Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A", 11640,
         {"ELEM_GRADE1TO12_CUM_ENROLL"}, {"HIGH_GRADE1TO12_CUM_ENROLL"}, nullptr, 435, 0},
    };
    // The non-resident lines name their tool tips where they do not repeat the caption.
    static const Row nonResident[] = {
        {"A-26", "Total Kindergarten ", 12240, {"NRES_ELEM_KINDER"}, {"NRES_HIGH_KINDER", kShut}, "Kindergarten :"},
        {"A-27", "Classroom-based ADA included in line A-26", 12660, {"AdaNonResClassEK"},
         {"AdaNonResClassHK", kShut}},
        {"A-28", "Total Grades 1 - 3 ", 13080, {"NRES_ELEM_GRADE1TO3"}, {"NRES_HIGH_GRADE1TO3", kShut},
         "Grades 1 - 3 :"},
        {"A-29", "Classroom-based ADA included in line A-28", 13500, {"AdaNonResClassE1to3"},
         {"AdaNonResClassH1to3", kShut}},
        {"A-30", "Total Grades 4 - 6 ", 13920, {"NRES_ELEM_GRADE4TO6"}, {"NRES_HIGH_GRADE4TO6", kShut},
         "Grades 4 - 6 :"},
        {"A-31", "Classroom-based ADA included in line A-30", 14340, {"AdaNonResClassE4to6"},
         {"AdaNonResClassH4to6", kShut}},
        {"A-32", "Total Grades 7 and 8", 14760, {"NRES_ELEM_GRADE7TO8"},
         {"NRES_HIGH_GRADE7TO8", kShut, "Grades 7 and 8 :"}, "Grades 7 and 8:"},
        {"A-33", "Classroom-based ADA included in line A-32", 15180, {"AdaNonResClassE7to8"},
         {"AdaNonResClassH7to8", kShut}},
        {"A-34", "Total Grades 9 - 12 ", 15600, {"NRES_ELEM_GRADE9TO12", kShut}, {"NRES_HIGH_GRADE9TO12"},
         "Grades 9 - 12 :"},
        {"A-35", "Classroom-based ADA included in line A-34", 16020, {"AdaNonResClassE9to12", kShut},
         {"AdaNonResClassH9to12"}},
        {"A-36", "Total Special Education - Special Day Class", 16560,
         {"TotSpEdSDCElem", true, "Total Special Education - Special Day Class"}, {"TotSpEdSDCHigh"},
         "Total Special Education - Special Day Class:"},
        {"A-37", "Classroom-based ADA included in line A-36", 16980, {"ClassTotSpEdSDCElem"},
         {"ClassTotSpEdSDCHigh"}},
        {"A-38", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", 17400,
         {"TotSpEdNPNS56366Elem"}, {"TotSpEdNPNS56366High"}},
        {"A-39", "Classroom-based ADA included in line A-38", 17820, {"ClassTotSpEdNPNS56366Elem"},
         {"ClassTotSpEdNPNS56366High"}},
        {"A-40", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", 18240,
         {"TotSpEdNPNS56836Elem"}, {"TotSpEdNPNS56836High"}},
        {"A-41", "Classroom-based ADA included in line A-40", 18600, {"ClassTotSpEdNPNS56836Elem"},
         {"ClassTotSpEdNPNS56836High"}},
        {"A-42", "Extended Year Special Education - Special Day Class", 19320, {"SpDayNRElem"}, {"SpDayNRHigh"},
         "Extended Year Special Education - Special Day Class:"},
        {"A-43", "Classroom-based  ADA included in line A-42", 19740, {"ClassSpDayNRElem"}, {"ClassSpDayNRHigh"}},
        {"A-44", "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C.56366 (a)(7)]",
         20160, {"ExtYrNpNsNRElem"}, {"ExtYrNpNsNRHigh"}, nullptr, 435},
        {"A-45", "Classroom-based ADA included in line A-44", 20700, {"ClassExtYrNpNsNRElem"},
         {"ClassExtYrNpNsNRHigh"}},
        {"A-46", "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16]", 21120,
         {"ExtYrNpNS1NRElem"}, {"ExtYrNpNS1NRHigh"}, nullptr, 435},
        {"A-47", "Classroom-based ADA included in line A-46", 21660,
         {"ClassExtYrNpNS1NRElem", true, "Classroom-based ADA included in line A-46:"},
         {"ClassExtYrNpNS1NRHigh", true, "Classroom-based ADA included in line A-46:"}},
        {"A-48", "ADA Totals", 22080, {"NRES_ELEM_ADA_TOT", kShut}, {"NRES_HIGH_ADA_TOT", kShut}, "ADA Totals:"},
        {"A-49", "Classroom-based ADA totals", 22560, {"ClassTotNRElem", kShut}, {"ClassTotNRHigh", kShut},
         "Classroom-based ADA totals:"},
        {"A-50", "Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A", 23100,
         {"NRES_ELEM_GRADE1TO12_ENROLL"}, {"NRES_HIGH_GRADE1TO12_ENROLL"}, nullptr, 300, 0},
    };
    p.items.push_back(heading("Regular Elementary and High School - Resident", 900));
    for (const Row& r : resident) {
        // The subheading is not a row of the table, so it is slipped in ahead of A-17: its top of
        // 7755 falls between A-16 at 7440 and A-17 at 8160.
        if (QLatin1String(r.code) == QLatin1String("A-17"))
            p.items.push_back(heading("Extended Year ADA (Divisor 175)", 7755));
        p.items.push_back(lineOf(r, true));
    }
    p.items.push_back(heading("Regular Elementary and High School - Non-Resident", 12000));
    for (const Row& r : nonResident) {
        // The same subheading for the second block, at 18960 between A-41 at 18600 and A-42 at
        // 19320.
        if (QLatin1String(r.code) == QLatin1String("A-42"))
            p.items.push_back(heading("Extended Year ADA (Divisor 175)", 18960));
        // No colon is added here: rows that want one in the tip write it themselves, as A-48 does
        // with "ADA Totals:".
        p.items.push_back(lineOf(r, false));
    }
    return p;
}

// Page 2: the hours, whole numbers; lines B-6 to B-8 and the high-school
// B-4 and B-5 only show the row's values.
ScreenPage hoursPage()
{
    ScreenPage p = page("ctlATT_CS_RL_22", "ctlATT_CS_RL_2", "Supplemental Instructional Hours", 73, 6780);
    // The compiler joins the two literals into one caption. It is the one heading of these pages
    // that repeats itself as a tool tip, and it takes a height of 480 where the others take 300.
    p.items.push_back(heading("Supplemental Instruction Hours - Summer School/Before School/After School/Saturday/"
                              "Intersession",
                              660, 6435, 480, true));
    // Shared by the caption and both boxes of B-3. The static table keeps the pointer after the
    // function returns, which holds because a string literal lives as long as the program.
    const char* retained = "Grades 2 - 9 for Pupils Retained / Recommended for Retention:";
    static const Row rows[] = {
        {"B-1", "Grades K - 12 Core Instruction", 1380, {"ELEM_SUMMERSCHL_GRADEK12_CORE"},
         {"HIGH_SUMMERSCHL_GRADEK12_CORE"}},
        {"B-2", "Grades 7 - 12 Remedial Instruction", 1800, {"ELEM_SUMMERSCHL_GRADE7TO12"},
         {"HIGH_SUMMERSCHL_GRADE7TO12"}},
        {"B-3", "Grades 2 - 9 for Pupils Retained / Recommended for Retention", 2220,
         {"ELEM_SUMMERSCHL_RET_7TO9", true, retained}, {"HIGH_SUMMERSCHL_RET_7TO9", true, retained}, retained},
        {"B-4", "Grades 2 - 6 Pupils At Risk of Retention", 2640, {"ELEM_SUMMERSCHL_RET_2TO6"},
         {"HIGH_SUMMERSCHL_RET_2TO6", kShut}},
        {"B-5", "Grades 2 - 6 Low STAR Score", 3120, {"ELEM_SUMMERSCHL_STAR_2TO6"},
         {"HIGH_SUMMERSCHL_STAR_2TO6", kShut}},
        {"B-6", "Grades K - 4 Elementary Intensive Reading Program", 3600, {"ELEM_SUMMERSCHL_INT_K4", kShut},
         {"HIGH_SUMMERSCHL_INT_K4", kShut}},
        {"B-7", "Grades 7 - 8 Intensive Algebra Instruction Academies Program", 4020,
         {"ELEM_SUMMERSCHL_7TO8_INT_PGM", kShut}, {"HIGH_SUMMERSCHL_7TO8_INT_PGM", kShut}},
        {"B-8", "Total Supplemental Instructional Hours", 4560, {"ELEM_SUPPL_INS_HR_TOT", kShut},
         {"HIGH_SUPPL_INS_HR_TOT", kShut}},
    };
    for (const Row& r : rows) {
        ScreenLine l = lineOf(r, false);
        // Replaces the default of 2 from Row, so the rows above need not fill in a tip and a
        // height just to reach the decimals.
        l.decimals = 0;
        // The entry boxes and the elementary B-6 and B-7 take 7 digits, the other display boxes 10.
        const bool elementaryTotal = l.code == QLatin1String("B-8");
        // B-6 and B-7 are shut on this side but keep 7 digits, so the choice goes by the line's
        // code and not by whether the box is open.
        l.cells[0].digits = elementaryTotal ? 10 : 7;
        // This side does go by the box: B-1 to B-3 are open and take 7, B-4 to B-8 are shut and
        // take 10.
        l.cells[1].digits = l.cells[1].startsEnabled(false) ? 7 : 10;
        p.items.push_back(l);
    }
    return p;
}

} // namespace

namespace AttCsRlScreen {

const ScreenDescription& description()
{
    // The lambda runs on the first call and C++ guards that initialization against concurrent
    // callers. The object then lives until the program ends, so a window may keep the reference.
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("ATT_CS_RL");
        s.formNo = 41;
        s.windowName = QStringLiteral("frmATT_CS_RL");
        s.captionWithSchool = true;
        // One left per cell, in lineOf's order: elementary boxes at 6825 and high-school boxes at
        // 8445, with the line codes ahead of both at 6105.
        s.grid.boxLefts = {6825, 8445};
        s.grid.codeLeft = 6105;
        s.pages = {adaPage(), hoursPage(),
                   DaysPageDescription::page(QStringLiteral("ctlATT_CS_RL_33"), QStringLiteral("ctlATT_CS_RL_3"), 74)};
        // A check apart from RevenueLimitRules::refusal, which the window passes to its base class
        // among the charter rules.
        s.checkRefusal = &PriorPeriodPrerequisite::refusal;
        s.printsUnsaved = true;
        return s;
    }();
    return d;
}

} // namespace AttCsRlScreen
