#include "screens/csp/frmBRL_SD_CSP_NEW.h"

#include "app/ControlRoutines.h"
#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/ProgramPrinter.h"
#include "app/ValueRoutines.h"
#include "app/frmWait.h"
#include "app/modWinHelp.h"
#include "data/clsMyAdoUtils.h"
#include "framework/FormClose.h"
#include "framework/FormNotes.h"
#include "framework/FormStatusReset.h"
#include "framework/PyCorrection.h"
#include "platform/MenuKeysFirst.h"
#include "platform/NumericBox.h"
#include "platform/Prompter.h"
#include "platform/SaveQuestion.h"
#include "platform/Twips.h"
#include "printing/mPrintForm.h"
#include "screens/common/TwoListPicker.h"
#include "screens/csp/ClassSizeWidgets.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

namespace {

const QString kWindow = QStringLiteral("frmBRL_SD_CSP_NEW");
const QString kNoRows = QStringLiteral("Click Add New to add a new record");
const QString kEmptyCount = QStringLiteral("0 of 0");

Database& conn()
{
    return clsMyAdoUtils::shared()->Conn();
}

} // namespace

template <typename F> bool frmBRL_SD_CSP_NEW::guarded(const char* handler, F&& f)
{
    return ErrorBox::guard(kWindow, QString::fromLatin1(handler), std::forward<F>(f));
}

frmBRL_SD_CSP_NEW::frmBRL_SD_CSP_NEW(QWidget* parent) : QDialog(parent), ui(std::make_unique<ClassSizeWidgets>(this))
{
    setObjectName(kWindow);
    setModal(true);
    setSizeGripEnabled(true);
    new MenuKeysFirst(this);
    resize(twipsToPixels(10305), twipsToPixels(7185) + ui->menuBar->sizeHint().height());
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdSave), static_cast<QWidget*>(ui->cmdCheck),
                       static_cast<QWidget*>(ui->cmdCancel), static_cast<QWidget*>(ui->Command8),
                       static_cast<QWidget*>(ui->cmdDelete2), static_cast<QWidget*>(ui->cmdCancel2),
                       static_cast<QWidget*>(ui->cmdCheckSave3), static_cast<QWidget*>(ui->cmdDelete3),
                       static_cast<QWidget*>(ui->cmdCancel3)})
        w->setEnabled(false);
    ui->picGrade4to8->setEnabled(false);
    ui->picSmallSchools->setVisible(false);
    ui->picGradKto3->raise();
    guarded("Form_Load", [this] { Form_Load(); });
    wire();
}

frmBRL_SD_CSP_NEW::~frmBRL_SD_CSP_NEW() = default;

void frmBRL_SD_CSP_NEW::Form_Load()
{
    ShowWaitMsg(QStringLiteral("Processing data...  Please wait"));
    gGlobal().CopyTo(GParam);
    store_ = std::make_unique<ClassSizeStore>(conn(), GParam);
    schools_ = std::make_unique<ExcludedSchools>(conn(), GParam);
    setWindowTitle(QStringList{GParam.FormDisplayName, GParam.FiscalYearText, GParam.PeriodText, GParam.CountyName,
                               GParam.DistrictName}
                       .join(QStringLiteral(" \\ ")));
    ui->arrange(width(), height());
    ui->mnuFile_SaveAndCheck->setEnabled(false);
    ui->cmdtabcomb->clear();
    for (int i = 0; i < ui->SSTabGrade->count(); ++i)
        ui->cmdtabcomb->addItem(ui->SSTabGrade->tabText(i));
    for (QWidget* w : {ui->cmdMoveFirst, ui->cmdMovePrevious, ui->cmdMoveNext, ui->cmdMoveLast, ui->cmdAddNew,
                       ui->cmdDelete, ui->cmdSave})
        w->setEnabled(false);
    DisableControl(ui->txt_FRACTION);
    EnableFind(false);
    ui->mnuFile_Save->setEnabled(false);
    ui->txtAVG_CLASS_ENROLL_SIZE->setEnabled(false);
    ui->txt_NO_CLASSES_SIZE->setEnabled(false);
    FillGradeAndPeriodLists();
    LoadSmallSchools();
    DataChanged = false;
    ShowWaitMsg(QString());
    ApplyGradeSpan();
}

