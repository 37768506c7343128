/*
 * Computes where a scrolled surface should stand and how its scroll bars are set, without touching
 * a widget. Both axes share one paging rule and differ only in which edges count as outside.
 */
#include "screens/common/PageScroll.h"

#include <cmath>

namespace {

// One viewport towards the box when it lies outside the band from -offset to
// view - offset, never past the surface's ends.
int paged(int offset, int view, int surface, int box, bool backOnEdge, bool onOnEdge)
{
    const int low = -offset;
    const int high = view - offset;
    if (box < low || (backOnEdge && box == low))
        return offset + view > 0 ? 0 : offset + view;
    if (box > high || (onOnEdge && box == high)) {
        // The last page stops at the surface's end: view 300, surface 1000 and offset -600 would
        // move to -900, but stop at -700.
        const int floor = view - surface;
        const int moved = offset - view;
        return moved < floor ? floor : moved;
    }
    return offset;
}

} // namespace

int PageScroll::vertical(int surfaceTop, int viewportHeight, int surfaceHeight, int boxTop, EdgeScroll edges)
{
    return paged(surfaceTop, viewportHeight, surfaceHeight, boxTop, edges == EdgeScroll::TopPagesUp,
                 edges == EdgeScroll::BottomPagesDown);
}

int PageScroll::horizontal(int surfaceLeft, int viewportWidth, int surfaceWidth, int boxLeft, EdgeScroll edges)
{
    return paged(surfaceLeft, viewportWidth, surfaceWidth, boxLeft, false, edges == EdgeScroll::BottomPagesDown);
}

int PageScroll::roundHalfEven(double v)
{
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4.
    return int(std::nearbyint(v));
}

PageScroll::Bars PageScroll::bars(int viewportWidth, int viewportHeight, int surfaceWidth, int surfaceHeight,
                                  int barThickness)
{
    Bars b;
    b.verticalVisible = surfaceHeight > viewportHeight;
    b.horizontalVisible = surfaceWidth > viewportWidth;
    // The range adds the bar's thickness so that the strip a bar covers can be scrolled into view.
    // It can be above 0 while the bar is hidden: surface 490, viewport 500 and thickness 17 give
    // 7.
    b.verticalMaximum = surfaceHeight - viewportHeight + barThickness;
    b.horizontalMaximum = surfaceWidth - viewportWidth + barThickness;
    if (b.verticalMaximum < 0)
        b.verticalMaximum = 20;
    if (b.horizontalMaximum < 0)
        b.horizontalMaximum = 20;
    // The steps come from the corrected range, so a range of 20 gives steps of 2 and 1.
    b.verticalLargeStep = roundHalfEven(b.verticalMaximum / 10.0);
    b.verticalSmallStep = roundHalfEven(b.verticalMaximum / 20.0);
    b.horizontalLargeStep = roundHalfEven(b.horizontalMaximum / 10.0);
    b.horizontalSmallStep = roundHalfEven(b.horizontalMaximum / 20.0);
    return b;
}
