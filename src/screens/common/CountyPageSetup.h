#pragma once

#include "framework/ScreenDescription.h"

#include <QString>

// The page set-up of the county and charter two-column entry screens: pages
// whose cells carry no grade tags, and headings at the page's left edge.
namespace CountyPageSetup {

ScreenPage page(const char* control, const char* className, const char* caption, int help, int height);

ScreenHeading heading(const QString& caption, int top, int width = 5800, int height = 300, const QString& tip = {});

} // namespace CountyPageSetup
