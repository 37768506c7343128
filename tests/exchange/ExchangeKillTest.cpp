/*
 * Starts exports and imports in a child process, kills them at chosen moments and inspects what is
 * left on disk. Both tests first let one run finish, which gives the time scale for killPoints and
 * shows that the run works at all. runProbe then repeats the run with a kill condition, and the
 * checks look at the working database, the work folder and, for exports, the Export folder. The
 * child's process id ties these together, since it is part of the names of its work folder and
 * part files. A last run without a kill must clear away the leftovers.
 */
#include "data/Database.h"
#include "exchange/SealedFile.h"
#include "platform/WorkFolder.h"
#include "support/TestProgram.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

// A long certified export and import run in a child process, killed at
// several points: each kill leaves a sound working database, nothing in the
// clear outside the private work folder, no form group half-imported, and the
// next start removes what the killed run left.
namespace {

constexpr int kDistricts = 600;
const QString kPassword = QStringLiteral("pw");

struct ProbeRun {
    qint64 pid = 0;
    bool killed = false;
    // Counted from the moment runProbe stops waiting for "started", so it is on the same clock
    // that the kill conditions get.
    qint64 elapsedMs = 0;
    QString output;
};

using KillWhen = std::function<bool(qint64 elapsedMs, qint64 pid)>;

// Runs the probe; once it has started its run, kills it when killWhen says so.
ProbeRun runProbe(const QStringList& args, const KillWhen& killWhen = {})
{
    QProcess p;
    p.start(QStringLiteral(EXCHANGE_KILL_PROBE), args);
    EXPECT_TRUE(p.waitForStarted());
    ProbeRun run;
    // Read while the child runs, because QProcess reports 0 after it has ended.
    run.pid = p.processId();
    // Keeps the start-up time off the clock. The loop also ends when the child exits early, so a
    // probe that fails at once does not hang the test.
    while (!run.output.contains("started") && p.state() == QProcess::Running) {
        p.waitForReadyRead(100);
        run.output += QString::fromUtf8(p.readAllStandardOutput());
    }
    QElapsedTimer timer;
    timer.start();
    while (p.state() == QProcess::Running) {
        // An empty killWhen lets the run finish. SIGKILL cannot be caught, so no clean-up code of
        // the child gets to run.
        if (killWhen && killWhen(timer.elapsed(), run.pid)) {
            ::kill(pid_t(run.pid), SIGKILL);
            run.killed = true;
            break;
        }
        // Waiting at most 1 ms a round keeps the kill close to its moment, and it lets QProcess
        // notice that the child has ended.
        p.waitForFinished(1);
    }
    // The child must be gone before the callers look at its files.
    p.waitForFinished(60000);
    run.elapsedMs = timer.elapsed();
    run.output += QString::fromUtf8(p.readAllStandardOutput()) + QString::fromUtf8(p.readAllStandardError()) +
                  QStringLiteral("(exit status %1, code %2)").arg(p.exitStatus()).arg(p.exitCode());
    return run;
}

// Takes the rest of the line after the first "exported ". Without that word the result is empty,
// so callers assert its presence first.
QString exportedFile(const ProbeRun& run)
{
    return run.output.section("exported ", 1).section('\n', 0, 0).trimmed();
}

// Reading the database after a kill makes SQLite roll back an unfinished transaction from its
// journal, so the check sees the state the next user would get.
QString integrity(const QString& path)
{
    Database db(path);
    return db.scalar("PRAGMA integrity_check").toString();
}

// Gives the permission bits, or 0 when stat fails, which matches none of the expected modes.
mode_t modeOf(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// For "export" and process 1234 the folder is export.run1234 under the root. The name has to match
// the one the run itself uses, or the checks that the folder is gone would pass for nothing.
QString workFolderOf(const QString& purpose, qint64 pid)
{
    return WorkFolder::root() + QStringLiteral("/%1.run%2").arg(purpose).arg(pid);
}

// Kill points: fractions of an unkilled run, and moments the run reaches.
std::vector<KillWhen> killPoints(qint64 fullRunMs, const std::vector<std::function<bool(qint64 pid)>>& moments)
{
    std::vector<KillWhen> points;
    // A full run of 1000 ms gives kills at 100, 300, 500, 700 and 900 ms. The test is "at or
    // after", since polling can miss an exact millisecond. A run that ends before its point is
    // simply not killed, and the same checks must hold for it.
    for (double share : {0.1, 0.3, 0.5, 0.7, 0.9})
        points.push_back([at = qint64(fullRunMs * share)](qint64 elapsed, qint64) { return elapsed >= at; });
    for (const auto& moment : moments)
        points.push_back([moment](qint64, qint64 pid) { return moment(pid); });
    return points;
}

// The demo county grown by districts, each with a certified district
// attendance form and a long form note, so that every phase takes a while.
void grow(Database& db)
{
    // One commit covers all 2400 inserts; separate commits would each wait for the disk.
    Transaction tx(db);
    const QString note(8 * 1024, QLatin1Char('n'));
    for (int i = 0; i < kDistricts; ++i) {
        // The ids run from 80000 to 80599. The import test uses the same range for its dependent
        // status rows.
        const int id = 80000 + i;
        db.execute("INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_DISTRICT_NAME, "
                   "LEA_TYPE, STAT_TYPE, AU_COUNTY) VALUES (2003, 41, ?, 0, ?, 3, 'OPEN', 41)",
                   {id, QStringLiteral("Grown District %1").arg(id)});
        db.execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                   "ELEM_REGSCHL_KINDER, CERT_KEY) VALUES (2003, 2, 41, ?, 0, ?, ?)",
                   {id, i * 1.5, id});
        // The check date lies an hour after the last change, there are no errors and the
        // certificate number is set, so these forms qualify for the export.
        db.execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                   "FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, "
                   "CERTIFICATE_NUMBER) VALUES (2003, 2, 41, ?, 0, 21, 1, 0, 0, '2003-02-14 10:00:00', "
                   "'2003-02-14 09:00:00', ?)",
                   {id, id});
        db.execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, ?, 0, 'ATT_SD', ?)", {id, note});
    }
    tx.commit();
}

