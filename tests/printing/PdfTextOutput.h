#pragma once

#include "PdfText.h"

#include "printing/ReportLayout.h"
#include "printing/ReportOutput.h"

#include <QStringList>

// Renders every previewed or printed report to a PDF and keeps its text and
// the layout faults of its document.
class PdfTextOutput : public ReportOutput {
public:
    explicit PdfTextOutput(QString folder) : folder_(std::move(folder)) {}
    void preview(Report& report) override { print(report); }
    bool print(Report& report) override
    {
        text = PdfText::read(PdfText::render(report, folder_, QStringLiteral("form")));
        texts << text;
        faults << ReportLayout::build(report).layoutFaults();
        return true;
    }
    QString text;        // the last report's
    QStringList texts;   // every report's, in the order printed
    QStringList faults;  // overlapping text or text outside the margins, of every report

private:
    QString folder_;
};
