#pragma once

#include "screens/common/EntryHost.h"

#include <QDialog>
#include <memory>

class QLineEdit;
class QMenuBar;
class QPushButton;
class RowBar;
class ctlTabCombo;

// The window of an entry screen with pages: the menus, the page selector,
// the pages and the bottom button bar. It lays out, forwards the pages'
// events and hands every command to its EntryHost.
class EntryHostWindow : public QDialog {
    Q_OBJECT
public:
    // copyOf: the parameter object the screen copies, the program-wide one when null.
    explicit EntryHostWindow(const ScreenDescription& description, QWidget* parent = nullptr,
                             const clsGlobalParam* copyOf = nullptr);
    ~EntryHostWindow() override;

    EntryHost& host() { return *host_; }
    ctlTabCombo* selector() const { return ctlTabCombo1_; }
    EntryPage* page(int index) const { return host_->pages().at(size_t(index)); }
    EntryPage* currentPage() const;
    // "FY 2003-04 \ P-2 ..." as the window shows it, the school's name last when asked.
    static QString captionOf(const clsGlobalParam& p, bool withSchool = false);

    void showHelp();
    // The row bar of a screen of several rows (null otherwise).
    QPushButton* button(const QString& name) const;
    QLineEdit* positionBox() const { return Text2_; }
    void AddNew();

protected:
    // A button of the screen's own on the button bar, at a left edge in twips.
    QPushButton* addBarButton(const QString& name, const QString& caption, int left, int width);
    // Pixels kept free between the page selector and the pages.
    void setRoomAbovePages(int pixels) { roomAbovePages_ = pixels; }
    int pagesTop() const;

    // Whether the page passes the focus on into its first box when the focus
    // enters it, and on to the next page when the focus leaves its last box;
    // a screen narrows either by the row in work.
    virtual bool entersPage(int /*index*/) { return true; }
    virtual bool leavesPage(int /*index*/) { return true; }

    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape takes the Close path, with its question.
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    void buildMenus(QWidget* bar, const ScreenDescription& description);
    void buildFormMenus(QMenuBar* bar, const ScreenDescription& description);
    void buildButtons(const ScreenDescription& description);
    void buildRowBar(QWidget* panel, int shift);
    void showCommands();
    void UseCtl();
    void pageEntered(int index);

    EntryHost* host_ = nullptr;
    ctlTabCombo* ctlTabCombo1_ = nullptr;
    QWidget* picFormheader_ = nullptr;
    QWidget* menuBar_ = nullptr;
    QLineEdit* Text2_ = nullptr;
    std::unique_ptr<RowBar> rowBar_;
    QAction* saveItem_ = nullptr;
    QAction* checkItem_ = nullptr;
    // The window was left for a message box: coming back is no activation.
    bool leftForMessage_ = false;
    int roomAbovePages_ = 0;
};
