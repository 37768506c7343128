#pragma once

#include <QPageLayout>
#include <QStringList>

class QPrinter;

// The program's own printer and default page layout. Print jobs take their
// orientation from here; the system's printer defaults are never changed.
class ProgramPrinter {
public:
    // The program's current printer (the system default until the user picks
    // another; the PDF file printer without a system printer).
    static QPrinter& printer();
    // The name the PDF file printer is listed under.
    static QString pdfPrinterName();
    // Told when the printer cannot take a job.
    static QString problemText();
    // Names of the installed printers: the system's and the PDF file printer.
    static QStringList installed();
    // The orientation the program's print jobs use.
    static QPageLayout::Orientation orientation();
    // Points a print job at the program's printer choice: the named printer,
    // or the PDF file printer; the job keeps its own page layout, so the
    // program's printer is never changed by a job.
    static void configureJob(QPrinter& job);
    // configureJob, and on the PDF file printer the file: it proposes the
    // document's name in the folder last printed to, asks before replacing a
    // file and remembers the folder. False when the user cancelled.
    static bool prepareJob(QPrinter& job, const QString& document);
    // The file a print of the document to a PDF file proposes.
    static QString proposedPdf(const QString& document);
    // Remembers the folder of a PDF file printed to.
    static void usedPdf(const QString& path);
    // Drops the printer and the folder, so that the next use starts from the
    // system default.
    static void reset();
};

// Sets the orientation of the program's print jobs: 1 portrait, 2 landscape.
// False, with nothing changed, for any other value.
bool SetPrinterOrientation(int orientation);
// The orientation in force, 1 portrait or 2 landscape, for callers that restore it.
int GetPrinterOrientation();
// The printer set-up dialog for the program's printer; cancelling changes nothing.
void ShowPrinterSetup();
