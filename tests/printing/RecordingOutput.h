#pragma once

#include "printing/ReportOutput.h"

#include <QPageLayout>
#include <QStringList>
#include <memory>
#include <vector>

// Stands in for the preview window and the printer: renders every report it
// gets to a PDF file in a folder and keeps what it was asked to do.
class RecordingOutput : public ReportOutput {
public:
    struct Job {
        QString kind; // "preview" or "print"
        QString report;
        QString caption;
        QPageLayout::Orientation orientation;
        QString pdf;
        QString text; // pdftotext -layout, pages split by form feeds
        QStringList pages;
        QStringList faults; // overlapping text or text outside the margins
        QString label;      // the caption of the control named in the options
    };

    struct Options {
        // A layout fault in any report fails the test.
        bool requireClearLayout = true;
        // The section and name of a control whose caption each job keeps.
        QString labelSection{};
        QString labelControl{};
    };

    explicit RecordingOutput(QString folder);
    RecordingOutput(QString folder, Options options);
    void preview(Report& report) override { record(QStringLiteral("preview"), report); }
    bool print(Report& report) override
    {
        record(QStringLiteral("print"), report);
        return true;
    }

    std::vector<Job> jobs;

    // Installs one for the scope of a test and puts the previous one back.
    class Scope {
    public:
        explicit Scope(const QString& folder);
        ~Scope();
        RecordingOutput& output() { return *output_; }

    private:
        RecordingOutput* output_;
        std::unique_ptr<ReportOutput> previous_;
    };

protected:
    // What a kind of output keeps of each job beyond the list of jobs.
    virtual void recorded(const Job&) {}

private:
    void record(const QString& kind, Report& report);
    QString folder_;
    Options options_;
};
