/*
 * Imports text files and checks the stored rows, the status rows, the prompts and the log, or that
 * a refusal changed nothing. Good files come from a real export or from attSdFile, and a broken
 * one is usually a good one with a single fault, so the reason given can be tied to it. Who is
 * logged on matters, because the scope is checked against each line's LEA; the fixture starts as a
 * district user and tests log on again where they need someone else. expectRefused compares the
 * whole database before and after.
 */
#include "TextExchangeFixture.h"

#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"

#include <QLocale>

namespace {
// Every refusal opens with this fixed text, and the specific reason comes at the end.
const QString kFailure = "The file selected for import failed due to one or more of the following import criteria: \r\n"
                         "1. Invalid LEA / Charter / Period has been selected\r\n"
                         "2. Insufficient information in the import file\r\n"
                         "3. Corrupted Data in the import file\r\n";

// One program kind: its rows, the user who exchanges them, and the LEAs they belong to.
struct Kind {
    const char* table;
    int formNo;
    // Passed to logon, so that the user's scope covers the rows of the kind.
    int group, county, district, school;
    // The LEAs to export, each of which must have its status row after the import.
    std::vector<ExportLea> leas;
    // Run in order, the main row before its children.
    std::vector<const char*> inserts;
    std::vector<const char*> tables; // main, then children
    int statusSchool;
};

const std::vector<Kind>& kinds()
{
    // The kinds differ in shape: one table alone, a main table with one or two children, and two
    // charter schools in one file. Rocplocal is emptied first, so that only the row inserted here
    // is compared.
    static const std::vector<Kind> list{
        {"ATT_SD", 21, 3, 41, 68841, 0, {{"41", "68841", "0000000"}},
         {"insert into ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, ELEM_REGSCHL_KINDER,"
          " HIGH_REGSCHL_HOME) values (2003, 2, 41, 68841, 0, 1234.5, 0.25)"},
         {"ATT_SD"}, 0},
        {"ATTCSBGCOE", 49, 2, 41, 10413, 0, {{"41", "10413", "6110068"}, {"41", "10413", "6110076"}},
         {"insert into AttCsBgCoe values (2003, 2, 41, 10413, 6110068, '2003-07-01 00:00:00', 12.5, 0)",
          "insert into AttCsBgCoe values (2003, 2, 41, 10413, 6110076, NULL, 4, 0)",
          "insert into AttCsBgCoeAda values (2003, 2, 41, 10413, 6110068, 41, 68841, 7.25, 0)",
          "insert into AttCsBgCoeAda values (2003, 2, 41, 10413, 6110068, 41, 68858, 5.25, 0)",
          "insert into AttCsBgCoeAda values (2003, 2, 41, 10413, 6110076, 41, 68841, 4, 0)"},
         {"AttCsBgCoe", "AttCsBgCoeAda"}, 6110068},
        {"INFANTFUNDING", 102, 5, 41, 69005, 4101, {{"41", "69005", "0004101"}},
         {"insert into InfantFunding values (2003, 2, 41, 69005, 4101, 3, 0)",
          "insert into InfantFundingAllocation values (2003, 2, 41, 69005, 4101, 68841, 0, 250.5, 0)",
          "insert into InfantFundingTransfer values (2003, 2, 41, 69005, 4101, 1, 69005, 'Tamsin Valley Unified', 4101,"
          " 68841, 'Fennick Elementary', 0, 10, 0)"},
         {"InfantFunding", "InfantFundingAllocation", "InfantFundingTransfer"}, 4101},
        {"ATTCOE", 26, 2, 41, 10413, 0, {{"41", "10413", "0000000"}},
         {"insert into AttCoe values (2003, 2, 41, 10413, 0, 88.5, 0)",
          "insert into AeCoe values (2003, 2, 41, 10413, 0, 41, 68841, 3.5, 0)"},
         {"AttCoe", "AeCoe"}, 0},
        {"ROCPLOCAL", 93, 3, 41, 68858, 0, {{"41", "68858", "0000000"}},
         {"delete from Rocplocal",
          "insert into Rocplocal values (41772, 68858, 'Harlow Basin ROP', 41, 41772, 'Harlow Basin ROP', 2003, 2, 0, 0)"},
         {"Rocplocal"}, 0},
    };
    return list;
}

class AsciiImportTest : public TextExchangeFixture {
protected:
    AsciiImportTest() { logon(3, 41, 68841); }
    // A full ATT_SD line has 91 fields, the table name and 90 columns. The seven given here are
    // filled up with empty ones, the last being CERT_KEY. It is returned as a list so that it can
    // be joined to others.
    QStringList attSdLine(const QString& district, const QString& kinder)
    {
        QStringList values{"ATT_SD", "2003", "2", "41", district, "0", kinder};
        while (values.size() < 91)
            values << "";
        return {values.join(",")};
    }
    QStringList attSdFile(const QString& district = "68841", const QString& kinder = "5")
    {
        // The header needs only the table name and a comma; the word after it stands in for the
        // tags.
        return QStringList{"ATT_SD,tags"} + attSdLine(district, kinder);
    }
    // Checks a refusal by the start and the end of its message, and by a picture of the whole
    // database that must be the same before and after.
    void expectRefused(const QStringList& lines, const QString& reason)
    {
        const QStringList before = everything();
        const AsciiImportOutcome outcome = import(writeFile("bad.txt", lines));
        EXPECT_FALSE(outcome.imported);
        EXPECT_TRUE(outcome.failure.startsWith(kFailure)) << outcome.failure.toStdString();
        EXPECT_TRUE(outcome.failure.endsWith(reason)) << outcome.failure.toStdString();
        EXPECT_EQ(everything(), before);
    }
};
}

