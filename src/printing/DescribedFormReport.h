#pragma once

#include "framework/ScreenDescription.h"
#include "printing/EntryFormReport.h"

// The printed entry form of a screen description on the shared entry-form
// frame: the grid's column titles, then the pages' headings and lines from
// the top, each line with its caption, its code and a field per grid column
// bound to the cell's column (a dark cell where the line has no printed box),
// in the number format of the box.
class DescribedFormReport : public EntryFormReport {
public:
    DescribedFormReport(const QString& name, const ScreenDescription& description);
};
