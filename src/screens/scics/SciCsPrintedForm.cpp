/*
 * Builds the descriptions of the printed form: the ADA and hours lines in two variants, and the
 * band repeated per track. Most of the A and B lines come from addPair, which derives codes and
 * column names from a running number and a stem, so the order of its calls sets the numbering. The
 * band takes its lines from SciCsScreen::daysLines, which keeps its codes and columns in step with
 * the entry screen. The descriptions are built on first use, kept in function statics and handed
 * out by reference.
 */
#include "screens/scics/SciCsPrintedForm.h"

#include "screens/charter/CharterPrintedLines.h"
#include "screens/scics/SciCsScreen.h"

namespace {

using namespace CharterPrintedLines;

// An empty literal gives an empty name, which the hours table below uses for a side without a
// column.
QString text(const char* s)
{
    return QString::fromLatin1(s);
}

// A line and the classroom-based line after it, whose columns are the first's with "Class" before them.
void addPair(ScreenPage& p, int& number, const char* letter, const char* caption, const QString& elementary,
             const QString& high)
{
    // The code is kept because the partner's caption quotes it: letter A with number 7 gives A-7,
    // then A-8 captioned "Classroom-based ADA Included in line A-7".
    const QString code = text(letter) + QLatin1Char('-') + QString::number(number);
    p.items.push_back(line(code, text(caption), elementary, high));
    p.items.push_back(line(text(letter) + QLatin1Char('-') + QString::number(number + 1),
                           QStringLiteral("Classroom-based ADA Included in line ") + code,
                           QStringLiteral("Class") + elementary, QStringLiteral("Class") + high));
    // The number is the caller's own counter, so the next call with the same counter goes on after
    // this pair.
    number += 2;
}

void addPair(ScreenPage& p, int& number, const char* letter, const char* caption, const char* stem)
{
    const QString s = text(stem);
    // A digit at the end of the stem has to stay last in the column name:
    // "CommunitySchoolsPupils1" becomes "CommunitySchoolsPupilsElementary1", while "ROCP" becomes
    // "ROCPElementary". The stem must not be empty, as its last character is read here.
    const bool numbered = s.back().isDigit();
    auto column = [&](const char* side) {
        return numbered ? s.left(s.size() - 1) + text(side) + s.back() : s + text(side);
    };
    addPair(p, number, letter, caption, column("Elementary"), column("High"));
}

// The tracks change nothing here but the elementary columns of C-6 and C-7. The items print in the
// order they are pushed, so a heading has to be added just before the lines it covers.
ScreenPage adaAndHours(bool withTracks)
{
    ScreenPage p;
    p.items.push_back(heading(QStringLiteral("Elementary and High School (Use divisors 70/135/175)")));
    // Ten regular pairs take A-1 to A-20 and the six community day pairs A-21 to A-32, which
    // leaves the counter at 33.
    int a = 1;
    const struct {
        const char* caption;
        const char* stem;
    } regular[] = {
        {"County School Tuition Fund", "CountySchoolTuitionFund"},
        {"Juvenile Halls, Homes, and  Camps", "JuvenileHallsHomesCamps"},
        {"County Group Home and Institution Pupils", "CountyGroupHomeInstitutionPupils"},
        {"Community Schools Pupils - Probation referred or on probation or parole [E.C. 1981(c)(1) and (2) and "
         "E.C. 1982]",
         "CommunitySchoolsPupils1"},
        {"Community Schools Pupils - Pupils expelled under E.C. 48915(c) [E.C. 1981(c)(3), and 1982.5]",
         "CommunitySchoolsPupils2"},
        {"Community Schools Pupils - Homeless [E.C. 1981(d)]", "CommunitySchoolsPupils3"},
        {"Opportunity Schools and Full-day Opportunity Classes", "OpportunitySchools"},
        {"Specialized Schools", "SpecializedSchools"},
        {"Technical, Agricultural and Natural Resource Conservation Schools", "TechAGNationalResource"},
        {"ADA for Students in Fam-STEP", "ADAStudentsFamstep"},
    };
    for (const auto& r : regular)
        addPair(p, a, "A", r.caption, r.stem);
    p.items.push_back(heading(QStringLiteral("Community Day School Program [E.C. 48664] (Use divisors 70/135/180)")));
    addPair(p, a, "A", "Mandatory Expelled Pupils ADA", "MandatoryExpelledPupils");
    addPair(p, a, "A", "All Other Pupils ADA", "AllOtherPupils");
    p.items.push_back(heading(QStringLiteral("Mandatory Expelled Pupils - [E.C. 48915(d)]")));
    addPair(p, a, "A", "5th hour ADA", "Th5hourADA1");
    addPair(p, a, "A", "6th hour ADA", "Th6hourADA1");
    p.items.push_back(heading(QStringLiteral("All other Community Day School Pupils")));
    addPair(p, a, "A", "5th hour ADA", "Th5hourADA2");
    addPair(p, a, "A", "6th hour ADA", "Th6hourADA2");
    p.items.push_back(heading(QStringLiteral("After-School Supervised Attendance")));
    // The two hour lines have no classroom-based partner, so they bypass addPair and carry fixed
    // codes. A pair added above would need these codes changed by hand.
    p.items.push_back(line(QStringLiteral("A-33"), QStringLiteral("Pupil Hours for 7th hour"),
                           QStringLiteral("Th7hourADAElementary"), QStringLiteral("Th7hourADAHigh")));
    p.items.push_back(line(QStringLiteral("A-34"), QStringLiteral("Pupil Hours for 8th hour"),
                           QStringLiteral("Th8hourADAElementary"), QStringLiteral("Th8hourADAHigh")));
    // The B lines count from 1 again. Captions further down quote B-1 (ROC/P) and B-7 (Adults) as
    // plain text, so those two pairs must keep their places: ROCP is the first pair and Adults the
    // fourth, 1 + 3 * 2 = 7.
    int b = 1;
    addPair(p, b, "B", "Regional Occupational Centers/Programs  (Use divisors 85/135/175)", "ROCP");
    p.items.push_back(heading(QStringLiteral("Adult Education (Use divisors 70/135/175)")));
    addPair(p, b, "B", "Adults in Correctional Facilities", "AdultsCorrectionalFacilities");
    addPair(p, b, "B", "Handicapped Adults", "HandicappedAdults");
    addPair(p, b, "B", "Adults [E.C. 53616.21]", "Adults");
    p.items.push_back(heading(QStringLiteral("ADA for Students in Jobwell (Use divisors 85/135/175) [E.C. 331175]")));
    addPair(p, b, "B", "ADA included in line B-1 (ROC/P)", "ADAIncludedROCP");
    addPair(p, b, "B", "ADA - included in line B-7 (Adults)", "ADAIncludedAdults");
    p.items.push_back(heading(QStringLiteral(
        "Supplemental Instructional Hours Summer School/Before School/After School/Saturday/Intersession")));
    // An empty name means the side has no column. C-4 to C-7 have none for high school, and
    // without the tracks C-6 and C-7 have none on either side.
    const struct {
        const char* caption;
        const char* elementary;
        const char* high;
    } hours[] = {
        {"Grades K - 12 Core Instruction", "GradesKto12CoreInstructionElementary", "GradesKto12CoreInstructionHigh"},
        {"Grades 7 - 12 Remedial Instruction", "Grades712RemedialInstructionElementary",
         "Grades712RemedialInstructionHigh"},
        {"Grades 2 - 9 for Pupils Retained / Recommended for Retention", "ELEM_SUMMERSCHL_RET_7TO9",
         "HIGH_SUMMERSCHL_RET_7TO9"},
        {"Grades 2 - 6 pupils at Risk of Retention", "ELEM_SUMMERSCHL_RET_2TO6", ""},
        {"Grades 2 - 6 Low STAR Score", "ELEM_SUMMERSCHL_STAR_2TO6", ""},
        {"Grades K - 4 Elementary Intensive Reading", withTracks ? "GradesK4IntensiveReadingElementary" : "", ""},
        {"Grades 7 - 8 Intensive Algebra Instruction Academies Program",
         withTracks ? "ELEM_SUMMERSCHL_7TO8_INT_PGM" : "", ""},
        {"Total Supplemental Instructional Hours (Sum of C-1 through C-7)", "ELEM_SUPPL_INS_HR_TOT",
         "HIGH_SUPPL_INS_HR_TOT"},
    };
    // The code comes from the row's place, C-1 to C-8, and the last caption speaks of the sum of
    // C-1 through C-7, so the total must stay eighth. The bound has to follow the table's length.
    for (int i = 0; i < 8; ++i) {
        ScreenLine l = line(QStringLiteral("C-%1").arg(i + 1), text(hours[i].caption), text(hours[i].elementary),
                            text(hours[i].high), kCount);
        for (ScreenCell& c : l.cells)
            c.parentheses = true;
        p.items.push_back(l);
    }
    p.items.push_back(heading(QStringLiteral("Apprentice Program")));
    p.items.push_back(line(QStringLiteral("C-9"),
                           QStringLiteral("Apprentice Hours Pursuant to Section 3074 of the Labor Code  (60-Minute "
                                          "Clock Hours [E.C. 8152])"),
                           QStringLiteral("ApprenticeHoursPursuantElementary"),
                           QStringLiteral("ApprenticeHoursPursuantHigh"), kCount));
    return p;
}

// Wraps a page as a description of table SciCs and form 55. The track band starts from the same
// wrapper and then sets its own grid and print measures.
ScreenDescription described(ScreenPage page)
{
    ScreenDescription d;
    d.table = QStringLiteral("SciCs");
    d.formNo = 55;
    d.pages = {std::move(page)};
    return d;
}

} // namespace

