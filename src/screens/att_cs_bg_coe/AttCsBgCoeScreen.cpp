/*
 * Builds the descriptions of two windows over the same form: the three-page county charter screen
 * and the one-page allocation by district of residence. Small tables of Row and Box values are
 * turned by lineOf into the screen lines and cells of a page, and the page functions add headings
 * and per-cell flags. description() and allocation() put the pages together with keys, button
 * positions and callbacks, once each, and hand out a reference to the result. Both share
 * certificate(), which is told to which of the two tables the rows belong.
 */
#include "screens/att_cs_bg_coe/AttCsBgCoeScreen.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "framework/CountyCharterCertKeys.h"
#include "framework/LeaKey.h"
#include "screens/att_cs_bg_coe/CountyBlockGrantRules.h"
#include "screens/charter/DaysPageDescription.h"
#include "screens/charter/PriorPeriodPrerequisite.h"
#include "screens/common/CountyPageSetup.h"
#include "screens/common/ResidenceRows.h"

namespace {

using CountyPageSetup::heading;
using CountyPageSetup::page;

QString text(const char* s)
{
    return QString::fromLatin1(s);
}

// A cell of a line: a bound column, a placeholder box or nothing.
struct Box {
    // A set column wins over a placeholder in lineOf. With both empty the box yields a bare cell.
    QString column{};
    // False still binds the column and shows its value, but tags the cell as disabled.
    bool open = true;
    // Empty means that the box takes over the caption's tool tip.
    QString tip{};
    QString placeholder{};
};

// Stands in for a bare false in the tables below, where {"KindergartenHigh", kShut} is a bound box
// that takes no entry.
constexpr bool kShut = false;

// A line: code, caption, top, the elementary and high-school cells, the
// caption's tool tip where it is not the caption, and the digits.
struct Row {
    // The tables fill these members by position, so a new member belongs at the end, with a
    // default, or every table has to be revised.
    QString code;
    QString caption;
    int top;
    Box elementary{};
    Box high{};
    QString captionTip{};
    // The totals raise this to 10, as they add up many lines.
    int digits = 7;
};

// Always produces two cells, elementary first and high school second, even for an empty box.
// Callers rely on those positions: adaPage addresses cells[0] and cells[1], and allocationPage
// cuts off the second.
ScreenLine lineOf(const Row& r, int decimals)
{
    ScreenLine l;
    l.code = r.code;
    l.caption = r.caption;
    // Must be settled before the cells are built, because a box without a tip of its own copies
    // it.
    l.captionTip = r.captionTip.isEmpty() ? l.caption : r.captionTip;
    l.top = r.top;
    l.decimals = decimals;
    const Box* boxes[] = {&r.elementary, &r.high};
    const QString sides[] = {QStringLiteral("elem"), QStringLiteral("high")};
    for (int i = 0; i < 2; ++i) {
        ScreenCell c;
        c.digits = r.digits;
        if (!boxes[i]->column.isEmpty()) {
            c.column = boxes[i]->column;
            // The tag names the side and, for a shut box, adds the disabled mark: an open
            // elementary box gets "elem", a shut one "elem;disabled".
            c.tag = boxes[i]->open ? sides[i] : sides[i] + QStringLiteral(";disabled");
            c.toolTip = boxes[i]->tip.isEmpty() ? l.captionTip : boxes[i]->tip;
        } else if (!boxes[i]->placeholder.isEmpty()) {
            // A placeholder has no column behind it, so it carries no side in its tag, only the
            // disabled mark.
            c.placeholder = boxes[i]->placeholder;
            c.tag = QStringLiteral("disabled");
        }
        l.cells.push_back(c);
    }
    return l;
}

// One extended-year section of ten lines from its first line number and top:
// kindergarten to grades 7-8 in the elementary column, grades 9-12 in the
// high-school column, a placeholder beside each.
void addSection(ScreenPage& p, int digit, int firstLine, const std::vector<int>& tops)
{
    // Total and classroom lines alternate, and the loop depends on it: even indexes are totals,
    // odd ones the classroom-based part of the line before. %1 takes the number of that total
    // line.
    static const struct {
        const char* stem;
        const char* caption;
    } stems[] = {
        {"Kinder", "Total Kindergarten"},
        {"ClassKinder", "Classroom-based  ADA included in line A-%1"},
        {"G1to3", "Total Grades 1 - 3"},
        {"ClassG1to3", "Classroom-based ADA included in line A-%1"},
        {"G4to6", "Total Grades 4 - 6"},
        {"ClassG4to6", "Classroom-based ADA included in line A-%1"},
        {"G7to8", "Total Grades 7 - 8 "},
        {"ClassG7to8", "Classroom-based  ADA included in line A-%1"},
        {"G9to12", "Total Grades 9 - 12"},
        {"ClassG9to12", "Classroom-based ADA included in line A-%1"},
    };
    for (int i = 0; i < 10; ++i) {
        const int lineNo = firstLine + i;
        const bool classroom = i % 2 == 1;
        QString caption = text(stems[i].caption);
        if (classroom)
            caption = caption.arg(lineNo - 1);
        // Only line A-27, the seventh of the section with digit 3, words its caption this way.
        if (digit == 3 && i == 6)
            caption = QStringLiteral("Total Grades 7 and 8");
        // The digit is the suffix that tells the three sections' columns apart, so it is part of
        // the database name and not a line number.
        const Box value{text(stems[i].stem) + QString::number(digit)};
        Box placeholder;
        // Built from the line number, which makes the names unique across the three sections:
        // Unused11 to Unused40.
        placeholder.placeholder = QStringLiteral("Unused") + QString::number(lineNo);
        // The last two lines, grades 9-12 and their classroom part, swap sides: the value goes to
        // the high-school cell and the placeholder to the elementary one.
        const bool high = i >= 8;
        // Classroom lines get their caption plus a colon as tool tip; for the totals the empty
        // string makes lineOf use the caption itself.
        const Row r{QStringLiteral("A-") + QString::number(lineNo), caption, tops[size_t(i)],
                    high ? placeholder : value, high ? value : placeholder,
                    classroom ? caption + QLatin1Char(':') : QString()};
        p.items.push_back(lineOf(r, 2));
    }
}

// every420(6240, 10) gives 6240, 6660 and so on up to 10020. A count of zero gives an empty list.
std::vector<int> every420(int first, int count)
{
    std::vector<int> tops;
    for (int i = 0; i < count; ++i)
        tops.push_back(first + 420 * i);
    return tops;
}

// Page 1: the cease and first-year block above section A, the three
// extended-year sections, and the totals, which only show the
// row's values. The elementary column takes kindergarten to grades 7-8, the
// high-school column grades 9-12.
ScreenPage adaPage()
{
    ScreenPage p = page("ctlAttCsBgCoe_11", "ctlAttCsBgCoe_1", "Elementary and High School", 39, 21165);
    p.titleTop = 1140;
    p.edgeScroll = EdgeScroll::NeitherMoves;
    // In A-1 to A-8 the elementary box is open and the high-school box shut; A-9 and A-10 are the
    // other way round. The column names are the actual bindings and don't always match the side
    // they stand on: A-3 binds Grades1to3High on the elementary side. The printed form reads the
    // same columns, so a change here has to be made there as well.
    const Row sectionA[] = {
        {"A-1", "Total Kindergarten", 1440, {"KindergartenElementary"}, {"KindergartenHigh", kShut},
         "Total Kindergarten:"},
        {"A-2", "Classroom-based ADA included in line A-1", 1860, {"KClassRoomADAElem"},
         {"KClassRoomADAHigh", kShut, "Classroom-based ADA included in Line A-1:"}},
        {"A-3", "Total Grades 1 - 3", 2280, {"Grades1to3High"}, {"Grades1to3Elementary", kShut},
         "Total Grades 1 - 3:"},
        {"A-4", "Classroom-based ADA included in line A-3", 2700, {"G1to3ClassRoomADAElem"},
         {"G1to3ClassRoomADAHigh", kShut, "Classroom-based ADA included in Line A-3:"}},
        {"A-5", "Total Grades 4 - 6", 3120, {"Grades4to6Elementary"}, {"Grades4to6High", kShut},
         "Total Grades 4 - 6:"},
        {"A-6", "Classroom-based ADA included in line A-5", 3540, {"G4to6ClassRoomADAElem"},
         {"G4to6ClassRoomADAHigh", kShut, "Classroom-based ADA included in Line A-5:"}},
        {"A-7", "Total Grades 7 - 8", 3960, {"Grades7to8Elementary"}, {"Grades7to8High", kShut},
         "Total Grades 7 - 8:"},
        {"A-8", "Classroom-based ADA included in line A-7", 4380, {"G7to8ClassRoomADAElem"},
         {"G7to8ClassRoomADAHigh", kShut, "Classroom-based ADA included in Line A-7:"}},
        {"A-9", "Total Grades 9 - 12", 4800, {"Grades9to12High", kShut}, {"Grades9to12Elementary"},
         "Total Grades 9 - 12:"},
        {"A-10", "Classroom-based ADA included in line A-9", 5220,
         {"G9to12ClassRoomADAElem", kShut, "Classroom-based ADA included in Line A-9:"}, {"G9to12ClassRoomADAHigh"}},
    };
    // Headings as wide as the captions' column, so that they keep to their lines.
    p.items.push_back(heading(QStringLiteral("Regular Elementary and High School"), 1140, 5800));
    for (const Row& r : sectionA) {
        ScreenLine l = lineOf(r, 2);
        // The first box of each column brings the page back to its top.
        const QString code = l.code;
        // A-1 has the first open elementary box and A-9 the first open high-school box, hence the
        // different cell index.
        if (code == QLatin1String("A-1"))
            l.cells[0].focusToTop = true;
        if (code == QLatin1String("A-9"))
            l.cells[1].focusToTop = true;
        // Set on the cells of section A alone; the extended-year lines and the totals keep the
        // default.
        for (ScreenCell& c : l.cells)
            c.blankBeforeParenthesis = true;
        p.items.push_back(l);
    }
    p.items.push_back(heading(QStringLiteral("Extended Year Special Education Special Day Class (Divisor 175 Days)"),
                              5760, 5800, 300, QStringLiteral("Extended Year Special Education - Special Day Class:")));
    // The first argument after the page is the column suffix, the second the first line number.
    // The sections run A-11 to A-20, A-21 to A-30 and A-31 to A-40, so the totals follow as A-41
    // and A-42.
    addSection(p, 2, 11, every420(6240, 10));
    const QString npsTitle = QStringLiteral(
        "Extended Year Special Education, Nonpublic, Nonsectarian Schools [E.C. 56366 (a)(7)] (Divisor 175 Days)");
    p.items.push_back(heading(npsTitle, 10440, 5800, 435, npsTitle));
    addSection(p, 3, 21, every420(10920, 10));
    const QString nps1Title = QStringLiteral(
        "Extended Year Special Education, Nonpublic, Nonsectarian Schools [E.C. 56836.16] (Divisor 175 Days)");
    p.items.push_back(heading(nps1Title, 15120, 5800, 435, nps1Title));
    // Written out because the spacing is not even: the steps are 420 except between A-37 and A-38,
    // where 18120 to 18780 leaves 660. That rules out every420.
    addSection(p, 4, 31, {15600, 16020, 16440, 16860, 17280, 17700, 18120, 18780, 19200, 19620});
    // All four boxes are shut, so the totals can be read but not typed in.
    const Row totals[] = {
        {"A-41", "ADA Totals", 20160, {"ADATotalsElementary", kShut}, {"ADATotalshigh", kShut}, "ADA Totals:", 10},
        {"A-42", "Classroom-based ADA totals", 20730, {"ClassTotElem", kShut}, {"ClassTotHigh", kShut},
         "Classroom-based ADA totals:", 10},
    };
    for (const Row& r : totals)
        p.items.push_back(lineOf(r, 2));
    return p;
}

// Page 2: the hours, whole numbers; B-6 and B-7 and the high-school B-4 and
// B-5 only show the row's values. B-7 is bound crosswise, as its boxes are named.
ScreenPage hoursPage()
{
    ScreenPage p = page("ctlAttCsBgCoe_22", "ctlAttCsBgCoe_2", "Supplemental Instructional Hours", 41, 7380);
    p.items.push_back(heading(QStringLiteral("Supplemental Instructional Hours [Summer School/Before School/After "
                                             "School/Saturday/Intersession]"),
                              540, 7995, 420));
    // Serves as the tool tip of both B-1 boxes; the caption keeps its own wording, with blanks
    // around the dash.
    const QString core = QStringLiteral("Grades K-12 Core Instruction:");
    const Row rows[] = {
        {"B-1", "Grades K - 12 Core Instruction", 1080, {"GradesK12CoreInstructionElementary", true, core},
         {"GradesK12CoreInstructionHigh", true, core}},
        {"B-2", "Grades 7 - 12 Remedial Instruction", 1500, {"Grades7to12RemedialInstructionElementary"},
         {"Grades7to12RemedialInstructionHigh"}},
        {"B-3", "Grades 2 - 9 for Pupils Retained/Recommended for Retention", 1920,
         {"Grades7to9PupilsRetainedElementary"}, {"Grades7to9PupilsRetainedHigh"}},
        {"B-4", "Grades 2 - 6 Pupils At Risk of Retention", 2400, {"ELEM_SUMMERSCHL_RET_2TO6"},
         {"HIGH_SUMMERSCHL_RET_2TO6", kShut}},
        {"B-5", "Grades 2 - 6 Low STAR Score", 2880, {"ELEM_SUMMERSCHL_STAR_2TO6"},
         {"HIGH_SUMMERSCHL_STAR_2TO6", kShut}},
        {"B-6", "Grades 7 - 8 Intensive Algebra Instruction Academies Program", 3360,
         {"Grades7to8IntensiveAlgebraInstructionAcademiesProgramElementary", kShut},
         {"Grades7to8IntensiveAlgebraInstructionAcademiesProgramHigh", kShut}},
        {"B-7", "Total Supplemental Instructional Hours", 3840, {"TotalSupplementalInstructionalHoursHigh", kShut},
         {"TotalSupplementalInstructionalHoursElementary", kShut}},
    };
    for (const Row& r : rows) {
        // Zero decimals, as hours are kept whole; the ADA lines pass 2.
        ScreenLine l = lineOf(r, 0);
        // B-4 and B-5 show a negative value in parentheses, the other lines with a minus sign.
        const bool parentheses = l.code == QLatin1String("B-4") || l.code == QLatin1String("B-5");
        for (ScreenCell& c : l.cells)
            c.parentheses = parentheses;
        p.items.push_back(l);
    }
    return p;
}

// The allocation page: the ADA of one district of residence by grade span,
// each total followed by its classroom-based part, in one column.
ScreenPage allocationPage()
{
    ScreenPage p = page("ctlAttCoeBgADA_11", "ctlAttCoeBgADA_1", "ADA", 35, 5580);
    // There is a single column of boxes, so no Elementary and High School titles are wanted above
    // it.
    p.columnHeadings = false;
    p.blankBeforeParenthesis = true;
    // The residence numbers right-aligned before their names, wide enough for a district's five digits.
    p.residence = ResidencePlace{360, 720, 2880, 3840};
    // Unlike section A of the main page, the one box per line takes the grade's own column,
    // Grades1to3Elementary for A-3 and Grades9to12High for A-9. Every box is open.
    const Row rows[] = {
        {"A-1", "Total Kindergarten", 1200, {"KindergartenElementary"}, {}, "Total Kindergarten:"},
        {"A-2", "Classroom-based ADA included in line A-1", 1620,
         {"KClassRoomADAElem", true, "Classroom-based ADA included in Line A-1:"}},
        {"A-3", "Total Grades 1 - 3", 2040, {"Grades1to3Elementary"}, {}, "Total Grades 1 - 3:"},
        {"A-4", "Classroom-based ADA included in line A-3", 2460, {"G1to3ClassRoomADAElem"}},
        {"A-5", "Total Grades 4 - 6", 2880, {"Grades4to6Elementary"}, {}, "Total Grades 4 - 6:"},
        {"A-6", "Classroom-based ADA included in line A-5", 3300, {"G4to6ClassRoomADAElem"}},
        {"A-7", "Total Grades 7 - 8", 3720, {"Grades7to8Elementary"}, {}, "Total Grades 7 - 8:"},
        {"A-8", "Classroom-based ADA included in line A-7", 4140, {"G7to8ClassRoomADAElem"}},
        {"A-9", "Total Grades 9 - 12", 4560, {"Grades9to12High"}, {}, "Total Grades 9 - 12:"},
        {"A-10", "Classroom-based ADA included in line A-9", 4980, {"G9to12ClassRoomADAHigh"}},
    };
    for (const Row& r : rows) {
        ScreenLine l = lineOf(r, 2);
        // Drops the empty high-school cell that lineOf adds, since the grid of this window has
        // only one box position.
        l.cells.resize(1);
        p.items.push_back(l);
    }
    return p;
}

} // namespace

