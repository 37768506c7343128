/*
 * Runs certified exports against a prepared working database and checks the report, the sealed
 * file, the marks left in the working database and the clean-up. SetUp creates status rows that
 * pass or fail for different reasons; a test then picks a user with countyOffice or
 * fennickDistrict, fills request and calls exportNow. openExport turns the sealed result into a
 * plain database, so its rows can be compared with those of the working one. A few tests call the
 * file name, the pair check or the work copy directly.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "exchange/ExportCheck.h"
#include "exchange/ExportCopy.h"
#include "exchange/ExportFileName.h"
#include "exchange/ExportRun.h"
#include "exchange/SealedFile.h"
#include "platform/RunTag.h"
#include "platform/SyncedFile.h"
#include "platform/WorkFolder.h"
#include "support/EndedRun.h"
#include "support/TestProgram.h"

#include <QDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <sqlite3.h>

// Google Test finds PrintTo through the namespace of the argument's type, so it has to stand where
// QString is declared, also when Qt is built inside a namespace of its own.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// A fixed time lets file names, report heads and stamps be compared as exact text.
const QDateTime kRunTime(QDate(2004, 1, 15), QTime(14, 5, 9));

// School 0 and LEA type 3 make the entry a district; charter below differs by a school id and type
// 4.
SelectedLea district(int id, const QString& name, const QString& corrected = "No")
{
    return SelectedLea{id, 0, name, {}, 41, corrected, 3, "4101", "41"};
}

SelectedLea charter(int districtId, int schoolId, const QString& name)
{
    return SelectedLea{districtId, schoolId, {}, name, 41, "No", 4, "4101", "41"};
}

// A working database with certified and uncertified status rows of the district
// attendance form and of a second entry table the test adds as form 901.
class ExportRunTest : public ::testing::Test {
protected:
    TestProgram program;
    clsGlobalParam gp;     // the export window's parameter object
    clsGlobalParam global; // the logged-on user
    ExportRequest request;

    void SetUp() override
    {
        Database& db = program.db();
        // Certificate numbers equal to the district id make rows easy to recognise in the file.
        // For form 901 the status rows differ on purpose: 68841 is checked and unchanged, 69005
        // was changed a day after its check, and 68858 has no record count. District 68858 has two
        // errors on form 21. The rows of 2002, of period 1 and of county 36 are there to be left
        // out.
        db.executeScript(R"(
            CREATE TABLE TEST_FORM (FISCAL_YEAR LONG NOT NULL, PERIOD_ID LONG NOT NULL, COUNTY_ID LONG NOT NULL,
                SCHOOL_DISTRICT_ID LONG NOT NULL, SCHOOL_ID LONG NOT NULL, AMOUNT DOUBLE,
                PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID));
            INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, CATEGORY, SCHD, COE, CHARTER,
                REPORTING_PERIOD, PROGRAM_TYPE) VALUES (901, 'TEST_FORM', 'Test Form', 'A', 'Y', 'N', 'N', 'P-2', 3);
            INSERT INTO TEST_FORM VALUES (2003, 2, 41, 68841, 0, 1.5), (2003, 2, 41, 69005, 0, 2.5),
                (2003, 2, 41, 68858, 0, 3.5), (2002, 2, 41, 68841, 0, 4.5), (2003, 1, 41, 68841, 0, 5.5);
            INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) VALUES
                (2003, 2, 41, 68858, 0), (2003, 1, 41, 68841, 0);
            UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = SCHOOL_DISTRICT_ID;
            INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
                NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, CERTIFICATE_NUMBER) VALUES
                (2003, 2, 41, 68858, 0, 21, 1, 2, 0, '2003-02-14 10:12:00', '2003-02-14 10:12:00', 5),
                (2003, 2, 41, 68841, 0, 901, 1, 0, 0, '2003-02-14 10:12:00', '2003-02-14 10:12:00', 7),
                (2003, 2, 41, 69005, 0, 901, 1, 0, 0, '2003-02-14 10:12:00', '2003-02-15 10:12:00', 8),
                (2003, 2, 41, 68858, 0, 901, NULL, NULL, NULL, NULL, NULL, NULL);
            DELETE FROM DarvLeaNotes;
            DELETE FROM EXPORT_FILE_INFO;
            UPDATE LEA_FORMS_STATUS SET LAST_EXPORT_DATE = NULL, LAST_IMPORT_DATE = NULL;
            INSERT INTO DarvLeaNotes (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, TYPE, Qn1) VALUES
                (41, 68841, 2003, 2, 0, 'DISTRICT', 1), (41, 69005, 2003, 2, 0, 'DISTRICT', 0),
                (41, 68841, 2002, 2, 0, 'DISTRICT', 0), (36, 73742, 2003, 2, 0, 'DISTRICT', 0);
            INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 68841, 0, 'ATT_SD', 'note kept'),
                (2003, 2, 41, 68858, 0, 'ATT_SD', 'not exported'), (2003, 2, 41, 68841, 0, 'GATE', 'other form');
        )");
        gp.ReportYear = global.ReportYear = 2003;
        gp.ReportPeriod = global.ReportPeriod = 2;
        // The apostrophe would break any statement that pasted the name in unquoted.
        global.Username = "Dana O'Whitcomb";
        global.UserPhone = "5554102200";
        global.UserEMail = "dana@example.org";
    }

    // A county office user has a county but no district of its own in global; 10413 in gp is the
    // id under which the contact row of the file is written.
    void countyOffice()
    {
        gp.LogonUserGroup = global.LogonUserGroup = global.UserGroup = 2;
        gp.CountyID = global.CountyID = 41;
        gp.DistrictID = 10413;
        gp.DistrictName = "Marrow County Office of Education";
    }

    // Here the district is set in both objects, which limits the export to the pairs of 68841 and
    // its charters.
    void fennickDistrict()
    {
        gp.LogonUserGroup = global.LogonUserGroup = global.UserGroup = 3;
        gp.CountyID = global.CountyID = 41;
        gp.DistrictID = global.DistrictID = 68841;
        gp.DistrictName = "Fennick Elementary";
    }

    // Built anew on each call, so changes a test has made to gp or global reach the next run. The
    // password is the one openExport uses.
    ExportContext context() const
    {
        return ExportContext{gp, global, false, program.databaseFile(), program.folder() + "/Export/", "pw", kRunTime};
    }

    ExportRun::Result exportNow()
    {
        const ExportContext c = context();
        return ExportRun(program.db(), request, c).run();
    }

    // Hidden files are included so that a part file left behind shows up as an extra entry.
    QStringList exportFolder() const
    {
        return QDir(program.folder() + "/Export").entryList(QDir::Files | QDir::Hidden);
    }

    // Opens the sealed file into a plain database beside it.
    std::unique_ptr<Database> openExport(const QString& path)
    {
        // The plain copy has one fixed name, so a copy from an earlier call is removed first.
        const QString plain = program.folder() + "/opened.db";
        QFile::remove(plain);
        openSealedFile(path, plain, "pw");
        return std::make_unique<Database>(plain);
    }

    // Reads the first result column as text whatever its type, so the amount 1.5 compares as
    // "1.5". Rows come in the order of the query, and ids joined with ':' sort as text.
    static QStringList column(Database& db, const QString& sql)
    {
        QStringList values;
        Statement st(db, sql);
        while (st.step())
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.handle(), 0)));
        return values;
    }

    // Asks the working database, in contrast to column, which the tests use on the exported file
    // or the work copy.
    QVariant workingValue(const QString& sql) { return program.db().scalar(sql); }
};

TEST(ExportFileNameTest, NameFollowsUserGroupPeriodAndCorrections)
{
    struct Case {
        bool selpa;
        int period;
        bool corrected;
        int group;
        int county, district, school;
        const char* expected;
    };
    // The cases show how the name grows: group 2 gives the county alone, group 3 adds the
    // district, and groups 4 and 5 add the school number as well. County 5 is padded to "05", a
    // corrected export puts "C" after the period, and a SELPA export puts "SELPA" before it.
    const Case cases[] = {
        {false, 2, false, 2, 19, 1019, 0, "TallyrollV3_18_2_19_Jan_15_2004_14_05_09"},
        {false, 2, true, 3, 19, 64857, 0, "TallyrollV3_18_2C_19_64857_Jan_15_2004_14_05_09"},
        {false, 3, false, 4, 5, 1234, 6110001, "TallyrollV3_18_3_05_1234_6110001_Jan_15_2004_14_05_09"},
        {true, 1, false, 5, 41, 69005, 4101, "TallyrollV3_18SELPA_1_41_69005_Jan_15_2004_14_05_09"},
        {false, 2, false, 7, 41, 10413, 0, "TallyrollV3_18_2_41_Jan_15_2004_14_05_09"},
    };
    for (const Case& c : cases) {
        ExportFileName name{c.selpa, c.period, c.corrected, c.group, c.county, c.district, c.school, kRunTime};
        EXPECT_EQ(name.text(), QString::fromLatin1(c.expected));
    }
}

TEST_F(ExportRunTest, CheckWritesOneLinePerTestedPairAndExportsTheCertifiedOnes)
{
    countyOffice();
    request.formNos = {21, 901};
    request.notAll = true;
    request.programType = 3;
    request.leas = {district(68841, "Fennick"), district(69005, "Tamsin"), district(68858, "Harlow"),
                    district(68932, "Sedgeport"), district(73742, "Orrin Lake")};
    request.leas[4].countyId = 36; // another county's district is passed over
    const ExportRun::Result result = exportNow();
    ASSERT_EQ(result.outcome, ExportRun::Outcome::Exported) << result.message.toStdString();
    const QString name = "TallyrollV3_18_2_41_Jan_15_2004_14_05_09";
    EXPECT_EQ(result.filePath, program.folder() + "/Export/" + name);
    EXPECT_EQ(exportFolder(), QStringList{name});
    // Pairs are reported form by form and, within a form, in the order of request.leas. On form
    // 21, 68858 fails for its two errors. On form 901, 69005 fails because it was changed after
    // its check, while 68858 has an empty status row and 68932 has none, which read the same.
    // District 73742 gets no line at all.
    EXPECT_EQ(result.report,
              "Export Date & Time: Jan-15-2004  14:05:09\r\n\r\n"
              "Certified Data FileName: " + result.filePath + "\r\n\r\n"
              "Export Group: School District ADA\r\n"
              "\t\tLEA: 68841\t\t-- Number of Records Exported = 1\r\n"
              "\t\tLEA: 69005\t\t-- Number of Records Exported = 1\r\n"
              "\t\tLEA: 68858\t\t-- Export Failed due to Error(s) in Edit Check.\r\n"
              "\t\tLEA: 68932\t\t-- Number of Records Exported = 1\r\n"
              "\r\n\r\nExport Group: Test Form\r\n"
              "\t\tLEA: 68841\t\t-- Number of Records Exported = 1\r\n"
              "\t\tLEA: 69005\t\t-- Export Failed: the form has not been checked (Check/Save first).\r\n"
              "\t\tLEA: 68858\t\t-- No Records to Export.\r\n"
              "\t\tLEA: 68932\t\t-- No Records to Export.\r\n");

    // Marks in the working database, written after the file exists.
    EXPECT_EQ(workingValue("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE LAST_EXPORT_DATE = '2004-01-15 14:05:09'"), 4);
    // One log row for each exported pair: form 21 for 68841, 69005 and 68932, and form 901 for
    // 68841.
    EXPECT_EQ(workingValue("SELECT COUNT(*) FROM EXPORT_FILE_INFO"), 4);
    EXPECT_EQ(workingValue("SELECT PHONE FROM EXPORT_FILE_INFO LIMIT 1"), "(555)410-2200 * ");
    // The fax must be stored as an empty string: joined with || in SQLite, a null would make the
    // whole value null.
    EXPECT_EQ(workingValue("SELECT FAX || '|' || CONTACT FROM EXPORT_FILE_INFO LIMIT 1"), "|Dana O'Whitcomb");
}

// A form with rows and no error that never had an edit check is told to be
// checked; a form with errors keeps the edit-check failure.
TEST_F(ExportRunTest, AFormNeverCheckedIsToldToBeCheckedFirst)
{
    countyOffice();
    // One record, no errors and a certificate number leave the absent LAST_EDIT_CHECK_DATE as the
    // one thing that can stop this row.
    program.db().execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                         " FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_MODIFIED_DATE, CERTIFICATE_NUMBER) VALUES"
                         " (2003, 2, 41, 68932, 0, 901, 1, 0, 0, '2003-02-14 10:12:00', 9)");
    request.formNos = {21, 901};
    request.notAll = true;
    request.programType = 3;
    request.leas = {district(68858, "Harlow"), district(68932, "Sedgeport")};
    const ExportRun::Result result = exportNow();
    ASSERT_EQ(result.outcome, ExportRun::Outcome::Exported) << result.message.toStdString();
    EXPECT_TRUE(result.report.endsWith("Export Group: School District ADA\r\n"
                                       "\t\tLEA: 68858\t\t-- Export Failed due to Error(s) in Edit Check.\r\n"
                                       "\t\tLEA: 68932\t\t-- Number of Records Exported = 1\r\n"
                                       "\r\n\r\nExport Group: Test Form\r\n"
                                       "\t\tLEA: 68858\t\t-- No Records to Export.\r\n"
                                       "\t\tLEA: 68932\t\t-- Export Failed: the form has not been checked (Check/Save first).\r\n"))
        << result.report.toStdString();
}

// The same charter appears with its school id under a type 3 program and with 4101 under a type 5
// program. A district has no suffix and gets a second tab in its place, which keeps the messages
// in line.
TEST_F(ExportRunTest, ReportLineSuffixes)
{
    const ExportProgram selpaProgram{"Infant Funding", 102, "INFANTFUNDING", 5};
    const ExportProgram districtProgram{"School District ADA", 21, "ATT_SD", 3};
    SelectedLea school = charter(68841, 6110027, "Fennick Discovery Charter");
    EXPECT_EQ(ExportCheck::reportLine(districtProgram, school, "-- m"), "\t\tLEA: 68841-6110027\t-- m\r\n");
    EXPECT_EQ(ExportCheck::reportLine(selpaProgram, school, "-- m"), "\t\tLEA: 68841-4101\t-- m\r\n");
    EXPECT_EQ(ExportCheck::reportLine(districtProgram, district(68841, "F"), "-- m"), "\t\tLEA: 68841\t\t-- m\r\n");
}

TEST_F(ExportRunTest, EligibilityOfPairs)
{
    countyOffice();
    const ExportContext c = context();
    ExportCheck check(request, c);
    const ExportProgram coeProgram{"County Office ADA", 26, "ATTCOE", 2};
    const ExportProgram districtProgram{"School District ADA", 21, "ATT_SD", 3};
    const ExportProgram rocp{"ROC/P", 95, "ROCPSCHOOL", 3};
    // The district helper gives type 3, so the type is changed to make this entry a county office.
    SelectedLea coe = district(10413, "COE");
    coe.leaType = 2;
    EXPECT_FALSE(check.eligible(coeProgram, district(68841, "F")));  // a district with a county-office program
    EXPECT_TRUE(check.eligible(districtProgram, district(68841, "F")));
    EXPECT_FALSE(check.eligible({"District ADA", 21, "ATT_SD", 3}, coe)); // form 21 is no shared form
    // The program is of type 3 and the LEA of type 2, yet the pair passes because form 95 is
    // shared between them, unlike form 21 above.
    EXPECT_TRUE(check.eligible(rocp, coe));
    // Set after check was built, yet it changes the answer: check reads the caller's request, so
    // later changes to it count and it must outlive the check.
    request.invalidSharedProgram = [](int formNo, int leaType) { return formNo == 95 && leaType == 2; };
    EXPECT_FALSE(check.eligible(rocp, coe));
}

TEST_F(ExportRunTest, CountyOfficeFileHoldsTheExportedLeasOnly)
{
    countyOffice();
    request.formNos = {21, 901};
    request.notAll = true;
    request.programType = 3;
    request.leas = {district(68841, "Fennick"), district(69005, "Tamsin")};
    const ExportRun::Result result = exportNow();
    ASSERT_EQ(result.outcome, ExportRun::Outcome::Exported) << result.message.toStdString();
    auto file = openExport(result.filePath);
    Database& db = *file;
    // Tables that serve the export as reference, such as the LEA and form lists, must not go out
    // with the data.
    EXPECT_EQ(db.tableNames().contains("TKM_LEAS"), false);
    EXPECT_EQ(db.tableNames().contains("VKW_DARV_FORMS"), false);
    EXPECT_EQ(db.tableNames().contains("taxcoe"), false);
    EXPECT_EQ(db.tableNames().contains("CONTACTS"), false);
    // Four pairs were asked for and three are here: 69005 failed on form 901, so its status row
    // stays behind.
    EXPECT_EQ(column(db, "SELECT FORM_NO || ':' || SCHOOL_DISTRICT_ID FROM LEA_FORMS_STATUS ORDER BY 1"),
              (QStringList{"21:68841", "21:69005", "901:68841"}));
    EXPECT_EQ(column(db, "SELECT FORM_GROUP_NAME || ':' || SCHOOL_DISTRICT_ID || ':' || CERTIFICATE "
                         "FROM EXPORT_FILE_INFO ORDER BY 1"),
              (QStringList{"ATT_SD:68841:68841", "ATT_SD:69005:69005", "TEST_FORM:68841:7"}));
    EXPECT_EQ(column(db, "SELECT SCHOOL_DISTRICT_ID FROM ATT_SD ORDER BY 1"), (QStringList{"68841", "69005"}));
    // The amount 2.5 belongs to 69005, whose form 901 was not exported. The other amounts are of
    // another LEA, year or period.
    EXPECT_EQ(column(db, "SELECT AMOUNT FROM TEST_FORM"), QStringList{"1.5"});
    // A note goes out only with its own exported form: the GATE note belongs to a form not
    // requested, and the other to a district not in the request.
    EXPECT_EQ(column(db, "SELECT FORM_NOTE FROM DARV_FORM_NOTES"), QStringList{"note kept"});
    EXPECT_EQ(column(db, "SELECT SCHOOL_DISTRICT_ID FROM DarvLeaNotes ORDER BY 1"), (QStringList{"68841", "69005"}));
    EXPECT_EQ(column(db, "SELECT SCHOOL_DISTRICT_ID || ':' || CONTACT || ':' || CERTIFIED_DATE FROM ImportContactInfo"),
              QStringList{"10413:Dana O'Whitcomb:2004-01-15 14:05:09"});
    EXPECT_TRUE(column(db, "SELECT name FROM sqlite_master WHERE type = 'view'").isEmpty());
}

// Calls the filling step by itself, before anything is pruned to the exported pairs, so the copy
// holds more than a finished file would.
TEST_F(ExportRunTest, WorkCopyHoldsTheKeptTablesWithTheirRowsOfThePeriodAndTheCounties)
{
    countyOffice();
    program.db().execute("INSERT INTO TEST_FORM VALUES (2003, 2, 36, 73742, 0, 6.5)");
    request.formNos = {901};
    request.leas = {district(68841, "Fennick")};
    QTemporaryDir dir;
    Database copy = Database::create(dir.filePath("copy.db"));
    ExportCopy::fill(copy, program.databaseFile(), request, context());
    // The amounts 2.5 and 3.5 are still here although just 68841 was requested. Those of county 36
    // (6.5), of 2002 (4.5) and of period 1 (5.5) are left out already at this step.
    EXPECT_EQ(column(copy, "SELECT AMOUNT FROM TEST_FORM ORDER BY 1"), (QStringList{"1.5", "2.5", "3.5"}));
    EXPECT_EQ(column(copy, "SELECT DISTINCT FORM_NO || ':' || FISCAL_YEAR || ':' || PERIOD_ID || ':' || COUNTY_ID "
                           "FROM LEA_FORMS_STATUS"),
              QStringList{"901:2003:2:41"});
    EXPECT_EQ(column(copy, "SELECT DISTINCT COUNTY_ID FROM TKM_LEAS"), QStringList{"41"});
    // Notes of another county's districts may go out with a county office's file.
    EXPECT_EQ(column(copy, "SELECT SCHOOL_DISTRICT_ID FROM DarvLeaNotes ORDER BY 1"),
              (QStringList{"68841", "69005", "73742"}));
    EXPECT_EQ(copy.scalar("SELECT COUNT(*) FROM EXPORT_FILE_INFO").toInt(), 0);
    // Form 21 is not in this request, so its entry table is not copied.
    EXPECT_FALSE(copy.tableNames().contains("ATT_SD", Qt::CaseInsensitive));
    EXPECT_FALSE(copy.tableNames().contains("CONTACTS", Qt::CaseInsensitive));
    // The index on the LEA table comes along with it, while views stay out.
    EXPECT_EQ(column(copy, "SELECT type || ':' || name FROM sqlite_master WHERE name IN ('TKM_LEAS_TYPE', 'Program') "
                           "OR type = 'view'"),
              QStringList{"index:TKM_LEAS_TYPE"});
}

TEST_F(ExportRunTest, DistrictFileHoldsItsOwnRowsAndRekeysTheChartersItFills)
{
    fennickDistrict();
    // Gives two charters of the district certified rows of form 50, stored under 68841 like the
    // district's own rows.
    program.db().executeScript(R"(
        UPDATE TKM_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = -1 WHERE SCHOOL_ID = 6110027;
        INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
            NUM_RECORD, NUM_ERROR, LAST_EDIT_CHECK_DATE, LAST_MODIFIED_DATE, CERTIFICATE_NUMBER) VALUES
            (2003, 2, 41, 68841, 6110027, 50, 3, 0, '2003-02-14', '2003-02-14', 11),
            (2003, 2, 41, 68841, 6110035, 50, 3, 0, '2003-02-14', '2003-02-14', 12);
    )");
    request.formNos = {21, 901, 50};
    request.notAll = true;
    request.leas = {district(68841, "Fennick"), district(69005, "Tamsin"),
                    charter(68841, 6110027, "Fennick Discovery Charter"),
                    charter(68841, 6110035, "Lantern Home Study Charter")};
    const ExportRun::Result result = exportNow();
    ASSERT_EQ(result.outcome, ExportRun::Outcome::Exported) << result.message.toStdString();
    EXPECT_TRUE(result.filePath.endsWith("TallyrollV3_18_2_41_68841_Jan_15_2004_14_05_09"));
    EXPECT_FALSE(result.report.contains("LEA: 69005")); // another district's pair is not tested
    auto file = openExport(result.filePath);
    Database& db = *file;
    // In the file both charters stand under 10413 in place of 68841, in the status rows and the
    // log rows alike. The district's own forms 21 and 901 keep their key.
    EXPECT_EQ(column(db, "SELECT FORM_NO || ':' || SCHOOL_DISTRICT_ID || ':' || SCHOOL_ID FROM LEA_FORMS_STATUS "
                         "ORDER BY 1"),
              (QStringList{"21:68841:0", "50:10413:6110027", "50:10413:6110035", "901:68841:0"}));
    EXPECT_EQ(column(db, "SELECT SCHOOL_DISTRICT_ID || ':' || SCHOOL_ID FROM EXPORT_FILE_INFO "
                         "WHERE FORM_GROUP_NAME = 'CS_BA' ORDER BY 1"),
              (QStringList{"10413:6110027", "10413:6110035"}));
    EXPECT_EQ(column(db, "SELECT SCHOOL_DISTRICT_ID FROM ATT_SD"), QStringList{"68841"});
    EXPECT_EQ(column(db, "SELECT SCHOOL_DISTRICT_ID FROM DarvLeaNotes"), QStringList{"68841"});
    EXPECT_EQ(column(db, "SELECT SCHOOL_DISTRICT_ID || ':' || SCHOOL_ID FROM ImportContactInfo"),
              QStringList{"68841:0"});
    // The working database keeps the charters under the district.
    EXPECT_EQ(workingValue("SELECT COUNT(*) FROM EXPORT_FILE_INFO WHERE FORM_GROUP_NAME = 'CS_BA' "
                           "AND SCHOOL_DISTRICT_ID = 68841"),
              2);
}

TEST_F(ExportRunTest, FailedPhaseLeavesNoFileAndNoMarks)
{
    countyOffice();
    request.formNos = {21};
    request.notAll = true;
    request.programType = 3;
    request.leas = {district(68841, "Fennick")};
    struct Case {
        const char* name;
        const char* script;
        const char* undo;
    };
    // The two faults hit different phases. The trigger refuses the stamp on the status rows, which
    // is set late, when the sealed file has been made. The replaced ATT_SD lacks the county and
    // district columns, so the work copy cannot be cut down to the exported LEAs. Both must end in
    // the same state: no file, no stamp and no log row.
    const Case cases[] = {
        {"marks refused", "CREATE TRIGGER refuse BEFORE UPDATE ON LEA_FORMS_STATUS BEGIN SELECT RAISE(ABORT, 'no'); END;",
         "DROP TRIGGER refuse;"},
        {"entry table that cannot be pruned",
         "ALTER TABLE ATT_SD RENAME TO ATT_SD_KEEP; CREATE TABLE ATT_SD (FISCAL_YEAR LONG, PERIOD_ID LONG);",
         "DROP TABLE ATT_SD; ALTER TABLE ATT_SD_KEEP RENAME TO ATT_SD;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The undo at the end of the loop body takes this back, so the next case and the final
        // export meet an intact database.
        program.db().executeScript(c.script);
        const ExportRun::Result result = exportNow();
        EXPECT_EQ(result.outcome, ExportRun::Outcome::Failed);
        EXPECT_TRUE(result.message.startsWith("The export failed and no file was written")) << result.message.toStdString();
        EXPECT_TRUE(exportFolder().isEmpty()) << exportFolder().join(",").toStdString();
        EXPECT_EQ(workingValue("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE LAST_EXPORT_DATE IS NOT NULL"), 0);
        EXPECT_EQ(workingValue("SELECT COUNT(*) FROM EXPORT_FILE_INFO"), 0);
        program.db().executeScript(c.undo);
    }
    // The same export goes through once the fault is gone.
    EXPECT_EQ(exportNow().outcome, ExportRun::Outcome::Exported);
}

TEST_F(ExportRunTest, NothingCertifiedGivesReportWithoutFile)
{
    countyOffice();
    request.formNos = {901};
    // One form was changed after its check and the other has no records, so no pair is left to
    // export.
    request.leas = {district(69005, "Tamsin"), district(68858, "Harlow")};
    const ExportRun::Result result = exportNow();
    EXPECT_EQ(result.outcome, ExportRun::Outcome::NothingExported);
    // Without a file the report has no "Certified Data FileName" line and closes with a sentence
    // that says so.
    EXPECT_EQ(result.report, "Export Date & Time: Jan-15-2004  14:05:09\r\n\r\n"
                             "Export Group: Test Form\r\n"
                             "\t\tLEA: 69005\t\t-- Export Failed: the form has not been checked (Check/Save first).\r\n"
                             "\t\tLEA: 68858\t\t-- No Records to Export.\r\n"
                             "\r\nNo records were exported and no file was written.");
    EXPECT_TRUE(exportFolder().isEmpty());
    EXPECT_EQ(workingValue("SELECT COUNT(*) FROM EXPORT_FILE_INFO"), 0);
}

// A form that stands as certified without a certificate number does not go
// out: the log says so, and only what reached the file is counted and stamped.
TEST_F(ExportRunTest, LogCountsOnlyWhatReachedTheFile)
{
    countyOffice();
    request.formNos = {21};
    request.programType = 3;
    request.leas = {district(68841, "Fennick"), district(69005, "Tamsin")};
    // Apart from the number these rows pass the check, so the pairs fail on the number and not in
    // the edit check.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = NULL WHERE FORM_NO = 21");
    const QString noNumber = "-- Not Exported: the form has no certificate number.\r\n";
    ExportRun::Result result = exportNow();
    EXPECT_EQ(result.outcome, ExportRun::Outcome::NothingExported);
    EXPECT_TRUE(result.report.contains("\t\tLEA: 68841\t\t" + noNumber)) << result.report.toStdString();
    EXPECT_FALSE(result.report.contains("Records Exported"));
    EXPECT_TRUE(result.report.endsWith("\r\nNo records were exported and no file was written."));
    EXPECT_TRUE(exportFolder().isEmpty());
    EXPECT_EQ(workingValue("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE LAST_EXPORT_DATE IS NOT NULL"), 0);

    // With one number put back, the same request gives a mixed result: 68841 goes out and 69005 is
    // still refused.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = 5 WHERE FORM_NO = 21 AND "
                         "SCHOOL_DISTRICT_ID = 68841");
    result = exportNow();
    ASSERT_EQ(result.outcome, ExportRun::Outcome::Exported) << result.message.toStdString();
    EXPECT_TRUE(result.report.contains("Certified Data FileName: " + result.filePath + "\r\n"));
    EXPECT_TRUE(result.report.contains("\t\tLEA: 68841\t\t-- Number of Records Exported = "));
    EXPECT_TRUE(result.report.contains("\t\tLEA: 69005\t\t" + noNumber));
    // The list holds exactly one pair, which shows that the LEA left out was not stamped either.
    EXPECT_EQ(workingValue("SELECT group_concat(SCHOOL_DISTRICT_ID || ':' || FORM_NO) FROM LEA_FORMS_STATUS "
                           "WHERE LAST_EXPORT_DATE IS NOT NULL"),
              "68841:21");
}

// A write that fails on its last flush, or a copy that fails, is told with
// its own cause; no file, work file or mark is left.
TEST_F(ExportRunTest, FailedWriteOrCopyNamesItsCauseAndLeavesNothing)
{
    countyOffice();
    request.formNos = {21};
    request.leas = {district(68841, "Fennick")};
    // Makes the last flush report a full disk. The hook is static, so it is cleared straight after
    // the run, before any check can end the test and leave it set for others.
    SyncedFile::lastFlushFault = [] { return ENOSPC; };
    ExportRun::Result result = exportNow();
    SyncedFile::lastFlushFault = {};
    EXPECT_EQ(result.outcome, ExportRun::Outcome::Failed);
    EXPECT_TRUE(result.message.contains("No space left on device")) << result.message.toStdString();
    EXPECT_TRUE(exportFolder().isEmpty()) << exportFolder().join(",").toStdString();
    EXPECT_EQ(workingValue("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE LAST_EXPORT_DATE IS NOT NULL"), 0);
    // Looks just for folders with this process's own tag, since other runs may have theirs under
    // the same root.
    EXPECT_TRUE(QDir(WorkFolder::root()).entryList({"export" + RunTag::own()}, QDir::Dirs).isEmpty());

    // The second failure comes from the copy: registeredFile points to 4096 bytes of 'x', which
    // SQLite refuses to read as a database. The working database itself stays intact, so the
    // message must come from the file that is copied.
    ExportContext c = context();
    c.registeredFile = program.folder() + "/not-a-database.mdb";
    QFile garbage(c.registeredFile);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write(QByteArray(4096, 'x'));
    // Closing writes the buffered bytes out, so the run finds them on disk.
    garbage.close();
    result = ExportRun(program.db(), request, c).run();
    EXPECT_EQ(result.outcome, ExportRun::Outcome::Failed);
    EXPECT_TRUE(result.message.contains("file is not a database")) << result.message.toStdString();
}

// The work copies live in a private work folder; what a killed run left
// there and in the Export folder goes when the next export starts.
TEST_F(ExportRunTest, NextStartRemovesWhatAKilledRunLeft)
{
    countyOffice();
    request.formNos = {21};
    request.leas = {district(68841, "Fennick")};
    // The tag belongs to a run that has ended. Leftovers are placed where a run writes: in a work
    // folder under the root and as a hidden part file in the Export folder.
    const QString staleFolder = WorkFolder::root() + "/export" + endedRunTag();
    QDir().mkpath(staleFolder);
    // The temporary QFile closes at the end of the statement and leaves an empty file behind.
    QFile(staleFolder + "/copy.db").open(QIODevice::WriteOnly);
    const QString staleSealed = program.folder() + "/Export/.TallyrollV3_18_2_41.part" + endedRunTag();
    QFile(staleSealed).open(QIODevice::WriteOnly);
    const ExportRun::Result result = exportNow();
    ASSERT_EQ(result.outcome, ExportRun::Outcome::Exported) << result.message.toStdString();
    EXPECT_FALSE(QFileInfo::exists(staleFolder));
    EXPECT_FALSE(QFileInfo::exists(staleSealed));
    // The new export is the one entry left, hidden files included.
    EXPECT_EQ(exportFolder(), QStringList{QFileInfo(result.filePath).fileName()});
    EXPECT_TRUE(QDir(WorkFolder::root()).entryList({"export" + RunTag::own()}, QDir::Dirs).isEmpty());
}

TEST_F(ExportRunTest, CorrectedLeasAreRefusedOutsideCorrectionMode)
{
    countyOffice();
    request.formNos = {21};
    request.programType = 3;
    // "Yes" marks the LEA as having corrected programs, which is enough to refuse the whole export
    // before any file is made.
    request.leas = {district(68841, "Fennick", "Yes")};
    ExportRun::Result result = exportNow();
    EXPECT_EQ(result.outcome, ExportRun::Outcome::Refused);
    EXPECT_EQ(result.message, "LEA(s) have corrected programs. Cannot export in this mode");
    EXPECT_TRUE(exportFolder().isEmpty());

    // In correction mode the name carries "C"; a certified row not corrected stays out.
    request.pyMode = true;
    // With the rows marked as corrected the export goes through, and the "2C" in the name joins
    // the period and the correction mark.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes'");
    result = exportNow();
    ASSERT_EQ(result.outcome, ExportRun::Outcome::Exported);
    EXPECT_TRUE(result.filePath.endsWith("_2C_41_Jan_15_2004_14_05_09"));
    program.db().execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'No'");
    ExportContext c = context();
    c.correctionsMarked = true;
    // One second later gives the name another ending, 14_05_10, so this run cannot meet the file
    // of the one before.
    c.runTime = kRunTime.addSecs(1);
    result = ExportRun(program.db(), request, c).run();
    EXPECT_EQ(result.outcome, ExportRun::Outcome::NothingExported);
    EXPECT_TRUE(result.report.contains("\t\tLEA: 68841\t\t-- No Corrections Reported.\r\n"));
}

// A tax export of a corrected LEA is refused only when the county has
// corrected its own tax form.
TEST_F(ExportRunTest, ATaxExportIsRefusedWhenTheCountysTaxFormIsCorrected)
{
    countyOffice();
    program.db().execute("UPDATE VKW_DARV_FORMS SET FORM_DISPLAY_NAME = 'Taxes' WHERE FORM_NO = 29");
    // Only the first row is the county's own form for this period, and it is not corrected. Each
    // of the others is corrected but differs in one respect: a school, period 1, or county 36.
    // None of them may cause a refusal.
    program.db().execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                         "SCHOOL_ID, FORM_NO, PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES "
                         "(2003, 2, 41, 10413, 0, 29, 0, 'No'), (2003, 2, 41, 10413, 6110001, 29, 0, 'Yes'), "
                         "(2003, 1, 41, 10413, 0, 29, 0, 'Yes'), (2003, 2, 36, 10363, 0, 29, 0, 'Yes')");
    request.formNos = {29};
    request.programType = 2;
    request.leas = {district(10413, "Marrow County Office", "Yes")};
    // Any outcome but a refusal will do here, since the rows are not prepared for a successful
    // export.
    EXPECT_NE(exportNow().outcome, ExportRun::Outcome::Refused); // corrected elsewhere only

    // The conditions pick the county's own row for period 2 and leave the school's row alone, so
    // this one change turns the outcome into a refusal.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes' WHERE FORM_NO = 29 AND "
                         "PERIOD_ID = 2 AND COUNTY_ID = 41 AND SCHOOL_ID = 0");
    const ExportRun::Result refused = exportNow();
    EXPECT_EQ(refused.outcome, ExportRun::Outcome::Refused);
    EXPECT_EQ(refused.message, "LEA(s) have corrected programs. Cannot export in this mode");
}

TEST_F(ExportRunTest, TheFileOpensOnlyWithTheExportPassword)
{
    countyOffice();
    request.formNos = {21};
    request.leas = {district(68841, "Fennick")};
    const ExportRun::Result result = exportNow();
    ASSERT_EQ(result.outcome, ExportRun::Outcome::Exported);
    EXPECT_THROW(openSealedFile(result.filePath, program.folder() + "/x.db", "XJQ"), SealedFileError);
    // A wrong password must not leave a partly written plain file behind the exception.
    EXPECT_FALSE(QFile::exists(program.folder() + "/x.db"));
}

} // namespace
