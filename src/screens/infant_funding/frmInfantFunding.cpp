/*
 * Runs the infant funding window: one form row edited on two tabs and two sets of dependent rows
 * on the others. The constructor takes over the buttons and menu entries it needs from the base
 * window, so that saving, deleting and cancelling also handle the justification and the preset
 * units. pageChosen() resets the state of the tab being entered, and chooseDirection() then opens
 * the transfer rows of one direction. The current tab and direction are also kept in
 * InfantFundingRows, outside the window, so each change must be passed on there before rows are
 * shown.
 */
#include "screens/infant_funding/frmInfantFunding.h"

#include "app/Product.h"
#include "data/clsMyAdoUtils.h"
#include "framework/FrameworkHooks.h"
#include "framework/ctlTabCombo.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"
#include "screens/common/EntryPage.h"
#include "screens/infant_funding/InfantFundingRows.h"
#include "screens/infant_funding/InfantFundingRules.h"
#include "screens/infant_funding/InfantFundingScreens.h"
#include "screens/infant_funding/frmInfantFundingPrintChoice.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

void inform(const QString& text)
{
    prompter().message(text, kProductTitle, Prompter::Icon::Information, Prompter::Buttons::Ok);
}

// The buttons that pageChosen() enables and disables together. The constructor reroutes the same
// four.
const char* const kFirstBar[] = {"cmdRecalculate", "cmdEditCheck", "cmdCancel", "cmdDelete"};

} // namespace

// The position in this list is the index for rowHost(): allocation() relies on 0 and transfers()
// on 1.
frmInfantFunding::frmInfantFunding(QWidget* parent)
    : EntryHostWindow(InfantFundingScreens::form(), parent, nullptr,
                      {{&InfantFundingScreens::allocation(), 1}, {&InfantFundingScreens::transfer(), 1}})
{
    InfantFundingRows::setTab(0);
    InfantFundingRows::setDirection(0);
    buildDirectionFrame();
    // Whenever the transfer rows change, the position and the add button are reset again if no
    // direction is chosen yet.
    connect(&transfers(), &EntryHost::rowsChanged, this, [this] { showDirectionless(); });
    // The direction stays while the page holds the user's changes.
    connect(page(Transfer), &EntryPage::edited, this, [this] { cboTranType_->setEnabled(false); });
    connect(&transfers(), &EntryHost::shown, this, [this] { cboTranType_->setEnabled(true); });

    reroute("cmdRecalculate", [this] { saveForm(false); });
    reroute("cmdEditCheck", [this] { saveForm(true); });
    reroute("cmdDelete", [this] { deleteOnFirstBar(); });
    // prefill() has to follow Cancel, so that a form without a row shows its allocated units
    // again. With a row it returns at once.
    reroute("cmdCancel", [this] {
        host().Cancel();
        prefill();
    });
    if (QAction* save = findChild<QAction*>(QStringLiteral("mnuFile_Save"))) {
        // Without the disconnect the base window's own handler would run as well and the record
        // would be saved twice.
        disconnect(save, &QAction::triggered, this, nullptr);
        connect(save, &QAction::triggered, this, [this] {
            // On the form's tabs the save goes through saveForm(), which looks after the
            // justification; the other tabs save only their own rows.
            if (currentHost() == &host())
                saveForm(false);
            else
                currentHost()->Save(false);
        });
    }
    if (QAction* check = findChild<QAction*>(QStringLiteral("mnuFile_SaveAndCheck"))) {
        disconnect(check, &QAction::triggered, this, nullptr);
        connect(check, &QAction::triggered, this, [this] { saveForm(true); });
    }
    if (QAction* print = findChild<QAction*>(QStringLiteral("mnuFile_Print"))) {
        disconnect(print, &QAction::triggered, this, nullptr);
        // The choice of the three reports, also for a form not saved yet.
        connect(print, &QAction::triggered, this, [this] {
            if (currentHost()->dirty())
                inform(QStringLiteral("Current record not saved and cannot be printed"));
            else
                frmInfantFundingPrintChoice::showFor(host().GParam);
        });
    }
    prefill();
    showCommands();
}

frmInfantFunding::~frmInfantFunding()
{
    // The tab and direction outlive the window, so they are put back to their starting values for
    // whoever reads them next.
    InfantFundingRows::setTab(0);
    InfantFundingRows::setDirection(0);
}