void frmBRL_SD_CSP_NEW::wire()
{
    auto on = [this](QPushButton* b, const char* handler, void (frmBRL_SD_CSP_NEW::*slot)()) {
        connect(b, &QPushButton::clicked, this, [this, handler, slot] { guarded(handler, [&] { (this->*slot)(); }); });
    };
    on(ui->cmdAddNew, "cmdAddNew_Click", &frmBRL_SD_CSP_NEW::cmdAddNew_Click);
    on(ui->cmdSave, "cmdSave_Click", &frmBRL_SD_CSP_NEW::cmdSave_Click);
    on(ui->cmdCancel, "cmdCancel_Click", &frmBRL_SD_CSP_NEW::cmdCancel_Click);
    on(ui->cmdDelete, "cmdDelete_Click", &frmBRL_SD_CSP_NEW::cmdDelete_Click);
    on(ui->cmdSave2, "cmdSave2_Click", &frmBRL_SD_CSP_NEW::cmdSave2_Click);
    on(ui->cmdCancel2, "cmdCancel2_Click", &frmBRL_SD_CSP_NEW::cmdCancel2_Click);
    on(ui->cmdDelete2, "cmdDelete2_Click", &frmBRL_SD_CSP_NEW::cmdDelete2_Click);
    on(ui->cmdSave3, "cmdSave3_Click", &frmBRL_SD_CSP_NEW::cmdSave3_Click);
    on(ui->cmdCancel3, "cmdCancel3_Click", &frmBRL_SD_CSP_NEW::LoadSmallSchools);
    on(ui->cmdFIND, "cmdFIND_Click", &frmBRL_SD_CSP_NEW::cmdFIND_Click);
    on(ui->cmdCombo, "cmdCombo_Click", &frmBRL_SD_CSP_NEW::cmdCombo_Click);
    on(ui->cmdTab, "cmdTab_Click", &frmBRL_SD_CSP_NEW::cmdTab_Click);
    connect(ui->cmdMoveFirst, &QPushButton::clicked, this, [this] { move(0); });
    connect(ui->cmdMovePrevious, &QPushButton::clicked, this, [this] { move(current_ - 1); });
    connect(ui->cmdMoveNext, &QPushButton::clicked, this, [this] { move(current_ + 1); });
    connect(ui->cmdMoveLast, &QPushButton::clicked, this, [this] { move(int(rows_.size()) - 1); });
    for (QPushButton* b : {ui->cmdClose, ui->cmdClose2, ui->cmdClose3}) {
        connect(b, &QPushButton::clicked, this, &QDialog::close);
        b->installEventFilter(this);
    }
    connect(ui->mnuFile_Close, &QAction::triggered, this, &QDialog::close);
    connect(ui->mnuFile_Save, &QAction::triggered, this,
            [this] { guarded("mnuFile_Save_Click", [this] { mnuFile_Save_Click(); }); });
    connect(ui->mnuFile_Print, &QAction::triggered, this,
            [this] { guarded("mnuFile_Print_Click", [this] { mnuFile_Print_Click(); }); });
    connect(ui->mnuPrinterSetup, &QAction::triggered, this, [] { ShowPrinterSetup(); });
    connect(ui->mnuNote_Add, &QAction::triggered, this, [this] { FormNotes::ShowFormNote(GParam); });
    connect(ui->mnuHelp_Help, &QAction::triggered, this, [this] { mnuHelp_Help_Click(); });
    connect(ui->SSTabGrade, &QTabWidget::currentChanged, this,
            [this] { guarded("SSTabGrade_Click", [this] { SSTabGrade_Click(); }); });
    connect(ui->cboGrade, &QComboBox::activated, this,
            [this] { guarded("cboGrade_Click", [this] { cboGrade_Click(); }); });
    connect(ui->cboFullPeriod, &QComboBox::activated, this,
            [this] { guarded("cboFullPeriod_Click", [this] { cboFullPeriod_Click(); }); });
    connect(ui->cmdtabcomb, &QComboBox::activated, this,
            [this] { guarded("cmdtabcomb_Click", [this] { cmdtabcomb_Click(); }); });
    connect(ui->txtFIND, &QLineEdit::textEdited, this, [this] { search_.valueEdited(); });
    for (NumericBox* b : {ui->txtAVG_CLASS_ENROLL_SIZE, ui->txt_NO_CLASSES_SIZE, ui->txt_FRACTION,
                          ui->txt_NO_PUPILS_ENROLL, ui->txt_NO_FULLTIME_TEACHERS}) {
        b->installEventFilter(this);
        // A paste changes the value as typing does.
        connect(b, &QLineEdit::textEdited, this, [this, b] { markEdited(b); });
    }
    TwoListPicker::Buttons moves{ui->cmdRight, ui->cmdRightAll, ui->cmdLeft, ui->cmdLeftAll};
    auto* picker = new TwoListPicker(ui->lstAvailableSchools, ui->lstSelectedSchools, moves, this);
    connect(picker, &TwoListPicker::moved, this, &frmBRL_SD_CSP_NEW::schoolsMoved);
}

void frmBRL_SD_CSP_NEW::inform(const QString& text)
{
    prompter().inform(text, kProductTitle);
}

QString frmBRL_SD_CSP_NEW::currentCaption() const
{
    return ui->SSTabGrade->tabText(ui->SSTabGrade->currentIndex());
}

