/*
 * Builds the main window and keeps its widgets in step with the model. Menu choices, buttons and
 * grid clicks go to the model or one of its handlers, mostly through handle, which catches errors
 * and then copies the model's state back to the widgets. The model's signals start the same
 * copying when it changes by itself. Widgets hold no state of their own that counts: what the
 * model says overwrites them. The syncing_ flag marks selection changes made by the program, so
 * that they are not taken for a move by the user.
 */
#include "mainwindow/frmMain.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "data/RecordsetModel.h"
#include "framework/FrameworkHooks.h"
#include "mainwindow/GridPress.h"
#include "mainwindow/MainWindowServices.h"
#include "mainwindow/MenuRules.h"
#include "mainwindow/MenuTree.h"
#include "platform/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QDate>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

namespace {

// Makes a read-only grid that selects one whole row at a time. A view does not own its model, so
// the model needs an owner of its own; the callers give it the main window as parent.
QTableView* makeGrid(QWidget* parent, const char* name, RecordsetModel* model)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The header sends sectionPressed and sectionClicked only while its sections are clickable,
    // and the row-selector handling rests on these signals.
    view->verticalHeader()->setSectionsClickable(true);
    // The record-selector strip that the row-selector clicks need.
    view->verticalHeader()->setMinimumWidth(twipsToPixels(240));
    return view;
}

// Status bar panel widths in twips, panel 1 to 5.
constexpr std::array<int, 5> kPanelWidths{4700, 2400, 2100, 1900, 1800};

// The panel widths were measured in another font: a panel grows so that its text is never cut.
void setPanelText(QLabel* panel, int twips, const QString& text)
{
    // The text is set first because sizeHint measures the label as it stands. If the given width
    // converts to 160 pixels and the text needs 190, the panel takes 190; a shorter text later
    // brings it back to 160.
    panel->setText(text);
    panel->setMinimumWidth(std::max(twipsToPixels(twips), panel->sizeHint().width()));
}
}

frmMain::frmMain(QWidget* parent) : QMainWindow(parent)
{
    setObjectName("frmMain");
    setWindowTitle(kProductTitle);
    // Menus and controls are built before the signals are connected, since the sync functions use
    // these widgets.
    buildMenus();
    buildControls();
    connect(&model_, &MainWindowModel::changed, this, &frmMain::syncControls);
    connect(&model_, &MainWindowModel::leaListReplaced, this, &frmMain::syncLeaGrid);
    connect(&model_, &MainWindowModel::formsListReplaced, this, &frmMain::syncFormsGrid);
    // The window is only hidden, so showShared can open the same instance again. While the flag is
    // set, closeEvent accepts a close without running Form_Unload a second time.
    connect(&model_, &MainWindowModel::unloaded, this, [this] {
        closingByModel_ = true;
        hide();
        closingByModel_ = false;
    });
    resize(twipsToPixels(12200), twipsToPixels(8310));
}

frmMain::~frmMain()
{
    // The restoreLeaRow hook holds a pointer to this window and must not outlive it. Only a window
    // that has bound the hooks resets them.
    if (hooksBound_)
        frameworkHooks() = FrameworkHooks();
}

void frmMain::showShared()
{
    // Created at the first call and kept for the rest of the run. Later calls reuse it, and open
    // loads the model afresh each time.
    static frmMain* instance = nullptr;
    if (!instance)
        instance = new frmMain;
    instance->open();
}

void frmMain::open()
{
    // The hooks are bound before the load, so they are in place for whatever the load sets off.
    bindFrameworkHooks();
    model_.Form_Load();
    show();
}

bool frmMain::handle(const QString& procedure, const std::function<void()>& handler)
{
    // The guard returns false when the handler failed, and the model then recovers before the
    // sync. The sync runs on both paths, so a window state changed halfway through a handler still
    // reaches the widgets. closeEvent uses the result to decide whether the window may close.
    const bool done = ErrorBox::guard(QStringLiteral("frmMain"), procedure, handler);
    if (!done)
        model_.recoverFromFailure();
    syncControls();
    return done;
}

