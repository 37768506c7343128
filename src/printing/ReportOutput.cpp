#include "printing/ReportOutput.h"

#include "app/Product.h"
#include "app/ProgramPrinter.h"
#include "platform/Prompter.h"
#include "printing/Report.h"
#include "printing/ReportLayout.h"
#include "printing/ReportPreview.h"
#include "printing/ReportRenderer.h"

#include <QPrinter>

namespace {
std::unique_ptr<ReportOutput>& installed()
{
    static std::unique_ptr<ReportOutput> output = std::make_unique<QtReportOutput>();
    return output;
}
} // namespace

QString ReportOutput::printerProblemText()
{
    return QStringLiteral("Cannot print due to a problem with the current printer setup.\r\n"
                          "Try one or more of the following:\r\n"
                          "*Check the printer by printing a test page from Windows.\r\n"
                          "*Make sure the printer is turned on and online.\r\n"
                          "*Reinstall the printer driver.");
}

void QtReportOutput::preview(Report& report)
{
    ReportPreview window(ReportLayout::build(report));
    window.resize(report.Width, report.Height);
    window.exec();
}

void QtReportOutput::print(Report& report)
{
    if (ProgramPrinter::installed().isEmpty()) {
        prompter().inform(printerProblemText(), kProductTitle);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    ProgramPrinter::configureJob(printer);
    ReportRenderer::print(ReportLayout::build(report), printer);
}

ReportOutput& reportOutput()
{
    return *installed();
}

std::unique_ptr<ReportOutput> installReportOutput(std::unique_ptr<ReportOutput> output)
{
    std::swap(installed(), output);
    return output;
}