ClassSizeRules::GradeChoice frmBRL_SD_CSP_NEW::gradeChoice() const
{
    const QString text = ui->cboGrade->currentText();
    if (text == ClassSizeWidgets::kKindergarten)
        return ClassSizeRules::GradeChoice::Kindergarten;
    if (text == ClassSizeWidgets::kGrades1to3)
        return ClassSizeRules::GradeChoice::Grades1to3;
    return ClassSizeRules::GradeChoice::None;
}

bool frmBRL_SD_CSP_NEW::periodChosen() const
{
    return ui->cboFullPeriod->currentIndex() >= 0;
}

bool frmBRL_SD_CSP_NEW::lessThanFull() const
{
    return ui->cboFullPeriod->currentText() == ClassSizeWidgets::kPartPeriod;
}

QChar frmBRL_SD_CSP_NEW::gradeCode() const
{
    return gradeChoice() == ClassSizeRules::GradeChoice::Kindergarten ? QLatin1Char('K') : QLatin1Char('O');
}

int frmBRL_SD_CSP_NEW::fullPeriod() const
{
    return lessThanFull() ? 1 : 0;
}

void frmBRL_SD_CSP_NEW::EnableTabs()
{
    for (int i = 0; i < ui->SSTabGrade->count(); ++i)
        ui->SSTabGrade->setTabEnabled(i, true);
}

