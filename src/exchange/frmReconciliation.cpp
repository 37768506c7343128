/*
 * Takes one database path from the file dialog to the switch. cmdfile_Click gets the path, and
 * reconcile puts it through the choice check, the confirmation for a permanent change and the
 * in-use check before it switches. Only a full pass closes the window with accept; a refusal
 * leaves it open for another choice. The cancel_ flag, set by reject and cleared on success, tells
 * the caller which way it ended.
 */
#include "exchange/frmReconciliation.h"

#include "app/Product.h"
#include "exchange/Reconciliation.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmReconciliation::frmReconciliation(QWidget* parent) : QDialog(parent)
{
    setObjectName("frmReconciliation");
    setWindowTitle("Reconciliation");
    setFixedSize(twipsToPixels(6975), twipsToPixels(2250));
    Label1 = new QLabel("Reconciled File", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(twipsRect(240, 300, 1320, 285));
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName("txtFileName");
    txtFileName->setReadOnly(true);
    txtFileName->setGeometry(twipsRect(1560, 270, 5175, 315));
    chkPerm = new QCheckBox("Make permanent", this);
    chkPerm->setObjectName("chkPerm");
    chkPerm->setGeometry(twipsRect(1560, 720, 2400, 285));
    cmdfile = new QPushButton("&Select File", this);
    cmdfile->setObjectName("cmdfile");
    cmdfile->setGeometry(twipsRect(2280, 1380, 1215, 375));
    cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setGeometry(twipsRect(3720, 1380, 1215, 375));
    connect(cmdfile, &QPushButton::clicked, this, [this] { cmdfile_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmReconciliation::cmdCancel_Click()
{
    reject();
}

// QDialog sends Escape and the close box here, as cmdCancel does, so setting the flag in this one
// place covers all three ways out.
void frmReconciliation::reject()
{
    cancel_ = true;
    QDialog::reject();
}

void frmReconciliation::cmdfile_Click()
{
    setEnabled(false);
    txtFileName->clear();
    const std::optional<QString> chosen =
        prompter().openFile(QStringLiteral("Reconciled File"), ProgramFolder::path() + "/Data",
                            QStringLiteral("TKM files (TKM*.mdb)"));
    // Tested left to right: a cancelled dialog gives no value, and an empty path stops before
    // reconcile.
    const bool done = chosen && !chosen->isEmpty() && reconcile(*chosen);
    setEnabled(true);
    if (done) {
        cancel_ = false;
        accept();
    }
}

bool frmReconciliation::reconcile(const QString& path)
{
    txtFileName->setText(path);
    // Returns false so that a failed step can show its message and leave reconcile in one
    // statement.
    auto refuse = [](const QString& message) {
        prompter().inform(message, kProductTitle);
        return false;
    };
    if (const QString problem = Reconciliation::checkChoice(path); !problem.isEmpty())
        return refuse(problem);
    const bool permanent = chkPerm->isChecked();
    // Cancel is the preselected answer, and any answer but Ok ends the attempt without a further
    // message.
    if (permanent &&
        prompter().message("You have selected the Reconciled file to be made permanent.\r\n"
                           "Are you sure you want to continue?",
                           kProductTitle, Prompter::Icon::Information, Prompter::Buttons::OkCancel,
                           Prompter::Answer::Cancel) != Prompter::Answer::Ok)
        return false;
    const QString inUse = permanent ? Reconciliation::inUseForPermanent(path) : Reconciliation::inUseForMode(path);
    if (!inUse.isEmpty())
        return refuse(inUse);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString failure = permanent ? Reconciliation::makePermanent(path) : Reconciliation::switchTo(path);
    // Restored before the failure is tested, so refuse shows its message with the normal pointer.
    QApplication::restoreOverrideCursor();
    if (!failure.isEmpty())
        return refuse(failure);
    return true;
}