TEST_F(AsciiImportTest, EachProgramKindComesBackWithItsChildSectionsAndStatusRows)
{
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.table);
        // Each kind is exchanged by its own user, since a line outside the user's scope is
        // refused.
        logon(k.group, k.county, k.district, k.school);
        for (const char* sql : k.inserts)
            db().execute(sql);
        ASSERT_TRUE(exportRows(k.table, k.formNo, k.leas, QString(k.table) + ".txt").rowsExported);
        // The rows are noted and then deleted along with the form's status rows, so whatever is
        // found later was written by the import.
        QStringList stored;
        for (const char* t : k.tables)
            stored << rowsOf(t);
        for (const char* t : k.tables)
            db().execute(QStringLiteral("delete from ") + t);
        db().execute("delete from LEA_FORMS_STATUS where FORM_NO = ?", {k.formNo});

        const AsciiImportOutcome outcome = import(program.folder() + "/Export/" + k.table + ".txt");
        ASSERT_TRUE(outcome.imported) << outcome.failure.toStdString();
        QStringList back;
        for (const char* t : k.tables)
            back << rowsOf(t);
        EXPECT_EQ(back, stored);
        // With no row left to meet, every line counts as copied: for the two charter schools 2
        // main and 3 child rows, so 5.
        EXPECT_TRUE(outcome.log.contains(QStringLiteral("Number of Records Copied      = %1").arg(stored.size())));
        EXPECT_TRUE(outcome.log.endsWith("\r\nImport Operation Completed.")) << outcome.log.toStdString();
        // No main row may be left without a key after an import.
        EXPECT_EQ(count("select count(*) from " + QString(k.tables.front()) + " where CERT_KEY is null"), 0);
        // Every LEA's status row counts its stored rows of the whole group.
        for (const ExportLea& lea : k.leas) {
            // Forms 21 and 26 keep their status under school 0; the others use the LEA's own
            // school, where 0004101 becomes 4101.
            const int school = k.formNo == 26 || k.formNo == 21 ? 0 : lea.school.toInt();
            int rows = 0;
            // Main and child rows are added up for each school: 1 and 2 make 3 for school 6110068,
            // 1 and 1 make 2 for 6110076.
            for (const char* t : k.tables)
                rows += count(QStringLiteral("select count(*) from %1 where SCHOOL_DISTRICT_ID = ? and SCHOOL_ID = ?").arg(t),
                              {lea.district.toInt(), lea.school.toInt()});
            EXPECT_EQ(count("select NUM_RECORD from LEA_FORMS_STATUS where FORM_NO = ? and SCHOOL_DISTRICT_ID = ?"
                            " and SCHOOL_ID = ? and PERIOD_ID = 2",
                            {k.formNo, lea.district.toInt(), school}),
                      rows)
                << lea.school.toStdString();
        }
    }
}

TEST_F(AsciiImportTest, ReadsNumbersWithAPointUnderACommaLocale)
{
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const AsciiImportOutcome outcome = import(writeFile("f.txt", attSdFile("68841", "1234.5")));
    // Put back before the assertion, which leaves the test when it fails.
    QLocale::setDefault(previous);
    ASSERT_TRUE(outcome.imported) << outcome.failure.toStdString();
    EXPECT_DOUBLE_EQ(db().scalar("select ELEM_REGSCHL_KINDER from ATT_SD").toDouble(), 1234.5);
}

