#pragma once

#include "printing/EntryFormReport.h"

#include <vector>

struct ScreenLine;

// The printed basic aid supplement, landscape: one line per district of
// residence with its county and district, numbers and names, and the six ADA
// figures under the headings; the column sums and the lines'
// legend close the report.
class rptCS_BA : public EntryFormReport {
public:
    // Where the district of residence and the line values stand.
    struct Columns {
        int districtLeft;
        int firstValue;
        int valueStep;
        int valueWidth;

        int valueLeft(int index) const { return firstValue + index * valueStep; }
    };

    rptCS_BA();

    // The form's lines.
    static std::vector<const ScreenLine*> lines();
    // The residence and line-code column headings under the title block of a basic aid form.
    static void addColumnHeadings(EntryFormReport& report, const Columns& at);
    // Each line's code and caption, one under the other from the top down.
    static void addLegend(ReportSection& section, int top);
};
