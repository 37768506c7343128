#include "screens/att_sd/AttSdPages.h"

namespace {

using Line = PageSpecBuilder::Line;
using Side = PageSpecBuilder::Side;

const QString kElem = QStringLiteral("K;O;T;3;4;5;6;7;8");
const QString kHigh = QStringLiteral("9;A;B;C");
const QString kOff = QStringLiteral("disabled");

QString colon(const QString& s)
{
    return s + QLatin1Char(':');
}

} // namespace

PageSpec AttSdPages::pageA()
{
    PageSpecBuilder b(QStringLiteral("ctlATT_SD_1"), 9480);
    b.columnHeadings().heading(QStringLiteral("Regular Elementary and High School ADA"), 540);
    b.line(Line{QStringLiteral("A-1"), QStringLiteral("Kindergarten"), colon(QStringLiteral("Kindergarten")), 960,
                Side{QStringLiteral("ELEM_REGSCHL_KINDER"), QStringLiteral("K"), colon(QStringLiteral("Kindergarten"))},
                Side{QStringLiteral("HIGH_REGSCHL_KINDER"), kOff, colon(QStringLiteral("Kindergarten"))}, 2, 300, 0});
    b.line(Line{QStringLiteral("A-2"), QStringLiteral("Grades 1 - 3"), colon(QStringLiteral("Grades 1 - 3")), 1380,
                Side{QStringLiteral("ELEM_REGSCHL_GRADE1TO3"), QStringLiteral("O;T;3"), colon(QStringLiteral("Grades 1 - 3"))},
                Side{QStringLiteral("HIGH_REGSCHL_GRADE1TO3"), kOff, colon(QStringLiteral("Grades 1 - 3"))}, 2, 300, 0});
    b.line(Line{QStringLiteral("A-3"), QStringLiteral("Grades 4 - 6"), colon(QStringLiteral("Grades 4 - 6")), 1800,
                Side{QStringLiteral("ELEM_REGSCHL_GRADE4TO6"), QStringLiteral("4;5;6"), colon(QStringLiteral("Grades 4 - 6"))},
                Side{QStringLiteral("HIGH_REGSCHL_GRADE4TO6"), kOff, colon(QStringLiteral("Grades 4 - 6"))}, 2, 300, 0});
    b.line(Line{QStringLiteral("A-4"), QStringLiteral("Grades 7 - 8"), colon(QStringLiteral("Grades 7 - 8")), 2220,
                Side{QStringLiteral("ELEM_REGSCHL_GRADE7TO8"), QStringLiteral("7;8"), colon(QStringLiteral("Grades 7 - 8"))},
                Side{QStringLiteral("HIGH_REGSCHL_GRADE7TO8"), kOff, colon(QStringLiteral("Grades 7 - 8"))}, 2, 300, 0});
    b.line(Line{QStringLiteral("A-5"), QStringLiteral("Grades 9 - 12"), colon(QStringLiteral("Grades 9 - 12")), 2640,
                Side{QStringLiteral("ELEM_REGSCHL_GRADE9TO12"), kOff, colon(QStringLiteral("Grades 9 - 12"))},
                Side{QStringLiteral("HIGH_REGSCHL_GRADE9TO12"), kHigh, colon(QStringLiteral("Grades 9 - 12"))}, 2, 300, 0});
    b.line(Line{QStringLiteral("A-6"), QStringLiteral("Continuation Education"), colon(QStringLiteral("Continuation Education")), 3060,
                Side{QStringLiteral("ELEM_REGSCHL_CONT"), kOff, colon(QStringLiteral("Continuation Education"))},
                Side{QStringLiteral("HIGH_REGSCHL_CONT"), kHigh, colon(QStringLiteral("Continuation Education"))}, 2, 300, 0});
    b.line(Line{QStringLiteral("A-7"), QStringLiteral("Opportunity Schools and Full-Day Opportunity Classes"), colon(QStringLiteral("Opportunity Schools and Full-Day Opportunity Classes")), 3480,
                Side{QStringLiteral("ELEM_REGSCHL_OPP"), kElem, colon(QStringLiteral("Opportunity Schools and Full-Day Opportunity Classes"))},
                Side{QStringLiteral("HIGH_REGSCHL_OPP"), kHigh, colon(QStringLiteral("Opportunity Schools and Full-Day Opportunity Classes"))}, 2, 300, 0});
    b.line(Line{QStringLiteral("A-8"), QStringLiteral("Home and Hospital"), QStringLiteral("Home and Hospital"), 3900,
                Side{QStringLiteral("ELEM_REGSCHL_HOME"), kElem, colon(QStringLiteral("Home and Hospital"))},
                Side{QStringLiteral("HIGH_REGSCHL_HOME"), kHigh, colon(QStringLiteral("Home and Hospital"))}, 2, 300, 0});
    b.line(Line{QStringLiteral("A-9"), QStringLiteral("Special Education - Special Day Class"), colon(QStringLiteral("Special Education - Special Day Class")), 4320,
                Side{QStringLiteral("ELEM_SP_EDU_SP_DAY_CLASS"), kElem, colon(QStringLiteral("Special Education - Special Day Class"))},
                Side{QStringLiteral("HIGH_SP_EDU_SP_DAY_CLASS"), kHigh, colon(QStringLiteral("Special Education - Special Day Class"))}, 2, 300, 0});
    b.line(Line{QStringLiteral("A-10"), QStringLiteral("Special Education - Skilled Nursing Facility [E.C. 56836.16]"), QStringLiteral("Special Education - Skilled Nursing Facility [E.C. 56836.16]"), 4800,
                Side{QStringLiteral("SpEdSNF56836Elem"), kElem, QStringLiteral("Special Education - Skilled Nursing Facility [E.C. 56836.16]")},
                Side{QStringLiteral("SpEdSNF56836High"), kHigh, QStringLiteral("Special Education - Skilled Nursing Facility [E.C. 56836.16]")}, 2, 300, 5});
    b.line(Line{QStringLiteral("A-11"), QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]"), QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]"), 5220,
                Side{QStringLiteral("ELEM_SP_EDU_NONPUB_56366"), kElem, QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]")},
                Side{QStringLiteral("HIGH_SP_EDU_NONPUB_56366"), kHigh, QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]")}, 2, 300, 5});
    b.line(Line{QStringLiteral("A-12"), QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]"), QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]"), 5640,
                Side{QStringLiteral("ELEM_SP_EDU_NONPUB_56836"), kElem, QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]")},
                Side{QStringLiteral("HIGH_SP_EDU_NONPUB_56836"), kHigh, QStringLiteral("Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]")}, 2, 420, 5});
    b.line(Line{QStringLiteral("A-13"), QStringLiteral("Community Day School (Divisor 70/135/180)"), colon(QStringLiteral("Community Day School (Divisor 70/135/180)")), 6300,
                Side{QStringLiteral("ELEM_COMM_DAYSCHL"), kElem, colon(QStringLiteral("Community Day School (Divisor 70/135/180)"))},
                Side{QStringLiteral("HIGH_COMM_DAYSCHL"), kHigh, colon(QStringLiteral("Community Day School (Divisor 70/135/180)"))}, 2, 300, 5});
    b.heading(QStringLiteral("Extended Year ADA (Divisor 175)"), 6720);
    b.line(Line{QStringLiteral("A-14"), QStringLiteral("Extended Year Special Education - Special Day Class"), colon(QStringLiteral("Extended Year Special Education - Special Day Class")), 7140,
                Side{QStringLiteral("ELEM_EXT_YEAR_SP_EDU_DAY_CLASS"), kElem, colon(QStringLiteral("Extended Year Special Education - Special Day Class"))},
                Side{QStringLiteral("HIGH_EXT_YEAR_SP_EDU_DAY_CLASS"), kHigh, colon(QStringLiteral("Extended Year Special Education - Special Day Class"))}, 2, 300, 5});
    b.line(Line{QStringLiteral("A-15"), QStringLiteral("Extend Year Special Education - Skilled Nursing Facility [E.C. 56836.16]"), QStringLiteral("Extend Year Special Education - Skilled Nursing Facility [E.C. 56836.16]"), 7560,
                Side{QStringLiteral("ExtSpEdSNF56836Elem"), kElem, QStringLiteral("Extend Year Special Education - Skilled Nursing Facility [E.C. 56836.16]")},
                Side{QStringLiteral("ExtSpEdSNF56836High"), kHigh, QStringLiteral("Extend Year Special Education - Skilled Nursing Facility [E.C. 56836.16]")}, 2, 300, 5});
    b.line(Line{QStringLiteral("A-16"), QStringLiteral("Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]"), QStringLiteral("Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]"), 8040,
                Side{QStringLiteral("ELEM_EXT_YEAR_NONPUB_56366"), kElem, QStringLiteral("Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]")},
                Side{QStringLiteral("HIGH_EXT_YEAR_NONPUB_56366"), kHigh, QStringLiteral("Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]")}, 2, 300, 5});
    b.line(Line{QStringLiteral("A-17"), QStringLiteral("Extended Year Prog - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]"), QStringLiteral("Extended Year Prog - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]"), 8460,
                Side{QStringLiteral("ELEM_EXT_YEAR_NONPUB_56836"), kElem, QStringLiteral("Extended Year Prog - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]")},
                Side{QStringLiteral("HIGH_EXT_YEAR_NONPUB_56836"), kHigh, QStringLiteral("Extended Year Prog - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]")}, 2, 420, 5});
    return b.build();
}

