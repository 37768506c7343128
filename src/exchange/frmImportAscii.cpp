/*
 * Drives a text import from one button. The click handler locks the window, has the user choose a
 * file, runs AsciiImport on the shared connection and shows either the failure message or the log.
 * ScreenMouseEnabled(false) and ScreenMouseEnabled(true) bracket the run, and the question
 * callback lifts that state while its message box is open.
 */
#include "exchange/frmImportAscii.h"

#include "app/ControlRoutines.h"
#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "app/frmMessageBox.h"
#include "app/frmStatus.h"
#include "data/clsMyAdoUtils.h"
#include "exchange/AsciiImport.h"
#include "exchange/ImportFileChoice.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmImportAscii::frmImportAscii(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName("frmImportAscii");
    setWindowTitle(QStringLiteral("Importing ASCII Data"));
    setFixedSize(twipsSize(7200, 1500));
    Label1 = new QLabel(QStringLiteral("Import File"), this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(twipsRect(120, 150, 1200, 285));
    txtFile = new QLineEdit(this);
    txtFile->setObjectName("txtFile");
    txtFile->setGeometry(twipsRect(1320, 120, 4200, 315));
    txtFile->setReadOnly(true);
    cmdAction = new QPushButton(QStringLiteral("&Select File"), this);
    cmdAction->setObjectName("cmdAction");
    cmdAction->setGeometry(twipsRect(5640, 120, 1400, 360));
    cmdClose = new QPushButton(QStringLiteral("Clos&e"), this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(twipsRect(5640, 720, 1400, 360));
    connect(cmdAction, &QPushButton::clicked, this, [this] { cmdAction_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

QString frmImportAscii::fileText() const
{
    return txtFile->text();
}

void frmImportAscii::cmdAction_Click()
{
    // Taken before the file dialog opens, so the time passed to the run is that of the click, not
    // of the choice.
    const QDateTime start = QDateTime::currentDateTime();
    setEnabled(false);
    ErrorBox::guard("frmImportAscii", "cmdAction_Click", [&] {
        const auto path =
            ImportFileChoice::choose(QStringLiteral("Import Data File"), QStringLiteral("Text (*.txt)|*.txt"), txtFile);
        // Cancelling leaves only the lambda; the two lines after the guard still run and unlock
        // the window.
        if (!path)
            return;
        ScreenMouseEnabled(false);
        AsciiImport import(clsMyAdoUtils::shared()->Conn(), gGlobal(), [](const QString& prompt, const QString& title) {
            ScreenMouseEnabled(true);
            const int answer = MessageBox(prompt, title);
            ScreenMouseEnabled(false);
            return answer;
        });
        const AsciiImportOutcome outcome = import.run(*path, start);
        ScreenMouseEnabled(true);
        if (!outcome.imported)
            prompter().inform(outcome.failure, kProductTitle);
        else
            TransferStatus(outcome.log);
    });
    // An exception in the run skips the call inside the lambda, so it is made again here; after a
    // normal run it repeats the same state.
    ScreenMouseEnabled(true);
    setEnabled(true);
}

void frmImportAscii::showModal()
{
    frmImportAscii window;
    window.exec();
}
