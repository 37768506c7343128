#pragma once

#include "printing/Report.h"

#include <QStringList>
#include <vector>

// One line of a summary section: its code over its column and the fields of
// its elementary, high school and total values.
struct SummaryColumn {
    QString code;
    QString elementary;
    QString high;
    QString total;
    bool whole = false; // counts: no decimals

    // "ELEM_" and "HIGH_" before the total's name.
    static SummaryColumn of(const char* code, const char* total, bool whole = false);
    // The total's name followed by "Elem" and "High".
    static SummaryColumn suffixed(const char* code, const char* total, bool whole = false);
};

// One printed section of a summary: its designer, its number in the page
// caption and its lines.
struct SummarySection {
    QString designer;
    int number = 1;
    std::vector<SummaryColumn> columns;
};

// The landscape summary layout: the title block with the line codes over the
// columns, a group header per parent row with the group's fields, per row the
// key line (if any) and the rows "E", "H" and "T", and the same three rows
// summed over every row in the report footer.
class rptSummary : public Report {
public:
    // groupLines: the fields of each line of the group header; keyFields: the detail's key line.
    rptSummary(const SummarySection& section, const std::vector<QStringList>& groupLines, const QStringList& keyFields);
};
