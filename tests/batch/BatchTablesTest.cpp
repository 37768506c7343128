/*
 * Runs BatchTables::ClearBatchTables on tables filled with known rows and checks the names it
 * returns, the rows it leaves, and that the rest of the database is unchanged. CalculatedRows
 * writes and reads rows by their keys, and Clearing adds a catalogue of flags made for the test.
 * The first test predicts the surviving rows with a predicate per case; the second works with the
 * catalogue as the demo database has it. The cases of a test share one database, so each works
 * inside a transaction that is left uncommitted, and the next case starts from the same rows.
 */
#include "batch/BatchScope.h"
#include "batch/BatchTables.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "support/TablesChecksum.h"
#include "support/TestProgram.h"

#include <QSet>
#include <map>
#include <gtest/gtest.h>

// The clearing of calculated results for each type and user group.
namespace {

// The county is not among the keys because rowsOf reads county 41 alone. The defaulted comparison
// lets whole lists of rows be compared at once.
struct Row {
    int year, period, district, school;
    friend bool operator==(const Row&, const Row&) = default;
};

// Rows of calculated tables in the demo database, laid out and read back by their keys.
class CalculatedRows : public ::testing::Test {
protected:
    // A row with its keys; every other column that must hold a value gets 0.
    void insert(const QString& table, const Row& r, int county = 41)
    {
        Database& db = program.db();
        QStringList columns{"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"};
        QVariantList values{r.year, r.period, county, r.district, r.school};
        // These are the columns that are NOT NULL and have no default, so an INSERT that left one
        // out would be refused. Asking the schema lets insert serve tables of different shapes.
        Recordset info = clsDataAccess::read(db, "SELECT name FROM pragma_table_info(?) WHERE \"notnull\" = 1 AND "
                                                 "dflt_value IS NULL", {table});
        info.forEachRow([&](Recordset& c) {
            const QString name = c.value("name").toString();
            // The keys are in the list already, and SQLite ignores case in column names, so a key
            // declared in other letters must not be added a second time.
            if (!columns.contains(name, Qt::CaseInsensitive)) {
                columns << name;
                values << 0;
            }
        });
        // Table and column names cannot be bound as parameters, so they are written into the
        // statement. There is one question mark per column: the five keys and two further columns
        // give seven marks for seven values, in the same order.
        db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                       .arg(table, columns.join(", "), QStringList(columns.size(), "?").join(", ")),
                   values);
    }
    // Reads the rows of county 41 sorted by year, period, district and school. The fixed order
    // lets the rows before and after a clearing be compared as lists.
    QList<Row> rowsOf(const QString& table)
    {
        QList<Row> out;
        Recordset rs = clsDataAccess::read(program.db(),
                                           QStringLiteral("SELECT * FROM %1 WHERE COUNTY_ID = 41 ORDER BY FISCAL_YEAR, "
                                                          "PERIOD_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID")
                                               .arg(table));
        rs.forEachRow([&](Recordset& r) {
            out << Row{r.value("FISCAL_YEAR").toInt(), r.value("PERIOD_ID").toInt(),
                       r.value("SCHOOL_DISTRICT_ID").toInt(), r.value("SCHOOL_ID").toInt()};
        });
        return out;
    }

    TestProgram program;
};

