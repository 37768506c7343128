// Reading and batch write-back of 100,000 rows of 60 columns (keys, a text, a
// date and numbers, with nulls) through clsDataAccess, each beside a plain
// loop over the same rows: the reader keeps typed columns, the writer updates
// the one changed column by key through the SQLite API.
#include "BenchRatio.h"

#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <sqlite3.h>

namespace {

// Column positions in table W, in the order the fixture declares them: keys at 0 to 4, the text at
// 5, the date at 6 and the numbers at 7 to 59, so 5 + 2 + 53 = 60. Both readers select every
// column, so a change to the table's order must be made here too.
constexpr int kRows = 100000;
constexpr int kKeys = 5;
constexpr int kName = 5, kDate = 6, kFirstNumber = 7;
constexpr int kNumbers = 53;
constexpr int kChanged = kFirstNumber; // the column the write-back changes

// The folder is declared before the database because members are destroyed in reverse: the
// database goes first, and then its folder is removed.
struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;

    Fixture()
    {
        db = std::make_unique<Database>(Database::create(dir.path() + "/bench.mdb"));
        QStringList cols{"COUNTY_ID LONG", "SCHOOL_DISTRICT_ID LONG", "FISCAL_YEAR LONG", "PERIOD_ID LONG",
                         "SCHOOL_ID LONG", "NAME TEXT(40) COLLATE NOCASE", "CHANGED DATETIME"};
        // One expression per column, in the same order as the column list. Of the five keys only
        // the second varies, so r alone keeps the primary key unique.
        QStringList values{"41", "r", "2003", "2", "0",
                           "CASE WHEN r % 11 = 0 THEN NULL ELSE 'School number ' || r END",
                           "CASE WHEN r % 13 = 0 THEN NULL ELSE printf('2003-%02d-%02d 10:%02d:00', 1 + r % 12,"
                           " 1 + r % 28, r % 60) END"};
        for (int i = 0; i < kNumbers; ++i) {
            cols << QStringLiteral("N%1 DOUBLE").arg(i);
            // The nulls fall on a different column from row to row: row 0 has them in N0, N17, N34
            // and N51, row 1 in N16, N33 and N50.
            values << QStringLiteral("CASE WHEN (r + %1) % 17 = 0 THEN NULL ELSE r * 0.25 + %1 END").arg(i);
        }
        db->executeScript("CREATE TABLE W (" + cols.join(',') +
                          ", PRIMARY KEY (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID))");
        // The recursion counts r from 0 to 99,999, which gives 100,000 rows. The column
        // expressions are filled in last because they hold percent signs of their own, which a
        // later arg call would scan for place markers.
        db->executeScript(QStringLiteral("WITH RECURSIVE n(r) AS (SELECT 0 UNION ALL SELECT r + 1 FROM n WHERE r < %1)"
                                         " INSERT INTO W SELECT %2 FROM n")
                              .arg(kRows - 1)
                              .arg(values.join(',')));
    }
};

// Built on the first call and shared by all four benchmarks, so what the write benchmarks store
// stays in the table for whatever runs after them.
Fixture& fixture()
{
    static Fixture f;
    return f;
}

