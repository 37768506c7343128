/*
 * Checks Recordset, an editable copy of a query's rows, and clsDataAccess, which reads it from a
 * Database and writes its changes back. Edits, added rows and deletions stay pending beside the
 * values first read until writeBack or SubmitRecordset sends them; each row is found by the key it
 * was read with. A refused write-back leaves both sides unchanged, so it can be repeated after a
 * correction. Every test starts from the same three rows of table T and checks what was stored
 * with count or scalar, past the recordset.
 */
#include "data/Database.h"
#include "data/DbError.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small table with one column of each type the database declares.
class RecordsetTest : public ::testing::Test {
protected:
    // The key needs both columns, as COUNTY_ID 1 and SCHOOL_ID 10 each occur twice. Birch alone
    // begins with a capital, which shows up any comparison that heeds case, and the NULLs are
    // spread over several types.
    void SetUp() override
    {
        db_ = std::make_unique<Database>(Database::create(dir_.path() + "/t.mdb"));
        db_->executeScript(R"(
            CREATE TABLE T (
              COUNTY_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL,
              NAME TEXT(10) COLLATE NOCASE, ADA DOUBLE, DAYS INTEGER, GRADE BYTE, RATE SINGLE,
              COST CURRENCY, OPENED DATETIME, CHARTER YESNO, NOTE LONGTEXT COLLATE NOCASE,
              PRIMARY KEY (COUNTY_ID, SCHOOL_ID));
            INSERT INTO T VALUES (1, 10, 'alder', 12.5, 180, 3, 0.5, 10.25, '2003-07-01 00:00:00', -1, NULL);
            INSERT INTO T VALUES (1, 20, 'Birch', NULL, 175, 5, NULL, NULL, NULL, 0, 'x');
            INSERT INTO T VALUES (2, 10, 'cedar', 3.0, 160, 9, NULL, 1, '2004-06-30 13:45:00', 0, NULL);
        )");
    }
    // The tests count on this order and on the cursor standing on the first row after the read:
    // alder (1, 10), Birch (1, 20), cedar (2, 10).
    Recordset readAll() { return clsDataAccess::read(*db_, "SELECT * FROM T ORDER BY COUNTY_ID, SCHOOL_ID"); }
    int count(const QString& where = "1")
    {
        return db_->scalar("SELECT count(*) FROM T WHERE " + where).toInt();
    }

    // Members are destroyed in reverse order, so db_ closes its file before dir_ removes the
    // directory. Keep dir_ declared first.
    QTemporaryDir dir_;
    std::unique_ptr<Database> db_;
};

TEST_F(RecordsetTest, ValuesKeepTheirDeclaredTypesAndNulls)
{
    Recordset rs = readAll();
    ASSERT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(rs.field(0).type, JetType::Long);
    EXPECT_TRUE(rs.field(0).key);
    EXPECT_FALSE(rs.field(2).key);
    EXPECT_EQ(rs.field(2).textSize, 10);
    // Field names are found without regard to case. A LONG comes back as int, and the YESNO value
    // -1 as the bool true.
    EXPECT_EQ(rs.value("county_id").typeId(), QMetaType::Int);
    EXPECT_EQ(rs.value("NAME").toString(), "alder");
    EXPECT_DOUBLE_EQ(rs.value("ADA").toDouble(), 12.5);
    EXPECT_EQ(rs.value("CHARTER").typeId(), QMetaType::Bool);
    EXPECT_TRUE(rs.value("CHARTER").toBool());
    EXPECT_EQ(rs.value("OPENED").toDateTime(), QDateTime(QDate(2003, 7, 1), QTime(0, 0)));
    // NULL reads as an invalid QVariant, distinct from 0 or an empty text.
    EXPECT_FALSE(rs.value("NOTE").isValid());
    rs.MoveNext();
    EXPECT_FALSE(rs.value("ADA").isValid());
    EXPECT_TRUE(rs.isNull("OPENED"));
}

