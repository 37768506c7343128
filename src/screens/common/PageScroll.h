#pragma once

#include "framework/ScreenDescription.h"

// The arithmetic of an entry page's frame: a viewport over a larger surface
// whose offset is the negated value of two scroll bars. Units are pixels.
class PageScroll {
public:
    // The surface offset (0 or negative) after a box at boxTop takes the
    // focus: one viewport up when the box is above the visible top, one
    // viewport down when it is below the visible bottom, else unchanged; a
    // box on an edge as the page's rule says (TopPagesUp: at the top edge up).
    static int vertical(int surfaceTop, int viewportHeight, int surfaceHeight, int boxTop,
                        EdgeScroll edges = EdgeScroll::TopPagesUp);
    // The same across; a box on the left edge never moves the view, one on
    // the right edge only under BottomPagesDown.
    static int horizontal(int surfaceLeft, int viewportWidth, int surfaceWidth, int boxLeft,
                          EdgeScroll edges = EdgeScroll::TopPagesUp);

    struct Bars {
        bool verticalVisible = false;
        bool horizontalVisible = false;
        int verticalMaximum = 0;
        int horizontalMaximum = 0;
        int verticalLargeStep = 0;
        int verticalSmallStep = 0;
        int horizontalLargeStep = 0;
        int horizontalSmallStep = 0;
    };
    // Bars for a viewport and surface: a bar shows when the surface is
    // larger on its axis; a range below 0 becomes 20; steps are a tenth and
    // a twentieth of it, rounded half to even.
    static Bars bars(int viewportWidth, int viewportHeight, int surfaceWidth, int surfaceHeight, int barThickness);
    static int roundHalfEven(double v);
};
