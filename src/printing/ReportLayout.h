#pragma once

#include "printing/ReportDocument.h"

#include <QDateTime>

class Report;

// Lays a report out on pages: page header and footer on every page, the
// report header first and the report footer after the last row, group headers
// and footers around each group, one detail per row. A band taller than the
// space left on a page moves to the next page, and a band taller than a whole
// page splits across pages between its lines, never between controls kept
// together (ReportControl::keepTogether) that fit on a page.
class ReportLayout {
public:
    static ReportDocument build(Report& report, const QDateTime& printed = QDateTime::currentDateTime());
    // The lines a wrapping control of that width and font prints its text in,
    // and the height of one line (twips), as the layout measures them.
    static QStringList wrappedLines(const QString& text, const ReportFont& font, double width);
    static double lineHeight(const ReportFont& font);
};