TEST_F(RecordsetTest, SetValueConvertsOrRefusesByColumnType)
{
    Recordset rs = readAll();
    rs.setValue("ADA", "7.25");
    EXPECT_EQ(rs.value("ADA").typeId(), QMetaType::Double);
    // An empty text in a number column means NULL, not 0 and not an error.
    rs.setValue("DAYS", "");
    EXPECT_FALSE(rs.value("DAYS").isValid());
    rs.setValue("CHARTER", "False");
    EXPECT_FALSE(rs.value("CHARTER").toBool());
    // Dates are read month first: this is the fourth of July.
    rs.setValue("OPENED", "7/4/2003");
    EXPECT_EQ(rs.value("OPENED").toDateTime().date(), QDate(2003, 7, 4));

    struct Bad { const char* column; QVariant value; };
    // Each value breaks the limit of its column: DAYS ends at 32767, GRADE is a byte without
    // negative values, and NAME holds 10 characters while this text has 12.
    const Bad bad[] = {{"ADA", "12a"}, {"DAYS", 40000}, {"GRADE", -1}, {"NAME", "eleven chars"},
                       {"OPENED", "yesterday"}, {"CHARTER", "maybe"}};
    for (const auto& b : bad) {
        // A refused value must leave the field as it was, so the value is taken before the
        // attempt.
        const QVariant before = rs.value(b.column);
        EXPECT_THROW(rs.setValue(b.column, b.value), DbError) << b.column;
        EXPECT_EQ(rs.value(b.column), before) << b.column;
    }
}

TEST_F(RecordsetTest, FilterSortAndFindIgnoreCaseOfText)
{
    Recordset rs = readAll();
    rs.setFilter("NAME = 'BIRCH'");
    ASSERT_EQ(rs.RecordCount(), 1);
    EXPECT_EQ(rs.value("SCHOOL_ID").toInt(), 20);

    // Alder passes through its 180 days and Birch through its name, where * stands for any run of
    // characters. Cedar fails on the county.
    rs.setFilter("COUNTY_ID = 1 AND (DAYS >= 180 OR NAME LIKE 'b*')");
    EXPECT_EQ(rs.RecordCount(), 2);
    // In a filter = NULL finds empty fields, unlike SQL, where the comparison is never true. Only
    // Birch has no ADA.
    rs.setFilter("ADA = NULL");
    EXPECT_EQ(rs.RecordCount(), 1);
    rs.setFilter("CHARTER = -1");
    EXPECT_EQ(rs.RecordCount(), 1);
    // Alder was opened at exactly this moment and fails the strict comparison, and Birch has no
    // date, so cedar remains.
    rs.setFilter("OPENED > #7/1/2003#");
    EXPECT_EQ(rs.value("NAME").toString(), "cedar");
    EXPECT_THROW(rs.setFilter("NOPE = 1"), DbError);
    rs.setFilter("");
    EXPECT_EQ(rs.RecordCount(), 3);

    // Ignoring case gives cedar, Birch, alder. By character code the capital B would come before
    // the small letters, and Birch would be last in descending order.
    rs.setSort("NAME DESC");
    EXPECT_EQ(rs.value("NAME").toString(), "cedar");
    rs.MoveNext();
    EXPECT_EQ(rs.value("NAME").toString(), "Birch");
    rs.setSort("ADA, SCHOOL_ID DESC");
    EXPECT_FALSE(rs.value("ADA").isValid()); // null sorts first

    rs.setSort("");
    rs.MoveFirst();
    EXPECT_TRUE(rs.Find("NAME = 'CEDAR'"));
    EXPECT_EQ(rs.AbsolutePosition(), 3);
    // The 1 skips the current row. The search starts behind cedar, the last row, and does not wrap
    // round to alder, so it ends at EOF.
    EXPECT_FALSE(rs.Find("NAME = 'alder'", 1));
    EXPECT_TRUE(rs.IsEOF());
}

TEST_F(RecordsetTest, NavigationAndBookmarks)
{
    Recordset rs = readAll();
    EXPECT_FALSE(rs.IsBOF());
    // Stepping back from the first row leaves no current row, so reading a value throws.
    rs.MovePrevious();
    EXPECT_TRUE(rs.IsBOF());
    EXPECT_THROW(rs.value("NAME"), DbError);
    rs.MoveLast();
    // A bookmark names a row, not a cursor state, so it leads back from beyond the end.
    const auto mark = rs.bookmark();
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    rs.gotoBookmark(mark);
    EXPECT_EQ(rs.value("NAME").toString(), "cedar");
}