TEST_F(AsciiImportTest, RefusesABrokenFileWithNothingChanged)
{
    QStringList shortLine = attSdFile();
    // Dropping the last comma removes the empty CERT_KEY field, which gives 89 values instead of
    // 90; the table name is not counted.
    shortLine[1].chop(1);
    QStringList wrongPeriod = attSdFile();
    wrongPeriod[1].replace("ATT_SD,2003,2,", "ATT_SD,2003,1,");

    // The first four files fail on their header line, before a row is read.
    expectRefused({"ATT_SD"}, "Line 1: the first line does not begin with a table name and a comma.");
    expectRefused({"InfantFundingTransfer,x"}, "Line 1: InfantFundingTransfer is imported only behind its main table.");
    expectRefused({"NO_SUCH_TABLE,x"}, "Line 1: the file names table NO_SUCH_TABLE, which the database does not have.");
    expectRefused({"CrossCtyRevLt,x"}, "Line 1: CrossCtyRevLt is a form of the catalogue that this program keeps no table "
                                       "for, so its rows cannot be exchanged.");
    expectRefused(shortLine, "Line 2: the line has 89 values where table ATT_SD has 90 columns.");
    // A decimal comma makes one value into two, so the line is refused for its length, 91, not for
    // the number.
    expectRefused(attSdFile("68841", "1,5"), "Line 2: the line has 91 values where table ATT_SD has 90 columns.");
    expectRefused(attSdFile("68841", "five"), "Line 2: The value \"five\" does not fit column ELEM_REGSCHL_KINDER (Double).");
    expectRefused(attSdFile("68858"), "Line 2: LEA 41-68858-0 lies outside your scope.");
    expectRefused(wrongPeriod, "Line 2: PERIOD_ID 1 is not the period in work.");
    expectRefused(attSdFile() + QStringList{"", "ATT_SD,x"}, "Line 3: the line holds no values.");
    // A huge value is quoted by its first 60 characters only.
    const QString huge(1024 * 1024, QLatin1Char('9'));
    // The x is the first of the 60 characters quoted, so 59 nines follow it.
    expectRefused(attSdFile("68841", "x" + huge),
                  "Line 2: The value \"x" + huge.left(59) + "...\" does not fit column ELEM_REGSCHL_KINDER (Double).");
    // The same limit holds for a table name.
    expectRefused({huge + ",x"}, "Line 1: the file names table " + huge.left(60) + "..., which the database does not have.");
}

TEST_F(AsciiImportTest, RefusesAChildSectionOfAnotherTableWithNothingChanged)
{
    logon(2, 41, 10413);
    // The main section is sound, and the fault lies in the section after End, which has to be the
    // child of this main table.
    expectRefused({"ATTCSBGCOE,tags", "ATTCSBGCOE,2003,2,41,10413,6110068,,12.5,", "End", "AeCoe,tags",
                   "AeCoe,2003,2,41,10413,0,41,68841,3.5,"},
                  "Line 4: the section names table AeCoe where AttCsBgCoeAda was expected.");
    // A fault in a child row also takes back the main row read before it, and the message adds the
    // child table's name to the line number.
    expectRefused({"ATTCSBGCOE,tags", "ATTCSBGCOE,2003,2,41,10413,6110068,,12.5,", "End", "AttCsBgCoeAda,tags",
                   "AttCsBgCoeAda,2003,2,41,10413,6110068,41,99999,3.5,"},
                  "Line 5 (AttCsBgCoeAda): The district of residence is not an open LEA of the year.");
}

TEST_F(AsciiImportTest, ScopeCoversEveryUserGroup)
{
    // A SELPA user may import only its own SELPA's infant funding; a district user none of it.
    const QStringList infant{"INFANTFUNDING,tags", "INFANTFUNDING,2003,2,41,69005,4101,3,"};
    // For this group the last argument is the user's SELPA, here 4102, while the file holds 4101.
    logon(5, 41, 10413, 4102);
    expectRefused(infant, "Line 2: LEA 41-69005-4101 lies outside your scope.");
    // A district user of the very district in the file is refused as well.
    logon(3, 41, 69005);
    expectRefused(infant, "Line 2: LEA 41-69005-4101 lies outside your scope.");
    logon(5, 41, 69005, 4101);
    // The same lines go in for the matching SELPA, so the refusals above came from the scope and
    // not from the file.
    EXPECT_TRUE(import(writeFile("ok.txt", infant)).imported);
    // A charter school user may import only its own school's rows.
    logon(4, 41, 10413, 6110076);
    expectRefused({"ATTCSBGCOE,tags", "ATTCSBGCOE,2003,2,41,10413,6110068,,12.5,"},
                  "Line 2: LEA 41-10413-6110068 lies outside your scope.");
}

