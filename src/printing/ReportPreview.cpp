/*
 * Shows a finished document one page at a time in a modal window, and prints it on request. The
 * buttons and the zoom box lead to showPage() and setZoom(), which bring their argument into
 * range, store it and let render() redraw the page and update the buttons. The layout is done
 * before the window opens, so paging and zooming draw the same document again, and printing sends
 * that document too.
 */
#include "printing/ReportPreview.h"

#include "app/Product.h"
#include "app/ProgramPrinter.h"
#include "platform/Prompter.h"
#include "printing/Report.h"
#include "printing/ReportOutput.h"
#include "printing/ReportRenderer.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr double kScreenDpi = 96.0;
const int kZooms[] = {50, 75, 100, 150, 200};

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    // Keeps the Enter key from pressing a button that merely has the focus.
    b->setAutoDefault(false);
    return b;
}
} // namespace

ReportPreview::ReportPreview(ReportDocument document, QWidget* parent)
    : QDialog(parent), doc_(std::move(document))
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(doc_.title);
    setModal(true);

    auto* bar = new QHBoxLayout;
    first_ = button(QStringLiteral("cmdFirstPage"), QStringLiteral("|<"), this);
    previous_ = button(QStringLiteral("cmdPreviousPage"), QStringLiteral("<"), this);
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    next_ = button(QStringLiteral("cmdNextPage"), QStringLiteral(">"), this);
    last_ = button(QStringLiteral("cmdLastPage"), QStringLiteral(">|"), this);
    zoomBox_ = new QComboBox(this);
    zoomBox_->setObjectName(QStringLiteral("cboZoom"));
    for (int z : kZooms)
        zoomBox_->addItem(QStringLiteral("%1%").arg(z), z);
    // Entry 2 is 100%. It is chosen before the signal is connected, so setZoom() does not run in
    // the half-built window.
    zoomBox_->setCurrentIndex(2);
    QPushButton* print = button(QStringLiteral("cmdPrint"), QStringLiteral("&Print"), this);
    QPushButton* close = button(QStringLiteral("cmdClose"), QStringLiteral("&Close"), this);
    // The casts give the list one element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(first_), static_cast<QWidget*>(previous_), static_cast<QWidget*>(pageLabel_),
                       static_cast<QWidget*>(next_), static_cast<QWidget*>(last_), static_cast<QWidget*>(zoomBox_),
                       static_cast<QWidget*>(print), static_cast<QWidget*>(close)})
        bar->addWidget(w);
    bar->addStretch();

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("scrPage"));
    // Made without a parent because the scroll area takes ownership in setWidget().
    pageView_ = new QLabel;
    pageView_->setObjectName(QStringLiteral("imgPage"));
    scroll_->setWidget(pageView_);
    scroll_->setAlignment(Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(scroll_);

    connect(first_, &QPushButton::clicked, this, [this] { showPage(0); });
    connect(previous_, &QPushButton::clicked, this, [this] { showPage(page_ - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { showPage(page_ + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { showPage(pageCount() - 1); });
    connect(zoomBox_, &QComboBox::currentIndexChanged, this, [this](int i) { setZoom(zoomBox_->itemData(i).toInt()); });
    connect(print, &QPushButton::clicked, this, &ReportPreview::printReport);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    render();
}

void ReportPreview::showPage(int page)
{
    // With 5 pages, page 5 becomes 4 and -1 becomes 0. The inner max keeps the upper bound from
    // falling below 0 when the document has no pages.
    const int p = std::clamp(page, 0, std::max(0, pageCount() - 1));
    // The page already shown is not drawn again unless there is no image yet.
    if (p == page_ && !image_.isNull())
        return;
    page_ = p;
    render();
}

void ReportPreview::setZoom(int percent)
{
    zoom_ = std::clamp(percent, 10, 400);
    const int index = zoomBox_->findData(zoom_);
    // Changing the index calls setZoom() again through the signal; that call finds the index
    // already right, so it goes no deeper. A zoom missing from the list, such as 120, leaves the
    // box as it was.
    if (index >= 0 && index != zoomBox_->currentIndex())
        zoomBox_->setCurrentIndex(index);
    render();
}

void ReportPreview::printReport()
{
    QPrinter printer(QPrinter::HighResolution);
    ProgramPrinter::configureJob(printer);
    // Set after configureJob(), so the document's orientation is the one the dialog starts with.
    printer.setPageOrientation(doc_.orientation);
    // A print to file proposes the report's own file, which the dialog asks
    // before replacing.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setOutputFileName(ProgramPrinter::proposedPdf(doc_.title));
    if (!prompter().printerSetup(printer))
        return;
    // The format is tested again because the user can change printer or file in the dialog.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        ProgramPrinter::usedPdf(printer.outputFileName());
    const QString failure = ReportOutput::failureOf([&] { ReportRenderer::print(doc_, printer); });
    if (!failure.isEmpty())
        prompter().inform(failure, kProductTitle);
}

void ReportPreview::render()
{
    const int count = pageCount();
    pageLabel_->setText(count == 0 ? QString() : QStringLiteral("Page %1 of %2").arg(page_ + 1).arg(count));
    first_->setEnabled(page_ > 0);
    previous_->setEnabled(page_ > 0);
    next_->setEnabled(page_ + 1 < count);
    last_->setEnabled(page_ + 1 < count);
    // Without pages the label is empty and the buttons are disabled, and there is no page to draw.
    if (count == 0)
        return;
    // The zoom scales the resolution, so text is drawn afresh and not stretched: 150% gives 144
    // dots per inch.
    image_ = ReportRenderer::pageImage(doc_, page_, kScreenDpi * zoom_ / 100.0);
    pageView_->setPixmap(QPixmap::fromImage(image_));
    // The scroll area does not resize its widget by itself, so the label must take the size of the
    // image for the scroll bars to fit.
    pageView_->resize(image_.size());
}
