#pragma once

#include "printing/Report.h"

// The frame every entry-form report shares: the title block `Section1`
// (form name, fiscal year, period, LEA identity, CDS code, certificate line),
// the body `Section3` that each designer fills with its form's controls, the
// closing section `Sect65` and the page footer `Sec45` (page number, date and
// time, agency, product line, version).
class EntryFormReport : public Report {
public:
    explicit EntryFormReport(const QString& name, int width = 10800);

    ReportSection& body() { return section(QStringLiteral("Section3")); }
    ReportSection& closing() { return section(QStringLiteral("Sect65")); }
    int width() const { return width_; }

private:
    int width_;
};
