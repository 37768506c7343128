#include "screens/common/PageSpec.h"

#include "framework/ScreenDescription.h"

const PageBox* PageSpec::box(const QString& column) const
{
    for (const PageBox& b : boxes)
        if (b.column.compare(column, Qt::CaseInsensitive) == 0)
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
    if (page.columnHeadings)
        for (size_t c = 0; c < grid.boxLefts.size() && c < size_t(grid.titles.size()); ++c) {
            const QString& title = grid.titles[qsizetype(c)];
            spec.labels.push_back({QStringLiteral("lblFieldsH") + title.left(1), title, {}, grid.boxLefts[c],
                                   page.titleTop, grid.boxWidth, grid.titleHeight, true, true});
        }
    std::vector<std::vector<PageBox>> columns(grid.boxLefts.size());
    for (const ScreenItem& item : page.items) {
        if (const auto* h = std::get_if<ScreenHeading>(&item)) {
            spec.labels.push_back({QStringLiteral("lblFieldsH"), h->caption, h->toolTip, h->left, h->top, h->width,
                                   h->height, true, false});
            continue;
        }
        const ScreenLine& l = std::get<ScreenLine>(item);
        spec.labels.push_back({QStringLiteral("lblFields"), l.caption, l.captionTip, grid.captionLeft, l.top,
                               grid.captionWidth, l.captionHeight});
        spec.labels.push_back({QStringLiteral("lblFields1"), l.code, {}, grid.codeLeft + l.shift, l.top,
                               grid.codeWidth, 300, true, true});
        for (const LineGrid::Sign& sign : grid.signs)
            spec.labels.push_back({QStringLiteral("lblFields1"), sign.text, {}, sign.left, l.top,
                                   grid.boxLefts[sign.column] - sign.left, 300, true, true});
        for (size_t c = 0; c < l.cells.size() && c < columns.size(); ++c) {
            const ScreenCell& cell = l.cells[c];
            if (!cell.column.isEmpty())
                columns[c].push_back({cell.column, cell.tag, cell.toolTip, grid.boxLefts[c] + l.shift, l.top,
                                      grid.boxWidth, grid.boxHeight, cell.decimalsIn(l.decimals), cell.digits,
                                      cell.parentheses, cell.startsEnabled(page.gradeTags)});
        }
    }
    for (const std::vector<PageBox>& column : columns)
        spec.boxes.insert(spec.boxes.end(), column.begin(), column.end());
    return spec;
}