// Hidden files are listed too, because part files have names that begin with a dot.
QStringList exportFiles(const QString& folder)
{
    return QDir(folder + "/Export").entryList(QDir::Files | QDir::Hidden);
}

// A plain SQLite file begins with this 16-byte header, whose last byte is zero; the explicit
// length keeps that byte in the comparison. A file that cannot be opened gives false.
bool startsInTheClear(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(16) == QByteArray("SQLite format 3\0", 16);
}

TEST(ExchangeKill, KilledExportLeavesNothingInTheClearAndNoMarkWithoutItsFile)
{
    TestProgram program;
    grow(program.db());
    const QString folder = program.folder();
    const QString working = program.databaseFile();

    const ProbeRun full = runProbe({"export", folder});
    ASSERT_TRUE(full.output.contains("exported ")) << full.output.toStdString();
    // The file and the marks of the full run must go, or they would count as the work of the first
    // killed run.
    QFile::remove(exportedFile(full));
    program.db().executeScript("UPDATE LEA_FORMS_STATUS SET LAST_EXPORT_DATE = NULL; DELETE FROM EXPORT_FILE_INFO;");

    // These two moments are caught by what appears on disk, not by the clock: the copy in the
    // private folder, and the hidden part file in the Export folder that carries the child's
    // process id.
    const auto workCopyMade = [](qint64 pid) { return QFile::exists(workFolderOf("export", pid) + "/copy.db"); };
    const auto sealing = [folder](qint64 pid) {
        return !QDir(folder + "/Export").entryList({QStringLiteral("*.part.run%1").arg(pid)}, QDir::Files | QDir::Hidden).isEmpty();
    };
    std::vector<qint64> killed;
    for (const KillWhen& when : killPoints(full.elapsedMs, {workCopyMade, sealing})) {
        const ProbeRun run = runProbe({"export", folder}, when);
        SCOPED_TRACE(QStringLiteral("killed after %1 ms").arg(run.elapsedMs).toStdString());
        killed.push_back(run.pid);
        EXPECT_EQ(integrity(working), "ok");
        const QString work = workFolderOf("export", run.pid);
        // The folder is absent when the kill came before it was made or the run had already
        // finished, so its mode is checked only if it exists.
        if (QFileInfo::exists(work)) {
            EXPECT_EQ(modeOf(work), mode_t(0700));
        }
        int wholeFiles = 0;
        for (const QString& name : exportFiles(folder)) {
            const QString path = folder + "/Export/" + name;
            EXPECT_FALSE(startsInTheClear(path)) << name.toStdString();
            EXPECT_EQ(modeOf(path), mode_t(0600)) << name.toStdString();
            // A dot name marks a file still being written. It must be private and not in the
            // clear, but only a file under its final name has to be whole.
            if (!name.startsWith('.')) {
                EXPECT_NO_THROW(checkSealedFile(path, kPassword)) << name.toStdString();
                ++wholeFiles;
            }
        }
        // The working database is marked only for a file that is there whole.
        if (program.db().scalar("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE LAST_EXPORT_DATE IS NOT NULL").toInt() > 0) {
            EXPECT_GT(wholeFiles, 0);
        }
    }

    // The next start removes what the killed runs left.
    const ProbeRun next = runProbe({"export", folder});
    EXPECT_TRUE(next.output.contains("exported ")) << next.output.toStdString();
    for (qint64 pid : killed)
        EXPECT_FALSE(QFileInfo::exists(workFolderOf("export", pid))) << pid;
    for (const QString& name : exportFiles(folder))
        EXPECT_FALSE(name.startsWith('.')) << name.toStdString();
}