PageSpec AttSdPages::pageB()
{
    PageSpecBuilder b(QStringLiteral("ctlATT_SD_2"), 4020);
    b.columnHeadings();
    b.line(Line{QStringLiteral("B-1"), QStringLiteral("Regional Occupational Centers/Progs ADA (Divisor 85/135/175)"), QStringLiteral("Regional Occupational Centers/Progs ADA (Divisor 85/135/175):"), 540,
                Side{QStringLiteral("ELEM_REG_OCCU_ADA"), kOff, QStringLiteral("Regional Occupational Centers/Progs ADA (Divisor 85/135/175):")},
                Side{QStringLiteral("HIGH_REG_OCCU_ADA"), kHigh, QStringLiteral("Regional Occupational Centers/Progs ADA (Divisor 85/135/175):")}, 2, 300});
    b.heading(QStringLiteral("Classes for Adults ADA (Divisor 85/135/175)"), 960);
    b.line(Line{QStringLiteral("B-2"), QStringLiteral("Concurrently Enrolled Secondary Students"), QStringLiteral("Concurrently Enrolled Secondary Students"), 1380,
                Side{QStringLiteral("ELEM_ADULT_EDU_CONCURR"), kOff, QStringLiteral("Concurrently Enrolled Secondary Students")},
                Side{QStringLiteral("HIGH_ADULT_EDU_CONCURR"), kHigh, QStringLiteral("Concurrently Enrolled Secondary Students")}, 2, 300});
    b.line(Line{QStringLiteral("B-3"), QStringLiteral("Adults Enrolled, State Apportioned"), QStringLiteral("Adults Enrolled, State Apportioned"), 1800,
                Side{QStringLiteral("ELEM_ADULT_EDU_NOT_CONCURR"), kOff, QStringLiteral("Adults Enrolled, State Apportioned")},
                Side{QStringLiteral("HIGH_ADULT_EDU_NOT_CONCURR"), kHigh, QStringLiteral("Adults Enrolled, State Apportioned")}, 2, 300});
    b.line(Line{QStringLiteral("B-4"), QStringLiteral("Students 21 Years or Older and Students 19 or Older Not Continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study"), QStringLiteral("Students 21 Years or Older and Students 19 or Older Not continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study:"), 2220,
                Side{QStringLiteral("ELEM_ADULT_STU_18TH_FULL_STUDY"), kOff, QStringLiteral("Students 21 Years or Older and Students 19 or Older Not continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study:")},
                Side{QStringLiteral("HIGH_ADULT_STU_18TH_FULL_STUDY"), kHigh, QStringLiteral("Students 21 Years or Older and Students 19 or Older Not continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study:")}, 2, 600});
    b.line(Line{QStringLiteral("B-5"), QStringLiteral("Adults in Correctional Facilities ADA"), QStringLiteral("Adults in Correctional Facilities ADA"), 2940,
                Side{QStringLiteral("ELEM_ADULT_EDU_CORRECTIONAL"), kOff, QStringLiteral("Adults in Correctional Facilities ADA")},
                Side{QStringLiteral("HIGH_ADULT_EDU_CORRECTIONAL"), kHigh, QStringLiteral("Adults in Correctional Facilities ADA")}, 2, 300});
    b.line(Line{QStringLiteral("B-6"), QStringLiteral("ADA Totals"), QStringLiteral("ADA Totals"), 3360,
                Side{QStringLiteral("ELEM_ADA_TOT"), kOff, QStringLiteral("ADA Totals :")},
                Side{QStringLiteral("HIGH_ADA_TOT"), kOff, QStringLiteral("ADA Totals :")}, 2, 300});
    return b.build();
}

