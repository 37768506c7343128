/*
 * Tests the upload window from its settings to the file on the server, using local FTP test
 * servers and a secret store kept in memory. A test writes the settings, builds the window and
 * calls choose; the window checks that the file is a sealed export, starts the upload and returns,
 * so the test runs the event loop until uploading turns false. The password lives in the secret
 * store and must not appear in the settings file, which several tests read as raw text. Other
 * tests cover the TLS requirement, cancelling, closing the window and a missing password.
 */
#include "FtpTestServer.h"
#include "exchange/ExportPassword.h"
#include "exchange/FtpPasswordStore.h"
#include "exchange/SealedFile.h"
#include "exchange/frmTransfer.h"
#include "platform/SettingsStore.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A secret store that may or may not be there.
class MemorySecretStore : public FtpPasswordStore::Backend {
public:
    // held points to a variable of the test, not to a copy. The test can therefore set the stored
    // password or look at it without going through the store, and the variable has to exist for as
    // long as an available store is in use.
    explicit MemorySecretStore(bool available, std::optional<QString>* held) : available_(available), held_(held) {}
    // An unavailable store gives nothing, even when the variable behind it holds a password.
    std::optional<QString> lookup() override { return available_ ? *held_ : std::nullopt; }
    bool store(const QString& password) override
    {
        // When unavailable, the password is dropped and the false result tells the caller that it
        // was not kept.
        if (available_)
            *held_ = password;
        return available_;
    }

private:
    bool available_;
    std::optional<QString>* held_;
};

class frmTransferTest : public ::testing::Test {
protected:
    TestProgram program{TestProgram::Data::SchemaOnly};
    std::optional<QString> secret;

    // Replaces the store used by FtpPasswordStore, which takes over the new object. secret itself
    // is left as it is, so a test can switch the store off halfway through.
    void useSecretStore(bool available)
    {
        FtpPasswordStore::useBackend(std::make_unique<MemorySecretStore>(available, &secret));
    }
    void SetUp() override { useSecretStore(true); }
    // The store is shared by the whole process and outlives the test object. The one installed
    // here still holds the address of secret, but with available_ false neither of its methods
    // reads or writes through it.
    void TearDown() override { useSecretStore(false); }

