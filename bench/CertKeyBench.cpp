// Record keys of 100,000 rows of 60 columns of every type: the whole
// SetCertKeysInRs on a recordset read from its table (record texts formed and
// each key set in its row), beside zlib's crc32 over the same record texts
// prepared beforehand. Each is the median of seven runs.
#include "BenchRatio.h"

#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/CertKeyText.h"
#include "framework/CertKeys.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <zlib.h>

namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 60;

// Column types in turn, after five Long keys; each with the SQL of its value
// from the row number r.
std::pair<const char*, QString> columnOf(int column)
{
    if (column < 5)
        return {"LONG", QStringLiteral("r * 13 + %1").arg(column)};
    switch (column % 8) {
    case 1: return {"DOUBLE", QStringLiteral("(r * 37 + %1) / 8.0").arg(column)};
    case 2: return {"TEXT(20)", QStringLiteral("'Text ' || (r % 97)")};
    case 3: return {"SINGLE", QStringLiteral("(r % 1000) * 0.25")};
    case 4: return {"CURRENCY", QStringLiteral("(r % 5000) * 1.25")};
    case 5: return {"INTEGER", QStringLiteral("r % 30000")};
    case 6: return {"YESNO", QStringLiteral("CASE WHEN r % 2 = 0 THEN -1 ELSE 0 END")};
    case 7: return {"DATETIME", QStringLiteral("date('2003-07-01', '+' || (r % 365) || ' days') || ' 00:00:00'")};
    default: return {"LONG", QStringLiteral("r * 13 + %1").arg(column)};
    }
}

struct Data {
    QTemporaryDir dir;
    Recordset rs;
    std::vector<QByteArray> texts;

    Data()
    {
        const QString path = dir.path() + "/keys.mdb";
        {
            Database db = Database::create(path);
            QStringList cols{"CERT_KEY LONG"}, values{"NULL"};
            for (int c = 0; c < kColumns - 1; ++c) {
                const auto [type, value] = columnOf(c);
                cols << QStringLiteral("C%1 %2").arg(c).arg(QString::fromLatin1(type));
                values << value;
            }
            db.executeScript("CREATE TABLE T (" + cols.join(',') + ", PRIMARY KEY (C0, C1, C2, C3, C4))");
            db.executeScript(QStringLiteral("WITH RECURSIVE n(r) AS (SELECT 0 UNION ALL SELECT r + 1 FROM n"
                                            " WHERE r < %1) INSERT INTO T SELECT %2 FROM n")
                                 .arg(kRows - 1)
                                 .arg(values.join(',')));
        }
        clsMyAdoUtils::setShared(std::make_unique<clsMyAdoUtils>([path] { return path; }));
        Database& db = clsMyAdoUtils::shared()->Conn();
        rs = clsDataAccess::read(db, "SELECT * FROM T");
        QStringList columns;
        for (int c = 1; c < kColumns; ++c)
            columns << rs.field(c).name;
        const auto plan = CertKeyText::plan(rs, columns);
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            texts.push_back(CertKeyText::recordAnsi(rs, plan));
    }
};

Data& data()
{
    static Data d;
    return d;
}

void SetCertKeysInRs(benchmark::State& state)
{
    Recordset rs;
    for (auto _ : state) {
        state.PauseTiming();
        rs = data().rs; // rows as read, without keys
        state.ResumeTiming();
        CertKeys::SetCertKeysInRs(QStringLiteral("T"), rs, false);
        benchmark::DoNotOptimize(rs.hasPendingChanges());
    }
}

void ZlibCrcOfReadyTexts(benchmark::State& state)
{
    for (auto _ : state) {
        uLong sum = 0;
        for (const QByteArray& t : data().texts)
            sum += crc32(0L, reinterpret_cast<const Bytef*>(t.constData()) + 1, uInt(t.size() - 1));
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

BENCHMARK(SetCertKeysInRs)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(ZlibCrcOfReadyTexts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    data();
    return runWithRatios(argc, argv,
                         {{"record keys of 100,000 rows", "SetCertKeysInRs/iterations:1/repeats:7_median",
                           "ZlibCrcOfReadyTexts/iterations:1/repeats:7_median", "crc32 over ready texts", 3.0}});
}
