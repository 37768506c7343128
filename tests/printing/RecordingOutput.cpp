/*
 * Turns each preview or print request into a Job: the report is laid out to collect its faults,
 * rendered to a PDF, and the text read back is kept. recorded() runs last, so a subclass gets the
 * finished job. Scope installs such an output and puts the previous one back when it ends.
 */
#include "RecordingOutput.h"

#include "PdfText.h"
#include "printing/Report.h"
#include "printing/ReportLayout.h"

#include <gtest/gtest.h>

RecordingOutput::RecordingOutput(QString folder) : RecordingOutput(std::move(folder), Options{}) {}

RecordingOutput::RecordingOutput(QString folder, Options options)
    : folder_(std::move(folder)), options_(std::move(options))
{
}

void RecordingOutput::record(const QString& kind, Report& report)
{
    Job job{kind, report.name(), report.Caption, report.orientation(), {}, {}, {}, {}, {}};
    job.faults = ReportLayout::build(report).layoutFaults();
    // Every report a test prints must stand clear: no line overprints another
    // or runs out of its box or off the paper.
    if (options_.requireClearLayout) {
        EXPECT_TRUE(job.faults.isEmpty()) << report.name().toStdString() << ":\n"
                                          << job.faults.join('\n').toStdString();
    }
    if (!options_.labelControl.isEmpty())
        job.label = report.control(options_.labelSection, options_.labelControl).caption;
    // Numbered before the push, so the first file is job1; clearing jobs starts the names over.
    job.pdf = PdfText::render(report, folder_, QStringLiteral("job%1").arg(jobs.size() + 1));
    job.text = PdfText::read(job.pdf);
    job.pages = job.text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    jobs.push_back(job);
    recorded(jobs.back());
}

RecordingOutput::Scope::Scope(const QString& folder)
{
    auto output = std::make_unique<RecordingOutput>(folder);
    // Taken before the move gives ownership away; the pointer is good only while this output stays
    // installed.
    output_ = output.get();
    previous_ = installReportOutput(std::move(output));
}

RecordingOutput::Scope::~Scope()
{
    installReportOutput(std::move(previous_));
}
