#pragma once

#include "printing/ReportDocument.h"

#include <QImage>
#include <QPainter>

class QPrinter;

// Draws a laid-out report: one page on a painter, all pages on a printer or
// into a PDF file, one page as an image for the preview.
class ReportRenderer {
public:
    // dpi: the device's dots per inch; twips map to dots at that rate.
    static void paintPage(QPainter& painter, const ReportDocument& doc, int page, double dpi);
    // Prints every page with the report's own orientation on letter paper.
    static void print(const ReportDocument& doc, QPrinter& printer);
    // Writes a PDF file; throws ReportError when the file cannot be written.
    static void toPdf(const ReportDocument& doc, const QString& path);
    static QImage pageImage(const ReportDocument& doc, int page, double dpi);
};

// One print job on a printer that takes the pages of one report after
// another, each with its own orientation on letter paper.
class ReportPrintJob {
public:
    explicit ReportPrintJob(QPrinter& printer) : printer_(printer) {}
    ~ReportPrintJob();
    ReportPrintJob(const ReportPrintJob&) = delete;
    ReportPrintJob& operator=(const ReportPrintJob&) = delete;

    // Throws ReportError when the printer cannot start the job.
    void add(const ReportDocument& doc);
    // Hands the job over; the printer then holds every page added.
    void finish();

private:
    QPrinter& printer_;
    QPainter painter_;
    bool pagePainted_ = false;
};
