/*
 * Sends a chosen file by FTP and edits the settings used for it. cmdSelectFile_Click confirms and
 * checks the file, then ExportFile creates an FtpUpload whose signals feed the status line and, at
 * the end, uploadFinished. The pointer upload_ marks a running transfer and decides what the Close
 * button and closeEvent do. The configuration panel works on its boxes alone until OK copies them
 * to settings_ and the password store. Two flags steer it: filling_ tells program changes to the
 * boxes from the user's, and changed_ makes closing ask first.
 */
#include "exchange/frmTransfer.h"

#include "app/ControlRoutines.h"
#include "app/ErrorBox.h"
#include "app/Product.h"
#include "app/frmStatus.h"
#include "app/modWinHelp.h"
#include "exchange/ExportPassword.h"
#include "exchange/FtpPasswordStore.h"
#include "exchange/SealedFile.h"
#include "platform/ProgramFolder.h"
#include "platform/Prompter.h"
#include "platform/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTimer>

namespace {
// Sizes in twips. The panel starts at 1725, just where the short window ends, so the short height
// cuts it off; the tall one holds its 2100 and a margin of 135, which makes 3960.
constexpr int kWidth = 7305;
constexpr int kShortHeight = 1725;
constexpr int kTallHeight = 3960;
const QString kCrLf = QStringLiteral("\r\n");

// Why the file does not open as a sealed export file of this program; none when it does.
std::optional<QString> notSealed(const QString& path)
{
    // Only a SealedFileError becomes a reason; its message is returned for the caller to show once
    // the mouse state is back.
    ScreenMouseEnabled(false);
    std::optional<QString> why;
    try {
        checkSealedFile(path, exportDatabasePassword());
    } catch (const SealedFileError& e) {
        why = e.message();
    }
    ScreenMouseEnabled(true);
    return why;
}

// No is the preselected answer, so a hasty Enter keeps TLS required.
bool confirmSendingWithoutTls()
{
    return prompter().message("Without TLS the FTP password and the data file travel over the network unencrypted: "
                              "anyone on the way can read them, and the server is not checked to be the "
                              "agency's. Turn Require TLS off only for a server that cannot use TLS." +
                                  kCrLf + kCrLf + "Send without TLS?",
                              kProductTitle, Prompter::Icon::Warning, Prompter::Buttons::YesNo,
                              Prompter::Answer::No) == Prompter::Answer::Yes;
}

QPushButton* button(QWidget* parent, const char* name, const char* text, QRect geometry)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(name);
    b->setGeometry(geometry);
    return b;
}
} // namespace

