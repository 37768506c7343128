#pragma once

#include "printing/EntryFormReport.h"

struct ScreenDescription;

// The printed form of an entry screen, built from the screen's description on
// the shared entry-form frame: for a screen of residence rows the row's
// county and district of residence first, then the column titles once at the head of the
// body, then page by page (a rule between pages) every printed heading and
// line, each caption wrapping in its column and each line as tall as its
// caption, a value cell per column in the box's number format (a dark box
// where the cell does not print, a column's sign before its value) with a
// line under it. No line is cut by a page break: a line that would straddle
// one starts the next page.
class DescribedFormReport : public EntryFormReport {
public:
    // The frame's fonts unless the form prints in its own.
    struct Fonts {
        ReportFont text{QStringLiteral("Arial"), 9, false};
        ReportFont bold{QStringLiteral("Arial"), 9, true};
    };

    DescribedFormReport(const QString& name, const ScreenDescription& description, const Fonts& fonts);
    DescribedFormReport(const QString& name, const ScreenDescription& description)
        : DescribedFormReport(name, description, Fonts())
    {
    }
};
