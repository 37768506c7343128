#include "screens/att_sd/rptATT_SD.h"

namespace {

// One printed line; an empty column is a dark cell that prints no value.
struct PrintedLine {
    const char* code;
    const char* caption;
    int top;
    const char* elementary;
    const char* high;
    bool whole; // hours and counts: no decimals
};

const PrintedLine kLines[] = {
    {"A-1", "Kindergarten", 462, "ELEM_REGSCHL_KINDER", "", false},
    {"A-2", "Grades 1 - 3", 822, "ELEM_REGSCHL_GRADE1TO3", "", false},
    {"A-3", "Grades 4 - 6", 1182, "ELEM_REGSCHL_GRADE4TO6", "", false},
    {"A-4", "Grades 7 - 8", 1542, "ELEM_REGSCHL_GRADE7TO8", "", false},
    {"A-5", "Grades 9 - 12", 1902, "", "HIGH_REGSCHL_GRADE9TO12", false},
    {"A-6", "Continuation Education", 2262, "", "HIGH_REGSCHL_CONT", false},
    {"A-7", "Opportunity Schools and Full-Day Opportunity Classes", 2622, "ELEM_REGSCHL_OPP", "HIGH_REGSCHL_OPP", false},
    {"A-8", "Home and Hospital", 3132, "ELEM_REGSCHL_HOME", "HIGH_REGSCHL_HOME", false},
    {"A-9", "Special Education - Special Day Class", 3540, "ELEM_SP_EDU_SP_DAY_CLASS", "HIGH_SP_EDU_SP_DAY_CLASS", false},
    {"A-10", "Special Education - Skilled Nursing Facility [E.C. 56836.16]", 3912, "SpEdSNF56836Elem", "SpEdSNF56836High", false},
    {"A-11", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", 4476, "ELEM_SP_EDU_NONPUB_56366", "HIGH_SP_EDU_NONPUB_56366", false},
    {"A-12", "Special Ed - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution  [E.C. 56836.16]", 4986, "ELEM_SP_EDU_NONPUB_56836", "HIGH_SP_EDU_NONPUB_56836", false},
    {"A-13", "Community Day School (Divisor 70/135/180)", 5496, "ELEM_COMM_DAYSCHL", "HIGH_COMM_DAYSCHL", false},
    {"A-14", "Extended Year Special Education - Special Day Class", 6201, "ELEM_EXT_YEAR_SP_EDU_DAY_CLASS", "HIGH_EXT_YEAR_SP_EDU_DAY_CLASS", false},
    {"A-15", "Extended Year Special Education - Skilled Nursing Facility [E.C. 56836.16]", 6792, "ExtSpEdSNF56836Elem", "ExtSpEdSNF56836High", false},
    {"A-16", "Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", 7431, "ELEM_EXT_YEAR_NONPUB_56366", "HIGH_EXT_YEAR_NONPUB_56366", false},
    {"A-17", "Extended Year Prog - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution    [E.C. 56836.16]", 7941, "ELEM_EXT_YEAR_NONPUB_56836", "HIGH_EXT_YEAR_NONPUB_56836", false},
    {"B-1", "Regional Occupational Centers/Progs ADA (Divisor 85/135/175)", 8991, "", "HIGH_REG_OCCU_ADA", false},
    {"B-2", "Concurrently Enrolled Secondary Students", 9708, "", "HIGH_ADULT_EDU_CONCURR", false},
    {"B-3", "Adults Enrolled, State Apportioned", 10068, "", "HIGH_ADULT_EDU_NOT_CONCURR", false},
    {"B-4", "Students 21 Years or Older and Students 19 or Older Not continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study", 10578, "", "HIGH_ADULT_STU_18TH_FULL_STUDY", false},
    {"B-5", "Adults in Correctional Facilities ADA", 11400, "", "HIGH_ADULT_EDU_CORRECTIONAL", false},
    {"B-6", "ADA Totals (Sum of A-1 through B-5)", 11766, "ELEM_ADA_TOT", "HIGH_ADA_TOT", false},
    {"C-1", "Grades K - 12 Core Instruction", 12765, "ELEM_SUMMERSCHL_GRADEK12_CORE", "HIGH_SUMMERSCHL_GRADEK12_CORE", true},
    {"C-2", "Grades 7 - 12 Remedial Instruction", 13125, "ELEM_SUMMERSCHL_GRADE7TO12", "HIGH_SUMMERSCHL_GRADE7TO12", true},
    {"C-3", "Grades 2 - 9 for Pupils Retained/Recommended for Retention", 13485, "ELEM_SUMMERSCHL_RISK_7TO9", "HIGH_SUMMERSCHL_RISK_7TO9", true},
    {"C-4", "Grades 2 - 6 Pupils at Risk of Retention", 13995, "ELEM_SUMMERSCHL_RISK_2TO6", "", true},
    {"C-5", "Grades 2 - 6 Low STAR Score", 14535, "ELEM_SUMMERSCHL_STAR_2TO6", "", true},
    {"C-6", "Grades K - 4 Elementary Intensive Reading Program", 15039, "", "", true},
    {"C-7", "Grades 7 - 8 Intensive Algebra Instruction Academies Program", 15549, "", "", true},
    {"C-8", "Total Supplemental Hours (Sum of C-1 through C-7)", 16059, "ELEM_SUMMERSCHL_HR_TOT", "HIGH_SUMMERSCHL_HR_TOT", true},
    {"D-1", "ADA For Students on Full-time Independent Study Included in Section A (A-1 through A-7,A-9,A-13)", 16581, "ELEM_ADA_IND_STUDY", "HIGH_ADA_IND_STUDY", false},
    {"D-2", "ADA for Students Participating in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-1", 17235, "", "HIGH_ADA_JOBWELL1", false},
    {"D-3", "ADA for Students Participating in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-3 and B-4", 17760, "", "HIGH_ADA_JOBWELL2", false},
    {"D-4", "Apprentice Hours Pursuant to Section 3074 of the Labor Code", 18300, "", "HIGH_APPRENTICE_HR", true},
    {"D-5", "Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A (A-2,A-3,A-4,A-5)", 18810, "ELEM_CUM_ADA_TOT", "HIGH_CUM_ADA_TOT", true},
    {"D-6", "5th Hour ADA", 20169, "ELEM_COMM_MAND_5TH_HR_ADA", "HIGH_COMM_MAND_5TH_HR_ADA", false},
    {"D-7", "6th Hour ADA", 20529, "ELEM_COMM_MAND_6TH_HR_ADA", "HIGH_COMM_MAND_6TH_HR_ADA", false},
    {"D-8", "5th Hour ADA", 21249, "ELEM_COMM_ALL_OTHR_5TH_HR_ADA", "HIGH_COMM_ALL_OTHR_5TH_HR_ADA", false},
    {"D-9", "6th Hour ADA", 21609, "ELEM_COMM_ALL_OTHR_6TH_HR_ADA", "HIGH_COMM_ALL_OTHR_6TH_HR_ADA", false},
    {"D-10", "Pupil Hours for 7th Hour", 22320, "ELEM_COMM_AFTER_7TH_HR", "HIGH_COMM_AFTER_7TH_HR", true},
    {"D-11", "Pupil Hours for 8th Hour", 22680, "ELEM_COMM_AFTER_8TH_HR", "HIGH_COMM_AFTER_8TH_HR", true},
};

struct Heading {
    int top;
    const char* text;
};

const Heading kHeadings[] = {
    {87, "Regular Elementary and High School ADA"},
    {5826, "Extended Year ADA (Divisor 175)"},
    {9477, "Classes for Adults ADA (Divisor 85/135/175)"},
    {12240, "Supplemental Instructional Hours - Summer School / Before School/ After School/Saturday/Intersession"},
    {19509, "Community Day School - Additional Funds (Divisor 70/135/180)"},
    {19794, "Mandatory Expelled Pupils- [E.C. 48915(d)]"},
    {20874, "All Other Community Day School Pupils"},
    {21945, "After-School Supervised Attendance"},
};

const QString kCourier = QStringLiteral("Courier New");

ReportFont courier(double size, bool bold)
{
    return {kCourier, size, bold};
}

// A value cell and the line under it; a dark cell is a grey box without a value.
void addCell(ReportSection& s, const char* column, const QRect& cell, bool whole, const QString& fallbackName)
{
    if (*column) {
        ReportControl& f = s.addField(QStringLiteral("txt") + QString::fromLatin1(column), cell,
                                      QString::fromLatin1(column), courier(9, false), Qt::AlignRight);
        f.format = whole ? QStringLiteral("#,##0;(#,##0)") : QStringLiteral("#,##0.00;(#,##0.00)");
    } else {
        s.addBox(fallbackName, cell).filled = true;
    }
    s.addLine(fallbackName + QStringLiteral("Line"), {cell.left(), cell.top() + 300, cell.width(), 0});
}

} // namespace

rptATT_SD::rptATT_SD() : Report(designerName())
{
    setMargin(720);
    const ReportFont header = courier(9, true);

    addSection(ReportSection::Kind::ReportHeader, QStringLiteral("Section2"), 0);

    ReportSection& top = addSection(ReportSection::Kind::PageHeader, QStringLiteral("Section1"), 1485);
    top.addLabel(QStringLiteral("lblformname"), {144, 144, 9936, 240}, QStringLiteral("lblformname"), courier(10.5, true),
                 Qt::AlignHCenter)
        .wordWrap = true;
    top.addLine(QStringLiteral("Shape2"), {144, 432, 9930, 45});
    top.addLabel(QStringLiteral("lblCountyName"), {144, 576, 6912, 240}, QString(), header);
    top.addLabel(QStringLiteral("lblFiscalYear"), {7200, 576, 2868, 240}, QStringLiteral("lblFiscalYear"), header,
                 Qt::AlignRight);
    top.addLabel(QStringLiteral("lblDistrictName"), {144, 864, 6912, 240}, QString(), header);
    top.addLabel(QStringLiteral("lblperiod"), {7200, 864, 2868, 240}, QStringLiteral("lblperiod"), header, Qt::AlignRight);
    top.addLabel(QStringLiteral("Label9"), {144, 1152, 1440, 240}, QStringLiteral("CDS CODE"), header);
    top.addLabel(QStringLiteral("lblCountyID"), {1584, 1152, 570, 240}, QString(), header);
    top.addLabel(QStringLiteral("lblDistrictID"), {2160, 1152, 870, 240}, QString(), header);
    top.addLabel(QStringLiteral("lblSchoolID"), {3024, 1152, 1440, 240}, QString(), header);
    top.addLabel(QStringLiteral("lblcertkey"), {5904, 1152, 4170, 240}, QString(), header, Qt::AlignRight);
    top.addLine(QStringLiteral("Shape1"), {144, 1440, 9930, 45});

    ReportSection& body = addSection(ReportSection::Kind::Detail, QStringLiteral("Section3"), 23190);
    body.addLabel(QStringLiteral("lblElementary"), {5920, 96, 1890, 240}, QStringLiteral("Elementary"), header,
                  Qt::AlignRight);
    body.addLabel(QStringLiteral("lblHighSchool"), {7940, 96, 1905, 240}, QStringLiteral("High School"), header,
                  Qt::AlignRight);
    int n = 0;
    for (const Heading& h : kHeadings)
        body.addLabel(QStringLiteral("lblHeading%1").arg(++n), {180, h.top, 9900, 240}, QString::fromLatin1(h.text),
                      header);
    body.addLine(QStringLiteral("Shape3"), {144, 8784, 9936, 45});
    body.addLine(QStringLiteral("Shape4"), {180, 12096, 9930, 45});
    body.addLine(QStringLiteral("Shape5"), {180, 16416, 9930, 45});
    for (const PrintedLine& l : kLines) {
        const QString code = QString::fromLatin1(l.code);
        const QString id = QString(code).remove(QLatin1Char('-'));
        ReportControl& caption = body.addLabel(QStringLiteral("lblCaption") + id, {180, l.top, 5200, 300},
                                               QString::fromLatin1(l.caption), courier(9, false));
        caption.wordWrap = true;
        body.addLabel(QStringLiteral("lblLine") + id, {5440, l.top, 510, 300}, code, courier(9, false), Qt::AlignHCenter);
        addCell(body, l.elementary, {6160, l.top, 1890, 300}, l.whole, QStringLiteral("boxElem") + id);
        addCell(body, l.high, {8175, l.top, 1905, 300}, l.whole, QStringLiteral("boxHigh") + id);
    }

    ReportSection& foot = addSection(ReportSection::Kind::PageFooter, QStringLiteral("Sec45"), 1017);
    foot.addLine(QStringLiteral("Shape6"), {144, 0, 9936, 45});
    foot.addLabel(QStringLiteral("Label3"), {144, 144, 5184, 240}, QStringLiteral("Veldrane"), header);
    foot.addLabel(QStringLiteral("Label4"), {144, 432, 5184, 240}, QStringLiteral("Brindlecourt"), header);
    foot.addLabel(QStringLiteral("lblVersion"), {144, 720, 1440, 240}, QStringLiteral("lblVersion"), header);
    foot.addLabel(QStringLiteral("Label1"), {144, 720, 9924, 240}, QStringLiteral("Page %p of %P"), header,
                  Qt::AlignHCenter);
    foot.addLabel(QStringLiteral("Label2"), {6912, 720, 3000, 240}, QStringLiteral("%d  %T"), header, Qt::AlignRight);

    addSection(ReportSection::Kind::ReportFooter, QStringLiteral("Sect65"), 0);
}
