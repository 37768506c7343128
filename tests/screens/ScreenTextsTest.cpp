#include "QStringPrint.h"

#include "framework/ScreenDescription.h"
#include "screens/att_cs_bg_u/AttCsBgUScreen.h"
#include "screens/att_cs_rl/AttCsRlScreen.h"
#include "screens/att_sd/AttSdScreen.h"
#include "screens/att_sd_res/AttSdResScreens.h"
#include "screens/coe_cc_se/AttCoeCHCcSeScreen.h"
#include "screens/coe_cc_se/AttCoeCcSeScreen.h"
#include "screens/cs_ba/CsBaScreen.h"
#include "screens/eds_cs/EdsCsScreen.h"
#include "screens/se_ruruv_rocph/RocphScreen.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

// Every caption and tool tip of the entry screens, as the screens' own
// texts word them: headings (no line code) with their tool tip, lines with
// the caption's tool tip and the boxes' tool tips (none listed: each box
// carries the caption's).
namespace {

enum Screen { AttSd, BasicAid, Supplement, CsBa, EdsCs, Rocph, BlockGrant, RevenueLimit, CoeCcSe, CoeCharter };

const ScreenDescription& description(Screen s)
{
    switch (s) {
    case AttSd: return AttSdScreen::description();
    case BasicAid: return AttSdResScreens::basicAid();
    case Supplement: return AttSdResScreens::supplement();
    case CsBa: return CsBaScreen::description();
    case EdsCs: return EdsCsScreen::description();
    case Rocph: return RocphScreen::description();
    case BlockGrant: return AttCsBgUScreen::description();
    case RevenueLimit: return AttCsRlScreen::description();
    case CoeCcSe: return AttCoeCcSeScreen::description();
    case CoeCharter: return AttCoeCHCcSeScreen::description();
    }
    throw std::logic_error("no such screen");
}

struct Text {
    Screen screen;
    const char* page;
    const char* code;
    const char* caption;
    const char* tip;
    std::vector<const char*> boxTips;
};

// The bracket wraps to the label's second line.
const std::string kCoeCharterA1 = "County Community Schools" + std::string(72, ' ') +
                                  "[E.C. 1981(a); 1981(b)-SARB-referred; 1981(c)(1), (2) and (3)]";

const Text kTexts[] = {
    // ATT_SD, ctlATT_SD_11
    {AttSd, "ctlATT_SD_11", "", "Regular Elementary and High School ADA", "", {}},
    {AttSd, "ctlATT_SD_11", "A-1", "Kindergarten", "Kindergarten:", {}},
    {AttSd, "ctlATT_SD_11", "A-2", "Grades 1 - 3", "Grades 1 - 3:", {}},
    {AttSd, "ctlATT_SD_11", "A-3", "Grades 4 - 6", "Grades 4 - 6:", {}},
    {AttSd, "ctlATT_SD_11", "A-4", "Grades 7 - 8", "Grades 7 - 8:", {}},
    {AttSd, "ctlATT_SD_11", "A-5", "Grades 9 - 12", "Grades 9 - 12:", {}},
    {AttSd, "ctlATT_SD_11", "A-6", "Continuation Education", "Continuation Education:", {}},
    {AttSd, "ctlATT_SD_11", "A-7", "Opportunity Schools and Full-Day Opportunity Classes", "Opportunity Schools and Full-Day Opportunity Classes:", {}},
    {AttSd, "ctlATT_SD_11", "A-8", "Home and Hospital", "Home and Hospital", {"Home and Hospital:", "Home and Hospital:"}},
    {AttSd, "ctlATT_SD_11", "A-9", "Special Education - Special Day Class", "Special Education - Special Day Class:", {}},
    {AttSd, "ctlATT_SD_11", "A-10", "Special Education - Skilled Nursing Facility [E.C. 56836.16]", "Special Education - Skilled Nursing Facility [E.C. 56836.16]", {}},
    {AttSd, "ctlATT_SD_11", "A-11", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", {}},
    {AttSd, "ctlATT_SD_11", "A-12", "Special Ed - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]", "Special Ed - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]", {"Special Ed - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]"}},
    {AttSd, "ctlATT_SD_11", "A-13", "Community Day School (Divisor 70/135/180)", "Community Day School (Divisor 70/135/180):", {}},
    {AttSd, "ctlATT_SD_11", "", "Extended Year ADA (Divisor 175)", "", {}},
    {AttSd, "ctlATT_SD_11", "A-14", "Extended Year Special Education - Special Day Class", "Extended Year Special Education - Special Day Class:", {}},
    {AttSd, "ctlATT_SD_11", "A-15", "Extend Year Special Education - Skilled Nursing Facility [E.C. 56836.16]", "Extend Year Special Education - Skilled Nursing Facility [E.C. 56836.16]", {}},
    {AttSd, "ctlATT_SD_11", "A-16", "Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", "Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", {}},
    {AttSd, "ctlATT_SD_11", "A-17", "Extended Year Prog - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]", "Extended Year Prog - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution [E.C. 56836.16]", {}},
    // ATT_SD, ctlATT_SD_22
    {AttSd, "ctlATT_SD_22", "B-1", "Regional Occupational Centers/Progs ADA (Divisor 85/135/175)", "Regional Occupational Centers/Progs ADA (Divisor 85/135/175):", {}},
    {AttSd, "ctlATT_SD_22", "", "Classes for Adults ADA (Divisor 85/135/175)", "", {}},
    {AttSd, "ctlATT_SD_22", "B-2", "Concurrently Enrolled Secondary Students", "Concurrently Enrolled Secondary Students", {}},
    {AttSd, "ctlATT_SD_22", "B-3", "Adults Enrolled, State Apportioned", "Adults Enrolled, State Apportioned", {}},
    {AttSd, "ctlATT_SD_22", "B-4", "Students 21 Years or Older and Students 19 or Older Not Continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study", "Students 21 Years or Older and Students 19 or Older Not continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study:", {}},
    {AttSd, "ctlATT_SD_22", "B-5", "Adults in Correctional Facilities ADA", "Adults in Correctional Facilities ADA", {}},
    {AttSd, "ctlATT_SD_22", "B-6", "ADA Totals", "ADA Totals", {"ADA Totals :", "ADA Totals :"}},
    // ATT_SD, ctlATT_SD_33
    {AttSd, "ctlATT_SD_33", "", "Supplemental Instructional Hours - Summer School/Before School/After School/Saturday/Intersession", "Supplemental Instructional Hours - Summer School / Before School/ After School/Saturday/Intersession", {}},
    {AttSd, "ctlATT_SD_33", "C-1", "Grades K - 12 Core Instruction", "Grades K - 12 Core Instruction:", {}},
    {AttSd, "ctlATT_SD_33", "C-2", "Grades 7 - 12 Remedial Instruction", "Grades 7 - 12 Remedial Instruction:", {}},
    {AttSd, "ctlATT_SD_33", "C-3", "Grades 2 - 9 for Pupils Retained/Recommended for Retention", "Grades 2 - 9 for Pupils Retained/Recommended for Retention:", {}},
    {AttSd, "ctlATT_SD_33", "C-4", "Grades 2 - 6 Pupils at Risk of Retention", "Grades 2 - 6 Pupils at Risk of Retention", {}},
    {AttSd, "ctlATT_SD_33", "C-5", "Grades 2 - 6 Low STAR Score", "Grades 2 - 6 Low STAR Score (Report only hours served prior to January 1, 2003):", {}},
    {AttSd, "ctlATT_SD_33", "C-6", "Grades K - 4 Elementary Intensive Reading", "Grades K - 4 Elementary Intensive Reading:", {}},
    {AttSd, "ctlATT_SD_33", "C-7", "Grades 7 - 8 Intensive Algebra Instruction Academies", "Grades 7 - 8 Intensive Algebra Instruction Academies:", {}},
    {AttSd, "ctlATT_SD_33", "C-8", "Total Supplemental Instructional Hours", "Total Supplemental Instructional Hours", {}},
    // ATT_SD, ctlATT_SD_44
    {AttSd, "ctlATT_SD_44", "D-1", "ADA for students on full-time independent study included in Section A", "ADA for students on full-time independent study included in Section A", {"ADA for students on full-time independent study included in Section A:", "ADA for students on full-time independent study included in Section A:"}},
    {AttSd, "ctlATT_SD_44", "D-2", "ADA for Students Participating  in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-1", "ADA for Students Participating  in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-1", {}},
    {AttSd, "ctlATT_SD_44", "D-3", "ADA for Students Participating in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-3 and B-4", "ADA for Students Participating in the JOBWELL Program Pursuant to E.C. 33117.5 Included in B-3 and B-4", {}},
    {AttSd, "ctlATT_SD_44", "D-4", "Apprentice Hours Pursuant to Section 3074 of the Labor Code", "Apprentice Hours Pursuant to Section 3074 of the Labor Code:", {}},
    {AttSd, "ctlATT_SD_44", "D-5", "Grades 1-12 Cumulative Enrollment Related to the ADA Reported in Section A", "Grades 1-12 Cumulative Enrollment Related to the ADA Reported in Section A:", {}},
    {AttSd, "ctlATT_SD_44", "", "Community Day School - Additional Funds (Divisor 70/135/180) ", "", {}},
    {AttSd, "ctlATT_SD_44", "", "Mandatory Expelled Pupils- [E.C. 48915 (d)]", "", {}},
    {AttSd, "ctlATT_SD_44", "D-6", "5th Hour ADA", "5th Hour ADA:", {}},
    {AttSd, "ctlATT_SD_44", "D-7", "6th Hour ADA", "6th Hour ADA:", {}},
    {AttSd, "ctlATT_SD_44", "", "All Other Community Day School Pupils", "", {}},
    {AttSd, "ctlATT_SD_44", "D-8", "5th Hour ADA", "5th Hour ADA:", {}},
    {AttSd, "ctlATT_SD_44", "D-9", "6th Hour ADA", "6th Hour ADA:", {}},
    {AttSd, "ctlATT_SD_44", "", "After-School Supervised Attendance", "", {}},
    {AttSd, "ctlATT_SD_44", "D-10", "Pupil Hours for 7th Hour", "Pupil Hours for 7th Hour:", {}},
    {AttSd, "ctlATT_SD_44", "D-11", "Pupil Hours for 8th Hour", "Pupil Hours for 8th Hour:", {}},
    // ATT_SD_BS, ctlATT_SD_BS_11
    {BasicAid, "ctlATT_SD_BS_11", "", "Regular Elementary and High School ADA", "", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-1", "Kindergarten", "Kindergarten:", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-2", "Grades 1 - 3", "Grades 1 - 3:", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-3", "Grades 4 - 6", "Grades 4 - 6:", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-4", "Grades 7 - 8", "Grades 7 - 8:", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-5", "Grades 9 - 12", "Grades 9 - 12:", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-6", "Continuation Education", "Continuation Education:", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-7", "Opportunity Schools and Full-Day Opportunity Classes", "Opportunity Schools and Full-Day Opportunity Classes:", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-8", "Home and Hospital", "Home and Hospital:", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-9", "Special Education - Special Day Class", "Special Education - Special Day Class:", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-10", "Special Education - Skilled Nursing Facility [E.C. 56836.16]", "Special Education - Skilled Nursing Facility [E.C. 56836.16]", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-11", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-12", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-13", "Community Day School (Divisor 70/135/180)", "Community Day School (Divisor 70/135/180):", {}},
    {BasicAid, "ctlATT_SD_BS_11", "", "Extended Year ADA (Divisor 175)", "", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-14", "Extended Year Special Education - Special Day Class", "Extended Year Special Education - Special Day Class:", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-15", "Extend Year Special Education - Skilled Nursing Facility [E.C. 56836.16]", "Extend Year Special Education - Skilled Nursing Facility [E.C. 56836.16]", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-16", "Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", "Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", {}},
    {BasicAid, "ctlATT_SD_BS_11", "A-17", "Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", "Extended Year Prog - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", {}},
    // ATT_SD_BS, ctlATT_SD_BS_22
    {BasicAid, "ctlATT_SD_BS_22", "B-1", "Regional Occupational Centers/Progs ADA (Divisor 85/135/175)", "Regional Occupational Centers/Progs ADA (Divisor 85/135/175):", {}},
    {BasicAid, "ctlATT_SD_BS_22", "", "Classes for Adults ADA (Divisor 85/135/175)", "", {}},
    {BasicAid, "ctlATT_SD_BS_22", "B-2", "Concurrently Enrolled Secondary Students", "Concurrently Enrolled Secondary Students", {}},
    {BasicAid, "ctlATT_SD_BS_22", "B-3", "Adults Enrolled, State Apportioned", "Adults Enrolled, State Apportioned", {}},
    {BasicAid, "ctlATT_SD_BS_22", "B-4", "Students 21 Years or Older and Students 19 or Older Not Continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study", "Students 21 Years or Older and Students 19 or Older Not continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study:", {}},
    {BasicAid, "ctlATT_SD_BS_22", "B-5", "Adults in Correctional Facilities ADA", "Adults in Correctional Facilities ADA", {}},
    {BasicAid, "ctlATT_SD_BS_22", "B-6", "ADA Totals", "ADA Totals", {"ADA Totals:", "ADA Totals:"}},
    {BasicAid, "ctlATT_SD_BS_22", "B-7", "Grades 1 - 12 Cumulative Enrollment Related to the ADA Reported in Section A", "Grades 1 - 12 Cumulative Enrollment Related to the ADA Reported in Section A", {}},
    // ATT_SD_SUPP, ctlATT_SD_SUPP_11
    {Supplement, "ctlATT_SD_SUPP_11", "", "Regular Elementary and High School (ADA)", "", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-1", "Kindergarten", "Kindergarten:", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-2", "Grades 1 - 3", "Grades 1 - 3:", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-3", "Grades 4 - 6", "Grades 4 - 6:", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-4", "Grades 7 - 8", "Grades 7 - 8:", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-5", "Grades 9 - 12", "Grades 9 - 12:", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-6", "Continuation Education", "Continuation Education:", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-7", "Opportunity Schools and Full-Day Opportunity Classes", "Opportunity Schools and Full-Day Opportunity Classes:", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-8", "Home and Hospital", "Home and Hospital", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-9", "Special Education - Special Day Class", "Special Education - Special Day Class:", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-10", "Special Education - Skilled Nursing Facility [E.C. 56836.16]", "Special Education - Skilled Nursing Facility [E.C. 56836.16]", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-11", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-12", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-13", "Community Day School (Divisor 70/135/180)", "Community Day School (Divisor 70/135/180):", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "", "Extended Year (ADA)  (Divisor 175)", "", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-14", "Extended Year Special Education - Special Day Class", "Extended Year Special Education - Special Day Class:", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-15", "Extend Year Special Education - Skilled Nursing Facility [E.C. 56836.16]", "Extend Year Special Education - Skilled Nursing Facility [E.C. 56836.16]", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-16", "Extended Year Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", "Extended Year Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", {}},
    {Supplement, "ctlATT_SD_SUPP_11", "A-17", "Extended Year Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", "Extended Year Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", {}},
    // ATT_SD_SUPP, ctlATT_SD_SUPP_22
    {Supplement, "ctlATT_SD_SUPP_22", "B-1", "Regional Occupational Centers & Programs (Divisor 85/135/175)", "Regional Occupational Centers & Programs (Divisor 85/135/175):", {}},
    {Supplement, "ctlATT_SD_SUPP_22", "", "Classes for Adults (ADA) (Divisor 85/135/175)", "", {}},
    {Supplement, "ctlATT_SD_SUPP_22", "B-2", "Concurrently Enrolled Secondary Students", "Concurrently Enrolled Secondary Students", {}},
    {Supplement, "ctlATT_SD_SUPP_22", "B-3", "Adults Enrolled, State Apportioned", "Adults Enrolled, State Apportioned", {}},
    {Supplement, "ctlATT_SD_SUPP_22", "B-4", "Students 21 Years or Older and Students 19 or Older Not continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study", "Students 21 Years or Older and Students 19 or Older Not continuously Enrolled Since Their 18th Birthday, Participating in Full-Time Independent Study:", {}},
    {Supplement, "ctlATT_SD_SUPP_22", "B-5", "Adults in Correctional Facilities ADA", "Adults in Correctional Facilities ADA", {}},
    {Supplement, "ctlATT_SD_SUPP_22", "B-6", "ADA Totals", "ADA Totals", {"ADA Totals:", "ADA Totals:"}},
    {Supplement, "ctlATT_SD_SUPP_22", "B-7", "Grades 1-12 Cumulative Enrollment Related to the ADA Reported in Section A", "Grades 1-12 Cumulative Enrollment Related to the ADA Reported in Section A:", {}},
    // CS_BA, ctlCS_BA_11
    {CsBa, "ctlCS_BA_11", "A-1", "Regular ADA Total", "Regular ADA Total", {}},
    {CsBa, "ctlCS_BA_11", "A-2", "Classroom-based ADA reported in line A-1", "Classroom-based ADA reported in line A-1", {}},
    {CsBa, "ctlCS_BA_11", "A-3", "Special Ed-NonPublic, Nonsectarian Schools/Licensed children's Institutions ADA per E.C. 56836.16 reported in Regular ADA total", "Special Ed-NonPublic, Nonsectarian Schools/Licensed children's Institutions ADA per E.C. 56836.16 reported in Regular ADA total", {}},
    {CsBa, "ctlCS_BA_11", "A-4", "Classroom-based ADA reported in line A-3", "Classroom-based ADA reported in line A-3", {}},
    {CsBa, "ctlCS_BA_11", "A-5", "Extended Year ADA Total", "Extended Year ADA Total", {}},
    {CsBa, "ctlCS_BA_11", "A-6", "Classroom-based ADA reported in line A-5", "Classroom-based ADA reported in line A-5", {}},
    // EDS_CS, ctlEDS_CS_11
    {EdsCs, "ctlEDS_CS_11", "A-1", "Pupils who are eligible for free and reduced price meals pursuant to federal eligibility criteria", "", {}},
    {EdsCs, "ctlEDS_CS_11", "A-2", "English Language Learners. Children who do not speak English or whose natural language is not English and who are not able to perform ordinary classroom work in English", "", {}},
    // SE_RURUV_ROCPH, ctlSE_RURUV_ROCPH_11
    {Rocph, "ctlSE_RURUV_ROCPH_11", "", "[E.C. 41881 and 52315]", "", {}},
    {Rocph, "ctlSE_RURUV_ROCPH_11", "A-1", "Visually Handicapped Persons ", "", {}},
    {Rocph, "ctlSE_RURUV_ROCPH_11", "A-2", "Deaf Persons", "", {}},
    {Rocph, "ctlSE_RURUV_ROCPH_11", "A-3", "Orthopedically Handicapped Persons", "", {}},
    {Rocph, "ctlSE_RURUV_ROCPH_11", "A-4", "Total", "", {}},
    // ATT_CS_BG_U, ctlATT_CS_BG_U_11
    {BlockGrant, "ctlATT_CS_BG_U_11", "", "Regular Elementary and High School", "", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-1", "Total Kindergarten ", "Total Kindergarten ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-2", "Classroom-based ADA Included in line A-1", "Classroom-based ADA Included in line A-1", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-3", "Total Grades 1 - 3 ", "Total Grades 1 - 3 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-4", "Classroom-based ADA included in line A-3", "Classroom-based ADA included in line A-3", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-5", "Total Grades 4 - 6 ", "Total Grades 4 - 6 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-6", "Classroom-based ADA included in line A-5", "Classroom-based ADA included in line A-5", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-7", "Total Grades 7 - 8 ", "Total Grades 7 - 8 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-8", "Classroom-based ADA included in line A-7", "Classroom-based ADA included in line A-7", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-9", "Total Grades 9 - 12 ", "Total Grades 9 - 12 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-10", "Classroom-based ADA included in line A-9", "Classroom-based ADA included in line A-9", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "", "Extended Year Special Education Special Day Class (Divisor 175 Days)", "", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-11", "Total Kindergarten ", "Total Kindergarten ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-12", "Classroom-based ADA included in line A-11", "Classroom-based ADA included in line A-11", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-13", "Total Grades 1 - 3 ", "Total Grades 1 - 3 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-14", "Classroom-based ADA included in line A-13", "Classroom-based ADA included in line A-13", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-15", "Total Grades 4 - 6 ", "Total Grades 4 - 6 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-16", "Classroom-based ADA included in line A-15", "Classroom-based ADA included in line A-15", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-17", "Total Grades 7 - 8 ", "Total Grades 7 - 8 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-18", "Classroom-based ADA included in line A-17", "Classroom-based ADA included in line A-17", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-19", "Total Grades 9 - 12 ", "Total Grades 9 - 12 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-20", "Classroom-based ADA included in line A-19", "Classroom-based ADA included in line A-19", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "", "Extended Year Special Education, Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]  (Divisor 175 Days)", "", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-21", "Total Kindergarten ", "Total Kindergarten ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-22", "Classroom-based  ADA included in line A-21", "Classroom-based  ADA included in line A-21", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-23", "Total Grades 1 - 3 ", "Total Grades 1 - 3 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-24", "Classroom-based ADA included in line A-23", "Classroom-based ADA included in line A-23", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-25", "Total Grades 4 - 6 ", "Total Grades 4 - 6 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-26", "Classroom-based ADA included in line A-25", "Classroom-based ADA included in line A-25", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-27", "Total Grades 7 - 8 ", "Total Grades 7 - 8 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-28", "Classroom-based  ADA included in line A-27", "Classroom-based  ADA included in line A-27", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-29", "Total Grades 9 - 12 ", "Total Grades 9 - 12 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-30", "Classroom-based ADA included in line A-29", "Classroom-based ADA included in line A-29", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "", "Extended Year Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16]  (Divisor 175 Days)", "", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-31", "Total Kindergarten ", "Total Kindergarten ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-32", "Classroom-based ADA included in line A-31", "Classroom-based ADA included in line A-31", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-33", "Total Grades 1 - 3 ", "Total Grades 1 - 3 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-34", "Classroom-based ADA included in line A-33", "Classroom-based ADA included in line A-33", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-35", "Total Grades 4 - 6 ", "Total Grades 4 - 6 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-36", "Classroom-based ADA included in line A-35", "Classroom-based ADA included in line A-35", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-37", "Total Grades 7 - 8 ", "Total Grades 7 - 8 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-38", "Classroom-based ADA included in line A-37", "Classroom-based ADA included in line A-37", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-39", "Total Grades 9 - 12 ", "Total Grades 9 - 12 ", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-40", "Classroom-based ADA included in line A-39", "Classroom-based ADA included in line A-39", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-41", "ADA Totals", "ADA Totals", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-42", "Classroom-based ADA totals", "Classroom-based ADA totals", {}},
    {BlockGrant, "ctlATT_CS_BG_U_11", "A-43", "Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A", "Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A", {}},
    // ATT_CS_BG_U, ctlAttCsBgU4
    {BlockGrant, "ctlAttCsBgU4", "", "Special Ed-Nonpublic, Nonsectarian Schools/Licensed Children's Institutions ADA per E.C. 56836.16 included in Section A", "", {}},
    {BlockGrant, "ctlAttCsBgU4", "B-1", "Kindergarten", "Kindergarten:", {}},
    {BlockGrant, "ctlAttCsBgU4", "B-2", "Classroom-based ADA included in line B-1", "Classroom-based ADA included in line B-1:", {}},
    {BlockGrant, "ctlAttCsBgU4", "B-3", "Grades 1 - 3", "Grades 1 - 3:", {}},
    {BlockGrant, "ctlAttCsBgU4", "B-4", "Classroom-based ADA included in line B-3", "Classroom-based ADA included in line B-3:", {}},
    {BlockGrant, "ctlAttCsBgU4", "B-5", "Grades 4 - 6", "Grades 4 - 6:", {}},
    {BlockGrant, "ctlAttCsBgU4", "B-6", "Classroom-based ADA included in line B-5", "Classroom-based ADA included in line B-5:", {}},
    {BlockGrant, "ctlAttCsBgU4", "B-7", "Grades 7 - 8", "Grades 7 - 8:", {}},
    {BlockGrant, "ctlAttCsBgU4", "B-8", "Classroom-based ADA included in line B-7", "Classroom-based ADA included in line B-7:", {}},
    {BlockGrant, "ctlAttCsBgU4", "B-9", "Grades 9 - 12", "Grades 9 - 12:", {}},
    {BlockGrant, "ctlAttCsBgU4", "B-10", "Classroom-based ADA included in line B-9", "Classroom-based ADA included in line B-9:", {}},
    // ATT_CS_BG_U, ctlATT_CS_BG_U_22
    {BlockGrant, "ctlATT_CS_BG_U_22", "", "Supplemental Instructional Hours - Summer School/Before School/After School/Saturday/Intersession", "", {}},
    {BlockGrant, "ctlATT_CS_BG_U_22", "C-1", "Grades K - 12 Core Instruction", "Grades K - 12 Core Instruction", {}},
    {BlockGrant, "ctlATT_CS_BG_U_22", "C-2", "Grades 7 - 12 Remedial Instruction", "Grades 7 - 12 Remedial Instruction", {}},
    {BlockGrant, "ctlATT_CS_BG_U_22", "C-3", "Grades 2 - 9 for Pupils Retained/Recommended for Retention", "Grades 2 - 9 for Pupils Retained/Recommended for Retention:", {}},
    {BlockGrant, "ctlATT_CS_BG_U_22", "C-4", "Grades 2 - 6 Pupils At Risk of Retention", "Grades 2 - 6 Pupils At Risk of Retention", {}},
    {BlockGrant, "ctlATT_CS_BG_U_22", "C-5", "Grades 2 - 6 Low STAR Score", "Grades 2 - 6 Low STAR Score", {}},
    {BlockGrant, "ctlATT_CS_BG_U_22", "C-6", "Grades 7 - 8 Intensive Algebra Instruction Academies Program", "Grades 7 - 8 Intensive Algebra Instruction Academies Program", {}},
    {BlockGrant, "ctlATT_CS_BG_U_22", "C-7", "Total Supplemental Instructional Hours", "Total Supplemental Instructional Hours", {}},
    // ATT_CS_BG_U, ctlATT_CS_BG_U_33
    {BlockGrant, "ctlATT_CS_BG_U_33", "D-1", "Number of school days from July 1 through June 30", "Number of school days from July 1 through June 30:", {}},
    {BlockGrant, "ctlATT_CS_BG_U_33", "D-2", "Number of school days from July 1 through June 30", "Number of school days from July 1 through June 30:", {}},
    {BlockGrant, "ctlATT_CS_BG_U_33", "", "ADA reported at P-2", "", {}},
    {BlockGrant, "ctlATT_CS_BG_U_33", "D-3", "Kindergarten", "Kindergarten:", {}},
    {BlockGrant, "ctlATT_CS_BG_U_33", "D-4", "Classroom-based", "Classroom-based:", {}},
    {BlockGrant, "ctlATT_CS_BG_U_33", "D-5", "Grades 1 - 3", "Grades 1 - 3:", {}},
    {BlockGrant, "ctlATT_CS_BG_U_33", "D-6", "Classroom-based", "Classroom-based:", {}},
    {BlockGrant, "ctlATT_CS_BG_U_33", "D-7", "Grades 4 - 6", "Grades 4 - 6:", {}},
    {BlockGrant, "ctlATT_CS_BG_U_33", "D-8", "Classroom-based", "Classroom-based:", {}},
    {BlockGrant, "ctlATT_CS_BG_U_33", "D-9", "Grades 7 -  8", "Grades 7 -  8:", {}},
    {BlockGrant, "ctlATT_CS_BG_U_33", "D-10", "Classroom-based", "Classroom-based:", {}},
    {BlockGrant, "ctlATT_CS_BG_U_33", "D-11", "Grades 9 - 12", "Grades 9 - 12:", {}},
    {BlockGrant, "ctlATT_CS_BG_U_33", "D-12", "Classroom-based", "Classroom-based:", {}},
    // ATT_CS_RL, ctlATT_CS_RL_11
    {RevenueLimit, "ctlATT_CS_RL_11", "", "Regular Elementary and High School - Resident", "", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-1", "Total Kindergarten", "Total Kindergarten:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-2", "Classroom-based ADA included in line A-1", "Classroom-based ADA included in line A-1:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-3", "Total Grades 1 - 3", "Total Grades 1 - 3:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-4", "Classroom-based ADA included in line A-3", "Classroom-based ADA included in line A-3:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-5", "Total Grades 4 - 6", "Total Grades 4 - 6:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-6", "Classroom-based ADA included in line A-5", "Classroom-based ADA included in line A-5:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-7", "Total Grades 7 - 8", "Total Grades 7 - 8:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-8", "Classroom-based ADA included in line A-7", "Classroom-based ADA included in line A-7:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-9", "Total Grades 9 - 12", "Total Grades 9 - 12:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-10", "Classroom-based ADA included in line A-9", "Classroom-based ADA included in line A-9:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-11", "Total Special Education - Special Day Class", "Total Special Education - Special Day Class:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-12", "Classroom-based ADA included in line A-11", "Classroom-based ADA included in line A-11:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-13", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-14", "Classroom-based ADA included in line A-13", "Classroom-based ADA included in line A-13:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-15", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-16", "Classroom-based ADA included in line A-15", "Classroom-based ADA included in line A-15:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "", "Extended Year ADA (Divisor 175)", "", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-17", "Extended Year Special Education - Special Day Class", "Extended Year Special Education - Special Day Class:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-18", "Classroom-based  ADA included in line A-17", "Classroom-based  ADA included in line A-17:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-19", "Extended Year Program, Special Eucation, Nonpublic, Nonsectarian Schools [E.C.56366 (a)(7)]", "Extended Year Program, Special Eucation, Nonpublic, Nonsectarian Schools [E.C.56366 (a)(7)]:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-20", "Classroom-based ADA included in line A-19", "Classroom-based ADA included in line A-19:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-21", "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16]", "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16]:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-22", "Classroom-based ADA included in line A-21", "Classroom-based ADA included in line A-21:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-23", "ADA Totals", "ADA Totals:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-24", "Classroom-based ADA Totals", "Classroom-based ADA Totals:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-25", "Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A", "Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "", "Regular Elementary and High School - Non-Resident", "", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-26", "Total Kindergarten ", "Kindergarten :", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-27", "Classroom-based ADA included in line A-26", "Classroom-based ADA included in line A-26", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-28", "Total Grades 1 - 3 ", "Grades 1 - 3 :", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-29", "Classroom-based ADA included in line A-28", "Classroom-based ADA included in line A-28", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-30", "Total Grades 4 - 6 ", "Grades 4 - 6 :", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-31", "Classroom-based ADA included in line A-30", "Classroom-based ADA included in line A-30", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-32", "Total Grades 7 and 8", "Grades 7 and 8:", {"Grades 7 and 8:", "Grades 7 and 8 :"}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-33", "Classroom-based ADA included in line A-32", "Classroom-based ADA included in line A-32", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-34", "Total Grades 9 - 12 ", "Grades 9 - 12 :", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-35", "Classroom-based ADA included in line A-34", "Classroom-based ADA included in line A-34", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-36", "Total Special Education - Special Day Class", "Total Special Education - Special Day Class:", {"Total Special Education - Special Day Class", "Total Special Education - Special Day Class:"}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-37", "Classroom-based ADA included in line A-36", "Classroom-based ADA included in line A-36", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-38", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)]", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-39", "Classroom-based ADA included in line A-38", "Classroom-based ADA included in line A-38", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-40", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", "Total Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56836.16]", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-41", "Classroom-based ADA included in line A-40", "Classroom-based ADA included in line A-40", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "", "Extended Year ADA (Divisor 175)", "", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-42", "Extended Year Special Education - Special Day Class", "Extended Year Special Education - Special Day Class:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-43", "Classroom-based  ADA included in line A-42", "Classroom-based  ADA included in line A-42", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-44", "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C.56366 (a)(7)]", "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C.56366 (a)(7)]", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-45", "Classroom-based ADA included in line A-44", "Classroom-based ADA included in line A-44", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-46", "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16]", "Extended Year Program, Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16]", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-47", "Classroom-based ADA included in line A-46", "Classroom-based ADA included in line A-46", {"Classroom-based ADA included in line A-46:", "Classroom-based ADA included in line A-46:"}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-48", "ADA Totals", "ADA Totals:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-49", "Classroom-based ADA totals", "Classroom-based ADA totals:", {}},
    {RevenueLimit, "ctlATT_CS_RL_11", "A-50", "Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A", "Grade 1-12 Cumulative Enrollment Related to the ADA Reported in Section A", {}},
    // ATT_CS_RL, ctlATT_CS_RL_22
    {RevenueLimit, "ctlATT_CS_RL_22", "", "Supplemental Instruction Hours - Summer School/Before School/After School/Saturday/Intersession", "Supplemental Instruction Hours - Summer School/Before School/After School/Saturday/Intersession", {}},
    {RevenueLimit, "ctlATT_CS_RL_22", "B-1", "Grades K - 12 Core Instruction", "Grades K - 12 Core Instruction", {}},
    {RevenueLimit, "ctlATT_CS_RL_22", "B-2", "Grades 7 - 12 Remedial Instruction", "Grades 7 - 12 Remedial Instruction", {}},
    {RevenueLimit, "ctlATT_CS_RL_22", "B-3", "Grades 2 - 9 for Pupils Retained / Recommended for Retention", "Grades 2 - 9 for Pupils Retained / Recommended for Retention:", {}},
    {RevenueLimit, "ctlATT_CS_RL_22", "B-4", "Grades 2 - 6 Pupils At Risk of Retention", "Grades 2 - 6 Pupils At Risk of Retention", {}},
    {RevenueLimit, "ctlATT_CS_RL_22", "B-5", "Grades 2 - 6 Low STAR Score", "Grades 2 - 6 Low STAR Score", {}},
    {RevenueLimit, "ctlATT_CS_RL_22", "B-6", "Grades K - 4 Elementary Intensive Reading Program", "Grades K - 4 Elementary Intensive Reading Program", {}},
    {RevenueLimit, "ctlATT_CS_RL_22", "B-7", "Grades 7 - 8 Intensive Algebra Instruction Academies Program", "Grades 7 - 8 Intensive Algebra Instruction Academies Program", {}},
    {RevenueLimit, "ctlATT_CS_RL_22", "B-8", "Total Supplemental Instructional Hours", "Total Supplemental Instructional Hours", {}},
    // ATT_CS_RL, ctlATT_CS_RL_33
    {RevenueLimit, "ctlATT_CS_RL_33", "C-1", "Number of school days from July 1 through June 30", "Number of school days from July 1 through June 30:", {}},
    {RevenueLimit, "ctlATT_CS_RL_33", "C-2", "Number of school days from July 1 through June 30", "Number of school days from July 1 through June 30:", {}},
    {RevenueLimit, "ctlATT_CS_RL_33", "", "ADA reported at P-2", "", {}},
    {RevenueLimit, "ctlATT_CS_RL_33", "C-3", "Kindergarten", "Kindergarten:", {}},
    {RevenueLimit, "ctlATT_CS_RL_33", "C-4", "Classroom-based", "Classroom-based:", {}},
    {RevenueLimit, "ctlATT_CS_RL_33", "C-5", "Grades 1 - 3", "Grades 1 - 3:", {}},
    {RevenueLimit, "ctlATT_CS_RL_33", "C-6", "Classroom-based", "Classroom-based:", {}},
    {RevenueLimit, "ctlATT_CS_RL_33", "C-7", "Grades 4 - 6", "Grades 4 - 6:", {}},
    {RevenueLimit, "ctlATT_CS_RL_33", "C-8", "Classroom-based", "Classroom-based:", {}},
    {RevenueLimit, "ctlATT_CS_RL_33", "C-9", "Grades 7 -  8", "Grades 7 -  8:", {}},
    {RevenueLimit, "ctlATT_CS_RL_33", "C-10", "Classroom-based", "Classroom-based:", {}},
    {RevenueLimit, "ctlATT_CS_RL_33", "C-11", "Grades 9 - 12", "Grades 9 - 12:", {}},
    {RevenueLimit, "ctlATT_CS_RL_33", "C-12", "Classroom-based", "Classroom-based:", {}},
    // AttCoeCcSe, ctlAttCoeCcSe_11
    {CoeCcSe, "ctlAttCoeCcSe_11", "A-1", "County Community Schools [E.C. 1981(a) and (b); 1981 (c)(1), (2) and (3)]", "County Community Schools [E.C. 1981(a) and (b); 1981 (c)(1), (2) and (3)]", {}},
    {CoeCcSe, "ctlAttCoeCcSe_11", "A-2", "Special Day Class", "Special Day Class:", {}},
    {CoeCcSe, "ctlAttCoeCcSe_11", "A-3", "Special Day Class Extended Year", "Special Day Class Extended Year:", {}},
    {CoeCcSe, "ctlAttCoeCcSe_11", "A-4", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", {}},
    {CoeCcSe, "ctlAttCoeCcSe_11", "A-5", "Special Ed - Extended Year - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", "Special Ed - Extended Year - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", {}},
    {CoeCcSe, "ctlAttCoeCcSe_11", "A-6", "Special Ed - Non-Public Schools / Licensed Children's Institution [E.C. 56836.16]", "Special Ed - Non-Public Schools / Licensed Children's Institution [E.C. 56836.16]", {}},
    {CoeCcSe, "ctlAttCoeCcSe_11", "A-7", "Special Ed - Non-Public Schools / Licensed Children's Institution Extended Year    [E.C. 56836.16]", "Special Ed - Non-Public Schools / Licensed Children's Institution Extended Year    [E.C. 56836.16]", {}},
    {CoeCcSe, "ctlAttCoeCcSe_11", "A-8", "Total ADA", "Total ADA", {"Total ADA:", "Total ADA:"}},
    // AttCoeCHCcSe, ctlAttCoeCHCcSe_11
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-1", kCoeCharterA1.c_str(), kCoeCharterA1.c_str(), {}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-2", "Classroom-based ADA included in line A-1", "Classroom-based ADA included in line A-1", {}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-3", "Special Day Class", "Special Day Class", {"Special Day Class:", "Special Day Class:"}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-4", "Classroom-based ADA included in line A-3", "Classroom-based ADA included in line A-3", {}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-5", "Special Day Class Extended Year", "Special Day Class Extended Year", {"Special Day Class Extended Year:", "Special Day Class Extended Year:"}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-6", "Classroom-based ADA included in line A-5", "Classroom-based ADA included in line A-5", {}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-7", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", "Special Ed - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", {}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-8", "Classroom-based ADA included in line A-7", "Classroom-based ADA included in line A-7", {}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-9", "Special Ed - Extended Year - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", "Special Ed - Extended Year - Nonpublic, Nonsectarian Schools [E.C. 56366(a)(7)]", {}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-10", "Classroom-based ADA included in line A-9", "Classroom-based ADA included in line A-9", {}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-11", "Special Ed - Non-Public Schools / Licensed Children's Institution [E.C. 56836.16]", "Special Ed - Non-Public Schools / Licensed Children's Institution [E.C. 56836.16]", {}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-12", "Classroom-based ADA included in line A-7", "Classroom-based ADA included in line A-7", {}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-13", "Special Ed - Non-Public Schools / Licensed Children's Institution Extended Year  [E.C. 56836.16]", "Special Ed - Non-Public Schools / Licensed Children's Institution Extended Year  [E.C. 56836.16]", {}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-14", "Classroom-based ADA included in line A-9", "Classroom-based ADA included in line A-9", {}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-15", "Total ADA", "Total ADA", {"Total ADA:", "Total ADA:"}},
    {CoeCharter, "ctlAttCoeCHCcSe_11", "A-16", "Classroom-based Total ADA", "Classroom-based Total ADA", {}},
};

} // namespace

