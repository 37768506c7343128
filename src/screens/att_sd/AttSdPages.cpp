/*
 * Spells out the four ATT_SD pages as hand-placed tables. Each page function starts a builder with
 * a name and height, adds headings and lines from top to bottom, and returns what build() yields.
 * A line pairs an elementary column with a high-school one, and each side has a tag, such as a
 * list of grade marks or "disabled". line() covers lines whose tool tips follow from the caption;
 * lines with tips of their own fill a Line directly. Nothing is kept between calls.
 */
#include "screens/att_sd/AttSdPages.h"

namespace {

using Line = PageSpecBuilder::Line;
using Side = PageSpecBuilder::Side;

// Tags list grades as one-character marks joined by semicolons. The lines below show the mapping:
// Grades 1 - 3 is tagged O;T;3 and Grades 9 - 12 is tagged 9;A;B;C, so O and T are grades 1 and 2,
// and A, B and C are grades 10 to 12.
const QString kElem = QStringLiteral("K;O;T;3;4;5;6;7;8");
const QString kHigh = QStringLiteral("9;A;B;C");
// Stands in place of grade marks for a box outside the line's grades, such as Kindergarten on the
// high-school side, and for totals.
const QString kOff = QStringLiteral("disabled");

QString colon(const QString& s)
{
    return s + QLatin1Char(':');
}

// Most lines' tool tips repeat the caption, mostly followed by ":".
enum class Tip { Colon, Plain };

// One side of a line before line() adds its tool tip. Tags can be plain literals because QString
// converts from them, which defining QT_NO_CAST_FROM_ASCII would stop.
struct Box {
    const char* column;
    QString tag;
};

// Adds one line whose tool tips follow from its caption. Defaults fill only from the right, so a
// line that needs just a shift must still spell out everything before it, as A-10 does with
// Tip::Plain, 2, 300, 5.
void line(PageSpecBuilder& b, const char* code, const QString& caption, int top, const Box& elementary,
          const Box& high, Tip tip = Tip::Colon, int decimals = 2, int captionHeight = 300, int shift = 0)
{
    // One text serves the caption and both boxes: "Kindergarten" gives "Kindergarten:", while a
    // Tip::Plain line such as A-10 repeats its caption unchanged.
    const QString t = tip == Tip::Colon ? colon(caption) : caption;
    // Line is filled by position, with the elementary side before the high-school side; swapping
    // the two would compile but put each column under the wrong heading.
    b.line(Line{QString::fromLatin1(code), caption, t, top, Side{QString::fromLatin1(elementary.column), elementary.tag, t},
                Side{QString::fromLatin1(high.column), high.tag, t}, decimals, captionHeight, shift});
}

} // namespace