void frmBRL_SD_CSP_NEW::DisableTabOptions()
{
    for (int i = 0; i < ui->SSTabGrade->count(); ++i)
        ui->SSTabGrade->setTabEnabled(i, i == ui->SSTabGrade->currentIndex());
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

void frmBRL_SD_CSP_NEW::ClearK3Fields()
{
    ui->txtAVG_CLASS_ENROLL_SIZE->setValue(0);
    ui->txt_NO_CLASSES_SIZE->setValue(0);
    ui->txt_FRACTION->setValue(ui->cboFullPeriod->currentText() == ClassSizeWidgets::kFullPeriod ? 1 : 0);
}

bool frmBRL_SD_CSP_NEW::ApplyGradeSpan()
{
    const QString span = ClassSizeRules::spanLetters(GParam.GradeEditLow, GParam.GradeEditHigh);
    const QString caption = currentCaption();
    if (caption == ClassSizeWidgets::kK3) {
        const bool open = ClassSizeRules::k3Open(span, gradeChoice(), periodChosen());
        ui->cmdAddNew->setEnabled(open);
        const bool boxes = open && ui->Text2->text() != kEmptyCount;
        ui->txtAVG_CLASS_ENROLL_SIZE->setEnabled(boxes);
        ui->txt_NO_CLASSES_SIZE->setEnabled(boxes);
        if (!open) {
            for (NumericBox* b : {ui->txtAVG_CLASS_ENROLL_SIZE, ui->txt_NO_CLASSES_SIZE, ui->txt_FRACTION})
                b->setValue(0);
            for (QWidget* w : {ui->cmdDelete, ui->cmdAddNew, ui->cmdMoveFirst, ui->cmdMovePrevious, ui->cmdMoveNext,
                               ui->cmdMoveLast, ui->cmdFIND})
                w->setEnabled(false);
            ui->txt_FRACTION->setEnabled(false);
            ui->Text2->clear();
            rows_.clear();
            current_ = -1;
        }
        return open;
    }
    if (caption == ClassSizeWidgets::k4to8) {
        const bool open = ClassSizeRules::grades4to8Open(span);
        ui->txt_NO_PUPILS_ENROLL->setEnabled(open);
        ui->txt_NO_FULLTIME_TEACHERS->setEnabled(open);
        return open;
    }
    if (caption == ClassSizeWidgets::kSmall) {
        const bool open = ClassSizeRules::smallSchoolsOpen(span);
        for (QWidget* w : {static_cast<QWidget*>(ui->cmdLeft), static_cast<QWidget*>(ui->cmdRight),
                           static_cast<QWidget*>(ui->cmdLeftAll), static_cast<QWidget*>(ui->cmdRightAll),
                           static_cast<QWidget*>(ui->cmdSave3), static_cast<QWidget*>(ui->lstAvailableSchools),
                           static_cast<QWidget*>(ui->lstSelectedSchools)})
            w->setEnabled(open);
        ui->mnuFile_Save->setEnabled(open);
        return open;
    }
    return false;
}

void frmBRL_SD_CSP_NEW::FillGradeAndPeriodLists()
{
    ui->cboFullPeriod->clear();
    ui->cboFullPeriod->addItems({ClassSizeWidgets::kFullPeriod, ClassSizeWidgets::kPartPeriod});
    ui->cboFullPeriod->setCurrentIndex(-1);
    ui->cboGrade->clear();
    ui->cboGrade->addItems({ClassSizeWidgets::kKindergarten, ClassSizeWidgets::kGrades1to3});
    ui->cboGrade->setCurrentIndex(-1);
}

void frmBRL_SD_CSP_NEW::cboGrade_Click()
{
    if (ApplyGradeSpan())
        LoadGradeRows(false, 0);
}

void frmBRL_SD_CSP_NEW::cboFullPeriod_Click()
{
    if (ApplyGradeSpan() && ui->cboGrade->currentIndex() >= 0)
        LoadGradeRows(false, 0);
}

void frmBRL_SD_CSP_NEW::SSTabGrade_Click()
{
    const QString caption = currentCaption();
    if (caption == ClassSizeWidgets::kK3) {
        FillGradeAndPeriodLists();
        if (SavedGradeIndex >= 0 && SavedPeriodIndex >= 0) {
            ui->cboGrade->setCurrentIndex(SavedGradeIndex);
            cboGrade_Click();
            ui->cboFullPeriod->setCurrentIndex(SavedPeriodIndex);
            cboFullPeriod_Click();
        }
        ui->mnuFile_Save->setEnabled(false);
        ui->picGradKto3->raise();
        ui->picGrade4to8->setEnabled(false);
        ui->picGradKto3->setEnabled(true);
        ui->picSmallSchools->setVisible(false);
        ApplyGradeSpan();
    } else if (caption == ClassSizeWidgets::k4to8) {
        SavedGradeIndex = ui->cboGrade->currentIndex();
        SavedPeriodIndex = ui->cboFullPeriod->currentIndex();
        const bool open = ApplyGradeSpan();
        ui->mnuFile_Save->setEnabled(open);
        ui->cmdSave2->setEnabled(open);
        if (open)
            LoadGradeRows(false, 0);
        ui->picGrade4to8->raise();
        ui->picGradKto3->setEnabled(false);
        ui->picGrade4to8->setEnabled(true);
        ui->picSmallSchools->setVisible(false);
    } else if (caption == ClassSizeWidgets::kSmall) {
        ui->picSmallSchools->setVisible(true);
        ui->picSmallSchools->raise();
        ui->picGrade4to8->setEnabled(false);
        ui->picGradKto3->setEnabled(false);
        const bool open = ApplyGradeSpan();
        ui->mnuFile_Save->setEnabled(open);
        ui->cmdSave3->setEnabled(open);
    }
}

void frmBRL_SD_CSP_NEW::LoadGradeRows(bool moveToLast, int position, const std::optional<ClassRow>& show)
{
    const int tab = ui->SSTabGrade->currentIndex();
    if (tab == 0) {
        if (ui->cboGrade->currentText().isEmpty() || ui->cboFullPeriod->currentText().isEmpty())
            return;
        rows_ = store_->rows(gradeCode(), fullPeriod());
        current_ = rows_.empty() ? -1 : moveToLast ? int(rows_.size()) - 1 : 0;
        if (position > 0)
            current_ = std::min(position, int(rows_.size())) - 1;
        if (show) {
            const auto at = std::find_if(rows_.begin(), rows_.end(), [&](const ClassRow& r) { return r.sameSize(*show); });
            if (at != rows_.end())
                current_ = int(at - rows_.begin());
        }
        showK3Rows();
    } else if (tab == 1) {
        const std::optional<ClassSizeStore::Totals> totals = store_->totals();
        ui->txt_NO_PUPILS_ENROLL->setValue(totals ? totals->pupils : 0);
        ui->txt_NO_FULLTIME_TEACHERS->setValue(totals ? totals->teachers : 0);
        ui->cmdDelete2->setEnabled(totals.has_value());
    }
    AddingNew = false;
    search_.reset();
    DataChanged = false;
}

void frmBRL_SD_CSP_NEW::showK3Rows()
{
    ClearK3Fields();
    if (rows_.empty()) {
        ui->txtAVG_CLASS_ENROLL_SIZE->setEnabled(false);
        ui->txt_NO_CLASSES_SIZE->setEnabled(false);
        if (lessThanFull()) {
            ui->txt_FRACTION->setEnabled(false);
        } else {
            DisableControl(ui->txt_FRACTION);
        }
        EnableFind(false);
        ui->Text2->setText(kEmptyCount);
        EnableMoveButtons(false);
        for (QWidget* w : {ui->cmdDelete, ui->cmdSave})
            w->setEnabled(false);
        ui->mnuFile_Save->setEnabled(false);
        ui->cmdAddNew->setEnabled(true);
        inform(kNoRows);
        return;
    }
    ShowCurrentRow();
    ui->txtAVG_CLASS_ENROLL_SIZE->setEnabled(true);
    ui->txt_NO_CLASSES_SIZE->setEnabled(true);
    setFractionBox(lessThanFull());
    ShowRecordPosition();
    EnableFind(true);
    ui->cmdDelete->setEnabled(true);
    ui->cmdAddNew->setEnabled(true);
}

void frmBRL_SD_CSP_NEW::setFractionBox(bool open)
{
    if (open)
        EnableControl(ui->txt_FRACTION);
    else
        DisableControl(ui->txt_FRACTION);
}

void frmBRL_SD_CSP_NEW::ShowCurrentRow()
{
    const ClassRow& row = rows_.at(size_t(current_));
    ui->txtAVG_CLASS_ENROLL_SIZE->setValue(row.average);
    ui->txt_NO_CLASSES_SIZE->setValue(row.classes);
    ui->txt_FRACTION->setValue(row.fraction);
}

void frmBRL_SD_CSP_NEW::ShowRecordPosition()
{
    const int count = int(rows_.size());
    const int position = current_ + 1;
    ui->Text2->setText(QStringLiteral("%1 of %2").arg(position).arg(count));
    EnableMoveButtons(count > 1);
    if (count > 1 && position == 1) {
        ui->cmdMoveFirst->setEnabled(false);
        ui->cmdMovePrevious->setEnabled(false);
    }
    if (count > 1 && position == count) {
        ui->cmdMoveNext->setEnabled(false);
        ui->cmdMoveLast->setEnabled(false);
    }
}

void frmBRL_SD_CSP_NEW::EnableMoveButtons(bool enabled)
{
    for (QWidget* w : {ui->cmdMoveFirst, ui->cmdMoveLast, ui->cmdMovePrevious, ui->cmdMoveNext})
        w->setEnabled(enabled);
}

void frmBRL_SD_CSP_NEW::EnableFind(bool enabled)
{
    ui->txtFIND->setEnabled(enabled);
    ui->cmdFIND->setEnabled(enabled);
}

void frmBRL_SD_CSP_NEW::move(int to)
{
    if (to < 0 || to >= int(rows_.size()))
        return;
    current_ = to;
    ShowRecordPosition();
    ShowCurrentRow();
    search_.reset();
}

void frmBRL_SD_CSP_NEW::cmdFIND_Click()
{
    // Without a search value there is nothing to look for.
    if (ui->txtFIND->isEmpty() || rows_.empty())
        return;
    std::vector<int> averages;
    for (const ClassRow& r : rows_)
        averages.push_back(r.average);
    const AverageSizeSearch::Step step = search_.click(averages, current_, int(ui->txtFIND->value()));
    if (step.outcome == AverageSizeSearch::Outcome::Completed)
        inform(QStringLiteral("Average Class Enrollment Size search completed"));
    else if (step.outcome == AverageSizeSearch::Outcome::NotFound)
        inform(QStringLiteral("Average Class Enrollment Size was not found"));
    current_ = step.position;
    ShowCurrentRow();
    ShowRecordPosition();
}

void frmBRL_SD_CSP_NEW::EnterEditModeK3()
{
    ui->cmdSave->setEnabled(true);
    ui->mnuFile_Save->setEnabled(true);
    ui->cmdCancel->setEnabled(true);
    DisableTabOptions();
    setSelector(false);
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdAddNew), static_cast<QWidget*>(ui->cmdDelete),
                       static_cast<QWidget*>(ui->cboFullPeriod), static_cast<QWidget*>(ui->cboGrade)})
        w->setEnabled(false);
    setEditMenus(false);
    EnableMoveButtons(false);
    EnableFind(false);
}

