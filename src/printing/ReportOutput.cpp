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

int& openCommands()
{
    static int count = 0;
    return count;
}
} // namespace

PrintCommand::PrintCommand()
{
    if (openCommands()++ == 0)
        reportOutput().beginCommand();
}

PrintCommand::~PrintCommand()
{
    if (--openCommands() == 0)
        reportOutput().endCommand();
}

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

QtReportOutput::QtReportOutput() = default;
QtReportOutput::~QtReportOutput() = default;

bool QtReportOutput::print(Report& report)
{
    if (ProgramPrinter::installed().isEmpty()) {
        // Told once per print command, not once per form.
        if (!problemTold_)
            prompter().inform(printerProblemText(), kProductTitle);
        problemTold_ = inCommand_;
        return false;
    }
    if (!inCommand_) {
        QPrinter printer(QPrinter::HighResolution);
        ProgramPrinter::configureJob(printer);
        ReportRenderer::print(ReportLayout::build(report), printer);
        return true;
    }
    if (!commandJob_) {
        commandPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        ProgramPrinter::configureJob(*commandPrinter_);
        commandJob_ = std::make_unique<ReportPrintJob>(*commandPrinter_);
    }
    commandJob_->add(ReportLayout::build(report));
    return true;
}

void QtReportOutput::beginCommand()
{
    inCommand_ = true;
}

void QtReportOutput::endCommand()
{
    inCommand_ = false;
    problemTold_ = false;
    if (commandJob_)
        commandJob_->finish();
    commandJob_.reset();
    commandPrinter_.reset();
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
