#pragma once

#include <QString>
#include <memory>

class Report;

// Where finished reports go: the modal preview, or straight to the printer
// without a dialog. Printing is synchronous: when print() returns the job has
// been handed over. Tests install an output of their own.
class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    virtual void preview(Report& report) = 0;
    virtual void print(Report& report) = 0;

    // Shown when there is no printer to print on.
    static QString printerProblemText();
};

// Preview window and the default printer.
class QtReportOutput : public ReportOutput {
public:
    void preview(Report& report) override;
    void print(Report& report) override;
};

ReportOutput& reportOutput();
// Installs an output; returns the previous one.
std::unique_ptr<ReportOutput> installReportOutput(std::unique_ptr<ReportOutput> output);
