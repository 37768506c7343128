/*
 * Edits the free-text note of one form in a modal window. The text comes from store_ into the box,
 * and the trimmed text at the first show becomes baseline_, the mark against which later changes
 * are measured. Save and a confirmed Delete write through store_ and move the baseline, while
 * Cancel only puts it back. Closing by button, Escape or close box runs through done(), which lets
 * Form_Unload ask about unsaved text first. RefreshData must run before the window is shown, or
 * the loaded note would count as a change.
 */
#include "editcheck/frmFormNote.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "platform/Prompter.h"
#include "platform/SaveQuestion.h"
#include "platform/Twips.h"
#include "platform/WindowTitle.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kModule = QStringLiteral("frmFormNote");

QPushButton* button(QWidget* parent, const QString& caption, const char* name, int left)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(twipsRect(left, 3420, 1215, 312));
    // Qt makes buttons in a dialog auto-default, so without this Enter could press one of them.
    b->setAutoDefault(false);
    return b;
}

} // namespace

frmFormNote::frmFormNote(clsGlobalParam& gparam, QWidget* parent)
    : QDialog(parent), GParam(gparam), store_(clsMyAdoUtils::shared()->Conn(), gparam)
{
    setObjectName(kModule);
    setFixedSize(twipsSize(8655, 3960));
    txtformnote_ = new QPlainTextEdit(this);
    txtformnote_->setObjectName(QStringLiteral("txtformnote"));
    txtformnote_->setGeometry(twipsRect(240, 480, 8052, 2715));
    txtformnote_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the buttons instead of putting a tab character into the note.
    txtformnote_->setTabChangesFocus(true);
    cmdSave_ = button(this, QStringLiteral("&Save"), "cmdSave", 3060);
    cmdCancel_ = button(this, QStringLiteral("&Cancel"), "cmdCancel", 4380);
    cmdDelete_ = button(this, QStringLiteral("&Delete"), "cmdDelete", 5700);
    cmdClose_ = button(this, QStringLiteral("Clos&e"), "cmdClose", 7020);
    // Typing starts in the note: a key typed at once goes into the text.
    setTabOrder(txtformnote_, cmdSave_);
    setTabOrder(cmdSave_, cmdCancel_);
    setTabOrder(cmdCancel_, cmdDelete_);
    setTabOrder(cmdDelete_, cmdClose_);
    txtformnote_->setFocus();

    connect(cmdSave_, &QPushButton::clicked, this, &frmFormNote::cmdSave_Click);
    connect(cmdCancel_, &QPushButton::clicked, this, &frmFormNote::cmdCancel_Click);
    connect(cmdDelete_, &QPushButton::clicked, this, &frmFormNote::cmdDelete_Click);
    connect(cmdClose_, &QPushButton::clicked, this, &frmFormNote::cmdClose_Click);
    // Comes last because it resizes the note and moves the four buttons, which must exist by then.
    Form_Load();
}

void frmFormNote::ShowFormNote(clsGlobalParam& gparam)
{
    frmFormNote dialog(gparam);
    dialog.RefreshData();
    dialog.exec();
}

void frmFormNote::Form_Load()
{
    ErrorBox::guard(kModule, QStringLiteral("Form_Load"), [&] {
        // The title has to be set before the fit below, which works from it.
        setWindowTitle("Notes for " + GParam.FormDisplayName + " \\ " + GParam.FiscalYearText + " \\ " +
                       GParam.PeriodText + " \\ " + GParam.CountyName + " \\ " + GParam.DistrictName);
        // Widened for a long title: the note grows and the buttons keep to the right.
        const int added = WindowTitle::fit(*this);
        txtformnote_->resize(txtformnote_->width() + added, txtformnote_->height());
        for (QPushButton* b : {cmdSave_, cmdCancel_, cmdDelete_, cmdClose_})
            b->move(b->x() + added, b->y());
    });
}

void frmFormNote::RefreshData()
{
    ErrorBox::guardData(QStringLiteral("read"), kModule, QStringLiteral("RefreshData"), [&] {
        store_.RefreshData();
        // Without a stored note the box is left as it is, which is empty on a new dialog.
        if (store_.hasNote())
            txtformnote_->setPlainText(store_.note());
    });
}