// Tops are absolute, so inserting a line means moving each later line and heading. The last line,
// A-17, starts at 8460 with a 420-high caption and so ends at 8880, within the page height of
// 9480.
PageSpec AttSdPages::pageA()
{
    PageSpecBuilder b(QStringLiteral("ctlATT_SD_1"), 9480);
    b.columnHeadings().heading(QStringLiteral("Regular Elementary and High School ADA"), 540);
    // The grade span decides which side is open: A-1 to A-4 open only the elementary box, A-5 and
    // A-6 only the high-school box, and the lines from A-7 on open both.
    line(b, "A-1", "Kindergarten", 960, {"ELEM_REGSCHL_KINDER", "K"}, {"HIGH_REGSCHL_KINDER", kOff});
    line(b, "A-2", "Grades 1 - 3", 1380, {"ELEM_REGSCHL_GRADE1TO3", "O;T;3"}, {"HIGH_REGSCHL_GRADE1TO3", kOff});
    line(b, "A-3", "Grades 4 - 6", 1800, {"ELEM_REGSCHL_GRADE4TO6", "4;5;6"}, {"HIGH_REGSCHL_GRADE4TO6", kOff});
    line(b, "A-4", "Grades 7 - 8", 2220, {"ELEM_REGSCHL_GRADE7TO8", "7;8"}, {"HIGH_REGSCHL_GRADE7TO8", kOff});
    line(b, "A-5", "Grades 9 - 12", 2640, {"ELEM_REGSCHL_GRADE9TO12", kOff}, {"HIGH_REGSCHL_GRADE9TO12", kHigh});
    line(b, "A-6", "Continuation Education", 3060, {"ELEM_REGSCHL_CONT", kOff}, {"HIGH_REGSCHL_CONT", kHigh});
    line(b, "A-7", "Opportunity Schools and Full-Day Opportunity Classes", 3480, {"ELEM_REGSCHL_OPP", kElem}, {"HIGH_REGSCHL_OPP", kHigh});
    // Filled directly because the caption's tip lacks the colon that both box tips have, which
    // line() cannot express.
    b.line(Line{QStringLiteral("A-8"), QStringLiteral("Home and Hospital"), QStringLiteral("Home and Hospital"), 3900,
                Side{QStringLiteral("ELEM_REGSCHL_HOME"), kElem, colon(QStringLiteral("Home and Hospital"))},
                Side{QStringLiteral("HIGH_REGSCHL_HOME"), kHigh, colon(QStringLiteral("Home and Hospital"))}, 2, 300, 0});
    line(b, "A-9", "Special Education - Special Day Class", 4320, {"ELEM_SP_EDU_SP_DAY_CLASS", kElem}, {"HIGH_SP_EDU_SP_DAY_CLASS", kHigh});
    line(b, "A-10", "Special Education - Skilled Nursing Facility [E.C. 56836.16]", 4800, {"SpEdSNF56836Elem", kElem}, {"SpEdSNF56836High", kHigh}, Tip::Plain, 2, 300, 5);
    line(b, "A-11", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", 5220, {"ELEM_SP_EDU_NONPUB_56366", kElem}, {"HIGH_SP_EDU_NONPUB_56366", kHigh}, Tip::Plain, 2, 300, 5);
    // The high-school tip is shorter than the caption, so line() does not fit. The caption is 420
    // high instead of 300, and A-13 starts 660 further down to clear it.
    b.line(Line{QStringLiteral("A-12"), QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]"), QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]"), 5640,
                Side{QStringLiteral("ELEM_SP_EDU_NONPUB_56836"), kElem, QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]")},
                Side{QStringLiteral("HIGH_SP_EDU_NONPUB_56836"), kHigh, QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]")}, 2, 420, 5});
    line(b, "A-13", "Community Day School (Divisor 70/135/180)", 6300, {"ELEM_COMM_DAYSCHL", kElem}, {"HIGH_COMM_DAYSCHL", kHigh}, Tip::Colon, 2, 300, 5);
    b.heading(QStringLiteral("Extended Year ADA (Divisor 175)"), 6720);
    line(b, "A-14", "Extended Year Special Education - Special Day Class", 7140, {"ELEM_EXT_YEAR_SP_EDU_DAY_CLASS", kElem}, {"HIGH_EXT_YEAR_SP_EDU_DAY_CLASS", kHigh}, Tip::Colon, 2, 300, 5);
    line(b, "A-15", "Extend Year Special Education - Skilled Nursing Facility [E.C. 56836.16]", 7560, {"ExtSpEdSNF56836Elem", kElem}, {"ExtSpEdSNF56836High", kHigh}, Tip::Plain, 2, 300, 5);
    line(b, "A-16", "Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", 8040, {"ELEM_EXT_YEAR_NONPUB_56366", kElem}, {"HIGH_EXT_YEAR_NONPUB_56366", kHigh}, Tip::Plain, 2, 300, 5);
    line(b, "A-17", "Extended Year Prog - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]", 8460, {"ELEM_EXT_YEAR_NONPUB_56836", kElem}, {"HIGH_EXT_YEAR_NONPUB_56836", kHigh}, Tip::Plain, 2, 420, 5);
    return b.build();
}

// Opens high-school boxes only: each elementary side is kOff, and the totals line B-6 is off on
// both sides.
PageSpec AttSdPages::pageB()
{
    PageSpecBuilder b(QStringLiteral("ctlATT_SD_2"), 4020);
    b.columnHeadings();
    line(b, "B-1", "Regional Occupational Centers/Progs ADA (Divisor 85/135/175)", 540, {"ELEM_REG_OCCU_ADA", kOff}, {"HIGH_REG_OCCU_ADA", kHigh});
    b.heading(QStringLiteral("Classes for Adults ADA (Divisor 85/135/175)"), 960);
    line(b, "B-2", "Concurrently Enrolled Secondary Students", 1380, {"ELEM_ADULT_EDU_CONCURR", kOff}, {"HIGH_ADULT_EDU_CONCURR", kHigh}, Tip::Plain);
    line(b, "B-3", "Adults Enrolled, State Apportioned", 1800, {"ELEM_ADULT_EDU_NOT_CONCURR", kOff}, {"HIGH_ADULT_EDU_NOT_CONCURR", kHigh}, Tip::Plain);
    // The tips differ from the caption in the lower-case "continuously" and the closing colon. The
    // 600-high caption ends at 2820, which leaves a gap of 120 before B-5 at 2940.
    b.line(Line{QStringLiteral("B-4"), QStringLiteral("Students 21 Years or Older and Students 19 or Older Not Continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study"), QStringLiteral("Students 21 Years or Older and Students 19 or Older Not continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study:"), 2220,
                Side{QStringLiteral("ELEM_ADULT_STU_18TH_FULL_STUDY"), kOff, QStringLiteral("Students 21 Years or Older and Students 19 or Older Not continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study:")},
                Side{QStringLiteral("HIGH_ADULT_STU_18TH_FULL_STUDY"), kHigh, QStringLiteral("Students 21 Years or Older and Students 19 or Older Not continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study:")}, 2, 600});
    line(b, "B-5", "Adults in Correctional Facilities ADA", 2940, {"ELEM_ADULT_EDU_CORRECTIONAL", kOff}, {"HIGH_ADULT_EDU_CORRECTIONAL", kHigh}, Tip::Plain);
    b.line(Line{QStringLiteral("B-6"), QStringLiteral("ADA Totals"), QStringLiteral("ADA Totals"), 3360,
                Side{QStringLiteral("ELEM_ADA_TOT"), kOff, QStringLiteral("ADA Totals :")},
                Side{QStringLiteral("HIGH_ADA_TOT"), kOff, QStringLiteral("ADA Totals :")}, 2, 300});
    return b.build();
}

// Each line here counts hours, so decimals is 0 on the whole page instead of the default 2.
PageSpec AttSdPages::pageC()
{
    PageSpecBuilder b(QStringLiteral("ctlATT_SD_3"), 5760);
    // The heading's extra arguments are left 120, width 7995, a tool tip of its own and height
    // 480. It ends at 1020, above C-1 at 1260.
    b.columnHeadings().heading(
        QStringLiteral("Supplemental Instructional Hours - Summer School/Before School/After School/Saturday/Intersession"),
        540, 120, 7995,
        QStringLiteral("Supplemental Instructional Hours - Summer School / Before School/ After School/Saturday/Intersession"),
        480);
    line(b, "C-1", "Grades K - 12 Core Instruction", 1260, {"ELEM_SUMMERSCHL_GRADEK12_CORE", kElem}, {"HIGH_SUMMERSCHL_GRADEK12_CORE", kHigh}, Tip::Colon, 0);
    line(b, "C-2", "Grades 7 - 12 Remedial Instruction", 1680, {"ELEM_SUMMERSCHL_GRADE7TO12", "7;8"}, {"HIGH_SUMMERSCHL_GRADE7TO12", kHigh}, Tip::Colon, 0);
    // The span 2 to 9 crosses the two sides: T and 3 to 8 go to the elementary box and only 9 to
    // the high-school box. The column names end in 7TO9, so the tags cannot be read off them.
    line(b, "C-3", "Grades 2 - 9 for Pupils Retained/Recommended for Retention", 2100, {"ELEM_SUMMERSCHL_RISK_7TO9", "T;3;4;5;6;7;8"}, {"HIGH_SUMMERSCHL_RISK_7TO9", "9"}, Tip::Colon, 0);
    line(b, "C-4", "Grades 2 - 6 Pupils at Risk of Retention", 2520, {"ELEM_SUMMERSCHL_RISK_2TO6", "T;3;4;5;6"}, {"HIGH_SUMMERSCHL_RISK_2TO6", kOff}, Tip::Plain, 0);
    // The tips add a reporting limit that the caption omits. The closing 0 is decimals; caption
    // height and shift fall back to Line's own defaults.
    b.line(Line{QStringLiteral("C-5"), QStringLiteral("Grades 2 - 6 Low STAR Score"), QStringLiteral("Grades 2 - 6 Low STAR Score (Report only hours served prior to January 1, 2003):"), 3000,
                Side{QStringLiteral("ELEM_SUMMERSCHL_STAR_2TO6"), QStringLiteral("T;3;4;5;6"), QStringLiteral("Grades 2 - 6 Low STAR Score (Report only hours served prior to January 1, 2003):")},
                Side{QStringLiteral("HIGH_SUMMERSCHL_STAR_2TO6"), kOff, QStringLiteral("Grades 2 - 6 Low STAR Score (Report only hours served prior to January 1, 2003):")}, 0});
    line(b, "C-6", "Grades K - 4 Elementary Intensive Reading", 3420, {"ELEM_SUMMERSCHL_INT_K4", QString()}, {"HIGH_SUMMERSCHL_INT_K4", kOff}, Tip::Colon, 0);
    line(b, "C-7", "Grades 7 - 8 Intensive Algebra Instruction Academies", 3840, {"ELEM_SUMMERSCHL_GRADE7TO8_INT", QString()}, {"HIGH_SUMMERSCHL_GRADE7TO8_INT", kOff}, Tip::Colon, 0);
    // The elementary tag has a word before "disabled", so comparing the whole tag with kOff would
    // not match it.
    line(b, "C-8", "Total Supplemental Instructional Hours", 4260, {"ELEM_SUMMERSCHL_HR_TOT", "elem;disabled"}, {"HIGH_SUMMERSCHL_HR_TOT", kOff}, Tip::Plain, 0);
    return b.build();
}

// Mixes ADA lines, which keep two decimals, with counts of hours or enrollment, which pass 0: D-4,
// D-5, D-10 and D-11.
PageSpec AttSdPages::pageD()
{
    PageSpecBuilder b(QStringLiteral("ctlATT_SD_4"), 7440);
    b.columnHeadings();
    b.line(Line{QStringLiteral("D-1"), QStringLiteral("ADA for students on full-time independent study included in Section A"), QStringLiteral("ADA for students on full-time independent study included in Section A"), 540,
                Side{QStringLiteral("ELEM_ADA_IND_STUDY"), kElem, colon(QStringLiteral("ADA for students on full-time independent study included in Section A"))},
                Side{QStringLiteral("HIGH_ADA_IND_STUDY"), kHigh, colon(QStringLiteral("ADA for students on full-time independent study included in Section A"))}, 2, 300});
    line(b, "D-2", "ADA for Students Participating  in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-1", 960, {"ELEM_ADA_JOBWELL1", kOff}, {"HIGH_ADA_JOBWELL1", kHigh}, Tip::Plain, 2, 600);
    line(b, "D-3", "ADA for Students Participating in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-3 and B-4", 1680, {"ELEM_ADA_JOBWELL2", kOff}, {"HIGH_ADA_JOBWELL2", kHigh}, Tip::Plain, 2, 600);
    line(b, "D-4", "Apprentice Hours Pursuant to Section 3074 of the Labor Code", 2400, {"ELEM_APPRENTICE_HR", kOff}, {"HIGH_APPRENTICE_HR", kHigh}, Tip::Colon, 0);
    line(b, "D-5", "Grades 1-12 Cumulative Enrollment Related to the ADA Reported in Section A", 2820, {"ELEM_CUM_ADA_TOT", kElem}, {"HIGH_CUM_ADA_TOT", kHigh}, Tip::Colon, 0);
    b.heading(QStringLiteral("Community Day School - Additional Funds (Divisor 70/135/180) "), 3360);
    b.heading(QStringLiteral("Mandatory Expelled Pupils- [E.C. 48915 (d)]"), 3660);
    line(b, "D-6", "5th Hour ADA", 3960, {"ELEM_COMM_MAND_5TH_HR_ADA", kElem}, {"HIGH_COMM_MAND_5TH_HR_ADA", kHigh});
    line(b, "D-7", "6th Hour ADA", 4380, {"ELEM_COMM_MAND_6TH_HR_ADA", kElem}, {"HIGH_COMM_MAND_6TH_HR_ADA", kHigh});
    b.heading(QStringLiteral("All Other Community Day School Pupils"), 4800);
    // D-8 and D-9 repeat the captions of D-6 and D-7; only the code, the columns and the heading
    // above tell them apart.
    line(b, "D-8", "5th Hour ADA", 5220, {"ELEM_COMM_ALL_OTHR_5TH_HR_ADA", kElem}, {"HIGH_COMM_ALL_OTHR_5TH_HR_ADA", kHigh});
    line(b, "D-9", "6th Hour ADA", 5640, {"ELEM_COMM_ALL_OTHR_6TH_HR_ADA", kElem}, {"HIGH_COMM_ALL_OTHR_6TH_HR_ADA", kHigh});
    b.heading(QStringLiteral("After-School Supervised Attendance"), 6060);
    line(b, "D-10", "Pupil Hours for 7th Hour", 6480, {"ELEM_COMM_AFTER_7TH_HR", kElem}, {"HIGH_COMM_AFTER_7TH_HR", kHigh}, Tip::Colon, 0);
    line(b, "D-11", "Pupil Hours for 8th Hour", 6900, {"ELEM_COMM_AFTER_8TH_HR", kElem}, {"HIGH_COMM_AFTER_8TH_HR", kHigh}, Tip::Colon, 0);
    return b.build();
}
