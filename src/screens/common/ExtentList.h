#pragma once

#include <QListWidget>
#include <vector>

// A list whose horizontal scroll range is an extent it is given, as a
// Windows list box's is, rather than the width of its items: the extent
// stays until it is set again, also when items come and go.
class ExtentList : public QListWidget {
    Q_OBJECT
public:
    explicit ExtentList(QWidget* parent = nullptr);

    // The extent in twips for texts of these widths in twips, in list order:
    // the first text's width, or the widest later one's plus 100 twips.
    static int extentTwips(const std::vector<double>& textWidths);

    // Sets the extent from the items' texts in the list's font.
    void setExtentFromItems();
    int horizontalExtent() const { return extent_; } // pixels

protected:
    void updateGeometries() override;

private:
    int extent_ = 0;
};
