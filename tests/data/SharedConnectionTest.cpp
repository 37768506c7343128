/*
 * Checks when clsMyAdoUtils opens its database and which file it follows, and that the page cache
 * is sized to the file and a file of another kind is refused. The object is given a callback that
 * names the file; Conn() opens it on first use, and CloseConn followed by ResetMDBFile sends the
 * next use elsewhere. The test that installs a shared instance takes it away again at the end, so
 * that it does not outlive its temporary directory.
 */
#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsMyAdoUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SharedConnection, OpensOnFirstUseAndFollowsResets)
{
    QTemporaryDir dir;
    const QString reg = dir.path() + "/TKMLEA.mdb", recon = dir.path() + "/TKMLEA_Recon.mdb";
    Database::create(reg).executeScript("CREATE TABLE W (V TEXT(10)); INSERT INTO W VALUES ('reg')");
    Database::create(recon).executeScript("CREATE TABLE W (V TEXT(10)); INSERT INTO W VALUES ('recon')");
    bool reconciliation = false;
    // The flag is captured by reference, so changing it later changes the callback's answer.
    clsMyAdoUtils conn([&] { return reconciliation ? recon : reg; });

    EXPECT_FALSE(conn.isOpen());
    EXPECT_EQ(conn.Conn().scalar("SELECT V FROM W").toString(), "reg");
    conn.CloseConn();
    conn.CloseConn(); // a second close does nothing
    EXPECT_EQ(conn.Conn().scalar("SELECT V FROM W").toString(), "reg");

    reconciliation = true;
    conn.CloseConn();
    // After this reset the name comes from the callback again, which now answers recon.
    conn.ResetMDBFile("");
    EXPECT_EQ(conn.databaseFile(), recon);
    EXPECT_EQ(conn.Conn().scalar("SELECT V FROM W").toString(), "recon");

    conn.CloseConn();
    // The reset accepts a path that does not exist; the failure appears only when Conn() tries to
    // open it.
    conn.ResetMDBFile(dir.path() + "/missing.mdb");
    EXPECT_THROW(conn.Conn(), DbError);
    EXPECT_FALSE(conn.isOpen());
}

TEST(SharedConnection, ConnectionStringInUseIsTheSharedOne)
{
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.mdb";
    Database::create(a);
    clsMyAdoUtils::setShared(nullptr);
    EXPECT_THROW(clsMyAdoUtils::connectionStringInUse(), DbError);
    clsMyAdoUtils::setShared(std::make_unique<clsMyAdoUtils>([a] { return a; }));
    EXPECT_EQ(clsMyAdoUtils::connectionStringInUse(), "Data Source=" + a);
    // The string follows the file name alone: nothing has been opened, and forecast.mdb was not
    // created.
    clsMyAdoUtils::shared()->ResetMDBFile(dir.path() + "/forecast.mdb");
    EXPECT_EQ(clsMyAdoUtils::connectionStringInUse(), "Data Source=" + dir.path() + "/forecast.mdb");
    clsMyAdoUtils::setShared(nullptr);
}

TEST(SharedConnection, PageCacheIsSizedForTheFile)
{
    QTemporaryDir dir;
    const QString small = dir.path() + "/small.mdb", large = dir.path() + "/large.mdb";
    Database::create(small).executeScript("CREATE TABLE W (V TEXT(10))");
    Database::create(large).executeScript("CREATE TABLE W (V LONGBINARY); INSERT INTO W VALUES (zeroblob(8000000))");
    for (const QString& file : {small, large}) {
        clsMyAdoUtils conn([file] { return file; });
        // The expected cache is the file size in KiB plus a quarter. SQLite takes a negative
        // cache_size as KiB instead of pages. The 8000000-byte blob alone is 7812 KiB, giving at
        // least 9765, while the small file gets 2048.
        const qint64 kib = QFileInfo(file).size() / 1024 * 5 / 4;
        EXPECT_EQ(conn.Conn().scalar("PRAGMA cache_size").toLongLong(), file == small ? -2048 : -kib) << file.toStdString();
    }
}

TEST(SharedConnection, FileThatIsNotADatabaseIsRefused)
{
    QTemporaryDir dir;
    QFile f(dir.path() + "/junk.mdb");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(4096, 'x'));
    f.close();
    // SQLite opens such a file without complaint and notices its content on the first read, so the
    // constructor has to read something in order to throw here.
    EXPECT_THROW(Database(dir.path() + "/junk.mdb"), DbError);
}

} // namespace
