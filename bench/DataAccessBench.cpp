// Reading and batch write-back of 100,000 rows of 60 columns through
// clsDataAccess, each beside a plain prepared-statement loop over the same rows.
#include "BenchRatio.h"

#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <sqlite3.h>

namespace {

constexpr int kRows = 100000;
constexpr int kNumbers = 54; // besides five key columns and one text column

struct Fixture {
    QTemporaryDir dir;
    std::unique_ptr<Database> db;

    Fixture()
    {
        db = std::make_unique<Database>(Database::create(dir.path() + "/bench.mdb"));
        QStringList cols{"COUNTY_ID LONG", "SCHOOL_DISTRICT_ID LONG", "FISCAL_YEAR LONG", "PERIOD_ID LONG",
                         "SCHOOL_ID LONG", "NAME TEXT(40) COLLATE NOCASE"};
        for (int i = 0; i < kNumbers; ++i)
            cols << QStringLiteral("N%1 DOUBLE").arg(i);
        db->executeScript("CREATE TABLE W (" + cols.join(',') +
                          ", PRIMARY KEY (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID))");
        Transaction tx(*db);
        QStringList marks;
        for (int i = 0; i < 6 + kNumbers; ++i)
            marks << "?";
        Statement ins(*db, "INSERT INTO W VALUES (" + marks.join(',') + ")");
        for (int r = 0; r < kRows; ++r) {
            QVariantList v{41, r, 2003, 2, 0, QStringLiteral("School number %1").arg(r)};
            for (int i = 0; i < kNumbers; ++i)
                v << r * 0.25 + i;
            ins.bind(v);
            ins.step();
            ins.reset();
        }
        tx.commit();
    }
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

void BM_ReadRecordset(benchmark::State& state)
{
    for (auto _ : state) {
        Recordset rs = clsDataAccess::read(*fixture().db, "SELECT * FROM W");
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}

// The plain loop keeps each value too, typed, as a reader must.
void BM_ReadPlain(benchmark::State& state)
{
    for (auto _ : state) {
        Statement st(*fixture().db, "SELECT * FROM W");
        sqlite3_stmt* h = st.handle();
        std::vector<std::vector<QVariant>> rows;
        while (st.step()) {
            std::vector<QVariant> row;
            row.reserve(6 + kNumbers);
            for (int c = 0; c < 5; ++c)
                row.emplace_back(sqlite3_column_int(h, c));
            row.emplace_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(h, 5)),
                                               sqlite3_column_bytes(h, 5)));
            for (int c = 6; c < 6 + kNumbers; ++c)
                row.emplace_back(sqlite3_column_double(h, c));
            rows.push_back(std::move(row));
        }
        benchmark::DoNotOptimize(rows.size());
    }
}

void BM_WriteRecordset(benchmark::State& state)
{
    Recordset rs = clsDataAccess::read(*fixture().db, "SELECT * FROM W");
    double bump = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bump += 1;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            rs.setValue(6, bump);
        state.ResumeTiming();
        clsDataAccess::writeBack(*fixture().db, rs);
    }
}

void BM_WritePlain(benchmark::State& state)
{
    QStringList sets;
    sets << "COUNTY_ID=?" << "SCHOOL_DISTRICT_ID=?" << "FISCAL_YEAR=?" << "PERIOD_ID=?" << "SCHOOL_ID=?" << "NAME=?";
    for (int i = 0; i < kNumbers; ++i)
        sets << QStringLiteral("N%1=?").arg(i);
    Recordset rs = clsDataAccess::read(*fixture().db, "SELECT * FROM W");
    const auto& rows = rs.allRows();
    double bump = 0;
    for (auto _ : state) {
        bump += 1;
        Transaction tx(*fixture().db);
        Statement up(*fixture().db, "UPDATE W SET " + sets.join(',') +
                                        " WHERE COUNTY_ID=? AND SCHOOL_DISTRICT_ID=? AND FISCAL_YEAR=? AND PERIOD_ID=? AND SCHOOL_ID=?");
        for (const auto& row : rows) {
            int p = 1;
            for (size_t c = 0; c < row.values.size(); ++c)
                up.bind(p++, c == 6 ? QVariant(bump) : row.values[c]);
            for (size_t c = 0; c < 5; ++c)
                up.bind(p++, row.values[c]);
            up.step();
            up.reset();
        }
        tx.commit();
    }
}

} // namespace

BENCHMARK(BM_ReadRecordset)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadPlain)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WriteRecordset)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WritePlain)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    fixture();
    return runWithRatios(argc, argv,
                         {{"read 100,000 rows x 60 columns", "BM_ReadRecordset/iterations:3", "BM_ReadPlain/iterations:3", 1.5},
                          {"write back 100,000 rows x 60 columns", "BM_WriteRecordset/iterations:3",
                           "BM_WritePlain/iterations:3", 2.0}});
}
