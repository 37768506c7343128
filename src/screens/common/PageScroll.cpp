#include "screens/common/PageScroll.h"

#include <cmath>

int PageScroll::vertical(int surfaceTop, int viewportHeight, int surfaceHeight, int boxTop)
{
    const int top = -surfaceTop;
    const int bottom = viewportHeight - surfaceTop;
    if (top < boxTop && boxTop < bottom)
        return surfaceTop;
    if (boxTop < bottom)
        return surfaceTop + viewportHeight > 0 ? 0 : surfaceTop + viewportHeight;
    if (boxTop > bottom) {
        const int floor = viewportHeight - surfaceHeight;
        const int moved = surfaceTop - viewportHeight;
        return moved < floor ? floor : moved;
    }
    return surfaceTop;
}

int PageScroll::horizontal(int surfaceLeft, int viewportWidth, int surfaceWidth, int boxLeft)
{
    const int left = -surfaceLeft;
    const int right = viewportWidth - surfaceLeft;
    if (left < boxLeft && boxLeft < right)
        return surfaceLeft;
    if (boxLeft < left)
        return surfaceLeft + viewportWidth > 0 ? 0 : surfaceLeft + viewportWidth;
    if (boxLeft > right) {
        const int floor = viewportWidth - surfaceWidth;
        const int moved = surfaceLeft - viewportWidth;
        return moved < floor ? floor : moved;
    }
    return surfaceLeft;
}

int PageScroll::roundHalfEven(double v)
{
    return int(std::nearbyint(v));
}

PageScroll::Bars PageScroll::bars(int viewportWidth, int viewportHeight, int surfaceWidth, int surfaceHeight,
                                  int barThickness)
{
    Bars b;
    b.verticalVisible = surfaceHeight > viewportHeight;
    b.horizontalVisible = surfaceWidth > viewportWidth;
    b.verticalMaximum = surfaceHeight - viewportHeight + barThickness;
    b.horizontalMaximum = surfaceWidth - viewportWidth + barThickness;
    if (b.verticalMaximum < 0)
        b.verticalMaximum = 20;
    if (b.horizontalMaximum < 0)
        b.horizontalMaximum = 20;
    b.verticalLargeStep = roundHalfEven(b.verticalMaximum / 10.0);
    b.verticalSmallStep = roundHalfEven(b.verticalMaximum / 20.0);
    b.horizontalLargeStep = roundHalfEven(b.horizontalMaximum / 10.0);
    b.horizontalSmallStep = roundHalfEven(b.horizontalMaximum / 20.0);
    return b;
}
