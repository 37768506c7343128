// The certified export of a county office's district attendance, for the demo
// county, for a synthetic county 20 times larger and for the largest county of
// the state database, each beside a plain copy of the working database file
// and the sealing of an empty file (the key derivation every sealed file pays).
#include "BenchProgram.h"
#include "BenchRatio.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "exchange/ExportRun.h"
#include "exchange/SealedFile.h"

#include <QDateTime>

namespace {

// Adds districts of county 41, each with a certified district attendance row.
void grow(Database& db, int districts)
{
    // One transaction holds the rows of all three tables. With no districts to add, as at scale 1,
    // it commits nothing.
    Transaction tx(db);
    for (int i = 0; i < districts; ++i) {
        // Numbering starts at 80000 on every call, so a second call on the same database would
        // repeat the same ids.
        const int id = 80000 + i;
        db.execute("INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_DISTRICT_NAME, "
                   "LEA_TYPE, STAT_TYPE, AU_COUNTY) VALUES (2003, 41, ?, 0, ?, 3, 'OPEN', 41)",
                   {id, QStringLiteral("Synthetic District %1").arg(id)});
        db.execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                   "ELEM_REGSCHL_KINDER, ELEM_ADA_TOT) VALUES (2003, 2, 41, ?, 0, ?, ?)",
                   {id, i * 1.5, i * 9.25});
        // The status row is for form 21, the form the request asks for, with no errors and the
        // district's id as its certificate number.
        db.execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                   "FORM_NO, NUM_RECORD, NUM_ERROR, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, CERTIFICATE_NUMBER) "
                   "VALUES (2003, 2, 41, ?, 0, 21, 1, 0, '2003-02-14', '2003-02-14', ?)",
                   {id, id});
    }
    tx.commit();
}

// Prepares one county's working database and the request to export it. Both timed methods reach
// the database and its paths through the shared connection and the global parameters, not through
// the members, so this program must stay the current one while they run.
struct County {
    BenchProgram program;
    clsGlobalParam gp;
    ExportRequest request;

    County(int scale, BenchData data) : program(data)
    {
        program.use();
        Database& db = clsMyAdoUtils::shared()->Conn();
        // Runs before the county grows, so the added rows keep their own certificate numbers.
        db.execute("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 1");
        const int demoDistricts =
            db.scalar("SELECT COUNT(*) FROM TKM_LEAS WHERE COUNTY_ID = 41 AND LEA_TYPE = 3").toInt();
        // Adds scale - 1 times the districts already there: 10 districts at scale 20 gain 190 and
        // become 200, while scale 1 adds none.
        grow(db, demoDistricts * (scale - 1));
        gp.LogonUserGroup = gp.UserGroup = 2;
        gp.CountyID = 41;
        gp.DistrictID = 10413;
        gp.ReportYear = 2003;
        gp.ReportPeriod = 2;
        gp.Username = "Bench";
        request.formNos = {21};
        request.programType = 3;
        // Read after the growth so that the added districts are selected too; they are inserted
        // with the type, year and status this filter asks for.
        Recordset leas = clsDataAccess::read(
            db, "SELECT SCHOOL_DISTRICT_ID, COUNTY_ID FROM TKM_LEAS WHERE COUNTY_ID = 41 AND LEA_TYPE = 3 "
                "AND FISCAL_YEAR = 2003 AND STAT_TYPE = 'OPEN'");
        leas.forEachRow([&](Recordset& r) {
            request.leas.push_back(SelectedLea{r.value(0).toInt(), 0, {}, {}, 41, "No", 3, {}, {}});
        });
    }

    void exportOnce(int run)
    {
        // Each run is stamped one second after the one before, run 75 at 00:01:15, so no two
        // exports of a county carry the same time.
        const ExportContext context{gp,  gp, false, gGlobal().RegMDBFile(), gGlobal().ExportPath(), "pw",
                                    QDateTime(QDate(2004, 1, 15), QTime(0, 0)).addSecs(run)};
        QDir().mkpath(context.exportFolder);
        const auto result = ExportRun(clsMyAdoUtils::shared()->Conn(), request, context).run();
        // Any other outcome ends the benchmark with the export's own message, so a refused export
        // is not timed as a finished one.
        if (result.outcome != ExportRun::Outcome::Exported)
            throw std::runtime_error(result.message.toStdString());
        QFile::remove(result.filePath);
    }

    void copyOnce()
    {
        const QString target = gGlobal().ExportPath() + "plain-copy";
        QDir().mkpath(gGlobal().ExportPath());
        // QFile::copy does not overwrite, so without this every pass after the first would copy
        // nothing.
        QFile::remove(target);
        QFile::copy(gGlobal().RegMDBFile(), target);
        const QString empty = gGlobal().ExportPath() + "empty", sealed = gGlobal().ExportPath() + "empty-sealed";
        // Opening for writing creates the empty file, and the temporary object closes it at the
        // end of the statement, before it is sealed.
        QFile(empty).open(QIODevice::WriteOnly);
        sealFile(empty, sealed, "pw");
        QFile::remove(sealed);
    }
};

BenchData dataOf(const benchmark::State& state)
{
    return state.range(1) ? BenchData::State : BenchData::Demo;
}

void BM_Export(benchmark::State& state)
{
    // Built outside the loop, so growing the county and reading its districts are not timed.
    County county(int(state.range(0)), dataOf(state));
    int run = 0;
    for (auto _ : state)
        county.exportOnce(++run);
}

void BM_PlainCopy(benchmark::State& state)
{
    County county(int(state.range(0)), dataOf(state));
    for (auto _ : state)
        county.copyOnce();
}

// Arguments: the scale of the county, and 1 for the state database.
BENCHMARK(BM_Export)->Args({1, 0})->Args({20, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);
// The same argument pairs as the export, since main matches the two by names such as
// "BM_PlainCopy/20/0".
BENCHMARK(BM_PlainCopy)->Args({1, 0})->Args({20, 0})->Args({1, 1})->Unit(benchmark::kMillisecond);

} // namespace

const char* const kAgainst = "a plain copy of the file and a sealed file's key";

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when constructed;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return runWithRatios(argc, argv,
                         {{"export, demo county", "BM_Export/1/0", "BM_PlainCopy/1/0", kAgainst, 20.0},
                          {"export, county 20 times larger", "BM_Export/20/0", "BM_PlainCopy/20/0", kAgainst, 20.0},
                          {"export, largest county of the state", "BM_Export/1/1", "BM_PlainCopy/1/1", kAgainst, 10.0}});
}
