/*
 * Builds the window of an entry screen around a main EntryHost and one more EntryHost for each row
 * screen given. The constructor makes pages, bars and menus, joins the pages of all hosts into one
 * list of tabs, connects the signals, and loads the hosts once the window has its size. From then
 * on the first bar serves the main host and the second bar the row screen whose page is on show.
 * Each rowsChanged leads to showCommands(), which opens or closes the commands, and closing asks
 * the current host first.
 */
#include "screens/common/EntryHostWindow.h"

#include "app/ControlRoutines.h"
#include "app/ProgramPrinter.h"
#include "app/frmWait.h"
#include "app/modWinHelp.h"
#include "entryform/RowCommands.h"
#include "framework/FormNotes.h"
#include "framework/ctlTabCombo.h"
#include "platform/MenuKeysFirst.h"
#include "platform/Twips.h"
#include "platform/WindowTitle.h"
#include "screens/common/EntryPage.h"
#include "screens/common/HostLayout.h"
#include "screens/common/RowBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

QAction* addItem(QMenu* menu, const char* name, const QString& caption, const QKeySequence& key)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    return a;
}

// A button of a bar: its name, caption, left edge in twips, action, and
// whether it runs the edit check (closed on a screen without one).
struct BarButton {
    const char* name;
    const char* caption;
    int left;
    std::function<void()> action;
    bool checks = false;
};

QPushButton* barButton(QWidget* panel, const QString& name, const QString& caption, int left, int width = 1152)
{
    auto* button = new QPushButton(caption, panel);
    button->setObjectName(name);
    button->setGeometry(twipsToPixels(left), twipsToPixels(60), twipsToPixels(width), twipsToPixels(312));
    // Push buttons in a QDialog are auto-default, so Enter in a box could press one of these; this
    // turns that off.
    button->setAutoDefault(false);
    return button;
}

// The button on the panel, its action run in the window's context.
void addButton(QWidget* panel, QWidget* window, const BarButton& b, bool editCheck)
{
    QPushButton* button = barButton(panel, QString::fromLatin1(b.name), QString::fromLatin1(b.caption), b.left);
    // Only a button that checks depends on editCheck: with editCheck false, Save is open and
    // Check/Save closed.
    button->setEnabled(editCheck || !b.checks);
    QObject::connect(button, &QPushButton::clicked, window, b.action);
}

} // namespace