class Clearing : public CalculatedRows {
protected:
    // Sets the flags, then gives seven tables the same 24 rows of county 41: two years, two
    // periods, three districts, and school 0 or 6110001. The cases clear within 2003, period 2, so
    // the other years and periods show whether a clearing goes too far.
    void SetUp() override
    {
        Database& db = program.db();
        // The catalogue: calculated tables with their flags, an 'RS' charter table,
        // and an entry table and a ROC/P input wrongly flagged.
        db.execute("UPDATE VKW_DARV_FORMS SET SCHD = 'N', COE = 'N', CHARTER = 'N'");
        // The eight forms are removed before they are inserted again, so they carry the test's
        // flags alone. With the update above, no other form stays flagged.
        db.execute("DELETE FROM VKW_DARV_FORMS WHERE FORM_NO IN (123, 63, 37, 16, 53, 11, 93, 21)");
        // Form number, table name, then the SCHD, COE and CHARTER flags. The 'RS' of ADARlR must
        // not count as 'S', and ROCPLOCAL and ATT_SD must be left alone in spite of their flags.
        const char* catalogue[][5] = {
            {"123", "RevCalc", "S", "N", "N"},   {"63", "SuppIns", "S", "N", "S"},
            {"37", "AppSummary", "S", "S", "S"}, {"16", "CtyBTS", "N", "S", "N"},
            {"53", "ADACoe", "N", "N", "S"},     {"11", "ADARlR", "N", "N", "RS"},
            {"93", "ROCPLOCAL", "S", "S", "N"},  {"21", "ATT_SD", "S", "S", "S"},
        };
        for (const auto& c : catalogue)
            db.execute("INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, SCHD, COE, CHARTER) VALUES (?, ?, ?, ?, ?)",
                       {QString(c[0]).toInt(), c[1], c[2], c[3], c[4]});
        for (const char* table : {"RevCalc", "SuppIns", "AppSummary", "CtyBTS", "ADACoe", "ADARlR", "Rocplocal"}) {
            db.execute(QStringLiteral("DELETE FROM %1").arg(table));
            for (int year : {2002, 2003})
                for (int period : {2, 3})
                    for (int district : {10413, 68841, 69005})
                        for (int school : {0, 6110001})
                            insert(table, {year, period, district, school});
            // This row has the year and period that the cases clear, but lies outside their
            // county.
            insert(table, {2003, 2, 0, 0}, 36); // another county
        }
    }
};

} // namespace

TEST_F(Clearing, EachTypeAndGroupEmptiesItsScopeOfItsFlaggedTables)
{
    using Cleared = std::function<bool(const QString& table, const Row&)>;
    // The scope's values are user group, county, district, school, year and period, in that order.
    struct Case {
        const char* name;
        BatchType type;
        BatchScope scope;
        QStringList tables;
        Cleared cleared; // for the rows of 2003, period 2, in the tables emptied
    };
    // In these two tables a district run clears only the rows with school 0, and the school rows
    // belong to the charter run. In RevCalc the district run takes both kinds.
    const auto isSchoolRowsTable = [](const QString& t) { return t == "SuppIns" || t == "AppSummary"; };
    const Case cases[] = {
        {"a county run: the county office's district", BatchType::County, {2, 41, 10413, 0, 2003, 2},
         {"AppSummary", "CtyBTS"},
         [](const QString& t, const Row& r) { return r.district == 10413 && (t != "AppSummary" || r.school == 0); }},
        {"a county office's district run: the other districts", BatchType::District, {2, 41, 10413, 0, 2003, 2},
         {"RevCalc", "SuppIns", "AppSummary"},
         [&](const QString& t, const Row& r) {
             // For 2003, period 2, RevCalc loses four rows here, two districts with two schools
             // each, while SuppIns and AppSummary lose two each.
             return r.district != 10413 && (!isSchoolRowsTable(t) || r.school == 0);
         }},
        {"a county office's charter run: the school rows", BatchType::Charter, {2, 41, 10413, 0, 2003, 2},
         {"SuppIns", "AppSummary", "ADACoe"}, [](const QString&, const Row& r) { return r.school != 0; }},
        {"a district user's district run: the district", BatchType::District, {3, 41, 68841, 0, 2003, 2},
         {"RevCalc", "SuppIns", "AppSummary"},
         [&](const QString& t, const Row& r) {
             return r.district == 68841 && (!isSchoolRowsTable(t) || r.school == 0);
         }},
        {"a district user's charter run: the district's school rows", BatchType::Charter, {3, 41, 68841, 0, 2003, 2},
         {"SuppIns", "AppSummary", "ADACoe"},
         [](const QString&, const Row& r) { return r.district == 68841 && r.school != 0; }},
        {"a charter user's run: the school", BatchType::Charter, {4, 41, 69005, 6110001, 2003, 2},
         {"SuppIns", "AppSummary", "ADACoe"},
         [](const QString&, const Row& r) { return r.district == 69005 && r.school == 6110001; }},
        {"no case: nothing", BatchType::County, {3, 41, 68841, 0, 2003, 2}, {},
         [](const QString&, const Row&) { return false; }},
    };
    const QStringList all{"RevCalc", "SuppIns", "AppSummary", "CtyBTS", "ADACoe", "ADARlR", "Rocplocal"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Left uncommitted, so the clearing is undone at the end of the case; otherwise the next
        // case would start with rows missing.
        Transaction undo(program.db());
        std::map<QString, QList<Row>> before;
        for (const QString& t : all)
            before[t] = rowsOf(t);
        // With the seven tables emptied, the checksum covers everything except them. The inner
        // transaction ends with the lambda, so the rows are back before the clearing is tried.
        const QByteArray others = [&] {
            Transaction hide(program.db());
            for (const QString& t : all)
                program.db().execute("DELETE FROM " + t);
            return tablesChecksum(program.db());
        }();
        QStringList cleared = BatchTables::ClearBatchTables(program.db(), c.type, c.scope);
        // Both lists are sorted, so the order in which the tables are cleared does not matter to
        // the test.
        cleared.sort();
        QStringList expected = c.tables;
        expected.sort();
        EXPECT_EQ(cleared, expected);
        for (const QString& t : all) {
            QList<Row> kept;
            // A row is expected to go only if its table is in the case's list, it belongs to 2003,
            // period 2, and the predicate takes it. A table outside the list must keep its rows
            // unchanged.
            for (const Row& r : before[t])
                if (!(c.tables.contains(t) && r.year == 2003 && r.period == 2 && c.cleared(t, r)))
                    kept << r;
            EXPECT_EQ(rowsOf(t), kept) << t.toStdString();
        }
        // rowsOf sees county 41 only, so the row of county 36 is counted separately.
        EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM AppSummary WHERE COUNTY_ID = 36").toInt(), 1);
        // Entry tables and the rest of the database are as they were.
        Transaction hide(program.db());
        // The tables are emptied just as they were for the first checksum; otherwise the cleared
        // rows themselves would make the two differ.
        for (const QString& t : all)
            program.db().execute("DELETE FROM " + t);
        EXPECT_EQ(tablesChecksum(program.db()), others);
    }
}