namespace AttCsBgCoeScreen {

// The 49 here is the form number that both descriptions set as formNo, and the two must agree. The
// count is read from param after the key call, so that it reflects what that call leaves there;
// keep this order.
FormCertificate certificate(Recordset& rows, const LeaKey& key, bool mainRows)
{
    clsGlobalParam param = CountyCharterCertKeys::paramOf(key, 49);
    FormCertificate c;
    c.number = CountyCharterCertKeys::getAttCsBgCoeGroupCertKey(param, rows, mainRows);
    c.count = param.NumRecord;
    return c;
}

const ScreenDescription& description()
{
    // Built on the first call and kept for the life of the program, so callers may hold on to the
    // reference. The printed form starts from a copy of this description.
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("AttCsBgCoe");
        s.formNo = 49;
        s.windowName = QStringLiteral("frmAttCsBgCoe");
        s.captionWithSchool = true;
        s.grid.boxLefts = {6825, 8445};
        s.grid.codeLeft = 6105;
        // The order of the list is the order of the pages: ADA, hours, days of operation. The days
        // page comes from the shared charter description and gets only its names and a number
        // here.
        s.pages = {adaPage(), hoursPage(),
                   DaysPageDescription::page(QStringLiteral("ctlAttCsBgCoe_33"), QStringLiteral("ctlAttCsBgCoe_3"),
                                             36)};
        s.checkRefusal = &PriorPeriodPrerequisite::refusal;
        s.buttonLefts = {2280, 3601, 4860, 6119, 7380};
        // True says that the rows handed in belong to AttCsBgCoe; the allocation window passes
        // false for its own table.
        s.certificate = [](Recordset& rows, const LeaKey& key) { return certificate(rows, key, true); };
        // Deleting a main row also runs the allocation step, and the question put to the user
        // comes from the same rules.
        s.deleteStep = &CountyBlockGrantRules::deleteAllocation;
        s.deleteQuestion = &CountyBlockGrantRules::deleteQuestion;
        return s;
    }();
    return d;
}