TEST_F(AsciiImportTest, AsksBeforeReplacingAStoredRowAndComputesItsKey)
{
    db().execute("insert into ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, ELEM_REGSCHL_KINDER)"
                 " values (2003, 2, 41, 68841, 0, 1)");
    QStringList file = attSdFile("68841", "9");
    // The line ends with the comma before CERT_KEY, so appended text becomes that column's value.
    file[1].append("12345"); // the file's CERT_KEY is not taken
    // The list holds the answers to the prompts in turn: 7 keeps the stored row, and 6 below lets
    // the file replace it.
    AsciiImportOutcome outcome = import(writeFile("f.txt", file), {7});
    ASSERT_TRUE(outcome.imported);
    // One stored row in the way gives one question, which names the whole key.
    ASSERT_EQ(prompts.size(), 1);
    EXPECT_EQ(prompts[0], "Record for  FISCAL_YEAR=2003 and  PERIOD_ID=2 and  COUNTY_ID=41 and  SCHOOL_DISTRICT_ID=68841"
                          " and  SCHOOL_ID = 0 already exists. Do you want to Overwrite?");
    // The skipped row keeps its 1, and the import as a whole still succeeds.
    EXPECT_EQ(db().scalar("select ELEM_REGSCHL_KINDER from ATT_SD").toInt(), 1);
    EXPECT_TRUE(outcome.log.contains("Number of Records Skipped     = 1"));

    outcome = import(writeFile("f.txt", file), {6});
    EXPECT_EQ(db().scalar("select ELEM_REGSCHL_KINDER from ATT_SD").toInt(), 9);
    // A replaced row counts only as overwritten, not as copied too.
    EXPECT_EQ(outcome.log, "Import Date & Time: Dec-04-2003  09:05:07\r\n\r\nASCII Data FileName: " +
                               program.folder() + "/Import/f.txt\r\n\r\n\r\n\r\n\r\n"
                               "Import Group: School District ADA\r\n"
                               "\tNumber of Records Skipped     = 0\r\n"
                               "\tNumber of Records Copied      = 0\r\n"
                               "\tNumber of Records Overwritten = 1\r\n\r\n\r\nImport Operation Completed.");
    Recordset rs = clsDataAccess::read(db(), "select * from ATT_SD");
    rs.MoveFirst();
    // Taken before the key is worked out again, because the next call writes the new key into the
    // same recordset.
    const qint32 stored = rs.value("CERT_KEY").toInt();
    CertKeys::SetCertKeysInRs("ATT_SD", rs, true);
    EXPECT_NE(stored, 12345);
    EXPECT_EQ(stored, rs.value("CERT_KEY").toInt());
    // The status counts stored rows, so replacing one leaves it at 1.
    EXPECT_EQ(count("select NUM_RECORD from LEA_FORMS_STATUS where FORM_NO = 21 and SCHOOL_DISTRICT_ID = 68841"
                    " and PERIOD_ID = 2 and SCHOOL_ID = 0"),
              1);
}

TEST_F(AsciiImportTest, ClearsTheEditCheckOfDependentForms)
{
    // Both forms start with 2 errors, 1 warning and a check date. They differ in the form number
    // and in the number of records, 3 against 0.
    db().execute("insert or replace into LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,"
                 " NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE) values"
                 " (2003, 2, 41, 68841, 0, 110, 3, 2, 1, '2003-10-01 00:00:00'),"
                 " (2003, 2, 41, 68841, 0, 111, 0, 2, 1, '2003-10-01 00:00:00')");
    ASSERT_TRUE(import(writeFile("f.txt", attSdFile())).imported);
    // The conditions sit in one query, so the result is 1 only if errors, warnings and date were
    // all cleared on the same row.
    EXPECT_EQ(count("select count(*) from LEA_FORMS_STATUS where FORM_NO = 110 and SCHOOL_DISTRICT_ID = 68841"
                    " and PERIOD_ID = 2 and NUM_ERROR = 0 and NUM_WARNING = 0 and LAST_EDIT_CHECK_DATE is null"),
              1);
    // Form 111 keeps its 2 errors, so the import does not simply clear every form of the district.
    EXPECT_EQ(count("select NUM_ERROR from LEA_FORMS_STATUS where FORM_NO = 111 and SCHOOL_DISTRICT_ID = 68841"), 2);
}