TEST_F(RecordsetTest, PendingEditsKeepOriginalValuesUntilCancelled)
{
    Recordset rs = readAll();
    rs.setValue("NAME", "Aspen");
    EXPECT_EQ(rs.status(), Recordset::RowStatus::Modified);
    EXPECT_EQ(rs.originalValue("NAME").toString(), "alder");
    rs.CancelUpdate();
    EXPECT_EQ(rs.value("NAME").toString(), "alder");
    EXPECT_FALSE(rs.hasPendingChanges());

    // The new row counts at once, 4 instead of 3, and cancelling removes it altogether since it
    // has no original values to return to.
    rs.AddNew();
    EXPECT_EQ(rs.RecordCount(), 4);
    rs.CancelUpdate();
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_FALSE(rs.hasPendingChanges());
}

TEST_F(RecordsetTest, EachChangedColumnKeepsTheValueReadAndOnlyChangedColumnsAreWritten)
{
    Recordset rs = readAll();
    rs.setValue("NAME", "Aspen");
    rs.setValue("ADA", 1.0);
    rs.setValue("NAME", "Ash"); // a second change keeps the value read
    EXPECT_EQ(rs.originalValue("NAME").toString(), "alder");
    EXPECT_DOUBLE_EQ(rs.originalValue("ADA").toDouble(), 12.5);
    // For a column that was not changed, the original value is simply the current one.
    EXPECT_EQ(rs.originalValue("DAYS").toInt(), 180);
    rs.MoveNext();
    rs.setValue("ADA", 2.0); // the same columns in another order
    rs.setValue("NAME", "Beech");
    rs.MoveNext();
    // The row must be deleted by the key it was read with, (2, 10); no row (2, 12) is stored.
    rs.setValue("SCHOOL_ID", 12);
    rs.Delete(); // a changed key: the row read is deleted

    // Another writer changes a column the recordset did not touch.
    db_->execute("UPDATE T SET DAYS = 200");
    // DAYS stays at 200 because the UPDATE names only NAME and ADA. Writing whole rows would put
    // back the 180 and 175 read earlier.
    clsDataAccess::writeBack(*db_, rs);
    EXPECT_EQ(db_->scalar("SELECT group_concat(NAME || ':' || ADA || ':' || DAYS, ',') FROM"
                          " (SELECT * FROM T ORDER BY COUNTY_ID, SCHOOL_ID)").toString(),
              "Ash:1.0:200,Beech:2.0:200");

    rs = readAll();
    rs.setValue("NAME", "Aspen");
    rs.MoveNext();
    rs.setValue("DAYS", 1);
    rs.Delete();
    // CancelBatch goes beyond the current row: it undoes the edit of the first row and brings back
    // the second, which was changed and then deleted.
    rs.CancelBatch();
    rs.MoveFirst();
    EXPECT_EQ(rs.value("NAME").toString(), "Ash");
    rs.MoveNext();
    EXPECT_EQ(rs.value("DAYS").toInt(), 200);
    EXPECT_FALSE(rs.hasPendingChanges());
}

// Every visible row's values in order, with their types, one text a row.
std::vector<std::string> visibleRows(Recordset& rs)
{
    std::vector<std::string> rows;
    rs.forEachRow([&](Recordset& r) {
        QStringList values;
        for (int i = 0; i < r.fieldCount(); ++i) {
            const QVariant v = r.value(i);
            // The type name is part of the text, so an int 3 and a double 3 count as different.
            values << (v.isValid() ? QString(v.typeName()) + " " + v.toString() : QStringLiteral("null"));
        }
        rows.push_back(values.join(" | ").toStdString());
    });
    return rows;
}

// A temporary such as the result of readAll does not bind to the other overload. Inside, rs has a
// name and is an lvalue, so the call goes to that overload and does not recurse.
std::vector<std::string> visibleRows(Recordset&& rs)
{
    return visibleRows(rs);
}