PageSpec AttSdPages::pageC()
{
    PageSpecBuilder b(QStringLiteral("ctlATT_SD_3"), 5760);
    b.columnHeadings().heading(
        QStringLiteral("Supplemental Instructional Hours - Summer School/Before School/After School/Saturday/Intersession"),
        540, 120, 7995,
        QStringLiteral("Supplemental Instructional Hours - Summer School / Before School/ After School/Saturday/Intersession"),
        480);
    b.line(Line{QStringLiteral("C-1"), QStringLiteral("Grades K - 12 Core Instruction"), QStringLiteral("Grades K - 12 Core Instruction:"), 1260,
                Side{QStringLiteral("ELEM_SUMMERSCHL_GRADEK12_CORE"), kElem, QStringLiteral("Grades K - 12 Core Instruction:")},
                Side{QStringLiteral("HIGH_SUMMERSCHL_GRADEK12_CORE"), kHigh, QStringLiteral("Grades K - 12 Core Instruction:")}, 0});
    b.line(Line{QStringLiteral("C-2"), QStringLiteral("Grades 7 - 12 Remedial Instruction"), QStringLiteral("Grades 7 - 12 Remedial Instruction:"), 1680,
                Side{QStringLiteral("ELEM_SUMMERSCHL_GRADE7TO12"), QStringLiteral("7;8"), QStringLiteral("Grades 7 - 12 Remedial Instruction:")},
                Side{QStringLiteral("HIGH_SUMMERSCHL_GRADE7TO12"), kHigh, QStringLiteral("Grades 7 - 12 Remedial Instruction:")}, 0});
    b.line(Line{QStringLiteral("C-3"), QStringLiteral("Grades 2 - 9 for Pupils Retained/Recommended for Retention"), QStringLiteral("Grades 2 - 9 for Pupils Retained/Recommended for Retention:"), 2100,
                Side{QStringLiteral("ELEM_SUMMERSCHL_RISK_7TO9"), QStringLiteral("T;3;4;5;6;7;8"), QStringLiteral("Grades 2 - 9 for Pupils Retained/Recommended for Retention:")},
                Side{QStringLiteral("HIGH_SUMMERSCHL_RISK_7TO9"), QStringLiteral("9"), QStringLiteral("Grades 2 - 9 for Pupils Retained/Recommended for Retention:")}, 0});
    b.line(Line{QStringLiteral("C-4"), QStringLiteral("Grades 2 - 6 Pupils at Risk of Retention"), QStringLiteral("Grades 2 - 6 Pupils at Risk of Retention"), 2520,
                Side{QStringLiteral("ELEM_SUMMERSCHL_RISK_2TO6"), QStringLiteral("T;3;4;5;6"), QStringLiteral("Grades 2 - 6 Pupils at Risk of Retention")},
                Side{QStringLiteral("HIGH_SUMMERSCHL_RISK_2TO6"), kOff, QStringLiteral("Grades 2 - 6 Pupils at Risk of Retention")}, 0});
    b.line(Line{QStringLiteral("C-5"), QStringLiteral("Grades 2 - 6 Low STAR Score"), QStringLiteral("Grades 2 - 6 Low STAR Score (Report only hours served prior to January 1, 2003):"), 3000,
                Side{QStringLiteral("ELEM_SUMMERSCHL_STAR_2TO6"), QStringLiteral("T;3;4;5;6"), QStringLiteral("Grades 2 - 6 Low STAR Score (Report only hours served prior to January 1, 2003):")},
                Side{QStringLiteral("HIGH_SUMMERSCHL_STAR_2TO6"), kOff, QStringLiteral("Grades 2 - 6 Low STAR Score (Report only hours served prior to January 1, 2003):")}, 0});
    b.line(Line{QStringLiteral("C-6"), QStringLiteral("Grades K - 4 Elementary Intensive Reading"), QStringLiteral("Grades K - 4 Elementary Intensive Reading:"), 3420,
                Side{QStringLiteral("ELEM_SUMMERSCHL_INT_K4"), QString(), QStringLiteral("Grades K - 4 Elementary Intensive Reading:")},
                Side{QStringLiteral("HIGH_SUMMERSCHL_INT_K4"), kOff, QStringLiteral("Grades K - 4 Elementary Intensive Reading:")}, 0});
    b.line(Line{QStringLiteral("C-7"), QStringLiteral("Grades 7 - 8 Intensive Algebra Instruction Academies"), QStringLiteral("Grades 7 - 8 Intensive Algebra Instruction Academies:"), 3840,
                Side{QStringLiteral("ELEM_SUMMERSCHL_GRADE7TO8_INT"), QString(), QStringLiteral("Grades 7 - 8 Intensive Algebra Instruction Academies:")},
                Side{QStringLiteral("HIGH_SUMMERSCHL_GRADE7TO8_INT"), kOff, QStringLiteral("Grades 7 - 8 Intensive Algebra Instruction Academies:")}, 0});
    b.line(Line{QStringLiteral("C-8"), QStringLiteral("Total Supplemental Instructional Hours"), QStringLiteral("Total Supplemental Instructional Hours"), 4260,
                Side{QStringLiteral("ELEM_SUMMERSCHL_HR_TOT"), QStringLiteral("elem;disabled"), QStringLiteral("Total Supplemental Instructional Hours")},
                Side{QStringLiteral("HIGH_SUMMERSCHL_HR_TOT"), kOff, QStringLiteral("Total Supplemental Instructional Hours")}, 0});
    return b.build();
}

