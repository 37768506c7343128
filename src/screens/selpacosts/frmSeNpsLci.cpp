/*
 * Shows the rows of one type at a time. Picking an entry of the list above the pages stores its
 * index in the shared SELPA costs state, rewords two captions and asks the host for that type's
 * rows. The host's rowsChanged signal leads to followRows, which locks the list while the page
 * holds edits, so a change of type cannot drop them. Copy Data takes its status counts from the
 * window's parameters and puts the new ones back there.
 */
#include "screens/selpacosts/frmSeNpsLci.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "data/clsMyAdoUtils.h"
#include "framework/ctlTabCombo.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"
#include "screens/common/BusyBracket.h"
#include "screens/common/EntryPage.h"
#include "screens/selpacosts/SeNpsLciRules.h"
#include "screens/selpacosts/SeNpsLciScreen.h"
#include "screens/selpacosts/SelpaCostsState.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>

namespace {

// Equal to neither index of the type list, whose entries are 0 for NPS and 1 for NPA.
const QString kNoType = QStringLiteral("-1");

// The labels searched share one object name, so the text tells them apart; null when no text
// matches.
QLabel* captionLabel(EntryPage* page, const QString& caption)
{
    for (QLabel* label : page->picChild()->findChildren<QLabel*>(QStringLiteral("lblFields")))
        if (label->text() == caption)
            return label;
    return nullptr;
}

} // namespace

frmSeNpsLci::frmSeNpsLci(QWidget* parent) : EntryHostWindow(SeNpsLciScreen::description(), parent)
{
    // Looked up once, while the labels still carry the description's wording: cboType_Click
    // rewrites the texts, so a later search could miss them.
    lblName_ = captionLabel(page(0), QStringLiteral("NPS/NPA Name"));
    lblCode_ = captionLabel(page(0), QStringLiteral("NPS/NPA Certification Code"));
    buildTypeList();
    buildMenus();
    EntryFormCore::Hooks hooks;
    // setHooks gets a fresh set of hooks, so the description's new-row hook has to be carried into
    // it.
    hooks.newRow = host().description().rows.newRow;
    host().core().setHooks(hooks);
    connect(&host(), &EntryHost::rowsChanged, this, &frmSeNpsLci::followRows);
    // No type is chosen yet: no row is on show.
    host().showView(SeNpsLciRules::kType, kNoType, false);
}

void frmSeNpsLci::buildTypeList()
{
    lblCaption_ = new QLabel(QStringLiteral("Select Type"), this);
    lblCaption_->setObjectName(QStringLiteral("lblCaption"));
    QFont bold = lblCaption_->font();
    bold.setBold(true);
    lblCaption_->setFont(bold);
    cboType_ = new QComboBox(this);
    cboType_->setObjectName(QStringLiteral("cboType"));
    cboType_->addItems({QStringLiteral("NPS"), QStringLiteral("NPA")});
    // A combo box selects its first entry when filled; -1 takes that back, and followRows reads it
    // as no type chosen.
    cboType_->setCurrentIndex(-1);
    cboType_->setFixedWidth(twipsToPixels(1455));
    lblCaption_->adjustSize();
    // The taller of list and caption plus 4 pixels: heights of 24 and 16 reserve 28.
    setRoomAbovePages(std::max(cboType_->sizeHint().height(), lblCaption_->height()) + 4);
    // The activated signal comes from the user's choice only, and also when the same entry is
    // picked again, which is how rows are read anew after a copy.
    connect(cboType_, &QComboBox::activated, this, &frmSeNpsLci::cboType_Click);
}