TEST_F(RecordsetTest, RowsAddedAndDeletedUnderSortAndFilterKeepTheirValues)
{
    Recordset rs = readAll();
    rs.setSort("NAME DESC");
    rs.AddNew();
    rs.setValue("COUNTY_ID", 3);
    rs.setValue("SCHOOL_ID", 5);
    rs.setValue("NAME", "Dogwood");
    rs.setValue("ADA", 4.5);
    // Cedar and the new Dogwood disappear from view, but Dogwood stays pending and is written
    // later. The sort still holds, so Birch comes before alder.
    rs.setFilter("COUNTY_ID = 1");
    ASSERT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.value("NAME").toString(), "Birch");
    rs.Delete();
    rs.AddNew();
    rs.setValue("COUNTY_ID", 1);
    rs.setValue("SCHOOL_ID", 30);
    rs.setValue("NAME", "Elm");
    rs.AddNew();
    rs.setValue("COUNTY_ID", 1);
    rs.setValue("SCHOOL_ID", 40);
    rs.setValue("NAME", "Fir");
    rs.Delete(); // added and removed: never written
    rs.setFilter("");

    // forEachRow follows the current sort and filter, so this shows the rows as a user would see
    // them; a NULL ADA leaves nothing after the colon.
    const auto names = [&] {
        QStringList list;
        rs.forEachRow([&](Recordset& r) { list << r.value("NAME").toString() + ":" + r.value("ADA").toString(); });
        return list.join(',');
    };
    EXPECT_EQ(names(), "Elm:,Dogwood:4.5,cedar:3,alder:12.5");
    // Writing back must neither reorder the rows nor drop the sort, so the same list is expected
    // again.
    clsDataAccess::writeBack(*db_, rs);
    EXPECT_EQ(names(), "Elm:,Dogwood:4.5,cedar:3,alder:12.5");
    // By key the rows are (1, 10), (1, 30), (2, 10) and (3, 5). Birch is gone and Fir never
    // arrived.
    EXPECT_EQ(db_->scalar("SELECT group_concat(NAME, ',') FROM (SELECT NAME FROM T ORDER BY COUNTY_ID, SCHOOL_ID)")
                  .toString(),
              "alder,Elm,cedar,Dogwood");
    rs.setSort("COUNTY_ID, SCHOOL_ID");
    EXPECT_EQ(visibleRows(rs), visibleRows(readAll()));
}

TEST_F(RecordsetTest, OriginalsSurviveManyChangesAndCancelBatchRestoresEveryColumn)
{
    Recordset rs = readAll();
    const auto read = visibleRows(rs);
    // The last round is 49: DAYS ends as NULL because 49 is odd, and NOTE as a text because 49 is
    // not divisible by 3. Both are the reverse of what was read, 180 and NULL.
    for (int round = 0; round < 50; ++round) {
        rs.forEachRow([&](Recordset& r) {
            r.setValue("NAME", QStringLiteral("n%1").arg(round));
            r.setValue("ADA", round * 1.5);
            r.setValue("DAYS", round % 2 ? QVariant() : QVariant(round));
            r.setValue("OPENED", QDateTime(QDate(2005, 1, 1 + round % 28), QTime(9, 0)));
            r.setValue("CHARTER", round % 2 == 0);
            r.setValue("NOTE", round % 3 ? QVariant(QStringLiteral("note %1").arg(round)) : QVariant());
        });
    }
    rs.MoveFirst();
    EXPECT_EQ(rs.originalValue("NAME").toString(), "alder");
    EXPECT_DOUBLE_EQ(rs.originalValue("ADA").toDouble(), 12.5);
    EXPECT_EQ(rs.originalValue("DAYS").toInt(), 180);
    EXPECT_FALSE(rs.originalValue("NOTE").isValid());
    EXPECT_EQ(rs.originalValue("OPENED").toDateTime(), QDateTime(QDate(2003, 7, 1), QTime(0, 0)));
    EXPECT_EQ(rs.value("NAME").toString(), "n49");
    rs.CancelBatch();
    EXPECT_EQ(visibleRows(rs), read);
    EXPECT_FALSE(rs.hasPendingChanges());
}

TEST_F(RecordsetTest, ManyRowsWrittenBackMatchTheDatabaseRowForRow)
{
    // Adds 25000 rows for county 9. Each fifth has no OPENED and six of seven have no NOTE, so
    // NULLs take part in the compare at the end.
    db_->execute("WITH RECURSIVE n(r) AS (SELECT 1 UNION ALL SELECT r + 1 FROM n WHERE r < 25000)"
                 " INSERT INTO T (COUNTY_ID, SCHOOL_ID, NAME, ADA, OPENED, NOTE) SELECT 9, r, 'school ' || (r % 97),"
                 " r * 0.25, CASE WHEN r % 5 THEN '2003-07-01 00:00:00' END, CASE WHEN r % 7 = 0 THEN 'n' || r END"
                 " FROM n");
    Recordset rs = readAll();
    int row = 0;
    // The loop has no step of its own, because Delete already moves the cursor to the next row. A
    // MoveNext after it would skip a row.
    for (rs.MoveFirst(); !rs.IsEOF();) {
        ++row;
        if (row % 4 == 0) {
            rs.Delete();
            continue;
        }
        if (row % 3 == 0)
            rs.setValue("NOTE", QStringLiteral("changed %1").arg(row));
        rs.MoveNext();
    }
    // Key (10, 1) sorts behind all others, so the appended row stands in the same place as in a
    // fresh read.
    rs.AddNew();
    rs.setValue("COUNTY_ID", 10);
    rs.setValue("SCHOOL_ID", 1);
    rs.setValue("NAME", "last");
    clsDataAccess::writeBack(*db_, rs);
    // Every fourth of 25003 rows is deleted, 25003 / 4 = 6250 in whole numbers, which leaves 18753
    // and with the added row 18754.
    EXPECT_EQ(count(), 3 + 25000 - (25003 / 4) + 1);
    EXPECT_EQ(visibleRows(rs), visibleRows(readAll()));
}