EntryHostWindow::EntryHostWindow(const ScreenDescription& description, QWidget* parent, const clsGlobalParam* copyOf,
                                 std::vector<RowScreen> rowScreens)
    : QDialog(parent)
{
    setObjectName(description.windowName);
    setModal(true);
    setSizeGripEnabled(!description.fixedBorder);
    new MenuKeysFirst(this);

    ctlTabCombo1_ = new ctlTabCombo(this);
    ctlTabCombo1_->setObjectName(QStringLiteral("ctlTabCombo1"));
    // Makes the pages of one description in its order, hidden and owned by the window; UseCtl()
    // shows the first one.
    const auto pagesOf = [this](const ScreenDescription& d) {
        std::vector<EntryPage*> pages;
        for (const ScreenPage& p : d.pages) {
            auto* page = new EntryPage(p, d.grid, this);
            page->setObjectName(p.control);
            page->setVisible(false);
            pages.push_back(page);
        }
        return pages;
    };
    std::vector<EntryPage*> pages = pagesOf(description);
    // The actions of buttons and menus read host_ when they are triggered, so both can be built
    // before the host exists.
    buildButtons(description);
    auto* bar = new QMenuBar(this);
    buildMenus(bar, description);
    menuBar_ = bar;

    host_ = new EntryHost(description, pages, this);
    // With two main pages and a row screen whose before is 1, the tabs run main page 0, the row
    // screen's pages, main page 1. before has to be the index of a main page for the row screen to
    // get its tabs.
    for (size_t i = 0; i < pages.size(); ++i) {
        // The pages of the screens of rows that stand before this one.
        for (const RowScreen& r : rowScreens)
            if (size_t(r.before) == i) {
                auto* rows = new EntryHost(*r.description, pagesOf(*r.description), this);
                rowHosts_.push_back(rows);
                // A tab points into the host's own copy of the description, not into the
                // constructor's argument, so the pointer stays good for as long as the host does.
                for (size_t k = 0; k < rows->pages().size(); ++k)
                    tabs_.push_back({rows, rows->pages()[k], &rows->description().pages[k]});
            }
        tabs_.push_back({host_, pages[i], &host_->description().pages[i]});
    }
    if (!rowHosts_.empty())
        buildSecondBar(description);
    // The list is copied into each countsChanged handler below, because this local is gone when
    // the constructor ends.
    std::vector<EntryHost*> hosts{host_};
    hosts.insert(hosts.end(), rowHosts_.begin(), rowHosts_.end());
    for (EntryHost* h : hosts) {
        h->setBusyWidget(this);
        connect(h, &EntryHost::rowsChanged, this, &EntryHostWindow::showCommands);
        // One status row for the form: every screen of it writes the counts recorded last.
        connect(h, &EntryHost::countsChanged, this, [h, hosts] {
            for (EntryHost* other : hosts)
                if (other != h)
                    other->takeCounts(h->GParam);
        });
    }
    for (int i = 0; i < int(tabs_.size()); ++i) {
        EntryPage* p = page(i);
        connect(p, &EntryPage::OnEnter, this, [this, i] { pageEntered(i); });
        // Running off the end of a page turns to the next one only where leavesPage() agrees.
        connect(p, &EntryPage::OnReachEnd, this, [this, i] {
            if (leavesPage(i))
                ctlTabCombo1_->NextControl();
        });
    }
    // The bar is switched before pageChosen() runs, so that call already finds the commands of the
    // new page's host. The selector counts its pages from 1, the tabs from 0.
    connect(ctlTabCombo1_, &ctlTabCombo::TabClick, this, [this] {
        ctlTabCombo1_->setFocus();
        showBars();
        pageChosen(ctlTabCombo1_->CurrentIndex() - 1);
    });

    // Wider than designed where the fonts make a page wider than its design.
    int width = description.windowWidth;
    for (const Tab& t : tabs_)
        width = std::max(width, t.page->widthShowingAll() + 1);
    resize(width, description.windowHeight);
    // Done after the resize, so that the fixed size includes any widening for the fonts.
    if (description.fixedBorder)
        setFixedSize(size());
    for (EntryHost* rows : rowHosts_)
        rows->load(copyOf);
    // The caption below is made from the main host's GParam, which is filled here.
    host_->load(copyOf);
    setWindowTitle(description.fixedCaption.isEmpty() ? captionOf(host_->GParam, description.captionWithSchool)
                                                      : description.fixedCaption);
    WindowTitle::widen(*this);
    ShowWaitMsg(QString());
    // The selector gets its entries here; showBars() needs them to tell which host's page is on
    // show.
    UseCtl();
    showBars();
    // load() showed the row before the selector had its entries, so the row is shown again now
    // that bars and pages are in place.
    host_->showRow();
    // Into the first page, whose entry stop moves on to its first box.
    page(0)->setFocus();
}

EntryHostWindow::~EntryHostWindow() = default;

QString EntryHostWindow::captionOf(const clsGlobalParam& p, bool withSchool)
{
    // An empty part is not skipped: the school, when asked for, is the sixth part whatever the
    // others hold.
    QStringList parts{p.FormDisplayName, p.FiscalYearText, p.PeriodText, p.CountyName, p.DistrictName};
    if (withSchool)
        parts << p.SchoolName;
    return parts.join(QStringLiteral(" \\ "));
}

