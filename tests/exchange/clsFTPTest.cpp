/*
 * Tests the FTP client against small servers running on this machine: a working one and ones that
 * stall, drop the connection or stay silent. SetUp points the client at the working server, and a
 * test that wants another kind calls useServer before it connects. The usual path is Connect,
 * SetDirectory, SendFile and Disconnect, with the client's Status texts gathered in statuses. The
 * tests compare those texts, the last error, the files in the server's home folder and the
 * commands the server received.
 */
#include "FtpTestServer.h"
#include "exchange/clsFTP.h"

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <thread>

namespace {

// The test servers speak plain FTP only; each test but the TLS one allows that.
class clsFTPTest : public ::testing::Test {
protected:
    // Held by pointer so that useServer can put another kind of server in its place. It is
    // declared before ftp, so the client is destroyed first and the server is still there at that
    // moment.
    std::unique_ptr<FtpTestServer> server = std::make_unique<FtpTestServer>();
    QTemporaryDir local;
    clsFTP ftp;
    QStringList statuses;

    void SetUp() override
    {
        ftp.Server = "127.0.0.1";
        ftp.Username = FtpTestServer::user();
        ftp.Password = FtpTestServer::password();
        ftp.RequireTls = false;
        useServer(FtpTestServer::Kind::Working);
        QObject::connect(&ftp, &clsFTP::Status, [this](const QString& s) { statuses << s; });
    }

    // The working server from the member initialiser is kept; any other kind replaces it, which
    // destroys the earlier server. The port is read again because each server has its own, so a
    // connection made before this call does not lead to the new server.
    void useServer(FtpTestServer::Kind kind)
    {
        if (kind != FtpTestServer::Kind::Working)
            server = std::make_unique<FtpTestServer>(kind);
        ftp.Port = server->port();
    }

