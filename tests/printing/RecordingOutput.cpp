#include "RecordingOutput.h"

#include "PdfText.h"
#include "printing/Report.h"
#include "printing/ReportLayout.h"

#include <gtest/gtest.h>

void RecordingOutput::record(const QString& kind, Report& report)
{
    Job job{kind, report.name(), report.Caption, report.orientation(), {}, {}};
    // Every report a test prints must stand clear: no line overprints another
    // or runs out of its box or off the paper.
    const QStringList faults = ReportLayout::build(report).layoutFaults();
    EXPECT_TRUE(faults.isEmpty()) << report.name().toStdString() << ":\n" << faults.join('\n').toStdString();
    job.pdf = PdfText::render(report, folder_, QStringLiteral("job%1").arg(jobs.size() + 1));
    job.text = PdfText::read(job.pdf);
    jobs.push_back(job);
}

RecordingOutput::Scope::Scope(const QString& folder)
{
    auto output = std::make_unique<RecordingOutput>(folder);
    output_ = output.get();
    previous_ = installReportOutput(std::move(output));
}

RecordingOutput::Scope::~Scope()
{
    installReportOutput(std::move(previous_));
}
