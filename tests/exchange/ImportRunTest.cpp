/*
 * Runs the certified import against small databases and checks the rows, status rows, log and
 * tally it leaves. Most tests fill the export file and the working database through ImportFixture,
 * run the import once and read the working database back; two of them first build a second
 * installation and carry its data over. Failures are provoked by SQLite triggers that raise an
 * error on a chosen write, so the import meets them in the middle of its work. Expected
 * certificate numbers are computed from the rows read back or taken from the source installation,
 * not written as constants.
 */
#include "exchange/ImportFixture.h"

#include "data/clsDataAccess.h"
#include "data/clsMyAdoUtils.h"
#include "exchange/ExportRun.h"
#include "exchange/ImportFileCopy.h"
#include "framework/CertKeys.h"
#include "framework/CountyCharterCertKeys.h"

#include <QDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Eight days before the fixture's run time of 2004-01-20 09:30, so a date carried over from the
// file can be told from one stamped by the import.
const QDateTime kChecked(QDate(2004, 1, 12), QTime(8, 0, 0));

// Two LEAs of the district attendance form (the district and one of its
// charters) and the district's class-size rows: in the file with new values,
// in the working database with old ones.
void fillTwoGroups(ImportFixture& f, bool alsoLocal)
{
    for (int school : {0, 6110027}) {
        // Both rows get 20, since 0 % 7 is 0 and 6110027 is 7 * 872861. The working rows below
        // hold 1, so one look at the value tells which side won.
        ImportFixture::putAttSd(f.file(), 41, 68841, school, 20 + school % 7);
        ImportFixture::putStatus(f.file(), 41, 68841, school, 21);
        f.putInfo("ATT_SD", 41, 68841, school);
        if (alsoLocal)
            ImportFixture::putAttSd(f.working(), 41, 68841, school, 1);
    }
    const Values csp{{"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 68841}, {"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2},
                     {"SCHOOL_ID", 6001001}, {"GRADE", "K"}, {"FULL_PERIOD", 1}, {"AVG_CLASS_ENROLL_SIZE", 30},
                     {"NO_CLASSES_SIZE", 2}, {"FRACTION_IN_SESSION", 1.0}};
    // The same row goes into both databases, so its values can't show whether it was overwritten;
    // tests tell that from the questions and the log.
    insertRow(f.file(), "BRL_SD_CSP_NEW", csp);
    if (alsoLocal)
        insertRow(f.working(), "BRL_SD_CSP_NEW", csp);
    // One status row and one information row under school 0 stand for the class-size rows of the
    // whole district, while attendance has a pair for each LEA.
    ImportFixture::putStatus(f.file(), 41, 68841, 0, 24);
    f.putInfo("BRL_SD_CSP_NEW", 41, 68841, 0);
}

// A missing row reads as 0.0, because an invalid variant converts to 0. Expected values here are
// therefore chosen above zero.
double kinder(ImportFixture& f, int school)
{
    return f.working()
        .scalar("SELECT ELEM_REGSCHL_KINDER FROM ATT_SD WHERE SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = ?", {school})
        .toDouble();
}

struct PromptCase {
    const char* name;
    std::deque<int> answers;
    // Questions expected in the whole run. Attendance and class size both collide with local rows,
    // and the two attendance LEAs share one question, so plain answers lead to 2 and the "to all"
    // answers to 1.
    int questions;
    bool attendanceTaken;
    // True just for NoToAll: after a plain No the answer list is empty, and the fixture answers
    // Yes to the class-size question.
    bool classSizeBlockSkipped;
};

class OverwritePrompt : public ::testing::TestWithParam<PromptCase> {};

// Both groups have local rows, so both would ask. The given answer meets the attendance question,
// which comes first; the class-size group shows whether that answer carries on to the rest of the
// run.
TEST_P(OverwritePrompt, AnswerSteersTheGroupAndTheRun)
{
    ImportFixture f;
    fillTwoGroups(f, true);
    const PromptCase& c = GetParam();
    const auto outcome = f.runImport(c.answers);
    ASSERT_TRUE(outcome.accepted) << outcome.refusal.toStdString();
    EXPECT_EQ(f.questions.size(), c.questions);
    EXPECT_EQ(f.questions.value(0), "Record for School District ADA already exists, Overwrite?");
    EXPECT_EQ(kinder(f, 0), c.attendanceTaken ? 20.0 : 1.0);
    EXPECT_EQ(kinder(f, 6110027), c.attendanceTaken ? 20 + 6110027 % 7 : 1.0);
    // The log is cut at the class-size heading: section 0 is the text before it, section 1 onwards
    // the text after it. This ties each "Program Skipped." to its own group.
    const QString attendanceBlock = outcome.log.section("Import Group: Class Size Penalties", 0, 0);
    EXPECT_EQ(attendanceBlock.contains("Program Skipped."), !c.attendanceTaken);
    EXPECT_EQ(outcome.log.section("Import Group: Class Size Penalties", 1).contains("Program Skipped."),
              c.classSizeBlockSkipped);
}

