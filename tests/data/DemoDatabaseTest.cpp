/*
 * Checks the demo database as data: that its schema uses types, collations and keys the program
 * can work with, that the stored values fit the declarations, and that the lookup tables hold the
 * expected codes. schemaColumns reads the description of every column and feeds the first two
 * tests; misfitCondition turns such a description into an SQL condition that finds offending rows.
 * Each test opens its own TestProgram, and the last one asks for the schema alone to see the
 * column defaults.
 */
#include "data/Database.h"
#include "data/JetType.h"
#include "support/TestProgram.h"

#include <QSet>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <vector>

namespace {

struct Column {
    QString table;
    QString name;
    QString declared;
    QString collation;
    bool key = false;
};

// SQLite owns the returned text only until the next step, so it is copied into a QString here. An
// SQL NULL becomes a null QString, which compares equal to an empty one.
QString columnText(sqlite3_stmt* st, int i)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
}

std::vector<Column> schemaColumns(Database& db)
{
    std::vector<Column> columns;
    for (const QString& table : db.tableNames()) {
        Statement info(db, "SELECT name, type, pk FROM pragma_table_info(?)");
        info.bind({table});
        while (info.step()) {
            // pk is 0 outside the primary key and otherwise the position within it, so every
            // column of a composite key is marked.
            Column c{table, columnText(info.handle(), 0), columnText(info.handle(), 1), {},
                     sqlite3_column_int(info.handle(), 2) > 0};
            const char* collation = nullptr;
            sqlite3_table_column_metadata(db.handle(), nullptr, table.toUtf8().constData(),
                                          c.name.toUtf8().constData(), nullptr, &collation,
                                          nullptr, nullptr, nullptr);
            c.collation = QString::fromUtf8(collation);
            columns.push_back(c);
        }
    }
    return columns;
}

// Double quotes mark an SQL identifier, so a name that is also a keyword still parses. The name is
// not escaped and must hold no double quote itself.
QString quoted(const QString& name)
{
    return '"' + name + '"';
}

// Rows of the column whose stored value does not belong to its declared type.
QString misfitCondition(const Column& c)
{
    const QString col = quoted(c.name);
    // SQLite may store a value of another kind than the column declares, so the conditions look at
    // the stored value. NULL passes in each branch.
    switch (jetTypeFromDeclaration(c.declared)) {
    case JetType::Text:
    case JetType::Memo:
        return "typeof(" + col + ") NOT IN ('text', 'null')";
    case JetType::YesNo:
        // Yes is stored as -1, so a 1 counts as a misfit.
        return col + " IS NOT NULL AND (typeof(" + col + ") <> 'integer' OR " + col + " NOT IN (-1, 0))";
    case JetType::DateTime:
        // The pattern tests the shape, not the calendar: 2003-07-01 00:00:00 passes and 2003-07-01
        // without a time does not.
        return col + " IS NOT NULL AND " + col + " NOT GLOB "
               "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9] [0-9][0-9]:[0-9][0-9]:[0-9][0-9]'";
    case JetType::Single:
    case JetType::Double:
    case JetType::Currency:
        // A whole amount such as 1200 may be stored as an integer, so both number kinds pass.
        return "typeof(" + col + ") NOT IN ('integer', 'real', 'null')";
    default:
        return "typeof(" + col + ") NOT IN ('integer', 'null')";
    }
}

// Reads the first column of a query without parameters into a set. Order and repeats drop out, but
// the compare is exact: an additional code fails a test just as a missing one does.
QSet<QString> distinctTexts(Database& db, const QString& sql)
{
    QSet<QString> values;
    Statement st(db, sql);
    while (st.step())
        values.insert(columnText(st.handle(), 0));
    return values;
}

TEST(DemoDatabase, EveryColumnHasAJetTypeTextIgnoresCaseAndEveryTableButTheErrorLogHasAKey)
{
    TestProgram program;
    QSet<QString> keyed;
    const auto columns = schemaColumns(program.db());
    // With no columns the loops below would have nothing to check and the test would pass.
    ASSERT_FALSE(columns.empty());
    for (const Column& c : columns) {
        const QString where = c.table + "." + c.name + " " + c.declared;
        const JetType type = jetTypeFromDeclaration(c.declared);
        EXPECT_NE(type, JetType::Unknown) << where.toStdString();
        if (type == JetType::Text || type == JetType::Memo) {
            // SQLite keeps values as text in a column whose declaration contains TEXT, which
            // LONGTEXT does too. NOCASE then makes comparisons and sorting ignore the case of
            // ASCII letters.
            EXPECT_TRUE(c.declared.toUpper().contains("TEXT")) << where.toStdString();
            EXPECT_EQ(c.collation.toUpper(), "NOCASE") << where.toStdString();
        }
        if (c.key)
            keyed.insert(c.table);
    }
    // The edit-check log keeps every row the validation returns, so it has no key.
    for (const QString& table : program.db().tableNames())
        EXPECT_TRUE(keyed.contains(table) || table == "Error_Log") << table.toStdString() << " has no primary key";
}