// Builds the frame hidden at the left edge of the second bar. directionRoom_ must be known before
// widestBar() is called, and barWidth_ must be read before the bar is widened, since
// showDirectionFrame() returns to that width.
void frmInfantFunding::buildDirectionFrame()
{
    FrameTransfer_ = new QWidget(secondBar());
    FrameTransfer_->setObjectName(QStringLiteral("FrameTransfer"));
    auto* caption = new QLabel(QStringLiteral("Select Transfer Type"), FrameTransfer_);
    caption->setObjectName(QStringLiteral("lblCaption"));
    cboTranType_ = new QComboBox(FrameTransfer_);
    cboTranType_->setObjectName(QStringLiteral("cboTranType"));
    cboTranType_->addItems({QStringLiteral("In"), QStringLiteral("Out")});
    cboTranType_->setCurrentIndex(-1);
    const int gap = twipsToPixels(120);
    const int captionWidth = caption->fontMetrics().horizontalAdvance(caption->text()) + gap;
    const int listWidth = std::max(twipsToPixels(1200), cboTranType_->sizeHint().width());
    const int height = twipsToPixels(432);
    caption->setGeometry(0, 0, captionWidth, height);
    cboTranType_->setGeometry(captionWidth, (height - cboTranType_->sizeHint().height()) / 2, listWidth,
                              cboTranType_->sizeHint().height());
    directionRoom_ = captionWidth + listWidth + gap;
    FrameTransfer_->setGeometry(0, 0, directionRoom_, height);
    barWidth_ = secondBar()->width();
    const int widest = widestBar() + 2 * gap;
    // Grows the window only if the widened bar would not fit, with a gap on both sides; a larger
    // window keeps its size.
    if (width() < widest)
        resize(widest, this->height());
    // The activated signal comes from a choice by the user only. Resetting the list with
    // setCurrentIndex(-1), as pageChosen() does, therefore doesn't call chooseDirection().
    connect(cboTranType_, &QComboBox::activated, this, [this] { chooseDirection(); });
    showDirectionFrame(false);
}

int frmInfantFunding::widestBar() const
{
    // The bar's controls end with Close.
    return directionRoom_ + twipsToPixels(9300);
}

void frmInfantFunding::showDirectionFrame(bool shown)
{
    // The bar's own controls move right to make room for the frame.
    QWidget* bar = secondBar();
    QWidget* controls = bar->findChild<QWidget*>(QStringLiteral("Picture2"));
    controls->move(shown ? directionRoom_ : 0, controls->y());
    bar->setFixedSize(shown ? widestBar() : barWidth_, bar->height());
    // Centres the bar anew, as its width has just changed: in a window 1000 wide a bar of 900
    // starts at (1000 - 900) / 2 = 50.
    bar->move((width() - bar->width()) / 2, bar->y());
    FrameTransfer_->setVisible(shown);
}

// Drops the click connections between the button and this window before adding the new one;
// connections to other receivers stay. The button must exist under the given name.
void frmInfantFunding::reroute(const char* name, const std::function<void()>& action)
{
    QPushButton* b = button(QString::fromLatin1(name));
    disconnect(b, &QPushButton::clicked, this, nullptr);
    connect(b, &QPushButton::clicked, this, action);
}

bool frmInfantFunding::selectorOpen() const
{
    if (!host().core().onRow() || host().dirty())
        return false;
    for (size_t i = 0; i < 2; ++i)
        if (rowHost(i).dirty())
            return false;
    return true;
}

QString frmInfantFunding::justification()
{
    return host().core().value(QStringLiteral("Justification")).toString();
}

// The rule reads each column through the callback and so judges the values the form core holds at
// the moment. Without a form row nothing is required.
bool frmInfantFunding::justificationRequired()
{
    EntryFormCore& form = host().core();
    return form.onRow() &&
           InfantFundingRules::justificationRequired([&form](const QString& column) { return form.value(column); });
}

// Works only while there is no form row, so stored values are never overwritten by the parameters.
void frmInfantFunding::prefill()
{
    EntryFormCore& form = host().core();
    if (form.onRow())
        return;
    // The hook may be unset or return blanks; in both cases the region of the parameter object is
    // used instead.
    QString region = frameworkHooks().leaCell ? frameworkHooks().leaCell(QStringLiteral("SELPA_ID")) : QString();
    if (region.trimmed().isEmpty())
        region = host().GParam.AURegion;
    const QVariantMap values = InfantFundingRules::prefill(clsMyAdoUtils::shared()->Conn(), form.key(), region);
    for (auto v = values.cbegin(); v != values.cend(); ++v)
        form.preset(v.key(), v.value());
    host().fillPages();
}

// Saves first and judges the justification afterwards, because the rule compares units that the
// save has just settled. A failed save ends the method before any check or message.
void frmInfantFunding::saveForm(bool editCheck)
{
    // CurrentIndex() counts from 1 and the Tab values from 0, so the justification tab gives 4 - 1
    // = 3. It is read before the save, to remember where the user started it.
    const bool onJustification = selector()->CurrentIndex() - 1 == Justification;
    if (!host().Save(false))
        return;
    // A justification stays only while the operated units differ from the allocated ones.
    if (!justificationRequired() && !justification().trimmed().isEmpty()) {
        // The emptied text is a new edit on the form row and needs a save of its own.
        host().core().edit(QStringLiteral("Justification"), QString());
        host().Save(false);
    }
    if (editCheck)
        host().EditCheck();
    else if (!onJustification && justificationRequired() && justification().trimmed().isEmpty())
        inform(QStringLiteral("Please complete the programmatic justification for redistribution of units"));
    showCommands();
}