frmTransfer::frmTransfer(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setObjectName("frmTransfer");
    setWindowTitle("Submit Datafile");
    AddHelpKey(this, QStringLiteral("upload"));
    showReport = TransferStatus;
    auto* Label1 = new QLabel("Datafile to Submit:  ", this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(twipsRect(120, 150, 1500, 285));
    txtExportMDB = new QLineEdit(this);
    txtExportMDB->setObjectName("txtExportMDB");
    txtExportMDB->setReadOnly(true);
    txtExportMDB->setGeometry(twipsRect(1620, 120, 5535, 315));
    cmdSelectFile = button(this, "cmdSelectFile", "&Select File", twipsRect(1620, 555, 1215, 375));
    cmdCancel = button(this, "cmdCancel", "&Close", twipsRect(2955, 555, 1215, 375));
    cmdConfigure = button(this, "cmdConfigure", "&Advanced..", twipsRect(5940, 555, 1215, 375));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName("lblStatus");
    QFont bold = lblStatus->font();
    bold.setBold(true);
    lblStatus->setFont(bold);
    lblStatus->setGeometry(twipsRect(120, 1050, 7035, 600));
    lblStatus->setWordWrap(true);

    fraConfig = new QGroupBox("FTP Configuration", this);
    fraConfig->setObjectName("fraConfig");
    fraConfig->setGeometry(twipsRect(120, 1725, 7035, 2100));
    txtServer = box("txtServer", 120, 300, 3135, "Server");
    txtDirectory = box("txtDirectory", 120, 900, 3135, "Directory");
    txtPort = box("txtPort", 120, 1500, 1000, "Port");
    txtUsername = box("txtUsername", 3600, 300, 3255, "Username");
    txtPassword = box("txtPassword", 3600, 900, 3255, "Password");
    txtPassword->setEchoMode(QLineEdit::Password);
    // The pattern also accepts an empty text, so it is boxEdited that keeps OK disabled while the
    // port is blank.
    txtPort->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,5}"), txtPort));
    chkRequireTls = new QCheckBox("Require &TLS", fraConfig);
    chkRequireTls->setObjectName("chkRequireTls");
    chkRequireTls->setGeometry(twipsRect(1300, 1560, 1900, 285));
    cmdOkFTP = button(fraConfig, "cmdOkFTP", "&OK", twipsRect(3600, 1500, 1215, 375));
    cmdCancelFTP = button(fraConfig, "cmdCancelFTP", "&Cancel", twipsRect(5040, 1500, 1215, 375));

    // Chains neighbours in pairs: the twelve controls take eleven calls, and the read-only file
    // box comes last.
    QWidget* order[] = {cmdSelectFile, cmdCancel, cmdConfigure, txtServer, txtDirectory, txtPort, chkRequireTls,
                        txtUsername, txtPassword, cmdOkFTP, cmdCancelFTP, txtExportMDB};
    for (size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);

    connect(cmdSelectFile, &QPushButton::clicked, this, [this] { cmdSelectFile_Click(); });
    connect(cmdConfigure, &QPushButton::clicked, this, [this] { cmdConfigure_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] {
        // One button has two roles: without an upload it closes the window, with one it asks the
        // upload to stop.
        if (!upload_) {
            close();
            return;
        }
        // Prevents a second cancel request; setUploading enables the button again when the upload
        // reports its end.
        cmdCancel->setEnabled(false);
        lblStatus->setText("Cancelling the upload...");
        upload_->cancel();
    });
    connect(cmdOkFTP, &QPushButton::clicked, this, [this] { cmdOkFTP_Click(); });
    connect(cmdCancelFTP, &QPushButton::clicked, this, [this] { cmdCancelFTP_Click(); });
    connect(chkRequireTls, &QCheckBox::toggled, this, &frmTransfer::requireTlsToggled);

    // Loaded under the guard, so a failing load is handled there and leaves settings_ with the
    // values it was constructed with.
    ErrorBox::guard("frmTransfer", "Form_Load", [this] { settings_ = FtpSettings::load(); });
    showConfiguration(false);
}

QLineEdit* frmTransfer::box(const char* name, int left, int top, int width, const char* caption)
{
    auto* label = new QLabel(QString::fromLatin1(caption), fraConfig);
    // The caption sits directly above its box: for a box at top 300 the label runs from 60 to 300.
    label->setGeometry(twipsRect(left, top - 240, width, 240));
    auto* edit = new QLineEdit(fraConfig);
    edit->setObjectName(name);
    edit->setGeometry(twipsRect(left, top, width, 315));
    label->setBuddy(edit);
    connect(edit, &QLineEdit::textChanged, this, [this] { boxEdited(); });
    // Enter moves on as Tab does; from the password back to the server.
    connect(edit, &QLineEdit::returnPressed, this, [this, edit] {
        if (edit == txtPassword)
            txtServer->setFocus();
        else
            focusNextChild();
    });
    // Needed for eventFilter to see the focus events of this box.
    edit->installEventFilter(this);
    return edit;
}

bool frmTransfer::configurationShown() const
{
    // isVisible would also be false while the window itself is not yet on screen; isHidden tells
    // only whether the panel was hidden.
    return !fraConfig->isHidden();
}

void frmTransfer::showConfiguration(bool shown)
{
    fraConfig->setVisible(shown);
    setFixedSize(twipsSize(kWidth, shown ? kTallHeight : kShortHeight));
}

