#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;
class QTabBar;
class QToolButton;

// The page selector at the top of an entry window with pages. The host
// registers its pages (caption and page-control name); the selector offers
// them as tabs or as a drop-down list, shows the chosen page control of the
// host window, hides the others and moves the focus into the chosen page.
// Every choice raises TabClick; hosts answer it by focusing the selector.
class ctlTabCombo : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxPages = 101;

    explicit ctlTabCombo(QWidget* parent = nullptr);

    QWidget* ParentForm() const { return parentForm_; }
    void setParentForm(QWidget* aForm) { parentForm_ = aForm; }
    void AddItem(const QString& strName, const QString& StrCtl);
    void NextControl();
    int CurrentIndex() const { return currentIndex_ < 1 ? 1 : currentIndex_; }
    int TabNumber() const;
    void cboCTL_Enable() { setEnabled(true); }
    void cboCTL_Disable() { setEnabled(false); }

    // "Tab" or "Combo".
    const QString& mode() const { return mode_; }
    int pageCount() const { return int(controlNames_.size()); }

    QComboBox* list() const { return cboCtl_; }
    QTabBar* tabs() const { return tabCtl_; }
    QToolButton* listButton() const { return cmdCombo_; }
    QToolButton* tabButton() const { return cmdTab_; }

signals:
    void TabClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void VisibleCtl(const QString& which);
    void cboCtl_Click();
    void tabCtl_Click();
    void cmdCombo_Click();
    void cmdTab_Click();
    void setMode(const QString& mode);

    QWidget* parentForm_ = nullptr;
    QStringList controlNames_;
    QString mode_;
    int currentIndex_ = 0;
    QComboBox* cboCtl_;
    QTabBar* tabCtl_;
    QToolButton* cmdTab_;
    QToolButton* cmdCombo_;
};
