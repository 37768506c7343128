/*
 * Edits the parameter rows of the logon group's scope, one row at a time, in a modal window.
 * Values flow from SelpaParamsRows through showDistrict to the page, and back through bSaveRecord,
 * which asks the page for each column. The flag changed_ ties the parts together: an edit sets it,
 * filling or saving the page clears it, and ShowRecordPosition derives the state of the commands
 * from it, so that call follows each change of the flag while the window stays open. Closing with
 * the flag set asks first.
 */
#include "screens/selpaparams/frmLeaSelpaParams.h"

#include "app/ControlRoutines.h"
#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "app/frmWait.h"
#include "app/modWinHelp.h"
#include "data/DbError.h"
#include "data/clsMyAdoUtils.h"
#include "entryform/RowCommands.h"
#include "framework/FormNotes.h"
#include "framework/ctlTabCombo.h"
#include "platform/MenuKeysFirst.h"
#include "platform/Prompter.h"
#include "platform/SaveQuestion.h"
#include "platform/Twips.h"
#include "screens/common/BusyBracket.h"
#include "screens/common/EntryPage.h"
#include "screens/common/HostLayout.h"
#include "screens/common/RowBar.h"
#include "screens/selpaparams/SelpaParamsScreen.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

namespace {

const QString kModule = QStringLiteral("frmLeaSelpaParams");
constexpr int kHelpContext = 117;

Database& conn()
{
    return clsMyAdoUtils::shared()->Conn();
}

void tell(const QString& text, Prompter::Icon icon = Prompter::Icon::Information)
{
    prompter().message(text, kProductTitle, icon, Prompter::Buttons::Ok);
}

// Without a menu the action goes to the window itself, so its shortcut works though no menu shows
// it.
QAction* addItem(QWidget* owner, QMenu* menu, const char* name, const QString& caption, const QKeySequence& key)
{
    auto* a = new QAction(caption, owner);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcut(key);
    if (menu)
        menu->addAction(a);
    else
        owner->addAction(a);
    return a;
}

} // namespace

frmLeaSelpaParams::frmLeaSelpaParams(clsGlobalParam& param, QWidget* parent) : QDialog(parent), GParam(param)
{
    setObjectName(kModule);
    setModal(true);
    setWindowTitle(QStringLiteral("SELPA Parameters"));
    new MenuKeysFirst(this);
    ctlTabCombo1_ = new ctlTabCombo(this);
    ctlTabCombo1_->setObjectName(QStringLiteral("ctlTabCombo1"));
    const ScreenDescription& d = SelpaParamsScreen::description();
    page_ = new EntryPage(SelpaParamsScreen::page(), d.grid, this);
    page_->setObjectName(SelpaParamsScreen::page().control);
    page_->setVisible(false);
    // The tab combo and the page have to exist by now, as the tab order set in here runs from the
    // one to the other.
    buildButtons();
    buildMenus();
    connect(page_, &EntryPage::PropChanged, this, [this] {
        changed_ = true;
        ShowRecordPosition();
    });
    connect(page_, &EntryPage::OnEnter, this, [] { MySendKeyFormOnce(); });
    connect(page_, &EntryPage::OnReachEnd, this, [this] { ctlTabCombo1_->NextControl(); });
    connect(ctlTabCombo1_, &ctlTabCombo::TabClick, this, [this] { ctlTabCombo1_->setFocus(); });
    resize(d.windowWidth, d.windowHeight);
    // Freezes the size that the description has just given the window.
    setFixedSize(size());
    Form_Load();
    page_->setFocus();
}

// Defined here, where RowBar is a complete type, as its owning pointer needs for the delete.
frmLeaSelpaParams::~frmLeaSelpaParams() = default;

void frmLeaSelpaParams::showModal(clsGlobalParam& param)
{
    // Both are required: the program in forecasting mode and a database that holds the original
    // parameters.
    if (!gGlobal().ForecastingMode || !SelpaParamsRows::forecasting(conn())) {
        ShowWaitMsg(QString());
        tell(QStringLiteral("The SELPA parameters can be changed in forecasting mode only."));
        return;
    }
    frmLeaSelpaParams window(param);
    window.exec();
}

