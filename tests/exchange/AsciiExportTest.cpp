/*
 * Exports rows to a text file and checks the file line by line, together with the log text and the
 * errors. The fixture logs a user on; a test then inserts rows, calls exportRows with a table, a
 * form number and a list of LEAs, and reads Export/export.txt from the program folder. Refused and
 * failed exports are checked too, for their message and for leaving no file behind.
 */
#include "TextExchangeFixture.h"

#include "data/clsDataAccess.h"
#include "data/clsTableCols.h"
#include "exchange/AsciiColumnTags.h"
#include "platform/SyncedFile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <cerrno>

namespace {
// Codes are text, the school padded to seven digits; rows and log lines show plain numbers, so
// 0004101 appears there as 4101.
const ExportLea kFennick{"41", "68841", "0000000"};
const ExportLea kOrrinLake{"36", "73742", "0000000"};
const ExportLea kHarlow{"41", "68858", "0000000"};

class AsciiExportTest : public TextExchangeFixture {
protected:
    AsciiExportTest() { logon(2, 41, 10413); }
    // Every column not named here stays null and must come out empty. The fixed CERT_KEY of 77
    // makes the end of a line easy to recognise.
    void addAttSd(int county, int district, double kinder)
    {
        db().execute("insert into ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                     " ELEM_REGSCHL_KINDER, HIGH_REGSCHL_KINDER, CERT_KEY) values (2003, 2, ?, ?, 0, ?, 3, 77)",
                     {county, district, kinder});
    }
};
}

TEST_F(AsciiExportTest, WritesHeaderTagsAndEveryColumnOfEachSelectedLeaInEveryCounty)
{
    addAttSd(41, 68841, 1234.5);
    addAttSd(36, 73742, 10);
    // Harlow has no row: it adds no line to the file, only a line to the log.
    const AsciiExportResult r = exportRows("ATT_SD", 21, {kFennick, kOrrinLake, kHarlow});
    ASSERT_TRUE(r.rowsExported);
    const QStringList lines = fileLines(program.folder() + "/Export/export.txt");
    ASSERT_EQ(lines.size(), 3);
    // The key columns keep their names in the header, while the amounts carry tags such as A-1-E.
    EXPECT_TRUE(lines[0].startsWith("ATT_SD,FISCAL_YEAR,PERIOD_ID,COUNTY_ID,SCHOOL_DISTRICT_ID,SCHOOL_ID,A-1-E,A-2-E"));
    EXPECT_TRUE(lines[0].contains(",A-1-H,")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].endsWith(",D-11-H,CERT_KEY"));
    // The two commas after 1234.5 enclose the next column, which is null.
    EXPECT_TRUE(lines[1].startsWith("ATT_SD,2003,2,41,68841,0,1234.5,,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith(",77"));
    EXPECT_TRUE(lines[2].startsWith("ATT_SD,2003,2,36,73742,0,10,"));
    // Equal numbers of commas mean that nulls kept their places and header and row still line up.
    EXPECT_EQ(lines[0].count(','), lines[1].count(','));
    EXPECT_EQ(r.leaText, "\tLEA: 68841 -- Number of Records Exported = 1\r\n"
                         "\tLEA: 73742 -- Number of Records Exported = 1\r\n"
                         "\tLEA: 68858 -- No Record(s) to Export.\r\n");
    // The log is built from the result and the times passed in, so its whole text can be compared.
    EXPECT_EQ(AsciiExport::statusLog(r, QDateTime(QDate(2003, 12, 4), QTime(9, 5, 7)), QDate(2003, 12, 4), "f.txt", "School District ADA"),
              "Export Date & Time: Dec-04-2003  09:05:07\r\n\r\nASCII Data FileName: f.txt\r\n\r\n"
              "Export Group: School District ADA\r\n" + r.leaText + "\r\n\r\nExport Operation Completed.\r\n\r\n\r\n");
}

TEST_F(AsciiExportTest, WithoutRowsLeavesNoFileAndListsEveryLea)
{
    const QString path = program.folder() + "/Export/export.txt";
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old\r\n");
    old.close();
    const AsciiExportResult r = exportRows("ATT_SD", 21, {kFennick});
    EXPECT_FALSE(r.rowsExported);
    EXPECT_EQ(r.leaText, "\tLEA: 68841 -- No Record(s) to Export.\r\n");
    EXPECT_EQ(fileLines(path), QStringList{"old"}); // an earlier file of that name stays as it was
}

TEST_F(AsciiExportTest, RefusesAValueWithACommaAndLeavesNoFile)
{
    db().execute("insert into InfantFunding values (2003, 2, 41, 69005, 4101, 3, 0)");
    // The comma sits in a child table, behind a main row that could be exported by itself, so the
    // refusal has to cover the whole file.
    db().execute("insert into InfantFundingTransfer values (2003, 2, 41, 69005, 4101, 1, 69005, 'Tamsin, Valley', 4101,"
                 " 68841, 'Fennick Elementary', 0, 10, 0)");
    try {
        exportRows("INFANTFUNDING", 102, {{"41", "69005", "0004101"}});
        FAIL() << "exported";
    } catch (const AsciiExportError& e) {
        // The message leads to the exact value: column, row, table and LEA.
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  "Column SelpaAuName of row 1 of InfantFundingTransfer for LEA 69005-0004101 holds a comma or a line "
                  "break, which a text file cannot carry. Nothing was exported.");
    }
    EXPECT_FALSE(QFile::exists(program.folder() + "/Export/export.txt"));
}

