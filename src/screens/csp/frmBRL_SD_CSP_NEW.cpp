/*
 * Runs the window around three tab objects that do the editing and saving. Form_Load() copies the
 * global parameters, builds the data objects and the tabs on that copy, and only then does wire()
 * connect the signals. The tabs report back through a frame of callbacks that lock the window
 * during an edit, while menus, help and closing go to whichever tab currentTab() returns. A change
 * of tab, by the tab control or the selector, ends in SSTabGrade_Click(). Closing goes through
 * reject(), which asks about unsaved data and then updates the form's status.
 */
#include "screens/csp/frmBRL_SD_CSP_NEW.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/ProgramPrinter.h"
#include "app/frmWait.h"
#include "app/modWinHelp.h"
#include "data/clsMyAdoUtils.h"
#include "framework/FormClose.h"
#include "framework/FormNotes.h"
#include "framework/FormStatusReset.h"
#include "framework/PyCorrection.h"
#include "platform/MenuKeysFirst.h"
#include "platform/Prompter.h"
#include "platform/SaveQuestion.h"
#include "platform/Twips.h"
#include "platform/WindowTitle.h"
#include "printing/mPrintForm.h"
#include "screens/csp/ClassSizeK3Tab.h"
#include "screens/csp/ClassSizeSchoolsTab.h"
#include "screens/csp/ClassSizeTotalsTab.h"
#include "screens/csp/ClassSizeWidgets.h"

#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

const QString kWindow = QStringLiteral("frmBRL_SD_CSP_NEW");

Database& conn()
{
    return clsMyAdoUtils::shared()->Conn();
}

// Runs a handler under the error box, naming the window and the handler. The result matters in
// reject(), which takes false as a refusal to close.
template <typename F> bool guarded(const char* handler, F&& f)
{
    return ErrorBox::guard(kWindow, QString::fromLatin1(handler), std::forward<F>(f));
}

} // namespace

frmBRL_SD_CSP_NEW::frmBRL_SD_CSP_NEW(QWidget* parent) : QDialog(parent), ui(std::make_unique<ClassSizeWidgets>(this))
{
    setObjectName(kWindow);
    setModal(true);
    setSizeGripEnabled(true);
    new MenuKeysFirst(this);
    // The designed height is that of the client area without menus, so the menu bar's height is
    // added to it.
    resize(twipsToPixels(10305), twipsToPixels(7185) + ui->menuBar->sizeHint().height());
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdSave), static_cast<QWidget*>(ui->cmdCheck),
                       static_cast<QWidget*>(ui->cmdCancel), static_cast<QWidget*>(ui->Command8),
                       static_cast<QWidget*>(ui->cmdDelete2), static_cast<QWidget*>(ui->cmdCancel2),
                       static_cast<QWidget*>(ui->cmdCheckSave3), static_cast<QWidget*>(ui->cmdDelete3),
                       static_cast<QWidget*>(ui->cmdCancel3)})
        w->setEnabled(false);
    // Sets by hand what SSTabGrade_Click() does on a change of tab, since that signal is not
    // connected yet: the first tab's strip in front, the other two closed.
    ui->picGrade4to8->setEnabled(false);
    ui->picSmallSchools->setVisible(false);
    ui->picGradKto3->raise();
    // Loading comes before wire(), so that filling the controls does not set off the handlers.
    // After a failed load the window still gets its connections, and the close buttons work.
    guarded("Form_Load", [this] { Form_Load(); });
    wire();
}

// Defined here because the header only declares ClassSizeWidgets, and the unique_ptr needs the
// complete type to delete it.
frmBRL_SD_CSP_NEW::~frmBRL_SD_CSP_NEW() = default;

void frmBRL_SD_CSP_NEW::Form_Load()
{
    ShowWaitMsg(QStringLiteral("Processing data...  Please wait"));
    // Must come before the objects below, which are given GParam to work on; later changes to the
    // global parameters do not reach this window.
    gGlobal().CopyTo(GParam);
    store_ = std::make_unique<ClassSizeStore>(conn(), GParam);
    schools_ = std::make_unique<ExcludedSchools>(conn(), GParam);
    setWindowTitle(QStringList{GParam.FormDisplayName, GParam.FiscalYearText, GParam.PeriodText, GParam.CountyName,
                               GParam.DistrictName}
                       .join(QStringLiteral(" \\ ")));
    WindowTitle::widen(*this);
    ui->arrange(width(), height());
    ui->mnuFile_SaveAndCheck->setEnabled(false);
    ui->cmdtabcomb->clear();
    for (int i = 0; i < ui->SSTabGrade->count(); ++i)
        ui->cmdtabcomb->addItem(ui->SSTabGrade->tabText(i));
    // What a tab may ask of the window: start or end an edit, lock or free the tabs alone, and
    // reload the schools tab. The last one reads schoolsTab_ when it is called, so the frame can
    // be made before that tab exists but must not be used for this until it does.
    const ClassSizeTab::Frame frame{[this](bool on) { editing(on); },
                                    [this](bool locked) { locked ? DisableTabOptions() : EnableTabs(); },
                                    [this] { schoolsTab_->load(); }};
    k3_ = new ClassSizeK3Tab(*ui, GParam, *store_, frame, this);
    totals_ = new ClassSizeTotalsTab(*ui, GParam, *store_, frame, this);
    schoolsTab_ = new ClassSizeSchoolsTab(*ui, GParam, *schools_, frame, this);
    // currentTab() uses the page number as the index here, so the order must be that of the pages.
    // It is filled only once all three tabs are built; a failure before this leaves it empty and
    // currentTab() null.
    tabs_ = {k3_, totals_, schoolsTab_};
    schoolsTab_->load();
    ShowWaitMsg(QString());
    currentTab()->applySpan();
}

