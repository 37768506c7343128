/*
 * Builds the grid and the lines from which both pages are put together. cell makes a bare cell and
 * line sets cells beside a code and caption; shown, dated and amount call both and then complete
 * their single cell.
 */
#include "screens/selpacosts/SelpaPageLines.h"

namespace SelpaPageLines {

LineGrid selpaGrid(int valueLeft)
{
    LineGrid g;
    g.captionLeft = 180;
    g.captionWidth = 4200;
    g.codeLeft = 4395;
    g.codeWidth = 480;
    g.boxLefts = {valueLeft};
    g.titles = {QString()};
    g.surfaceWidth = 10680;
    return g;
}

ScreenCell cell(const char* column, const char* tip, CellKind kind)
{
    ScreenCell c;
    c.column = QString::fromLatin1(column);
    c.toolTip = QString::fromLatin1(tip);
    c.kind = kind;
    return c;
}

ScreenLine line(const char* code, const char* caption, int top, std::vector<ScreenCell> cells)
{
    ScreenLine l;
    l.code = QString::fromLatin1(code);
    l.caption = QString::fromLatin1(caption);
    // "Pupil Count" gives the tip "Pupil Count:".
    l.captionTip = l.caption + QLatin1Char(':');
    l.top = top;
    l.cells = std::move(cells);
    return l;
}

ScreenLine shown(const char* code, const char* caption, int top, const char* column, const char* control, int height,
                 int width)
{
    ScreenLine l = line(code, caption, top, {cell(column, "", CellKind::Shown)});
    // The reference points into the line's own vector, so no cell may be added while it is in use.
    ScreenCell& c = l.cells.front();
    c.toolTip = l.captionTip;
    c.control = QString::fromLatin1(control);
    c.width = width;
    c.height = height;
    c.printedAsText = true;
    return l;
}

ScreenLine dated(const char* code, const char* caption, int top, const char* column)
{
    ScreenLine l = line(code, caption, top, {cell(column, "", CellKind::Date)});
    // The cell is made with an empty tip and takes the caption's here, once line has formed it.
    l.cells.front().toolTip = l.captionTip;
    l.cells.front().printedAsText = true;
    return l;
}

ScreenLine amount(const char* code, const char* caption, int top, const char* column, int signLeft, int decimals)
{
    ScreenLine l = line(code, caption, top, {cell(column, "")});
    l.cells.front().toolTip = l.captionTip;
    l.decimals = decimals;
    // A position of 4860 adds a "$" there; 0 adds no sign at all.
    if (signLeft > 0)
        l.signs.push_back({0, signLeft, QStringLiteral("$")});
    return l;
}

} // namespace SelpaPageLines
