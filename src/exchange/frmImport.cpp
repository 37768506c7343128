/*
 * Runs one import at a time from a small dialog. A click on the select button locks the window,
 * lets the user choose a file and, if it can be read, hands its path to runImport under an error
 * guard. There the file is opened with the export password and merged through the shared
 * connection while the hourglass shows. An Outcome carries the result to the end: a refusal
 * becomes a message box, an accepted run a report.
 */
#include "exchange/frmImport.h"

#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "app/frmMessageBox.h"
#include "app/frmStatus.h"
#include "app/modWinHelp.h"
#include "data/DbError.h"
#include "data/clsMyAdoUtils.h"
#include "exchange/CertifiedImport.h"
#include "exchange/ExportPassword.h"
#include "exchange/ImportFileChoice.h"
#include "exchange/ImportFileCopy.h"
#include "exchange/SealedFile.h"
#include "framework/FrameworkHooks.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// False when no menu hook is installed; otherwise one checked item of the two is enough.
bool priorYearCorrected()
{
    const auto& checked = frameworkHooks().menuChecked;
    return checked && (checked(QStringLiteral("mnu_PY_P2")) || checked(QStringLiteral("mnu_PY_Annual")));
}

// The hourglass for the time of a run.
class Hourglass {
public:
    // Qt keeps override cursors on a stack, so the pop in the destructor undoes just this push,
    // also when an exception leaves the block.
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
};

} // namespace

frmImport::frmImport(clsGlobalParam& GlobeParam, QWidget* parent) : QDialog(parent), param_(GlobeParam)
{
    setObjectName("frmImport");
    setWindowTitle("Importing Certified Data");
    AddHelpKey(this, QStringLiteral("import certified"));
    setFixedSize(twipsToPixels(6975), twipsToPixels(1935));
    Label1 = new QLabel("Import File", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(twipsRect(240, 300, 1200, 285));
    txtFileName = new QLineEdit(this);
    txtFileName->setObjectName("txtFileName");
    txtFileName->setReadOnly(true);
    txtFileName->setGeometry(twipsRect(1440, 270, 5295, 315));
    cmdfile = new QPushButton("&Select File", this);
    cmdfile->setObjectName("cmdfile");
    cmdfile->setGeometry(twipsRect(2280, 1080, 1215, 375));
    cmdClose = new QPushButton("&Close", this);
    cmdClose->setObjectName("cmdClose");
    cmdClose->setGeometry(twipsRect(3720, 1080, 1215, 375));
    connect(cmdfile, &QPushButton::clicked, this, [this] { cmdfile_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });

    // The hooks start with the program's own question, report window and password source. They are
    // read at the time of the run, so replacing them after construction takes effect.
    askOverwrite = [](const QString& prompt) { return MessageBox(prompt, QStringLiteral("Import")); };
    showReport = TransferStatus;
    exportPassword = exportDatabasePassword;
}

void frmImport::cmdClose_Click()
{
    accept();
}

void frmImport::cmdfile_Click()
{
    setEnabled(false);
    txtFileName->clear();
    const std::optional<QString> chosen = ImportFileChoice::choose(
        QStringLiteral("Import Data File"), QStringLiteral("Export files (LevyrollV* TallyrollV* DutyrollV*);;All Files (*)"),
        txtFileName);
    if (chosen && !QFileInfo(*chosen).isReadable())
        prompter().inform(QStringLiteral("Import process cannot be completed. Invalid file selected."), kProductTitle);
    else if (chosen)
        ErrorBox::guard("frmImport", "cmdfile_Click", [&] { runImport(*chosen); });
    setEnabled(true);
}

void frmImport::runImport(const QString& path)
{
    const QDateTime runTime = QDateTime::currentDateTime().addMSecs(-QTime::currentTime().msec());
    CertifiedImport::Outcome outcome;
    {
        // The block ends before the messages below, so they appear without the hourglass.
        Hourglass hourglass;
        // Lets the window repaint before the long call blocks it. cmdfile_Click has disabled the
        // window, so a waiting click cannot start a second run.
        QCoreApplication::processEvents();
        try {
            ImportFileCopy file(path, exportPassword());
            outcome = CertifiedImport::importDatabase(file.db(), clsMyAdoUtils::shared()->Conn(), gGlobal(), param_,
                                                      priorYearCorrected(), runTime, [this](const QString& prompt) {
                                                          // The question needs a normal pointer, so the
                                                          // hourglass is popped and then pushed again; this
                                                          // keeps the stack level for the pop at the end of
                                                          // the block.
                                                          QApplication::restoreOverrideCursor();
                                                          const int answer = askOverwrite(prompt);
                                                          QApplication::setOverrideCursor(Qt::WaitCursor);
                                                          return answer;
                                                      });
        } catch (const SealedFileError& e) {
            outcome.refusal = e.message();
        } catch (const DbError& e) {
            outcome.refusal = e.message();
        }
    }
    if (!outcome.accepted) {
        prompter().inform(CertifiedImport::failureMessage(), kProductTitle);
        return;
    }
    showReport(CertifiedImport::report(path, runTime, outcome));
}
