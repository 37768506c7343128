/*
 * Checks that clsTableCols lists a table's columns and primary key from the database behind the
 * shared clsMyAdoUtils, and that clsMyCollection, which carries those lists, counts, joins and
 * searches as expected. clsTableCols is given no connection, so setShared must come before getCols
 * or getPKeys.
 */
#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsMyAdoUtils.h"
#include "data/clsMyCollection.h"
#include "data/clsTableCols.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(TableCols, ColumnsInOrdinalOrderAndKeysInKeyOrder)
{
    QTemporaryDir dir;
    const QString file = dir.path() + "/t.mdb";
    {
        Database db = Database::create(file);
        // The key is declared as MID, ZETA although ZETA comes first among the columns, so an
        // answer in column order would fail.
        db.executeScript("CREATE TABLE Z (ZETA LONG, ALPHA TEXT(5) COLLATE NOCASE, MID DOUBLE,"
                         " PRIMARY KEY (MID, ZETA));"
                         "CREATE TABLE NOKEY (B LONG, A LONG);");
    }
    clsMyAdoUtils::setShared(std::make_unique<clsMyAdoUtils>([file] { return file; }));
    clsTableCols cols;
    // The table name is matched without regard to case: "z" finds Z.
    EXPECT_EQ(cols.getCols("z").toStringList(), QStringList({"ZETA", "ALPHA", "MID"}));
    EXPECT_EQ(cols.getPKeys("Z").toStringList(), QStringList({"MID", "ZETA"}));
    EXPECT_EQ(cols.getPKeys("NOKEY").Count(), 0);
    // An unknown table gives an empty collection, not an error.
    EXPECT_EQ(cols.getCols("MISSING").Count(), 0);
    EXPECT_EQ(cols.getPKeys("MISSING").Count(), 0);
    clsMyAdoUtils::setShared(nullptr);
}

TEST(TableCols, FollowTheDatabaseInUse)
{
    QTemporaryDir dir;
    const QString a = dir.path() + "/a.mdb", b = dir.path() + "/b.mdb";
    Database::create(a).executeScript("CREATE TABLE T (A1 LONG)");
    Database::create(b).executeScript("CREATE TABLE T (B1 LONG, B2 LONG)");
    clsMyAdoUtils::setShared(std::make_unique<clsMyAdoUtils>([a] { return a; }));
    EXPECT_EQ(clsTableCols().getCols("T").Count(), 1);
    clsMyAdoUtils::shared()->CloseConn();
    clsMyAdoUtils::shared()->ResetMDBFile(b);
    // Table T exists in both files with different columns, so a list remembered from the first
    // file would still count 1.
    EXPECT_EQ(clsTableCols().getCols("T").Count(), 2);
    clsMyAdoUtils::setShared(nullptr);
}

TEST(MyCollection, AddJoinContainAndItem)
{
    clsMyCollection empty;
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_EQ(empty.Join(","), "");
    EXPECT_FALSE(empty.ContainData("A"));
    EXPECT_FALSE(empty.Item(1).isValid());

    clsMyCollection c;
    c.Add("A");
    c.Add("b");
    c.Add("A");
    EXPECT_EQ(c.Count(), 3);
    // Items are numbered from 1, so Item(2) is the second one. Past the end, Item(4) gives an
    // invalid variant, while Item(0) throws.
    EXPECT_EQ(c.Item(2).toString(), "b");
    EXPECT_EQ(c.Join(","), "A,b,A");
    // The search ignores case, though Join and Item return the text as it was added. Duplicates
    // are kept, hence the count of 3.
    EXPECT_TRUE(c.ContainData("B"));
    EXPECT_TRUE(c.ContainData("a"));
    EXPECT_FALSE(c.ContainData("c"));
    EXPECT_FALSE(c.ContainData(QVariant()));
    EXPECT_FALSE(c.Item(4).isValid());
    EXPECT_THROW(c.Item(0), DbError);

    clsMyCollection one;
    one.Add("X");
    EXPECT_EQ(one.Join(","), "X");
}

} // namespace
