#pragma once

#include <QRect>

// Dialog geometry given in twips, at 15 twips to a pixel.
inline QRect twipsRect(int left, int top, int width, int height)
{
    constexpr int kTwipsPerPixel = 15;
    return QRect(left / kTwipsPerPixel, top / kTwipsPerPixel, width / kTwipsPerPixel, height / kTwipsPerPixel);
}

inline QSize twipsSize(int width, int height)
{
    return twipsRect(0, 0, width, height).size();
}
