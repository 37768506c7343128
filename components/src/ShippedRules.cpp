/*
 * Builds, table by table, the rules that the calculation and the edit check run on: table name and
 * form number, row keys where there are any, columns with line and caption, totals with their
 * parts, and checks. A builder first registers the columns and gathers their names in string
 * lists, then makes the totals and checks from those lists, so a column has to be in the right
 * list to be added up or checked. List order matters where parts and wholes are paired or picked
 * by index. shippedTableRules() calls the builders, with those of the included headers, and
 * returns the result by value; nothing is kept between calls.
 */
#include "ShippedRules.h"

#include "CharterRevenueLimitRules.h"
#include "CountyCharterBlockGrantRules.h"
#include "CountyCharterRevenueLimitRules.h"
#include "CountyCommunitySchoolRules.h"
#include "RuleLines.h"

namespace {

// District attendance (form 21): section A regular ADA, B other ADA, B-6 the
// ADA totals, C supplemental hours with C-8 their totals.
const Line kAttSdAda[] = {
    {"A-1", "Kindergarten", "ELEM_REGSCHL_KINDER", "HIGH_REGSCHL_KINDER"},
    {"A-2", "Grades 1 - 3", "ELEM_REGSCHL_GRADE1TO3", "HIGH_REGSCHL_GRADE1TO3"},
    {"A-3", "Grades 4 - 6", "ELEM_REGSCHL_GRADE4TO6", "HIGH_REGSCHL_GRADE4TO6"},
    {"A-4", "Grades 7 - 8", "ELEM_REGSCHL_GRADE7TO8", "HIGH_REGSCHL_GRADE7TO8"},
    {"A-5", "Grades 9 - 12", "ELEM_REGSCHL_GRADE9TO12", "HIGH_REGSCHL_GRADE9TO12"},
    {"A-6", "Continuation Education", "ELEM_REGSCHL_CONT", "HIGH_REGSCHL_CONT"},
    {"A-7", "Opportunity Schools and Full-Day Opportunity Classes", "ELEM_REGSCHL_OPP", "HIGH_REGSCHL_OPP"},
    {"A-8", "Home and Hospital", "ELEM_REGSCHL_HOME", "HIGH_REGSCHL_HOME"},
    {"A-9", "Special Education - Special Day Class", "ELEM_SP_EDU_SP_DAY_CLASS", "HIGH_SP_EDU_SP_DAY_CLASS"},
    {"A-10", "Special Education - Skilled Nursing Facility", "SpEdSNF56836Elem", "SpEdSNF56836High"},
    {"A-11", "Special Ed - Nonpublic, Nonsectarian Schools", "ELEM_SP_EDU_NONPUB_56366", "HIGH_SP_EDU_NONPUB_56366"},
    {"A-12", "Special Ed - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution",
     "ELEM_SP_EDU_NONPUB_56836", "HIGH_SP_EDU_NONPUB_56836"},
    {"A-13", "Community Day School", "ELEM_COMM_DAYSCHL", "HIGH_COMM_DAYSCHL"},
    {"A-14", "Extended Year Special Education - Special Day Class", "ELEM_EXT_YEAR_SP_EDU_DAY_CLASS",
     "HIGH_EXT_YEAR_SP_EDU_DAY_CLASS"},
    {"A-15", "Extended Year Special Education - Skilled Nursing Facility", "ExtSpEdSNF56836Elem",
     "ExtSpEdSNF56836High"},
    {"A-16", "Extended Year Prog - Nonpublic, Nonsectarian Schools", "ELEM_EXT_YEAR_NONPUB_56366",
     "HIGH_EXT_YEAR_NONPUB_56366"},
    {"A-17", "Extended Year Prog - Nonpublic, Nonsectarian Schools - Licensed Childrens Institution",
     "ELEM_EXT_YEAR_NONPUB_56836", "HIGH_EXT_YEAR_NONPUB_56836"},
    {"B-1", "Regional Occupational Centers/Progs ADA", "ELEM_REG_OCCU_ADA", "HIGH_REG_OCCU_ADA"},
    {"B-2", "Concurrently Enrolled Secondary Students", "ELEM_ADULT_EDU_CONCURR", "HIGH_ADULT_EDU_CONCURR"},
    {"B-3", "Adults Enrolled, State Apportioned", "ELEM_ADULT_EDU_NOT_CONCURR", "HIGH_ADULT_EDU_NOT_CONCURR"},
    {"B-4", "Adults in Full-Time Independent Study", "ELEM_ADULT_STU_18TH_FULL_STUDY",
     "HIGH_ADULT_STU_18TH_FULL_STUDY"},
    {"B-5", "Adults in Correctional Facilities ADA", "ELEM_ADULT_EDU_CORRECTIONAL", "HIGH_ADULT_EDU_CORRECTIONAL"},
};
// Kept out of kAttSdAda so that the loops over the parts never put a total among its own parts.
// residence() uses it for its B-6 as well.
const Line kAttSdAdaTotal = {"B-6", "ADA Totals", "ELEM_ADA_TOT", "HIGH_ADA_TOT"};

const Line kAttSdHours[] = {
    {"C-1", "Grades K - 12 Core Instruction", "ELEM_SUMMERSCHL_GRADEK12_CORE", "HIGH_SUMMERSCHL_GRADEK12_CORE"},
    {"C-2", "Grades 7 - 12 Remedial Instruction", "ELEM_SUMMERSCHL_GRADE7TO12", "HIGH_SUMMERSCHL_GRADE7TO12"},
    {"C-3", "Grades 2 - 9 for Pupils Retained/Recommended for Retention", "ELEM_SUMMERSCHL_RISK_7TO9",
     "HIGH_SUMMERSCHL_RISK_7TO9"},
    {"C-4", "Grades 2 - 6 Pupils at Risk of Retention", "ELEM_SUMMERSCHL_RISK_2TO6", "HIGH_SUMMERSCHL_RISK_2TO6"},
    {"C-5", "Grades 2 - 6 Low STAR Score", "ELEM_SUMMERSCHL_STAR_2TO6", "HIGH_SUMMERSCHL_STAR_2TO6"},
    {"C-6", "Grades K - 4 Elementary Intensive Reading Program", "ELEM_SUMMERSCHL_INT_K4", "HIGH_SUMMERSCHL_INT_K4"},
    {"C-7", "Grades 7 - 8 Intensive Algebra Instruction Academies Program", "ELEM_SUMMERSCHL_GRADE7TO8_INT",
     "HIGH_SUMMERSCHL_GRADE7TO8_INT"},
};
const Line kAttSdHoursTotal = {"C-8", "Total Supplemental Hours", "ELEM_SUMMERSCHL_HR_TOT", "HIGH_SUMMERSCHL_HR_TOT"};

TableRules attSd()
{
    TableRules t;
    t.table = QStringLiteral("ATT_SD");
    t.formNo = 21;
    // The lists split the columns by unit and by school level: each total adds up one level, while
    // the limits differ between ADA and hours. The totals have lists of their own so that they can
    // be checked for negatives without being added up.
    QStringList adaElem, adaHigh, hoursElem, hoursHigh, totalsElem, totalsHigh;
    for (const Line& l : kAttSdAda)
        addLine(t, l, adaElem, adaHigh);
    for (const Line& l : kAttSdHours)
        addLine(t, l, hoursElem, hoursHigh);
    addLine(t, kAttSdAdaTotal, totalsElem, totalsHigh);
    addLine(t, kAttSdHoursTotal, totalsElem, totalsHigh);

    // Each entry names a total column and the columns it adds up. ELEM_ADA_TOT, for example, is
    // the sum of the 22 elementary columns of lines A-1 to A-17 and B-1 to B-5; no high school
    // column goes into it.
    t.totals = {{kAttSdAdaTotal.elementary, adaElem},
                {kAttSdAdaTotal.high, adaHigh},
                {kAttSdHoursTotal.elementary, hoursElem},
                {kAttSdHoursTotal.high, hoursHigh}};

    const QStringList ada = adaElem + adaHigh;
    const QStringList hours = hoursElem + hoursHigh;
    const QStringList everything = ada + hours + totalsElem + totalsHigh;
    // For a Range check the two numbers are the lower and the upper limit, and an infinite one
    // leaves that side open. The two LIMIT checks leave the lower side open so that a figure of -5
    // is reported once, as negative, and not a second time. The 0.25 of ATT_SD_ADA_CHANGE is
    // repeated as 25% in its message, so the two have to be changed together.
    t.checks = {
        {"ATT_SD_NEGATIVE", CheckKind::Range, everything, 0, std::numeric_limits<double>::infinity(), "E",
         "%1 (line %2) cannot be negative: %3."},
        {"ATT_SD_ADA_LIMIT", CheckKind::Range, ada + QStringList{kAttSdAdaTotal.elementary, kAttSdAdaTotal.high},
         -std::numeric_limits<double>::infinity(), 500000, "E", "%1 (line %2) of %3 ADA is above the limit of %4."},
        {"ATT_SD_HOURS_LIMIT", CheckKind::Range,
         hours + QStringList{kAttSdHoursTotal.elementary, kAttSdHoursTotal.high},
         -std::numeric_limits<double>::infinity(), 50000000, "E",
         "%1 (line %2) of %3 hours is above the limit of %4 hours."},
        {"ATT_SD_ADA_CHANGE", CheckKind::PeriodChange, QStringList{kAttSdAdaTotal.elementary, kAttSdAdaTotal.high},
         10, 0.25, "W", "%1 (line %2) of %3 differs by more than 25% from the previous period's %4."},
    };
    return t;
}

// Handicapped-persons ROC/P (form 27): lines with their ADA and their
// expenditures, A-4 the totals. Expenditures are reported at Annual only.
const Line kRocphLines[] = {
    {"A-1", "Visually Handicapped Persons", "ADA_HADICAPPED_PERSONS", "EXP_HADICAPPED_PERSONS"},
    {"A-2", "Deaf Persons", "ADA_DEAF_PERSONS", "EXP_DEAF_PERSONS"},
    {"A-3", "Orthopedically Handicapped Persons", "ADA_ORTHO_HANDICAP", "EXP_ORTHO_HANDICAP"},
};
// The two column slots of a Line do not mean elementary and high school on this form: the first
// holds the ADA column, the second the expenditure column. Hence elementary is ADA_TOT and high is
// EXP_TOT in the rules below.
const Line kRocphTotal = {"A-4", "Total", "ADA_TOT", "EXP_TOT"};
// The period number of Annual. The FromPeriod check takes it in the place where a Range check has
// its lower limit.
constexpr int kAnnual = 3;

TableRules rocph()
{
    TableRules t;
    t.table = QStringLiteral("SE_RURUV_ROCPH");
    t.formNo = 27;
    QStringList ada, expenditures, totals;
    for (const Line& l : kRocphLines)
        addLine(t, l, ada, expenditures);
    // Both total columns go into one list because only the negative check reads it. The totals and
    // the period check name the column they need through kRocphTotal.
    addLine(t, kRocphTotal, totals, totals);

    t.totals = {{kRocphTotal.elementary, ada}, {kRocphTotal.high, expenditures}};
    // EXP_TOT stands in the period check beside its parts, so a total entered without any of them
    // is held to the same rule.
    t.checks = {
        {"SE_RURUV_ROCPH_NEGATIVE", CheckKind::Range, ada + expenditures + totals, 0,
         std::numeric_limits<double>::infinity(), "E", "%1 (line %2) cannot be negative: %3."},
        {"SE_RURUV_ROCPH_EXP_ANNUAL", CheckKind::FromPeriod, expenditures + QStringList{kRocphTotal.high}, kAnnual,
         std::numeric_limits<double>::infinity(), "E",
         "%1 (line %2): expenditures of %3 are reported at Annual only."},
    };
    return t;
}

// Attendance by district of residence (forms 22 and 25, one column list): per row,
// regular ADA and other ADA B-1 to B-5 add up to the B-6 totals; B-7 the
// cumulative enrollment. The row keys are the district of residence. The lines are
// those of the district attendance form's A and B sections, but for A-13.
const Line kResidenceCommunityDay = {"A-13", "Community Day School", "ELEM_SP_EDU_COMM", "HIGH_SP_EDU_COMM"};
// Comes after the B-6 totals and is no part of them: residence() keeps these columns in the list
// others, which only the negative check reads.
const Line kResidenceEnrollment = {"B-7", "Grades 1 - 12 Cumulative Enrollment", "ELEM_GRADE1TO12_CUM_ADA",
                                   "HIGH_GRADE1TO12_CUM_ADA"};

// One builder serves both tables, as they differ only in name and form number. The table name also
// begins the check codes, so ATT_SD_BS gets ATT_SD_BS_NEGATIVE and ATT_SD_BS_NO_ADA.
TableRules residence(const QString& table, int formNo)
{
    TableRules t;
    t.table = table;
    t.formNo = formNo;
    t.rowKeys = {QStringLiteral("res_county_id"), QStringLiteral("res_school_district_id")};
    QStringList adaElem, adaHigh, others;
    // Runs over the district form's own lines, so a change in kAttSdAda reaches ATT_SD_BS and
    // ATT_SD_SUPP as well as ATT_SD. Line A-13 is swapped because its columns have other names
    // here, ELEM_SP_EDU_COMM in place of ELEM_COMM_DAYSCHL. The line numbers are wrapped in
    // QLatin1String to compare their text; == on the bare pointers would compare addresses.
    for (const Line& l : kAttSdAda)
        addLine(t, QLatin1String(l.line) == QLatin1String(kResidenceCommunityDay.line) ? kResidenceCommunityDay : l,
                adaElem, adaHigh);
    // The same list is passed for both school levels, since these figures are only tested for
    // negatives and the level makes no difference there.
    addLine(t, kAttSdAdaTotal, others, others);
    addLine(t, kResidenceEnrollment, others, others);

    t.totals = {{kAttSdAdaTotal.elementary, adaElem}, {kAttSdAdaTotal.high, adaHigh}};
    const QString prefix = table + QLatin1Char('_');
    // NO_ADA looks at both totals together: the warning is for a row where neither is above 0. A
    // district with 12 elementary ADA and no high school ADA is in order.
    t.checks = {
        {prefix + "NEGATIVE", CheckKind::Range, adaElem + adaHigh + others, 0,
         std::numeric_limits<double>::infinity(), "E", "%1 (line %2) cannot be negative: %3."},
        {prefix + "NO_ADA", CheckKind::NoneAbove, QStringList{kAttSdAdaTotal.elementary, kAttSdAdaTotal.high},
         0, std::numeric_limits<double>::infinity(), "W", "No ADA is reported for this district of residence."},
    };
    return t;
}


// Charter school block grant (forms 45 and 43): per row, the ADA of the four
// sections adds up to the A-41 totals and their classroom-based
// parts to A-42, the supplemental hours C-1 to C-6 to C-7. The rows are told
// apart by record type; the day counts of the single track and of each track
// lie within a year, and a single-track school reports its days.
TableRules charterBlockGrant()
{
    TableRules t;
    t.table = QStringLiteral("ATT_CS_BG_U");
    t.formNo = 45;
    // FORM_NO belongs to the key because the table holds rows of both forms, 45 and 43, although
    // formNo names only the first.
    t.rowKeys = {QStringLiteral("TYPE"), QStringLiteral("FORM_NO")};
    // The pattern of one line within a section: base is the column name without its section digit,
    // and high tells whether the figure counts as high school, which is so for grades 9 to 12
    // only.
    struct Span {
        const char* base;
        const char* caption;
        bool high;
    };
    // The order is binding. Each whole is followed at once by its classroom-based part, and the
    // position gives the line number within the section. Moving a pair renumbers the lines, and
    // splitting one would make spans[i - 1] name the wrong whole.
    const Span spans[] = {{"Kinder", "Total Kindergarten", false},   {"ClassKinder", "Classroom-based Kindergarten", false},
                          {"G1to3", "Total Grades 1 - 3", false},    {"ClassG1to3", "Classroom-based Grades 1 - 3", false},
                          {"G4to6", "Total Grades 4 - 6", false},    {"ClassG4to6", "Classroom-based Grades 4 - 6", false},
                          {"G7to8", "Total Grades 7 - 8", false},    {"ClassG7to8", "Classroom-based Grades 7 - 8", false},
                          {"G9to12", "Total Grades 9 - 12", true},   {"ClassG9to12", "Classroom-based Grades 9 - 12", true}};
    // classroomPairs is a flat list of part, whole, part, whole for the PartAbove check, so names
    // must go in two at a time with the part first. The list others takes columns that are checked
    // for negatives but are parts of no total.
    QStringList adaElem, adaHigh, classElem, classHigh, others, classroomPairs;
    for (int section = 1; section <= 4; ++section)
        for (int i = 0; i < 10; ++i) {
            const Span& s = spans[i];
            // Numbers the lines straight through four sections of ten, A-1 to A-40, which is why
            // the totals begin at A-41. Section 2 with i = 3 gives 10 + 3 + 1 = 14, and its column
            // is ClassG1to3 plus the section digit, ClassG1to32.
            const int n = (section - 1) * 10 + i + 1;
            const QString column = QString::fromLatin1(s.base) + QString::number(section);
            const bool classroom = QByteArray(s.base).startsWith("Class");
            // Has to be a reference, so that the column is appended to the chosen list itself and
            // not to a copy. After the four sections the elementary lists hold 16 columns each and
            // the high school lists 4 each.
            QStringList& list = s.high ? (classroom ? classHigh : adaHigh) : (classroom ? classElem : adaElem);
            list << column;
            // The bases that begin with Class stand at odd positions, so i - 1 is never below 0.
            // Line A-14 adds the pair ClassG1to32 and G1to32.
            if (classroom) // the classroom-based part follows its line
                classroomPairs << column << QString::fromLatin1(spans[i - 1].base) + QString::number(section);
            const QString line = QStringLiteral("A-%1").arg(n);
            t.columns.push_back({column, line, lineSort(line), s.high ? 2 : 1, QString::fromLatin1(s.caption)});
        }
    const Line totals[] = {{"A-41", "ADA Totals", "RES_ELEM_ADA_TOT", "RES_HIGH_ADA_TOT"},
                           {"A-42", "Classroom-based ADA totals", "ClassTotElem", "ClassTotHigh"},
                           {"A-43", "Grade 1-12 Cumulative Enrollment", "RES_ELEM_GRADE1TO12_ENROLL",
                            "RES_HIGH_GRADE1TO12_ENROLL"}};
    for (const Line& l : totals)
        addLine(t, l, others, others);
    // A null name marks a school level for which the line has no column: B-1 to B-8 are elementary
    // only, B-9 and B-10 high school only. Whole and part alternate here too, as the pairing loop
    // below relies on it.
    const Line nps[] = {{"B-1", "NPS/LCI Kindergarten", "RES_ELEM_SP_ED_KINDER", nullptr},
                        {"B-2", "Classroom-based NPS/LCI Kindergarten", "ClassB2Elem", nullptr},
                        {"B-3", "NPS/LCI Grades 1 - 3", "RES_ELEM_SP_ED_56836_1TO3", nullptr},
                        {"B-4", "Classroom-based NPS/LCI Grades 1 - 3", "ClassB4Elem", nullptr},
                        {"B-5", "NPS/LCI Grades 4 - 6", "RES_ELEM_SP_ED_56836_4TO6", nullptr},
                        {"B-6", "Classroom-based NPS/LCI Grades 4 - 6", "ClassB6Elem", nullptr},
                        {"B-7", "NPS/LCI Grades 7 - 8", "RES_ELEM_SP_ED_56836_7TO8", nullptr},
                        {"B-8", "Classroom-based NPS/LCI Grades 7 - 8", "ClassB8Elem", nullptr},
                        {"B-9", "NPS/LCI Grades 9 - 12", nullptr, "RES_HIGH_SP_ED_56836_9TO12"},
                        {"B-10", "Classroom-based NPS/LCI Grades 9 - 12", nullptr, "ClassB10High"}};
    for (const Line& l : nps)
        addLine(t, l, others, others);
    // Takes the lines two by two, and side() picks the column that is there. At i = 8 both
    // elementary names are null, so the pair becomes ClassB10High and RES_HIGH_SP_ED_56836_9TO12.
    for (int i = 0; i < 10; i += 2) {
        const auto side = [](const Line& l) { return QString::fromLatin1(l.elementary ? l.elementary : l.high); };
        classroomPairs << side(nps[i + 1]) << side(nps[i]);
    }
    // The totals are compared as well, A-42 against A-41 at each level. With the 20 pairs of the
    // sections and the 5 of the NPS/LCI lines this makes 27 pairs.
    classroomPairs << QStringLiteral("ClassTotElem") << QStringLiteral("RES_ELEM_ADA_TOT") << QStringLiteral("ClassTotHigh")
                   << QStringLiteral("RES_HIGH_ADA_TOT");
    const Line hours[] = {
        {"C-1", "Grades K - 12 Core Instruction", "ELEM_SUMMERSCHL_GRADEK12_CORE", "HIGH_SUMMERSCHL_GRADEK12_CORE"},
        {"C-2", "Grades 7 - 12 Remedial Instruction", "ELEM_SUMMERSCHL_GRADE7TO12", "HIGH_SUMMERSCHL_GRADE7TO12"},
        {"C-3", "Grades 2 - 9 for Pupils Retained/Recommended for Retention", "ELEM_SUMMERSCHL_RET_7TO9",
         "HIGH_SUMMERSCHL_RET_7TO9"},
        {"C-4", "Grades 2 - 6 Pupils At Risk of Retention", "ELEM_SUMMERSCHL_RET_2TO6", nullptr},
        {"C-5", "Grades 2 - 6 Low STAR Score", "ELEM_SUMMERSCHL_STAR_2TO6", nullptr},
        {"C-6", "Grades 7 - 8 Intensive Algebra Instruction Academies Program", "ELEM_SUMMERSCHL_7TO8_INT_PGM", nullptr}};
    QStringList hoursElem, hoursHigh;
    for (const Line& l : hours)
        addLine(t, l, hoursElem, hoursHigh);
    const Line hoursTotal = {"C-7", "Total Supplemental Instructional Hours", "ELEM_SUPPL_INS_HR_TOT",
                             "HIGH_SUPPL_INS_HR_TOT"};
    addLine(t, hoursTotal, others, others);
    // The single track's column has to stay first in the list, since days.front() stands for it
    // both in the next statement and in the single-track check.
    QStringList days{QStringLiteral("NumberOfSchDayST")};
    t.columns.push_back({days.front(), QStringLiteral("D-1"), lineSort(QStringLiteral("D-1")), 1,
                         QStringLiteral("Number of school days, single track")});
    // The five tracks have a column each but share line D-2, so the caption is what tells them
    // apart. Day counts are left out of the NEGATIVE check because the DAYS check already has 0 as
    // its lower limit; its upper limit of 366 lets a leap year through.
    for (const char* track : {"A", "B", "C", "D", "E"}) {
        const QString column = QString::fromLatin1(track) + QStringLiteral("NumberOfSchDayMT");
        days << column;
        t.columns.push_back({column, QStringLiteral("D-2"), lineSort(QStringLiteral("D-2")), 1,
                             QStringLiteral("Number of school days, track %1").arg(QLatin1String(track))});
    }

    // The NPS/LCI lines B-1 to B-10 and the enrollment of A-43 are parts of no total. They take
    // part in the checks only.
    t.totals = {{QStringLiteral("RES_ELEM_ADA_TOT"), adaElem},     {QStringLiteral("RES_HIGH_ADA_TOT"), adaHigh},
                {QStringLiteral("ClassTotElem"), classElem},       {QStringLiteral("ClassTotHigh"), classHigh},
                {hoursTotal.elementary, hoursElem},                {hoursTotal.high, hoursHigh}};
    t.checks = {
        {"ATT_CS_BG_U_NEGATIVE", CheckKind::Range,
         adaElem + adaHigh + classElem + classHigh + others + hoursElem + hoursHigh, 0,
         std::numeric_limits<double>::infinity(), "E", "%1 (line %2) cannot be negative: %3."},
        {"ATT_CS_BG_U_DAYS", CheckKind::Range, days, 0, 366, "E",
         "%1 (line %2) of %3 days lies outside 0 to %4 days."},
        {"ATT_CS_BG_U_CLASSROOM", CheckKind::PartAbove, classroomPairs, 0, 0, "E",
         "%1 (line %2) of %3 is above the ADA of %4 it is part of."},
    };
    // A school checked as single-track reports its days on the hours-and-days row.
    CheckRule singleTrackDays{"ATT_CS_BG_U_SINGLE_TRACK", CheckKind::NoneAbove, {days.front()}, 0,
                              std::numeric_limits<double>::infinity(), "E",
                              "%1 (line %2): a single-track school must report its school days."};
    // These three fields narrow the check to the named parameter SingleTrack and to rows whose
    // TYPE is 2; without them it would apply to the table's other rows too. They have to be set
    // before push_back, which stores a copy of the rule.
    singleTrackDays.whenParameter = QStringLiteral("SingleTrack");
    singleTrackDays.onlyColumn = QStringLiteral("TYPE");
    singleTrackDays.onlyValue = 2;
    t.checks.push_back(singleTrackDays);
    return t;
}

// A form of one line per column and no totals: none of its figures may be
// negative, and each part (the first of each pair) may not lie above its whole
// (the check <TABLE>_<partCheck>).
struct FigureLine {
    // The pointers are not owned. The callers pass string literals, and figuresWithParts() turns
    // them into strings of its own.
    const char* line;
    const char* caption;
    const char* column;
};

TableRules figuresWithParts(const QString& table, int formNo, const QStringList& rowKeys,
                            std::initializer_list<FigureLine> lines, const char* partCheck,
                            const QStringList& partsAndWholes)
{
    TableRules t;
    t.table = table;
    t.formNo = formNo;
    t.rowKeys = rowKeys;
    QStringList all;
    for (const FigureLine& l : lines) {
        t.columns.push_back({l.column, l.line, lineSort(l.line), 1, l.caption});
        all << l.column;
    }
    // The codes are in capitals however the table is spelled: RocpSchool with the part check
    // CONCURRENT gives ROCPSCHOOL_CONCURRENT. The names in partsAndWholes are not compared with
    // those in lines at this point, so the caller has to spell them alike in both.
    const QString prefix = table.toUpper() + QLatin1Char('_');
    t.checks = {
        {prefix + "NEGATIVE", CheckKind::Range, all, 0, std::numeric_limits<double>::infinity(), "E",
         "%1 (line %2) cannot be negative: %3."},
        {prefix + QLatin1String(partCheck), CheckKind::PartAbove, partsAndWholes, 0, 0, "E",
         "%1 (line %2) of %3 is above the total of %4 it is part of."},
    };
    return t;
}

// Basic aid supplement (form 50): per district of residence the ADA totals of lines
// each followed by its classroom-based part. No totals: the form
// runs no calculation.
TableRules basicAidSupplement()
{
    // The pairs at the end name the part before its whole, the reverse of the line order: ClassADA
    // from line A-2 comes before ADA_TOT from line A-1.
    return figuresWithParts(
        QStringLiteral("CS_BA"), 50, {QStringLiteral("res_county_id"), QStringLiteral("res_school_district_id")},
        {
            {"A-1", "Regular ADA Total", "ADA_TOT"},
            {"A-2", "Classroom-based ADA reported in line A-1", "ClassADA"},
            {"A-3", "Special Ed-NonPublic, Nonsectarian Schools/Licensed children's Institutions ADA", "SpEdRegADA"},
            {"A-4", "Classroom-based ADA reported in line A-3", "ClassADASpEd"},
            {"A-5", "Extended Year ADA Total", "ExtyrADA"},
            {"A-6", "Classroom-based ADA reported in line A-5", "ClassADAExtYr"},
        },
        "CLASSROOM", {"ClassADA", "ADA_TOT", "ClassADASpEd", "SpEdRegADA", "ClassADAExtYr", "ExtyrADA"});
}

// Necessary small schools (forms 111, 112 and 110): one row per school. A staff
// count or ADA not above 0 is an error, one above the screen's warning limit a
// warning; the continuation school's approval date must be given. No totals.
TableRules smallSchool(const char* table, int formNo, const char* ada, const char* adaCaption, double countLimit,
                       double adaLimit)
{
    TableRules t;
    t.table = QString::fromLatin1(table);
    t.formNo = formNo;
    t.rowKeys = {QStringLiteral("school_id")};
    // On form 110 the approval date takes line A-1, which moves the staff count to A-2 and the ADA
    // to A-3. On the other two forms they are A-1 and A-2.
    const bool continuation = formNo == 110;
    const QString staff = QStringLiteral("Number of FTE Certificated ") +
                          (formNo == 111 ? QStringLiteral("Teachers") : QStringLiteral("Employees"));
    const QString count = continuation ? QStringLiteral("A-2") : QStringLiteral("A-1");
    const QString adaLine = continuation ? QStringLiteral("A-3") : QStringLiteral("A-2");
    t.columns.push_back({QStringLiteral("NumberOfTeacher"), count, lineSort(count), 1, staff});
    t.columns.push_back({QString::fromLatin1(ada), adaLine, lineSort(adaLine), 1, QString::fromLatin1(adaCaption)});
    const QString prefix = t.table + QLatin1Char('_');
    // Stands for no limit: as it is for an open upper side, negated for an open lower side.
    const double none = std::numeric_limits<double>::infinity();
    // The limit checks leave the lower side open, so a figure gets the error or the warning but
    // not both. With the count limit of 4 on form 111, a count of 0 gives the COUNT error, 3
    // passes both checks and 5 gives the COUNT_LIMIT warning.
    t.checks = {
        {prefix + "COUNT", CheckKind::NoneAbove, {QStringLiteral("NumberOfTeacher")}, 0, none, "E",
         "%1 (line %2) must be greater than 0."},
        {prefix + "ADA", CheckKind::NoneAbove, {QString::fromLatin1(ada)}, 0, none, "E",
         "%1 (line %2) must be greater than 0."},
        {prefix + "COUNT_LIMIT", CheckKind::Range, {QStringLiteral("NumberOfTeacher")}, -none, countLimit, "W",
         "%1 (line %2) of %3 is above %4; more does not increase the funding."},
        {prefix + "ADA_LIMIT", CheckKind::Range, {QString::fromLatin1(ada)}, -none, adaLimit, "W",
         "%1 (line %2) of %3 is above %4; more does not increase the funding."},
    };
    // Has to come after the assignment to t.checks above, which replaces the whole list and would
    // drop the date check. The date is only asked for, so its two zeros are no limits.
    if (continuation) {
        t.columns.push_back({QStringLiteral("DATERAPPROVED"), QStringLiteral("A-1"), lineSort(QStringLiteral("A-1")), 1,
                             QStringLiteral("Date Approved")});
        t.checks.push_back({prefix + "DATE", CheckKind::Required, {QStringLiteral("DATERAPPROVED")}, 0, 0, "E",
                            "%1 (line %2) must be given."});
    }
    return t;
}

// Special-education cost pool claims (form 100): one row per student. No
// figure may be negative.
TableRules seCostPool()
{
    TableRules t;
    t.table = QStringLiteral("SeCostPool");
    t.formNo = 100;
    t.rowKeys = {QStringLiteral("TOVRAKStudentID")};
    const Line lines[] = {
        {"A-10", "Total Nonpublic School Costs for this Student", "TotalNonPubSinglePlace", nullptr},
        {"A-11", "Threshold for Necessary Small SELPAs", "ThreSmallSELPA", nullptr},
    };
    // addLine takes a list for each school level. These lines have no high school column, so the
    // list none only fills the argument and is not read afterwards.
    QStringList all, none;
    for (const Line& l : lines)
        addLine(t, l, all, none);
    t.checks = {{"SECOSTPOOL_NEGATIVE", CheckKind::Range, all, 0, std::numeric_limits<double>::infinity(), "E",
                 "%1 (line %2) cannot be negative: %3."}};
    return t;
}

// Special-education NPS/LCI estimates (form 101): one row per school or
// agency of each type. No figure may be negative, and an agency's row (type
// 1) reports no ADA and no tuition.
TableRules seNpsLci()
{
    TableRules t;
    t.table = QStringLiteral("SeNpsLci");
    t.formNo = 101;
    t.rowKeys = {QStringLiteral("NpsNpaTypeID"), QStringLiteral("Name"), QStringLiteral("code"),
                 QStringLiteral("LCIName"), QStringLiteral("LCILicenseNumber")};
    const Line lines[] = {
        {"A-9", "ADA", "ADA", nullptr},
        {"A-10", "Tuition Costs", "TuitionCosts", nullptr},
        {"A-11", "Pupil Count", "PupilCount", nullptr},
        {"A-12", "Related Costs", "RelatedCosts", nullptr},
    };
    QStringList all, none;
    for (const Line& l : lines)
        addLine(t, l, all, none);
    // Lower and upper limit are both 0, so 0 is the only figure that passes. Tuition costs of 1200
    // are reported on an agency's row and accepted on a school's.
    CheckRule agency{"SENPSLCI_NPA", CheckKind::Range, {QStringLiteral("ADA"), QStringLiteral("TuitionCosts")}, 0, 0,
                     "E", "%1 (line %2) is not reported for a nonpublic agency: %3."};
    // Without this condition the check would reject the ADA and tuition of the school rows too. It
    // has to be set before the rule is copied into t.checks.
    agency.onlyColumn = QStringLiteral("NpsNpaTypeID");
    agency.onlyValue = 1;
    t.checks = {{"SENPSLCI_NEGATIVE", CheckKind::Range, all, 0, std::numeric_limits<double>::infinity(), "E",
                 "%1 (line %2) cannot be negative: %3."},
                agency};
    return t;
}

// High-risk youth (form 212): whole numbers of first-time offenders (A-1 to
// A-5) and transitioning youth (B-1 to B-5); no totals.
TableRules highRiskYouth()
{
    TableRules t;
    t.table = QStringLiteral("HighRiskYouth");
    t.formNo = 212;
    // The day count has to stay first, as the loop below picks it by position for the 366-day
    // limit. The order of the others sets their line numbers.
    const struct {
        const char* column;
        const char* caption;
    } figures[] = {
        {"NumberOfSchDays", "Maximum number of instructional days/year"},
        {"SuppAcademicHours", "Number of Supplemental Academic Hours"},
        {"NonAcademicHoursInsDays", "Number of Non-academic Supervised Activity Hours on instructional days"},
        {"NonAcademicHoursNonInsDays", "Number of Non-academic Supervised Activity Hours on non-instructional days"},
        {"DaysOfEnrollment", "Total Student Days of Enrollment"},
    };
    QStringList all, days;
    // Goes through the figures once for each letter and its column suffix. The pair B and TY with
    // i = 0 gives NumberOfSchDaysTY on line B-1; A and FT with i = 4 gives DaysOfEnrollmentFT on
    // line A-5. The enrollment days are summed over students and can well exceed 366, so they stay
    // out of the list days.
    for (const auto& [letter, suffix] : {std::pair{"A", "FT"}, std::pair{"B", "TY"}})
        for (size_t i = 0; i < std::size(figures); ++i) {
            const QString column = QString::fromLatin1(figures[i].column) + QString::fromLatin1(suffix);
            const QString line = QStringLiteral("%1-%2").arg(QLatin1String(letter)).arg(i + 1);
            t.columns.push_back({column, line, lineSort(line), 1, QString::fromLatin1(figures[i].caption)});
            all << column;
            if (i == 0)
                days << column;
        }
    t.checks = {
        {"HIGHRISKYOUTH_NEGATIVE", CheckKind::Range, all, 0, std::numeric_limits<double>::infinity(), "E",
         "%1 (line %2) cannot be negative: %3."},
        {"HIGHRISKYOUTH_DAYS", CheckKind::Range, days, -std::numeric_limits<double>::infinity(), 366, "E",
         "%1 (line %2) of %3 days is above the limit of %4 days."},
    };
    return t;
}

// Small high school ROC/P (form 95): per ROC/P, district and small high school the
// four figures; none may be negative, and the concurrently enrolled ROC/P ADA
// is part of the school's grades 9 to 12 ADA. The edit check takes the named
// parameter "UserGroup" and needs it for no check.
TableRules rocpSchool()
{
    // Only A-3 and A-2 form a pair. The ADA of A-1 belongs to the prior year and is not measured
    // against this year's school total.
    return figuresWithParts(
        QStringLiteral("RocpSchool"), 95,
        {QStringLiteral("ROP"), QStringLiteral("ROP_DISTRICT"), QStringLiteral("SCHOOL_ID")},
        {
            {"A-1", "Prior Year concurrently enrolled annual ROC/P ADA", "PriorYearConcurrentlyEnrolledAnnualROCP"},
            {"A-2", "Total Grades 9 - 12 ADA in the small high school", "TotalGrades9to12ADASmallHighSchool"},
            {"A-3", "Concurrently enrolled ROC/P ADA in the small high school",
             "ConcurrentlyEnrolledAnnualROCPADASmallHighSchool"},
            {"A-4", "Number of ROC/P Full-time equivalent certificated employees",
             "NumberROCPCertifiedEmployeesSmallHighSchool"},
        },
        "CONCURRENT", {"ConcurrentlyEnrolledAnnualROCPADASmallHighSchool", "TotalGrades9to12ADASmallHighSchool"});
}

// Infant funding (form 102): the operated special day class units are their
// severe and non-severe parts, the totals the four kinds; no unit or staff
// count may be negative.
TableRules infantFunding()
{
    TableRules t;
    t.table = QStringLiteral("InfantFunding");
    t.formNo = 102;
    // The order is used by index further down: the first two lines lend their captions to the
    // severe and non-severe columns, and the first four are the parts of the totals. A line added
    // before the total means adjusting both mid(0, 4) calls.
    const Line lines[] = {
        {"A-1", "Special Day Class (1 Aide)", "InAllocSDC1", "InOpSDC1"},
        {"A-2", "Special Day Class (2 Aides)", "InAllocSDC2", "InOpSDC2"},
        {"A-3", "Resource Specialist Programs (1 Aide)", "InAllocRs", "InOpRs"},
        {"A-4", "Designated Instruction & Services", "InAllocDIS", "InOpDIS"},
        {"A-5", "Total", "InAllocTotal", "InOpTotal"},
    };
    QStringList allocated, operated;
    for (const Line& l : lines)
        addLine(t, l, allocated, operated);
    const QString parts[][3] = {{"InSeSDC1", "InNSeSDC1", "A-1"}, {"InSeSDC2", "InNSeSDC2", "A-2"}};
    QStringList units;
    for (const auto& p : parts)
        for (int i = 0; i < 2; ++i) {
            // The size of units doubles as a counter: 0 and 1 give index 0, InOpSDC1, while 2 and
            // 3 give index 1, InOpSDC2. So the name may be appended only after the caption is
            // made. The result of columnInfo is used at once, which needs the operated columns
            // registered by the loop above. The caption is a string of its own and stays valid
            // when push_back moves the columns.
            const QString caption = t.columnInfo(operated[units.size() / 2])->caption + (i == 0 ? " Severe" : " Non Severe");
            t.columns.push_back({p[i], p[2], lineSort(p[2]), 3 + i, caption});
            units << p[i];
        }
    t.columns.push_back({"InDTSCert", "A-6", lineSort("A-6"), 1, "Certificated"});
    t.columns.push_back({"InDTSClass", "A-7", lineSort("A-7"), 1, "Classified"});
    // InOpSDC1 and InOpSDC2 are totals and at the same time parts of InOpTotal. Keep them ahead of
    // it, so that working down the list adds up fresh sums. mid(0, 4) leaves out the fifth column,
    // which is the total itself.
    t.totals = {{"InOpSDC1", {"InSeSDC1", "InNSeSDC1"}},
                {"InOpSDC2", {"InSeSDC2", "InNSeSDC2"}},
                {"InAllocTotal", allocated.mid(0, 4)},
                {"InOpTotal", operated.mid(0, 4)}};
    t.checks = {{"INFANTFUNDING_NEGATIVE", CheckKind::Range,
                 allocated + operated + units + QStringList{"InDTSCert", "InDTSClass"}, 0,
                 std::numeric_limits<double>::infinity(), "E", "%1 (line %2) cannot be negative: %3."}};
    return t;
}

} // namespace

std::vector<TableRules> shippedTableRules()
{
    // A new table needs its builder called here; one in the unnamed namespace above cannot be
    // reached from any other source file. The three small-school forms share a builder and differ
    // in their warning limits: 4 teachers and 96.49 ADA on form 111, 15 employees and 286.49 ADA
    // on forms 112 and 110.
    return {attSd(), rocph(), residence(QStringLiteral("ATT_SD_BS"), 22), residence(QStringLiteral("ATT_SD_SUPP"), 25),
            charterBlockGrant(), basicAidSupplement(), charterRevenueLimit(),
            countyCharterBlockGrant(), countyCharterRevenueLimit(),
            smallSchool("BRL_SD_NSES_ADA", 111, "ELEM_ADA_GRADEK8", "Elementary ADA", 4, 96.49),
            smallSchool("BRL_SD_NSHS_ADA", 112, "HIGH_ADA_GRADE9TO12", "High School ADA", 15, 286.49),
            smallSchool("BRL_SD_NSCHS_ADA", 110, "HIGH_ADA", "High School Continuation Education ADA", 15, 286.49),
            countyCommunitySchools(), countyOperatedCharter(), seCostPool(), seNpsLci(), highRiskYouth(), rocpSchool(),
            infantFunding()};
}
