/*
 * Fills in the heading and page records that the two-column screens put into their descriptions.
 */
#include "screens/common/CountyPageSetup.h"

ScreenHeading CountyPageSetup::heading(const QString& caption, int top, int width, int height, const QString& tip)
{
    ScreenHeading h;
    h.caption = caption;
    // The left edge is the same for each heading; callers choose only the top, size and tip.
    h.left = 120;
    h.top = top;
    h.width = width;
    h.height = height;
    h.toolTip = tip;
    return h;
}

ScreenPage CountyPageSetup::page(const char* control, const char* className, const char* caption, int help, int height)
{
    ScreenPage p = ScreenPage::named(QString::fromLatin1(control), QString::fromLatin1(className),
                                     QString::fromLatin1(caption), help, height);
    p.gradeTags = false;
    return p;
}
