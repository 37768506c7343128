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
// events and hands every command to its EntryHost. A form of several tables
// adds screens of rows of their own (each with its EntryHost and pages) among
// its pages; their pages share a second bar, picFormheader2, with the row bar
// and their own Save, Check/Save, Cancel and Close.
class EntryHostWindow : public QDialog {
    Q_OBJECT
public:
    // The pages of a screen of rows stand in the selector before the form's page of index `before`.
    struct RowScreen {
        const ScreenDescription* description = nullptr;
        int before = 0;
    };
    // copyOf: the parameter object the screen copies, the program-wide one when null.
    explicit EntryHostWindow(const ScreenDescription& description, QWidget* parent = nullptr,
                             const clsGlobalParam* copyOf = nullptr, std::vector<RowScreen> rowScreens = {});
    ~EntryHostWindow() override;

    EntryHost& host() { return *host_; }
    const EntryHost& host() const { return *host_; }
    ctlTabCombo* selector() const { return ctlTabCombo1_; }
    // The page of the selector's index (0 the first) and the host it belongs to.
    EntryPage* page(int index) const { return tabs_.at(size_t(index)).page; }
    EntryHost* hostOf(int index) const { return tabs_.at(size_t(index)).host; }
    EntryPage* currentPage() const;
    EntryHost* currentHost() const;
    // The host of each screen of rows, in the order given.
    EntryHost& rowHost(size_t index) { return *rowHosts_.at(index); }
    const EntryHost& rowHost(size_t index) const { return *rowHosts_.at(index); }
    // "FY 2003-04 \ P-2 ..." as the window shows it, the school's name last when asked.
    static QString captionOf(const clsGlobalParam& p, bool withSchool = false);

    void showHelp();
    // The row bar of a screen of several rows (null otherwise).
    QPushButton* button(const QString& name) const;
    QLineEdit* positionBox() const { return Text2_; }
    void AddNew();
    // The second bar, of the screens of rows (null without any).
    QWidget* secondBar() const { return picFormheader2_; }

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
    // Whether the page selector takes input now; by default it follows the
    // row bar of a screen of several rows and is left as it is otherwise.
    virtual bool selectorOpen() const;
    // A page was chosen in the selector (0 the first), after the bars follow it.
    virtual void pageChosen(int /*index*/) {}
    // Check/Save of the second bar for the host of the page in front.
    virtual void checkRows(EntryHost& rows) { rows.Save(true); }
    // The button bars and the selector follow the hosts' rows and edits.
    void showCommands();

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
    void buildSecondBar(const ScreenDescription& description);
    void showBars();
    void UseCtl();
    void pageEntered(int index);

    struct Tab {
        EntryHost* host = nullptr;
        EntryPage* page = nullptr;
        const ScreenPage* described = nullptr;
    };
    EntryHost* host_ = nullptr;
    std::vector<EntryHost*> rowHosts_;
    std::vector<Tab> tabs_; // in the selector's order
    QWidget* picFormheader2_ = nullptr;
    std::unique_ptr<RowBar> rowBar2_;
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
