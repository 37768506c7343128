/*
 * Turns a page's description into flat lists of labels and boxes in twips, then refits them to
 * measured texts. PageSpec::of resolves each cell's place, size and state against the line grid.
 * PageSpec::fitted works on a copy, so fitting the described layout again does not add up earlier
 * growth. It settles the widths first, because the height of a wrapped text depends on its label's
 * width, and only then moves the rows down. The measuring callbacks take indexes into labels and
 * boxes, so both lists keep their order throughout.
 */
#include "screens/common/PageSpec.h"

#include "framework/ScreenDescription.h"

#include <algorithm>
#include <map>

namespace {

const int kCheckSide = 255;

} // namespace

const PageBox* PageSpec::box(const QString& column) const
{
    // Boxes with a placeholder are passed over, even if they also name a column.
    for (const PageBox& b : boxes)
        if (b.placeholder.isEmpty() && b.column.compare(column, Qt::CaseInsensitive) == 0)
            return &b;
    return nullptr;
}

PageSpec PageSpec::of(const ScreenPage& page, const LineGrid& grid)
{
    PageSpec spec;
    spec.className = page.className;
    spec.surfaceWidth = grid.surfaceWidth;
    spec.surfaceHeight = page.surfaceHeight;
    spec.gradeTags = page.gradeTags;
    spec.edgeScroll = page.edgeScroll;
    spec.residence = page.residence;
    spec.identity = page.identity;
    spec.tabOrder = page.tabOrder;
    spec.endStopCycles = page.endStopCycles;
    // A heading needs both a box position and a title, so the shorter of the two lists decides how
    // many are made.
    if (page.columnHeadings)
        for (size_t c = 0; c < grid.boxLefts.size() && c < size_t(grid.titles.size()); ++c) {
            const QString& title = grid.titles[qsizetype(c)];
            spec.labels.push_back({QStringLiteral("lblFieldsH") + title.left(1), title, {}, grid.boxLefts[c],
                                   page.titleTop, grid.boxWidth, grid.titleHeight, true, true, int(c), true});
        }
    // Boxes are gathered per grid column and joined afterwards, so the list runs down one column
    // before the next begins.
    std::vector<std::vector<PageBox>> columns(grid.boxLefts.size());
    for (const ScreenItem& item : page.items) {
        if (const auto* h = std::get_if<ScreenHeading>(&item)) {
            spec.labels.push_back({h->name, h->caption, h->toolTip, h->left, h->top, h->width, h->height, true, false});
            continue;
        }
        const ScreenLine& l = std::get<ScreenLine>(item);
        spec.labels.push_back({QStringLiteral("lblFields"), l.caption, l.captionTip, grid.captionLeft, l.top,
                               grid.captionWidth, l.captionHeight});
        spec.labels.push_back({QStringLiteral("lblFields1"), l.code, {}, grid.codeLeft + l.shift, l.top,
                               grid.codeWidth, 300, true, true});
        for (const LineGrid::Sign& sign : grid.signsOn(l))
            spec.labels.push_back({QStringLiteral("lblFields1"), sign.text, {}, sign.left, l.top,
                                   grid.boxLefts[sign.column] - sign.left, 300, true, true, int(sign.column)});
        for (size_t c = 0; c < l.cells.size() && c < columns.size(); ++c) {
            const ScreenCell& cell = l.cells[c];
            // A check box shows only its square.
            const bool check = cell.kind == CellKind::Check;
            // A cell with neither column nor placeholder leaves a gap in its row; the cells after
            // it keep their own column index.
            if (cell.column.isEmpty() && cell.placeholder.isEmpty())
                continue;
            const int width = cell.width > 0 ? cell.width : check ? kCheckSide : grid.boxWidth;
            const int height = cell.height > 0 ? cell.height : check ? kCheckSide : grid.boxHeight;
            // A cell's own left, 0 included, is taken as it is; only a left from the grid gets the
            // line's shift. A box with a placeholder starts disabled whatever its cell says.
            columns[c].push_back({cell.column, cell.placeholder, cell.tag, cell.toolTip,
                                  cell.left >= 0 ? cell.left : grid.boxLefts[c] + l.shift, l.top, width, height,
                                  cell.decimalsIn(l.decimals), cell.digits, cell.parentheses,
                                  cell.placeholder.isEmpty() && cell.startsEnabled(page.gradeTags), c, cell.focusToTop,
                                  cell.blankBeforeParenthesis || page.blankBeforeParenthesis, cell.kind, cell.maxLength, cell.control, cell.items});
        }
    }
    for (const std::vector<PageBox>& column : columns)
        spec.boxes.insert(spec.boxes.end(), column.begin(), column.end());
    return spec;
}

