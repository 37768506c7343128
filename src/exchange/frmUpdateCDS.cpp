/*
 * Shows a small fixed-size dialog that imports a chosen text file into the reference tables. Both
 * buttons lead to cmdAction_Click, which tells them apart by index and hands the first to
 * runUpdate. That method asks for the file, runs LatestDataUpdate on the shared connection while
 * the screen mouse is disabled, and turns the outcome into a message and, unless the file was
 * invalid, a status report.
 */
#include "exchange/frmUpdateCDS.h"

#include "app/ControlRoutines.h"
#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/frmStatus.h"
#include "app/modWinHelp.h"
#include "data/clsMyAdoUtils.h"
#include "exchange/ImportFileChoice.h"
#include "exchange/LatestDataUpdate.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"

#include <QLineEdit>
#include <QPushButton>

frmUpdateCDS::frmUpdateCDS(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName("frmUpdateCDS");
    setWindowTitle(QStringLiteral("Importing data for Get Latest"));
    AddHelpKey(this, QStringLiteral("get latest"));
    setFixedSize(twipsSize(6960, 1320));
    txtFile = new QLineEdit(this);
    txtFile->setObjectName("txtFile");
    txtFile->setGeometry(twipsRect(120, 180, 5100, 315));
    txtFile->setReadOnly(true);
    // Only 0 and 2 are created, so position 1 of cmdAction stays null. The index is captured by
    // value because the click comes long after this lambda has returned.
    auto button = [this](int index, const char* text, int top) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QStringLiteral("cmdAction_%1").arg(index));
        b->setGeometry(twipsRect(5400, top, 1400, 360));
        connect(b, &QPushButton::clicked, this, [this, index] { cmdAction_Click(index); });
        cmdAction[index] = b;
    };
    button(0, "&Select File", 150);
    button(2, "&Close", 720);
}

void frmUpdateCDS::cmdAction_Click(int index)
{
    if (index == 0)
        runUpdate();
    else if (index == 2)
        accept();
}

void frmUpdateCDS::runUpdate()
{
    ErrorBox::guard("frmUpdateCDS", "cmdAction_Click", [this] {
        const auto path = ImportFileChoice::choose(QStringLiteral("Open"), QStringLiteral("Text (*.txt)|*.txt|*.csv"), txtFile);
        if (!path)
            return;
        const QString invalid = QStringLiteral("Import process cannot be completed. Invalid file selected.");
        // Only the last four characters count and case is ignored, so "a.Txt" passes. A refusal
        // here leaves before the mouse is disabled or the import starts.
        if (path->right(4).toUpper() != QLatin1String(".TXT")) {
            prompter().inform(invalid, kProductTitle);
            return;
        }
        ScreenMouseEnabled(false);
        const LatestDataUpdate::Outcome outcome =
            LatestDataUpdate::run(clsMyAdoUtils::shared()->Conn(), *path, QDateTime::currentDateTime());
        ScreenMouseEnabled(true);
        switch (outcome.result) {
        case LatestDataUpdate::Result::InvalidFile:
            // An invalid file has no report to show; the other two results break out of the switch
            // and reach TransferStatus.
            prompter().inform(invalid, kProductTitle);
            return;
        case LatestDataUpdate::Result::CheckFailed:
            prompter().inform(QStringLiteral("Import process failed. Click OK to see the status report."), kProductTitle);
            break;
        case LatestDataUpdate::Result::Imported:
            prompter().inform(QStringLiteral("Import process completed. Click OK to see the Status Report."), kProductTitle);
            break;
        }
        TransferStatus(outcome.report);
    });
    // The returns above leave only the lambda, so this line follows each of them too.
    ScreenMouseEnabled(true);
}

void frmUpdateCDS::showModal()
{
    // exec blocks until the dialog is closed, so a window on the stack lives long enough.
    frmUpdateCDS window;
    window.exec();
}