void frmBRL_SD_CSP_NEW::EnterEditMode4to8()
{
    DisableTabOptions();
    setSelector(false);
    ui->cmdDelete2->setEnabled(false);
    ui->cmdCancel2->setEnabled(true);
    setEditMenus(false);
}

bool frmBRL_SD_CSP_NEW::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<NumericBox*>(watched);
    if (box && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool typed = enter || (!key->text().isEmpty() && key->key() != Qt::Key_Tab &&
                                     key->key() != Qt::Key_Backtab && key->key() != Qt::Key_Escape);
        if (typed && !(key->modifiers() & Qt::ControlModifier))
            return keyTyped(box, enter ? 13 : key->text().at(0).unicode());
    } else if (box && event->type() == QEvent::FocusIn) {
        LastKey = 0;
        QTimer::singleShot(0, box, [box] { box->selectAll(); });
    } else if (box && event->type() == QEvent::FocusOut) {
        if (std::exchange(LastKey, 0) == 13)
            enterMove(box);
    } else if (event->type() == QEvent::FocusOut && qobject_cast<QPushButton*>(watched)) {
        // Tabbing on from a close button goes back to the tabs.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && ui->SSTabGrade->isEnabled() &&
            isVisible())
            QTimer::singleShot(0, ui->SSTabGrade, [tabs = ui->SSTabGrade] { tabs->setFocus(); });
    }
    return QDialog::eventFilter(watched, event);
}

void frmBRL_SD_CSP_NEW::markEdited(NumericBox* box)
{
    DataChanged = true;
    if (box == ui->txt_NO_PUPILS_ENROLL || box == ui->txt_NO_FULLTIME_TEACHERS)
        EnterEditMode4to8();
    else
        EnterEditModeK3();
}

