/*
 * Copies a SQLite database to a second file while other connections use it, and checks that the
 * copy is whole, holds committed data only and leaves an existing target alone on failure.
 * ForecastingFile::make returns an empty string on success and the cause otherwise, so the tests
 * read its result before they open the target.
 */
#include "data/Database.h"
#include "data/DbError.h"
#include "mainwindow/ForecastingFile.h"
#include "support/TestProgram.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

class ForecastingFileTest : public ::testing::Test {
protected:
    ForecastingFileTest()
    {
        // The schema comes without data, so the rows in W are just those a test writes.
        TestProgram::buildDatabase(source(), TestProgram::Data::SchemaOnly);
        Database(source()).executeScript("CREATE TABLE W (ID LONG, V TEXT(200));");
    }
    QString source() const { return dir_.path() + "/TKMLEA.mdb"; }
    QString target() const { return dir_.path() + "/TKMLEA_Forecast.mdb"; }
    static QString integrity(const QString& file) { return Database(file).scalar("PRAGMA integrity_check").toString(); }
    static int rows(const QString& file) { return Database(file).scalar("SELECT count(*) FROM W").toInt(); }

    QTemporaryDir dir_;
};

TEST_F(ForecastingFileTest, CopyHoldsWhatWasCommittedWhileAnotherConnectionWrites)
{
    Database writer(source());
    writer.executeScript("INSERT INTO W VALUES (1, 'committed')");
    // Keeps the 500 inserts below uncommitted while the copy is made. The copy must then hold 1
    // row, not 501.
    Transaction open(writer);
    for (int i = 0; i < 500; ++i)
        writer.execute("INSERT INTO W VALUES (?, ?)", {i, QString(150, QChar('x'))});

    ASSERT_EQ(ForecastingFile::make(source(), target(), true).toStdString(), "");
    open.commit();
    EXPECT_EQ(integrity(target()), "ok");
    EXPECT_EQ(rows(target()), 1);
    EXPECT_EQ(Database(target()).catalogueName("ParamActual"), "ParamActual");
    // The mask keeps only the read bits of group and others; both must be off in the copy.
    EXPECT_EQ(QFileInfo(target()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
}

TEST_F(ForecastingFileTest, CopiesTakenDuringAStreamOfCommitsAreWhole)
{
    std::atomic<bool> done{false};
    std::thread writing([&] {
        Database writer(source());
        for (int i = 0; i < 300; ++i) {
            Transaction t(writer);
            writer.execute("INSERT INTO W VALUES (?, ?)", {i, QString(180, QChar('a' + i % 26))});
            // Deletes some rows of five rounds earlier, so the file shrinks and grows in places
            // instead of only being appended to. In the first five rounds the ID is negative and
            // nothing matches.
            writer.execute("DELETE FROM W WHERE ID = ? AND rowid % 3 = 0", {i - 5});
            t.commit();
        }
        done = true;
    });
    // A copy may be refused while the writer holds the file, with that cause;
    // every copy that is made must be whole.
    QStringList faults;
    // Goes on until the writer is done and at least three copies were made, so a fast writer
    // cannot leave the check with nothing to look at. The first fault ends it early.
    for (int copies = 0, made = 0; faults.isEmpty() && (!done || made < 3); ++copies) {
        const QString error = ForecastingFile::make(source(), target(), false);
        if (!error.isEmpty()) {
            if (!error.contains("database is locked"))
                faults << QStringLiteral("copy %1: %2").arg(copies).arg(error);
            continue;
        }
        ++made;
        if (const QString check = integrity(target()); check != "ok")
            faults << QStringLiteral("copy %1: %2").arg(copies).arg(check);
    }
    // Joined before the checks: destroying a thread that is still joinable would end the process.
    writing.join();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
}

TEST_F(ForecastingFileTest, FailureNamesTheCauseAndLeavesTheTargetAlone)
{
    struct Case { const char* name; QByteArray content; const char* cause; };
    const Case cases[] = {
        {"missing.mdb", {}, "does not exist"},
        {"junk.mdb", QByteArray(8192, 'x'), "not a database"},
    };
    // The table Kept marks the old target; finding it after a refused copy shows that the file was
    // not replaced.
    Database::create(target()).executeScript("CREATE TABLE Kept (V LONG)");
    for (const Case& c : cases) {
        const QString file = dir_.path() + "/" + c.name;
        // Empty content means the file is not created at all, which gives the "does not exist"
        // case.
        if (!c.content.isEmpty()) {
            QFile f(file);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.content);
        }
        const QString error = ForecastingFile::make(file, target(), true);
        EXPECT_TRUE(error.contains(c.cause)) << error.toStdString();
        EXPECT_EQ(Database(target()).catalogueName("Kept"), "Kept");
    }
}

} // namespace
