/*
 * Paints laid-out pages, whose positions are in twips, at the resolution of an image, a printer or
 * a PDF file. Printing goes through a ReportPrintJob: the first add starts the painter, further
 * adds continue the same job, and finish ends it and commits the PDF if there is one. paintPage
 * does the drawing for every target, so preview and print come from the same code.
 */
#include "printing/ReportRenderer.h"

#include "platform/FileError.h"
#include "platform/SyncedPdfFile.h"
#include "printing/Report.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

QRectF toDevice(const QRectF& twips, double dpi)
{
    // An inch has 1440 twips: at 600 dpi, 720 twips become 300 dots.
    const double k = dpi / 1440.0;
    return QRectF(twips.left() * k, twips.top() * k, twips.width() * k, twips.height() * k);
}

} // namespace

void ReportRenderer::paintPage(QPainter& painter, const ReportDocument& doc, int page, double dpi)
{
    // The job's pages share one painter, so pen, brush and font are put back after each page.
    painter.save();
    painter.setPen(Qt::black);
    // Items are drawn in list order; a filled box must come before the text that stands on it.
    for (const ReportDocument::Item& item : doc.pages.at(size_t(page)).items) {
        const QRectF r = toDevice(item.rect, dpi);
        switch (item.kind) {
        case ReportDocument::Item::Kind::Rule:
            painter.fillRect(r, Qt::black);
            break;
        case ReportDocument::Item::Kind::Box:
            painter.setBrush(item.filled ? QBrush(Qt::lightGray) : QBrush(Qt::NoBrush));
            painter.drawRect(r);
            break;
        case ReportDocument::Item::Kind::Text:
            painter.setFont(ReportDocument::qfont(item.font));
            // TextDontClip lets text that is too long for its rectangle run past the edge instead
            // of being cut off.
            painter.drawText(r, int(item.alignment | Qt::AlignTop | Qt::TextDontClip), item.text);
            break;
        }
    }
    painter.restore();
}

void ReportRenderer::print(const ReportDocument& doc, QPrinter& printer)
{
    ReportPrintJob job(printer);
    job.add(doc);
    job.finish();
}

void ReportRenderer::toPdf(const ReportDocument& doc, const QString& path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    try {
        print(doc, printer);
    } catch (const FileError& e) {
        // Callers of toPdf have one error type to handle; a ReportError from the job passes
        // through unchanged.
        throw ReportError(e.message());
    }
}

QImage ReportRenderer::pageImage(const ReportDocument& doc, int page, double dpi)
{
    const double k = dpi / 1440.0;
    QImage image(qRound(doc.pageWidth * k), qRound(doc.pageHeight * k), QImage::Format_RGB32);
    // Fonts sized in points scale with the image's resolution, so it must match dpi for text to
    // fit the scaled rectangles. 96 dpi gives 3780 dots per metre.
    const int dpm = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintPage(painter, doc, page, dpi);
    return image;
}

ReportPrintJob::ReportPrintJob(QPrinter& printer) : printer_(printer) {}

ReportPrintJob::~ReportPrintJob()
{
    // Ends the painting while its device still exists. Nothing is committed here, which is how an
    // unfinished PDF gets dropped.
    if (painter_.isActive())
        painter_.end();
}

QPagedPaintDevice& ReportPrintJob::device()
{
    if (pdf_)
        return pdf_->writer();
    return printer_;
}

double ReportPrintJob::dpi() const
{
    return pdf_ ? pdf_->writer().resolution() : printer_.resolution();
}

void ReportPrintJob::begin(const ReportDocument& doc, const QPageLayout& layout)
{
    // For PDF output the QPrinter only supplies the file name and resolution; the pages go to the
    // writer of pdf_, which must exist before device() is used below.
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        pdf_ = std::make_unique<SyncedPdfFile>(printer_.outputFileName(), printer_.resolution(), doc.title);
    } else {
        // Full page puts the origin at the paper's corner rather than at the printable area, in
        // line with the zero margins of the layout.
        printer_.setFullPage(true);
        if (!doc.title.isEmpty())
            printer_.setDocName(doc.title);
    }
    device().setPageLayout(layout);
    if (!painter_.begin(&device()))
        throw ReportError(QStringLiteral("The report could not be sent to the printer."));
}

void ReportPrintJob::add(const ReportDocument& doc)
{
    const QPageLayout layout(QPageSize(QPageSize::Letter), doc.orientation, QMarginsF(0, 0, 0, 0));
    if (!painter_.isActive())
        begin(doc, layout);
    for (int p = 0; p < doc.pageCount(); ++p) {
        // begin already opens the job's first page, so newPage is called before each page but that
        // one, across reports too: reports of 2 and 3 pages make 4 calls.
        if (pagePainted_) {
            // A report of another orientation turns the pages from the next one on.
            if (p == 0 && device().pageLayout().orientation() != doc.orientation)
                device().setPageLayout(layout);
            device().newPage();
        }
        ReportRenderer::paintPage(painter_, doc, p, dpi());
        pagePainted_ = true;
    }
}

void ReportPrintJob::finish()
{
    // A job to which nothing was added, or which is already finished, ends without an error and
    // writes no file.
    if (!painter_.isActive())
        return;
    // The painter must end before commit, because the PDF writer completes its output only then.
    const bool ended = painter_.end();
    if (!pdf_) {
        if (!ended || printer_.printerState() == QPrinter::Error)
            throw ReportError(QStringLiteral("The report could not be sent to the printer."));
        return;
    }
    pdf_->commit();
}