    QString localFile(const QString& name, qsizetype size)
    {
        QByteArray data(size, Qt::Uninitialized);
        // The pattern repeats only after 251 bytes, which does not divide 1000. The second block
        // of 1000 therefore starts at another point of the pattern (1000 % 251 = 247), and swapped
        // or repeated blocks show up in a comparison.
        for (qsizetype i = 0; i < size; ++i)
            data[i] = char(i * 7 % 251);
        QFile f(local.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return f.fileName();
    }

    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QByteArray remote(const QString& relative) const
    {
        QFile f(server->home() + "/" + relative);
        // The marker tells a file that never arrived from one that arrived empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

TEST_F(clsFTPTest, FileArrivesWholeWithProgressTexts)
{
    const QString path = localFile("TallyrollV3_18_2_41_Jan_15_2004_14_05_09", 2500);
    ASSERT_TRUE(ftp.Connect()) << ftp.LastError().toStdString();
    ASSERT_TRUE(ftp.SetDirectory("/DARV/Attendance/2002")) << ftp.LastError().toStdString();
    ASSERT_TRUE(ftp.SendFile(path)) << ftp.LastError().toStdString();
    ftp.Disconnect();
    QFile original(path);
    original.open(QIODevice::ReadOnly);
    EXPECT_EQ(remote("DARV/Attendance/2002/TallyrollV3_18_2_41_Jan_15_2004_14_05_09"), original.readAll());
    // 2500 bytes give a text after 1000 and after 2000; the last 500 do not fill a block and
    // appear only in the total.
    EXPECT_EQ(statuses, (QStringList{"Connected to 127.0.0.1", "Current Directory: /DARV/Attendance/2002",
                                     "Bytes Transferred: 1000", "Bytes Transferred: 2000",
                                     "Transfer Complete: 2500 Bytes Total"}));
}

TEST_F(clsFTPTest, SizesAndNames)
{
    ASSERT_TRUE(ftp.Connect());
    // A whole number of blocks reports every block; a short file only the total.
    ASSERT_TRUE(ftp.SendFile(localFile("three", 3000), "renamed"));
    EXPECT_EQ(remote("renamed").size(), 3000);
    // mid(1) skips the "Connected to" text, which came before the transfer.
    EXPECT_EQ(statuses.mid(1), (QStringList{"Bytes Transferred: 1000", "Bytes Transferred: 2000",
                                            "Bytes Transferred: 3000", "Transfer Complete: 3000 Bytes Total"}));
    statuses.clear();
    ASSERT_TRUE(ftp.SendFile(localFile("small", 10)));
    EXPECT_EQ(statuses, QStringList{"Transfer Complete: 10 Bytes Total"});
    EXPECT_EQ(remote("small").size(), 10);

    // An empty file is refused before anything is created on the server, which is why the remote
    // name is still missing afterwards.
    EXPECT_FALSE(ftp.SendFile(localFile("empty", 0)));
    EXPECT_EQ(ftp.LastError(), "Attempting to send an empty file");
    EXPECT_EQ(remote("empty"), "<missing>");
}

TEST_F(clsFTPTest, RefusalsGiveTheServersReply)
{
    ASSERT_TRUE(ftp.Connect());
    EXPECT_FALSE(ftp.SetDirectory("/no/such/folder"));
    EXPECT_TRUE(ftp.LastError().contains("550")) << ftp.LastError().toStdString();
    EXPECT_FALSE(ftp.SendFile(local.filePath("not-there")));
    ftp.Disconnect();

    ftp.Password = "wrong";
    EXPECT_FALSE(ftp.Connect());
    // The carriage return shows that the server's reply starts on a new line within the error
    // text.
    EXPECT_TRUE(ftp.LastError().contains("\r530")) << ftp.LastError().toStdString();
    // The login failed, so there is no session to send on and the call has to fail even though the
    // local file exists.
    EXPECT_FALSE(ftp.SendFile(localFile("x", 5)));
}

// By default the client sends nothing, not even the user name, to a server that refuses TLS.
TEST_F(clsFTPTest, TlsIsRequiredByDefault)
{
    // A new client is needed here because SetUp has already turned RequireTls off on the shared
    // one.
    clsFTP fresh;
    fresh.Server = "127.0.0.1";
    fresh.Port = server->port();
    fresh.Username = FtpTestServer::user();
    fresh.Password = FtpTestServer::password();
    EXPECT_FALSE(fresh.Connect());
    EXPECT_TRUE(fresh.LastError().contains("SSL")) << fresh.LastError().toStdString();
    // AUTH is the request to switch to TLS. It may be sent in the open, while the name and
    // password must wait until the switch has succeeded.
    EXPECT_TRUE(server->commands().contains("AUTH"));
    EXPECT_FALSE(server->commands().contains("USER"));
    EXPECT_FALSE(server->commands().contains("PASS"));
}

// A server that stops reading or cuts the connection part-way ends the send with
// an error; the local file stays as it was.
TEST_F(clsFTPTest, StalledAndDroppedTransfersFail)
{
    // A short limit keeps the round with the stalling server to a few seconds.
    ftp.StallTimeoutSeconds = 2;
    for (const auto kind : {FtpTestServer::Kind::Stall, FtpTestServer::Kind::Drop}) {
        SCOPED_TRACE(int(kind));
        useServer(kind);
        // 32 MB is far more than a few blocks, so network buffers do not take in the whole file
        // before the server stops reading or cuts the line.
        const QString path = localFile("big", 32 * 1024 * 1024);
        const QByteArray before = contents(path);
        ASSERT_TRUE(ftp.Connect()) << ftp.LastError().toStdString();
        // Drops the texts of the connection and of the previous round, so the checks below concern
        // this transfer alone.
        statuses.clear();
        EXPECT_FALSE(ftp.SendFile(path));
        EXPECT_FALSE(ftp.LastError().isEmpty());
        // A transfer that fails on its own must not be reported as a cancelled one.
        EXPECT_FALSE(ftp.WasCancelled());
        EXPECT_TRUE(statuses.contains("Bytes Transferred: 1000"));
        EXPECT_FALSE(statuses.join('|').contains("Transfer Complete"));
        ftp.Disconnect();
        EXPECT_EQ(contents(path), before);
    }
}

// Cancel ends a request in any phase: while the server says nothing, from
// another thread, and during a transfer; later steps are refused.
TEST_F(clsFTPTest, CancelEndsTheRequest)
{
    useServer(FtpTestServer::Kind::Silent);
    // Connect blocks the test's own thread while the silent server says nothing, so Cancel has to
    // come from a second one. The wait of 300 ms lets Connect get under way first.
    std::thread canceller([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ftp.Cancel();
    });
    EXPECT_FALSE(ftp.Connect());
    // The thread must be joined before it goes out of scope, or std::thread ends the whole
    // program.
    canceller.join();
    EXPECT_TRUE(ftp.WasCancelled());
    EXPECT_EQ(ftp.LastError(), "The upload was cancelled.");

    clsFTP other;
    other.Server = "127.0.0.1";
    other.Username = FtpTestServer::user();
    other.Password = FtpTestServer::password();
    other.RequireTls = false;
    FtpTestServer stalling(FtpTestServer::Kind::Stall);
    other.Port = stalling.port();
    // Here Cancel is called from within the client's own progress signal, after the fifth block,
    // so the request is ended from inside the running SendFile.
    QObject::connect(&other, &clsFTP::Status, [&other](const QString& s) {
        if (s == "Bytes Transferred: 5000")
            other.Cancel();
    });
    ASSERT_TRUE(other.Connect());
    const QString path = localFile("big", 32 * 1024 * 1024);
    EXPECT_FALSE(other.SendFile(path));
    EXPECT_TRUE(other.WasCancelled());
    // Cancelling is lasting: the client refuses the next step with the same text instead of trying
    // it.
    EXPECT_FALSE(other.SetDirectory("/DARV"));
    EXPECT_EQ(other.LastError(), "The upload was cancelled.");
}

} // namespace
