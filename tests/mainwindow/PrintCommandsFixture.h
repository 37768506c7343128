#pragma once

#include "MainWindowFixture.h"
#include "printing/PdfTextOutput.h"

#include <QTemporaryDir>
#include <memory>

// A logged-on main window whose File > Print commands print to PDF files:
// rows picked as the grids' clicks pick them, the run's status log caught.
class PrintCommandsFixture : public MainWindowFixture {
protected:
    PrintCommandsFixture();
    ~PrintCommandsFixture() override;

    // Marks the forms list's row of the form number selected, as a click on its first column does.
    void selectForm(int formNo);
    // Marks the LEA list's row selected with a click on its first column.
    void selectLea(int district, int school = 0);
    // Runs the menu item's command; returns the status log it showed, lines ending in CR LF.
    QString run(const QString& item);

    QTemporaryDir pdfFolder;
    PdfTextOutput* pdf = nullptr;
    int printers = 1;

private:
    std::unique_ptr<ReportOutput> previous_;
};
