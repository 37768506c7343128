// Record keys of 100,000 rows of 60 columns of every type: the whole
// SetCertKeysInRs on a recordset read from its table (record texts formed and
// each key set in its row), beside a plain loop that forms each row's text
// from typed columns with the standard library's number formatting and takes
// zlib's crc32 of it. The crc32 alone over the ready record texts is timed
// too, for the share of the checksum. Each is the median of seven runs.
#include "BenchRatio.h"

#include "data/Database.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "framework/CertKeyText.h"
#include "framework/CertKeys.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <charconv>
#include <cstring>
#include <zlib.h>

namespace {

// The row number r runs from 0 to kRows - 1, and a row's place in each vector below is this same
// number.
constexpr int kRows = 100000;
// The count includes CERT_KEY, so 59 columns, C0 to C58, are generated beside it.
constexpr int kColumns = 60;

// Column types in turn, after five Long keys; each with the SQL of its value
// from the row number r.
std::pair<const char*, QString> columnOf(int column)
{
    // These five columns form the table's primary key. r * 13 + column differs for every r, so no
    // two rows collide.
    if (column < 5)
        return {"LONG", QStringLiteral("r * 13 + %1").arg(column)};
    // Column 5 gives remainder 5 and starts at INTEGER, column 8 falls to the default LONG, and
    // column 9 starts the cycle at DOUBLE.
    switch (column % 8) {
    // Eighths are exact in binary: r = 1 in column 9 gives (37 + 9) / 8 = 5.75.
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

// One column of the rows, typed: numbers (whole numbers and Yes/No too),
// dates or Windows-1252 texts.
struct PlainColumn {
    // The type decides which one of the three vectors is filled; the other two stay empty. The
    // filled one holds one entry per row, in recordset order.
    JetType type;
    std::vector<double> numbers;
    std::vector<QDate> dates;
    std::vector<std::string> texts;
};

std::vector<PlainColumn> typedColumns(Recordset& rs, const CertKeyText::Plan& plan)
{
    // The columns stand in the plan's order, so entry c here matches plan.fields[c] and both sides
    // format the same fields.
    std::vector<PlainColumn> columns;
    for (JetType type : plan.types)
        columns.push_back({type, {}, {}, {}});
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        for (size_t c = 0; c < columns.size(); ++c) {
            const QVariant v = rs.value(plan.fields[c]);
            PlainColumn& column = columns[c];
            if (column.type == JetType::DateTime)
                column.dates.push_back(v.toDateTime().date());
            else if (column.type == JetType::Text)
                column.texts.push_back(v.toString().toLatin1().toStdString());
            else
                column.numbers.push_back(v.toDouble());
        }
    }
    return columns;
}

// Row r's text from the typed columns, at p; returns its end.
char* plainRecord(char* p, const std::vector<PlainColumn>& columns, size_t r)
{
    // Values follow one another without a separator or a terminating zero. Nothing checks the
    // space left for the whole record, so the caller's buffer must hold the longest one.
    for (const PlainColumn& column : columns) {
        switch (column.type) {
        case JetType::DateTime: {
            const QDate d = column.dates[r];
            // to_chars writes no leading zeros, so 1 July 2003 becomes 7/1/2003.
            p = std::to_chars(p, p + 3, d.month()).ptr;
            *p++ = '/';
            p = std::to_chars(p, p + 3, d.day()).ptr;
            *p++ = '/';
            p = std::to_chars(p, p + 6, d.year()).ptr;
            break;
        }
        case JetType::Text:
            std::memcpy(p, column.texts[r].data(), column.texts[r].size());
            p += column.texts[r].size();
            break;
        case JetType::YesNo: {
            // The table stores Yes as -1, so the test is for nonzero rather than for 1.
            const bool yes = column.numbers[r] != 0;
            std::memcpy(p, yes ? "True" : "False", yes ? 4 : 5);
            p += yes ? 4 : 5;
            break;
        }
        case JetType::Double:
            p = std::to_chars(p, p + 32, column.numbers[r], std::chars_format::general, 15).ptr;
            break;
        case JetType::Single:
            // The value was widened to double when read; it goes back to float to be formatted as
            // a Single with 7 significant digits.
            p = std::to_chars(p, p + 32, float(column.numbers[r]), std::chars_format::general, 7).ptr;
            break;
        case JetType::Currency:
            // Currency keeps four decimals even when they are zeros: 1.25 is written as 1.2500.
            p = std::to_chars(p, p + 32, column.numbers[r], std::chars_format::fixed, 4).ptr;
            break;
        default:
            // The cast to a whole number keeps a decimal point or exponent out of the text.
            p = std::to_chars(p, p + 24, qint64(column.numbers[r])).ptr;
            break;
        }
    }
    return p;
}

struct Data {
    // Declared first and so destroyed last: the folder holding the database file outlasts the
    // other members.
    QTemporaryDir dir;
    Recordset rs;
    std::vector<QByteArray> texts;
    std::vector<PlainColumn> typed;

    Data()
    {
        const QString path = dir.path() + "/keys.mdb";
        {
            // The inner block ends this connection before the shared one opens the same file.
            Database db = Database::create(path);
            // The INSERT below names no columns, so both lists must grow in step, with CERT_KEY
            // and its NULL first.
            QStringList cols{"CERT_KEY LONG"}, values{"NULL"};
            for (int c = 0; c < kColumns - 1; ++c) {
                const auto [type, value] = columnOf(c);
                cols << QStringLiteral("C%1 %2").arg(c).arg(QString::fromLatin1(type));
                values << value;
            }
            db.executeScript("CREATE TABLE T (" + cols.join(',') + ", PRIMARY KEY (C0, C1, C2, C3, C4))");
            // The recursion starts at 0 and stops once r reaches kRows - 1, which gives exactly
            // kRows rows. The value list is substituted last, so the percent signs of its SQL are
            // not searched for markers.
            db.executeScript(QStringLiteral("WITH RECURSIVE n(r) AS (SELECT 0 UNION ALL SELECT r + 1 FROM n"
                                            " WHERE r < %1) INSERT INTO T SELECT %2 FROM n")
                                 .arg(kRows - 1)
                                 .arg(values.join(',')));
        }
        clsMyAdoUtils::setShared(std::make_unique<clsMyAdoUtils>([path] { return path; }));
        Database& db = clsMyAdoUtils::shared()->Conn();
        rs = clsDataAccess::read(db, "SELECT * FROM T");
        QStringList columns;
        // Starts at 1 to leave out CERT_KEY, the field that receives the key.
        for (int c = 1; c < kColumns; ++c)
            columns << rs.field(c).name;
        const auto plan = CertKeyText::plan(rs, columns);
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            texts.push_back(CertKeyText::recordAnsi(rs, plan));
        typed = typedColumns(rs, plan);
    }
};

// Built once, on the first call, and shared by the three benchmarks, which must leave it
// unchanged.
Data& data()
{
    static Data d;
    return d;
}

void SetCertKeysInRs(benchmark::State& state)
{
    // Declared outside the loop so that the last copy is released after the timing ends.
    Recordset rs;
    for (auto _ : state) {
        state.PauseTiming();
        rs = data().rs; // rows as read, without keys
        state.ResumeTiming();
        CertKeys::SetCertKeysInRs(QStringLiteral("T"), rs, false);
        benchmark::DoNotOptimize(rs.hasPendingChanges());
    }
}

void PlainRecordKeys(benchmark::State& state)
{
    const std::vector<PlainColumn>& columns = data().typed;
    // Allows 32 bytes a column, 1,920 in all. The longest value generated here is far shorter, and
    // plainRecord relies on this room.
    std::vector<char> text(size_t(kColumns) * 32);
    std::vector<qint32> keys(kRows);
    for (auto _ : state) {
        for (size_t r = 0; r < keys.size(); ++r) {
            const char* end = plainRecord(text.data(), columns, r);
            // The checksum skips the first byte of the text, hence the + 1 and the length less
            // one. Every column writes at least one character, so the length cannot go below zero.
            // The unsigned result is kept as a signed 32-bit number, the range of a LONG.
            keys[r] = qint32(crc32(0L, reinterpret_cast<const Bytef*>(text.data()) + 1, uInt(end - text.data() - 1)));
        }
        benchmark::DoNotOptimize(keys.data());
    }
}

void ZlibCrcOfReadyTexts(benchmark::State& state)
{
    for (auto _ : state) {
        uLong sum = 0;
        // Applies the same skipped first byte as PlainRecordKeys, on texts formed beforehand, so
        // only the checksum is timed.
        for (const QByteArray& t : data().texts)
            sum += crc32(0L, reinterpret_cast<const Bytef*>(t.constData()) + 1, uInt(t.size() - 1));
        benchmark::DoNotOptimize(sum);
    }
}

} // namespace

// These settings become part of the benchmark's reported name, which main spells out in its pair.
// Changing them here alone would make the lookup fail, and printRatio then prints no line. The
// repetitions set here take precedence over the five that runWithRatios passes.
BENCHMARK(SetCertKeysInRs)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(PlainRecordKeys)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(ZlibCrcOfReadyTexts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Builds the table and the texts before any benchmark starts, so that no timing includes them.
    data();
    // The names already end in _median, so medianOrRun finds nothing with a second suffix and
    // falls back to the exact name. The checksum benchmark has no pair and appears only in the
    // console table.
    return runWithRatios(argc, argv,
                         {{"record keys of 100,000 rows", "SetCertKeysInRs/iterations:1/repeats:7_median",
                           "PlainRecordKeys/iterations:1/repeats:7_median",
                           "texts formed from typed columns and crc32", 3.0}});
}