void frmFormNote::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt can send further show events, for instance after minimising. Taking the baseline again
    // then would make unsaved typing look saved.
    if (activated_)
        return;
    activated_ = true;
    baseline_ = boxText();
}

QString frmFormNote::boxText() const
{
    // Trimming makes a note of blanks count as empty, and added blanks at either end count as no
    // change.
    return txtformnote_->toPlainText().trimmed();
}

bool frmFormNote::writeNote()
{
    // Tested before either branch, so removing a note by saving an empty box is refused as well
    // when the form has no rows.
    if (!store_.formHasRows()) {
        prompter().inform(QStringLiteral("Cannot save now!\n\nSave the form first: a note can be saved once the "
                                         "form has saved data for this period."),
                          kProductTitle);
        return false;
    }
    // An empty note is no note: saving it removes the stored one.
    if (boxText().isEmpty())
        store_.remove();
    else
        store_.save(boxText());
    return true;
}

void frmFormNote::cmdSave_Click()
{
    ErrorBox::guardData(QStringLiteral("saved"), kModule, QStringLiteral("cmdSave_Click"), [&] {
        // An emptied box with a note still stored goes to writeNote, which removes that note.
        if (boxText().isEmpty() && !store_.hasNote()) {
            prompter().inform(QStringLiteral("Nothing to save"), kProductTitle);
        } else {
            // A refused write keeps the text unsaved, so closing still asks.
            if (!writeNote())
                return;
            prompter().inform(QStringLiteral("Notes saved"), kProductTitle);
        }
        // Reached after "Nothing to save" too, so leftover blanks never raise the closing
        // question.
        baseline_ = boxText();
    });
}

void frmFormNote::cmdCancel_Click()
{
    // Goes back to the text last saved or, before a save, to the text at first show. The window
    // stays open.
    txtformnote_->setPlainText(baseline_);
}

void frmFormNote::cmdDelete_Click()
{
    ErrorBox::guardData(QStringLiteral("deleted"), kModule, QStringLiteral("cmdDelete_Click"), [&] {
        if (txtformnote_->toPlainText().isEmpty()) {
            prompter().inform(QStringLiteral("Nothing to delete"), kProductTitle);
            return;
        }
        const auto answer = prompter().message(
            QStringLiteral("If you click yes you won't be able to undo this Delete Operation. Are you sure you want "
                           "to delete these Notes ?"),
            kProductTitle, Prompter::Icon::Information, Prompter::Buttons::YesNo, Prompter::Answer::No);
        if (answer != Prompter::Answer::Yes)
            return;
        // The store comes first: if the removal throws, the text and baseline_ are still there.
        // Afterwards both are empty, so closing asks nothing.
        store_.remove();
        txtformnote_->clear();
        baseline_.clear();
    });
}

void frmFormNote::cmdClose_Click()
{
    // Emptying the box and pressing Close is not taken as a deletion: the baseline returns,
    // Form_Unload sees no change and the stored note stays.
    if (boxText().isEmpty())
        txtformnote_->setPlainText(baseline_);
    accept();
}

void frmFormNote::done(int result)
{
    // accept() and reject() both end here. Returning early keeps the window open, and unloaded_
    // stops a second call from asking again once closing was agreed.
    if (!unloaded_) {
        if (!Form_Unload())
            return;
        unloaded_ = true;
    }
    QDialog::done(result);
}

bool frmFormNote::Form_Unload()
{
    // Stays true for unchanged or discarded text. It turns false before the write, so an escaped
    // question or a writeNote that throws leaves it false.
    bool closes = true;
    ErrorBox::guardData(QStringLiteral("saved"), kModule, QStringLiteral("Form_Unload"), [&] {
        if (boxText() == baseline_)
            return;
        const SaveAnswer answer = askSaveOnClose(Prompter::Answer::No);
        if (answer == SaveAnswer::Discard)
            return;
        // A note that could not be written keeps the window open with its text.
        closes = false;
        if (answer == SaveAnswer::Save)
            closes = writeNote();
    });
    return closes;
}