// The demo catalogue names the ROC/P participation and the grades one to three
// penalty, so Start and Delete empty them for the run's scope alone.
TEST_F(CalculatedRows, TheDemoCatalogueClearsTheRocpParticipationAndTheGradesOneToThreePenalty)
{
    struct Case {
        const char* name;
        BatchType type;
        BatchScope scope;
        // No inserted row has district 0, so with 0 the comparison below expects all six rows to
        // stay.
        std::map<QString, int> clearedDistrict; // by table; 0 where nothing is cleared
    };
    const Case cases[] = {
        {"a district user's district run", BatchType::District, {3, 41, 68841, 0, 2003, 2},
         {{"SchA", 68841}, {"G13Penalty", 68841}}},
        {"a county run", BatchType::County, {2, 41, 10413, 0, 2003, 2}, {{"SchA", 10413}, {"G13Penalty", 0}}},
        {"a charter run", BatchType::Charter, {4, 41, 68841, 6110027, 2003, 2}, {{"SchA", 0}, {"G13Penalty", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transaction undo(program.db());
        for (const auto& [table, district] : c.clearedDistrict) {
            // The demo's own rows are removed, so the table holds exactly the six inserted rows:
            // two periods by three districts.
            program.db().execute("DELETE FROM " + table);
            for (int period : {2, 3})
                for (int d : {10413, 68841, 69005})
                    insert(table, {2003, period, d, 0});
        }
        BatchTables::ClearBatchTables(program.db(), c.type, c.scope);
        for (const auto& [table, district] : c.clearedDistrict) {
            // Built in the order rowsOf sorts by, period and then district. For district 68841
            // five of the six rows remain, as only its row of period 2 goes.
            QList<Row> kept;
            for (int period : {2, 3})
                for (int d : {10413, 68841, 69005})
                    if (period != 2 || d != district)
                        kept << Row{2003, period, d, 0};
            EXPECT_EQ(rowsOf(table), kept) << table.toStdString();
        }
    }
}
