/*
 * Describes the screen as data: one page of four lines, each with an attendance box and an
 * expenditure box, and the callbacks that go with it. The tag a cell gets when the page is built
 * is what closedForPeriod() later reads to name the boxes closed for a reporting period.
 * description() builds the whole on its first call and hands out the same object afterwards, so
 * its callbacks take the global parameters as arguments instead of keeping them.
 */
#include "screens/se_ruruv_rocph/RocphScreen.h"

#include "app/clsGlobalParam.h"
#include "screens/common/LeaGridSelection.h"

namespace {

// "A" marks an expenditure box: open at Annual only.
const QString kAnnual = QStringLiteral("A");
const QString kOff = QStringLiteral("disabled");
// The total's expenditure box carries both marks, so closedForPeriod() lists it together with the
// boxes of lines A-1 to A-3.
const QString kOffAnnual = QStringLiteral("disabled;A");

ScreenCell ada(const char* column, const QString& tag = {}, int digits = 7)
{
    ScreenCell c;
    c.column = QString::fromLatin1(column);
    c.tag = tag;
    c.decimals = 2;
    c.digits = digits;
    c.blankBeforeParenthesis = true;
    return c;
}

// Whole dollars; the format has no negative section, so a minus sign.
ScreenCell expenditure(const char* column, const QString& tag, int digits = 10)
{
    ScreenCell c;
    c.column = QString::fromLatin1(column);
    c.tag = tag;
    c.decimals = 0;
    c.digits = digits;
    c.parentheses = false;
    return c;
}

ScreenLine line(const char* code, const char* caption, int top, ScreenCell adaCell, ScreenCell expenditureCell,
                int shift = 0)
{
    ScreenLine l;
    l.code = QString::fromLatin1(code);
    l.caption = QString::fromLatin1(caption);
    l.top = top;
    // Attendance comes first and expenditure second; grid.boxLefts (6345, 8445) and grid.titles in
    // description() follow the same order.
    l.cells = {std::move(adaCell), std::move(expenditureCell)};
    l.shift = shift;
    return l;
}

ScreenPage page()
{
    ScreenPage p = ScreenPage::named(QStringLiteral("ctlSE_RURUV_ROCPH_11"), QStringLiteral("ctlSE_RURUV_ROCPH_1"),
                                     QStringLiteral("Attendance/Expenditures"), 92, 3780);
    p.gradeTags = false;
    ScreenHeading statute;
    statute.caption = QStringLiteral("[E.C. 41881 and 52315]");
    statute.top = 960;
    statute.width = 5805;
    // The lines stand 420 twips apart (1380, 1800, 2220), which puts the total at 2640. A line
    // inserted above it means moving it down.
    ScreenLine total = line("A-4", "Total", 2640, ada("ADA_TOT", kOff, 10), expenditure("EXP_TOT", kOffAnnual, 12));
    total.printedCaption = QStringLiteral("Total (Sum of A-1 through A-3)");
    p.items = {
        statute,
        // Line A-1 stands 15 twips further right, as the form places it.
        line("A-1", "Visually Handicapped Persons ", 1380, ada("ADA_HADICAPPED_PERSONS"),
             expenditure("EXP_HADICAPPED_PERSONS", kAnnual), 15),
        line("A-2", "Deaf Persons", 1800, ada("ADA_DEAF_PERSONS"), expenditure("EXP_DEAF_PERSONS", kAnnual)),
        line("A-3", "Orthopedically Handicapped Persons", 2220, ada("ADA_ORTHO_HANDICAP"),
             expenditure("EXP_ORTHO_HANDICAP", kAnnual)),
        total,
    };
    return p;
}

} // namespace

QStringList RocphScreen::closedForPeriod(const ScreenPage& page, int period)
{
    QStringList closed;
    // Period 3, or any other value, closes nothing. For period 1 or 2 the result on this screen is
    // the three EXP_ columns of lines A-1 to A-3 and EXP_TOT.
    if (period != 1 && period != 2)
        return closed;
    // Letter case has to count here: "disabled" contains a small "a", so a test without case would
    // list ADA_TOT as well.
    for (const ScreenCell* cell : page.cells())
        if (cell->tag.contains(kAnnual, Qt::CaseSensitive))
            closed << cell->column;
    return closed;
}

int RocphScreen::helpTopic(int logonUserGroup)
{
    return logonUserGroup == 2 ? 136 : 92;
}

const ScreenDescription& RocphScreen::description()
{
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("SE_RURUV_ROCPH");
        s.formNo = 27;
        s.windowName = QStringLiteral("frmSE_RURUV_ROCPH");
        s.grid.captionWidth = 5805;
        s.grid.codeLeft = 5625;
        s.grid.boxLefts = {6345, 8445};
        s.grid.titles = {QStringLiteral("Average Daily Attendance  Accumulated in Regular School Year"),
                         QStringLiteral("Expenditures for       Program       [Only for Annual]")};
        s.grid.printedTitles = {QStringLiteral("Average Daily Attendance Accumulated in Regular School Year"),
                                QStringLiteral("Expenditures for Program [Only for Annual]")};
        s.grid.titleHeight = 1050;
        s.grid.signs = {{1, 7800, QStringLiteral("$")}};
        s.buttonLefts = {2340, 3600, 4860, 6120, 7380};
        s.pages = {page()};
        const ScreenPage& p = s.pages.front();
        // The lambda holds its own copy of the page, taken before the rules are assigned, so it
        // does not depend on the local description still being there when the rule runs.
        s.pages.front().rules = {[p](const clsGlobalParam& global, Database&) {
            return closedForPeriod(p, global.ReportPeriod);
        }};
        s.beforeCopy = [](clsGlobalParam& global) { LeaGridSelection::take(global, false); };
        // The row is stored under school 0, so a school number left in the copied parameters would
        // lead to a different key.
        s.afterCopy = [](clsGlobalParam& copy) { copy.SchoolId = 0; };
        s.helpTopic = [](const ScreenPage&, const clsGlobalParam& global) { return helpTopic(global.LogonUserGroup); };
        return s;
    }();
    return d;
}