TEST_F(RecordsetTest, OneWriteBackStoresUpdateInsertAndDelete)
{
    Recordset rs = readAll();
    rs.setValue("ADA", 99.5);
    rs.MoveNext();
    rs.Delete();
    rs.AddNew();
    rs.setValue("COUNTY_ID", 3);
    rs.setValue("SCHOOL_ID", 0);
    rs.setValue("NAME", "Dogwood");
    rs.setValue("CHARTER", true);
    rs.setValue("OPENED", QDateTime(QDate(2003, 9, 2), QTime(8, 30)));
    clsDataAccess().SubmitRecordset(rs, {}, db_.get());

    EXPECT_FALSE(rs.hasPendingChanges());
    // One row deleted and one added leave three, so the count alone proves little; the checks
    // below look at each change.
    EXPECT_EQ(rs.RecordCount(), 3);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(count("SCHOOL_ID = 20"), 0);
    EXPECT_DOUBLE_EQ(db_->scalar("SELECT ADA FROM T WHERE COUNTY_ID=1 AND SCHOOL_ID=10").toDouble(), 99.5);
    // Both values are stored in the form the rest of the database uses: true as -1, and the date
    // as text with seconds.
    EXPECT_EQ(db_->scalar("SELECT CHARTER FROM T WHERE COUNTY_ID=3").toInt(), -1);
    EXPECT_EQ(db_->scalar("SELECT OPENED FROM T WHERE COUNTY_ID=3").toString(), "2003-09-02 08:30:00");

    // A second write-back of the same recordset sends only the further edits.
    rs.MoveFirst();
    rs.setValue("DAYS", 181);
    clsDataAccess().SubmitRecordset(rs, {}, db_.get());
    EXPECT_EQ(db_->scalar("SELECT DAYS FROM T WHERE COUNTY_ID=1 AND SCHOOL_ID=10").toInt(), 181);
    EXPECT_EQ(count(), 3);
}

TEST_F(RecordsetTest, ChangingTheKeyUpdatesTheRowFoundByItsOriginalKey)
{
    Recordset rs = readAll();
    // The UPDATE must look for the old key (1, 10) and set the new one. Looking for 11 would find
    // no row.
    rs.setValue("SCHOOL_ID", 11);
    clsDataAccess::writeBack(*db_, rs);
    EXPECT_EQ(count("SCHOOL_ID = 11"), 1);
    EXPECT_EQ(count("COUNTY_ID = 1 AND SCHOOL_ID = 10"), 0);
}

TEST_F(RecordsetTest, RefusedWriteBackLeavesDatabaseAndRecordsetAsTheyWere)
{
    Recordset rs = readAll();
    rs.setValue("ADA", 1.0);
    rs.MoveNext();
    rs.Delete();
    rs.AddNew();
    rs.setValue("COUNTY_ID", 2);
    rs.setValue("SCHOOL_ID", 10); // duplicate key: the insert is refused
    // The update and the deletion are valid in themselves, so only undoing the whole batch can
    // leave the table as it was. The message must carry both SQLite's reason and the table name.
    try {
        clsDataAccess::writeBack(*db_, rs);
        FAIL() << "the duplicate key was accepted";
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains("UNIQUE")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("T could not be written")) << e.message().toStdString();
    }
    EXPECT_EQ(count(), 3);
    EXPECT_DOUBLE_EQ(db_->scalar("SELECT ADA FROM T WHERE COUNTY_ID=1 AND SCHOOL_ID=10").toDouble(), 12.5);
    // The edits must stay pending and the cursor on the added row, since the correction below is
    // made without moving.
    EXPECT_TRUE(rs.hasPendingChanges());

    // Once the user mends the key, the same recordset writes all three changes.
    rs.setValue("SCHOOL_ID", 30);
    clsDataAccess::writeBack(*db_, rs);
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(count("SCHOOL_ID = 30"), 1);
}

