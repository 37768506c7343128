#pragma once

#include "framework/ScreenDescription.h"

#include <QString>
#include <functional>
#include <vector>

// Where an entry page's labels and boxes stand on its scrolled
// surface, in twips, laid out from the page's description.
struct PageLabel {
    QString name;    // the label array: lblFields, lblFields1, lblFieldsH, ...
    QString caption;
    QString toolTip;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 300;
    bool bold = false;
    bool centred = false;
    // The grid column whose title this is (spanning it) or whose sign this
    // is (standing before it); -1 for neither.
    int gridColumn = -1;
    bool spansColumn = false;
};

struct PageBox {
    QString column;  // the box is "txt" + column and binds to that column
    QString placeholder; // else a grey box of this name, bound to nothing
    QString tag;     // grade codes that open it, "disabled", or empty
    QString toolTip;
    int left = 0;
    int top = 0;
    int width = 1500;
    int height = 300;
    int decimals = 2; // 2 for ADA, 0 for hours and counts
    int digits = 0;   // before the point; 0: the box's default
    bool parentheses = true;
    bool startsEnabled = false;
    size_t gridColumn = 0;
    bool focusToTop = false; // its focus brings the page back to its top
    bool blankBeforeParenthesis = false;
    CellKind kind = CellKind::Number;
    int maxLength = 0;  // a text box's most characters (0: no limit)
    QString control;    // the box's name where it is not "txt" + column
    QStringList items; // a list's
};

struct PageSpec {
    QString className; // ctlATT_SD_1
    int surfaceWidth = 10800;
    int surfaceHeight = 0;
    bool gradeTags = true; // the tags name grades (see ScreenPage)
    EdgeScroll edgeScroll = EdgeScroll::TopPagesUp;
    std::optional<ResidencePlace> residence;
    std::optional<IdNamePlace> identity;
    QStringList tabOrder; // the columns in the order Tab visits them; empty: the boxes' order
    bool endStopCycles = false; // the end stop returns the focus to the first open box
    std::vector<PageLabel> labels;
    std::vector<PageBox> boxes; // in tab order

    // The page's column titles, headings, line captions and codes, and its
    // boxes column by column.
    static PageSpec of(const ScreenPage& page, const LineGrid& grid);
    const PageBox* box(const QString& column) const;

    // The layout grown to what its texts need, in twips: each grid column
    // widens to its widest box and moves the columns right of it along; the
    // surface holds every box whole; a centred label that is not a column
    // title widens about its centre to its longest word; the labels grow to
    // their wrapped texts, and each row of the page (the items sharing one
    // top) starts below the text of the row above it with the gap the
    // description leaves there, moving the rows below along.
    PageSpec fitted(const std::function<int(size_t label, int width)>& labelHeight,
                    const std::function<int(size_t box)>& boxWidth,
                    const std::function<int(size_t label)>& longestWord) const;
};
