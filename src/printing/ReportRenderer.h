#pragma once

#include "printing/ReportDocument.h"

#include <QImage>
#include <QPainter>
#include <memory>

class QPagedPaintDevice;
class QPrinter;
class SyncedPdfFile;

// Draws a laid-out report: one page on a painter, all pages on a printer or
// into a PDF file, one page as an image for the preview.
class ReportRenderer {
public:
    // dpi: the device's dots per inch; twips map to dots at that rate.
    static void paintPage(QPainter& painter, const ReportDocument& doc, int page, double dpi);
    // Prints every page with the report's own orientation on letter paper.
    // Throws FileError when a PDF file cannot be written, ReportError when
    // the printer does not take the job.
    static void print(const ReportDocument& doc, QPrinter& printer);
    // Writes a PDF file; throws ReportError when the file cannot be written.
    static void toPdf(const ReportDocument& doc, const QString& path);
    static QImage pageImage(const ReportDocument& doc, int page, double dpi);
};

// One print job on a printer that takes the pages of one report after
// another, each with its own orientation on letter paper. A printer set to
// a PDF file writes the file whole or not at all: it is synced and its size
// checked before it takes the file's name.
class ReportPrintJob {
public:
    explicit ReportPrintJob(QPrinter& printer);
    // A job not finished is dropped: its PDF file is not written.
    ~ReportPrintJob();
    ReportPrintJob(const ReportPrintJob&) = delete;
    ReportPrintJob& operator=(const ReportPrintJob&) = delete;

    // Throws FileError when the PDF file cannot be started, ReportError when
    // the printer cannot start the job.
    void add(const ReportDocument& doc);
    // Hands the job over; the printer or the file then holds every page
    // added. Throws FileError when the file could not be written whole,
    // ReportError when the printer did not take the job.
    void finish();

private:
    void begin(const ReportDocument& doc, const QPageLayout& layout);
    QPagedPaintDevice& device();
    double dpi() const;

    QPrinter& printer_;
    std::unique_ptr<SyncedPdfFile> pdf_;
    QPainter painter_;
    bool pagePainted_ = false;
};
