#pragma once

#include "printing/EntryFormReport.h"

#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

struct ScreenDescription;

// The printed form of an entry screen, built from the screen's description on
// the shared entry-form frame: the form's own title if it has one; for a
// screen of residence rows the row's county and district of residence, for
// one of rows keyed by LEA ids each id with its name; the
// column titles once at the head of the body; then page by page (a rule
// between pages) every printed heading and line, each caption wrapping in its
// column and each line as tall as its caption, a value cell per cell of the
// line in the box's number format or as text (a dark box where the cell names
// no column or does not print, a column's sign before its value) with a line
// under it. A line of more cells than the print grid names spreads them over
// the room right of the line codes; a heading may carry column titles for the
// lines below it; a line printed only under a condition is shown or hidden
// again at every print. No line is cut by a page break: a line that would
// straddle one starts the next page.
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

    // Shows or hides each line printed only while its condition holds.
    void Init() override;

    // The description's lines as the body prints them, laid out in the
    // section from its top; gives the section's height. Lines printed only
    // under a condition are added to conditional with their controls.
    using Conditional = std::vector<std::pair<std::function<bool()>, QStringList>>;
    static int layOut(ReportSection& section, const ScreenDescription& description, const Fonts& fonts, int width,
                      Conditional* conditional = nullptr);

private:
    Conditional conditional_;
};