TEST(ExchangeKill, KilledImportLeavesEveryGroupWholeOrUntouched)
{
    QString sealedFile;
    QTemporaryDir target;
    {
        TestProgram program;
        grow(program.db());
        const ProbeRun exported = runProbe({"export", program.folder()});
        ASSERT_TRUE(exported.output.contains("exported ")) << exported.output.toStdString();
        sealedFile = target.filePath("TallyrollV3_18_2_41");
        // Copied out so that the import does not depend on the exporting program's folder.
        ASSERT_TRUE(QFile::copy(exportedFile(exported), sealedFile));
    }
    QDir().mkpath(target.filePath("Data"));
    const QString working = target.filePath("Data/TKMLEA.mdb");
    const QString pristine = target.filePath("pristine.mdb");
    TestProgram::buildDatabase(pristine, TestProgram::Data::Demo);
    {
        // Sets up a state in which an import shows: county 41 has no attendance rows, and each
        // grown district has a checked status row of form 110, whose check date the import clears.
        Database db(pristine);
        Transaction tx(db);
        db.execute("DELETE FROM ATT_SD WHERE COUNTY_ID = 41");
        db.execute("DELETE FROM LEA_FORMS_STATUS WHERE COUNTY_ID = 41 AND FORM_NO IN (21, 110)");
        for (int i = 0; i < kDistricts; ++i)
            db.execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                       "FORM_NO, NUM_RECORD, NUM_ERROR, LAST_EDIT_CHECK_DATE) VALUES (2003, 2, 41, ?, 0, 110, 1, 0, "
                       "'2003-02-14 10:00:00')",
                       {80000 + i});
        tx.commit();
    }
    // QFile::copy does not overwrite, so the old database goes first. A journal left by a killed
    // run must go as well, or SQLite could apply it to the fresh copy.
    const auto restore = [&] {
        QFile::remove(working);
        QFile::remove(working + "-journal");
        ASSERT_TRUE(QFile::copy(pristine, working));
    };
    // Districts whose attendance row, imported status row and cleared dependent
    // mark do not agree, and districts imported whole.
    const auto tally = [&](int& imported) {
        Database db(working);
        imported = db.scalar("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE FORM_NO = 110 AND LAST_EDIT_CHECK_DATE IS NULL").toInt();
        // Three signs must agree for a district: the check date of form 110 is cleared, its
        // attendance row exists, and its form 21 row has an import date. All three or none is
        // right; a cleared date without an attendance row, for example, counts as half-imported.
        return db.scalar(
                     "SELECT COUNT(*) FROM LEA_FORMS_STATUS s WHERE s.FORM_NO = 110 AND NOT ("
                     "(s.LAST_EDIT_CHECK_DATE IS NULL) = EXISTS (SELECT 1 FROM ATT_SD a WHERE a.COUNTY_ID = 41 "
                     "AND a.SCHOOL_DISTRICT_ID = s.SCHOOL_DISTRICT_ID AND a.FISCAL_YEAR = 2003 AND a.PERIOD_ID = 2) AND "
                     "(s.LAST_EDIT_CHECK_DATE IS NULL) = EXISTS (SELECT 1 FROM LEA_FORMS_STATUS t WHERE t.FORM_NO = 21 "
                     "AND t.COUNTY_ID = 41 AND t.SCHOOL_DISTRICT_ID = s.SCHOOL_DISTRICT_ID AND t.FISCAL_YEAR = 2003 "
                     "AND t.PERIOD_ID = 2 AND t.LAST_IMPORT_DATE IS NOT NULL))")
            .toInt();
    };

    restore();
    const ProbeRun full = runProbe({"import", target.path(), sealedFile});
    ASSERT_TRUE(full.output.contains(" failed 0")) << full.output.toStdString();
    int imported = 0;
    EXPECT_EQ(tally(imported), 0);
    EXPECT_EQ(imported, kDistricts);

    // The prepared database has no such row, and another connection sees committed data only, so a
    // hit means that at least one group is in.
    const auto mergeStarted = [&](qint64) {
        Database db(working);
        return db.scalar("SELECT 1 FROM ATT_SD WHERE COUNTY_ID = 41 LIMIT 1").isValid();
    };
    std::vector<qint64> killed;
    bool partway = false;
    for (const KillWhen& when : killPoints(full.elapsedMs, {mergeStarted})) {
        restore();
        const ProbeRun run = runProbe({"import", target.path(), sealedFile}, when);
        SCOPED_TRACE(QStringLiteral("killed after %1 ms").arg(run.elapsedMs).toStdString());
        killed.push_back(run.pid);
        EXPECT_EQ(integrity(working), "ok");
        EXPECT_EQ(tally(imported), 0) << "groups half-imported";
        // At least one kill has to leave between 1 and 599 of the 600 districts imported.
        // Otherwise the runs would have shown only untouched or finished databases and proved
        // nothing about the merge.
        partway = partway || (imported > 0 && imported < kDistricts);
        const QString work = workFolderOf("import", run.pid);
        if (QFileInfo::exists(work)) {
            EXPECT_EQ(modeOf(work), mode_t(0700));
        }
    }
    EXPECT_TRUE(partway) << "no kill landed inside the merge";

    // The next start removes the opened files the killed runs left.
    restore();
    const ProbeRun next = runProbe({"import", target.path(), sealedFile});
    EXPECT_TRUE(next.output.contains(" failed 0")) << next.output.toStdString();
    for (qint64 pid : killed)
        EXPECT_FALSE(QFileInfo::exists(workFolderOf("import", pid))) << pid;
}

} // namespace