void frmTransfer::fillBoxes()
{
    // Each setText or setChecked that alters a value fires its signal. The flag keeps these from
    // counting as user edits and from raising the TLS question.
    filling_ = true;
    txtServer->setText(settings_.server);
    txtDirectory->setText(settings_.directory);
    txtPort->setText(QString::number(settings_.port));
    txtUsername->setText(settings_.username);
    txtPassword->setText(FtpPasswordStore::password().value_or(QString()));
    chkRequireTls->setChecked(settings_.requireTls);
    filling_ = false;
    // Sets the OK button even when no text differed and so no signal came. As filling_ is already
    // off, the call also marks a change and disables two buttons, which the lines below take back;
    // they must stay after it.
    boxEdited();
    changed_ = false;
    cmdSelectFile->setEnabled(true);
    cmdCancel->setEnabled(true);
}

void frmTransfer::boxEdited()
{
    // Blanks do not count as content: a box holding only spaces keeps OK disabled.
    bool complete = !txtPort->text().trimmed().isEmpty();
    for (QLineEdit* e : {txtServer, txtDirectory, txtUsername, txtPassword})
        complete = complete && !e->text().trimmed().isEmpty();
    cmdOkFTP->setEnabled(complete);
    // OK is set before this test because it must be right after filling too; the rest applies to
    // edits by the user.
    if (filling_)
        return;
    // With edits pending, the user has to finish with the panel's own buttons before choosing a
    // file or using Close.
    cmdSelectFile->setEnabled(false);
    cmdCancel->setEnabled(false);
    changed_ = true;
}

void frmTransfer::requireTlsToggled(bool on)
{
    if (!filling_ && !on && !confirmSendingWithoutTls()) {
        // Without the blocker, ticking the box again would fire toggled, and boxEdited would
        // record a change although the setting is as before.
        const QSignalBlocker blocker(chkRequireTls);
        chkRequireTls->setChecked(true);
        return;
    }
    boxEdited();
}

void frmTransfer::cmdConfigure_Click()
{
    // The panel is shown first and then filled from settings_, so text typed earlier and not
    // confirmed is replaced.
    showConfiguration(true);
    fillBoxes();
}

void frmTransfer::cmdOkFTP_Click()
{
    ErrorBox::guard("frmTransfer", "cmdOkFTP_Click", [this] {
        // The text settings are trimmed, but the password is stored exactly as typed, since blanks
        // may belong to it.
        settings_.server = txtServer->text().trimmed();
        settings_.directory = txtDirectory->text().trimmed();
        settings_.port = txtPort->text().toInt();
        settings_.username = txtUsername->text().trimmed();
        settings_.requireTls = chkRequireTls->isChecked();
        settings_.save();
        FtpPasswordStore::setPassword(txtPassword->text());
        // Clearing fires boxEdited, which marks a change and disables the buttons. The resets
        // below therefore have to come after it.
        txtPassword->clear();
        changed_ = false;
        cmdSelectFile->setEnabled(true);
        cmdCancel->setEnabled(true);
        showConfiguration(false);
    });
}

void frmTransfer::cmdCancelFTP_Click()
{
    fillBoxes();
    txtPassword->clear();
    showConfiguration(false);
}

void frmTransfer::cmdSelectFile_Click()
{
    lblStatus->clear();
    const auto chosen = prompter().openFile("Select Datafile to Submit", ProgramFolder::path() + "/Export",
                                            "Export files (TallyrollV* LevyrollV* DutyrollV*);;All Files (*)");
    if (!chosen)
        return;
    const QString question = "You are uploading a file to be submitted to VKW for processing." + kCrLf +
                             "Are you sure you want to upload the following data file:" + kCrLf +
                             QFileInfo(*chosen).fileName() + "?";
    if (!prompter().askYesNo(question, kProductTitle))
        return;
    txtExportMDB->setText(*chosen);
    // The dialog's answer may name something that is not an existing regular file; this is caught
    // before the seal check opens it.
    if (!QFileInfo(*chosen).isFile()) {
        prompter().inform("FTP file is not available", kProductTitle);
        return;
    }
    if (const auto why = notSealed(*chosen)) {
        prompter().inform(*why + kCrLf + "Only sealed export files of this program can be uploaded.", kProductTitle);
        return;
    }
    if (!FtpPasswordStore::password()) {
        // No secret store holds it: the user types it for this session.
        cmdConfigure_Click();
        // The focus goes to the one box still needed, after the panel has been opened and filled.
        txtPassword->setFocus();
        lblStatus->setText("Enter the FTP password and press OK, then choose the file again.");
        return;
    }
    ExportFile(txtExportMDB->text());
}