void frmMain::bindFrameworkHooks()
{
    model_.bindFrameworkHooks();
    // Set after the model's own binding, so that this version is the one that stays. It adds what
    // the model cannot do: bring the window to the front and put the focus on the LEA grid.
    frameworkHooks().restoreLeaRow = [this] {
        model_.leas.restoreLeaRow();
        activateWindow();
        dgLEA_->setFocus();
    };
    hooksBound_ = true;
}

// Builds the menu bar in one pass over the flat tree. A parent must stand before its children in
// the list, because a child looks up its menu by the parent's name and would get a null pointer
// otherwise.
void frmMain::buildMenus()
{
    QHash<QString, QMenu*> menus;
    const auto& tree = mainMenuTree();
    for (const MenuEntry& e : tree) {
        // An entry is a submenu when some other entry names it as parent; the tree has no separate
        // mark for this. An entry without a parent becomes a menu on the bar even if it has no
        // items.
        const bool hasItems = std::any_of(tree.begin(), tree.end(), [&](const MenuEntry& c) { return c.parent == e.name; });
        QAction* action = nullptr;
        if (e.parent.isEmpty()) {
            QMenu* menu = menuBar()->addMenu(e.caption);
            menu->setObjectName(e.name);
            menus.insert(e.name, menu);
            action = menu->menuAction();
        } else if (e.caption == "-") {
            action = menus.value(e.parent)->addSeparator();
        } else if (hasItems) {
            QMenu* menu = menus.value(e.parent)->addMenu(e.caption);
            menu->setObjectName(e.name);
            menus.insert(e.name, menu);
            action = menu->menuAction();
        } else {
            action = menus.value(e.parent)->addAction(e.caption);
            // Qt toggles a checkable action by itself on a click. The sync at the end of handle
            // puts the mark back to what the model holds.
            action->setCheckable(MenuRules::checkable(e.name));
            if (!e.shortcut.isEmpty())
                action->setShortcut(QKeySequence(e.shortcut));
            // The name is copied into the lambda, which runs long after this loop.
            connect(action, &QAction::triggered, this, [this, name = e.name] { onMenu(name); });
        }
        action->setObjectName(e.name);
        // Separators and submenus are entered too, so syncControls can show and hide them by name
        // like any item.
        actions_.insert(e.name, action);
    }
}