void frmLeaSelpaParams::buildMenus()
{
    menuBar_ = new QMenuBar(this);
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    saveItem_ = addItem(this, file, "mnuFile_Save", QStringLiteral("Save"), QKeySequence(QStringLiteral("Ctrl+S")));
    connect(saveItem_, &QAction::triggered, this, &frmLeaSelpaParams::save);
    file->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    connect(addItem(this, file, "mnuClose", QStringLiteral("Close"), QKeySequence(QStringLiteral("Ctrl+E"))),
            &QAction::triggered, this, &QWidget::close);
    // The Note menu stays hidden: its item answers its shortcut only.
    connect(addItem(this, nullptr, "mnu_AddNote", QStringLiteral("&Add Note"), QKeySequence(QStringLiteral("Ctrl+N"))),
            &QAction::triggered, this, [this] { FormNotes::ShowFormNote(GParam); });
    QMenu* help = menuBar_->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(addItem(this, help, "mnuHelpFile", QStringLiteral("&Help"), QKeySequence(Qt::Key_F1)), &QAction::triggered,
            this, [this] {
                if (ctlTabCombo1_->CurrentIndex() == 1)
                    ShowHelpSecondary(1, kHelpContext);
            });
}

void frmLeaSelpaParams::buildButtons()
{
    picFormheader_ = new QWidget(this);
    picFormheader_->setObjectName(QStringLiteral("picFormheader"));
    picFormheader_->setFixedSize(twipsToPixels(9000), twipsToPixels(495));
    auto* picControl = new QWidget(picFormheader_);
    picControl->setObjectName(QStringLiteral("picControl"));
    picControl->setGeometry(0, 0, twipsToPixels(9000), twipsToPixels(432));
    RowBar::Actions actions;
    actions.move = [this](RowSet::Move m) { move(m); };
    rowBar_ = std::make_unique<RowBar>(picControl, 0, actions);
    // The commands stand 1240 twips apart and are 1152 wide, which leaves gaps of 88; the last
    // ends at 8862 of the bar's 9000. Close takes Alt+E because Cancel already has Alt+C.
    struct Command {
        const char* name;
        const char* caption;
        int left;
        std::function<void()> action;
    };
    // Right of the row bar's wider Add New and Delete.
    const Command commands[] = {
        {"cmdRecalculate", "&Save", 3990, [this] { save(); }},
        {"cmdRestore", "&Restore", 5230, [this] { Restore(); }},
        {"cmdCancel", "&Cancel", 6470, [this] { cancel(); }},
        {"cmdClose", "Clos&e", 7710, [this] { close(); }},
    };
    for (const Command& c : commands) {
        auto* b = new QPushButton(QString::fromLatin1(c.caption), picControl);
        b->setObjectName(QString::fromLatin1(c.name));
        b->setGeometry(twipsToPixels(c.left), twipsToPixels(60), twipsToPixels(1152), twipsToPixels(312));
        // Push buttons in a dialog are auto-default, so Enter in a box of the page could press
        // one; the page handles Enter itself.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, c.action);
    }
    // Tab order of the bar: the commands, then the moves.
    QWidget* previous = ctlTabCombo1_;
    for (const char* name : {"cmdRecalculate", "cmdRestore", "cmdCancel", "cmdClose"}) {
        QWidget* next = button(QString::fromLatin1(name));
        setTabOrder(previous, next);
        previous = next;
    }
    // After Close the tab key leads into the page.
    setTabOrder(previous, page_);
}

// Searches the header bar only. The callers use the result at once, so the name has to be that of
// a button built there.
QPushButton* frmLeaSelpaParams::button(const QString& name) const
{
    return picFormheader_->findChild<QPushButton*>(name);
}

void frmLeaSelpaParams::Form_Load()
{
    BusyBracket busy(this);
    // A failed load is reported by the guard and the window still opens; with no current row the
    // message at the end then follows.
    ErrorBox::guard(kModule, QStringLiteral("Form_Load"),
                    [this] { rows_.load(conn(), SelpaScope::of(gGlobal().LogonUserGroup, GParam)); });
    ShowWaitMsg(QString());
    ctlTabCombo1_->setParentForm(this);
    ctlTabCombo1_->AddItem(SelpaParamsScreen::page().caption, SelpaParamsScreen::page().control);
    page_->setVisible(true);
    showDistrict();
    changed_ = false;
    ShowRecordPosition();
    if (!rows_.rows().onRow())
        tell(QStringLiteral("No matching parameters available for this login. Cannot continue.."));
}

// A name the page does not have is passed over.
void frmLeaSelpaParams::label(const char* name, const QString& text)
{
    if (auto* l = page_->findChild<QLabel*>(QString::fromLatin1(name)))
        l->setText(text);
}