void frmTransfer::ExportFile(const QString& path)
{
    // Kept in a member because the report is written after this call has returned.
    uploadPath_ = path;
    // The window is the parent, so Qt deletes the upload with it if uploadFinished has not done
    // so.
    upload_ = new FtpUpload(settings_, FtpPasswordStore::password().value_or(QString()), path, this);
    // Both signals are connected before start, so that no early status or end is missed.
    connect(upload_, &FtpUpload::status, lblStatus, &QLabel::setText);
    connect(upload_, &FtpUpload::finished, this, &frmTransfer::uploadFinished);
    setUploading(true);
    upload_->start();
}

// While a file goes out only Cancel works; the window keeps painting.
void frmTransfer::setUploading(bool on)
{
    cmdSelectFile->setEnabled(!on);
    cmdConfigure->setEnabled(!on);
    fraConfig->setEnabled(!on);
    cmdCancel->setEnabled(true);
    cmdCancel->setText(on ? "&Cancel" : "&Close");
    if (on)
        setCursor(Qt::BusyCursor);
    else
        unsetCursor();
}

void frmTransfer::uploadFinished(const FtpUpload::Outcome& outcome)
{
    // This slot answers a signal of the upload itself, so the object is deleted later from the
    // event loop and not while it may still be emitting.
    upload_->deleteLater();
    // From here uploading() is false and the Close button closes the window again.
    upload_ = nullptr;
    setUploading(false);
    // A cancelled or completed upload writes a report; a failed one only beeps and shows its error
    // in the status line.
    if (outcome.cancelled) {
        lblStatus->setText("The upload was cancelled.");
        report("The upload was cancelled.");
        return;
    }
    if (!outcome.sent) {
        QApplication::beep();
        // Turns carriage returns into line feeds for the label: "a\rb" becomes two lines.
        lblStatus->setText(QString(outcome.error).replace('\r', '\n'));
        return;
    }
    lblStatus->setText("Upload Complete");
    report("Operation Completed.");
}

void frmTransfer::report(const QString& ending)
{
    const QDateTime now = QDateTime::currentDateTime();
    // The C locale keeps the month names English, such as Mar, whatever the user's regional
    // settings.
    showReport("Submit Datafile.. Date & Time:  " + QLocale::c().toString(now, "MMM-dd-yyyy HH:mm:ss") + kCrLf + kCrLf +
               uploadPath_ + kCrLf + kCrLf + ending + kCrLf);
}

void frmTransfer::reject()
{
    // QDialog::reject would hide the window without a close event; close() brings Escape through
    // the checks in closeEvent. That method does not call the base version, which would call
    // reject again.
    close();
}

void frmTransfer::closeEvent(QCloseEvent* event)
{
    // Closing during an upload cancels it; the outcome is reported before the window goes.
    if (upload_) {
        upload_->cancel();
        upload_->wait();
    }
    // Asked only when changed_ is set; No is preselected and keeps the window open by ignoring the
    // event.
    if (changed_ && !prompter().askYesNo("Some of the FTP parameters have changed. Close this form and lose changes?",
                                         kProductTitle, Prompter::Answer::No)) {
        event->ignore();
        return;
    }
    event->accept();
}

bool frmTransfer::eventFilter(QObject* watched, QEvent* event)
{
    // A box that gets the focus has its whole text selected.
    if (event->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched))
            QTimer::singleShot(0, edit, &QLineEdit::selectAll);
    return QDialog::eventFilter(watched, event);
}
