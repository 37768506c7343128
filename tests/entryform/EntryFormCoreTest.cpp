/*
 * Drives the entry-form core against a test program's own database and checks each result in
 * several places: the form's table, LEA_FORMS_STATUS, Error_Log, the rows and counts the core
 * holds in memory, and the program-wide object. A test builds a core from a screen description, a
 * key and the status counts, loads it, then edits, adds, saves, cancels or deletes. Loading comes
 * before any edit, since the core must know whether it stands on a row. A save reports through its
 * outcome whether it committed, and the tests compare that report with what the database holds
 * afterwards. The last test needs no database and checks only how a cell turns its shown value
 * into the stored one.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "editcheck/modValidationCalculation.h"
#include "entryform/EntryFormCore.h"
#include "screens/att_cs_bg_u/AttCsBgUScreen.h"
#include "screens/att_cs_rl/AttCsRlScreen.h"
#include "screens/att_sd/AttSdScreen.h"
#include "screens/se_ruruv_rocph/RocphScreen.h"
#include "support/TestProgram.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The values run county, district, school, fiscal year, period, form number, as the INSERT
// statements below show. The form number picks a status row but plays no part in finding a form's
// data rows.
const LeaKey kTamsin{41, 69005, 0, 2003, 2, 21};  // has an ATT_SD row
const LeaKey kPellham{41, 68973, 0, 2003, 2, 21}; // has none

class CoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without this
        // component status.
        ASSERT_TRUE(ComponentStatus(2003, 2));
        // This object outlives the fixture. One test sets its NumError to 77, which would reach
        // later tests that expect 0 if it were not reset here.
        gGlobal() = clsGlobalParam();
    }

    // The column name goes into the SQL text because a placeholder cannot stand for a column; the
    // key values are bound. The key's form number counts here, so key.forForm(110) reads a
    // different row from key.
    QVariant status(const char* column, const LeaKey& key)
    {
        return program.db().scalar(
            QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE ").arg(QLatin1String(column)) + LeaKey::statusClause(),
            key.statusValues());
    }
    // Asks the table and not the core, so an expectation on it cannot be met by a value held only
    // in memory.
    QVariant stored(const char* column, const LeaKey& key)
    {
        return program.db().scalar(QStringLiteral("SELECT %1 FROM ATT_SD WHERE ").arg(QLatin1String(column)) +
                                       LeaKey::rowClause(),
                                   key.rowValues());
    }
    // Works for any table with the five location and period columns. The row clause leaves out the
    // form number, so kTamsin and kTamsin.forForm(25) count the same rows.
    int count(const QString& table, const LeaKey& key)
    {
        return program.db().scalar("SELECT COUNT(*) FROM " + table + " WHERE " + LeaKey::rowClause(), key.rowValues()).toInt();
    }
    // Returns a core that is already loaded. The counts stand for what the caller believes the
    // status row holds; they are not read from the database here.
    EntryFormCore attSd(const LeaKey& key, StatusCounts counts = {})
    {
        EntryFormCore core(AttSdScreen::description(), key, counts);
        core.load();
        return core;
    }

    // gtest builds a new fixture for each test, and with it a new program. Two tests create
    // RES_ROWS with a plain CREATE TABLE and depend on starting from a database without it.
    TestProgram program;
};

} // namespace

TEST_F(CoreTest, SaveAddsTheRowCalculatesCertifiesAndWritesTheStatusRow)
{
    // Form 110 depends on this one. It starts with counts and a check date so that clearing them
    // after the save can be seen.
    program.db().execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                         "SCHOOL_ID, FORM_NO, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE) VALUES "
                         "(2003, 2, 41, 68973, 0, 110, 3, 1, '2003-01-05 00:00:00')");
    // The third count is the number of errors. The 4 given here is what a save without a check
    // writes to NUM_ERROR further down.
    EntryFormCore core = attSd(kPellham, {0, 0, 4, 2, {}, {}});
    EXPECT_FALSE(core.onRow());
    EXPECT_FALSE(core.value("ELEM_REGSCHL_KINDER").isValid());
    // The two values belong to different totals: 100.25 must arrive in ELEM_ADA_TOT and 2.25 in
    // HIGH_ADA_TOT. Quarters are exact in binary, so rounding cannot blur the comparison.
    core.edit("ELEM_REGSCHL_KINDER", 100.25);
    core.edit("HIGH_ADULT_EDU_CORRECTIONAL", 2.25);
    EXPECT_TRUE(core.dirty());

    const EntryOutcome saved = core.save(false);
    ASSERT_TRUE(saved.committed) << saved.failure.toStdString();
    EXPECT_TRUE(saved.warnings.isEmpty());
    EXPECT_FALSE(core.dirty());
    EXPECT_EQ(count("ATT_SD", kPellham), 1);
    EXPECT_DOUBLE_EQ(stored("ELEM_ADA_TOT", kPellham).toDouble(), 100.25);
    EXPECT_DOUBLE_EQ(core.value("HIGH_ADA_TOT").toDouble(), 2.25); // the calculated row is on show
    EXPECT_DOUBLE_EQ(stored("ELEM_REGSCHL_GRADE1TO3", kPellham).toDouble(), 0); // an empty box saves 0
    // The certificate number must agree in three places: the outcome, the core's own counts and
    // the status row. Zero is ruled out because it is what the counts started with.
    EXPECT_NE(saved.counts.certKey, 0);
    EXPECT_EQ(core.counts().certKey, saved.counts.certKey);
    EXPECT_EQ(status("CERTIFICATE_NUMBER", kPellham).toInt(), saved.counts.certKey);
    EXPECT_EQ(status("NUM_RECORD", kPellham).toInt(), 1);
    EXPECT_EQ(status("NUM_ERROR", kPellham).toInt(), 4); // a save without check keeps the counts it holds
    // Changed data has not been checked, so the save leaves no check date, even though it keeps
    // the error count.
    EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE", kPellham).isValid());
    EXPECT_FALSE(status("NUM_ERROR", kPellham.forForm(110)).isValid());
    EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE", kPellham.forForm(110)).isValid());
    EXPECT_EQ(gGlobal().NumError, 0);

    // The same core saves again. Its row now exists, so this save updates a row where the first
    // one added it.
    core.edit("ELEM_REGSCHL_HOME", -3); // fails the edit check
    const EntryOutcome checked = core.save(true);
    ASSERT_TRUE(checked.committed);
    EXPECT_TRUE(checked.editCheckRan);
    EXPECT_GE(checked.findings.RecordCount(), 1);
    // The count found by the check replaces the 4 carried over from the first save.
    EXPECT_EQ(status("NUM_ERROR", kPellham).toInt(), checked.counts.numError);
    EXPECT_GE(checked.counts.numError, 1);
    // The time of the save is not known to the test, so the two dates are compared with each
    // other. Equal stamps mean the check belongs to the data as last saved.
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", kPellham), status("LAST_MODIFIED_DATE", kPellham));
    EXPECT_EQ(core.counts().numError, checked.counts.numError);
    // The program-wide object is the screens' to copy from, never written by a save.
    EXPECT_EQ(gGlobal().NumError, 0);
    EXPECT_EQ(gGlobal().FormNo, 0);
    EXPECT_GE(program.db().scalar("SELECT COUNT(*) FROM Error_Log").toInt(), 1);
}

// A step that fails rolls the whole save back: the database, the rows and
// edits in memory, the counts and the program-wide object stay as they were.
TEST_F(CoreTest, ARefusalAtAnyStepLeavesEverythingAsItWas)
{
    // The trigger makes one step of the save fail. The flag says whether the save must include the
    // edit check to reach that step.
    struct Case {
        const char* step;
        const char* trigger;
        bool editCheck;
    };
    // RAISE(ABORT) undoes only the failing statement and leaves the transaction open, so the
    // earlier steps go only if the core rolls them back. RAISE(ROLLBACK) has already ended the
    // transaction when the core sees the error. The calculated case lets an update pass while the
    // total is unchanged and stops the one that changes it; IS NOT also compares nulls properly.
    // All the triggers share the name t, so one DROP serves every case.
    const Case cases[] = {
        {"write-back", "CREATE TRIGGER t BEFORE UPDATE ON ATT_SD BEGIN SELECT RAISE(ABORT, 'locked'); END", false},
        {"calculated write-back", "CREATE TRIGGER t BEFORE UPDATE ON ATT_SD WHEN NEW.ELEM_ADA_TOT IS NOT OLD.ELEM_ADA_TOT "
                                  "BEGIN SELECT RAISE(ABORT, 'locked'); END", false},
        {"dependent forms", "CREATE TRIGGER t BEFORE UPDATE OF NUM_ERROR ON LEA_FORMS_STATUS WHEN NEW.NUM_ERROR IS NULL "
                            "BEGIN SELECT RAISE(ABORT, 'locked'); END", false},
        {"status row", "CREATE TRIGGER t BEFORE UPDATE OF CERTIFICATE_NUMBER ON LEA_FORMS_STATUS "
                       "BEGIN SELECT RAISE(ABORT, 'locked'); END", false},
        {"edit-check log", "CREATE TRIGGER t BEFORE DELETE ON Error_Log BEGIN SELECT RAISE(ABORT, 'locked'); END", true},
        // SQLite itself ends the whole transaction, as on a full disk.
        {"whole transaction", "CREATE TRIGGER t BEFORE INSERT ON Error_Log BEGIN SELECT RAISE(ROLLBACK, 'disk is full'); END", true},
    };
    // REPLACE covers a program whose data already holds a status row for form 110 under this key.
    program.db().execute("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                         "SCHOOL_ID, FORM_NO, NUM_ERROR) VALUES (2003, 2, 41, 69005, 0, 110, 3)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // The successful saves at the end of each pass clear this count. Without setting it to 3
        // again, later passes would compare null with null and prove nothing about the rollback.
        program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 3 WHERE FORM_NO = 110");
        // SQLite triggers fire once per row, so the BEFORE DELETE case needs a row to delete. The
        // same row later shows that a rolled-back deletion brought it back.
        program.db().execute("INSERT INTO Error_Log (FiscalYear) VALUES (1999)");
        const QVariant kinder = stored("ELEM_REGSCHL_KINDER", kTamsin);
        const QVariant home = stored("ELEM_REGSCHL_HOME", kTamsin);
        const QVariant certificate = status("CERTIFICATE_NUMBER", kTamsin);
        const QVariant modified = status("LAST_MODIFIED_DATE", kTamsin);
        const QVariant dependent = status("NUM_ERROR", kTamsin.forForm(110));
        // Recognisable counts, so that any the failed save leaves in the core would show up
        // against 11 and 2.
        const StatusCounts counts{11, 1, 2, 3, {}, {}};
        EntryFormCore core = attSd(kTamsin, counts);
        gGlobal().NumError = 77;
        // The 5 is the edit that must survive the failure. The -3 gives the edit check a finding
        // to log, without which the trigger on inserts into Error_Log would not fire.
        core.edit("ELEM_REGSCHL_KINDER", 5);
        core.edit("ELEM_REGSCHL_HOME", -3);
        // Created after the load and the edits, so that only the save runs into it.
        program.db().execute(QString::fromLatin1(c.trigger));

        const EntryOutcome outcome = core.save(c.editCheck);
        // Dropped before the expectations because the second save below must succeed and the next
        // case creates a trigger of the same name.
        program.db().execute("DROP TRIGGER t");
        EXPECT_FALSE(outcome.committed);
        EXPECT_FALSE(outcome.failure.isEmpty());
        EXPECT_EQ(stored("ELEM_REGSCHL_KINDER", kTamsin), kinder);
        EXPECT_EQ(status("CERTIFICATE_NUMBER", kTamsin), certificate);
        EXPECT_EQ(status("LAST_MODIFIED_DATE", kTamsin), modified);
        EXPECT_EQ(status("NUM_ERROR", kTamsin.forForm(110)), dependent);
        // One row means that the seeded entry is still there and that no finding was added.
        EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM Error_Log").toInt(), 1);
        EXPECT_TRUE(core.dirty());
        EXPECT_DOUBLE_EQ(core.value("ELEM_REGSCHL_KINDER").toDouble(), 5);
        // The edit and the loaded row are kept apart: value() shows the pending 5, while the
        // record underneath still holds what was read from the table.
        EXPECT_EQ(core.rows().records().value("ELEM_REGSCHL_KINDER"), kinder);
        EXPECT_EQ(core.counts().certKey, 11);
        EXPECT_EQ(core.counts().numError, 2);
        EXPECT_EQ(gGlobal().NumError, 77);

        // The connection is usable afterwards: the next save commits.
        const EntryOutcome again = core.save(false);
        EXPECT_TRUE(again.committed) << again.failure.toStdString();
        EXPECT_DOUBLE_EQ(stored("ELEM_REGSCHL_KINDER", kTamsin).toDouble(), 5);
        // The passes share one database, so the log is emptied; the next pass seeds one row and
        // expects exactly one.
        program.db().execute("DELETE FROM Error_Log");
        // The save that committed has stored 5 and -3. Putting the old values back lets the next
        // case start from the same row.
        core.edit("ELEM_REGSCHL_KINDER", kinder);
        core.edit("ELEM_REGSCHL_HOME", home);
        ASSERT_TRUE(core.save(false).committed);
    }
}

// A calculation that fails (two parts too large for their total) or cannot
// start (the rules component moved out of the program folder) keeps the rows
// saved as typed, writes no key, certificate number or status counts, and
// leaves the form unchecked, on every screen with a calculation.
TEST_F(CoreTest, ACalculationThatDidNotCompleteSavesTheTypedRowWithoutKeyCertificateOrCheck)
{
    // The two columns are parts of one total, so that large values in both make the sum overflow.
    struct Case {
        const ScreenDescription& screen;
        LeaKey key;
        const char* first;
        const char* second;
    };
    const Case cases[] = {
        {AttSdScreen::description(), kTamsin, "ELEM_REGSCHL_KINDER", "ELEM_REGSCHL_GRADE1TO3"},
        {AttCsRlScreen::description(), {41, 68858, 6110043, 2003, 2, 41}, "ELEM_REGSCHL_KINDER", "ELEM_REGSCHL_GRADE1TO3"},
        {AttCsBgUScreen::description(), {41, 69005, 6110001, 2003, 2, 45}, "Kinder1", "G1to31"},
        {RocphScreen::description(), {41, 10413, 0, 2003, 2, 27}, "ADA_HADICAPPED_PERSONS", "ADA_DEAF_PERSONS"},
    };
    struct Cause {
        const char* name;
        double typed;
        bool componentPresent;
        const char* warning;
    };
    // Each 1.5e308 fits in a double, but their sum of 3e308 is above the limit of about 1.8e308,
    // so the typed values can be stored while the total cannot. 7.25 is harmless, so in the second
    // cause only the absent library can stop the calculation. That cause must come last, since the
    // library stays away until both loops are done.
    const Cause causes[] = {
        {"fails", 1.5e308, true, "The calculation could not be completed. The data is saved as entered."},
        {"cannot start", 7.25, false, "Cannot create calculation object"},
    };
    const QString library = program.folder() + "/components/libTallyrollRules.so";
    const QString movedAway = program.folder() + "/libTallyrollRules.so";
    for (const Cause& cause : causes) {
        if (!cause.componentPresent) {
            ASSERT_TRUE(QFile::rename(library, movedAway));
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(cause.name) + " " + c.screen.table.toStdString());
            // Takes an expression over all the rows under the key, because a form may hold several
            // and the save must leave the others alone.
            auto rowsQuery = [&](const QString& what) {
                return program.db().scalar("SELECT " + what + " FROM " + c.screen.table + " WHERE " + LeaKey::rowClause(),
                                           c.key.rowValues());
            };
            // Sets known values that the save must either keep or clear. The two dates differ, so
            // a kept modification date cannot be confused with the check date.
            program.db().execute("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 1234, NUM_ERROR = 0, NUM_WARNING = 0, "
                                 "LAST_EDIT_CHECK_DATE = '2003-03-01 00:00:00', LAST_MODIFIED_DATE = '2003-02-01 00:00:00' "
                                 "WHERE " + LeaKey::statusClause(),
                                 c.key.statusValues());
            // group_concat skips nulls, so each is turned into 'none' first. Keys 7 and null give
            // '7,none'; without this they would give '7', and a key gained or lost would be harder
            // to tell.
            const QVariant keys = rowsQuery("group_concat(COALESCE(CERT_KEY, 'none'))");
            const QVariant records = status("NUM_RECORD", c.key);
            EntryFormCore core(c.screen, c.key, StatusCounts{1234, records.toInt(), 0, 0, {}, {}});
            core.load();
            ASSERT_TRUE(core.onRow());
            core.edit(c.first, cause.typed);
            core.edit(c.second, cause.typed);

            // The edit check is asked for, yet it must not run: it would judge totals that do not
            // match the typed values.
            const EntryOutcome outcome = core.save(true);
            ASSERT_TRUE(outcome.committed) << outcome.failure.toStdString();
            EXPECT_EQ(outcome.warnings, QStringList{cause.warning});
            EXPECT_FALSE(outcome.editCheckRan);
            EXPECT_FALSE(core.dirty());
            EXPECT_DOUBLE_EQ(core.value(c.first).toDouble(), cause.typed);
            // Seventeen significant digits are enough to bring a double back unchanged, so the
            // equality test in the SQL below compares the same number that was stored.
            const QString typed = QString::number(cause.typed, 'g', 17);
            // Exactly one row may hold both typed values. Zero would mean they were lost, and more
            // than one that the save had spread to other rows.
            EXPECT_EQ(rowsQuery(QStringLiteral("COUNT(*)") + " FILTER (WHERE " + c.first + " = " + typed + " AND " +
                                c.second + " = " + typed + ")")
                          .toInt(),
                      1);
            EXPECT_EQ(rowsQuery("group_concat(COALESCE(CERT_KEY, 'none'))"), keys);
            EXPECT_EQ(status("CERTIFICATE_NUMBER", c.key).toInt(), 1234);
            EXPECT_EQ(status("NUM_RECORD", c.key), records);
            // The first ten characters are the date, which leaves the format of the time out of
            // the comparison.
            EXPECT_EQ(status("LAST_MODIFIED_DATE", c.key).toString().left(10), "2003-02-01");
            EXPECT_TRUE(status("LAST_EDIT_CHECK_DATE", c.key).isNull());
            EXPECT_EQ(outcome.counts.certKey, 1234);
            EXPECT_EQ(core.counts().numError, 0);
        }
    }
    ASSERT_TRUE(QFile::rename(movedAway, library));
}

// A form calculated on Check/Save only: plain Save writes the typed row
// keyed and certified without the calculation; Check/Save calculates the
// typed values before its edit check.
TEST_F(CoreTest, ACalculationOnCheckSaveOnlySkipsPlainSave)
{
    // A copy, so the changed calculation setting does not reach the description that other tests
    // use.
    ScreenDescription screen = AttSdScreen::description();
    screen.calculation = CalculationRun::CheckSaveOnly;
    EntryFormCore core(screen, kPellham, {});
    core.load();
    core.edit("ELEM_REGSCHL_KINDER", 100.25);
    const EntryOutcome saved = core.save(false);
    ASSERT_TRUE(saved.committed) << saved.failure.toStdString();
    EXPECT_DOUBLE_EQ(stored("ELEM_REGSCHL_KINDER", kPellham).toDouble(), 100.25);
    // The total is 0 although 100.25 was stored beside it: without the calculation it is saved as
    // an empty box.
    EXPECT_DOUBLE_EQ(stored("ELEM_ADA_TOT", kPellham).toDouble(), 0);
    EXPECT_FALSE(stored("CERT_KEY", kPellham).isNull());
    EXPECT_EQ(status("CERTIFICATE_NUMBER", kPellham).toInt(), saved.counts.certKey);
    EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE", kPellham).isValid());

    // A new value, so that a total of 50.5 can only come from what was typed for this save and not
    // from the 100.25 stored before.
    core.edit("ELEM_REGSCHL_KINDER", 50.5);
    const EntryOutcome checked = core.save(true);
    ASSERT_TRUE(checked.committed) << checked.failure.toStdString();
    EXPECT_TRUE(checked.editCheckRan);
    EXPECT_DOUBLE_EQ(stored("ELEM_ADA_TOT", kPellham).toDouble(), 50.5);
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", kPellham), status("LAST_MODIFIED_DATE", kPellham));
}

TEST_F(CoreTest, CancelDropsTheEditsAndDeleteResetsStatusNoteAndDependents)
{
    // A note on this form, which must go together with the form's only row.
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 69005, 0, 'ATT_SD', 'note')");
    EntryFormCore core = attSd(kTamsin, {5, 1, 0, 0, {}, {}});
    const double kinder = core.value("ELEM_REGSCHL_KINDER").toDouble();
    core.edit("ELEM_REGSCHL_KINDER", 9);
    core.cancel();
    EXPECT_FALSE(core.dirty());
    EXPECT_DOUBLE_EQ(core.value("ELEM_REGSCHL_KINDER").toDouble(), kinder);

    const EntryOutcome deleted = core.deleteCurrent();
    ASSERT_TRUE(deleted.committed) << deleted.failure.toStdString();
    EXPECT_EQ(count("ATT_SD", kTamsin), 0);
    EXPECT_EQ(count("DARV_FORM_NOTES", kTamsin), 0);
    EXPECT_FALSE(status("NUM_RECORD", kTamsin).isValid());
    EXPECT_FALSE(status("LAST_MODIFIED_DATE", kTamsin).isValid());
    // This column goes back to the text "No", while the record count and modification date are
    // emptied.
    EXPECT_EQ(status("PY_FORMS_CORRECTED", kTamsin).toString(), "No");
    EXPECT_EQ(core.counts().numRecord, 0);
    EXPECT_EQ(core.counts().certKey, 0);
    EXPECT_FALSE(core.onRow());
    EXPECT_FALSE(core.value("ELEM_REGSCHL_KINDER").isValid());
    // With no row left, a further delete is refused with a message in the outcome.
    EXPECT_EQ(core.deleteCurrent().failure, "No record(s) to delete");
}

namespace {

// A form of several rows, one per district of residence.
ScreenDescription residenceForm()
{
    ScreenLine line;
    line.code = QStringLiteral("1");
    line.caption = QStringLiteral("Regular ADA");
    line.cells = {{QStringLiteral("REG_ADA"), QStringLiteral("K"), {}, true}};
    ScreenPage page;
    page.items = {line};
    ScreenDescription d;
    d.table = QStringLiteral("RES_ROWS");
    d.formNo = 25;
    // Together with the location and period these columns identify one row. addNew takes its
    // values in the same order, so {41, 300} is county 41, district 300.
    d.rowKeys = {QStringLiteral("RES_COUNTY_ID"), QStringLiteral("RES_SCHOOL_DISTRICT_ID")};
    d.pages = {page};
    return d;
}

} // namespace

TEST_F(CoreTest, SeveralRowsAddMoveCancelDeleteAndCertifyOverAllRows)
{
    // The two residence columns are part of the primary key, which lets one location hold several
    // rows. RES_NAME is not on the form, so no cell can fill it.
    program.db().executeScript(
        "CREATE TABLE RES_ROWS (FISCAL_YEAR LONG NOT NULL, PERIOD_ID LONG NOT NULL, COUNTY_ID LONG NOT NULL, "
        "SCHOOL_DISTRICT_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL, RES_COUNTY_ID LONG NOT NULL, "
        "RES_SCHOOL_DISTRICT_ID LONG NOT NULL, RES_NAME TEXT(40), REG_ADA DOUBLE, CERT_KEY LONG, "
        "PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, "
        "RES_SCHOOL_DISTRICT_ID))");
    const LeaKey key = kTamsin.forForm(25);
    EntryFormCore core(residenceForm(), key, {});
    EntryFormCore::Hooks hooks;
    // Fills a column that the form does not show, so finding the text in all three rows proves
    // that the hook ran for each add and that its value was saved.
    hooks.newRow = [](Recordset& rows, Database&) { rows.setValue("RES_NAME", "named on add"); };
    core.setHooks(hooks);
    core.load();
    EXPECT_EQ(core.count(), 0);
    EXPECT_EQ(core.position(), 0);

    // Rows added out of key order.
    for (int district : {300, 100, 200}) {
        core.addNew({41, district});
        // A pending row stands after the saved ones and is not yet counted: with two rows saved,
        // the third add is at position 3 while count() is still 2.
        EXPECT_EQ(core.position(), core.count() + 1);
        EXPECT_TRUE(core.dirty());
        core.edit("REG_ADA", district / 100.0);
        ASSERT_TRUE(core.save(false).committed);
        EXPECT_FALSE(core.adding());
    }
    EXPECT_EQ(count("RES_ROWS", key), 3);
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM RES_ROWS WHERE RES_NAME = 'named on add'").toInt(), 3);
    EXPECT_EQ(status("NUM_RECORD", key).toInt(), 3);

    // The certificate number runs over all rows in key order, whatever the row on show.
    EntryFormCore reread(residenceForm(), key, {});
    // A second core reads the rows from the table, so its order comes from the load and not from
    // the order 300, 100, 200 in which they were added.
    reread.load();
    EXPECT_EQ(reread.count(), 3);
    reread.move(RowSet::Move::Last);
    EXPECT_EQ(reread.position(), 3);
    EXPECT_FALSE(reread.canMove(RowSet::Move::Next));
    // Written when district 200 was saved last. The save below runs with district 300 on show and
    // changes nothing, so an equal number shows that neither the current row nor the order of
    // adding affects it.
    const qint32 certificate = status("CERTIFICATE_NUMBER", key).toInt();
    EXPECT_EQ(reread.save(false).counts.certKey, certificate);
    EXPECT_EQ(reread.position(), 3);

    // Cancel of an add drops the pending row and shows the row before it.
    reread.move(RowSet::Move::First);
    const double first = reread.value("REG_ADA").toDouble();
    // Added from position 1, which is therefore where the cancel must return, with the typed 9
    // gone and the table still at three rows.
    reread.addNew({41, 400});
    EXPECT_FALSE(reread.value("REG_ADA").isValid());
    reread.edit("REG_ADA", 9);
    reread.cancel();
    EXPECT_FALSE(reread.adding());
    EXPECT_EQ(reread.position(), 1);
    EXPECT_DOUBLE_EQ(reread.value("REG_ADA").toDouble(), first);
    EXPECT_EQ(count("RES_ROWS", key), 3);

    // A middle row goes: the first row is shown, the status counts the two left.
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 69005, 0, 'RES_ROWS', 'note')");
    // Moves from district 100 to 200, the middle of the three.
    reread.move(RowSet::Move::Next);
    const EntryOutcome middle = reread.deleteCurrent();
    ASSERT_TRUE(middle.committed);
    EXPECT_EQ(reread.count(), 2);
    EXPECT_EQ(reread.position(), 1);
    EXPECT_EQ(status("NUM_RECORD", key).toInt(), 2);
    EXPECT_EQ(status("CERTIFICATE_NUMBER", key).toInt(), middle.counts.certKey);
    // The number covers the rows that remain, so taking one away changes it.
    EXPECT_NE(middle.counts.certKey, certificate);
    // The note belongs to the form as a whole and stays while the form has rows.
    EXPECT_EQ(count("DARV_FORM_NOTES", key), 1);

    // Then the others: the last one resets the status row and removes the note.
    ASSERT_TRUE(reread.deleteCurrent().committed);
    const EntryOutcome last = reread.deleteCurrent();
    ASSERT_TRUE(last.committed);
    EXPECT_EQ(reread.count(), 0);
    EXPECT_FALSE(status("NUM_RECORD", key).isValid());
    EXPECT_FALSE(status("CERTIFICATE_NUMBER", key).isValid());
    EXPECT_EQ(count("DARV_FORM_NOTES", key), 0);
}

TEST_F(CoreTest, AViewOnOneColumnNarrowsMovesAndPositionsButNotTheCertificate)
{
    program.db().executeScript(
        "CREATE TABLE RES_ROWS (FISCAL_YEAR LONG NOT NULL, PERIOD_ID LONG NOT NULL, COUNTY_ID LONG NOT NULL, "
        "SCHOOL_DISTRICT_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL, RES_COUNTY_ID LONG NOT NULL, "
        "RES_SCHOOL_DISTRICT_ID LONG NOT NULL, RES_NAME TEXT(40), REG_ADA DOUBLE, CERT_KEY LONG, "
        "PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, "
        "RES_SCHOOL_DISTRICT_ID))");
    const LeaKey key = kTamsin.forForm(25);
    EntryFormCore core(residenceForm(), key, {});
    core.load();
    // The counties alternate, so the rows of a view are not neighbours in the order they were
    // added. County 36 has districts 200 and 400; county 41 has 100, 300 and 500.
    const std::pair<int, int> rows[] = {{41, 100}, {36, 200}, {41, 300}, {36, 400}, {41, 500}};
    for (const auto& [county, district] : rows) {
        core.addNew({county, district});
        core.edit("REG_ADA", district / 100.0);
        ASSERT_TRUE(core.save(false).committed);
    }
    const qint32 everyRow = status("CERTIFICATE_NUMBER", key).toInt();

    // Positions now count within the view: district 200 is 1 and 400 is 2, and moves stop at those
    // ends although other rows exist.
    core.setView("RES_COUNTY_ID", 36);
    EXPECT_EQ(core.count(), 2);
    EXPECT_EQ(core.position(), 1);
    EXPECT_EQ(core.value("RES_SCHOOL_DISTRICT_ID").toInt(), 200);
    EXPECT_FALSE(core.canMove(RowSet::Move::Previous));
    core.move(RowSet::Move::Last);
    EXPECT_EQ(core.position(), 2);
    EXPECT_EQ(core.value("RES_SCHOOL_DISTRICT_ID").toInt(), 400);
    EXPECT_FALSE(core.canMove(RowSet::Move::Next));

    // A save in the view certifies and counts every row; a new row joins the view.
    core.edit("REG_ADA", 4.5);
    const EntryOutcome saved = core.save(false);
    ASSERT_TRUE(saved.committed);
    // Five rows are counted while the view shows two. The certificate changes because district 400
    // went from 4.0 to 4.5.
    EXPECT_EQ(saved.counts.numRecord, 5);
    EXPECT_NE(saved.counts.certKey, everyRow);
    core.addNew({36, 600});
    // The pending row follows the two in the view, not the five in the table.
    EXPECT_EQ(core.position(), 3);
    ASSERT_TRUE(core.save(false).committed);
    EXPECT_EQ(core.count(), 3);
    EXPECT_EQ(core.position(), 3);

    // One view replaces another without clearView between them, and the first row of the new view
    // is shown.
    core.setView("RES_COUNTY_ID", 41);
    EXPECT_EQ(core.count(), 3);
    EXPECT_EQ(core.value("RES_SCHOOL_DISTRICT_ID").toInt(), 100);

    // The view's last rows go while others remain: the status row stays, over what is left.
    core.setView("RES_COUNTY_ID", 36);
    // The view starts with districts 200, 400 and 600, so the count after each delete is 2, 1 and
    // 0.
    for (int left = 2; left >= 0; --left) {
        const EntryOutcome deleted = core.deleteCurrent();
        ASSERT_TRUE(deleted.committed);
        EXPECT_EQ(core.count(), left);
    }
    // An empty view leaves the core on no row, even though the table still has the three rows of
    // county 41. The status row follows the table and so keeps a count of 3.
    EXPECT_FALSE(core.onRow());
    EXPECT_EQ(core.position(), 0);
    EXPECT_EQ(status("NUM_RECORD", key).toInt(), 3);
    core.clearView();
    EXPECT_EQ(core.count(), 3);
    EXPECT_EQ(core.position(), 1);
}

TEST(ScreenCell, EachKindStoresTheValueOnShowItsOwnWay)
{
    // An empty number is stored as 0 and an empty list or text as an empty string, not as null. A
    // check box stores 1 for 1, but a shown 2 becomes 0. A list value loses the spaces around it,
    // while text keeps its spaces and line breaks as typed.
    struct Case {
        CellKind kind;
        QVariant shown;
        QVariant stored;
    } cases[] = {
        {CellKind::Number, QVariant(), 0.0},
        {CellKind::Number, 2.5, 2.5},
        {CellKind::Check, 1, 1},
        {CellKind::Check, 2, 0},
        {CellKind::List, QVariant(), QString("")},
        {CellKind::List, QString(" SELPA AU "), QString("SELPA AU")},
        {CellKind::Text, QVariant(), QString("")},
        {CellKind::Text, QString(" two\nlines "), QString(" two\nlines ")},
    };
    for (const Case& c : cases) {
        ScreenCell cell;
        cell.kind = c.kind;
        EXPECT_EQ(cell.stored(c.shown), c.stored) << int(c.kind) << " " << c.shown.toString().toStdString();
    }
}
