#include "data/Recordset.h"
#include "framework/CertKeyText.h"
#include "framework/clsMyCRC32.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <zlib.h>

// Record keys over 100,000 rows of 60 columns (text forming included),
// beside zlib's crc32 over the same record texts prepared beforehand.
namespace {

constexpr int kRows = 100000;
constexpr int kColumns = 60;
double gKeysSeconds = 0;
double gCrcSeconds = 0;

JetType typeOf(int column)
{
    static const JetType cycle[] = {JetType::Long, JetType::Double, JetType::Text, JetType::Single,
                                    JetType::Currency, JetType::Integer, JetType::YesNo, JetType::DateTime};
    return column < 5 ? JetType::Long : cycle[column % 8];
}

QVariant valueOf(int row, int column)
{
    switch (typeOf(column)) {
    case JetType::Double: return (row * 37 + column) / 8.0;
    case JetType::Single: return double(float((row % 1000) * 0.25f));
    case JetType::Currency: return (row % 5000) * 1.25;
    case JetType::Text: return QStringLiteral("Text %1").arg(row % 97);
    case JetType::YesNo: return row % 2 == 0;
    case JetType::DateTime: return QDateTime(QDate(2003, 7, 1).addDays(row % 365), QTime(0, 0));
    default: return row * 13 + column;
    }
}

struct Data {
    Recordset rs;
    QStringList columns;
    std::vector<QByteArray> texts;
    Data()
    {
        std::vector<Field> fields;
        for (int c = 0; c < kColumns; ++c) {
            const QString name = QStringLiteral("C%1").arg(c);
            fields.push_back(Field{name, typeOf(c), 0, "T", name, false});
            columns << name;
        }
        rs = Recordset(fields);
        for (int r = 0; r < kRows; ++r) {
            std::vector<QVariant> row;
            for (int c = 0; c < kColumns; ++c)
                row.push_back(valueOf(r, c));
            rs.appendFetchedRow(std::move(row));
        }
        rs.finishFetch();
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

void RecordKeys(benchmark::State& state)
{
    Data& d = data();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto plan = CertKeyText::plan(d.rs, d.columns);
        std::string text;
        qint64 sum = 0;
        for (d.rs.MoveFirst(); !d.rs.IsEOF(); d.rs.MoveNext()) {
            CertKeyText::formRecord(text, d.rs, plan);
            sum += clsMyCRC32::ofAnsi(text);
        }
        benchmark::DoNotOptimize(sum);
        gKeysSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
}

void ZlibCrcOfPreparedTexts(benchmark::State& state)
{
    Data& d = data();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        uLong sum = 0;
        for (const QByteArray& t : d.texts)
            sum += crc32(0L, reinterpret_cast<const Bytef*>(t.constData()) + 1, uInt(t.size() - 1));
        benchmark::DoNotOptimize(sum);
        gCrcSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
}

} // namespace

BENCHMARK(RecordKeys)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(ZlibCrcOfPreparedTexts)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    data();
    benchmark::RunSpecifiedBenchmarks();
    if (gCrcSeconds > 0)
        std::printf("record keys / zlib crc32 over prepared texts: %.2f\n", gKeysSeconds / gCrcSeconds);
    benchmark::Shutdown();
    return 0;
}