void EntryHostWindow::buildButtons(const ScreenDescription& description)
{
    picFormheader_ = new QWidget(this);
    picFormheader_->setObjectName(QStringLiteral("picFormheader"));
    picFormheader_->setFixedSize(twipsToPixels(description.barWidth), twipsToPixels(495));
    auto* picControl = new QWidget(picFormheader_);
    picControl->setObjectName(QStringLiteral("picControl"));
    picControl->setGeometry(0, 0, twipsToPixels(description.barPanelWidth), twipsToPixels(432));
    // Five left edges in twips are needed, in the order of the buttons, even where a button is
    // left out below; at() throws on a shorter list.
    const std::vector<int>& lefts = description.buttonLefts;
    const BarButton buttons[] = {
        {"cmdRecalculate", "&Save", lefts.at(0), [this] { host_->Save(false); }},
        {"cmdEditCheck", "Chec&k/Save", lefts.at(1), [this] { host_->Save(true); }, true},
        {"cmdDelete", "&Delete", lefts.at(2), [this] { host_->Delete(); }},
        {"cmdCancel", "&Cancel", lefts.at(3), [this] { host_->Cancel(); }},
        {"cmdClose", "Clos&e", lefts.at(4), [this] { close(); }},
    };
    const bool severalRows = !description.oneRowPerLea();
    for (const BarButton& b : buttons) {
        // A screen of several rows has its Delete on the row bar; a window of its own has no Check/Save.
        if ((severalRows && QLatin1String(b.name) == QLatin1String("cmdDelete")) ||
            (!description.fixedCaption.isEmpty() && QLatin1String(b.name) == QLatin1String("cmdEditCheck")))
            continue;
        addButton(picControl, this, b, description.editCheck);
    }
    if (severalRows)
        buildRowBar(picControl, description.rowBarLeft);
}

QPushButton* EntryHostWindow::addBarButton(const QString& name, const QString& caption, int left, int width)
{
    // The panel is looked up on the first bar only, so the button goes there whichever bar is
    // showing.
    auto* panel = picFormheader_->findChild<QWidget*>(QStringLiteral("picControl"));
    QPushButton* button = barButton(panel, name, caption, left, width);
    // First of the bar in the tab order.
    if (QPushButton* first = panel->findChild<QPushButton*>(QStringLiteral("cmdRecalculate")))
        setTabOrder(first->previousInFocusChain(), button);
    return button;
}

void EntryHostWindow::buildRowBar(QWidget* panel, int shift)
{
    RowBar::Actions actions;
    actions.move = [this](RowSet::Move move) { host_->Move(move); };
    // Add New goes through the window, which also turns to the new row's page; moving and deleting
    // go straight to the host.
    actions.addNew = [this] { AddNew(); };
    actions.remove = [this] { host_->Delete(); };
    rowBar_ = std::make_unique<RowBar>(panel, shift, actions);
    Text2_ = rowBar_->positionBox();
}

void EntryHostWindow::buildSecondBar(const ScreenDescription& description)
{
    picFormheader2_ = new QWidget(this);
    picFormheader2_->setObjectName(QStringLiteral("picFormheader2"));
    picFormheader2_->setFixedSize(twipsToPixels(10200), twipsToPixels(495));
    auto* panel = new QWidget(picFormheader2_);
    panel->setObjectName(QStringLiteral("Picture2"));
    panel->setGeometry(0, 0, twipsToPixels(10140), twipsToPixels(432));
    RowBar::Actions actions;
    // The host is looked up at each click, so this one bar can serve several row screens,
    // depending on the page on show.
    actions.move = [this](RowSet::Move move) { currentHost()->Move(move); };
    actions.addNew = [this] {
        currentHost()->AddNew();
        // The new row's boxes take the focus.
        if (currentHost()->core().adding())
            page(ctlTabCombo1_->CurrentIndex() - 1)->setFocus();
    };
    actions.remove = [this] { currentHost()->Delete(); };
    rowBar2_ = std::make_unique<RowBar>(panel, 120, actions, QStringLiteral("2"));
    // The names end in 2 because button() searches both bars by name alone and would otherwise
    // find the first bar's button.
    const BarButton buttons[] = {
        {"cmdRecalculate2", "&Save", 4320, [this] { currentHost()->Save(false); }},
        {"cmdEditCheck2", "Chec&k/Save", 5520, [this] { checkRows(*currentHost()); }, true},
        {"cmdCancel2", "&Cancel", 6720, [this] { currentHost()->Cancel(); }},
        {"cmdClose2", "Clos&e", 7920, [this] { close(); }},
    };
    for (const BarButton& b : buttons)
        addButton(panel, this, b, description.editCheck);
    picFormheader2_->setVisible(false);
}