PageSpec AttSdPages::pageD()
{
    PageSpecBuilder b(QStringLiteral("ctlATT_SD_4"), 7440);
    b.columnHeadings();
    b.line(Line{QStringLiteral("D-1"), QStringLiteral("ADA for students on full-time independent study included in Section A"), QStringLiteral("ADA for students on full-time independent study included in Section A"), 540,
                Side{QStringLiteral("ELEM_ADA_IND_STUDY"), kElem, colon(QStringLiteral("ADA for students on full-time independent study included in Section A"))},
                Side{QStringLiteral("HIGH_ADA_IND_STUDY"), kHigh, colon(QStringLiteral("ADA for students on full-time independent study included in Section A"))}, 2, 300});
    b.line(Line{QStringLiteral("D-2"), QStringLiteral("ADA for Students Participating  in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-1"), QStringLiteral("ADA for Students Participating  in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-1"), 960,
                Side{QStringLiteral("ELEM_ADA_JOBWELL1"), kOff, QStringLiteral("ADA for Students Participating  in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-1")},
                Side{QStringLiteral("HIGH_ADA_JOBWELL1"), kHigh, QStringLiteral("ADA for Students Participating  in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-1")}, 2, 600});
    b.line(Line{QStringLiteral("D-3"), QStringLiteral("ADA for Students Participating in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-3 and B-4"), QStringLiteral("ADA for Students Participating in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-3 and B-4"), 1680,
                Side{QStringLiteral("ELEM_ADA_JOBWELL2"), kOff, QStringLiteral("ADA for Students Participating in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-3 and B-4")},
                Side{QStringLiteral("HIGH_ADA_JOBWELL2"), kHigh, QStringLiteral("ADA for Students Participating in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-3 and B-4")}, 2, 600});
    b.line(Line{QStringLiteral("D-4"), QStringLiteral("Apprentice Hours Pursuant to Section 3074 of the Labor Code"), colon(QStringLiteral("Apprentice Hours Pursuant to Section 3074 of the Labor Code")), 2400,
                Side{QStringLiteral("ELEM_APPRENTICE_HR"), kOff, colon(QStringLiteral("Apprentice Hours Pursuant to Section 3074 of the Labor Code"))},
                Side{QStringLiteral("HIGH_APPRENTICE_HR"), kHigh, colon(QStringLiteral("Apprentice Hours Pursuant to Section 3074 of the Labor Code"))}, 0, 300});
    b.line(Line{QStringLiteral("D-5"), QStringLiteral("Grades 1-12 Cumulative Enrollment Related to the ADA Reported in Section A"), colon(QStringLiteral("Grades 1-12 Cumulative Enrollment Related to the ADA Reported in Section A")), 2820,
                Side{QStringLiteral("ELEM_CUM_ADA_TOT"), kElem, colon(QStringLiteral("Grades 1-12 Cumulative Enrollment Related to the ADA Reported in Section A"))},
                Side{QStringLiteral("HIGH_CUM_ADA_TOT"), kHigh, colon(QStringLiteral("Grades 1-12 Cumulative Enrollment Related to the ADA Reported in Section A"))}, 0, 300});
    b.heading(QStringLiteral("Community Day School - Additional Funds (Divisor 70/135/180) "), 3360);
    b.heading(QStringLiteral("Mandatory Expelled Pupils- [E.C. 48915 (d)]"), 3660);
    b.line(Line{QStringLiteral("D-6"), QStringLiteral("5th Hour ADA"), colon(QStringLiteral("5th Hour ADA")), 3960,
                Side{QStringLiteral("ELEM_COMM_MAND_5TH_HR_ADA"), kElem, colon(QStringLiteral("5th Hour ADA"))},
                Side{QStringLiteral("HIGH_COMM_MAND_5TH_HR_ADA"), kHigh, colon(QStringLiteral("5th Hour ADA"))}, 2, 300});
    b.line(Line{QStringLiteral("D-7"), QStringLiteral("6th Hour ADA"), colon(QStringLiteral("6th Hour ADA")), 4380,
                Side{QStringLiteral("ELEM_COMM_MAND_6TH_HR_ADA"), kElem, colon(QStringLiteral("6th Hour ADA"))},
                Side{QStringLiteral("HIGH_COMM_MAND_6TH_HR_ADA"), kHigh, colon(QStringLiteral("6th Hour ADA"))}, 2, 300});
    b.heading(QStringLiteral("All Other Community Day School Pupils"), 4800);
    b.line(Line{QStringLiteral("D-8"), QStringLiteral("5th Hour ADA"), colon(QStringLiteral("5th Hour ADA")), 5220,
                Side{QStringLiteral("ELEM_COMM_ALL_OTHR_5TH_HR_ADA"), kElem, colon(QStringLiteral("5th Hour ADA"))},
                Side{QStringLiteral("HIGH_COMM_ALL_OTHR_5TH_HR_ADA"), kHigh, colon(QStringLiteral("5th Hour ADA"))}, 2, 300});
    b.line(Line{QStringLiteral("D-9"), QStringLiteral("6th Hour ADA"), colon(QStringLiteral("6th Hour ADA")), 5640,
                Side{QStringLiteral("ELEM_COMM_ALL_OTHR_6TH_HR_ADA"), kElem, colon(QStringLiteral("6th Hour ADA"))},
                Side{QStringLiteral("HIGH_COMM_ALL_OTHR_6TH_HR_ADA"), kHigh, colon(QStringLiteral("6th Hour ADA"))}, 2, 300});
    b.heading(QStringLiteral("After-School Supervised Attendance"), 6060);
    b.line(Line{QStringLiteral("D-10"), QStringLiteral("Pupil Hours for 7th Hour"), colon(QStringLiteral("Pupil Hours for 7th Hour")), 6480,
                Side{QStringLiteral("ELEM_COMM_AFTER_7TH_HR"), kElem, colon(QStringLiteral("Pupil Hours for 7th Hour"))},
                Side{QStringLiteral("HIGH_COMM_AFTER_7TH_HR"), kHigh, colon(QStringLiteral("Pupil Hours for 7th Hour"))}, 0, 300});
    b.line(Line{QStringLiteral("D-11"), QStringLiteral("Pupil Hours for 8th Hour"), colon(QStringLiteral("Pupil Hours for 8th Hour")), 6900,
                Side{QStringLiteral("ELEM_COMM_AFTER_8TH_HR"), kElem, colon(QStringLiteral("Pupil Hours for 8th Hour"))},
                Side{QStringLiteral("HIGH_COMM_AFTER_8TH_HR"), kHigh, colon(QStringLiteral("Pupil Hours for 8th Hour"))}, 0, 300});
    return b.build();
}
