/*
 * Describes the entry screen of form 55 as data: four pages of headings and lines, and the
 * callbacks for certificate, deletion and printing. The first three pages turn small tables of
 * rows into lines through lineOf, then adjust single cells before adding the line to the page. The
 * days page gets its lines from daysLines, which matches the track columns of
 * ScicsTrackRows::programs with captions by position, and the printed form reads the same list.
 * The description is assembled on the first call and shared from then on.
 */
#include "screens/scics/SciCsScreen.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "framework/CountyCharterCertKeys.h"
#include "framework/LeaKey.h"
#include "screens/charter/DaysPageDescription.h"
#include "screens/common/CountyPageSetup.h"
#include "screens/scics/PrintSciCs.h"
#include "screens/scics/ScicsTrackRows.h"

namespace {

using CountyPageSetup::heading;
using CountyPageSetup::page;

// Copies the characters into a QString, so the result does not depend on the source buffer staying
// alive.
QString text(const char* s)
{
    return QString::fromLatin1(s);
}

// Used as a Box's second value for a box that has a column but takes no input.
constexpr bool kShut = false;

// A box of a line: its column (none: no box), whether it takes input, a
// placeholder's name where the line has no value in the column.
struct Box {
    // lineOf tests this pointer for null, not the text for emptiness, and a column wins over a
    // placeholder.
    const char* column = nullptr;
    bool open = true;
    // Read when the column is null. A box with neither still yields a cell, with no column and no
    // tag.
    const char* placeholder = nullptr;
};

// A line: code, caption, top, its two boxes, whether its tool tips end in
// ":", and the caption's height where it wraps.
struct Row {
    // These pointers are borrowed. They have to stay valid until lineOf has copied their text,
    // which matters in rocpPage, where they point into local byte arrays.
    const char* code;
    const char* caption;
    int top;
    Box elementary;
    Box high;
    bool colon = false;
    // The tables fill the fields by position, so a row that sets this height must state the colon
    // flag first, as A-7 does with false, 480.
    int captionHeight = 300;
};

// Turns a table row into a line with exactly two cells, elementary first and high school second.
// Callers rely on this when they index cells[0] and cells[1] unchecked.
ScreenLine lineOf(const Row& r, int decimals)
{
    ScreenLine l;
    l.code = text(r.code);
    l.caption = text(r.caption);
    // The colon goes into the tip and not the caption: A-1 shows "County School Tuition Fund" and
    // its tip ends in "Fund:".
    l.captionTip = r.colon ? l.caption + QLatin1Char(':') : l.caption;
    l.top = r.top;
    l.decimals = decimals;
    l.captionHeight = r.captionHeight;
    // The two arrays run in parallel, so index 0 must stay elementary and index 1 high school in
    // both.
    const Box* boxes[] = {&r.elementary, &r.high};
    const QString sides[] = {QStringLiteral("elem"), QStringLiteral("high")};
    for (int i = 0; i < 2; ++i) {
        ScreenCell c;
        if (boxes[i]->column) {
            c.column = text(boxes[i]->column);
            // The side comes first in the tag of a shut box, as in "elem;disabled" for A-15, while
            // a placeholder puts it last, as in "disabled;high" for C-4. Code that reads these
            // tags has to allow for both orders.
            c.tag = boxes[i]->open ? sides[i] : sides[i] + QStringLiteral(";disabled");
            c.toolTip = l.captionTip;
        } else if (boxes[i]->placeholder) {
            c.placeholder = text(boxes[i]->placeholder);
            c.tag = QStringLiteral("disabled;") + sides[i];
        }
        l.cells.push_back(c);
    }
    return l;
}

// The district types that shut a column of page 1: "Elem" the high-school
// column, "high" the elementary one, each compared exactly.
BoxRule columnOfDistrictType(const ScreenPage& p)
{
    // The names are gathered once, while the page is being built. Cells without a column are left
    // out, as there is nothing to shut.
    QStringList elementary, high;
    for (const ScreenLine* l : p.lines()) {
        if (!l->cells[0].column.isEmpty())
            elementary << l->cells[0].column;
        if (!l->cells[1].column.isEmpty())
            high << l->cells[1].column;
    }
    // The lists are captured by value because the rule is called long after the locals here are
    // gone. A district type other than the two gives an empty list, so the rule shuts nothing.
    return [elementary, high](const clsGlobalParam& screen, Database&) {
        if (screen.DistrictType == QLatin1String("Elem"))
            return high;
        if (screen.DistrictType == QLatin1String("high"))
            return elementary;
        return QStringList();
    };
}

// Page 1: the cease and first-year questions above the program lines A-1 to
// A-34, each followed by the classroom-based ADA it includes
// are pupil hours. The elementary boxes of take no input.
ScreenPage adaPage()
{
    // The items are pushed from top to bottom, and each table carries its own tops, so a new line
    // means moving the tops of those below it. The surface height given here has to reach past the
    // last line, now at 18360.
    ScreenPage p = page("ctlSciCs_11", "ctlSciCs_1", "Elementary and High School", 190, 19260);
    p.blankBeforeParenthesis = true;
    p.titleTop = 1500;
    p.items.push_back(heading("Elementary and High School (Use divisors 70/135/175)", 1740));
    // The values stand in the order code, caption, top, elementary box, high-school box, colon,
    // caption height. Leaving out the last two gives no colon and a height of 300, enough for
    // captions that do not wrap.
    const Row programs[] = {
        {"A-1", "County School Tuition Fund", 2100, {"CountySchoolTuitionFundElementary"},
         {"CountySchoolTuitionFundHigh"}, true},
        {"A-2", "Classroom-based ADA Included in line A-1", 2535, {"ClassCountySchoolTuitionFundElementary"},
         {"ClassCountySchoolTuitionFundHigh"}},
        {"A-3", "Juvenile Halls, Homes, and  Camps", 2985, {"JuvenileHallsHomesCampsElementary"},
         {"JuvenileHallsHomesCampsHigh"}, true},
        {"A-4", "Classroom-based ADA Included in line A-3", 3420, {"ClassJuvenileHallsHomesCampsElementary"},
         {"ClassJuvenileHallsHomesCampsHigh"}},
        {"A-5", "County Group Home and Institution Pupils", 3870, {"CountyGroupHomeInstitutionPupilsElementary"},
         {"CountyGroupHomeInstitutionPupilsHigh"}, true},
        {"A-6", "Classroom-based ADA Included in line A-5", 4305,
         {"ClassCountyGroupHomeInstitutionPupilsElementary"}, {"ClassCountyGroupHomeInstitutionPupilsHigh"}},
        {"A-7",
         "Community Schools Pupils - Probation referred or on probation or parole [E.C. 1981(c)(1) and (2) and "
         "E.C. 1982]",
         4755, {"CommunitySchoolsPupilsElementary1"}, {"CommunitySchoolsPupilsHigh1"}, false, 480},
        {"A-8", "Classroom-based ADA Included in line A-7", 5310, {"ClassCommunitySchoolsPupilsElementary1"},
         {"ClassCommunitySchoolsPupilsHigh1"}},
        {"A-9", "Community Schools Pupils - Pupils expelled under E.C. 48915 (c), E.C. 1981 (c)(3), and 1982.5",
         5760, {"CommunitySchoolsPupilsElementary2"}, {"CommunitySchoolsPupilsHigh2"}, false, 420},
        {"A-10", "Classroom-based ADA Included in line A-9", 6195, {"ClassCommunitySchoolsPupilsElementary2"},
         {"ClassCommunitySchoolsPupilsHigh2"}},
        {"A-11", "Community Schools Pupils - Homeless [E.C. 1981(d)]", 6645, {"CommunitySchoolsPupilsElementary3"},
         {"CommunitySchoolsPupilsHigh3"}, true},
        {"A-12", "Classroom-based ADA Included in line A-11", 7080, {"ClassCommunitySchoolsPupilsElementary3"},
         {"ClassCommunitySchoolsPupilsHigh3"}},
        {"A-13", "Opportunity Schools and Full-day Opportunity Classes", 7650, {"OpportunitySchoolsElementary"},
         {"OpportunitySchoolsHigh"}, true},
        {"A-14", "Classroom-based ADA Included in line A-13", 8085, {"ClassOpportunitySchoolsElementary"},
         {"ClassOpportunitySchoolsHigh"}},
        {"A-15", "Specialized Schools", 8535, {"SpecializedSchoolsElementary", kShut}, {"SpecializedSchoolsHigh"},
         true},
        {"A-16", "Classroom-based ADA Included in line A-15", 9090, {"ClassSpecializedSchoolsElementary", kShut},
         {"ClassSpecializedSchoolsHigh"}},
        {"A-17", "Technical, Agricultural and Natural Resource Conservation Schools", 9660,
         {"TechAGNationalResourceElementary", kShut}, {"TechAGNationalResourceHigh"}, true},
        {"A-18", "Classroom-based ADA Included in line A-17", 10065, {"ClassTechAGNationalResourceElementary", kShut},
         {"ClassTechAGNationalResourceHigh"}},
        {"A-19", "ADA for Students in Fam-STEP", 10560, {"ADAStudentsFamstepElementary"}, {"ADAStudentsFamstepHigh"}},
        {"A-20", "Classroom-based ADA Included in line A-19", 10920, {"ClassADAStudentsFamstepElementary"},
         {"ClassADAStudentsFamstepHigh"}},
    };
    for (const Row& r : programs) {
        // ADA is entered with two decimals, hence the 2; the hour lines at the end of this page
        // pass 0.
        ScreenLine l = lineOf(r, 2);
        // Either box of A-1 brings the page back to its top, with the questions.
        if (l.code == QLatin1String("A-1"))
            l.cells[0].focusToTop = l.cells[1].focusToTop = true;
        p.items.push_back(l);
    }
    p.items.push_back(heading("Community Day School Program [E.C. 48664] (Use divisors 70/135/180)", 11400));
    const Row communityDay[] = {
        {"A-21", "Mandatory Expelled Pupils ADA", 11700, {"MandatoryExpelledPupilsElementary"},
         {"MandatoryExpelledPupilsHigh"}},
        {"A-22", "Classroom-based ADA Included in line A-21", 12120, {"ClassMandatoryExpelledPupilsElementary"},
         {"ClassMandatoryExpelledPupilsHigh"}},
        {"A-23", "All Other Pupils ADA", 12480, {"AllOtherPupilsElementary"}, {"AllOtherPupilsHigh"}},
        {"A-24", "Classroom-based ADA Included in line A-23", 12840, {"ClassAllOtherPupilsElementary"},
         {"ClassAllOtherPupilsHigh"}},
    };
    for (const Row& r : communityDay)
        p.items.push_back(lineOf(r, 2));
    p.items.push_back(heading("Community Day School - Additional Funding", 13200, 5800, 240));
    p.items.push_back(heading("Mandatory Expelled Pupils [E.C. 48915 (d)]", 13440));
    const Row mandatory[] = {
        {"A-25", "5th hour ADA", 13860, {"Th5hourADAElementary1"}, {"Th5hourADAHigh1"}, true},
        {"A-26", "Classroom-based ADA Included in line A-25", 14280, {"ClassTh5hourADAElementary1"},
         {"ClassTh5hourADAHigh1"}},
        {"A-27", "6th hour ADA", 14700, {"Th6hourADAElementary1"}, {"Th6hourADAHigh1"}, true},
        {"A-28", "Classroom-based ADA Included in line A-27", 15120, {"ClassTh6hourADAElementary1"},
         {"ClassTh6hourADAHigh1"}},
    };
    for (const Row& r : mandatory)
        p.items.push_back(lineOf(r, 2));
    p.items.push_back(heading("All other Community Day School Pupils", 15480));
    const Row allOther[] = {
        {"A-29", "5th hour ADA", 15900, {"Th5hourADAElementary2"}, {"Th5hourADAHigh2"}, true},
        {"A-30", "Classroom-based ADA Included in line A-29", 16320, {"ClassTh5hourADAElementary2"},
         {"ClassTh5hourADAHigh2"}},
        {"A-31", "6th hour ADA", 16800, {"Th6hourADAElementary2"}, {"Th6hourADAHigh2"}, true},
        {"A-32", "Classroom-based ADA Included in line A-31", 17280, {"ClassTh6hourADAElementary2"},
         {"ClassTh6hourADAHigh2"}},
    };
    for (const Row& r : allOther)
        p.items.push_back(lineOf(r, 2));
    p.items.push_back(heading("After-School Supervised Attendance", 17640));
    // These lines are hours, not ADA, and have no classroom-based partner.
    const Row hours[] = {
        {"A-33", "Pupil Hours for 7th hour", 17940, {"Th7hourADAElementary"}, {"Th7hourADAHigh"}, true},
        {"A-34", "Pupil Hours for 8th hour", 18360, {"Th8hourADAElementary"}, {"Th8hourADAHigh"}, true},
    };
    for (const Row& r : hours) {
        ScreenLine l = lineOf(r, 0);
        // The cells are changed on the local line first, since push_back stores a copy and a later
        // change to l would not reach the page.
        for (ScreenCell& c : l.cells)
            c.parentheses = false;
        p.items.push_back(l);
    }
    // This has to follow the last push_back: the rule lists the columns of the lines present at
    // this moment, and a line added later would stay open for both district types.
    p.rules = {columnOfDistrictType(p)};
    return p;
}

// Page 2: ROC/P, the adults and the Jobwell ADA included in them; the
// elementary column takes no input.
ScreenPage rocpPage()
{
    ScreenPage p = page("ctlSciCs_22", "ctlSciCs_2", "ROC/P, Adults and Jobwell", 191, 6480);
    p.blankBeforeParenthesis = true;
    p.edgeScroll = EdgeScroll::NeitherMoves;
    // A short form for a line and its classroom-based partner. The columns of both are built from
    // the stem, and the partner's code, caption and top are worked out from the first line's.
    struct Pair {
        const char* code;
        const char* caption;
        const char* stem;
        int top;
        bool colon;
        bool captionColon;
    };
    const Pair pairs[] = {
        {"B-1", "Regional Occupational Centers/Programs  (Use divisors 85/135/175)", "ROCP", 840, true, true},
        {"B-3", "Adults in Correctional Facilities", "AdultsCorrectionalFacilities", 2040, true, true},
        {"B-5", "Handicapped Adults", "HandicappedAdults", 2880, true, true},
        {"B-7", "Adults [E.C. 53616.21]", "Adults", 3720, true, true},
        {"B-9", "ADA  included in Line B-1 (ROC/P)", "ADAIncludedROCP", 4920, true, true},
        {"B-11", "ADA - included in Line B-7 (Adults)", "ADAIncludedAdults", 5760, true, false},
    };
    for (const Pair& pair : pairs) {
        // The headings are tied to the code of the line they precede, so a renumbered pair must be
        // changed here as well.
        if (QLatin1String(pair.code) == QLatin1String("B-3"))
            p.items.push_back(heading("Adult Education (Use divisors 70/135/175)", 1680));
        if (QLatin1String(pair.code) == QLatin1String("B-9"))
            p.items.push_back(heading("ADA for Students in Jobwell  [E.C. 331175] (Use divisors 85/135/175)", 4560));
        const QString stem = text(pair.stem);
        // Box holds bare pointers, so the built names are kept in local arrays until lineOf has
        // copied them.
        const QByteArray elementary = (stem + QStringLiteral("Elementary")).toLatin1();
        const QByteArray high = (stem + QStringLiteral("High")).toLatin1();
        ScreenLine l = lineOf({pair.code, pair.caption, pair.top, {elementary.constData(), kShut}, {high.constData()},
                               pair.colon},
                              2);
        // lineOf has already given the cells their own tips, so this takes the colon off the
        // caption's tip alone. For B-11 the high-school and elementary boxes keep the tip that
        // ends in "(Adults):".
        if (!pair.captionColon)
            l.captionTip = l.caption;
        p.items.push_back(l);
        // Skips the two characters "B-" and reads the rest as a number: "B-11" gives 11, so the
        // partner becomes B-12. The codes in the table must keep this form.
        const QString number = text(pair.code).mid(2);
        const QByteArray classCode = ("B-" + QString::number(number.toInt() + 1)).toLatin1();
        const QByteArray classCaption = ("Classroom-based ADA Included in line " + text(pair.code)).toLatin1();
        const QByteArray classElementary = ("Class" + stem + "Elementary").toLatin1();
        const QByteArray classHigh = ("Class" + stem + "High").toLatin1();
        // The partner sits 420 below its line, so B-1 at 840 puts B-2 at 1260. It has no colon,
        // and its elementary box is shut like the first line's.
        p.items.push_back(lineOf({classCode.constData(), classCaption.constData(), pair.top + 420,
                                  {classElementary.constData(), kShut}, {classHigh.constData()}},
                                 2));
    }
    return p;
}

// Page 3: supplemental instructional hours and apprentice hours, whole
// numbers. C-6 to C-8 and the elementary C-9 only show the row's values; the
// high-school cells of C-4 to C-7 are placeholders.
ScreenPage hoursPage()
{
    ScreenPage p = page("ctlSciCs_33", "ctlSciCs_3", "Supplemental Instructional Hours and Other", 192, 7200);
    p.edgeScroll = EdgeScroll::NeitherMoves;
    p.items.push_back(heading("Supplemental Instructional Hours - Summer School/Before School/ After "
                              "School/Saturday/Intersession",
                              540, 5835, 480));
    // In the placeholder boxes the "true" merely fills the position before the name; lineOf does
    // not look at it when there is no column.
    const Row rows[] = {
        {"C-1", "Grades K - 12 Core Instruction", 1140, {"GradesKto12CoreInstructionElementary"},
         {"GradesKto12CoreInstructionHigh"}},
        {"C-2", "Grades 7 - 12 Remedial Instruction", 1560, {"Grades712RemedialInstructionElementary"},
         {"Grades712RemedialInstructionHigh"}},
        {"C-3", "Grades 2 - 9 for Pupils Retained / Recommended for Retention", 2040, {"ELEM_SUMMERSCHL_RET_7TO9"},
         {"HIGH_SUMMERSCHL_RET_7TO9"}, true},
        {"C-4", "Grades 2 - 6 Pupils At Risk of Retention", 2460, {"ELEM_SUMMERSCHL_RET_2TO6"},
         {nullptr, true, "ST1"}},
        {"C-5", "Grades 2 - 6 Low STAR Score", 2940, {"ELEM_SUMMERSCHL_STAR_2TO6"}, {nullptr, true, "ST3"}},
        {"C-6", "Grades K - 4 Elementary Intensive Reading", 3420, {"GradesK4IntensiveReadingElementary", kShut},
         {nullptr, true, "ST5"}},
        {"C-7", "Grades 7 - 8 Intensive Algebra Instruction Academies Program", 3840,
         {"ELEM_SUMMERSCHL_7TO8_INT_PGM", kShut}, {nullptr, true, "ST6"}},
        {"C-8", "Total Supplemental Instructional Hours", 4380, {"ELEM_SUPPL_INS_HR_TOT", kShut},
         {"HIGH_SUPPL_INS_HR_TOT", kShut}},
        {"C-9", "Apprentice Hours Pursuant to Section 3074 of the Labor Code  (60-Minute Clock Hours [E.C. 8152])",
         5220, {"ApprenticeHoursPursuantElementary", kShut}, {"ApprenticeHoursPursuantHigh"}, false, 540},
    };
    for (const Row& r : rows) {
        // The rows share one table, so the second heading is slipped in just before C-9, in the
        // gap between tops 4380 and 5220.
        if (QLatin1String(r.code) == QLatin1String("C-9"))
            p.items.push_back(heading("Apprentice Program", 4800));
        ScreenLine l = lineOf(r, 0);
        // Lines C-1, C-2, C-6 and C-9 show whole hours; the others a negative in parentheses.
        const bool plain = QStringList{"C-1", "C-2", "C-6", "C-9"}.contains(l.code);
        // True for C-8 and for the lines with a placeholder, C-4 to C-7. Their high-school cell
        // gets 10 digits.
        const bool wide = l.code == QLatin1String("C-8") || !l.cells[1].placeholder.isEmpty();
        for (ScreenCell& c : l.cells)
            c.parentheses = !plain;
        if (wide)
            l.cells[1].digits = 10;
        // C-8 is the one line whose elementary cell is widened too, so both totals have the same
        // room.
        if (l.code == QLatin1String("C-8"))
            l.cells[0].digits = 10;
        p.items.push_back(l);
    }
    return p;
}

ScreenPage daysPage()
{
    DaysPageDescription::DaysLines d;
    // The two day counts have tops of their own above the ADA heading, so they are written out
    // here and the loop below starts at index 2.
    d.lines = {{"D-1", "Number of school days from July 1 through June 30", "NumberOfSchDayST", 480},
               {"D-2", "Number of school days from July 1 through June 30", "NumberOfSchDayMT", 2160}};
    const std::vector<SciCsScreen::DaysLine>& lines = SciCsScreen::daysLines();
    // One top for each line from D-3 on: 44 entries for D-3 to D-46. The first goes to lines[2]
    // and the last, 21150, to lines[45]. ScicsTrackRows::programs and this table must therefore
    // grow together, and the surface height below with them.
    static const int tops[] = {2880,  3270,  3660,  4050,  4440,  4830,  5220,  5850,  6240,  6840,  7320,
                               7710,  8160,  8550,  9000,  9390,  9840,  10230, 10680, 11070, 11520, 11910,
                               12360, 12750, 13200, 13560, 14040, 14430, 14880, 15270, 15720, 16110, 16560,
                               16950, 17400, 17790, 18240, 18630, 19080, 19440, 19920, 20310, 20760, 21150};
    for (size_t i = 2; i < lines.size(); ++i) {
        // Compares the text, not the pointers. A classroom-based line gets a last value ending in
        // a colon, while the others repeat their caption there.
        const bool classroom = QLatin1String(lines[i].caption) == QLatin1String("Classroom-based");
        d.lines.push_back({lines[i].code, lines[i].caption, lines[i].column, tops[i - 2],
                           classroom ? "Classroom-based:" : lines[i].caption});
    }
    // Line 30 reads as the form names it.
    d.lines[29].code = "D30";
    d.heading = QStringLiteral("ADA reported at Annual");
    d.headingTip = QStringLiteral("ADA reported at P-2:");
    d.headingTop = 2640;
    d.surfaceHeight = 21705;
    // The page is made from d at this point, so d has to be complete before it; later changes,
    // such as the caption heights, are made on the page's own items.
    ScreenPage p = DaysPageDescription::page(QStringLiteral("ctlSciCs_44"), QStringLiteral("ctlSciCs_4"), 501, d);
    p.edgeScroll = EdgeScroll::NeitherMoves;
    // The two lines of D-9 and D-11 wrap.
    for (ScreenItem& item : p.items)
        if (auto* l = std::get_if<ScreenLine>(&item); l && (l->code == "D-9" || l->code == "D-11"))
            l->captionHeight = 435;
    return p;
}

} // namespace

