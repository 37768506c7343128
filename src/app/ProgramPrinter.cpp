/*
 * Keeps one QPrinter and the last PDF folder for the whole program, both held in function statics.
 * Print code calls prepareJob, which copies the printer choice onto its own QPrinter and, for PDF
 * output, asks for a file. The orientation functions and the set-up dialog change the shared
 * printer, so later jobs see the new choice.
 */
#include "app/ProgramPrinter.h"

#include "app/ErrorBox.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <memory>

namespace {
// Returned by reference so that printer() can fill the pointer and reset() can empty it.
std::unique_ptr<QPrinter>& current()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}

QString& lastPdfFolder()
{
    static QString folder;
    return folder;
}

// A file name from a caption: no folder separators or characters a file
// name cannot carry, blanks squeezed, no separator left after an empty last part.
QString fileNameOf(const QString& document)
{
    // "Claim: 1/2" becomes "Claim 1-2", and "Claim - /" becomes "Claim". Blanks are squeezed
    // before the trailing " -" is removed, because a blank at the end would keep that pattern from
    // matching.
    QString name = document;
    name.replace(QRegularExpression(QStringLiteral("[\\\\/]")), QStringLiteral("-"));
    name.remove(QRegularExpression(QStringLiteral("[:*?\"<>|]")));
    name = name.simplified();
    name.remove(QRegularExpression(QStringLiteral("( -)+$")));
    return name.isEmpty() ? QStringLiteral("Report") : name;
}

} // namespace

QPrinter& ProgramPrinter::printer()
{
    // Created on first use, since a QPrinter needs the application object. A reference handed out
    // here is no longer valid after reset().
    if (!current())
        current() = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *current();
}

QString ProgramPrinter::pdfPrinterName()
{
    return QStringLiteral("PDF File");
}

QString ProgramPrinter::problemText()
{
    return QStringLiteral("Cannot print due to a problem with the current printer setup.\r\n"
                          "Try one or more of the following:\r\n"
                          "*Check the printer by printing a test page from Windows.\r\n"
                          "*Make sure the printer is turned on and online.\r\n"
                          "*Reinstall the printer driver.");
}

QStringList ProgramPrinter::installed()
{
    return QPrinterInfo::availablePrinterNames() << pdfPrinterName();
}

QString ProgramPrinter::proposedPdf(const QString& document)
{
    // The folder last printed to comes first, then the folder of the printer's own output file,
    // then Export in the program folder.
    QString folder = lastPdfFolder();
    if (folder.isEmpty() && !printer().outputFileName().isEmpty())
        folder = QFileInfo(printer().outputFileName()).absolutePath();
    if (folder.isEmpty())
        folder = ProgramFolder::path() + QStringLiteral("/Export");
    return QDir(folder).filePath(fileNameOf(document) + QStringLiteral(".pdf"));
}

void ProgramPrinter::usedPdf(const QString& path)
{
    lastPdfFolder() = QFileInfo(path).absolutePath();
}

bool ProgramPrinter::prepareJob(QPrinter& job, const QString& document)
{
    configureJob(job);
    if (job.outputFormat() != QPrinter::PdfFormat)
        return true;
    const auto path = prompter().saveFile(QStringLiteral("Print to PDF File"), proposedPdf(document),
                                          QStringLiteral("PDF Files (*.pdf)|*.pdf"));
    // On cancel the remembered folder stays as it was, and the caller must not print.
    if (!path)
        return false;
    // Replaces the file name configureJob copied from the shared printer.
    job.setOutputFileName(*path);
    usedPdf(*path);
    return true;
}

void ProgramPrinter::configureJob(QPrinter& job)
{
    QPrinter& chosen = printer();
    if (chosen.outputFormat() == QPrinter::PdfFormat) {
        job.setOutputFormat(QPrinter::PdfFormat);
        job.setOutputFileName(chosen.outputFileName());
    } else {
        job.setPrinterName(chosen.printerName());
    }
    // The page layout is not copied, so a job that should follow SetPrinterOrientation has to read
    // orientation() itself.
    job.setCopyCount(chosen.copyCount());
}

QPageLayout::Orientation ProgramPrinter::orientation()
{
    return printer().pageLayout().orientation();
}

void ProgramPrinter::reset()
{
    current().reset();
    lastPdfFolder().clear();
}

bool SetPrinterOrientation(int orientation)
{
    if (orientation != 1 && orientation != 2)
        return false;
    ProgramPrinter::printer().setPageOrientation(orientation == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    return true;
}

int GetPrinterOrientation()
{
    return ProgramPrinter::orientation() == QPageLayout::Landscape ? 2 : 1;
}

void ShowPrinterSetup()
{
    ErrorBox::guard("Utilities", "ShowPrinterSetup", [] {
        QPrinter& target = ProgramPrinter::printer();
        // The dialog works on a second printer, so cancelling leaves the shared one untouched. A
        // QPrinter cannot be copied, hence the settings are carried over one by one; a setting
        // outside these four does not come back.
        QPrinter choice(QPrinter::HighResolution);
        choice.setPrinterName(target.printerName());
        choice.setOutputFileName(target.outputFileName());
        choice.setPageLayout(target.pageLayout());
        choice.setCopyCount(target.copyCount());
        if (!prompter().printerSetup(choice))
            return;
        target.setPrinterName(choice.printerName());
        target.setOutputFileName(choice.outputFileName());
        target.setPageLayout(choice.pageLayout());
        target.setCopyCount(choice.copyCount());
    });
}
