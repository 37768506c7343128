/*
 * Describes the four-page ATT_SD entry screen and its printed wording as data. Each page function
 * lists headings and lines, and each line pairs an elementary cell with a high-school cell. line()
 * builds the usual line, tips() then replaces its tool tips and printedAs() sets the wording for
 * print. Pages B and D also attach a rule function that takes the global parameters and the
 * database and returns the columns to close, asking AttSdLeaRules. build() gathers the pages and
 * AttSdScreen::description() keeps the single result.
 */
#include "screens/att_sd/AttSdScreen.h"

#include "app/clsGlobalParam.h"
#include "screens/att_sd/AttSdLeaRules.h"

namespace {

// AttSdPages.cpp holds its own copies of these three tags, so a change to the grade marks has to
// be made in both files to keep them equal.
const QString kElem = QStringLiteral("K;O;T;3;4;5;6;7;8");
const QString kHigh = QStringLiteral("9;A;B;C");
const QString kOff = QStringLiteral("disabled");

// Most lines' tool tips repeat the caption, mostly followed by ":".
enum class Tip { Colon, Plain };

// Leaving printed out keeps it true, so {"ELEM_REGSCHL_KINDER", "K"} prints. Boxes that are
// disabled because the line does not apply to that side pass false, while the disabled totals B-6
// and C-8 leave it out and still print.
struct Cell {
    const char* column;
    QString tag;
    bool printed = true;
};

// ScreenCell is filled by position, so this order has to follow the order of its members.
ScreenCell cell(const Cell& c, const QString& tip)
{
    return {QString::fromLatin1(c.column), c.tag, tip, c.printed};
}

// Puts the elementary cell first and the high-school cell second, an order tips() relies on. The
// caption and both cells get the same tool tip, with a colon added unless Tip::Plain is passed.
// printedCaption is left for printedAs() to set.
ScreenLine line(const char* code, const QString& caption, int top, const Cell& elementary, const Cell& high,
                Tip tip = Tip::Colon, int decimals = 2, int captionHeight = 300, int shift = 0)
{
    const QString t = tip == Tip::Colon ? caption + QLatin1Char(':') : caption;
    ScreenLine l;
    l.code = QString::fromLatin1(code);
    l.caption = caption;
    l.captionTip = t;
    l.top = top;
    l.cells = {cell(elementary, t), cell(high, t)};
    l.decimals = decimals;
    l.captionHeight = captionHeight;
    l.shift = shift;
    return l;
}

// The printed form words some captions its own way.
ScreenLine printedAs(ScreenLine l, const QString& caption)
{
    // Changes the printed wording only; the screen caption and the tool tips stay as they were.
    // Since the line is taken and returned by value, this can wrap either line() or tips().
    l.printedCaption = caption;
    return l;
}

// Lines whose caption and boxes carry tool tips of their own.
ScreenLine tips(ScreenLine l, const QString& captionTip, const QString& elementaryTip, const QString& highTip)
{
    // Overwrites each of the three tips that line() derived, so the Tip passed to line() has no
    // effect on these lines. Indexes 0 and 1 must exist, which holds for a line that comes from
    // line().
    l.captionTip = captionTip;
    l.cells[0].toolTip = elementaryTip;
    l.cells[1].toolTip = highTip;
    return l;
}

// Sets only the caption, top and printed wording. Left, width, height and tool tip keep
// ScreenHeading's defaults, and page C sets them afterwards for its long heading.
ScreenHeading heading(const QString& caption, int top, const QString& printed = {})
{
    ScreenHeading h;
    h.caption = caption;
    h.top = top;
    h.printedCaption = printed;
    return h;
}

// Takes two similar names for each page: the control, such as ctlATT_SD_11, and the class, such as
// ctlATT_SD_1. The class name is the one AttSdPages gives its builder, so take care not to swap
// them.
ScreenPage page(const char* control, const char* className, const char* caption, int helpContext,
                bool entersOnlyBeyondGrade8, int surfaceHeight)
{
    ScreenPage p = ScreenPage::named(QString::fromLatin1(control), QString::fromLatin1(className),
                                     QString::fromLatin1(caption), helpContext, surfaceHeight);
    p.entersOnlyBeyondGrade8 = entersOnlyBeyondGrade8;
    return p;
}

// Repeats the codes, columns, tags and tops of AttSdPages::pageA and adds what printing needs, so
// the two tables agree only while edits go into both. The same holds for pages B, C and D. Items
// are listed in order of their tops.
ScreenPage pageA()
{
    ScreenPage p = page("ctlATT_SD_11", "ctlATT_SD_1", "Regular Elementary and High School ADA", 43, false, 9480);
    // Serves as caption, caption tip and elementary tip of A-12; the high-school tip and the
    // printed caption have wording of their own.
    const QString a12 = QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]");
    p.items = {
        heading(QStringLiteral("Regular Elementary and High School ADA"), 540),
        line("A-1", "Kindergarten", 960, {"ELEM_REGSCHL_KINDER", "K"}, {"HIGH_REGSCHL_KINDER", kOff, false}),
        line("A-2", "Grades 1 - 3", 1380, {"ELEM_REGSCHL_GRADE1TO3", "O;T;3"}, {"HIGH_REGSCHL_GRADE1TO3", kOff, false}),
        line("A-3", "Grades 4 - 6", 1800, {"ELEM_REGSCHL_GRADE4TO6", "4;5;6"}, {"HIGH_REGSCHL_GRADE4TO6", kOff, false}),
        line("A-4", "Grades 7 - 8", 2220, {"ELEM_REGSCHL_GRADE7TO8", "7;8"}, {"HIGH_REGSCHL_GRADE7TO8", kOff, false}),
        line("A-5", "Grades 9 - 12", 2640, {"ELEM_REGSCHL_GRADE9TO12", kOff, false}, {"HIGH_REGSCHL_GRADE9TO12", kHigh}),
        line("A-6", "Continuation Education", 3060, {"ELEM_REGSCHL_CONT", kOff, false}, {"HIGH_REGSCHL_CONT", kHigh}),
        line("A-7", "Opportunity Schools and Full-Day Opportunity Classes", 3480, {"ELEM_REGSCHL_OPP", kElem}, {"HIGH_REGSCHL_OPP", kHigh}),
        tips(line("A-8", "Home and Hospital", 3900, {"ELEM_REGSCHL_HOME", kElem}, {"HIGH_REGSCHL_HOME", kHigh}),
             QStringLiteral("Home and Hospital"), QStringLiteral("Home and Hospital:"), QStringLiteral("Home and Hospital:")),
        line("A-9", "Special Education - Special Day Class", 4320, {"ELEM_SP_EDU_SP_DAY_CLASS", kElem}, {"HIGH_SP_EDU_SP_DAY_CLASS", kHigh}),
        line("A-10", "Special Education - Skilled Nursing Facility [E.C. 56836.16]", 4800, {"SpEdSNF56836Elem", kElem}, {"SpEdSNF56836High", kHigh}, Tip::Plain, 2, 300, 5),
        printedAs(line("A-11", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", 5220, {"ELEM_SP_EDU_NONPUB_56366", kElem}, {"HIGH_SP_EDU_NONPUB_56366", kHigh}, Tip::Plain, 2, 300, 5),
                  QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]")),
        printedAs(tips(line("A-12", a12, 5640, {"ELEM_SP_EDU_NONPUB_56836", kElem}, {"HIGH_SP_EDU_NONPUB_56836", kHigh}, Tip::Plain, 2, 420, 5),
                       a12, a12, QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]")),
                  QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution  [E.C. 56836.16]")),
        line("A-13", "Community Day School (Divisor 70/135/180)", 6300, {"ELEM_COMM_DAYSCHL", kElem}, {"HIGH_COMM_DAYSCHL", kHigh}, Tip::Colon, 2, 300, 5),
        heading(QStringLiteral("Extended Year ADA (Divisor 175)"), 6720),
        line("A-14", "Extended Year Special Education - Special Day Class", 7140, {"ELEM_EXT_YEAR_SP_EDU_DAY_CLASS", kElem}, {"HIGH_EXT_YEAR_SP_EDU_DAY_CLASS", kHigh}, Tip::Colon, 2, 300, 5),
        printedAs(line("A-15", "Extend Year Special Education - Skilled Nursing Facility [E.C. 56836.16]", 7560, {"ExtSpEdSNF56836Elem", kElem}, {"ExtSpEdSNF56836High", kHigh}, Tip::Plain, 2, 300, 5),
                  QStringLiteral("Extended Year Special Education - Skilled Nursing Facility [E.C. 56836.16]")),
        printedAs(line("A-16", "Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", 8040, {"ELEM_EXT_YEAR_NONPUB_56366", kElem}, {"HIGH_EXT_YEAR_NONPUB_56366", kHigh}, Tip::Plain, 2, 300, 5),
                  QStringLiteral("Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]")),
        printedAs(line("A-17", "Extended Year Prog - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]", 8460, {"ELEM_EXT_YEAR_NONPUB_56836", kElem}, {"HIGH_EXT_YEAR_NONPUB_56836", kHigh}, Tip::Plain, 2, 420, 5),
                  QStringLiteral("Extended Year Prog - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution    [E.C. 56836.16]")),
    };
    return p;
}

// Returns the page B columns that the current district may not fill in, by the same names the
// cells use. With RocpType 5 and no adult-education participation, the result is the two B-1
// columns; with RocpType 2 and participation, it is the high-school columns of B-2, B-3 and B-4.
QStringList closedOnPageB(const clsGlobalParam& g, Database& db)
{
    QStringList closed;
    if (AttSdLeaRules::rocpClosesLines(g.RocpType))
        closed << QStringLiteral("ELEM_REG_OCCU_ADA") << QStringLiteral("HIGH_REG_OCCU_ADA");
    // Runs a database query on each call. B-5 is not in the list, so correctional-facility ADA
    // stays open even for a participating district.
    if (AttSdLeaRules::adultEdParticipation(db, g.ReportYear, g.CountyID, g.DistrictID))
        closed << QStringLiteral("HIGH_ADULT_EDU_CONCURR") << QStringLiteral("HIGH_ADULT_EDU_NOT_CONCURR")
               << QStringLiteral("HIGH_ADULT_STU_18TH_FULL_STUDY");
    return closed;
}

// The only page that passes true for entersOnlyBeyondGrade8: its elementary boxes are all
// disabled, so a district without grades 9 to 12 has nothing to enter here.
ScreenPage pageB()
{
    ScreenPage p = page("ctlATT_SD_22", "ctlATT_SD_2", "ROC/P and Adult ADA", 44, true, 4020);
    const QString b4 = QStringLiteral("Students 21 Years or Older and Students 19 or Older Not Continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study");
    // Used for all three tips of B-4 and, through chopped(1), for its printed caption without the
    // final colon. If the colon is ever removed here, chopped(1) would cut the last letter of
    // "Study" instead.
    const QString b4Tip = QStringLiteral("Students 21 Years or Older and Students 19 or Older Not continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study:");
    p.items = {
        line("B-1", "Regional Occupational Centers/Progs ADA (Divisor 85/135/175)", 540, {"ELEM_REG_OCCU_ADA", kOff, false}, {"HIGH_REG_OCCU_ADA", kHigh}),
        heading(QStringLiteral("Classes for Adults ADA (Divisor 85/135/175)"), 960),
        line("B-2", "Concurrently Enrolled Secondary Students", 1380, {"ELEM_ADULT_EDU_CONCURR", kOff, false}, {"HIGH_ADULT_EDU_CONCURR", kHigh}, Tip::Plain),
        line("B-3", "Adults Enrolled, State Apportioned", 1800, {"ELEM_ADULT_EDU_NOT_CONCURR", kOff, false}, {"HIGH_ADULT_EDU_NOT_CONCURR", kHigh}, Tip::Plain),
        printedAs(tips(line("B-4", b4, 2220, {"ELEM_ADULT_STU_18TH_FULL_STUDY", kOff, false}, {"HIGH_ADULT_STU_18TH_FULL_STUDY", kHigh}, Tip::Plain, 2, 600),
                       b4Tip, b4Tip, b4Tip),
                  b4Tip.chopped(1)),
        line("B-5", "Adults in Correctional Facilities ADA", 2940, {"ELEM_ADULT_EDU_CORRECTIONAL", kOff, false}, {"HIGH_ADULT_EDU_CORRECTIONAL", kHigh}, Tip::Plain),
        printedAs(tips(line("B-6", "ADA Totals", 3360, {"ELEM_ADA_TOT", kOff}, {"HIGH_ADA_TOT", kOff}),
                       QStringLiteral("ADA Totals"), QStringLiteral("ADA Totals :"), QStringLiteral("ADA Totals :")),
                  QStringLiteral("ADA Totals (Sum of A-1 through B-5)")),
    };
    // Stores the function itself, not its result, so the parameters and the database are read when
    // the rule is called and not when the page is built.
    p.rules = {closedOnPageB};
    return p;
}

// Has no rule function, so which boxes are open depends on the tags alone. Each line passes 0
// decimals because it counts hours.
ScreenPage pageC()
{
    ScreenPage p = page("ctlATT_SD_33", "ctlATT_SD_3", "Supplemental Instruction", 45, false, 5760);
    // Kept in a variable because this heading needs a position and size that heading() does not
    // set; the items list then takes a copy, so the settings must come before it.
    ScreenHeading top = heading(
        QStringLiteral("Supplemental Instructional Hours - Summer School/Before School/After School/Saturday/Intersession"), 540,
        QStringLiteral("Supplemental Instructional Hours - Summer School / Before School/ After School/Saturday/Intersession"));
    top.left = 120;
    top.width = 7995;
    // The tool tip uses the printed wording, with its spaces around some slashes, and not the
    // screen caption.
    top.toolTip = top.printedCaption;
    top.height = 480;
    const QString c5Tip = QStringLiteral("Grades 2 - 6 Low STAR Score (Report only hours served prior to January 1, 2003):");
    p.items = {
        top,
        line("C-1", "Grades K - 12 Core Instruction", 1260, {"ELEM_SUMMERSCHL_GRADEK12_CORE", kElem}, {"HIGH_SUMMERSCHL_GRADEK12_CORE", kHigh}, Tip::Colon, 0),
        line("C-2", "Grades 7 - 12 Remedial Instruction", 1680, {"ELEM_SUMMERSCHL_GRADE7TO12", "7;8"}, {"HIGH_SUMMERSCHL_GRADE7TO12", kHigh}, Tip::Colon, 0),
        line("C-3", "Grades 2 - 9 for Pupils Retained/Recommended for Retention", 2100, {"ELEM_SUMMERSCHL_RISK_7TO9", "T;3;4;5;6;7;8"}, {"HIGH_SUMMERSCHL_RISK_7TO9", "9"}, Tip::Colon, 0),
        line("C-4", "Grades 2 - 6 Pupils at Risk of Retention", 2520, {"ELEM_SUMMERSCHL_RISK_2TO6", "T;3;4;5;6"}, {"HIGH_SUMMERSCHL_RISK_2TO6", kOff, false}, Tip::Plain, 0),
        tips(line("C-5", "Grades 2 - 6 Low STAR Score", 3000, {"ELEM_SUMMERSCHL_STAR_2TO6", "T;3;4;5;6"}, {"HIGH_SUMMERSCHL_STAR_2TO6", kOff, false}, Tip::Plain, 0),
             c5Tip, c5Tip, c5Tip),
        printedAs(line("C-6", "Grades K - 4 Elementary Intensive Reading", 3420, {"ELEM_SUMMERSCHL_INT_K4", QString(), false}, {"HIGH_SUMMERSCHL_INT_K4", kOff, false}, Tip::Colon, 0),
                  QStringLiteral("Grades K - 4 Elementary Intensive Reading Program")),
        printedAs(line("C-7", "Grades 7 - 8 Intensive Algebra Instruction Academies", 3840, {"ELEM_SUMMERSCHL_GRADE7TO8_INT", QString(), false}, {"HIGH_SUMMERSCHL_GRADE7TO8_INT", kOff, false}, Tip::Colon, 0),
                  QStringLiteral("Grades 7 - 8 Intensive Algebra Instruction Academies Program")),
        printedAs(line("C-8", "Total Supplemental Instructional Hours", 4260, {"ELEM_SUMMERSCHL_HR_TOT", "elem;disabled"}, {"HIGH_SUMMERSCHL_HR_TOT", kOff}, Tip::Plain, 0),
                  QStringLiteral("Total Supplemental Hours (Sum of C-1 through C-7)")),
    };
    return p;
}

// Returns the page D columns to close. With RocpType 1 and an apprentice program, only the two D-2
// columns are returned; with RocpType 2 and no program, only the two D-4 columns. D-3 is never
// closed here, as it relates to B-3 and B-4 and not to the ROC/P line.
QStringList closedOnPageD(const clsGlobalParam& g, Database& db)
{
    QStringList closed;
    if (AttSdLeaRules::rocpClosesLines(g.RocpType))
        closed << QStringLiteral("ELEM_ADA_JOBWELL1") << QStringLiteral("HIGH_ADA_JOBWELL1");
    // The test is negated, the opposite of the adult-education rule on page B: a missing program
    // closes the line, so a district with no matching row cannot enter apprentice hours.
    if (!AttSdLeaRules::apprenticeProgram(db, g.ReportYear, g.CountyID, g.DistrictID))
        closed << QStringLiteral("HIGH_APPRENTICE_HR") << QStringLiteral("ELEM_APPRENTICE_HR");
    return closed;
}

// Several captions name other lines by code, such as "A-1 through A-7,A-9,A-13" in the printed D-1
// and "Included in B-1" in D-2. Renumbering a line on page A or B therefore means rewording the
// captions here too.
ScreenPage pageD()
{
    ScreenPage p = page("ctlATT_SD_44", "ctlATT_SD_4", "Other", 97, false, 7440);
    // The caption's tip uses this text as it stands, while both box tips add a colon.
    const QString d1 = QStringLiteral("ADA for students on full-time independent study included in Section A");
    p.items = {
        printedAs(tips(line("D-1", d1, 540, {"ELEM_ADA_IND_STUDY", kElem}, {"HIGH_ADA_IND_STUDY", kHigh}), d1, d1 + ':', d1 + ':'),
                  QStringLiteral("ADA For Students on Full-time Independent Study Included in Section A (A-1 through A-7,A-9,A-13)")),
        printedAs(line("D-2", "ADA for Students Participating  in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-1", 960, {"ELEM_ADA_JOBWELL1", kOff, false}, {"HIGH_ADA_JOBWELL1", kHigh}, Tip::Plain, 2, 600),
                  QStringLiteral("ADA for Students Participating in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-1")),
        line("D-3", "ADA for Students Participating in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-3 and B-4", 1680, {"ELEM_ADA_JOBWELL2", kOff, false}, {"HIGH_ADA_JOBWELL2", kHigh}, Tip::Plain, 2, 600),
        line("D-4", "Apprentice Hours Pursuant to Section 3074 of the Labor Code", 2400, {"ELEM_APPRENTICE_HR", kOff, false}, {"HIGH_APPRENTICE_HR", kHigh}, Tip::Colon, 0),
        printedAs(line("D-5", "Grades 1-12 Cumulative Enrollment Related to the ADA Reported in Section A", 2820, {"ELEM_CUM_ADA_TOT", kElem}, {"HIGH_CUM_ADA_TOT", kHigh}, Tip::Colon, 0),
                  QStringLiteral("Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A (A-2,A-3,A-4,A-5)")),
        heading(QStringLiteral("Community Day School - Additional Funds (Divisor 70/135/180) "), 3360,
                QStringLiteral("Community Day School - Additional Funds (Divisor 70/135/180)")),
        heading(QStringLiteral("Mandatory Expelled Pupils- [E.C. 48915 (d)]"), 3660, QStringLiteral("Mandatory Expelled Pupils- [E.C. 48915(d)]")),
        line("D-6", "5th Hour ADA", 3960, {"ELEM_COMM_MAND_5TH_HR_ADA", kElem}, {"HIGH_COMM_MAND_5TH_HR_ADA", kHigh}),
        line("D-7", "6th Hour ADA", 4380, {"ELEM_COMM_MAND_6TH_HR_ADA", kElem}, {"HIGH_COMM_MAND_6TH_HR_ADA", kHigh}),
        heading(QStringLiteral("All Other Community Day School Pupils"), 4800),
        line("D-8", "5th Hour ADA", 5220, {"ELEM_COMM_ALL_OTHR_5TH_HR_ADA", kElem}, {"HIGH_COMM_ALL_OTHR_5TH_HR_ADA", kHigh}),
        line("D-9", "6th Hour ADA", 5640, {"ELEM_COMM_ALL_OTHR_6TH_HR_ADA", kElem}, {"HIGH_COMM_ALL_OTHR_6TH_HR_ADA", kHigh}),
        heading(QStringLiteral("After-School Supervised Attendance"), 6060),
        line("D-10", "Pupil Hours for 7th Hour", 6480, {"ELEM_COMM_AFTER_7TH_HR", kElem}, {"HIGH_COMM_AFTER_7TH_HR", kHigh}, Tip::Colon, 0),
        line("D-11", "Pupil Hours for 8th Hour", 6900, {"ELEM_COMM_AFTER_8TH_HR", kElem}, {"HIGH_COMM_AFTER_8TH_HR", kHigh}, Tip::Colon, 0),
    };
    p.rules = {closedOnPageD};
    return p;
}

// Assembles the whole screen without touching the database or the global parameters, so the result
// is the same for each district; the differences come from the rules on pages B and D.
ScreenDescription build()
{
    ScreenDescription d;
    d.table = QStringLiteral("ATT_SD");
    d.formNo = 21;
    d.windowName = QStringLiteral("frmATT_SD");
    d.dependentForms = {110, 111, 112, 95};
    d.pages = {pageA(), pageB(), pageC(), pageD()};
    return d;
}

} // namespace

// Builds the description on the first call and returns the same object from then on; C++
// guarantees a single build even if several threads arrive together. The build reads kElem, kHigh
// and kOff, so do not call this from another file's static initialiser, which may run before they
// are set.
const ScreenDescription& AttSdScreen::description()
{
    static const ScreenDescription d = build();
    return d;
}
