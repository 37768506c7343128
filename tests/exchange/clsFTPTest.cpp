#include "FtpTestServer.h"
#include "exchange/clsFTP.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class clsFTPTest : public ::testing::Test {
protected:
    FtpTestServer server;
    QTemporaryDir local;
    clsFTP ftp;
    QStringList statuses;

    void SetUp() override
    {
        ftp.Server = "127.0.0.1";
        ftp.Port = server.port();
        ftp.Username = FtpTestServer::user();
        ftp.Password = FtpTestServer::password();
        QObject::connect(&ftp, &clsFTP::Status, [this](const QString& s) { statuses << s; });
    }

    QString localFile(const QString& name, qsizetype size)
    {
        QByteArray data(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            data[i] = char(i * 7 % 251);
        QFile f(local.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(data);
        return f.fileName();
    }

    QByteArray remote(const QString& relative) const
    {
        QFile f(server.home() + "/" + relative);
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
    EXPECT_EQ(statuses.mid(1), (QStringList{"Bytes Transferred: 1000", "Bytes Transferred: 2000",
                                            "Bytes Transferred: 3000", "Transfer Complete: 3000 Bytes Total"}));
    statuses.clear();
    ASSERT_TRUE(ftp.SendFile(localFile("small", 10)));
    EXPECT_EQ(statuses, QStringList{"Transfer Complete: 10 Bytes Total"});
    EXPECT_EQ(remote("small").size(), 10);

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
    EXPECT_TRUE(ftp.LastError().contains("\r530")) << ftp.LastError().toStdString();
    EXPECT_FALSE(ftp.SendFile(localFile("x", 5)));
}

TEST_F(clsFTPTest, RequiredTlsRefusesAPlainServer)
{
    ftp.RequireTls = true;
    EXPECT_FALSE(ftp.Connect());
    EXPECT_FALSE(ftp.LastError().isEmpty());
}

} // namespace