void frmSeNpsLci::buildMenus()
{
    auto* bar = findChild<QMenuBar*>();
    QAction* print = findChild<QAction*>(QStringLiteral("mnuFile_Print"));
    // The action now opens a submenu, so its former receivers and its shortcut are removed first.
    // The menu bar, this action and the help menu must exist before this method runs.
    disconnect(print, &QAction::triggered, nullptr, nullptr);
    print->setShortcut({});
    auto* prints = new QMenu(this);
    prints->setObjectName(QStringLiteral("mnuFile_PrintMenu"));
    QAction* report = prints->addAction(QStringLiteral("Report"));
    report->setObjectName(QStringLiteral("mnu_Report"));
    report->setShortcut(QKeySequence(QStringLiteral("Ctrl+R")));
    connect(report, &QAction::triggered, this, [this] { host().Print(false); });
    QAction* summary = prints->addAction(QStringLiteral("Summary"));
    summary->setObjectName(QStringLiteral("mnu_Summary"));
    summary->setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    connect(summary, &QAction::triggered, this, [this] { host().Print(true); });
    print->setMenu(prints);

    auto* tools = new QMenu(QStringLiteral("Tools"), bar);
    tools->setObjectName(QStringLiteral("mnu_Tools"));
    QAction* copy = tools->addAction(QStringLiteral("Copy Data"));
    copy->setObjectName(QStringLiteral("mnu_Copy"));
    copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    // Nothing to copy from before the first period.
    copy->setEnabled(gGlobal().ReportPeriod != 1);
    connect(copy, &QAction::triggered, this, &frmSeNpsLci::mnu_Copy_Click);
    QMenu* help = findChild<QMenu*>(QStringLiteral("mnuHelp"));
    bar->insertMenu(help->menuAction(), tools);
}

void frmSeNpsLci::followRows()
{
    const bool chosen = cboType_->currentIndex() >= 0;
    if (!chosen) {
        positionBox()->clear();
        button(QStringLiteral("cmdAddNew"))->setEnabled(false);
    }
    // Edits have to be saved or cancelled before another type can be chosen.
    cboType_->setEnabled(!host().dirty());
}

void frmSeNpsLci::cboType_Click(int index)
{
    if (index < 0 || host().dirty())
        return;
    // Set before the rows are asked for, so code that reads the shared state meanwhile finds the
    // new type.
    selpaCostsState().selectedNpsNpaType = index;
    if (lblName_)
        lblName_->setText(SeNpsLciRules::caption(QStringLiteral("NPS/NPA Name"), index));
    if (lblCode_)
        lblCode_->setText(SeNpsLciRules::caption(QStringLiteral("NPS/NPA Certification Code"), index));
    host().layoutPages();
    host().showView(SeNpsLciRules::kType, index);
    if (host().core().onRow())
        page(0)->setFocus();
}

void frmSeNpsLci::mnu_Copy_Click()
{
    // Result and flag live outside the inner block, so that the busy state has ended before a
    // message appears.
    SeNpsLciRules::CopyResult copied;
    bool ran = false;
    {
        BusyBracket busy(this);
        ran = ErrorBox::guard(objectName(), QStringLiteral("mnuCopyP1P2_Click"), [&] {
            copied = SeNpsLciRules::copyPreviousPeriod(clsMyAdoUtils::shared()->Conn(), host().core().key(),
                                                       StatusCounts::of(host().GParam));
        });
    }
    if (!ran)
        return;
    // Without rows in the previous period the counts in the parameters stay untouched.
    if (!copied.previousRows) {
        prompter().inform(QStringLiteral("Data does not exist"), kProductTitle);
        return;
    }
    copied.counts.into(host().GParam);
    // The page is not read again here, so the hint is given only if a type is on show and rows
    // were in fact copied.
    if (!cboType_->currentText().isEmpty() && copied.copied > 0)
        prompter().inform(QStringLiteral("Please refresh your screen by selecting Type again"), kProductTitle);
}

void frmSeNpsLci::resizeEvent(QResizeEvent* event)
{
    EntryHostWindow::resizeEvent(event);
    // The caption is created before the list, so this one test covers both.
    if (!cboType_)
        return;
    const int top = selector()->y() + selector()->height() + 2;
    cboType_->move(width() - cboType_->width() - 8, top);
    lblCaption_->move(cboType_->x() - lblCaption_->width() - 12, top + (cboType_->height() - lblCaption_->height()) / 2);
}