void frmLeaSelpaParams::showDistrict(bool keepOriginals)
{
    ErrorBox::guard(kModule, QStringLiteral("showDistrict"), [&] {
        if (rows_.rows().onRow()) {
            // The county number is padded to two digits, so 7 shows as 07. The district number
            // goes through an integer, which drops leading zeros: 00123 shows as 123.
            label("lblCtyId", QStringLiteral("%1").arg(rows_.valueOf(QStringLiteral("AU_county")).toInt(), 2, 10,
                                                        QLatin1Char('0')));
            label("lblCtyName", GParam.CountyName);
            label("lblDistId", QString::number(rows_.valueOf(QStringLiteral("school_district_id")).toLongLong()));
            label("lblDistName", rows_.valueOf(QStringLiteral("SchoolDistrictName")).toString());
            label("lblSelpaCode", rows_.valueOf(QStringLiteral("SELPA_DistrictRegion")).toString());
        }
        page_->showValues([&](const QString& column) -> QVariant {
            // With keepOriginals the closed boxes get back the value they already show, and only
            // the new values are read from the row.
            if (keepOriginals && column.endsWith(QLatin1String("Actual"), Qt::CaseInsensitive))
                return page_->value(column);
            return rows_.valueOf(column);
        });
    });
}

void frmLeaSelpaParams::ShowRecordPosition()
{
    const RowCommands c = RowCommands::of(rows_.rows(), changed_, false);
    rowBar_->show(c);
    // Save and Cancel open and close together, and the menu's Save follows the same flag.
    for (const char* name : {"cmdRecalculate", "cmdCancel"})
        button(QString::fromLatin1(name))->setEnabled(c.save);
    saveItem_->setEnabled(c.save);
}

void frmLeaSelpaParams::move(RowSet::Move move)
{
    rows_.rows().move(move);
    showDistrict();
    // Cleared after the page is filled, so that a change signalled by the filling itself does not
    // count as an edit.
    changed_ = false;
    ShowRecordPosition();
}

bool frmLeaSelpaParams::bSaveRecord()
{
    // The message is kept until the busy state has ended and is shown after it.
    QString failure;
    {
        BusyBracket busy(this);
        try {
            const double total = rows_.save(conn(), [this](const QString& column) { return page_->value(column); });
            // The total's box is closed to typing, so the sum the save worked out has to be put
            // there.
            page_->setValue(QStringLiteral("InAllocTotal"), total);
        } catch (const DbError& e) {
            failure = e.message();
        }
    }
    if (!failure.isEmpty()) {
        ErrorBox::showDataFailure(QStringLiteral("saved"), failure);
        // The changed flag stays as it was and the page keeps its edits, so the user can correct
        // them and save again.
        return false;
    }
    changed_ = false;
    return true;
}

void frmLeaSelpaParams::save()
{
    if (!rows_.rows().onRow())
        return;
    bSaveRecord();
    // Needed after either outcome: a stored row closes Save and Cancel, a refused one leaves them
    // as the edits demand.
    ShowRecordPosition();
}

void frmLeaSelpaParams::cancel()
{
    BusyBracket busy(this);
    // Nothing is read from the database: the row in memory still holds the stored values, because
    // a refused save takes its own values back.
    showDistrict(true);
    changed_ = false;
    ShowRecordPosition();
}

void frmLeaSelpaParams::Restore()
{
    // No is the default answer, so a careless Enter overwrites nothing.
    if (prompter().message(QStringLiteral("Do you want to restore the original parameters?\r\n"
                                          "If Yes, all user entered parameter information in the database will be "
                                          "overwritten!"),
                           QStringLiteral("Forecasting"), Prompter::Icon::Question, Prompter::Buttons::YesNo,
                           Prompter::Answer::No) != Prompter::Answer::Yes)
        return;
    QString failure;
    {
        BusyBracket busy(this);
        try {
            // Tested again right before the rows are deleted, since the originals' table is the
            // only source to refill them from.
            if (!SelpaParamsRows::forecasting(conn()))
                throw DbError(QStringLiteral("The working database is no forecasting database."));
            rows_.restore(conn());
            // The restore has loaded the rows anew with the first one current, so the page is
            // filled from that row and earlier edits are gone.
            showDistrict();
            changed_ = false;
            ShowRecordPosition();
        } catch (const DbError& e) {
            failure = e.message();
        }
    }
    if (!failure.isEmpty())
        tell(QStringLiteral("The original parameters could not be restored:\n%1").arg(failure),
             Prompter::Icon::Warning);
}

void frmLeaSelpaParams::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // A resize before the page is made has nothing to lay out.
    if (!page_)
        return;
    page_->setGeometry(layOutHost(*this, menuBar_, ctlTabCombo1_, picFormheader_));
}

// Escape in a dialog calls reject, which by default hides it without a close event; going through
// close lets closeEvent ask about unsaved edits.
void frmLeaSelpaParams::reject()
{
    close();
}

void frmLeaSelpaParams::closeEvent(QCloseEvent* event)
{
    if (changed_) {
        // The save runs only if the answer was Save. Any answer other than Stay or Save lets the
        // window close and drops the edits.
        const SaveAnswer answer = askSaveOnClose();
        // An escaped question, or a save that failed, keeps the window and its edits.
        if (answer == SaveAnswer::Stay || (answer == SaveAnswer::Save && !bSaveRecord())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}