// Places the widgets at fixed positions given in twips, then connects the grids. Later only
// resizeEvent changes the grids' sizes; the labels and buttons keep their places.
void frmMain::buildControls()
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    lblLeaList_ = new QLabel(QStringLiteral("LEA List"), central);
    lblLeaList_->setObjectName("lblLeaList");
    QFont bold = lblLeaList_->font();
    bold.setBold(true);
    lblLeaList_->setFont(bold);
    lblLeaList_->setGeometry(twipsToPixels(120), twipsToPixels(120), twipsToPixels(4935), twipsToPixels(255));

    auto* top = new QLabel(QStringLiteral("Click on the first column of any row to toggle the SELECTION"), central);
    top->setObjectName("lblTopCaption");
    top->setGeometry(twipsToPixels(240), twipsToPixels(840), twipsToPixels(11775), twipsToPixels(255));
    auto* entry = new QLabel(QStringLiteral("Entry Screens"), central);
    entry->setObjectName("lblEntryScreens");
    entry->setFont(bold);
    entry->setToolTip(QStringLiteral("Double click on the Screens names listed below to make changes"));
    entry->setGeometry(twipsToPixels(120), twipsToPixels(3840), std::max(twipsToPixels(1335), entry->sizeHint().width()), twipsToPixels(255));
    lblBottomCaption_ = new QLabel(QStringLiteral("You must select an LEA to activate the Entry Screens"), central);
    lblBottomCaption_->setObjectName("lblBottomCaption");
    lblBottomCaption_->setGeometry(twipsToPixels(1800), twipsToPixels(3840), twipsToPixels(9735), twipsToPixels(255));

    // Buttons 0 and 1 stand above the forms grid, 2 and 3 above the LEA grid. Even numbers select,
    // odd ones deselect: number 3 at {1440, 480} is Deselect All for the LEAs. The model receives
    // the same number, so the order here must match its meaning there.
    const std::array<std::array<int, 2>, 4> places{{{240, 4320}, {1440, 4320}, {240, 480}, {1440, 480}}};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QPushButton(i % 2 == 0 ? QStringLiteral("Select All") : QStringLiteral("Deselect All"), central);
        b->setObjectName(QStringLiteral("cmdSelection_%1").arg(i));
        b->setGeometry(twipsToPixels(places[size_t(i)][0]), twipsToPixels(places[size_t(i)][1]), twipsToPixels(1215), twipsToPixels(315));
        connect(b, &QPushButton::clicked, this,
                [this, i] { handle("cmdSelection_Click", [this, i] { model_.selection.cmdSelection_Click(i); }); });
        cmdSelection_[size_t(i)] = b;
    }

    // The formats are entered before any recordset is attached, so the first list shown already
    // uses them.
    leaModel_ = new RecordsetModel(this);
    const auto& formats = LeaList::leaFormats();
    for (auto f = formats.begin(); f != formats.end(); ++f)
        leaModel_->setColumnFormat(f.key(), f.value());
    dgLEA_ = makeGrid(central, "dgLEA", leaModel_);
    dgLEA_->setGeometry(twipsToPixels(240), twipsToPixels(1080), twipsToPixels(11595), twipsToPixels(2640));
    formsModel_ = new RecordsetModel(this);
    formsModel_->setColumnCaption("FORM_DISPLAY_NAME", QStringLiteral("ENTRY SCREEN NAME"));
    dgForms_ = makeGrid(central, "dgForms", formsModel_);
    dgForms_->setGeometry(twipsToPixels(240), twipsToPixels(4920), twipsToPixels(11535), twipsToPixels(2640));

    // The press hands the cell to the model first; clicked follows on release and carries no cell
    // of its own into dgLEA_Click.
    new GridPress(dgLEA_, [this](int row, int column) { model_.selection.dgLEA_MouseDown(row, column); });
    connect(dgLEA_, &QTableView::clicked, this, [this](const QModelIndex&) { handle("dgLEA_Click", [this] { model_.selection.dgLEA_Click(); }); });
    // A press on the row selector runs dgLEA_Click alone, which makes the row
    // current; the view's own row selection would move the LEA a second time.
    disconnect(dgLEA_->verticalHeader(), SIGNAL(sectionPressed(int)), dgLEA_, SLOT(selectRow(int)));
    // Column -1 stands for the row selector. The order matters: the press is noted, the row is
    // made current, and only then does the click run on it.
    connect(dgLEA_->verticalHeader(), &QHeaderView::sectionPressed, this, [this](int row) {
        handle("dgLEA_Click", [this, row] {
            model_.selection.dgLEA_MouseDown(row, -1);
            model_.leas.moveLEA(row);
            model_.selection.dgLEA_Click();
        });
    });
    // The selection model exists only once the view has its model, which makeGrid has set. Giving
    // the view another model would replace it and lose this connection.
    connect(dgLEA_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) {
                // Selections made by the sync functions are ignored here; without the flag they
                // would move the LEA again and start another sync.
                if (!syncing_ && current.isValid())
                    handle("dgLEA_RowColChange", [this, row = current.row()] { model_.leas.moveLEA(row); });
            });
    new GridPress(dgForms_, [this](int row, int column) { model_.forms.dgForms_MouseDown(row, column); });
    // In this grid the press and the click on the row selector arrive as two signals, so the cell
    // is noted here and the click runs from sectionClicked. The view's own row selection stays
    // connected, as no current-row handler depends on it.
    connect(dgForms_->verticalHeader(), &QHeaderView::sectionPressed, this, [this](int row) { model_.forms.dgForms_MouseDown(row, -1); });
    connect(dgForms_, &QTableView::clicked, this, [this](const QModelIndex&) { handle("dgForms_Click", [this] { formsClick_.dgForms_Click(); }); });
    connect(dgForms_->verticalHeader(), &QHeaderView::sectionClicked, this,
            [this](int) { handle("dgForms_Click", [this] { formsClick_.dgForms_Click(); }); });

    auto* bar = new QStatusBar(this);
    bar->setObjectName("StBarMain");
    setStatusBar(bar);
    // Each panel starts empty at its listed width and grows when a text needs more.
    for (size_t i = 0; i < panels_.size(); ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setObjectName(QStringLiteral("StBarMainPanel%1").arg(i + 1));
        setPanelText(panels_[i], kPanelWidths[i], {});
        bar->addWidget(panels_[i]);
    }
    // The fifth panel gets the date once, while the window is built. syncControls writes only the
    // first four, so the date stays.
    setPanelText(panels_[4], kPanelWidths[4], QDate::currentDate().toString(QStringLiteral("M/d/yyyy")));
}

