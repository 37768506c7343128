/*
 * Checks that nested Transaction objects on one Database are stored together or not at all. The
 * outermost holds the real transaction, and the inner ones act as savepoints that can be dropped
 * singly; one that leaves scope without commit() undoes its work. The fixture keeps the connection
 * under test in db_, while stored() opens a second connection and so sees committed rows only. The
 * later tests cover a commit that fails, a rollback made by SQLite itself, and a transaction begun
 * outside the class.
 */
#include "data/Database.h"
#include "data/DbError.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// A database file with one table, opened by the connection under test. A
// trigger stands in for the errors after which SQLite rolls the whole
// transaction back itself (a full disk, an I/O error): inserting 'fatal'
// raises ROLLBACK.
class TransactionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Database::create(file()).executeScript(
            "CREATE TABLE T (V TEXT(20));"
            "CREATE TRIGGER fatal BEFORE INSERT ON T WHEN NEW.V = 'fatal' BEGIN SELECT RAISE(ROLLBACK, 'disk is full'); END;");
        db_ = std::make_unique<Database>(file());
        // The commit meets the reader at once instead of after the usual wait.
        sqlite3_busy_timeout(db_->handle(), 0);
    }

    QString file() const { return dir_.path() + "/work.mdb"; }
    void insert(const char* value) { db_->execute("INSERT INTO T VALUES (?)", {QString::fromLatin1(value)}); }
    // What another process finds on disk.
    QStringList stored() const
    {
        Database other(file());
        QStringList values;
        Statement st(other, "SELECT V FROM T ORDER BY rowid");
        while (st.step())
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 0)));
        return values;
    }
    // This asks SQLite itself, whereas transactionDepth() is the count kept by Database; the tests
    // check both because the two could drift apart.
    bool insideTransaction() const { return !sqlite3_get_autocommit(db_->handle()); }

    // Members are destroyed in reverse order, so db_ closes the file before dir_ removes the
    // directory.
    QTemporaryDir dir_;
    std::unique_ptr<Database> db_;
};

TEST_F(TransactionTest, NestedSavepointsCommitWithTheOuterAndRollBackAlone)
{
    {
        Transaction outer(*db_);
        insert("outer");
        {
            Transaction kept(*db_);
            insert("kept");
            kept.commit();
        }
        {
            Transaction dropped(*db_);
            insert("dropped");
            // The depth is 2, for outer and dropped; kept gave up its level when it committed.
            EXPECT_EQ(db_->transactionDepth(), 2);
        }
        // Committing kept only merged it into outer, so another connection still finds nothing.
        EXPECT_TRUE(stored().isEmpty());
        outer.commit();
    }
    EXPECT_EQ(stored(), QStringList({"outer", "kept"}));
    EXPECT_EQ(db_->transactionDepth(), 0);
    EXPECT_FALSE(insideTransaction());
}

TEST_F(TransactionTest, CommitRefusedByAReaderRollsBackAndTheNextSaveIsStored)
{
    Database reader(file());
    // A plain BEGIN takes no lock; the SELECT after it does, and holds it until COMMIT. The writer
    // can go on inserting but cannot finish its commit.
    reader.executeScript("BEGIN; SELECT count(*) FROM T;");
    {
        Transaction save(*db_);
        insert("refused");
        {
            Transaction inner(*db_);
            insert("refused too");
            // This succeeds in spite of the reader, because ending a savepoint does not need the
            // lock on the file.
            inner.commit();
        }
        try {
            save.commit();
            FAIL() << "a commit that could not be written returned";
        } catch (const DbError& e) {
            EXPECT_TRUE(e.message().contains("locked")) << e.message().toStdString();
        }
    }
    // SQLite leaves the transaction open when a commit meets a lock, so Database has to roll it
    // back itself. Otherwise the refused rows would be stored with the next save.
    EXPECT_FALSE(insideTransaction());
    EXPECT_EQ(db_->transactionDepth(), 0);
    reader.executeScript("COMMIT");

    Transaction next(*db_);
    insert("next");
    next.commit();
    EXPECT_EQ(stored(), QStringList({"next"}));
}

TEST_F(TransactionTest, AfterTheDatabaseRolledEverythingBackNothingElseRunsOrCommits)
{
    {
        Transaction save(*db_);
        insert("first");
        // The trigger ends the transaction, which puts SQLite back in autocommit mode. From here a
        // further insert would be stored on its own at once, so until save is gone Database
        // refuses every statement tried below, the plain read included.
        EXPECT_THROW(insert("fatal"), DbError);
        // A step that carries on must not start a transaction of its own.
        try {
            Transaction status(*db_);
            FAIL() << "a savepoint opened outside the lost transaction";
        } catch (const DbError& e) {
            // The refusal repeats the original cause, so the caller learns why the transaction was
            // lost.
            EXPECT_TRUE(e.message().contains("disk is full")) << e.message().toStdString();
        }
        EXPECT_THROW(insert("status row"), DbError);
        EXPECT_THROW(db_->scalar("SELECT count(*) FROM T"), DbError);
        EXPECT_THROW(save.commit(), DbError);
    }
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(db_->transactionDepth(), 0);

    Transaction next(*db_);
    insert("next");
    next.commit();
    EXPECT_EQ(stored(), QStringList({"next"}));
}

TEST_F(TransactionTest, NestedCommitAfterTheOuterWasLostIsRefused)
{
    Transaction outer(*db_);
    Transaction inner(*db_);
    insert("first");
    EXPECT_THROW(insert("fatal"), DbError);
    EXPECT_THROW(inner.commit(), DbError);
    // A refused commit still gives up its level: the depth goes from 2 to 1 here and to 0 after
    // outer.
    EXPECT_EQ(db_->transactionDepth(), 1);
    EXPECT_THROW(outer.commit(), DbError);
    EXPECT_EQ(db_->transactionDepth(), 0);
    EXPECT_THROW(outer.commit(), DbError);
}

TEST_F(TransactionTest, ATransactionLeftOpenOnTheConnectionIsRolledBackBeforeTheNextSave)
{
    // This BEGIN bypasses Transaction. Unless the next Transaction rolled it back first, the
    // orphan row would be committed along with the saved one.
    db_->executeScript("BEGIN; INSERT INTO T VALUES ('orphan');");
    Transaction save(*db_);
    insert("saved");
    save.commit();
    EXPECT_EQ(stored(), QStringList({"saved"}));
}

} // namespace