    // Returns the file as it lies on disk, so a password saved under an unexpected key is found as
    // well. An absent file gives empty text.
    static QString settingsFileText()
    {
        QFile f(SettingsStore::filePath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The name and type must match a widget of the window. Otherwise findChild returns null, and
    // the callers use the result without a check.
    template <typename T> static T* child(frmTransfer& w, const char* name) { return w.findChild<T*>(name); }
    static QString status(frmTransfer& w) { return child<QLabel>(w, "lblStatus")->text(); }

    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        // An upload that never arrived reads as "<missing>" and so differs from the file that was
        // sent.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // A sealed export file of this program in the Export folder, holding size bytes.
    QString sealedExport(const QString& name, qsizetype size)
    {
        const QString plain = program.folder() + "/plain.db";
        QFile f(plain);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray data(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            data[i] = char(i * 7 % 251);
        f.write(data);
        // Closing writes out what QFile still holds in its buffer; without it sealFile could read
        // a file that is too short.
        f.close();
        const QString path = program.folder() + "/Export/" + name;
        // Sealed with the program's own export password, which is what lets the window accept the
        // file. The plain copy is then removed, leaving just the sealed one.
        sealFile(plain, path, exportDatabasePassword());
        QFile::remove(plain);
        return path;
    }

    // The settings of a test server, which speaks plain FTP only.
    void useServer(const FtpTestServer& server)
    {
        SettingsStore::set("FTPServer", "127.0.0.1");
        SettingsStore::set("FTPPort", QString::number(server.port()));
        SettingsStore::set("FTPAllowPlain", "1");
        secret = FtpTestServer::password();
    }

    // Picks the file and answers Yes to the question, as the user does.
    void choose(frmTransfer& w, const QString& file)
    {
        // Both answers are queued first because cmdSelectFile_Click asks for the file and for the
        // confirmation while it runs.
        program.prompts().answerText(file);
        program.prompts().answer(Prompter::Answer::Yes);
        w.cmdSelectFile_Click();
    }

    // Lets the window work until the condition holds, for at most half a minute.
    static bool waitFor(const std::function<bool()>& done)
    {
        QDeadlineTimer deadline(30000);
        while (!done() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            QThread::msleep(10);
        }
        return done();
    }
    static bool waitForUpload(frmTransfer& w)
    {
        return waitFor([&w] { return !w.uploading(); });
    }
};

TEST_F(frmTransferTest, FirstOpeningStoresTheDefaultsAndMovesAnOldPasswordOut)
{
    // Both values have to be there before the window is built, since its constructor is what
    // replaces the port 0 by 21 and moves the password to the secret store.
    SettingsStore::set("FTPPort", "0");
    SettingsStore::set("FTPPassword", "abcd123456");
    frmTransfer w;
    EXPECT_EQ(SettingsStore::get("FTPDirectory"), "/DARV/Attendance/2002");
    EXPECT_EQ(SettingsStore::get("FTPUsername"), "DARVUpload");
    EXPECT_EQ(SettingsStore::get("FTPPort"), "21");
    EXPECT_EQ(SettingsStore::get("FTPServer"), "");
    // The old entry must be gone altogether and not merely blank; the next line also looks for the
    // password anywhere in the file.
    EXPECT_FALSE(SettingsStore::get("FTPPassword").has_value());
    EXPECT_FALSE(settingsFileText().contains("abcd123456"));
    EXPECT_EQ(secret, "abcd123456");
    EXPECT_FALSE(w.configurationShown());
}

TEST_F(frmTransferTest, ConfigurationEditsAreCheckedKeptOrDropped)
{
    frmTransfer w;
    w.cmdConfigure_Click();
    ASSERT_TRUE(w.configurationShown());
    auto* ok = child<QPushButton>(w, "cmdOkFTP");
    auto* port = child<QLineEdit>(w, "txtPort");
    child<QLineEdit>(w, "txtServer")->setText("127.0.0.1");
    child<QLineEdit>(w, "txtPassword")->setText("pw");
    EXPECT_TRUE(ok->isEnabled());
    EXPECT_FALSE(child<QPushButton>(w, "cmdSelectFile")->isEnabled());
    // A required box left empty disables OK, and filling it again makes the settings complete.
    child<QLineEdit>(w, "txtUsername")->clear();
    EXPECT_FALSE(ok->isEnabled());
    child<QLineEdit>(w, "txtUsername")->setText("someone");

    // Only digits go into the port box.
    port->clear();
    for (QChar c : QString("9a0")) {
        // The event carries the character as text and no key code, which is enough for a line edit
        // to insert it. Of 9, a and 0 the letter is refused, so the box shows 90.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(port, &press);
    }
    EXPECT_EQ(port->text(), "90");

    // Closing with unsaved edits asks; No keeps the window and the edits.
    program.prompts().answer(Prompter::Answer::No);
    // close returns false when the window refuses to close, here because the question about
    // unsaved edits was answered No.
    EXPECT_FALSE(w.close());
    EXPECT_EQ(port->text(), "90");

    ok->click();
    EXPECT_FALSE(w.configurationShown());
    EXPECT_EQ(SettingsStore::get("FTPPort"), "90");
    EXPECT_EQ(SettingsStore::get("FTPUsername"), "someone");
    // OK splits the edits: the port and user name go to the settings, the password to the secret
    // store. The settings file is then searched for "=pw", the form a stored value would have.
    EXPECT_EQ(secret, "pw");
    EXPECT_FALSE(settingsFileText().contains("=pw"));

    w.cmdConfigure_Click();
    child<QLineEdit>(w, "txtDirectory")->setText("/elsewhere");
    // Cancel drops the edited directory, so the stored one is unchanged and the window then closes
    // without an answer having been queued.
    w.cmdCancelFTP_Click();
    EXPECT_EQ(SettingsStore::get("FTPDirectory"), "/DARV/Attendance/2002");
    EXPECT_TRUE(w.close());
}

TEST_F(frmTransferTest, UploadToTheServer)
{
    FtpTestServer server;
    useServer(server);
    const QString file = sealedExport("TallyrollV3_18_2_41_Jan_15_2004_14_05_09", 4321);
    frmTransfer w;
    QString report;
    w.showReport = [&report](const QString& text) { report = text; };
    choose(w, file);
    ASSERT_TRUE(waitForUpload(w));
    EXPECT_EQ(status(w), "Upload Complete");
    // The first message is the question asked before the upload, and it must name the chosen file.
    EXPECT_TRUE(program.prompts().messages().first().contains("TallyrollV3_18_2_41_Jan_15_2004_14_05_09?"));
    EXPECT_TRUE(report.startsWith("Submit Datafile.. Date & Time:  "));
    EXPECT_TRUE(report.endsWith("\r\n\r\n" + file + "\r\n\r\nOperation Completed.\r\n"));
    EXPECT_EQ(contents(server.home() + "/DARV/Attendance/2002/TallyrollV3_18_2_41_Jan_15_2004_14_05_09"),
              contents(file));

    // A refused login leaves the server's reply in the status line and no report.
    report.clear();
    // The same window is used again, so the refusal below also shows that the password is read for
    // each upload and not kept from the first.
    FtpPasswordStore::setPassword("wrong");
    choose(w, file);
    ASSERT_TRUE(waitForUpload(w));
    EXPECT_TRUE(status(w).contains("530")) << status(w).toStdString();
    EXPECT_TRUE(report.isEmpty());
    // After a failure the user must be able to choose a file again without reopening the window.
    EXPECT_TRUE(child<QPushButton>(w, "cmdSelectFile")->isEnabled());
}

// A server that refuses TLS gets nothing, not even the user name, until the
// user turns "Require TLS" off past a warning; then plain FTP works.
TEST_F(frmTransferTest, TlsIsRequiredUntilTheUserTurnsItOff)
{
    FtpTestServer server;
    useServer(server);
    // Takes back the permission for plain FTP that useServer gave, so the window starts out
    // requiring TLS.
    SettingsStore::remove("FTPAllowPlain");
    SettingsStore::set("FTPRequireTls", "0"); // what earlier versions stored by default
    const QString file = sealedExport("TallyrollV3_18_2_41_Jan_15_2004_14_05_09", 100);
    frmTransfer w;
    QStringList reports;
    w.showReport = [&reports](const QString& text) { reports << text; };
    // The old value "0" does not count as a choice by the user: TLS stays required and the entry
    // is deleted. Only FTPAllowPlain can switch it off.
    EXPECT_TRUE(w.settings().requireTls);
    EXPECT_FALSE(SettingsStore::get("FTPRequireTls").has_value());
    choose(w, file);
    ASSERT_TRUE(waitForUpload(w));
    EXPECT_TRUE(status(w).contains("SSL")) << status(w).toStdString();
    EXPECT_FALSE(server.commands().contains("USER"));
    EXPECT_FALSE(server.commands().contains("PASS"));
    EXPECT_TRUE(reports.isEmpty());

    w.cmdConfigure_Click();
    auto* tls = child<QCheckBox>(w, "chkRequireTls");
    EXPECT_TRUE(tls->isChecked());
    // Forgets the earlier prompts, so that exactly one is counted after the click.
    program.prompts().clear();
    program.prompts().answer(Prompter::Answer::No);
    // The click would clear the box, but the warning is answered No and the tick has to be back
    // afterwards. No is also the default button, so pressing Enter keeps TLS on.
    tls->click();
    EXPECT_TRUE(tls->isChecked());
    ASSERT_EQ(program.prompts().shown().size(), 1u);
    EXPECT_EQ(program.prompts().shown().front().icon, Prompter::Icon::Warning);
    EXPECT_EQ(program.prompts().shown().front().defaultButton, Prompter::Answer::No);
    EXPECT_TRUE(program.prompts().lastMessage().contains("password and the data file travel over the network "
                                                         "unencrypted"));
    program.prompts().answer(Prompter::Answer::Yes);
    tls->click();
    EXPECT_FALSE(tls->isChecked());
    child<QLineEdit>(w, "txtPassword")->setText(FtpTestServer::password());
    child<QPushButton>(w, "cmdOkFTP")->click();
    // The choice is stored as a permission for plain FTP, so a missing entry means that TLS is
    // required.
    EXPECT_EQ(SettingsStore::get("FTPAllowPlain"), "1");

    choose(w, file);
    ASSERT_TRUE(waitForUpload(w));
    EXPECT_EQ(status(w), "Upload Complete");
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(contents(server.home() + "/DARV/Attendance/2002/TallyrollV3_18_2_41_Jan_15_2004_14_05_09"),
              contents(file));
}

// A file that does not open as a sealed export file is named as such and never leaves.
TEST_F(frmTransferTest, OnlySealedExportFilesAreSent)
{
    FtpTestServer server;
    useServer(server);
    const QString sealed = sealedExport("sealed", 3000);
    // A properly sealed file that the export password does not open. What it contains does not
    // matter, so the first sealed file serves as its source.
    const QString otherPassword = program.folder() + "/Export/TallyrollV3_other";
    sealFile(sealed, otherPassword, "not the export password");
    struct Case {
        QString name;
        QByteArray bytes;
        QString why;
    };
    const QByteArray whole = contents(sealed);
    // The bytes are all read here, before the loop, because the loop opens the path of
    // TallyrollV3_other for writing and so empties it. Plain bytes are not recognised as an export
    // at all, while a file cut by 100 bytes and one with another password are recognised but do
    // not open.
    const std::vector<Case> cases{
        {"TallyrollV3_plain", QByteArray(5000, 'x'), "is not an export file of this program"},
        {"TallyrollV3_cut", whole.left(whole.size() - 100), "cannot be opened"},
        {"TallyrollV3_other", contents(otherPassword), "cannot be opened"},
    };
    frmTransfer w;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString path = program.folder() + "/Export/" + c.name;
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        f.close();
        choose(w, path);
        // There is no waiting here: the check is made within the click, so an upload must not even
        // have started.
        EXPECT_FALSE(w.uploading());
        EXPECT_TRUE(program.prompts().lastMessage().contains(c.why)) << program.prompts().lastMessage().toStdString();
        EXPECT_TRUE(program.prompts().lastMessage().endsWith("Only sealed export files of this program can be uploaded."));
    }
    // Covers the three cases together: the server received no command, so the window did not so
    // much as connect.
    EXPECT_TRUE(server.commands().isEmpty());
}

// The transfer runs beside the window: it paints and shows the progress while
// the server stalls, and Cancel or closing the window ends the upload.
TEST_F(frmTransferTest, CancelAndClosingStopTheUpload)
{
    FtpTestServer stalling(FtpTestServer::Kind::Stall);
    useServer(stalling);
    // The file is large enough for the upload to be still running when the server stops reading.
    const QString file = sealedExport("TallyrollV3_big", 32 * 1024 * 1024);
    const QByteArray before = contents(file);
    frmTransfer w;
    QStringList reports;
    w.showReport = [&reports](const QString& text) { reports << text; };
    w.show();
    // The configuration is opened before the upload so that its boxes are on screen when the
    // checks below find them disabled.
    w.cmdConfigure_Click();
    choose(w, file);
    ASSERT_TRUE(w.uploading());
    // A progress text in the status line shows that data is moving and that the window handles
    // events meanwhile.
    ASSERT_TRUE(waitFor([&w] { return status(w).startsWith("Bytes Transferred: "); }));
    // The configuration shown before cannot be used meanwhile.
    EXPECT_FALSE(child<QPushButton>(w, "cmdCancelFTP")->isEnabled());
    EXPECT_FALSE(child<QLineEdit>(w, "txtServer")->isEnabled());
    auto* cancel = child<QPushButton>(w, "cmdCancel");
    EXPECT_TRUE(cancel->isEnabled());
    EXPECT_EQ(cancel->text(), "&Cancel");
    EXPECT_FALSE(child<QPushButton>(w, "cmdSelectFile")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(w, "cmdConfigure")->isEnabled());
    // grab paints the window into an image, which can happen here because the transfer does not
    // hold up the window's thread.
    EXPECT_FALSE(w.grab().isNull());
    cancel->click();
    // The click only asks the upload to stop; its end reaches the window through the event loop,
    // so the test has to wait for it.
    ASSERT_TRUE(waitForUpload(w));
    EXPECT_EQ(status(w), "The upload was cancelled.");
    EXPECT_EQ(cancel->text(), "&Close");
    // A cancelled upload does produce a report, unlike the refused login in UploadToTheServer,
    // which leaves only a status text.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports.first().endsWith("\r\n\r\n" + file + "\r\n\r\nThe upload was cancelled.\r\n"));
    EXPECT_EQ(contents(file), before);

    // Closing the window while the server never answers ends the upload first.
    FtpTestServer silent(FtpTestServer::Kind::Silent);
    // The new port is stored before the second window is built; the server and password settings
    // are still those from useServer.
    SettingsStore::set("FTPPort", QString::number(silent.port()));
    frmTransfer second;
    second.showReport = [&reports](const QString& text) { reports << text; };
    second.show();
    choose(second, file);
    ASSERT_TRUE(second.uploading());
    EXPECT_TRUE(second.close());
    // No event loop runs between close and this check, so close itself has to wait until the
    // upload has ended.
    EXPECT_FALSE(second.uploading());
    // Both windows add to the same list, so the second report is the one from closing.
    ASSERT_EQ(reports.size(), 2);
    EXPECT_TRUE(reports.last().endsWith("The upload was cancelled.\r\n"));
    EXPECT_EQ(contents(file), before);
}

TEST_F(frmTransferTest, MissingFileAndMissingPassword)
{
    frmTransfer w;
    choose(w, program.folder() + "/Export/none");
    EXPECT_EQ(program.prompts().messages().last(), "FTP file is not available");

    // Without a secret store the password is asked for in the window and kept for the session only.
    useSecretStore(false);
    choose(w, sealedExport("f", 4));
    EXPECT_TRUE(w.configurationShown());
    EXPECT_TRUE(status(w).startsWith("Enter the FTP password"));
    child<QLineEdit>(w, "txtServer")->setText("127.0.0.1");
    child<QLineEdit>(w, "txtPassword")->setText("typed");
    child<QPushButton>(w, "cmdOkFTP")->click();
    // The password can be read back although the store refused it, so it is held in memory. The
    // checks that follow make sure it reached neither the secret store nor the settings file.
    EXPECT_EQ(FtpPasswordStore::password(), "typed");
    EXPECT_FALSE(secret.has_value());
    EXPECT_FALSE(settingsFileText().contains("typed"));
}

} // namespace