void frmMain::onMenu(const QString& name)
{
    // Built once, at the first menu choice. The entries take the window as a parameter and capture
    // nothing, so the shared table holds no pointer to a particular window.
    static const QHash<QString, std::function<void(frmMain&)>> handlers = {
        {"mnuNew_Logout", [](frmMain& w) { w.model_.mnuNew_Logout_Click(); }},
        {"mnuNew_Exit", [](frmMain& w) { w.model_.Form_Unload(false); }},
        {"mnuPeriod_P1", [](frmMain& w) { w.model_.views.choosePeriod(PeriodKind::P1); }},
        {"mnuPeriod_P2", [](frmMain& w) { w.model_.views.choosePeriod(PeriodKind::P2); }},
        {"mnuPeriod_Annual", [](frmMain& w) { w.model_.views.choosePeriod(PeriodKind::Annual); }},
        {"mnu_PY_P2", [](frmMain& w) { w.model_.views.choosePeriod(PeriodKind::CorrectedP2); }},
        {"mnu_PY_Annual", [](frmMain& w) { w.model_.views.choosePeriod(PeriodKind::CorrectedAnnual); }},
        {"mnuLEA_COE_Attendance", [](frmMain& w) { w.model_.views.mnuLEA_COE_Attendance_Click(); }},
        {"mnuLEA_COE_Revenue", [](frmMain& w) { w.model_.views.mnuLEA_COE_Revenue_Click(); }},
        {"mnuLEA_SD_Attendance", [](frmMain& w) { w.model_.views.mnuLEA_SD_Attendance_Click(); }},
        {"mnuLEA_SD_Revenue", [](frmMain& w) { w.model_.views.mnuLEA_SD_Revenue_Click(); }},
        {"mnuLEA_Charter_Attendance", [](frmMain& w) { w.model_.views.mnuLEA_Charter_Attendance_Click(); }},
        {"mnuTAX_SD", [](frmMain& w) { w.model_.views.mnuTAX_SD_Click(); }},
        {"mnuSELPA", [](frmMain& w) { w.model_.views.mnuSelpa_Click(); }},
        {"mnuFY0", [](frmMain& w) { w.modes_.mnuFY_Click(0); }},
        {"mnuFY1", [](frmMain& w) { w.modes_.mnuFY_Click(1); }},
        {"mnuFY2", [](frmMain& w) { w.modes_.mnuFY_Click(2); }},
        {"mnuFY3", [](frmMain& w) { w.modes_.mnuFY_Click(3); }},
        {"mnuReconciliation", [](frmMain& w) { w.modes_.mnuReconciliation_Click(); }},
        {"mnuParam", [](frmMain& w) { w.modes_.mnuParam_Click(); }},
        {"mnuPreload", [](frmMain& w) { w.modes_.mnuPreload_Click(); }},
        {"mnuSelpaParams", [](frmMain& w) { w.modes_.mnuSelpaParams_Click(); }},
        {"mnuNew_ImportCertified", [](frmMain& w) { w.tools_.mnuNew_ImportCertified_Click(); }},
        {"mnuNew_ImportASCII", [](frmMain& w) { w.tools_.mnuNew_ImportASCII_Click(); }},
        {"mnuNew_ExportCertified", [](frmMain& w) { w.tools_.mnuNew_ExportCertified_Click(); }},
        {"mnuUploadCertifiedData", [](frmMain& w) { w.tools_.mnuUploadCertifiedData_Click(); }},
        {"mnuBatchProcess", [](frmMain& w) { w.tools_.mnuBatchProcess_Click(); }},
        {"mnuSchoolFundingModel", [](frmMain& w) { w.tools_.mnuSchoolFundingModel_Click(); }},
        {"AB602", [](frmMain& w) { w.tools_.AB602_Click(); }},
        {"mnuTools_UserInfo", [](frmMain& w) { w.userInfo_.mnuTools_UserInfo_Click(); }},
        {"mnuTools_ContactInfo", [](frmMain& w) { w.userInfo_.mnuTools_ContactInfo_Click(); }},
        {"mnuNew_PrinterSetup", [](frmMain& w) { w.runService(mainWindowServices().printerSetup, "mnuNew_PrinterSetup"); }},
        {"mnuHelp_Help", [](frmMain& w) { w.runService(mainWindowServices().help, "mnuHelp_Help"); }},
        {"mnuHelp_About", [](frmMain& w) { w.runService(mainWindowServices().about, "mnuHelp_About"); }},
    };
    // The first match wins: this table, then the print items, the items without action, and the
    // registered commands. For example, mnu_DstLimits is not in the table and goes to the print
    // items. A name found nowhere is reported with its menu caption. Capturing name by reference
    // is sound because handle runs the lambda before it returns.
    handle(name + "_Click", [this, &name] {
        if (const auto it = handlers.find(name); it != handlers.end()) {
            (*it)(*this);
        } else if (PrintItems::handles(name)) {
            printItems_.click(name);
        } else if (ToolHandlers::withoutAction(name)) {
            // These items have no action.
        } else if (const auto cmd = mainWindowServices().commands.find(name); cmd != mainWindowServices().commands.end()) {
            (*cmd)(model_);
        } else {
            toolNotAvailable(actions_.value(name)->text());
        }
    });
}

