// Certified import of a synthetic county twenty times the demo county's size:
// 800 LEAs, each with its district attendance row and four class-size rows,
// their status and export information rows, sealed with the export password.
// The import (open, validate, merge, certificate numbers, status rows) runs
// beside a plain prepared-statement insert of the same rows, into the demo and
// into the state database; both print rows per second.
#include "BenchProgram.h"
#include "BenchRatio.h"

#include "exchange/CertifiedImport.h"
#include "exchange/ImportFileCopy.h"
#include "exchange/SealedFile.h"

#include <QDir>
#include <sqlite3.h>

namespace {

constexpr int kLeas = 800;
constexpr int kClassRows = 4;
const QString kPassword = QStringLiteral("XJQ");

QString schemaText()
{
    QFile f(QStringLiteral(TALLYROLL_SOURCE_DIR "/db/schema.sql"));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

void insert(Database& db, const QString& table, const QVariantList& values)
{
    QStringList marks;
    for (qsizetype i = 0; i < values.size(); ++i)
        marks << "?";
    db.execute("INSERT INTO " + table + " VALUES (" + marks.join(',') + ")", values);
}

// The county's rows in a plain export file; returns the number of entry rows.
int fillExport(Database& db)
{
    Transaction tx(db);
    const int attColumns = db.scalar("SELECT count(*) FROM pragma_table_info('ATT_SD')").toInt();
    for (int lea = 0; lea < kLeas; ++lea) {
        const int district = 70000 + lea;
        QVariantList att{2003, 2, 41, district, 0};
        while (att.size() < attColumns - 1)
            att << lea * 0.5 + att.size();
        att << lea;
        insert(db, "ATT_SD", att);
        for (int r = 0; r < kClassRows; ++r)
            insert(db, "BRL_SD_CSP_NEW", {41, district, 2003, 2, 6000000 + r, "K", 1, 20 + r, 2, 1.0, r});
        for (const auto& [group, form] : {std::pair{"ATT_SD", 21}, std::pair{"BRL_SD_CSP_NEW", 24}}) {
            db.execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                       " FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING) VALUES (2003, 2, 41, ?, 0, ?, 1, 0, 0)",
                       {district, form});
            db.execute("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID,"
                       " SCHOOL_DISTRICT_ID, SCHOOL_ID, CERTIFICATE, IMPORTED) VALUES (?, 2003, 2, 41, ?, 0, 0, '')",
                       {QString::fromLatin1(group), district});
        }
    }
    tx.commit();
    return kLeas * (1 + kClassRows);
}

struct County {
    BenchProgram program;
    QTemporaryDir dir;
    QString sealed;
    QString emptyWorking;
    int rows = 0;

    explicit County(BenchData data) : program(data)
    {
        program.use();
        const QString plain = dir.filePath("export.db");
        {
            Database db = Database::create(plain);
            db.executeScript(schemaText());
            rows = fillExport(db);
        }
        sealed = dir.filePath("TallyrollV3_18_2_41");
        sealFile(plain, sealed, kPassword);
        emptyWorking = dir.filePath("empty.mdb");
        QFile::copy(gGlobal().MDBFile(), emptyWorking);
    }

    // Makes this county's program the program's, with a county office's logon.
    void use()
    {
        program.use();
        clsGlobalParam& g = gGlobal();
        g.LogonUserGroup = 2;
        g.ReportYear = 2003;
        g.ReportPeriod = 2;
        g.CountyID = 41;
        g.DistrictID = 10413;
    }

    // A fresh working database for the next iteration.
    void resetWorking()
    {
        clsMyAdoUtils::shared()->CloseConn();
        QFile::remove(gGlobal().MDBFile());
        QFile::copy(emptyWorking, gGlobal().MDBFile());
        clsMyAdoUtils::shared()->OpenConn();
    }
};

County& county(BenchData data)
{
    static std::unique_ptr<County> counties[2];
    auto& c = counties[data == BenchData::State];
    if (!c)
        c = std::make_unique<County>(data);
    c->use();
    return *c;
}

// Each run starts on a fresh working database and opens the sealed file itself.
template <typename F> void timedRuns(benchmark::State& state, BenchData data, F&& body)
{
    County& c = county(data);
    for (auto _ : state) {
        state.PauseTiming();
        c.resetWorking();
        state.ResumeTiming();
        ImportFileCopy file(c.sealed, kPassword);
        body(file.db(), clsMyAdoUtils::shared()->Conn());
    }
    state.counters["rows/s"] = benchmark::Counter(double(state.iterations() * c.rows), benchmark::Counter::kIsRate);
}

void BM_CertifiedImport(benchmark::State& state, BenchData data)
{
    timedRuns(state, data, [&](Database& file, Database& working) {
        const auto outcome = CertifiedImport::importDatabase(file, working, gGlobal(), gGlobal(), false,
                                                             QDateTime::currentDateTime(),
                                                             [](const QString&) { return 6; });
        if (!outcome.accepted)
            throw std::runtime_error(outcome.refusal.toStdString());
    });
}

// The same entry rows copied with one prepared insert per table in one transaction.
void BM_PlainInsert(benchmark::State& state, BenchData data)
{
    timedRuns(state, data, [](Database& file, Database& working) {
        Transaction tx(working);
        for (const char* table : {"ATT_SD", "BRL_SD_CSP_NEW"}) {
            const int n = file.scalar(QStringLiteral("SELECT count(*) FROM pragma_table_info('%1')").arg(table)).toInt();
            QStringList marks;
            for (int i = 0; i < n; ++i)
                marks << "?";
            Statement read(file, QStringLiteral("SELECT * FROM %1").arg(table));
            Statement write(working, QStringLiteral("INSERT INTO %1 VALUES (%2)").arg(table, marks.join(',')));
            while (read.step()) {
                for (int i = 0; i < n; ++i)
                    sqlite3_bind_value(write.handle(), i + 1, sqlite3_column_value(read.handle(), i));
                write.step();
                write.reset();
            }
        }
        tx.commit();
    });
}

BENCHMARK_CAPTURE(BM_CertifiedImport, demo, BenchData::Demo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_CertifiedImport, state, BenchData::State)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PlainInsert, demo, BenchData::Demo)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_CAPTURE(BM_PlainInsert, state, BenchData::State)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runWithRatios(argc, argv,
                         {{"certified import of 4,000 rows, demo", "BM_CertifiedImport/demo/iterations:3",
                           "BM_PlainInsert/demo/iterations:3", "a plain SQLite insert loop", 20.0},
                          {"certified import of 4,000 rows, state", "BM_CertifiedImport/state/iterations:3",
                           "BM_PlainInsert/state/iterations:3", "a plain SQLite insert loop", 20.0}});
}
