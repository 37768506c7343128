#pragma once

#include "printing/ReportDocument.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

// The preview window of a report: one page at a time, page buttons, a zoom
// choice, and printing on a printer chosen in the printer dialog.
class ReportPreview : public QDialog {
    Q_OBJECT
public:
    explicit ReportPreview(ReportDocument document, QWidget* parent = nullptr);

    int currentPage() const { return page_; } // 0-based
    int pageCount() const { return doc_.pageCount(); }
    int zoom() const { return zoom_; }        // percent
    void showPage(int page);
    void setZoom(int percent);
    void printReport();
    const QImage& pageImage() const { return image_; }

private:
    void render();

    ReportDocument doc_;
    int page_ = 0;
    int zoom_ = 100;
    QImage image_;
    QPushButton* first_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* last_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QComboBox* zoomBox_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QLabel* pageView_ = nullptr;
};