void frmMain::runService(const std::function<void()>& service, const QString& item)
{
    // A service that is not set is reported under the item's own caption.
    if (service)
        service();
    else
        toolNotAvailable(actions_.value(item)->text());
    // Brings the main window back to the front after the service's window has closed.
    activateWindow();
}

// Sets the column widths from a table keyed by field name. A width of 0 hides the column, a
// positive one is in twips, and a field without an entry keeps its present width. A visible column
// is at least as wide as its caption.
void frmMain::applyWidths(QTableView* view, RecordsetModel* model, const QHash<QString, int>& widths)
{
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString name = model->recordset()->field(c).name;
        // -1 means that no entry was found, which keeps this case apart from 0 for a hidden
        // column.
        int width = -1;
        for (auto w = widths.begin(); w != widths.end(); ++w)
            if (w.key().compare(name, Qt::CaseInsensitive) == 0)
                width = w.value();
        // Called for visible columns as well, so a column hidden for an earlier list appears again
        // when the new one shows it.
        view->setColumnHidden(c, width == 0);
        // The original widths were measured in another font: a caption is never
        // cut, also when the header shows it in bold for the current row.
        QFont font = view->horizontalHeader()->font();
        font.setBold(true);
        const QString caption = model->headerData(c, Qt::Horizontal).toString();
        // The 16 pixels leave room around the caption. If it measures 90 and the table's width
        // converts to 80, the column becomes 106 wide.
        const int captionWidth = QFontMetrics(font).horizontalAdvance(caption) + 16;
        if (width != 0)
            view->setColumnWidth(c, std::max(width > 0 ? twipsToPixels(width) : view->columnWidth(c), captionWidth));
    }
}

