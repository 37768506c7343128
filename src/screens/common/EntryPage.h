#pragma once

#include "framework/ScreenDescription.h"
#include "screens/common/PageSpec.h"

#include <QHash>
#include <QSet>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <memory>

class NumericBox;
class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QLabel;
class QLineEdit;
class QScrollBar;
class IdNameHeader;
class ResidenceHeader;
class clsGlobalParam;

// An entry page: a viewport (picParent) with two scroll bars over a surface
// (picChild) that holds the page's labels and boxes, laid out from the
// page's description at 15 twips to a pixel. Two focus stops tell the host
// when the focus enters the page and when it runs past the last box. Each box
// (a numeric box, a check box, a date, a one-line text box, a list or a
// multi-line text box, by its cell's kind) edits one column, and a shown text shows one; the host fills the
// boxes with showValues and hears the user's edits through edited. Captions wrap in their columns and boxes are
// as wide as their largest value: rows and columns grow to fit, measured with
// the page's fonts. The page's focus goes to its entry stop; the mouse wheel
// anywhere over the page scrolls it.
class EntryPage : public QWidget {
    Q_OBJECT
public:
    EntryPage(const ScreenPage& page, const LineGrid& grid, QWidget* parent = nullptr);
    ~EntryPage() override;

    // The page's layout as its texts need it.
    const PageSpec& spec() const { return spec_; }

    // With grade tags, closes every tagged box and opens those whose tag
    // names a grade of the param's span; then the page's rules close the
    // boxes they name for the LEA in work, and the fiscal-year tokens of the
    // captions become the param's years.
    void SetLEAType(clsGlobalParam& param);

    // The column's value, and writing one by code, which is no user's edit.
    double value(const QString& column) const;
    void setValue(const QString& column, double v);
    // Every box by code from the values by column; a null value shows as 0,
    // and a check box is ticked by 1 alone.
    void showValues(const std::function<QVariant(const QString& column)>& valueOf);
    NumericBox* box(const QString& column) const;
    QCheckBox* check(const QString& column) const;
    // The bound box of the column, whatever its kind; null for none.
    QWidget* boundCell(const QString& column) const;
    // The column's date or one-line text box, and its shown text; null for none.
    QLineEdit* text(const QString& column) const;
    QLabel* shown(const QString& column) const;
    // Every numeric box, placeholders included, in tab order.
    const std::vector<NumericBox*>& boxes() const { return boxes_; }
    bool hasOpenBox() const;

    // The shared residence keys as decimal text.
    QString RES_COUNTY_ID() const;
    QString RES_SCHOOL_DISTRICT_ID() const;
    // The residence of the row on view in the page's header (a page without
    // one ignores it): the numbers as decimal text, or empty text for none.
    void showResidence(const QString& county, const QString& district, int year);
    ResidenceHeader* residenceHeader() const { return residence_.get(); }
    // The ids of the row on view in the page's id-and-name header (a page
    // without one ignores them), from the row's keys by column.
    void showIdentity(const std::function<QVariant(const QString& key)>& keyOf, int year);
    IdNameHeader* identityHeader() const { return identity_.get(); }

    QWidget* picParent() const { return picParent_; }
    QWidget* picChild() const { return picChild_; }
    QScrollBar* HScroll1() const { return hScroll_; }
    QScrollBar* VScroll1() const { return vScroll_; }
    QLineEdit* entryStop() const { return entryStop_; }
    QLineEdit* endStop() const { return endStop_; }

    // The page's width that shows its surface whole beside the vertical bar.
    int widthShowingAll() const;

    // Moves the surface so that the box's top and left lie in view.
    void scrollIntoView(const QWidget* box);

signals:
    void Change();
    void OnReachEnd();
    void OnEnter();
    void PropChanged();
    // A user's edit of a box: a number, 1 or 0 for a check box, the text
    // of a text box, the masked text of a date box.
    void edited(const QString& column, const QVariant& value);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void fitToTexts();
    void ResizeIt();
    // A bound box's tag, focus-to-top mark, enabled state and event filter.
    void bindCell(QWidget* cell, const PageBox& b);
    QComboBox* listBox(const PageBox& b);
    QPlainTextEdit* noteBox(const PageBox& b);
    void focusFirstOpenCell();
    QLabel* shownText(const PageBox& b);
    QLineEdit* textBox(const PageBox& b);
    void boxChanged(const QString& column, const QVariant& value);
    void pinBars();

    PageSpec base_; // as described
    PageSpec spec_;
    std::vector<BoxRule> rules_;
    QWidget* picParent_ = nullptr;
    QWidget* picChild_ = nullptr;
    QWidget* picDummy_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    QLineEdit* entryStop_ = nullptr;
    QLineEdit* endStop_ = nullptr;
    std::vector<QLabel*> labels_; // in the order of PageSpec::labels
    std::vector<QWidget*> cells_; // every box, in the order of PageSpec::boxes
    std::vector<NumericBox*> boxes_;
    std::unique_ptr<ResidenceHeader> residence_;
    std::unique_ptr<IdNameHeader> identity_;
    QHash<QString, NumericBox*> byColumn_;
    QHash<QString, QCheckBox*> checks_; // by column
    QHash<QString, QLineEdit*> texts_;  // date and one-line text boxes, by column
    QHash<QString, QLabel*> shown_;     // shown texts, by column
    QHash<QString, QComboBox*> lists_;  // lists, by column
    QHash<QString, QPlainTextEdit*> notes_; // multi-line text boxes, by column
    QHash<const QWidget*, QString> tags_; // the bound boxes' tags
    QSet<const QWidget*> toTop_;
    // Set while code writes into the boxes; cleared when the write returns.
    bool settingByCode_ = false;
};
