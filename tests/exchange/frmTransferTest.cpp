#include "FtpTestServer.h"
#include "exchange/FtpPasswordStore.h"
#include "exchange/frmTransfer.h"
#include "platform/SettingsStore.h"
#include "support/TestProgram.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace {

// A secret store that may or may not be there.
class MemorySecretStore : public FtpPasswordStore::Backend {
public:
    explicit MemorySecretStore(bool available, std::optional<QString>* held) : available_(available), held_(held) {}
    std::optional<QString> lookup() override { return available_ ? *held_ : std::nullopt; }
    bool store(const QString& password) override
    {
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

    void useSecretStore(bool available)
    {
        FtpPasswordStore::useBackend(std::make_unique<MemorySecretStore>(available, &secret));
    }
    void SetUp() override { useSecretStore(true); }
    void TearDown() override { useSecretStore(false); }

    static QString settingsFileText()
    {
        QFile f(SettingsStore::filePath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    template <typename T> static T* child(frmTransfer& w, const char* name) { return w.findChild<T*>(name); }
};

TEST_F(frmTransferTest, FirstOpeningStoresTheDefaultsAndMovesAnOldPasswordOut)
{
    SettingsStore::set("FTPPort", "0");
    SettingsStore::set("FTPPassword", "abcd123456");
    frmTransfer w;
    EXPECT_EQ(SettingsStore::get("FTPDirectory"), "/DARV/Attendance/2002");
    EXPECT_EQ(SettingsStore::get("FTPUsername"), "DARVUpload");
    EXPECT_EQ(SettingsStore::get("FTPPort"), "21");
    EXPECT_EQ(SettingsStore::get("FTPServer"), "");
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
    child<QLineEdit>(w, "txtUsername")->clear();
    EXPECT_FALSE(ok->isEnabled());
    child<QLineEdit>(w, "txtUsername")->setText("someone");

    // Only digits go into the port box.
    port->clear();
    for (QChar c : QString("9a0")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(port, &press);
    }
    EXPECT_EQ(port->text(), "90");

    // Closing with unsaved edits asks; No keeps the window and the edits.
    program.prompts().answer(Prompter::Answer::No);
    EXPECT_FALSE(w.close());
    EXPECT_EQ(port->text(), "90");

    ok->click();
    EXPECT_FALSE(w.configurationShown());
    EXPECT_EQ(SettingsStore::get("FTPPort"), "90");
    EXPECT_EQ(SettingsStore::get("FTPUsername"), "someone");
    EXPECT_EQ(secret, "pw");
    EXPECT_FALSE(settingsFileText().contains("=pw"));

    w.cmdConfigure_Click();
    child<QLineEdit>(w, "txtDirectory")->setText("/elsewhere");
    w.cmdCancelFTP_Click();
    EXPECT_EQ(SettingsStore::get("FTPDirectory"), "/DARV/Attendance/2002");
    EXPECT_TRUE(w.close());
}

TEST_F(frmTransferTest, UploadToTheServer)
{
    FtpTestServer server;
    SettingsStore::set("FTPServer", "127.0.0.1");
    SettingsStore::set("FTPPort", QString::number(server.port()));
    secret = FtpTestServer::password();
    const QString file = program.folder() + "/Export/TallyrollV3_18_2_41_Jan_15_2004_14_05_09";
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4321, 'x'));
    }
    frmTransfer w;
    QString report;
    w.showReport = [&report](const QString& text) { report = text; };
    program.prompts().answerText(file);
    program.prompts().answer(Prompter::Answer::Yes);
    w.cmdSelectFile_Click();
    EXPECT_EQ(child<QLabel>(w, "lblStatus")->text(), "Upload Complete");
    EXPECT_TRUE(program.prompts().messages().first().contains("TallyrollV3_18_2_41_Jan_15_2004_14_05_09?"));
    EXPECT_TRUE(report.startsWith("Submit Datafile.. Date & Time:  "));
    EXPECT_TRUE(report.endsWith("\r\n\r\n" + file + "\r\n\r\nOperation Completed.\r\n"));
    QFile arrived(server.home() + "/DARV/Attendance/2002/TallyrollV3_18_2_41_Jan_15_2004_14_05_09");
    EXPECT_EQ(arrived.size(), 4321);

    // A refused login leaves the server's reply in the status line and no report.
    report.clear();
    FtpPasswordStore::setPassword("wrong");
    program.prompts().answerText(file);
    program.prompts().answer(Prompter::Answer::Yes);
    w.cmdSelectFile_Click();
    EXPECT_TRUE(child<QLabel>(w, "lblStatus")->text().contains("530")) << child<QLabel>(w, "lblStatus")->text().toStdString();
    EXPECT_TRUE(report.isEmpty());
    EXPECT_TRUE(w.isEnabled());
}

TEST_F(frmTransferTest, MissingFileAndMissingPassword)
{
    frmTransfer w;
    program.prompts().answerText(program.folder() + "/Export/none");
    program.prompts().answer(Prompter::Answer::Yes);
    w.cmdSelectFile_Click();
    EXPECT_EQ(program.prompts().messages().last(), "FTP file is not available");

    // Without a secret store the password is asked for in the window and kept for the session only.
    useSecretStore(false);
    const QString file = program.folder() + "/Export/f";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("data");
    f.close();
    program.prompts().answerText(file);
    program.prompts().answer(Prompter::Answer::Yes);
    w.cmdSelectFile_Click();
    EXPECT_TRUE(w.configurationShown());
    EXPECT_TRUE(child<QLabel>(w, "lblStatus")->text().startsWith("Enter the FTP password"));
    child<QLineEdit>(w, "txtServer")->setText("127.0.0.1");
    child<QLineEdit>(w, "txtPassword")->setText("typed");
    child<QPushButton>(w, "cmdOkFTP")->click();
    EXPECT_EQ(FtpPasswordStore::password(), "typed");
    EXPECT_FALSE(secret.has_value());
    EXPECT_FALSE(settingsFileText().contains("typed"));
}

} // namespace
