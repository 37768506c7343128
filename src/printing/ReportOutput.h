#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPrinter;
class Report;
class ReportPrintJob;

// Where finished reports go: the modal preview, or straight to the printer
// without a dialog. Printing is synchronous: when print() returns the job has
// been handed over. Tests install an output of their own.
class ReportOutput {
public:
    virtual ~ReportOutput() = default;
    virtual void preview(Report& report) = 0;
    // False when the report reached no printer (no file chosen, or the job failed).
    virtual bool print(Report& report) = 0;

    // Shown when the printer cannot take the job.
    static QString printerProblemText();
    // Runs a step of a print job; what to tell the user when it failed (the
    // file and why it could not be written, or the printer problem text),
    // else empty text.
    static QString failureOf(const std::function<void()>& step);

protected:
    friend class PrintCommand;
    // Around the reports of one print command (see PrintCommand). endCommand
    // returns why the command's pages did not reach their file or printer
    // (already told to the user), or empty text when they did.
    virtual void beginCommand() {}
    virtual QString endCommand() { return {}; }
    // The document name of the print command in progress; empty when it has none.
    static const QString& commandDocument();
};

// One print command of the user. While one lives, the reports it prints go to
// one print job in order, so the PDF file of a print to file holds every form
// of the command and is asked for once. A command started inside another one
// joins it. The job is named after the command's document, or without one
// after its first report.
class PrintCommand {
public:
    explicit PrintCommand(const QString& document = {});
    // A run's document name: "<run> - <fiscal year>", and " <period>" when given.
    static QString runDocument(const QString& run, const QString& fiscalYear, const QString& period);
    ~PrintCommand();
    PrintCommand(const PrintCommand&) = delete;
    PrintCommand& operator=(const PrintCommand&) = delete;

    // Ends the command (a joined one leaves its job to the outer command)
    // and returns a run's log: the heading and the rest, or, when the
    // command's pages did not reach their file or printer, the heading and
    // why nothing was printed.
    QString log(const QString& heading, const QString& rest);

private:
    QString end();
    bool ended_ = false;
};

// Preview window and the program's printer; a print to the PDF file printer
// asks for its file (see ProgramPrinter::prepareJob).
class QtReportOutput : public ReportOutput {
public:
    QtReportOutput();
    ~QtReportOutput() override;
    void preview(Report& report) override;
    bool print(Report& report) override;

protected:
    void beginCommand() override;
    QString endCommand() override;

private:
    bool inCommand_ = false;
    bool commandCancelled_ = false; // the command's PDF file was not chosen
    QString commandFailure_;        // told once; the command prints no more
    // The job of the command in progress, from its first printed report on.
    std::unique_ptr<QPrinter> commandPrinter_;
    std::unique_ptr<ReportPrintJob> commandJob_;
};

ReportOutput& reportOutput();
// Installs an output; returns the previous one.
std::unique_ptr<ReportOutput> installReportOutput(std::unique_ptr<ReportOutput> output);
