/*
 * Builds two pages of the same shape from one table of figures. Each page has a heading and five
 * whole-number lines; a suffix on the column names and a letter in the line codes tell the pages
 * apart. The finished description is static and shared, and its help function chooses a topic from
 * the page and the user group at the time of the call.
 */
#include "screens/highrisk/HighRiskYouthScreen.h"

#include "app/clsGlobalParam.h"

namespace {

struct Figure {
    const char* column; // without its part's suffix
    const char* caption;
    const char* toolTip;
    int digits;
};

const Figure kFigures[] = {
    {"NumberOfSchDays", "Maximum number of instructional days/year", "Maximum number of instructional days/year:", 3},
    {"SuppAcademicHours", "Number of Supplemental Academic Hours", "Number of Supplemental Academic Hours:", 7},
    {"NonAcademicHoursInsDays", "Number of Non-academic Supervised Activity Hours on instructional days",
     "Number of Non-academic Supervised Activity Hours on instructional days:", 7},
    {"NonAcademicHoursNonInsDays", "Number of Non-academic Supervised Activity Hours on non-instructional days",
     "Number of Non-academic Supervised Activity Hours on non-instructional days:", 7},
    {"DaysOfEnrollment", "Total Student Days of Enrollment", "Total Student Days of Enrollment:", 7},
};
// The tops go with kFigures by position, 435 apart. The loop runs over kFigures, so a new figure
// needs a top here as well.
const int kTops[] = {540, 975, 1410, 1845, 2280};

// One part of the program: its heading and five lines, whole numbers.
ScreenPage part(const char* control, const char* className, const char* caption, const char* heading,
                const char* suffix, char letter, int surfaceHeight)
{
    ScreenPage p = ScreenPage::named(QString::fromLatin1(control), QString::fromLatin1(className),
                                     QString::fromLatin1(caption), 0, surfaceHeight);
    p.columnHeadings = false;
    p.gradeTags = false;
    ScreenHeading h;
    h.caption = QString::fromLatin1(heading);
    h.top = 240;
    h.width = 5805;
    // The heading takes item 0, so the line of figure i is item i + 1; the tool tip change in
    // description() relies on this.
    p.items.push_back(h);
    for (size_t i = 0; i < std::size(kFigures); ++i) {
        const Figure& f = kFigures[i];
        ScreenCell c;
        // Stem and suffix form the column name: DaysOfEnrollment with FT gives DaysOfEnrollmentFT.
        c.column = QString::fromLatin1(f.column) + QString::fromLatin1(suffix);
        c.tag = QStringLiteral("open");
        c.toolTip = QString::fromLatin1(f.toolTip);
        c.digits = f.digits;
        ScreenLine l;
        // The index starts at 0 and the codes at 1, so the fourth figure on the page with letter A
        // becomes A-4.
        l.code = QStringLiteral("%1-%2").arg(QLatin1Char(letter)).arg(i + 1);
        l.caption = QString::fromLatin1(f.caption);
        l.top = kTops[i];
        l.decimals = 0;
        l.cells = {c};
        p.items.push_back(l);
    }
    return p;
}

} // namespace

const ScreenDescription& HighRiskYouthScreen::description()
{
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("HighRiskYouth");
        s.formNo = 212;
        s.windowName = QStringLiteral("frmHighRiskYouth");
        s.grid.captionWidth = 5805;
        s.grid.codeLeft = 6585;
        s.grid.boxLefts = {7200};
        s.grid.titles = {};
        s.grid.surfaceWidth = 9000;
        s.calculation = CalculationRun::CheckSaveOnly;
        // The first page is kept in a variable so that one tip can be changed before the page is
        // copied into the list; a change made afterwards would not reach the description.
        ScreenPage offenders = part("ctlHighRisk_11", "ctlHighRisk_1", "First Time Offenders",
                                    "First Time Offenders [E.C. 47760]", "FT", 'A', 2580);
        // The first page's A-4 hint is shorter than its twin's.
        std::get<ScreenLine>(offenders.items[4]).cells[0].toolTip =
            QStringLiteral("# of Non-academic Supervised Activity Hours on non-instructional days:");
        s.pages = {offenders, part("ctlHighRisk_22", "ctlHighRisk_2", "Transitioning Youth",
                                   "Transitioning Youth [E.C. 47765]", "TY", 'B', 2820)};
        // Help by page, the county office's topics first.
        s.helpTopic = [](const ScreenPage& page, const clsGlobalParam& global) {
            const bool first = page.control == QLatin1String("ctlHighRisk_11");
            if (global.UserGroup == 2)
                return first ? 183 : 185;
            return first ? 184 : 186;
        };
        return s;
    }();
    return d;
}
