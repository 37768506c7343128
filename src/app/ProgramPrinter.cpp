#include "app/ProgramPrinter.h"

#include "app/ErrorBox.h"
#include "platform/Prompter.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <memory>

namespace {
std::unique_ptr<QPrinter>& current()
{
    static std::unique_ptr<QPrinter> printer;
    return printer;
}
}

QPrinter& ProgramPrinter::printer()
{
    if (!current())
        current() = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *current();
}

QStringList ProgramPrinter::installed()
{
    QStringList names = QPrinterInfo::availablePrinterNames();
    if (current() && current()->outputFormat() == QPrinter::PdfFormat && !current()->outputFileName().isEmpty())
        names << current()->outputFileName();
    return names;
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
    job.setCopyCount(chosen.copyCount());
}

QPageLayout::Orientation ProgramPrinter::orientation()
{
    return printer().pageLayout().orientation();
}

void ProgramPrinter::reset()
{
    current().reset();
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