TEST(ScreenTexts, EveryCaptionAndToolTipIsTheScreensOwn)
{
    for (Screen screen : {AttSd, BasicAid, Supplement, CsBa, EdsCs, Rocph, BlockGrant, RevenueLimit, CoeCcSe, CoeCharter}) {
        const ScreenDescription& d = description(screen);
        SCOPED_TRACE(d.windowName.toStdString());
        std::vector<const Text*> expected;
        for (const Text& t : kTexts)
            if (t.screen == screen)
                expected.push_back(&t);
        size_t next = 0;
        for (const ScreenPage& page : d.pages)
            for (const ScreenItem& item : page.items) {
                ASSERT_LT(next, expected.size()) << page.control;
                const Text& t = *expected[next++];
                EXPECT_EQ(page.control, t.page);
                if (const auto* h = std::get_if<ScreenHeading>(&item)) {
                    EXPECT_STREQ(t.code, "") << h->caption;
                    EXPECT_EQ(h->caption, t.caption);
                    EXPECT_EQ(h->toolTip, t.tip) << h->caption;
                    continue;
                }
                const auto& line = std::get<ScreenLine>(item);
                EXPECT_EQ(line.code, t.code);
                EXPECT_EQ(line.caption, t.caption) << line.code;
                EXPECT_EQ(line.captionTip, t.tip) << line.code;
                std::vector<const ScreenCell*> boxes;
                for (const ScreenCell& c : line.cells)
                    if (!c.column.isEmpty())
                        boxes.push_back(&c);
                for (size_t b = 0; b < boxes.size(); ++b)
                    EXPECT_EQ(boxes[b]->toolTip, t.boxTips.empty() ? t.tip : t.boxTips.at(b))
                        << line.code << " " << boxes[b]->column;
            }
        EXPECT_EQ(next, expected.size()) << "texts of no heading or line";
    }
}
