#pragma once

#include "screens/common/PageSpec.h"

#include <QHash>
#include <QWidget>

class NumericBox;
class QLineEdit;
class QScrollBar;
class clsGlobalParam;

// An entry page: a viewport (picParent) with two scroll bars over a surface
// (picChild) that holds the page's labels and numeric boxes, laid out from a
// page description at 15 twips to a pixel. Two focus stops tell the host when
// the focus enters the page and when it runs past the last box. The host binds
// the boxes to its recordset by their names ("txt" + column).
class EntryPage : public QWidget {
    Q_OBJECT
public:
    explicit EntryPage(PageSpec spec, QWidget* parent = nullptr);

    const PageSpec& spec() const { return spec_; }

    // Closes every tagged control, opens those whose Tag names a grade of
    // the span; pages with rules of their own add them after this.
    virtual void SetLEAType(clsGlobalParam& param);

    // The column's value, and writing one that raises no PropChanged.
    double value(const QString& column) const;
    void setValue(const QString& column, double v);
    NumericBox* box(const QString& column) const;
    const std::vector<NumericBox*>& boxes() const { return boxes_; }

    // The shared residence keys as decimal text.
    QString RES_COUNTY_ID() const;
    QString RES_SCHOOL_DISTRICT_ID() const;

    QWidget* picParent() const { return picParent_; }
    QWidget* picChild() const { return picChild_; }
    QScrollBar* HScroll1() const { return hScroll_; }
    QScrollBar* VScroll1() const { return vScroll_; }
    QLineEdit* entryStop() const { return entryStop_; }
    QLineEdit* endStop() const { return endStop_; }

    // Moves the surface so that the box's top and left lie in view.
    void scrollIntoView(const QWidget* box);

signals:
    void Change();
    void OnReachEnd();
    void OnEnter();
    void PropChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void ResizeIt();
    void boxChanged();
    void pinBars();

    PageSpec spec_;
    QWidget* picParent_ = nullptr;
    QWidget* picChild_ = nullptr;
    QWidget* picDummy_ = nullptr;
    QScrollBar* hScroll_ = nullptr;
    QScrollBar* vScroll_ = nullptr;
    QLineEdit* entryStop_ = nullptr;
    QLineEdit* endStop_ = nullptr;
    std::vector<NumericBox*> boxes_;
    QHash<QString, NumericBox*> byColumn_;
    bool bLetting = false;
};