TEST_F(AsciiExportTest, SelpaLinesNameTheSelpaInParenthesesAndEndWithTheNote)
{
    db().execute("insert into InfantFunding values (2003, 2, 41, 69005, 4101, 3, 0)");
    db().execute("insert into InfantFundingAllocation values (2003, 2, 41, 69005, 4101, 68841, 0, 250.5, 0)");
    const AsciiExportResult r = exportRows("INFANTFUNDING", 102, {{"41", "69005", "0004101"}});
    // The 2 counts the main row and its allocation row together.
    EXPECT_EQ(r.leaText, "\tLEA: 69005(4101) -- Number of Records Exported = 2\r\n");
    EXPECT_EQ(r.selpaNote, "LEA(s) represented with () Indicates Selpa AU.");
    const QStringList lines = fileLines(program.folder() + "/Export/export.txt");
    // Header and row of the main table, the End line, then header and row of the allocation. The
    // transfer table has no row here and adds no section.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[2], "End");
    EXPECT_TRUE(lines[3].startsWith("InfantFundingAllocation,FISCAL_YEAR,"));
    EXPECT_EQ(lines[4], "InfantFundingAllocation,2003,2,41,69005,4101,68841,0,250.5,0");
}

TEST_F(AsciiExportTest, WritesNumbersWithAPointUnderACommaLocale)
{
    const QLocale previous;
    // German writes 1234,5, and that comma would split one value into two fields.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    addAttSd(41, 68841, 1234.5);
    exportRows("ATT_SD", 21, {kFennick});
    // The default locale is shared by the whole process, so it is put back before the check.
    QLocale::setDefault(previous);
    EXPECT_TRUE(fileLines(program.folder() + "/Export/export.txt")[1].startsWith("ATT_SD,2003,2,41,68841,0,1234.5,"));
}

// A write that fails on its last flush is an error naming the cause, with no
// file left (and an earlier file of the name kept).
TEST_F(AsciiExportTest, FailedLastFlushIsToldAndLeavesNoFile)
{
    addAttSd(41, 68841, 1234.5);
    // The hook makes the last flush report a full disk.
    SyncedFile::lastFlushFault = [] { return ENOSPC; };
    try {
        exportRows("ATT_SD", 21, {kFennick});
        // Unlike FAIL, this does not leave the test, so the hook below is still cleared.
        ADD_FAILURE() << "the export did not fail";
    } catch (const AsciiExportError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains("No space left on device")) << e.what();
    }
    // The hook is static; left set, it would fail the writes of later tests.
    SyncedFile::lastFlushFault = {};
    // Hidden files are listed as well, so that a leftover temporary file would be noticed.
    EXPECT_TRUE(QDir(program.folder() + "/Export").entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(AsciiExportTest, TagsOfAOneColumnFormCarryNoColumnLetter)
{
    // With one amount column the tag stops at the line, A-1 rather than A-1-E; key columns and
    // CERT_KEY keep their names.
    EXPECT_EQ(AsciiColumnTags::tags(db(), 48, {"COUNTY_ID", "PUPIL_FREE_MEAL", "ENGLISH_LEARNERS", "CERT_KEY"}),
              (QStringList{"COUNTY_ID", "A-1", "A-2", "CERT_KEY"}));
}

TEST_F(AsciiExportTest, EveryCatalogueRowNamesAColumnOfItsTable)
{
    Recordset rs = clsDataAccess::read(db(), "select table_name, FIELD_NAME from TABLE_INFO");
    // An empty catalogue would pass the loop below without a single check.
    ASSERT_GT(rs.RecordCount(), 0);
    rs.forEachRow([&](Recordset& r) {
        const QString table = r.value("table_name").toString();
        // A catalogue name without a matching column is reported as table and field.
        EXPECT_TRUE(clsTableCols::columnsOf(db(), table).ContainData(r.value("FIELD_NAME").toString()))
            << table << "." << r.value("FIELD_NAME").toString();
    });
}