TEST(DemoDatabase, EveryStoredValueFitsItsDeclaredType)
{
    TestProgram program;
    for (const Column& c : schemaColumns(program.db())) {
        const int misfits = program.db()
                                .scalar("SELECT count(*) FROM " + quoted(c.table) + " WHERE " + misfitCondition(c))
                                .toInt();
        EXPECT_EQ(misfits, 0) << (c.table + "." + c.name + " " + c.declared).toStdString();
    }
}

TEST(DemoDatabase, ContactsOfEveryUserGroupPointAtLeasOfTheList)
{
    TestProgram program;
    Database& db = program.db();
    // The year is not compared, so an open row of any fiscal year will do. A contact with a NULL
    // key part counts as an orphan, since NULL equals nothing.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM CONTACTS c WHERE NOT EXISTS (SELECT 1 FROM TKM_LEAS t"
                        " WHERE t.COUNTY_ID = c.COUNTY_ID AND t.SCHOOL_DISTRICT_ID = c.SCHOOL_DISTRICT_ID"
                        " AND t.SCHOOL_ID = c.SCHOOL_ID AND t.STAT_TYPE = 'OPEN')")
                  .toInt(),
              0);
    EXPECT_EQ(distinctTexts(db, "SELECT DISTINCT USER_GROUP FROM CONTACTS"),
              QSet<QString>({"2", "3", "4", "5", "7"}));
    // The highest count comes first, so 1 means that no name occurs twice. 'Ann ' and 'ANN' would
    // fall into one group and give 2.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM CONTACTS GROUP BY upper(trim(CONTACT)) ORDER BY 1 DESC LIMIT 1").toInt(), 1);
}

TEST(DemoDatabase, BothComponentsAreConfiguredForEveryPeriodOf2003)
{
    TestProgram program;
    for (int period : {1, 2, 3}) {
        for (const char* type : {"Calculate", "Validate"}) {
            EXPECT_EQ(program.db()
                          .scalar("SELECT ComponentName FROM ComponentType A INNER JOIN ComponentConfiguration B"
                                  " ON A.ComponentTypeID = B.ComponentTypeID"
                                  " WHERE Fiscal_Year = 2003 AND Period_ID = ? AND ComponentTypeName = ?",
                                  {period, QString(type)})
                          .toString(),
                      "TallyrollRules")
                << type << " period " << period;
        }
    }
}

TEST(DemoDatabase, CatalogueAndLeaListHoldTheKindsTheRulesDistinguish)
{
    TestProgram program;
    Database& db = program.db();
    EXPECT_EQ(db.scalar("SELECT FORM_NAME FROM VKW_DARV_FORMS WHERE FORM_NO = 21").toString(), "ATT_SD");
    // Both forms must share one name: a second name would give the set a second element.
    EXPECT_EQ(distinctTexts(db, "SELECT FORM_NAME FROM VKW_DARV_FORMS WHERE FORM_NO IN (43, 45)"),
              QSet<QString>({"ATT_CS_BG_U"}));
    EXPECT_EQ(distinctTexts(db, "SELECT DISTINCT CATEGORY FROM VKW_DARV_FORMS"),
              QSet<QString>({"A", "R", "CA", "T", "S"}));
    EXPECT_EQ(distinctTexts(db, "SELECT DISTINCT LEA_TYPE FROM TKM_LEAS WHERE STAT_TYPE = 'OPEN' AND FISCAL_YEAR = 2003"),
              QSet<QString>({"2", "3", "4", "5", "6"}));
    EXPECT_EQ(distinctTexts(db, "SELECT DISTINCT CHARTER_TYPE FROM TKM_LEAS WHERE CHARTER_ID = 'Y' AND STAT_TYPE = 'OPEN'"),
              QSet<QString>({"1", "2", "3", "4", "5", "6", "7"}));
    // NULL is filtered out because distinctTexts would add it to the set as an empty text.
    EXPECT_EQ(distinctTexts(db, "SELECT DISTINCT CharterFundingType FROM TKM_LEAS"
                                " WHERE CHARTER_ID = 'Y' AND CharterFundingType IS NOT NULL"),
              QSet<QString>({"N", "X", "L", "D"}));
    // Reason codes are list positions: 0 for none, then 1, 2, 3, ... without gaps.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM PY_CORRECTION_REASON").toInt(),
              db.scalar("SELECT max(PY_REASON_CODE) + 1 FROM PY_CORRECTION_REASON WHERE PY_REASON_CODE >= 0").toInt());
}

} // namespace

TEST(DemoDatabase, LeaYesNoColumnsReadNoWhenNotGiven)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    Database& db = program.db();
    // None of the yes/no columns is named, so their values come from the schema's defaults. Were
    // one NULL, the comparison with 0 would not hold and the count would be 0.
    db.execute("INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID) VALUES (2003, 1, 2)");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM TKM_LEAS WHERE CS_BA_CHARTER_FILL_BY_DIST = 0 AND ExceptionAttCoe = 0 "
                        "AND SMALL_DISTRICT = 0")
                  .toInt(),
              1);
}