bool frmBRL_SD_CSP_NEW::keyTyped(NumericBox* box, int key)
{
    markEdited(box);
    LastKey = key;
    if (key != 13)
        return false;
    enterMove(box);
    return true;
}

void frmBRL_SD_CSP_NEW::enterMove(NumericBox* box)
{
    NumericBox* to = nullptr;
    if (box == ui->txtAVG_CLASS_ENROLL_SIZE)
        to = ui->txt_NO_CLASSES_SIZE;
    else if (box == ui->txt_NO_CLASSES_SIZE)
        to = lessThanFull() ? ui->txt_FRACTION
             : ui->cboFullPeriod->currentText() == ClassSizeWidgets::kFullPeriod ? ui->txtAVG_CLASS_ENROLL_SIZE
                                                                                 : nullptr;
    else if (box == ui->txt_FRACTION)
        to = ui->txtAVG_CLASS_ENROLL_SIZE;
    else if (box == ui->txt_NO_PUPILS_ENROLL)
        to = ui->txt_NO_FULLTIME_TEACHERS;
    else if (box == ui->txt_NO_FULLTIME_TEACHERS)
        to = ui->txt_NO_PUPILS_ENROLL;
    if (to && to->isEnabled())
        to->setFocus(Qt::TabFocusReason);
}

void frmBRL_SD_CSP_NEW::focusFirstInput()
{
    const QString caption = currentCaption();
    QWidget* first = caption == ClassSizeWidgets::kK3      ? static_cast<QWidget*>(ui->cboGrade)
                     : caption == ClassSizeWidgets::k4to8  ? static_cast<QWidget*>(ui->txt_NO_PUPILS_ENROLL)
                     : caption == ClassSizeWidgets::kSmall ? static_cast<QWidget*>(ui->lstAvailableSchools)
                                                           : nullptr;
    if (first && first->isEnabled() && first->isVisible())
        first->setFocus();
}

ClassRow frmBRL_SD_CSP_NEW::entry() const
{
    return {int(ui->txtAVG_CLASS_ENROLL_SIZE->value()), int(ui->txt_NO_CLASSES_SIZE->value()),
            ui->txt_FRACTION->value()};
}

void frmBRL_SD_CSP_NEW::cmdAddNew_Click()
{
    AddingNew = true;
    AddNewPosition = rows_.empty() ? 0 : current_ + 1;
    ui->Text2->setText(QStringLiteral("New"));
    ui->txtAVG_CLASS_ENROLL_SIZE->setEnabled(true);
    ui->txt_NO_CLASSES_SIZE->setEnabled(true);
    setFractionBox(lessThanFull());
    ClearK3Fields();
    EnterEditModeK3();
    ui->txtAVG_CLASS_ENROLL_SIZE->setFocus();
}

bool frmBRL_SD_CSP_NEW::ValidateK3Fields()
{
    const QString refusal = ClassSizeRules::checkClassRow(entry(), lessThanFull());
    if (!refusal.isEmpty())
        inform(refusal);
    return refusal.isEmpty();
}

void frmBRL_SD_CSP_NEW::cmdSave_Click()
{
    SavedK3 = false;
    if (!ValidateK3Fields())
        return;
    const ClassRow typed = entry();
    const bool editing = !AddingNew && current_ >= 0;
    const QString duplicate =
        ClassSizeRules::duplicate(rows_, editing ? std::optional<int>(current_) : std::nullopt, typed);
    if (!duplicate.isEmpty()) {
        inform(duplicate);
        return;
    }
    const std::optional<ClassRow> replaced = editing ? std::optional<ClassRow>(rows_[size_t(current_)]) : std::nullopt;
    if (!guarded("cmdSave_Click", [&] { store_->saveClassRow(gradeCode(), fullPeriod(), replaced, typed); }))
        return;
    // The saved row is shown again, found by its key.
    LoadGradeRows(false, 0, typed);
    ui->cmdCancel->setEnabled(false);
    ui->cmdSave->setEnabled(false);
    ui->mnuFile_Save->setEnabled(false);
    EnableTabs();
    setSelector(true);
    ui->cboFullPeriod->setEnabled(true);
    ui->cboGrade->setEnabled(true);
    setEditMenus(true);
    SavedK3 = true;
    ui->cmdAddNew->setFocus();
    PyCorrection::SetPyMode();
}