void ReadRecordset(benchmark::State& state)
{
    for (auto _ : state) {
        Recordset rs = clsDataAccess::read(*fixture().db, "SELECT * FROM W");
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}

// The rows as typed columns: numbers with a null flag, texts and dates null
// when the column is.
struct TypedColumns {
    // Stored column by column: each row appends one element to every vector, so one index means
    // the same row throughout. A null number is held as 0.0 with its flag set.
    std::array<std::vector<qint32>, kKeys> keys;
    std::vector<QString> names;
    std::vector<QDateTime> dates;
    std::array<std::vector<double>, kNumbers> numbers;
    std::array<std::vector<bool>, kNumbers> numberNull;
};

// Reads decimal digits without checking them, so the caller must pass positions that hold digits:
// "05" gives 0, then 0 * 10 + 5 = 5.
int digits(const unsigned char* t, int from, int count)
{
    int v = 0;
    for (int i = from; i < from + count; ++i)
        v = v * 10 + (t[i] - '0');
    return v;
}

void ReadPlain(benchmark::State& state)
{
    for (auto _ : state) {
        Statement st(*fixture().db, "SELECT * FROM W");
        sqlite3_stmt* h = st.handle();
        TypedColumns c;
        while (st.step()) {
            for (int k = 0; k < kKeys; ++k)
                c.keys[size_t(k)].push_back(sqlite3_column_int(h, k));
            c.names.push_back(sqlite3_column_type(h, kName) == SQLITE_NULL
                                  ? QString()
                                  : QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(h, kName)),
                                                      sqlite3_column_bytes(h, kName)));
            if (sqlite3_column_type(h, kDate) == SQLITE_NULL) {
                c.dates.emplace_back();
            } else {
                // The fields sit at fixed offsets in the text the fixture printed. Row 14 holds
                // 2003-03-15 10:14:00, with the month at 5, the day at 8 and the minute at 14.
                const unsigned char* t = sqlite3_column_text(h, kDate);
                c.dates.emplace_back(QDate(digits(t, 0, 4), digits(t, 5, 2), digits(t, 8, 2)),
                                     QTime(digits(t, 11, 2), digits(t, 14, 2), digits(t, 17, 2)));
            }
            for (int i = 0; i < kNumbers; ++i) {
                const bool null = sqlite3_column_type(h, kFirstNumber + i) == SQLITE_NULL;
                c.numberNull[size_t(i)].push_back(null);
                c.numbers[size_t(i)].push_back(null ? 0.0 : sqlite3_column_double(h, kFirstNumber + i));
            }
        }
        benchmark::DoNotOptimize(c.names.size());
    }
}

// The recordset is read once, before the timed loop, and is changed and written back again on each
// pass.
void WriteRecordset(benchmark::State& state)
{
    Recordset rs = clsDataAccess::read(*fixture().db, "SELECT * FROM W");
    double bump = 0;
    for (auto _ : state) {
        // Setting the new value in every row is kept off the clock, so that only the write-back is
        // measured. The value rises by one so that it differs from what the previous pass set.
        state.PauseTiming();
        bump += 1;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            rs.setValue(kChanged, bump);
        state.ResumeTiming();
        clsDataAccess::writeBack(*fixture().db, rs);
    }
}

// The keys are collected before the loop, so the timing covers the transaction, preparing the
// update, one step per row and the commit.
void WritePlain(benchmark::State& state)
{
    Statement keys(*fixture().db, "SELECT COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID FROM W");
    std::vector<std::array<qint64, kKeys>> rows;
    while (keys.step()) {
        std::array<qint64, kKeys> key;
        for (int k = 0; k < kKeys; ++k)
            key[size_t(k)] = sqlite3_column_int64(keys.handle(), k);
        rows.push_back(key);
    }
    double bump = 0;
    for (auto _ : state) {
        bump += 1;
        Transaction tx(*fixture().db);
        Statement up(*fixture().db, "UPDATE W SET N0 = ? WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ?"
                                    " AND FISCAL_YEAR = ? AND PERIOD_ID = ? AND SCHOOL_ID = ?");
        sqlite3_stmt* h = up.handle();
        for (const auto& key : rows) {
            // Parameters count from 1: the new value is 1 and the keys are 2 to 6, in the order of
            // both the key query and the WHERE clause.
            sqlite3_bind_double(h, 1, bump);
            for (int k = 0; k < kKeys; ++k)
                sqlite3_bind_int64(h, 2 + k, key[size_t(k)]);
            sqlite3_step(h);
            // SQLite refuses new bindings on a statement that has been stepped and not reset, so
            // the next row depends on this.
            sqlite3_reset(h);
        }
        tx.commit();
    }
}

} // namespace

// The fixed iteration count becomes part of the benchmark's name, as in
// "ReadRecordset/iterations:3". The names given in main must change along with it.
BENCHMARK(ReadRecordset)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ReadPlain)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WriteRecordset)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(WritePlain)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Fills the table before any benchmark starts, so that the first one isn't charged for it.
    fixture();
    return runWithRatios(
        argc, argv,
        {{"read 100,000 rows x 60 columns", "ReadRecordset/iterations:3", "ReadPlain/iterations:3",
          "typed columns", 1.5},
         {"write back 100,000 changed rows", "WriteRecordset/iterations:3", "WritePlain/iterations:3",
          "an update of the changed column by key", 2.0}});
}