namespace SciCsScreen {

// The list is built once and its order is fixed: the two day counts, then the programs in the
// order of ScicsTrackRows::programs. The days page, the printed band and its trackColumns all go
// through it in this order.
const std::vector<DaysLine>& daysLines()
{
    static const std::vector<DaysLine> lines = [] {
        std::vector<DaysLine> out = {
            {"D-1", "Number of school days from July 1 through June 30", "NumberOfSchDayST"},
            {"D-2", "Number of school days from July 1 through June 30", "NumberOfSchDayMT"},
        };
        // One caption serves two columns, the program's own and its classroom-based one, so these
        // 22 cover 44 columns. They must stand in the order of the pairs in
        // ScicsTrackRows::programs, since nothing but position links them.
        static const char* const captions[] = {
            "County School Tuition Fund",
            "Juvenile Halls, Homes, and Camps",
            "County Group Home and Institution Pupils",
            "Community Schools Pupils - Probation referred or on probation or parole [E.C. 1981(c)(1) and (2) and "
            "E.C. 1982]",
            "Community Schools Pupils - Pupils expelled under E.C. 48915(c), E.C. 1981(c)(3), and 1982.5",
            "Community Schools Pupils - Homeless [E.C. 1981(d)]",
            "Opportunity Schools and Full-day Oppurtunity Classes",
            "Specialized Schools",
            "Technical, Agricultural and Natural Resource Conservation Schools",
            "Fam-STEP",
            "Community Day School - Mandatory Expelled",
            "Community Day School - All other pupils",
            "Community Day School - Mandatory expelled - 5th hour ADA",
            "Community Day School - Mandatory expelled - 6th hour ADA",
            "Community Day School - all other - 5th hour ADA",
            "Community Day School - all other - 6th hour ADA",
            "Regional Occupational Centers/Programs [E.C. 52314.5]",
            "Adults in Correctional Facilities [E.C. 1909]",
            "Handicapped Adults [E.C. 52570]",
            "Adults [E.C. 52616.21]",
            "Jobwell ROC/P ADA",
            "Jobwell Adult ADA",
        };
        // DaysLine keeps bare character pointers, so the bytes they point to must live as long as
        // the list; static vectors see to that.
        static std::vector<QByteArray> names;
        static std::vector<QByteArray> codes;
        const QStringList& programs = ScicsTrackRows::programs();
        names.reserve(size_t(programs.size()));
        codes.reserve(size_t(programs.size()));
        // The first two codes are taken by the day counts, hence i + 3: program 0 becomes D-3 and
        // program 43 becomes D-46.
        for (qsizetype i = 0; i < programs.size(); ++i) {
            names.push_back(programs[i].toLatin1());
            codes.push_back(("D-" + QString::number(i + 3)).toLatin1());
        }
        // Pointers are taken once both vectors are full. An even i is a program and takes
        // captions[i / 2], an odd one is its classroom-based partner: i = 6 gives D-9 with
        // captions[3], the probation line, and i = 7 gives D-10.
        for (size_t i = 0; i < names.size(); ++i)
            out.push_back({codes[i].constData(), i % 2 == 0 ? captions[i / 2] : "Classroom-based",
                           names[i].constData()});
        return out;
    }();
    return lines;
}

const ScreenDescription& description()
{
    // The lambda runs on the first call, and with it the page builders, so the tables behind them
    // are read once.
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("SciCs");
        s.formNo = 55;
        s.windowName = QStringLiteral("frmSciCs");
        s.captionWithSchool = true;
        // Two lefts for the two cells of a line, the elementary box at 6825 and the high-school
        // box at 8445.
        s.grid.boxLefts = {6825, 8445};
        s.grid.codeLeft = 6105;
        // The pages are listed in the order A, B, C and D of their line codes.
        s.pages = {adaPage(), rocpPage(), hoursPage(), daysPage()};
        // NumRecord is read after getSciCsGroupCertKey has been given param, so the count is what
        // param holds after that call. The object is local to the callback, and the screen's own
        // parameter object is not touched.
        s.certificate = [](Recordset& rows, const LeaKey& key) {
            clsGlobalParam param = CountyCharterCertKeys::paramOf(key, 55);
            FormCertificate c;
            c.number = CountyCharterCertKeys::getSciCsGroupCertKey(param, rows);
            c.count = param.NumRecord;
            return c;
        };
        // The track rows lie in a table of their own, not in the SciCs table named above, so
        // deleting a record needs this extra step.
        s.deleteStep = &ScicsTrackRows::deleteAll;
        // The mode "FORM" makes PrintSciCs go on even when there are no rows. The district is
        // passed separately because PrintSciCs puts it into the key in place of the one taken from
        // the parameter object.
        s.printRoutine = [](clsGlobalParam& screen) { PrintSciCs(screen, screen.DistrictID, QStringLiteral("FORM")); };
        return s;
    }();
    return d;
}

} // namespace SciCsScreen
