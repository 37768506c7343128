#pragma once

#include <QString>
#include <vector>

// An entry page described as data: its scrolled surface, its labels and its
// numeric boxes, laid out in twips as the form places them.
struct PageLabel {
    QString name;    // the label array: lblFields, lblFields1, lblFieldsH, ...
    QString caption;
    QString toolTip;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 300;
    bool bold = false;
    bool centred = false;
};

struct PageBox {
    QString column;  // the box is "txt" + column and binds to that column
    QString tag;     // grade codes that open it, "disabled", or empty
    QString toolTip;
    int left = 0;
    int top = 0;
    int decimals = 2; // 2 for ADA, 0 for hours and counts
    // Boxes with a Tag naming grades start open; "disabled" and untagged ones start closed.
    bool startsEnabled() const { return !tag.isEmpty() && !tag.contains(QStringLiteral("disabled")); }
};

struct PageSpec {
    QString className; // ctlATT_SD_1
    int surfaceWidth = 10800;
    int surfaceHeight = 0;
    std::vector<PageLabel> labels;
    std::vector<PageBox> boxes; // in tab order

    const PageBox* box(const QString& column) const;
};

// Builds a page of two box columns (elementary at 6820, high school at 8440)
// line by line; the boxes take the tab order elementary column first.
class PageSpecBuilder {
public:
    PageSpecBuilder(QString className, int surfaceHeight);

    struct Side {
        QString column;
        QString tag;
        QString toolTip;
    };
    struct Line {
        QString code;
        QString caption;
        QString captionTip;
        int top = 0;
        Side elementary;
        Side high;
        int decimals = 2;
        int captionHeight = 300;
        int shift = 0; // twips the line code and boxes stand further right
    };

    PageSpecBuilder& columnHeadings();
    PageSpecBuilder& heading(const QString& caption, int top, int left = 180, int width = 8000,
                             const QString& toolTip = {}, int height = 300);
    PageSpecBuilder& line(const Line& l);
    PageSpec build() const;

private:
    PageSpec spec_;
    std::vector<PageBox> high_;
};