void frmBRL_SD_CSP_NEW::wire()
{
    for (QPushButton* b : {ui->cmdClose, ui->cmdClose2, ui->cmdClose3}) {
        // close() on a visible dialog ends in reject(), so the buttons and the menu entry get the
        // same question as the window's own close button.
        connect(b, &QPushButton::clicked, this, &QDialog::close);
        b->installEventFilter(this);
    }
    connect(ui->mnuFile_Close, &QAction::triggered, this, &QDialog::close);
    connect(ui->mnuFile_Save, &QAction::triggered, this, [this] {
        guarded("mnuFile_Save_Click", [this] {
            if (ClassSizeTab* tab = currentTab())
                tab->save();
        });
    });
    connect(ui->mnuFile_Print, &QAction::triggered, this,
            [this] { guarded("mnuFile_Print_Click", [this] { mnuFile_Print_Click(); }); });
    connect(ui->mnuPrinterSetup, &QAction::triggered, this, [] { ShowPrinterSetup(); });
    connect(ui->mnuNote_Add, &QAction::triggered, this, [this] { FormNotes::ShowFormNote(GParam); });
    connect(ui->mnuHelp_Help, &QAction::triggered, this, [this] {
        if (ClassSizeTab* tab = currentTab())
            ShowHelpSecondary(1, tab->helpTopic());
    });
    connect(ui->SSTabGrade, &QTabWidget::currentChanged, this,
            [this] { guarded("SSTabGrade_Click", [this] { SSTabGrade_Click(); }); });
    // activated is sent only for a choice by the user. The setCurrentIndex() in cmdCombo_Click()
    // therefore does not come back as a change of tab.
    connect(ui->cmdtabcomb, &QComboBox::activated, this,
            [this] { guarded("cmdtabcomb_Click", [this] { cmdtabcomb_Click(); }); });
    connect(ui->cmdCombo, &QPushButton::clicked, this,
            [this] { guarded("cmdCombo_Click", [this] { cmdCombo_Click(); }); });
    connect(ui->cmdTab, &QPushButton::clicked, this, [this] { guarded("cmdTab_Click", [this] { cmdTab_Click(); }); });
}

// Null when the tab control has no current page (index -1) or the tabs were not built; callers
// test for it.
ClassSizeTab* frmBRL_SD_CSP_NEW::currentTab() const
{
    const int index = ui->SSTabGrade->currentIndex();
    return index >= 0 && index < int(tabs_.size()) ? tabs_[size_t(index)] : nullptr;
}

bool frmBRL_SD_CSP_NEW::dataChanged() const
{
    return std::any_of(tabs_.begin(), tabs_.end(), [](const ClassSizeTab* t) { return t->dirty(); });
}

void frmBRL_SD_CSP_NEW::EnableTabs()
{
    for (int i = 0; i < ui->SSTabGrade->count(); ++i)
        ui->SSTabGrade->setTabEnabled(i, true);
}

void frmBRL_SD_CSP_NEW::DisableTabOptions()
{
    // The current tab stays enabled, because the tab control would move to another page if it were
    // disabled.
    for (int i = 0; i < ui->SSTabGrade->count(); ++i)
        ui->SSTabGrade->setTabEnabled(i, i == ui->SSTabGrade->currentIndex());
}

// The selector is locked along with the tabs since it changes the tab too. Printing and notes are
// also closed until the edit ends.
void frmBRL_SD_CSP_NEW::editing(bool on)
{
    if (on)
        DisableTabOptions();
    else
        EnableTabs();
    setSelector(!on);
    setEditMenus(!on);
}

void frmBRL_SD_CSP_NEW::setEditMenus(bool enabled)
{
    for (QAction* a : {ui->mnuFile_Print, ui->mnuPrinterSetup, ui->mnuNote_Add})
        a->setEnabled(enabled);
}

void frmBRL_SD_CSP_NEW::setSelector(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdCombo), static_cast<QWidget*>(ui->cmdTab),
                       static_cast<QWidget*>(ui->cmdtabcomb)})
        w->setEnabled(enabled);
}