void EntryHostWindow::showBars()
{
    // Without row screens there is no second bar, and the first simply stays up.
    if (!picFormheader2_)
        return;
    const bool rows = currentHost() != host_;
    picFormheader_->setVisible(!rows);
    picFormheader2_->setVisible(rows);
    (rows ? picFormheader2_ : picFormheader_)->raise();
    showCommands();
}

int EntryHostWindow::pagesTop() const
{
    return ctlTabCombo1_->y() + ctlTabCombo1_->height() + roomAbovePages_;
}

QPushButton* EntryHostWindow::button(const QString& name) const
{
    // The first bar is searched before the second. A name on neither gives null, so callers must
    // test the result for buttons that a screen may lack.
    if (QPushButton* b = picFormheader_->findChild<QPushButton*>(name))
        return b;
    return picFormheader2_ ? picFormheader2_->findChild<QPushButton*>(name) : nullptr;
}

void EntryHostWindow::AddNew()
{
    host_->AddNew();
    // The new row starts on the first page, or on the one its keys enter.
    const auto& pageOf = host_->description().rows.pageOfNewRow;
    // The hook counts pages from 0 and the selector from 1, so a hook answer of 2 means selector
    // page 3. Without a hook the new row starts on page 1.
    const int first = host_->core().adding() && pageOf ? pageOf(host_->core().rows().newKeys()) + 1 : 1;
    // Steps forward until the page is reached, at most once for each page, so a page the selector
    // does not get to cannot keep the loop running. If no row is being added, the page on show
    // stays.
    for (int i = 0; host_->core().adding() && ctlTabCombo1_->CurrentIndex() != first && i < ctlTabCombo1_->pageCount(); ++i)
        ctlTabCombo1_->NextControl();
}

// isEnabled() would also be false while a BusyBracket holds the whole window; showCommands() could
// then close the selector and leave it closed afterwards.
bool EntryHostWindow::selectorOpen() const
{
    // Its own setting, whatever a busy window around it says.
    if (!Text2_)
        return !ctlTabCombo1_->testAttribute(Qt::WA_ForceDisabled);
    return RowCommands::of(host_->core()).pages;
}

void EntryHostWindow::showCommands()
{
    // Text2_ is set only with a row bar. On a screen of one row per LEA the first bar's buttons
    // keep the state they were built with.
    if (Text2_) {
        const RowCommands c = RowCommands::of(host_->core());
        rowBar_->show(c);
        const std::pair<const char*, bool> states[] = {
            {"cmdRecalculate", c.save},
            {"cmdCancel", c.save},
            {"cmdEditCheck", c.save && host_->description().editCheck},
        };
        // A window with a fixed caption has no Check/Save button, hence the test of each lookup.
        for (const auto& [name, on] : states)
            if (QPushButton* b = button(QString::fromLatin1(name)))
                b->setEnabled(on);
        if (saveItem_)
            saveItem_->setEnabled(c.save);
        if (checkItem_)
            checkItem_->setEnabled(c.save && host_->description().editCheck);
    }
    EntryHost* rows = currentHost();
    // On a row screen's page its own core decides, and for the Save item this replaces what the
    // main host's rows set above.
    if (rowBar2_ && rows != host_) {
        const RowCommands c = RowCommands::of(rows->core());
        rowBar2_->show(c);
        // These three buttons are built together with the second bar, so the lookup needs no test
        // here.
        for (const char* name : {"cmdRecalculate2", "cmdCancel2", "cmdEditCheck2"})
            button(QString::fromLatin1(name))->setEnabled(c.save);
        if (saveItem_)
            saveItem_->setEnabled(c.save);
    } else if (rowBar2_ && saveItem_) {
        // Back on a main page, the Save item that a row screen may have closed is opened again.
        saveItem_->setEnabled(true);
    }
    if (selectorOpen())
        ctlTabCombo1_->cboCTL_Enable();
    else
        ctlTabCombo1_->cboCTL_Disable();
}