const ScreenDescription& allocation()
{
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("AttCsBgCoeAda");
        s.formNo = 49;
        s.windowName = QStringLiteral("frmAttCoeBgADA");
        s.fixedCaption = QStringLiteral("ADA Allocation");
        s.windowWidth = 509;
        s.windowHeight = 390;
        s.rowKeys = ResidenceRows::keys();
        // steps() is given the description itself, so the table, form number and row keys are set
        // before this call. The assignment replaces all of s.rows, which is why rowShown is
        // cleared after it and not before.
        s.rows = ResidenceRows::steps(s, ResidenceRows::Span::Lea);
        // The page shows the residence alone: the parameter copy takes nothing of the row.
        s.rows.rowShown = {};
        // The window only takes entries per district and has no total lines, so no calculation is
        // run for it.
        s.calculation = CalculationRun::Never;
        s.certificate = [](Recordset& rows, const LeaKey& key) { return certificate(rows, key, false); };
        s.lastDeleteKeepsStatus = true;
        s.grid.captionLeft = 240;
        s.grid.captionWidth = 4000;
        s.grid.codeLeft = 4365;
        // One box position, matching the single cell that allocationPage leaves on each line.
        s.grid.boxLefts = {5085};
        s.grid.titles = {};
        s.grid.surfaceWidth = 6960;
        s.pages = {allocationPage()};
        // Save, Cancel and Close right of the row bar's Add New and Delete.
        s.buttonLefts = {3960, 0, 0, 5160, 6360};
        s.barWidth = 7530;
        s.barPanelWidth = 7530;
        return s;
    }();
    return d;
}

} // namespace AttCsBgCoeScreen