void frmBRL_SD_CSP_NEW::SSTabGrade_Click()
{
    ClassSizeTab* tab = currentTab();
    if (!tab)
        return;
    // The first tab's choices are remembered only on the way to the totals tab, before that tab is
    // shown.
    if (tab == totals_)
        k3_->rememberChoices();
    // The strips lie on one another: the tab's in front, the others closed.
    for (ClassSizeTab* other : tabs_) {
        QWidget* strip = other->panel();
        strip->setEnabled(other == tab);
        if (other == schoolsTab_)
            strip->setVisible(other == tab);
    }
    // The strip is brought forward before the tab is told that it is shown.
    tab->panel()->raise();
    tab->shown();
}

bool frmBRL_SD_CSP_NEW::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && qobject_cast<QPushButton*>(watched)) {
        // Tabbing on from a close button goes back to the tabs.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // The focus is still moving when this event arrives, so setting it waits for the next turn
        // of the event loop. Leaving by mouse has another reason and is left alone, and a window
        // already hidden by closing takes no focus.
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && ui->SSTabGrade->isEnabled() &&
            isVisible())
            QTimer::singleShot(0, ui->SSTabGrade, [tabs = ui->SSTabGrade] { tabs->setFocus(); });
    }
    return QDialog::eventFilter(watched, event);
}

void frmBRL_SD_CSP_NEW::focusFirstInput()
{
    const ClassSizeTab* tab = currentTab();
    QWidget* first = tab ? tab->firstInput() : nullptr;
    if (first && first->isEnabled() && first->isVisible())
        first->setFocus();
}

void frmBRL_SD_CSP_NEW::mnuFile_Print_Click()
{
    // Only class rows print: excluded schools alone are nothing to print.
    if (store_->schoolRowCount() == 0) {
        prompter().inform(QStringLiteral("No records to print"), kProductTitle);
        return;
    }
    QString code = QStringLiteral("BRL_SD_CSP_NEW");
    mPrintForm(GParam, code, false);
}

void frmBRL_SD_CSP_NEW::cmdCombo_Click()
{
    ui->cmdtabcomb->setVisible(true);
    ui->cmdTab->setVisible(true);
    ui->cmdCombo->setVisible(false);
    // The entries are copies of the tab captions, so the search finds the current one.
    ui->cmdtabcomb->setCurrentIndex(ui->cmdtabcomb->findText(ui->SSTabGrade->tabText(ui->SSTabGrade->currentIndex())));
    // The button that had the focus is gone: on to the tab's first input.
    focusFirstInput();
}

void frmBRL_SD_CSP_NEW::cmdtabcomb_Click()
{
    const QString chosen = ui->cmdtabcomb->currentText();
    for (int i = 0; i < ui->SSTabGrade->count(); ++i)
        if (ui->SSTabGrade->tabText(i) == chosen) {
            // Choosing the second entry sets page 1, and the tab control's signal then runs
            // SSTabGrade_Click(). Choosing the page already shown sends no signal.
            ui->SSTabGrade->setCurrentIndex(i);
            break;
        }
    ui->cmdtabcomb->setVisible(true);
    ui->arrange(width(), height());
}

void frmBRL_SD_CSP_NEW::cmdTab_Click()
{
    ui->cmdtabcomb->setVisible(false);
    ui->cmdTab->setVisible(false);
    ui->cmdCombo->setVisible(true);
    ui->arrange(width(), height());
}

void frmBRL_SD_CSP_NEW::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ui->arrange(width(), height());
}

bool frmBRL_SD_CSP_NEW::closeRequest()
{
    // Taking the focus away makes the box being edited handle its loss of focus before
    // dataChanged() is asked.
    ui->tempText->setFocus();
    if (!dataChanged())
        return true;
    switch (askSaveOnClose()) {
    case SaveAnswer::Stay:
        return false;
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Save:
        break;
    }
    // Only the current tab is saved; editing() keeps the others locked while an edit is open. A
    // save that fails keeps the window open.
    ClassSizeTab* tab = currentTab();
    return tab && tab->save();
}

void frmBRL_SD_CSP_NEW::Form_Unload()
{
    // Counted first, because the correction check and the closing calls below work from this
    // number.
    GParam.NumRecord = store_->districtRowCount();
    PyCorrection::State& py = PyCorrection::state();
    if (py.gPyMode)
        PyCorrection::CheckPyCorrection(GParam.NumRecord, GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID,
                                        GParam.DistrictID, 0, GParam.FormNo, true, true, true);
    // Cleared whether or not it was set, so the mode does not carry over to the next form.
    py.gPyMode = false;
    FormClose::OnFormClose(GParam);
    if (GParam.NumRecord == 0)
        FormStatusReset::ValidateDeleteFormStatus(GParam);
}

void frmBRL_SD_CSP_NEW::reject()
{
    if (closed_)
        return;
    bool allowed = false;
    // An error during the question counts as a refusal, so the window stays open with its data.
    if (!guarded("Form_QueryUnload", [&] { allowed = closeRequest(); }) || !allowed)
        return;
    // Set before unloading so that a second close request cannot run Form_Unload() again. An error
    // in there is reported but no longer stops the closing.
    closed_ = true;
    guarded("Form_Unload", [this] { Form_Unload(); });
    QDialog::reject();
}
