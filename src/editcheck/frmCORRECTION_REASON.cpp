/*
 * Lets the user pick a correction reason, write a note, and save or delete both for one form's
 * status row. The constructor builds the controls and then runs Form_Load, which takes the
 * starting values from PyCorrection::state(). SaveReason checks the input and writes through
 * store_; its result and changed_ decide whether closing may go on. When the state says the dialog
 * came from a save, prompt_ turns Save and Delete off and makes Close the way to save. Each way
 * out ends in closeWithStateCleared.
 */
#include "editcheck/frmCORRECTION_REASON.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "framework/PyCorrection.h"
#include "platform/Prompter.h"
#include "platform/SaveQuestion.h"
#include "platform/Twips.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// The form number comes from the correction state, so it must be set before the dialog is built;
// store_ keeps its own copy of the key.
LeaKey rowInWork()
{
    return LeaKey::of(gGlobal()).forForm(PyCorrection::state().gPyFormNo);
}

const QString kModule = QStringLiteral("frmCORRECTION_REASON");

} // namespace

frmCORRECTION_REASON::frmCORRECTION_REASON(QWidget* parent)
    : QDialog(parent), store_(clsMyAdoUtils::shared()->Conn(), rowInWork())
{
    setObjectName(kModule);
    setWindowTitle(QStringLiteral("Correction Reason"));
    setFixedSize(twipsSize(6630, 3000));
    auto* label1 = new QLabel(QStringLiteral("Correction Reason"), this);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->setGeometry(twipsRect(120, 240, 1935, 255));
    cboRCode_ = new QComboBox(this);
    cboRCode_->setObjectName(QStringLiteral("cboRCode"));
    cboRCode_->setGeometry(twipsRect(120, 600, 2055, 315));
    auto* label2 = new QLabel(QStringLiteral("Correction Notes"), this);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setGeometry(twipsRect(2400, 240, 1815, 255));
    txtnotes_ = new QPlainTextEdit(this);
    txtnotes_->setObjectName(QStringLiteral("txtnotes"));
    txtnotes_->setGeometry(twipsRect(2280, 600, 4215, 1755));
    txtnotes_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    cmdSave_ = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave_->setObjectName(QStringLiteral("cmdSave"));
    cmdSave_->setGeometry(twipsRect(2640, 2520, 1215, 312));
    cmdDelete_ = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete_->setObjectName(QStringLiteral("cmdDelete"));
    cmdDelete_->setGeometry(twipsRect(3960, 2520, 1215, 312));
    cmdDelete_->setEnabled(false);
    cmdClose_ = new QPushButton(QStringLiteral("&Close"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    cmdClose_->setGeometry(twipsRect(5280, 2520, 1215, 312));
    setTabOrder(cboRCode_, txtnotes_);
    setTabOrder(txtnotes_, cmdSave_);
    setTabOrder(cmdSave_, cmdDelete_);
    setTabOrder(cmdDelete_, cmdClose_);

    // activated fires only on a choice by the user, so filling the list in Form_Load does not mark
    // a change.
    connect(cboRCode_, &QComboBox::activated, this, [this] { changed_ = true; });
    connect(cmdSave_, &QPushButton::clicked, this, &frmCORRECTION_REASON::cmdSave_Click);
    connect(cmdDelete_, &QPushButton::clicked, this, &frmCORRECTION_REASON::cmdDelete_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &frmCORRECTION_REASON::cmdClose_Click);
    Form_Load();
}

void frmCORRECTION_REASON::Form_Load()
{
    ErrorBox::guardData(QStringLiteral("read"), kModule, QStringLiteral("Form_Load"), [&] {
        const PyCorrection::State& s = PyCorrection::state();
        prompt_ = s.gPyFromSave;
        reasons_ = store_.reasons();
        cboRCode_->clear();
        for (const auto& r : reasons_)
            cboRCode_->addItem(r.description, r.code);
        // Filling an empty combo box selects its first item, which would look like a choice
        // already made.
        cboRCode_->setCurrentIndex(-1);
        if (!s.gPyCorrectionNote.trimmed().isEmpty()) {
            cmdDelete_->setEnabled(true);
            // findData gives -1 for a code that is not in the list, which leaves the box without a
            // selection.
            cboRCode_->setCurrentIndex(cboRCode_->findData(s.gPyReasonCode));
            txtnotes_->setPlainText(s.gPyCorrectionNote);
        }
        // Comes after the stored note is shown, so that it overrides the enabling of Delete just
        // above.
        if (prompt_) {
            cmdSave_->setEnabled(false);
            cmdDelete_->setEnabled(false);
        }
        changed_ = false;
    });
}

bool frmCORRECTION_REASON::SaveReason()
{
    if (txtnotes_->toPlainText().trimmed().isEmpty() || cboRCode_->currentIndex() < 0) {
        prompter().inform(QStringLiteral("Reason Code / Notes cannot be blank"), kProductTitle);
        return false;
    }
    // Tested here to tell the user directly; store_.save makes the same test and would throw
    // DbError.
    if (const QString refusal = CorrectionReasons::noteRefusal(txtnotes_->toPlainText()); !refusal.isEmpty()) {
        prompter().inform(refusal, kProductTitle);
        return false;
    }
    const bool written = ErrorBox::guardData(QStringLiteral("saved"), kModule, QStringLiteral("SaveReason"), [&] {
        store_.save(cboRCode_->currentData().toInt(), txtnotes_->toPlainText());
    });
    if (!written)
        return false;
    if (!prompt_)
        prompter().inform(QStringLiteral("Correction details saved"), kProductTitle);
    cmdDelete_->setEnabled(!prompt_);
    changed_ = false;
    return true;
}

void frmCORRECTION_REASON::cmdSave_Click()
{
    SaveReason();
}

void frmCORRECTION_REASON::cmdDelete_Click()
{
    const auto answer = prompter().message(
        QStringLiteral("This would delete the Correction Reason and Correction Notes and resets the Corrected Status "
                       "to \"No\" \nDo you really want to delete?"),
        QStringLiteral("Delete?"), Prompter::Icon::Question, Prompter::Buttons::YesNo);
    if (answer != Prompter::Answer::Yes)
        return;
    if (!ErrorBox::guardData(QStringLiteral("deleted"), kModule, QStringLiteral("cmdDelete_Click"), [&] { store_.remove(); }))
        return;
    // Reached only after the delete went through; the controls go back to empty and changed_ to
    // false, so Close will not ask about saving.
    cmdDelete_->setEnabled(false);
    txtnotes_->clear();
    cboRCode_->setCurrentIndex(-1);
    changed_ = false;
}

void frmCORRECTION_REASON::cmdClose_Click()
{
    // In prompt mode a blank, overlong or failed save keeps the dialog open, so closing works only
    // once a correction is stored.
    if (prompt_) {
        if (SaveReason())
            closeWithStateCleared();
        return;
    }
    if (changed_) {
        const SaveAnswer answer = askSaveOnClose();
        if (answer == SaveAnswer::Stay)
            return;
        if (answer == SaveAnswer::Save) {
            SaveReason();
            // SaveReason clears changed_ only on success, so a set flag here means the save failed
            // and the dialog stays.
            if (changed_)
                return;
        }
    }
    closeWithStateCleared();
}

// QDialog calls reject for Escape and for the window's close box, so both pass the same questions
// as the Close button; the dialog stays open if cmdClose_Click returns early.
void frmCORRECTION_REASON::reject()
{
    cmdClose_Click();
}

// Resets the shared state so that the next opening does not start with this note or in prompt
// mode; gPyFormNo is kept.
void frmCORRECTION_REASON::closeWithStateCleared()
{
    PyCorrection::State& s = PyCorrection::state();
    s.gPyReasonCode = 0;
    s.gPyCorrectionNote.clear();
    s.gPyFromSave = false;
    accept();
}