void EntryHostWindow::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Only a screen of several rows, which may ask for Add New, or one with an opening notice has
    // anything to tell on activation. The event can also come before host_ is set.
    if (event->type() != QEvent::ActivationChange || !host_ ||
        (!host_->severalRows() && host_->description().openingNotice.isEmpty() &&
         !host_->description().openingNoticeFor))
        return;
    if (!isActiveWindow()) {
        // Remembers that a message box took over. Coming back from it is no new activation;
        // otherwise the box that activated() opens could lead to the next one as soon as it is
        // closed.
        leftForMessage_ = qobject_cast<QMessageBox*>(QApplication::activeWindow()) != nullptr;
        return;
    }
    // Reads the flag and clears it in one step, so only the first return after a message box is
    // passed over.
    if (std::exchange(leftForMessage_, false))
        return;
    // Put off to the event loop, so that the message opens after the activation has been handled.
    // The window may have lost its activation by then, so that is tested again.
    QTimer::singleShot(0, this, [this] {
        if (isActiveWindow() && host_->activated())
            if (QPushButton* add = button(QStringLiteral("cmdAddNew")))
                add->setFocus();
    });
}

void EntryHostWindow::buildMenus(QWidget* barWidget, const ScreenDescription& description)
{
    auto* bar = static_cast<QMenuBar*>(barWidget);
    // A window with a fixed caption gets the Help menu alone. saveItem_ and checkItem_ are not set
    // then, which is why showCommands() tests them.
    if (description.fixedCaption.isEmpty())
        buildFormMenus(bar, description);
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(addItem(help, "mnuHelp_Help", QStringLiteral("&Help"), QKeySequence(Qt::Key_F1)), &QAction::triggered,
            this, [this] { showHelp(); });
}

void EntryHostWindow::buildFormMenus(QMenuBar* bar, const ScreenDescription& description)
{
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    saveItem_ = addItem(file, "mnuFile_Save", QStringLiteral("&Save"), QKeySequence(QStringLiteral("Ctrl+S")));
    // Save follows the page on show, while Check/Save, Print and Add Note in these menus work on
    // the main host.
    connect(saveItem_, &QAction::triggered, this, [this] { currentHost()->Save(false); });
    QAction* saveAndCheck =
        addItem(file, "mnuFile_SaveAndCheck", QStringLiteral("Chec&k/Save"), QKeySequence(QStringLiteral("Ctrl+K")));
    saveAndCheck->setEnabled(description.editCheck);
    checkItem_ = saveAndCheck;
    connect(saveAndCheck, &QAction::triggered, this, [this] { host_->Save(true); });
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    connect(addItem(file, "mnuFile_Print", QStringLiteral("&Print"), QKeySequence(QStringLiteral("Ctrl+P"))),
            &QAction::triggered, this, [this] { host_->Print(); });
    connect(addItem(file, "mnuPrinterSetup", QStringLiteral("Printer Set&up"), QKeySequence(QStringLiteral("Ctrl+U"))),
            &QAction::triggered, this, [] { ShowPrinterSetup(); });
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    connect(addItem(file, "mnuFile_Close", QStringLiteral("Clos&e"), QKeySequence(QStringLiteral("Ctrl+E"))),
            &QAction::triggered, this, [this] { close(); });
    QMenu* note = bar->addMenu(QStringLiteral("&Note"));
    note->setObjectName(QStringLiteral("mnuNote"));
    connect(addItem(note, "mnuNote_Add", QStringLiteral("Add &Note"), QKeySequence(QStringLiteral("Ctrl+N"))),
            &QAction::triggered, this, [this] { FormNotes::ShowFormNote(host_->GParam); });
}

