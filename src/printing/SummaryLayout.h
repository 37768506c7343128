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
    QString totalFormat = {}; // the report footer's pattern, where it is the line's own

    // "ELEM_" and "HIGH_" before the total's name.
    static SummaryColumn of(const char* code, const char* total, bool whole = false);
    // The total's name followed by "Elem" and "High".
    static SummaryColumn suffixed(const char* code, const char* total, bool whole = false);
    // The three fields as named.
    static SummaryColumn named(const char* code, const char* elementary, const char* high, const char* total);
    // The same line with its own pattern for the report footer's sums.
    SummaryColumn footedAs(const char* pattern) const;
};

// One printed section of a summary: its designer, its number in the page
// caption and its lines.
struct SummarySection {
    QString designer;
    int number = 1;
    std::vector<SummaryColumn> columns;
    // The report footer's rows: their captions (none: "Grand Total" beside
    // "E", "H" and "T") and the sums' pattern (none: that of the lines).
    QStringList totalCaptions = {};
    QString totalFormat = {};
};

// A field of a group header line: its width (twips) and number pattern.
struct SummaryGroupField {
    QString field;
    int width = 5000;
    QString format;
};

// The bands every summary layout shares, on a landscape page.
class SummaryBands {
public:
    static constexpr int kWidth = 15114;
    static constexpr int kRowHeight = 250;
    static ReportFont plain() { return {QStringLiteral("Arial"), 8, false}; }
    static ReportFont bold() { return {QStringLiteral("Arial"), 8, true}; }

    // Page header "Section1": title, fiscal year, period, county and district
    // lines, the CDS code, and each code over its column (left, width).
    static ReportSection& title(Report& r, const std::vector<std::pair<QString, QRect>>& headings);
    // Page footer "Sec45": agency, product line, the legend (if any), the
    // version, "Section n Page p of P" and the date and time printed.
    static void footer(Report& r, int section, const QString& legend);
};

// The landscape summary layout: the title block with the line codes over the
// columns, a group header per parent row with the group's fields, per row the
// key line (if any) and the rows "E", "H" and "T", and the same three rows
// summed over every row in the report footer.
class rptSummary : public Report {
public:
    // groupLines: the fields of each line of the group header; keyFields: the detail's key line.
    rptSummary(const SummarySection& section, const std::vector<std::vector<SummaryGroupField>>& groupLines,
               const QStringList& keyFields);
};