void frmBRL_SD_CSP_NEW::cmdCancel_Click()
{
    ClearK3Fields();
    if (!rows_.empty()) {
        if (!DataChanged && AddNewPosition > 0)
            current_ = AddNewPosition - 1;
        const ClassRow& row = rows_.at(size_t(current_));
        ui->txtAVG_CLASS_ENROLL_SIZE->setValue(row.average);
        ui->txt_NO_CLASSES_SIZE->setValue(row.classes);
        ui->txt_FRACTION->setValue(RoundHalfUp(row.fraction, 2));
        ui->txtAVG_CLASS_ENROLL_SIZE->setEnabled(true);
        ui->txt_NO_CLASSES_SIZE->setEnabled(true);
        setFractionBox(lessThanFull());
        ShowRecordPosition();
        ui->cmdSave->setEnabled(false);
        ui->mnuFile_Save->setEnabled(false);
        ui->cmdDelete->setEnabled(true);
        EnableFind(true);
    } else {
        ui->txtAVG_CLASS_ENROLL_SIZE->setEnabled(false);
        ui->txt_NO_CLASSES_SIZE->setEnabled(false);
        DisableControl(ui->txt_FRACTION);
        ui->cmdSave->setEnabled(false);
        ui->mnuFile_Save->setEnabled(false);
        EnableFind(false);
        ui->Text2->setText(kEmptyCount);
        inform(kNoRows);
    }
    AddingNew = false;
    DataChanged = false;
    EnableTabs();
    setSelector(true);
    for (QWidget* w : {static_cast<QWidget*>(ui->cmdAddNew), static_cast<QWidget*>(ui->cboFullPeriod),
                       static_cast<QWidget*>(ui->cboGrade)})
        w->setEnabled(true);
    ui->cmdCancel->setEnabled(false);
    setEditMenus(true);
    search_.stop();
    ui->cmdAddNew->setFocus();
}

bool frmBRL_SD_CSP_NEW::confirmDelete(bool& withSchools)
{
    // A count that cannot be read is told and deletes nothing.
    if (!guarded("GiveLastMainRecordMessage", [&] { withSchools = store_->isLastClassRow(); }))
        return false;
    const QString question = QStringLiteral("Do you really want to delete?");
    return prompter().askYesNo(
        withSchools ? QStringLiteral("This will delete the excluded necessary schools.\r") + question : question,
        QStringLiteral("Delete?"), Prompter::Answer::No);
}

void frmBRL_SD_CSP_NEW::cmdDelete_Click()
{
    bool withSchools = false;
    if (current_ < 0 || !confirmDelete(withSchools))
        return;
    const ClassRow row = rows_.at(size_t(current_));
    if (!guarded("cmdDelete_Click", [&] { store_->deleteClassRow(gradeCode(), fullPeriod(), row, withSchools); }))
        return;
    if (withSchools)
        LoadSmallSchools();
    LoadGradeRows(false, 0);
    ui->cmdAddNew->setFocus();
}

void frmBRL_SD_CSP_NEW::cmdSave2_Click()
{
    const ClassSizeStore::Totals totals{int(ui->txt_NO_PUPILS_ENROLL->value()), ui->txt_NO_FULLTIME_TEACHERS->value()};
    Invalid4to8 = true;
    if (totals.pupils == 0 || totals.teachers == 0) {
        inform(QStringLiteral("Invalid data. Cannot save"));
        return;
    }
    if (!guarded("cmdSave2_Click", [&] { store_->saveTotals(totals); }))
        return;
    LoadGradeRows(false, 0);
    EnableTabs();
    setSelector(true);
    ui->cmdCancel2->setEnabled(false);
    setEditMenus(true);
    DataChanged = false;
    Invalid4to8 = false;
    PyCorrection::SetPyMode();
}

void frmBRL_SD_CSP_NEW::cmdCancel2_Click()
{
    DataChanged = false;
    EnableTabs();
    setSelector(true);
    ui->cmdCancel2->setEnabled(false);
    const std::optional<ClassSizeStore::Totals> totals = store_->totals();
    ui->txt_NO_PUPILS_ENROLL->setValue(totals ? totals->pupils : 0);
    ui->txt_NO_FULLTIME_TEACHERS->setValue(totals ? totals->teachers : 0);
    if (totals)
        ui->cmdDelete2->setEnabled(true);
    setEditMenus(true);
}

void frmBRL_SD_CSP_NEW::cmdDelete2_Click()
{
    bool withSchools = false;
    if (!confirmDelete(withSchools))
        return;
    if (!guarded("cmdDelete2_Click", [&] { store_->deleteTotals(withSchools); }))
        return;
    if (withSchools)
        LoadSmallSchools();
    LoadGradeRows(false, 0);
}

bool frmBRL_SD_CSP_NEW::AskSaveK3()
{
    switch (askSaveOnClose()) {
    case SaveAnswer::Stay:
        return false;
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Save:
        break;
    }
    if (!ValidateK3Fields())
        return false;
    cmdSave_Click();
    return SavedK3;
}

void frmBRL_SD_CSP_NEW::LoadSmallSchools()
{
    for (auto [list, excluded] : {std::pair{ui->lstAvailableSchools, false}, std::pair{ui->lstSelectedSchools, true}}) {
        list->clear();
        list->addItems(excluded ? schools_->excluded() : schools_->available());
    }
    ui->cmdCancel3->setEnabled(false);
    DataChanged = false;
    EnableTabs();
}

void frmBRL_SD_CSP_NEW::schoolsMoved()
{
    DisableTabOptions();
    ui->cmdCancel3->setEnabled(true);
    DataChanged = true;
}

