#pragma once

#include "printing/ReportControl.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

// A report laid out on pages: every text line, rule and box at its place on
// its page, in twips from the paper's top left corner. The printer, the PDF
// file and the preview all draw from it.
class ReportDocument {
public:
    struct Item {
        enum class Kind { Text, Rule, Box };
        Kind kind = Kind::Text;
        QRectF rect;
        QString text;
        ReportFont font;
        Qt::Alignment alignment = Qt::AlignLeft;
        bool filled = false;
    };
    struct Page {
        std::vector<Item> items;
    };

    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    int pageWidth = 0;  // twips
    int pageHeight = 0; // twips
    QString title;
    std::vector<Page> pages;

    int pageCount() const { return int(pages.size()); }
    // The text lines of one page, top to bottom (left to right within a line).
    QStringList pageText(int page) const;

    // The font a report control prints in: no shaping, no hinting, so text
    // measures and extracts the same on every device.
    static QFont qfont(const ReportFont& font);
    // The font's metrics in twips (measured at 1440 dots per inch).
    static QFontMetricsF metrics(const ReportFont& font);

    // Where the text lines do not fit, one description per fault: a line wider
    // than its box, a line outside the paper, two lines that overprint each
    // other, a rule through a line. Empty when every line stands clear.
    QStringList layoutFaults() const;
};
