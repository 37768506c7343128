#pragma once

#include "screens/common/EntryHost.h"

#include <QDialog>

class QPushButton;
class ctlTabCombo;

// The window of an entry screen with pages: the menus, the page selector,
// the pages and the bottom button bar. It lays out, forwards the pages'
// events and hands every command to its EntryHost.
class EntryHostWindow : public QDialog {
    Q_OBJECT
public:
    explicit EntryHostWindow(const ScreenDescription& description, QWidget* parent = nullptr);

    EntryHost& host() { return *host_; }
    ctlTabCombo* selector() const { return ctlTabCombo1_; }
    EntryPage* page(int index) const { return host_->pages().at(size_t(index)); }
    EntryPage* currentPage() const;
    // "FY 2003-04 \ P-2 ..." as the window shows it, the school's name last when asked.
    static QString captionOf(const clsGlobalParam& p, bool withSchool = false);

    void showHelp();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus(QWidget* bar, const ScreenDescription& description);
    void buildButtons(const ScreenDescription& description);
    void UseCtl();
    void pageEntered(int index);

    EntryHost* host_ = nullptr;
    ctlTabCombo* ctlTabCombo1_ = nullptr;
    QWidget* picFormheader_ = nullptr;
    QWidget* menuBar_ = nullptr;
};