PageSpec PageSpec::fitted(const std::function<int(size_t label, int width)>& labelHeight,
                          const std::function<int(size_t box)>& boxWidth,
                          const std::function<int(size_t label)>& longestWord) const
{
    PageSpec spec = *this;

    std::vector<int> growth;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const size_t c = boxes[i].gridColumn;
        if (growth.size() <= c)
            growth.resize(c + 1, 0);
        // Growth starts at 0, so a column never shrinks. Its neediest box decides for all: needs
        // of 1200 and 1100 against a described 1000 widen each box of the column by 200.
        growth[c] = std::max(growth[c], boxWidth(i) - boxes[i].width);
    }
    // Each column moves right by the growth of those before it: growths of 200, 0 and 100 give
    // shifts of 0, 200 and 200, and a surface 300 wider.
    std::vector<int> shift(growth.size(), 0);
    for (size_t c = 1; c < growth.size(); ++c)
        shift[c] = shift[c - 1] + growth[c - 1];
    for (PageBox& b : spec.boxes) {
        b.left += shift[b.gridColumn];
        b.width += growth[b.gridColumn];
    }
    // A label tied to a column moves with it and widens only if it spans it; a label with a
    // negative column stays in place.
    for (PageLabel& l : spec.labels) {
        if (l.gridColumn < 0 || size_t(l.gridColumn) >= growth.size())
            continue;
        l.left += shift[size_t(l.gridColumn)];
        if (l.spansColumn)
            l.width += growth[size_t(l.gridColumn)];
    }
    if (!growth.empty())
        spec.surfaceWidth += shift.back() + growth.back();
    // A box described past the surface's edge would lose its right border.
    for (const PageBox& b : spec.boxes)
        spec.surfaceWidth = std::max(spec.surfaceWidth, b.left + b.width);
    // A line code wider than its label would lose its ends.
    for (size_t i = 0; i < spec.labels.size(); ++i) {
        PageLabel& l = spec.labels[i];
        const int missing = l.centred && !l.spansColumn ? longestWord(i) - l.width : 0;
        if (missing > 0) {
            // Widening to both sides keeps the text's centre, to within a twip: 5 missing moves
            // the left edge by 3 and adds 5 to the width.
            l.left -= (missing + 1) / 2;
            l.width += missing;
        }
    }

    // The rows of the page by their described top: the tallest described
    // item and the tallest text of their labels.
    struct Row {
        int height = 0;
        int text = 0;
    };
    std::map<int, Row> rows;
    for (size_t i = 0; i < spec.labels.size(); ++i) {
        PageLabel& l = spec.labels[i];
        // The height is asked for at the final width, so this loop has to follow all the widening
        // above.
        const int text = labelHeight(i, l.width);
        Row& row = rows[l.top];
        // The row keeps the described height apart from the text's, so it has to be read before
        // the label itself grows.
        row.height = std::max(row.height, l.height);
        row.text = std::max(row.text, text);
        l.height = std::max(l.height, text);
    }
    for (const PageBox& b : spec.boxes) {
        Row& row = rows[b.top];
        row.height = std::max(row.height, b.height);
    }
    // A row starts no higher than the text above it ends plus the gap the
    // description leaves there, and moves with the rows above it.
    std::map<int, int> moved; // by described top
    int down = 0;
    int lastGrowth = 0;
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        if (it != rows.begin()) {
            const auto& [top, row] = *std::prev(it);
            const int gap = std::max(0, it->first - top - row.height);
            // Rows at 100 (height 300, text 500) and 450 leave a gap of 50, so the second moves
            // down by 100 + 500 + 50 - 450 = 200. Taking the maximum keeps a row with short text
            // from pulling later rows back up.
            down = std::max(down, top + down + row.text + gap - it->first);
        }
        moved[it->first] = down;
        // Each pass overwrites this, so after the loop it holds the last row's text beyond its
        // described height, which no following row has made room for.
        lastGrowth = std::max(0, it->second.text - it->second.height);
    }
    // The shifts are keyed by described top, so the tops have to stay unchanged until this point.
    for (PageLabel& l : spec.labels)
        l.top += moved[l.top];
    for (PageBox& b : spec.boxes)
        b.top += moved[b.top];
    // The surface grows by the last row's shift plus that row's own overhang; a page without rows
    // keeps its height.
    spec.surfaceHeight += down + lastGrowth;
    return spec;
}