namespace SciCsPrintedForm {

const ScreenDescription& lines(bool withTracks)
{
    // Both variants are built on the first call, whichever is asked for, and the references stay
    // valid until the program ends.
    static const ScreenDescription tracks = described(adaAndHours(true));
    static const ScreenDescription plain = described(adaAndHours(false));
    return withTracks ? tracks : plain;
}

QStringList trackColumns()
{
    QStringList out;
    for (const SciCsScreen::DaysLine& l : SciCsScreen::daysLines())
        out << QString::fromLatin1(l.column);
    return out;
}

const ScreenDescription& trackBand()
{
    static const ScreenDescription d = [] {
        ScreenPage p;
        // MyTrack is no column of the tables but the CASE result of the query in PrintSciCs, so
        // the band needs rows read through that query.
        ScreenLine track = textLine(QStringLiteral("Single Track"), QStringLiteral("MyTrack"));
        track.code = QStringLiteral("TRACK");
        p.items.push_back(track);
        for (const SciCsScreen::DaysLine& l : SciCsScreen::daysLines()) {
            const QString code = text(l.code);
            const QString column = text(l.column);
            // Placed ahead of D-2, the heading leaves the track name and D-1 above it as the
            // single-track part.
            if (code == QLatin1String("D-2"))
                p.items.push_back(heading(QStringLiteral("Multi Track")));
            // The two day counts share a caption and the count format. Other lines are told apart
            // by column name, not by place: one starting with "Class" is captioned as
            // classroom-based, the rest keep the screen's caption.
            const bool days = code == QLatin1String("D-1") || code == QLatin1String("D-2");
            const QString caption = days ? QStringLiteral("Number of School Days from July 1 through June 30")
                                    : column.startsWith(QLatin1String("Class")) ? QStringLiteral("Classroom-based ")
                                                                                : text(l.caption);
            ScreenLine line = valuesLine(code, caption, {column}, days ? kCount : kAda);
            line.cells.front().parentheses = true;
            p.items.push_back(line);
        }
        // The band has one value column, so each list of lefts and widths holds one entry. The
        // 8445 is also the left of the second box column in SciCsScreen.
        ScreenDescription s = described(p);
        s.grid.boxLefts = {8445};
        s.grid.titles = {};
        s.print.captionWidth = 6700;
        s.print.codeLeft = 6966;
        s.print.codeWidth = 700;
        s.print.cellLefts = {8176};
        s.print.cellWidths = {1900};
        return s;
    }();
    return d;
}

} // namespace SciCsPrintedForm