// The case name becomes part of the test name, for which googletest accepts letters, digits and
// underscores, so new cases need names without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Answers, OverwritePrompt,
                         ::testing::Values(PromptCase{"Yes", {ImportRun::Yes}, 2, true, false},
                                           PromptCase{"No", {ImportRun::No}, 2, false, false},
                                           PromptCase{"YesToAll", {ImportRun::YesToAll}, 1, true, false},
                                           PromptCase{"NoToAll", {ImportRun::NoToAll}, 1, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without local rows nothing collides, so no question may come. The district and its charter are
// counted together in one attendance block, hence 2 copied there and 1 for class size; comparing
// the whole log also pins the order of the groups and the line ends.
TEST(ImportRun, NewRowsComeWithoutAQuestionAndAreCounted)
{
    ImportFixture f;
    fillTwoGroups(f, false);
    const auto outcome = f.runImport();
    EXPECT_TRUE(f.questions.isEmpty());
    EXPECT_EQ(outcome.log, "Import Group: School District ADA\r\n"
                           "\tNumber of Records Copied = 2\r\n"
                           "\tNumber of Records Overwritten = 0\r\n\r\n"
                           "Import Group: Class Size Penalties\r\n"
                           "\tNumber of Records Copied = 1\r\n"
                           "\tNumber of Records Overwritten = 0\r\n\r\n");
}

// A failed statement (ABORT), and a failure that takes the whole open
// transaction with it (ROLLBACK, as a full disk may): either costs its own
// group only; groups merged beside it in the same transaction are merged again.
class GroupFailure : public ::testing::TestWithParam<const char*> {};

// The charter's attendance fails when its status row is written, after the district's LEA of the
// same form and beside the class-size group. The charter must keep its old value of 1 while the
// other two groups arrive.
TEST_P(GroupFailure, LeavesThatLeaAsItWas)
{
    ImportFixture f;
    fillTwoGroups(f, true);
    const QString raise = QStringLiteral(" BEGIN SELECT RAISE(%1, 'disk is full'); END;").arg(GetParam());
    // The working database starts without status rows, but both ways of writing one are refused,
    // so the test doesn't depend on whether the import tries an update or an insert first. The
    // WHEN clause spares the district's own status row.
    f.working().executeScript("CREATE TRIGGER refuse BEFORE UPDATE ON LEA_FORMS_STATUS WHEN NEW.SCHOOL_ID = 6110027" +
                              raise +
                              "CREATE TRIGGER refuseNew BEFORE INSERT ON LEA_FORMS_STATUS WHEN NEW.SCHOOL_ID = 6110027" +
                              raise);
    const auto outcome = f.runImport({ImportRun::Yes});
    EXPECT_EQ(kinder(f, 0), 20.0);
    EXPECT_EQ(kinder(f, 6110027), 1.0);
    EXPECT_TRUE(outcome.log.contains("Not imported for County 41, District 68841, School 6110027"));
    EXPECT_TRUE(outcome.log.contains("disk is full"));
    // One, not two: the charter's row was undone with its group and must not stay in the count of
    // overwritten records.
    EXPECT_TRUE(outcome.log.contains("Number of Records Overwritten = 1\r\n"));
    // Counted by LEA and form: the district's attendance and its class sizes came in, the
    // charter's attendance did not.
    EXPECT_EQ(outcome.tally.imported, 2);
    EXPECT_EQ(outcome.tally.failed, 1);
    // Autocommit is on again only when no transaction is open, so this catches a run that ends
    // without a commit or rollback, in particular after RAISE(ROLLBACK) has already closed the
    // transaction under it.
    EXPECT_TRUE(sqlite3_get_autocommit(f.working().handle()));
}

INSTANTIATE_TEST_SUITE_P(ImportRun, GroupFailure, ::testing::Values("ABORT", "ROLLBACK"));

// Every overwrite question comes before anything is written, outside any transaction.
TEST(ImportRun, QuestionsComeBeforeTheMerge)
{
    ImportFixture f;
    fillTwoGroups(f, true);
    std::vector<double> kinderAtQuestion;
    std::vector<bool> outsideTransaction;
    // Calls the import directly instead of through runImport, because the callback has to look at
    // the working database at the moment of each question.
    const auto outcome = CertifiedImport::importDatabase(
        f.file(), f.working(), gGlobal(), f.window, false, f.runTime, [&](const QString&) {
            kinderAtQuestion.push_back(kinder(f, 0));
            // Two separate signs of an open transaction: SQLite's own autocommit flag and the
            // depth that Database reports. Both must say there is none.
            outsideTransaction.push_back(sqlite3_get_autocommit(f.working().handle()) != 0 &&
                                         f.working().transactionDepth() == 0);
            return int(ImportRun::Yes);
        });
    ASSERT_TRUE(outcome.accepted) << outcome.refusal.toStdString();
    // Two questions, and both still see the old value. If attendance were merged before the
    // class-size question, the second entry would be 20.
    EXPECT_EQ(kinderAtQuestion, (std::vector<double>{1.0, 1.0}));
    EXPECT_EQ(outsideTransaction, (std::vector<bool>{true, true}));
    EXPECT_EQ(kinder(f, 0), 20.0);
}

// The district's attendance is exported from one installation and imported
// into another: rows, keys, certificate numbers and status rows arrive equal.
TEST(ImportRun, RoundTripKeepsRowsKeysAndCertificates)
{
    ImportFixture f;
    QTemporaryDir otherInstallation;
    const QString sourcePath = otherInstallation.path() + "/TKMLEA.mdb";
    TestProgram::buildDatabase(sourcePath, TestProgram::Data::Demo);
    // The shared connection serves as the source installation for the block below. It is reset and
    // opened again afterwards, before the file is filled and the import runs.
    clsMyAdoUtils& shared = *clsMyAdoUtils::shared();
    shared.ResetMDBFile(sourcePath);
    shared.OpenConn();
    {
        Database& source = shared.Conn();
        source.executeScript("DELETE FROM ATT_SD; DELETE FROM BRL_SD_CSP_NEW; DELETE FROM LEA_FORMS_STATUS;");
        // Gives 3.25 for the district and 5.25 for the charter (6110027 % 5 is 2). Both fractions
        // are exact in binary, so the text dumps can be compared without rounding.
        for (int school : {0, 6110027})
            ImportFixture::putAttSd(source, 41, 68841, school, 3.25 + school % 5);
        for (int school : {6001001, 6001019})
            insertRow(source, "BRL_SD_CSP_NEW",
                   {{"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 68841}, {"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2},
                    {"SCHOOL_ID", school}, {"GRADE", "O"}, {"FULL_PERIOD", 0}, {"AVG_CLASS_ENROLL_SIZE", 21},
                    {"NO_CLASSES_SIZE", 3}, {"FRACTION_IN_SESSION", 0.5}});
        const clsGlobalParam& param = gGlobal();
        // Certifies one group: the record keys are set in the recordset and written back first,
        // then the group number is taken from that same recordset and stored in the status row
        // with the record count. Taking the number earlier would rest it on the keys that were
        // there before.
        auto certify = [&](const QString& table, const QString& where, int school, int form) {
            Recordset rs = clsDataAccess::read(source, "SELECT * FROM " + table + " WHERE " + where);
            CertKeys::SetCertKeysInRs(table, rs, false);
            clsDataAccess::writeBack(source, rs);
            const qint32 number = CertKeys::GetGroupCertKey(rs, CertKeys::GetSortOrder(param, table));
            ImportFixture::putStatus(source, 41, 68841, school, form,
                                     {{"CERTIFICATE_NUMBER", number}, {"NUM_RECORD", rs.RecordCount()}, {"NUM_ERROR", 0}, {"NUM_WARNING", 0},
                                      {"LAST_EDIT_CHECK_DATE", kChecked}, {"LAST_MODIFIED_DATE", kChecked},
                                      {"PY_FORMS_CORRECTED", "No"}});
        };
        certify("ATT_SD", "SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 0", 0, 21);
        certify("ATT_SD", "SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 6110027", 6110027, 21);
        // Both schools' class-size rows form one group under school 0, so this status row has a
        // record count of 2, while each attendance row is certified alone.
        certify("BRL_SD_CSP_NEW", "SCHOOL_DISTRICT_ID = 68841", 0, 24);
    }
    // The inner block has ended by now, so its source reference is out of reach before the shared
    // connection is moved to another database.
    shared.ResetMDBFile({});
    shared.OpenConn();

    f.file().execute("ATTACH DATABASE ? AS src", {sourcePath});
    // SELECT * matches columns by position, which works because both databases are built by
    // TestProgram with the same tables. The source has to be attached to the file's own connection
    // for this.
    f.file().executeScript("INSERT INTO ATT_SD SELECT * FROM src.ATT_SD;"
                           "INSERT INTO BRL_SD_CSP_NEW SELECT * FROM src.BRL_SD_CSP_NEW;"
                           "INSERT INTO LEA_FORMS_STATUS SELECT * FROM src.LEA_FORMS_STATUS;");
    f.file().execute("DETACH DATABASE src");
    f.putInfo("ATT_SD", 41, 68841, 0);
    f.putInfo("ATT_SD", 41, 68841, 6110027);
    f.putInfo("BRL_SD_CSP_NEW", 41, 68841, 0);

    const auto outcome = f.runImport();
    ASSERT_TRUE(outcome.accepted) << outcome.refusal.toStdString();
    // A fresh connection to the source file, since the shared one no longer points there.
    Database source(sourcePath);
    for (const char* table : {"ATT_SD", "BRL_SD_CSP_NEW"})
        EXPECT_EQ(ImportFixture::dump(f.working(), table), ImportFixture::dump(source, table)) << table;
    // The import date is not among these columns, as the source rows were given none; it is
    // checked on its own at the end against the run time.
    const QString statusColumns = "SELECT FORM_NO, SCHOOL_ID, CERTIFICATE_NUMBER, NUM_RECORD, NUM_ERROR, NUM_WARNING,"
                                  " LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, PY_FORMS_CORRECTED FROM LEA_FORMS_STATUS"
                                  " WHERE SCHOOL_DISTRICT_ID = 68841 ORDER BY FORM_NO, SCHOOL_ID";
    // A dump has one line for each row, so this counts the whole status table: the three certified
    // groups and no extra row.
    EXPECT_EQ(ImportFixture::dump(f.working(), "LEA_FORMS_STATUS").count('\n'), 3);
    Recordset imported = clsDataAccess::read(f.working(), statusColumns);
    Recordset original = clsDataAccess::read(source, statusColumns);
    ASSERT_EQ(imported.RecordCount(), 3);
    // Both recordsets have the same ORDER BY and are moved in step, so the rows pair up by form
    // and school. The count checked above keeps the loop from passing on an empty result.
    for (imported.MoveFirst(), original.MoveFirst(); !imported.IsEOF(); imported.MoveNext(), original.MoveNext())
        for (int i = 0; i < original.fieldCount(); ++i)
            EXPECT_EQ(imported.value(i), original.value(i)) << original.field(i).name.toStdString();
    EXPECT_EQ(f.working().scalar("SELECT count(*) FROM LEA_FORMS_STATUS WHERE LAST_IMPORT_DATE = ?", {f.runTime}).toInt(), 3);
}

// An edit-check type 2 form (the district-wide small high school ROC/P table)
// takes the file's edit-check state only when the working database held none
// of its rows.
class TypeTwoStatus : public ::testing::Test {
protected:
    // The two status rows differ on purpose: the file says 5 errors and number 99, the working
    // database 3 errors, 2 warnings and a check date three days earlier. The working database has
    // this status row but none of the form's own rows; a test adds those if it needs them.
    void SetUp() override
    {
        putSchool(f.file(), 6001001, 11);
        ImportFixture::putStatus(f.file(), 41, 68841, 0, 95,
                                 {{"CERTIFICATE_NUMBER", 99}, {"NUM_ERROR", 5}, {"LAST_EDIT_CHECK_DATE", kChecked},
                                  {"LAST_MODIFIED_DATE", kChecked}});
        f.putInfo("ROCPSCHOOL", 41, 68841, 0);
        ImportFixture::putStatus(f.working(), 41, 68841, 0, 95,
                                 {{"NUM_ERROR", 3}, {"NUM_WARNING", 2}, {"LAST_EDIT_CHECK_DATE", kChecked.addDays(-3)}});
    }
    static void putSchool(Database& db, int school, int certKey)
    {
        insertRow(db, "ROCPSCHOOL", {{"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"COUNTY_ID", 41},
                                  {"SCHOOL_DISTRICT_ID", 68841}, {"SCHOOL_ID", school}, {"ROP", 41771},
                                  {"ROP_DISTRICT", 68841}, {"TotalGrades9to12ADASmallHighSchool", 2.5},
                                  {"CERT_KEY", certKey}});
    }
    QVariant status(const char* column)
    {
        return f.working().scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FORM_NO = 95").arg(column));
    }
    ImportFixture f;
};

// The check date comes from the file, but the error count becomes 0, neither the file's 5 nor the
// local 3. The number must not be the file's 99 either, which was not computed from the row.
TEST_F(TypeTwoStatus, WithoutLocalRowsTakesTheFilesEditCheck)
{
    f.runImport();
    EXPECT_EQ(status("NUM_ERROR").toInt(), 0);
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE").toString(), "2004-01-12 08:00:00");
    EXPECT_EQ(status("NUM_RECORD").toInt(), 1);
    EXPECT_NE(status("CERTIFICATE_NUMBER").toInt(), 99);
}

// A second school's row is already there, so after the import the table holds rows from both
// sides, and the file's edit check covers just one of them. The local counts of 3 and 2 stay, the
// check date is emptied, and the modification date is the time of the run.
TEST_F(TypeTwoStatus, BesideLocalRowsClearsTheEditCheckAndCountsEverySchool)
{
    putSchool(f.working(), 6001019, 12);
    f.runImport({ImportRun::Yes});
    EXPECT_EQ(status("NUM_ERROR").toInt(), 3);
    EXPECT_EQ(status("NUM_WARNING").toInt(), 2);
    // A NULL column comes back as an invalid variant, so this means the date was cleared, not set
    // to some other day.
    EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE").isValid());
    EXPECT_EQ(status("LAST_MODIFIED_DATE").toString(), "2004-01-20 09:30:00");
    // One school from the file and one that was there before.
    EXPECT_EQ(status("NUM_RECORD").toInt(), 2);
    // The number over both schools' keys in key order, as the entry screens compute it.
    Recordset rows = clsDataAccess::read(f.working(), "SELECT * FROM ROCPSCHOOL WHERE SCHOOL_DISTRICT_ID = 68841");
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toInt(),
              CertKeys::GetGroupCertKey(rows, CertKeys::GetSortOrder(gGlobal(), "ROCPSCHOOL")));
}

TEST(ImportRun, DependentFormsLoseTheirEditCheckDateWhereTheyHaveRecords)
{
    ImportFixture f;
    ImportFixture::putAttSd(f.file(), 41, 68841, 0, 9);
    ImportFixture::putStatus(f.file(), 41, 68841, 0, 21);
    f.putInfo("ATT_SD", 41, 68841, 0);
    const Values checked{{"LAST_EDIT_CHECK_DATE", kChecked}, {"NUM_ERROR", 1}};
    // Builds a checked status row with the given record count; the count decides whether the
    // import has a check date to clear.
    auto with = [&](int records) {
        Values v = checked;
        v.emplace_back("NUM_RECORD", records);
        return v;
    };
    // Form 110 has 2, 1 and 0 records at three schools, and form 95 has 4 records in the imported
    // district and in another one. Importing attendance for 68841 should touch the first two
    // schools and the district's own form 95; the school without records and district 68858 keep
    // their dates.
    ImportFixture::putStatus(f.working(), 41, 68841, 6001001, 110, with(2));
    ImportFixture::putStatus(f.working(), 41, 68841, 6001019, 110, with(1));
    ImportFixture::putStatus(f.working(), 41, 68841, 6001027, 110, with(0));
    ImportFixture::putStatus(f.working(), 41, 68841, 0, 95, with(4));
    ImportFixture::putStatus(f.working(), 41, 68858, 0, 95, with(4));
    f.runImport();
    // Form 21 is left out because it is the imported form itself. The inner ORDER BY feeds the
    // rows to group_concat in key order, which the expected text relies on.
    const QString cleared = "SELECT group_concat(SCHOOL_DISTRICT_ID || '/' || SCHOOL_ID || '/' || FORM_NO) FROM"
                            " (SELECT * FROM LEA_FORMS_STATUS WHERE LAST_EDIT_CHECK_DATE IS NULL AND FORM_NO <> 21"
                            " ORDER BY 1, 2, 3, 4, 5, 6)";
    EXPECT_EQ(f.working().scalar(cleared).toString(), "68841/0/95,68841/6001001/110,68841/6001019/110");
    // Five local rows with one error each: the reset takes the check date and leaves the error
    // counts alone.
    EXPECT_EQ(f.working().scalar("SELECT sum(NUM_ERROR) FROM LEA_FORMS_STATUS WHERE FORM_NO <> 21").toInt(), 5);
}

// County office charter block grant: main rows and their residence rows.
class ChildRows : public ::testing::Test {
protected:
    // Logs on as the county office and gives both databases the same two tables. The file carries
    // one main row with two residence rows. The working database has no main row, but one
    // residence row of the same charter (value 1) and one of another charter (value 7).
    void SetUp() override
    {
        f.logOn(2, 41, 10413, 0);
        f.createInBoth("DROP TABLE AttCsBgCoe; DROP TABLE AttCsBgCoeAda;"
                       "CREATE TABLE AttCsBgCoe (FISCAL_YEAR LONG NOT NULL, PERIOD_ID LONG NOT NULL, COUNTY_ID LONG NOT NULL,"
                       " SCHOOL_DISTRICT_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL, ADA DOUBLE, CERT_KEY LONG,"
                       " PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID));"
                       "CREATE TABLE AttCsBgCoeAda (FISCAL_YEAR LONG NOT NULL, PERIOD_ID LONG NOT NULL, COUNTY_ID LONG NOT NULL,"
                       " SCHOOL_DISTRICT_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL, RES_COUNTY_ID LONG NOT NULL,"
                       " RES_SCHOOL_DISTRICT_ID LONG NOT NULL, ADA DOUBLE, CERT_KEY LONG,"
                       " PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID,"
                       " RES_SCHOOL_DISTRICT_ID));");
        insertRow(f.file(), "AttCsBgCoe", lea(6110068, {{"ADA", 40.0}, {"CERT_KEY", 1234}}));
        for (int res : {68841, 68858})
            insertRow(f.file(), "AttCsBgCoeAda",
                   lea(6110068, {{"RES_COUNTY_ID", 41}, {"RES_SCHOOL_DISTRICT_ID", res}, {"ADA", 20.0}, {"CERT_KEY", res}}));
        ImportFixture::putStatus(f.file(), 41, 10413, 6110068, 49);
        f.putInfo("ATTCSBGCOE", 41, 10413, 6110068);
        insertRow(f.working(), "AttCsBgCoeAda",
               lea(6110068, {{"RES_COUNTY_ID", 41}, {"RES_SCHOOL_DISTRICT_ID", 68841}, {"ADA", 1.0}, {"CERT_KEY", 1}}));
        insertRow(f.working(), "AttCsBgCoeAda",
               lea(6110076, {{"RES_COUNTY_ID", 41}, {"RES_SCHOOL_DISTRICT_ID", 68841}, {"ADA", 7.0}, {"CERT_KEY", 7}}));
    }
    // Puts the key of one charter of the county office before the given columns; more must not
    // name a key column again.
    static Values lea(int school, const Values& more)
    {
        Values v{{"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 10413}, {"SCHOOL_ID", school}};
        v.insert(v.end(), more.begin(), more.end());
        return v;
    }
    ImportFixture f;
};

// No main row collides, so nothing is asked although a residence row does. Copied are the main row
// and the residence row for 68858; overwritten is the one for 68841.
TEST_F(ChildRows, FollowTheirParentWithoutAQuestionAndCount)
{
    const auto outcome = f.runImport();
    ASSERT_TRUE(outcome.accepted) << outcome.refusal.toStdString();
    EXPECT_TRUE(f.questions.isEmpty());
    EXPECT_TRUE(outcome.log.contains("Number of Records Copied = 2\r\n"));
    EXPECT_TRUE(outcome.log.contains("Number of Records Overwritten = 1\r\n"));
    // The charter's two residence rows now have 20 from the file, and the other charter's 7 is
    // untouched, so replacing child rows stays within the imported school.
    EXPECT_EQ(f.working().scalar("SELECT group_concat(ADA) FROM (SELECT ADA FROM AttCsBgCoeAda ORDER BY SCHOOL_ID, RES_SCHOOL_DISTRICT_ID)")
                  .toString(),
              "20.0,20.0,7.0");
    // The logon leaves SchoolId at 0, so a copy of the parameters gets the charter's number before
    // the key is computed; the shared ones stay unchanged.
    clsGlobalParam param = f.window;
    param.SchoolId = 6110068;
    Recordset main = clsDataAccess::read(f.working(), "SELECT * FROM AttCsBgCoe");
    const qint32 expected = CountyCharterCertKeys::getAttCsBgCoeGroupCertKey(param, main, true);
    EXPECT_EQ(f.working().scalar("SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = 49").toInt(), expected);
    // The main row and its two residence rows are counted together.
    EXPECT_EQ(f.working().scalar("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE FORM_NO = 49").toInt(), 3);
}

// Besides a group of rows, the file brings answers, a form note and contacts. Answers and the
// charter's contact replace what the working database holds under the same key; the note and the
// district's contact are new there.
TEST(ImportClosing, AnswersNotesAndContactsComeOver)
{
    ImportFixture f;
    ImportFixture::putAttSd(f.file(), 41, 68841, 0, 9);
    ImportFixture::putStatus(f.file(), 41, 68841, 0, 21);
    f.putInfo("ATT_SD", 41, 68841, 0);
    const Values answerKey{{"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 68841}, {"SCHOOL_ID", 0}, {"FISCAL_YEAR", 2003},
                           {"PERIOD_ID", 2}};
    Values answer = answerKey;
    // The apostrophe in the comment shows that text passes through the import without being broken
    // by SQL quoting.
    answer.insert(answer.end(), {{"TYPE", "DISTRICT"}, {"Qn1", 1}, {"Qn1Comments", "It's fine"}});
    insertRow(f.file(), "DarvLeaNotes", answer);
    Values old = answerKey;
    old.insert(old.end(), {{"TYPE", "DISTRICT"}, {"Qn1", 0}, {"Qn1Comments", "old"}});
    insertRow(f.working(), "DarvLeaNotes", old);
    Values note = answerKey;
    note.insert(note.end(), {{"FORM_NAME", "ATT_SD"}, {"FORM_NOTE", "Counted twice in March"}});
    insertRow(f.file(), "DARV_FORM_NOTES", note);
    for (int school : {0, 6110027}) {
        Values contact{{"county_id", 41}, {"school_district_id", 68841}, {"school_id", school}, {"FISCAL_YEAR", 2003},
                       {"PERIOD_ID", 2}, {"CONTACT", "Maren Oakes"}, {"PHONE", "(555)410-3301 * 12"}};
        insertRow(f.file(), "ImportContactInfo", contact);
    }
    insertRow(f.working(), "ImportContactInfo",
           {{"county_id", 41}, {"school_district_id", 68841}, {"school_id", 6110027}, {"FISCAL_YEAR", 2003},
            {"PERIOD_ID", 2}, {"CONTACT", "Somebody Else"}});

    ASSERT_TRUE(f.runImport().accepted);
    EXPECT_EQ(f.working().scalar("SELECT Qn1 || ' ' || Qn1Comments FROM DarvLeaNotes").toString(), "1 It's fine");
    EXPECT_EQ(f.working().scalar("SELECT FORM_NOTE FROM DARV_FORM_NOTES WHERE FORM_NAME = 'ATT_SD'").toString(),
              "Counted twice in March");
    // The text joins the contacts of the whole table: two entries mean the charter's old contact
    // was replaced, where a plain insert beside it would give three.
    EXPECT_EQ(f.working().scalar("SELECT group_concat(CONTACT) FROM ImportContactInfo").toString(),
              "Maren Oakes,Maren Oakes");
}

// Closing steps that fail (a failed statement, or one that takes the open
// transaction with it) are told and leave their tables as they were; the
// groups merged before them stay imported.
class ClosingFailure : public ::testing::TestWithParam<const char*> {};

// The trigger hits the contacts, one of the closing steps, after attendance has been merged. The
// run still counts as accepted with one group imported, but the tally's closed flag is false and
// the log gives the reason.
TEST_P(ClosingFailure, KeepsTheGroupsAndIsTold)
{
    ImportFixture f;
    ImportFixture::putAttSd(f.file(), 41, 68841, 0, 9);
    ImportFixture::putStatus(f.file(), 41, 68841, 0, 21);
    f.putInfo("ATT_SD", 41, 68841, 0);
    insertRow(f.file(), "DarvLeaNotes", {{"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 68841}, {"SCHOOL_ID", 0},
                                         {"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"TYPE", "DISTRICT"}, {"Qn1", 1}});
    insertRow(f.file(), "ImportContactInfo", {{"county_id", 41}, {"school_district_id", 68841}, {"school_id", 0},
                                              {"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"CONTACT", "Maren Oakes"}});
    f.working().executeScript(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON ImportContactInfo"
                                             " BEGIN SELECT RAISE(%1, 'disk is full'); END;")
                                  .arg(GetParam()));

    const auto outcome = f.runImport();
    ASSERT_TRUE(outcome.accepted) << outcome.refusal.toStdString();
    EXPECT_EQ(kinder(f, 0), 9.0);
    EXPECT_EQ(f.working().scalar("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE FORM_NO = 21 AND SCHOOL_ID = 0").toInt(), 1);
    EXPECT_EQ(outcome.tally.imported, 1);
    EXPECT_FALSE(outcome.tally.closed);
    EXPECT_TRUE(outcome.log.contains("Closing steps not completed: ")) << outcome.log.toStdString();
    EXPECT_TRUE(outcome.log.contains("disk is full"));
    // The file's answer row isn't refused by the trigger, yet it must not stay: the closing steps
    // are undone together when one of them fails.
    EXPECT_EQ(f.working().scalar("SELECT count(*) FROM DarvLeaNotes").toInt(), 0);
    EXPECT_TRUE(sqlite3_get_autocommit(f.working().handle()));
}

INSTANTIATE_TEST_SUITE_P(ImportRun, ClosingFailure, ::testing::Values("ABORT", "ROLLBACK"));

// Starts from a clean outcome, then sets a failed group and unfinished closing steps one at a
// time, so each is shown to be enough by itself to keep the completion line out of the report. The
// hour is 9 to check that it is written with two digits.
TEST(CertifiedImport, ReportNamesTheChosenFileAndEndsTheRunOnlyWhenNothingFailed)
{
    const QDateTime at(QDate(2004, 1, 20), QTime(9, 5, 7));
    CertifiedImport::Outcome outcome;
    outcome.tally.imported = 3;
    const QString head = "Import Date & Time: Jan-20-2004  09:05:07\r\n\r\n"
                         "Certified Data FileName: /home/u/Import/TallyrollV3_18_2_41\r\n\r\n";
    EXPECT_EQ(CertifiedImport::report("/home/u/Import/TallyrollV3_18_2_41", at, outcome),
              head + "\r\nForm Groups Imported = 3\r\nForm Groups Not Imported = 0\r\n\r\nImport Operation Completed.");
    outcome.tally.failed = 1;
    const QString failed = CertifiedImport::report("/home/u/Import/TallyrollV3_18_2_41", at, outcome);
    EXPECT_TRUE(failed.startsWith(head + "\r\nForm Groups Imported = 3\r\nForm Groups Not Imported = 1\r\n\r\n"
                                         "Import Operation Not Completed"));
    // The text for an incomplete run reads "Not Completed" and so doesn't contain the phrase
    // searched for here.
    EXPECT_FALSE(failed.contains("Import Operation Completed."));
    outcome.tally.failed = 0;
    outcome.tally.closed = false;
    EXPECT_FALSE(CertifiedImport::report("f", at, outcome).contains("Import Operation Completed."));
}

// The resets of a group's dependent forms land with its rows or not at all.
TEST(ImportRun, DependentResetsBelongToTheirGroup)
{
    ImportFixture f;
    ImportFixture::putAttSd(f.file(), 41, 68841, 0, 9);
    ImportFixture::putStatus(f.file(), 41, 68841, 0, 21);
    f.putInfo("ATT_SD", 41, 68841, 0);
    // Form 95 depends on attendance and has records, so the import wants to clear its check date;
    // the trigger refuses just that update. The attendance row and its status row must then be
    // missing too, and the group is counted as failed.
    ImportFixture::putStatus(f.working(), 41, 68841, 0, 95, {{"LAST_EDIT_CHECK_DATE", kChecked}, {"NUM_RECORD", 4}});
    f.working().executeScript("CREATE TRIGGER refuse BEFORE UPDATE ON LEA_FORMS_STATUS WHEN NEW.FORM_NO = 95"
                              " BEGIN SELECT RAISE(ABORT, 'disk is full'); END;");
    const auto outcome = f.runImport();
    ASSERT_TRUE(outcome.accepted) << outcome.refusal.toStdString();
    EXPECT_FALSE(f.working().scalar("SELECT 1 FROM ATT_SD").isValid());
    EXPECT_FALSE(f.working().scalar("SELECT 1 FROM LEA_FORMS_STATUS WHERE FORM_NO = 21").isValid());
    EXPECT_TRUE(f.working().scalar("SELECT 1 FROM LEA_FORMS_STATUS WHERE FORM_NO = 95 AND LAST_EDIT_CHECK_DATE IS NOT NULL").isValid());
    EXPECT_EQ(outcome.tally.imported, 0);
    EXPECT_EQ(outcome.tally.failed, 1);
    EXPECT_FALSE(CertifiedImport::report("f", f.runTime, outcome).contains("Import Operation Completed."));
}

} // namespace

// A district's certified form leaves one installation through the export run
// and enters another through the sealed file and the import run.
struct CarriedForm {
    const char* name;
    // Put into SQL text as it stands, so it has to be a plain table name.
    const char* table;
    int formNo;
    const char* row; // the district's one row, inserted by SQL
};

class CarriedForms : public ::testing::TestWithParam<CarriedForm> {};

// Certifies one row in a second installation, exports it with ExportRun and imports the written
// file. Row and status are then compared with the source, so a change on either side that the
// other doesn't follow shows up here.
TEST_P(CarriedForms, ExportRunThenImportRunCarryTheCertifiedRowAndItsNumber)
{
    const CarriedForm& c = GetParam();
    ImportFixture f;
    QTemporaryDir otherInstallation;
    const QString sourcePath = otherInstallation.path() + "/TKMLEA.mdb";
    TestProgram::buildDatabase(sourcePath, TestProgram::Data::Demo);
    ExportRun::Result exported;
    {
        // The block closes this connection once the export is done; the source is opened again
        // further down for the comparison. The export result lives outside because the file path
        // is needed later.
        Database source(sourcePath);
        // With the table emptied first, the inserted row is the only one, so the SELECT without a
        // condition reads exactly the group to certify and a record count of 1 is right.
        source.executeScript(QStringLiteral("DELETE FROM %1; DELETE FROM LEA_FORMS_STATUS;").arg(c.table));
        source.execute(c.row);
        Recordset rs = clsDataAccess::read(source, QStringLiteral("SELECT * FROM %1").arg(c.table));
        CertKeys::SetCertKeysInRs(c.table, rs, false);
        clsDataAccess::writeBack(source, rs);
        const qint32 number = CertKeys::GetGroupCertKey(rs, CertKeys::GetSortOrder(gGlobal(), c.table));
        ImportFixture::putStatus(source, 41, 68841, 0, c.formNo,
                                 {{"CERTIFICATE_NUMBER", number}, {"NUM_RECORD", 1}, {"NUM_ERROR", 0}, {"NUM_WARNING", 0},
                                  {"LAST_EDIT_CHECK_DATE", kChecked}, {"LAST_MODIFIED_DATE", kChecked},
                                  {"PY_FORMS_CORRECTED", "No"}});
        ExportRequest request;
        request.formNos = {c.formNo};
        request.programType = 3;
        request.leas = {SelectedLea{68841, 0, "Fennick Elementary", {}, 41, "No", 3, "4101", "41"}};
        // The folder is created before the run, and its path ends in a slash.
        const QString folder = otherInstallation.path() + "/Export/";
        QDir().mkpath(folder);
        // The export is dated one day after the edit check, 2004-01-13 08:00, and so lies between
        // the check and the import run. The string "pw" must be the same one that ImportFileCopy
        // gets below.
        const ExportContext context{f.window, gGlobal(), false, sourcePath, folder, "pw", kChecked.addDays(1)};
        exported = ExportRun(source, request, context).run();
    }
    ASSERT_EQ(exported.outcome, ExportRun::Outcome::Exported) << exported.message.toStdString();

    // The fixture empties ATT_SD but not Rocplocal, so the form's table is cleared here; a
    // leftover row would make the two dumps differ.
    f.working().execute(QStringLiteral("DELETE FROM %1").arg(c.table));
    ImportFileCopy file(exported.filePath, "pw");
    // Called directly because the rows come from the exported file, not from the fixture's own
    // file database.
    const auto outcome = CertifiedImport::importDatabase(file.db(), f.working(), gGlobal(), f.window, false, f.runTime,
                                                         [](const QString&) { return int(ImportRun::Yes); });
    ASSERT_TRUE(outcome.accepted) << outcome.refusal.toStdString();
    Database source(sourcePath);
    EXPECT_EQ(ImportFixture::dump(f.working(), c.table), ImportFixture::dump(source, c.table));
    const QString status = "SELECT CERTIFICATE_NUMBER || '|' || NUM_RECORD || '|' || NUM_ERROR FROM LEA_FORMS_STATUS"
                           " WHERE SCHOOL_DISTRICT_ID = 68841 AND FORM_NO = ?";
    EXPECT_EQ(f.working().scalar(status, {c.formNo}), source.scalar(status, {c.formNo}));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, CarriedForms,
    ::testing::Values(
        CarriedForm{"DistrictAttendance", "ATT_SD", 21,
                    "INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                    " ELEM_REGSCHL_KINDER) VALUES (2003, 2, 41, 68841, 0, 7.25)"},
        CarriedForm{"RocpLocalRevenue", "Rocplocal", 93,
                    "INSERT INTO Rocplocal (ROP, SCHOOL_DISTRICT_ID, ROPNAME, COUNTY_ID, ROP_DISTRICT, ROPDISTNAME,"
                    " FISCAL_YEAR, PERIOD_ID, SCHOOL_ID) VALUES (41771, 68841, 'Marrow Regional Occupational Program',"
                    " 41, 41771, 'Marrow Regional Occupational Program', 2003, 2, 0)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Class-size rows of one district that the working database does not hold
// yet: the import knows them from what it wrote, and their certificate number
// and record count are those the entry screens compute over the rows read back.
struct ClassRow {
    int school;
    const char* grade;
    int fullPeriod;
    // A variant, so that a case can leave the record key NULL instead of giving it a number.
    QVariant certKey;
};

struct WrittenRowsCase {
    const char* name;
    std::vector<ClassRow> rows;
    // Rows expected in the table afterwards, fewer than the file holds when two of its rows end up
    // as one.
    int stored;
};

class WrittenRowsCertificate : public ::testing::TestWithParam<WrittenRowsCase> {};

// The working class-size table is empty, so the rows are written without a question. The stored
// number and count are then compared with a fresh computation over the table, which catches a
// number taken from the file's rows or in the file's order.
TEST_P(WrittenRowsCertificate, IsTheNumberOverTheRowsReadBack)
{
    ImportFixture f;
    for (const ClassRow& r : GetParam().rows)
        insertRow(f.file(), "BRL_SD_CSP_NEW",
                  {{"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 68841}, {"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2},
                   {"SCHOOL_ID", r.school}, {"GRADE", r.grade}, {"FULL_PERIOD", r.fullPeriod},
                   {"AVG_CLASS_ENROLL_SIZE", 25}, {"NO_CLASSES_SIZE", 2}, {"FRACTION_IN_SESSION", 1.0},
                   {"CERT_KEY", r.certKey}});
    ImportFixture::putStatus(f.file(), 41, 68841, 0, 24);
    f.putInfo("BRL_SD_CSP_NEW", 41, 68841, 0);
    const auto outcome = f.runImport();
    ASSERT_TRUE(outcome.accepted) << outcome.refusal.toStdString();

    // Read without ORDER BY; the sort order is handed to GetGroupCertKey separately, so the order
    // of reading isn't meant to matter.
    Recordset rows = clsDataAccess::read(f.working(), "SELECT * FROM BRL_SD_CSP_NEW WHERE SCHOOL_DISTRICT_ID = 68841");
    // The record count is checked first, as the comparisons below would mean little over the wrong
    // set of rows.
    ASSERT_EQ(rows.RecordCount(), GetParam().stored);
    const auto status = [&](const char* column) {
        return f.working().scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FORM_NO = 24").arg(column));
    };
    EXPECT_EQ(status("NUM_RECORD").toInt(), GetParam().stored);
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toInt(),
              CertKeys::GetGroupCertKey(rows, CertKeys::GetSortOrder(gGlobal(), "BRL_SD_CSP_NEW")));
}

// Two rows of school 6001001 with grade "k" that differ in FULL_PERIOD stay apart, so four file
// rows give 4. Its two "F" rows end up as one despite the same difference, so with the "K" row
// three file rows give 2, and the number has to leave out the key of the row that was written
// over.
INSTANTIATE_TEST_SUITE_P(
    ImportRun, WrittenRowsCertificate,
    ::testing::Values(
        WrittenRowsCase{"OneRow", {{6001001, "K", 1, 11}}, 1},
        // File order is not key order, and grades sort without regard to case.
        WrittenRowsCase{"KeyOrderIgnoresCase",
                        {{6001001, "O", 0, 21}, {6001019, "O", 1, 31}, {6001001, "k", 1, 22}, {6001001, "k", 0, 23}},
                        4},
        WrittenRowsCase{"EmptyRecordKey", {{6001019, "K", 1, QVariant()}, {6001001, "K", 1, 12}}, 2},
        // The grades 4-8 totals row is one per school: the second is written over the first.
        WrittenRowsCase{"TotalsRowWrittenTwice", {{6001001, "F", 0, 41}, {6001001, "F", 1, 42}, {6001001, "K", 1, 43}},
                        2}),
    [](const auto& info) { return std::string(info.param.name); });