TEST_F(RecordsetTest, RowDeletedMeanwhileIsReportedNotIgnored)
{
    Recordset rs = readAll();
    db_->execute("DELETE FROM T WHERE COUNTY_ID = 1 AND SCHOOL_ID = 10");
    rs.setValue("ADA", 5.0);
    // An UPDATE that finds no row is no error to SQLite, so the write-back itself has to notice
    // that nothing was changed.
    EXPECT_THROW(clsDataAccess::writeBack(*db_, rs), DbError);
}

TEST_F(RecordsetTest, AutoNumberKeyIsALongNumberFilledByTheDatabase)
{
    // The number 70000 is above the 32767 allowed in DAYS, which is declared INTEGER as well; as
    // an autonumber key the column must have the wider type Counter.
    db_->executeScript("CREATE TABLE C (id INTEGER PRIMARY KEY AUTOINCREMENT, NAME TEXT(20) COLLATE NOCASE);"
                       "INSERT INTO C (id, NAME) VALUES (70000, 'first');");
    Recordset rs = clsDataAccess::read(*db_, "SELECT * FROM C");
    EXPECT_EQ(rs.field(0).type, JetType::Counter);
    rs.AddNew();
    rs.setValue("NAME", "second");
    clsDataAccess::writeBack(*db_, rs);
    EXPECT_EQ(db_->scalar("SELECT id FROM C WHERE NAME = 'second'").toInt(), 70001);
    // The number given by the database must be copied back into the recordset, or later edits of
    // this row would have no key to find it by.
    EXPECT_EQ(rs.value("id").toInt(), 70001);
}

TEST_F(RecordsetTest, JoinedRowsCannotBeWrittenBack)
{
    db_->executeScript("CREATE TABLE U (COUNTY_ID LONG PRIMARY KEY, LABEL TEXT(20) COLLATE NOCASE);"
                       "INSERT INTO U VALUES (1, 'one');");
    Recordset rs = clsDataAccess::read(*db_, "SELECT T.NAME, U.LABEL FROM T JOIN U ON T.COUNTY_ID = U.COUNTY_ID");
    // Rows drawn from two tables have no single source table. Editing them in memory is allowed;
    // only writing back throws.
    EXPECT_TRUE(rs.sourceTable().isEmpty());
    rs.setValue("LABEL", "uno");
    EXPECT_THROW(clsDataAccess::writeBack(*db_, rs), DbError);
}

TEST_F(RecordsetTest, DataAccessOwnConnectionAndStatements)
{
    clsDataAccess da;
    // The connect text makes clsDataAccess open the file itself, beside the connection that db_
    // holds.
    const QString connect = "Data Source=" + db_->path();
    Recordset rs = da.GetRecordset("SELECT * FROM T WHERE COUNTY_ID = ?", connect, nullptr, {1});
    EXPECT_EQ(rs.RecordCount(), 2);
    // The result is the number of rows changed; county 2 has one.
    EXPECT_EQ(da.ExecuteQuery("UPDATE T SET DAYS = 0 WHERE COUNTY_ID = ?", connect, nullptr, {2}), 1);
    EXPECT_THROW(da.ExecuteQuery("UPDATE NOPE SET X = 1", connect, nullptr), DbError);
    // A missing file must raise an error; SQLite by default would create an empty database in its
    // place.
    EXPECT_THROW(da.GetRecordset("SELECT * FROM T", "Data Source=" + dir_.path() + "/missing.mdb", nullptr), DbError);

    // The table name is accepted in lower case. The condition removes the two rows of county 1 and
    // leaves cedar.
    EXPECT_TRUE(da.ZapTable("t", connect, "COUNTY_ID = ?", {1}));
    EXPECT_EQ(count(), 1);
    // A table name can't be bound as a parameter and becomes part of the statement, so anything
    // but a table's name is refused. Without a condition, as in the next call, all rows go.
    EXPECT_THROW(da.ZapTable("T; DROP TABLE T", connect), DbError);
    EXPECT_TRUE(da.ZapTable("T", connect));
    EXPECT_EQ(count(), 0);
}

} // namespace