void EntryHostWindow::UseCtl()
{
    ctlTabCombo1_->setParentForm(this);
    // The entries must go in by the order of tabs_, because the selector's index less one is used
    // as the index of the tab.
    for (const Tab& t : tabs_)
        ctlTabCombo1_->AddItem(t.described->caption, t.described->control);
    page(0)->setVisible(true);
}

EntryPage* EntryHostWindow::currentPage() const
{
    return page(ctlTabCombo1_->CurrentIndex() - 1);
}

EntryHost* EntryHostWindow::currentHost() const
{
    return hostOf(ctlTabCombo1_->CurrentIndex() - 1);
}

void EntryHostWindow::pageEntered(int index)
{
    if (tabs_[size_t(index)].described->entersOnlyBeyondGrade8) {
        const clsGlobalParam& g = gGlobal();
        // For a page marked this way, grades 0 to 8 leave the focus on the page, while 0 to 12
        // goes on to the boxes. A negative lower grade goes on as well, whatever the upper one is.
        if (g.GradeEditLow >= 0 && g.GradeEditHigh <= 8)
            return;
    }
    // A page with every box closed keeps the focus: Tab would carry it
    // through to another page.
    if (!entersPage(index) || !page(index)->hasOpenBox())
        return;
    MySendKeyFormOnce();
}

void EntryHostWindow::showHelp()
{
    const int index = ctlTabCombo1_->CurrentIndex();
    // An index outside 1 to the number of tabs means no page is chosen, and no help opens.
    if (index < 1 || index > int(tabs_.size()))
        return;
    const ScreenPage& page = *tabs_[size_t(index - 1)].described;
    const auto& topic = host_->description().helpTopic;
    // A helpTopic hook decides the topic from the page and the program-wide parameters; without
    // one the page's own number is used.
    ShowHelpSecondary(1, topic ? topic(page, gGlobal()) : page.helpContext);
}

void EntryHostWindow::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A resize that comes before the host is made has nothing to place yet.
    if (!host_)
        return;
    const QRect pages = layOutHost(*this, menuBar_, ctlTabCombo1_, picFormheader_, roomAbovePages_);
    // The second bar takes the first one's height on the window and is centred: a bar of 680
    // pixels in a window of 800 starts at 60.
    if (picFormheader2_)
        picFormheader2_->move((width() - picFormheader2_->width()) / 2, picFormheader_->y());
    for (const Tab& t : tabs_)
        t.page->setGeometry(pages);
    // The pages are laid out after they have their new geometry, those of the row screens
    // included.
    host_->layoutPages();
    for (EntryHost* rows : rowHosts_)
        rows->layoutPages();
}

void EntryHostWindow::reject()
{
    // Escape in a QDialog calls reject(), which would hide the window without a close event.
    // close() leads it through closeEvent(), and so through the save question.
    close();
}

void EntryHostWindow::closeEvent(QCloseEvent* event)
{
    // The main host is passed along because the correction prompt needs its rows and counts, even
    // when a row screen's page is on show.
    if (!currentHost()->closing(host_)) {
        event->ignore();
        return;
    }
    // Disabled first, so that the window takes no more input while Time_Process() runs.
    setEnabled(false);
    Time_Process();
    // The event is accepted here without calling QDialog's closeEvent(), which would call reject()
    // and so close() once more.
    event->accept();
}
