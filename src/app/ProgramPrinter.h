#pragma once

#include <QPageLayout>
#include <QStringList>

class QPrinter;

// The program's own printer and default page layout. Print jobs take their
// orientation from here; the system's printer defaults are never changed.
class ProgramPrinter {
public:
    // The program's current printer (the system default until the user picks another).
    static QPrinter& printer();
    // Names of the installed printers; a printer writing to a file counts as one.
    static QStringList installed();
    // The orientation the program's print jobs use.
    static QPageLayout::Orientation orientation();
    // Points a print job at the program's printer choice: the named printer,
    // or the PDF file chosen in the printer set-up; the job keeps its own
    // page layout, so the program's printer is never changed by a job.
    static void configureJob(QPrinter& job);
    // Drops the printer, so that the next use starts from the system default.
    static void reset();
};

// Sets the orientation of the program's print jobs: 1 portrait, 2 landscape.
// False, with nothing changed, for any other value.
bool SetPrinterOrientation(int orientation);
// The orientation in force, 1 portrait or 2 landscape, for callers that restore it.
int GetPrinterOrientation();
// The printer set-up dialog for the program's printer; cancelling changes nothing.
void ShowPrinterSetup();
