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

QString& document()
{
    static QString name;
    return name;
}
} // namespace

PrintCommand::PrintCommand(const QString& name)
{
    if (openCommands()++ == 0) {
        document() = name;
        reportOutput().beginCommand();
    }
}

PrintCommand::~PrintCommand()
{
    if (--openCommands() == 0) {
        reportOutput().endCommand();
        document().clear();
    }
}

const QString& ReportOutput::commandDocument()
{
    return document();
}

QString ReportOutput::printerProblemText()
{
    return ProgramPrinter::problemText();
}

void QtReportOutput::preview(Report& report)
{
    ReportPreview window(ReportLayout::build(report));
    window.resize(report.Width, report.Height);
    window.exec();
}

QtReportOutput::QtReportOutput() = default;
QtReportOutput::~QtReportOutput() = default;

namespace {
QString documentOf(const Report& report)
{
    return report.Caption.isEmpty() ? report.name() : report.Caption;
}
} // namespace

void QtReportOutput::tellPrinterProblem()
{
    // Told once per print command, not once per form.
    if (!problemTold_)
        prompter().inform(printerProblemText(), kProductTitle);
    problemTold_ = inCommand_;
}

bool QtReportOutput::print(Report& report)
{
    if (!inCommand_) {
        QPrinter printer(QPrinter::HighResolution);
        if (!ProgramPrinter::prepareJob(printer, documentOf(report)))
            return false;
        try {
            ReportRenderer::print(ReportLayout::build(report), printer);
        } catch (const ReportError&) {
            tellPrinterProblem();
            return false;
        }
        return true;
    }
    if (commandCancelled_)
        return false;
    if (!commandJob_) {
        commandPrinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The command's file is asked for once, named after the command or its first report.
        if (!ProgramPrinter::prepareJob(*commandPrinter_, commandDocument().isEmpty() ? documentOf(report) : commandDocument())) {
            commandCancelled_ = true;
            commandPrinter_.reset();
            return false;
        }
        commandJob_ = std::make_unique<ReportPrintJob>(*commandPrinter_);
    }
    try {
        commandJob_->add(ReportLayout::build(report));
    } catch (const ReportError&) {
        tellPrinterProblem();
        return false;
    }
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
    commandCancelled_ = false;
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