// The rows are saved by their own host, but the edit check runs on the form, and only if the save
// went through.
void frmInfantFunding::checkRows(EntryHost& rows)
{
    if (rows.Save(false))
        host().EditCheck();
}

// On the justification tab the button empties one column; elsewhere it deletes the whole form row.
void frmInfantFunding::deleteOnFirstBar()
{
    if (selector()->CurrentIndex() - 1 == Justification) {
        deleteJustification();
        return;
    }
    const bool had = host().core().onRow();
    host().Delete();
    // Continues only if a row existed and is now gone. If the row is still there after Delete(),
    // the dependent rows and the presets stay as they are.
    if (!had || host().core().onRow())
        return;
    // The form's delete step has removed the dependent rows, so both hosts read theirs again
    // before the window is refreshed.
    for (size_t i = 0; i < 2; ++i)
        rowHost(i).load();
    prefill();
    showCommands();
    inform(InfantFundingRules::reminder(host().GParam));
}

void frmInfantFunding::deleteJustification()
{
    if (!host().core().onRow()) {
        inform(QStringLiteral("No record(s) to delete"));
        return;
    }
    // What the form row holds, not what the box shows.
    if (host().core().rows().records().value(QStringLiteral("Justification")).toString().trimmed().isEmpty()) {
        inform(QStringLiteral("Nothing to delete"));
        return;
    }
    // No is the default answer, so pressing Enter keeps the text.
    if (prompter().message(QStringLiteral("Do you really want to delete?"), QStringLiteral("Delete?"),
                           Prompter::Icon::Question, Prompter::Buttons::YesNo,
                           Prompter::Answer::No) != Prompter::Answer::Yes)
        return;
    host().core().edit(QStringLiteral("Justification"), QString());
    host().SaveEditsOnly();
}

// Tab and direction are set before any host is asked to show rows, because showDirectionless()
// reads the direction when the rows change.
void frmInfantFunding::pageChosen(int index)
{
    InfantFundingRows::setTab(index == Allocation ? 1 : index == Transfer ? 2 : 0);
    showDirectionFrame(index == Transfer);
    cboTranType_->setCurrentIndex(-1);
    InfantFundingRows::setDirection(0);
    switch (index) {
    case Units:
        // The justification tab may have disabled these buttons, so they are enabled again here.
        for (const char* name : kFirstBar)
            button(QString::fromLatin1(name))->setEnabled(true);
        host().Cancel();
        prefill();
        break;
    case Allocation:
        allocation().Cancel();
        break;
    case Transfer:
        // 0 stands for no direction; In is 1 and Out is 2. The view stays on it until the user
        // chooses from the list.
        transfers().core().setView(QStringLiteral("TrType"), 0);
        transfers().showRow(EntryHost::Shown::Cancel);
        break;
    case Justification: {
        // Page and buttons follow the same test, so nothing can be typed or deleted here while no
        // justification is required.
        const bool open = justificationRequired();
        page(Justification)->setEnabled(open);
        for (const char* name : kFirstBar)
            button(QString::fromLatin1(name))->setEnabled(open);
        break;
    }
    default:
        break;
    }
    showCommands();
    // Comes after showCommands(), so that the add button ends up disabled while no direction is
    // chosen.
    showDirectionless();
}

void frmInfantFunding::chooseDirection()
{
    // The list index starts at 0 and the stored direction at 1: "In" gives 0 + 1 = 1, "Out" gives
    // 1 + 1 = 2.
    const int direction = cboTranType_->currentIndex() + 1;
    InfantFundingRows::setDirection(direction);
    const bool in = direction == 1;
    const std::pair<const char*, QString> captions[] = {
        {"lblAU", in ? QStringLiteral("Sending SELPA AU") : QStringLiteral("Receiving SELPA AU")},
        {"lblDist", in ? QStringLiteral("Transferring in SELPA District") : QStringLiteral("Transferring out SELPA District")},
        {"lblFieldsHE", in ? QStringLiteral("Transfer in Units") : QStringLiteral("Transfer out Units")},
    };
    for (const auto& [name, text] : captions)
        if (auto* label = page(Transfer)->findChild<QLabel*>(QString::fromLatin1(name)))
            label->setText(text);
    // The view is set before Cancel(), which then shows a row of the new direction. The focus
    // moves to the page only if there is such a row.
    transfers().core().setView(QStringLiteral("TrType"), direction);
    transfers().Cancel();
    if (transfers().core().onRow())
        page(Transfer)->setFocus();
}

void frmInfantFunding::showDirectionless()
{
    // Both conditions matter: the other row tab shares this bar, and its position and add button
    // must not be touched.
    if (InfantFundingRows::direction() != 0 || selector()->CurrentIndex() - 1 != Transfer)
        return;
    secondBar()->findChild<QLineEdit*>(QStringLiteral("Text2"))->clear();
    button(QStringLiteral("cmdAddNew2"))->setEnabled(false);
}
