/*
 * Sends reports to a preview window or a printer through one replaceable output shared by the
 * program. Print commands count how deep they are nested: the outermost opens and closes the
 * command on the output, and the reports printed in between join one job that starts with the
 * first of them. Outside a command each report is a job of its own. Failures travel as text, where
 * empty means success.
 */
#include "printing/ReportOutput.h"

#include "app/Product.h"
#include "app/ProgramPrinter.h"
#include "platform/FileError.h"
#include "platform/Prompter.h"
#include "printing/Report.h"
#include "printing/ReportLayout.h"
#include "printing/ReportPreview.h"
#include "printing/ReportRenderer.h"

#include <QPrinter>
#include <utility>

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
    // The name is set before beginCommand(), and a joined command's own name is not used.
    if (openCommands()++ == 0) {
        document() = name;
        reportOutput().beginCommand();
    }
}

// For example "Forms", "2005" and "P1" give "Forms - 2005 P1".
QString PrintCommand::runDocument(const QString& run, const QString& fiscalYear, const QString& period)
{
    return run + QStringLiteral(" - ") + fiscalYear + (period.isEmpty() ? QString() : QStringLiteral(" ") + period);
}

PrintCommand::~PrintCommand()
{
    end();
}

QString PrintCommand::end()
{
    // Makes a second call harmless: after log() has ended the command, the destructor must not
    // lower the count again.
    if (std::exchange(ended_, true))
        return {};
    if (--openCommands() == 0) {
        const QString failure = reportOutput().endCommand();
        // Cleared after endCommand(), so the output can still read the name while it closes the
        // job.
        document().clear();
        return failure;
    }
    return {};
}

QString PrintCommand::log(const QString& heading, const QString& rest)
{
    // The job must be closed first, because its last step can still fail.
    const QString failure = end();
    if (failure.isEmpty())
        return heading + rest;
    return heading + failure + QStringLiteral("\r\n\r\nNothing was printed.");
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

// Exceptions of other types pass through to the caller.
QString ReportOutput::failureOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const FileError& e) {
        return e.message();
    } catch (const ReportError&) {
        return printerProblemText();
    }
    return {};
}

QtReportOutput::QtReportOutput() = default;
QtReportOutput::~QtReportOutput() = default;

namespace {
QString documentOf(const Report& report)
{
    return report.Caption.isEmpty() ? report.name() : report.Caption;
}

// Hands the text back unchanged, so a call can show a failure and keep it in one expression.
QString told(const QString& failure)
{
    if (!failure.isEmpty())
        prompter().inform(failure, kProductTitle);
    return failure;
}
} // namespace

bool QtReportOutput::print(Report& report)
{
    if (!inCommand_) {
        QPrinter printer(QPrinter::HighResolution);
        if (!ProgramPrinter::prepareJob(printer, documentOf(report)))
            return false;
        return told(failureOf([&] { ReportRenderer::print(ReportLayout::build(report), printer); })).isEmpty();
    }
    // After a cancelled file choice or a failure, later reports of the command are refused without
    // asking or telling again.
    if (commandCancelled_ || !commandFailure_.isEmpty())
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
    commandFailure_ = told(failureOf([&] { commandJob_->add(ReportLayout::build(report)); }));
    return commandFailure_.isEmpty();
}

void QtReportOutput::beginCommand()
{
    inCommand_ = true;
}

QString QtReportOutput::endCommand()
{
    QString failure = std::exchange(commandFailure_, QString());
    // A job that has already failed is not finished, and its failure is returned without a second
    // message.
    if (commandJob_ && failure.isEmpty())
        failure = told(failureOf([&] { commandJob_->finish(); }));
    inCommand_ = false;
    commandCancelled_ = false;
    // The job was made on the printer, so it is released before it.
    commandJob_.reset();
    commandPrinter_.reset();
    return failure;
}

ReportOutput& reportOutput()
{
    return *installed();
}

// The output must not be null, since reportOutput() dereferences it. Keep the returned one to put
// it back later.
std::unique_ptr<ReportOutput> installReportOutput(std::unique_ptr<ReportOutput> output)
{
    std::swap(installed(), output);
    return output;
}
