#include "screens/selpacosts/SeCostPoolScreen.h"

#include "screens/selpacosts/SeCostPoolRules.h"

namespace {

ScreenCell cell(const char* column, const char* tip)
{
    ScreenCell c;
    c.column = QString::fromLatin1(column);
    c.toolTip = QString::fromLatin1(tip);
    return c;
}

ScreenLine line(const char* code, const char* caption, int top, std::vector<ScreenCell> cells = {})
{
    ScreenLine l;
    l.code = QString::fromLatin1(code);
    l.caption = QString::fromLatin1(caption);
    l.captionTip = l.caption + QLatin1Char(':');
    l.top = top;
    l.cells = std::move(cells);
    return l;
}

ScreenLine dated(const char* code, const char* caption, int top, const char* column)
{
    ScreenLine l = line(code, caption, top, {cell(column, "")});
    l.cells.front().toolTip = l.captionTip;
    l.cells.front().printedAsText = true;
    return l;
}

ScreenPage page()
{
    ScreenPage p = ScreenPage::named(QStringLiteral("ctlSeCostPool_11"), QStringLiteral("ctlSeCostPool_1"),
                                     QStringLiteral("Extraordinary Cost Pool Claim"), 180, 5220);
    p.gradeTags = false;
    p.columnHeadings = false;
    ScreenLine id = line("A-9", "TOVRAK Student ID", 3630, {cell("TOVRAKStudentID", "")});
    id.cells.front().printedAsText = true;
    ScreenLine total = line("A-10", "Total Nonpublic School Costs for this Student", 4020,
                            {cell("TotalNonPubSinglePlace", "Total Nonpublic School Costs for this Student:")});
    ScreenLine threshold = line("A-11", "Threshold for Necessary Small SELPAs [E.C.56836.21 (b)(1)]", 4440,
                                {cell("ThreSmallSELPA", "Threshold for Necessary Small SELPAs [E.C.56836.21 (b)(1)]:")});
    threshold.captionHeight = 480;
    p.items = {
        line("A-1", "NPS Name", 240),
        line("A-2", "NPS Address", 855),
        line("A-3", "NPS City", 1200),
        line("A-4", "NPS State", 1650),
        line("A-5", "NPS Zip Code", 2040),
        line("A-6", "NPS Certification Code", 2460),
        dated("A-7", "Student Birth Date", 2850, "StudentBirthDate"),
        dated("A-8", "Student Placement Date", 3240, "StudentPlacementDate"),
        id,
        total,
        threshold,
    };
    p.rules = {SeCostPoolRules::closedBoxes};
    return p;
}

} // namespace

const ScreenDescription& SeCostPoolScreen::description()
{
    static const ScreenDescription d = [] {
        ScreenDescription s;
        s.table = QStringLiteral("SeCostPool");
        s.formNo = 100;
        s.windowName = QStringLiteral("frmSeCostPool");
        s.rowKeys = {QStringLiteral("TOVRAKStudentID")};
        s.calculation = CalculationRun::Never;
        s.grid.captionLeft = 180;
        s.grid.captionWidth = 4200;
        s.grid.codeLeft = 4395;
        s.grid.codeWidth = 480;
        s.grid.boxLefts = {5280};
        s.grid.titles = {QString()};
        s.grid.surfaceWidth = 10680;
        s.pages = {page()};
        return s;
    }();
    return d;
}