bool frmBRL_SD_CSP_NEW::SaveSmallSchools()
{
    std::vector<int> excluded;
    for (int i = 0; i < ui->lstSelectedSchools->count(); ++i)
        excluded.push_back(ExcludedSchools::schoolOf(ui->lstSelectedSchools->item(i)->text()));
    bool stored = false;
    if (!guarded("SaveSmallSchools", [&] { stored = schools_->store(excluded); }))
        return false;
    if (!stored) {
        inform(QStringLiteral("Records not saved for Class Size Penalties.\r\nCannot perform this operation now"));
        if (TwoListPicker::moveAll(ui->lstSelectedSchools, ui->lstAvailableSchools))
            ui->cmdCancel3->setEnabled(true);
        EnableTabs();
        DataChanged = false;
        return false;
    }
    const bool empty = ui->lstAvailableSchools->count() == 0 && ui->lstSelectedSchools->count() == 0;
    inform(empty ? QStringLiteral("No record(s) to save") : QStringLiteral("Record(s) saved"));
    DataChanged = false;
    ui->cmdCancel3->setEnabled(false);
    EnableTabs();
    return true;
}

void frmBRL_SD_CSP_NEW::cmdSave3_Click()
{
    SaveSmallSchools();
    LoadSmallSchools();
    GParam.NumError = 0;
    GParam.NumWarning = 0;
    PyCorrection::SetPyMode();
}

void frmBRL_SD_CSP_NEW::mnuFile_Save_Click()
{
    const QString caption = currentCaption();
    if (caption == ClassSizeWidgets::kK3)
        cmdSave_Click();
    else if (caption == ClassSizeWidgets::k4to8)
        cmdSave2_Click();
    else if (caption == ClassSizeWidgets::kSmall)
        SaveSmallSchools();
}

void frmBRL_SD_CSP_NEW::mnuFile_Print_Click()
{
    // Only class rows print: excluded schools alone are nothing to print.
    if (store_->schoolRowCount() == 0) {
        inform(QStringLiteral("No records to print"));
        return;
    }
    QString code = QStringLiteral("BRL_SD_CSP_NEW");
    mPrintForm(GParam, code, false);
}

void frmBRL_SD_CSP_NEW::mnuHelp_Help_Click()
{
    const QString caption = currentCaption();
    if (caption == ClassSizeWidgets::kK3)
        ShowHelpSecondary(1, 53);
    else if (caption == ClassSizeWidgets::k4to8)
        ShowHelpSecondary(1, 54);
    else if (caption == ClassSizeWidgets::kSmall)
        ShowHelpSecondary(1, 118);
}

void frmBRL_SD_CSP_NEW::cmdCombo_Click()
{
    ui->cmdtabcomb->setVisible(true);
    ui->cmdTab->setVisible(true);
    ui->cmdCombo->setVisible(false);
    ui->cmdtabcomb->setCurrentIndex(ui->cmdtabcomb->findText(currentCaption()));
    // The button that had the focus is gone: on to the tab's first input.
    focusFirstInput();
}

void frmBRL_SD_CSP_NEW::cmdtabcomb_Click()
{
    const QString chosen = ui->cmdtabcomb->currentText();
    for (int i = 0; i < ui->SSTabGrade->count(); ++i)
        if (ui->SSTabGrade->tabText(i) == chosen) {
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
    ui->tempText->setFocus();
    if (!DataChanged)
        return true;
    const QString caption = currentCaption();
    if (caption == ClassSizeWidgets::kK3) {
        if (!AskSaveK3())
            return false;
    } else if (caption == ClassSizeWidgets::k4to8) {
        const SaveAnswer answer = askSaveOnClose();
        if (answer == SaveAnswer::Stay)
            return false;
        if (answer == SaveAnswer::Save) {
            cmdSave2_Click();
            if (Invalid4to8) {
                DataChanged = true;
                return false;
            }
        }
    } else if (caption == ClassSizeWidgets::kSmall) {
        const SaveAnswer answer = askSaveOnClose();
        if (answer == SaveAnswer::Stay || (answer == SaveAnswer::Save && !SaveSmallSchools()))
            return false;
    }
    DataChanged = false;
    Invalid4to8 = false;
    return true;
}

void frmBRL_SD_CSP_NEW::Form_Unload()
{
    GParam.NumRecord = store_->districtRowCount();
    PyCorrection::State& py = PyCorrection::state();
    if (py.gPyMode)
        PyCorrection::CheckPyCorrection(GParam.NumRecord, GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID,
                                        GParam.DistrictID, 0, GParam.FormNo, true, true, true);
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
    if (!guarded("Form_QueryUnload", [&] { allowed = closeRequest(); }) || !allowed)
        return;
    closed_ = true;
    guarded("Form_Unload", [this] { Form_Unload(); });
    QDialog::reject();
}