void frmMain::syncLeaGrid()
{
    // Replacing the recordset can change the view's current row. The flag keeps that from reaching
    // moveLEA as if the user had chosen a row.
    syncing_ = true;
    leaModel_->setRecordset(model_.leas.rsDist);
    // The widths are looked up by the recordset's field names, so a null list is attached but gets
    // no widths.
    if (model_.leas.rsDist)
        applyWidths(dgLEA_, leaModel_, model_.controls.leaWidths);
    syncing_ = false;
}

// Needs no syncing_ flag, because no handler here listens to the current row of the forms grid.
void frmMain::syncFormsGrid()
{
    formsModel_->setRecordset(model_.forms.rsForm);
    if (model_.forms.rsForm)
        applyWidths(dgForms_, formsModel_, model_.controls.formWidths);
}

// Copies the model's control state to the widgets. It only reads the model, so it can run after
// any handler and as often as needed.
void frmMain::syncControls()
{
    const MainWindowControls& c = model_.controls;
    setWindowTitle(c.caption.isEmpty() ? kProductTitle : c.caption);
    for (int i = 0; i < 4; ++i)
        setPanelText(panels_[size_t(i)], kPanelWidths[size_t(i)], c.panels[size_t(i)]);
    lblLeaList_->setText(c.leaListCaption);
    // Disabling the window disables its children as well, so the states set below take effect only
    // while the window is enabled.
    setEnabled(c.windowEnabled);
    dgForms_->setEnabled(c.formsGridEnabled);
    // The hint asks for the selection that activates the forms grid.
    lblBottomCaption_->setHidden(c.formsGridEnabled);
    for (int i = 0; i < 4; ++i) {
        cmdSelection_[size_t(i)]->setEnabled(c.selectionEnabled[size_t(i)]);
        cmdSelection_[size_t(i)]->setVisible(c.selectionVisible[size_t(i)]);
    }
    // setVisible, setEnabled and setChecked do not emit triggered, so this loop never starts a
    // menu handler.
    for (auto it = actions_.begin(); it != actions_.end(); ++it) {
        it.value()->setVisible(model_.menu.visible(it.key()));
        it.value()->setEnabled(model_.menu.enabled(it.key()));
        if (it.value()->isCheckable())
            it.value()->setChecked(model_.menu.checked(it.key()));
    }
    // AbsolutePosition counts from 1 and the view's rows from 0: position 3 selects row 2. Without
    // a current record the selection is left as it is.
    if (model_.leas.rsDist && model_.leas.rsDist->AbsolutePosition() > 0) {
        // Selecting a row changes the current row, so the flag is held around the call to keep the
        // model from being moved by its own update.
        syncing_ = true;
        dgLEA_->selectRow(model_.leas.rsDist->AbsolutePosition() - 1);
        syncing_ = false;
    }
}

void frmMain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // The grids may not exist yet when the event comes; there is nothing to fit then.
    if (!dgLEA_)
        return;
    const int outer = frameGeometry().width();
    // The right margin mirrors the left one: with a frame 820 wide and the grid at x 16, the width
    // becomes 788. The height of the LEA grid stays fixed.
    dgLEA_->resize(std::max(0, outer - 2 * dgLEA_->x()), dgLEA_->height());
    // The forms grid takes the height left below its top edge, less a small gap. The lower bound
    // of 0 avoids negative sizes in a very small window.
    const int height = centralWidget()->height() - dgForms_->y() - twipsToPixels(20);
    dgForms_->resize(std::max(0, outer - 2 * dgForms_->x()), std::max(0, height));
}

// The flag is tested first, so a close that comes while the model is hiding the window does not
// unload again. Otherwise Form_Unload runs through handle, and a failure there makes the close be
// ignored.
void frmMain::closeEvent(QCloseEvent* event)
{
    // A window whose unload failed stays open, so that the program never runs on unseen.
    if (closingByModel_ || handle("Form_Unload", [this] { model_.Form_Unload(false); }))
        event->accept();
    else
        event->ignore();
}
