/*
 * Feeds text files to LatestDataUpdate::run and compares its result, its report and the database
 * afterwards. Such a file is a series of sections, each with a heading line, comma-separated rows
 * that repeat the table name, and an empty line; the line "End," closes it. The tests show three
 * levels of failure: a badly built file stops everything, a bad value drops its whole section, and
 * a table that may not be updated is passed over while the others go in. The last test also
 * follows the sample file through the layout script.
 */
#include "TextExchangeFixture.h"

#include "data/clsTableCols.h"
#include "exchange/LatestDataUpdate.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {
class LatestDataUpdateTest : public TextExchangeFixture {
protected:
    // The clock is passed in as a fixed time, so the whole report, including its date line, can be
    // compared as text.
    LatestDataUpdate::Outcome run(const QStringList& lines)
    {
        return LatestDataUpdate::run(db(), writeFile("latest.txt", lines), QDateTime(QDate(2003, 12, 4), QTime(14, 5, 7)));
    }
    // A TKM_LEAS data row: the keys and the district name, every other value empty.
    QString leaRow(const QString& district, const QString& name)
    {
        QStringList values{"TKM_LEAS", "2003", "41", district, "0", "", name};
        // The table name stands in front of the column values, so a full row has one value more
        // than the table has columns, hence <= rather than <. A table of 20 columns would need 21
        // values.
        while (values.size() <= clsTableCols::columnsOf(db(), "TKM_LEAS").Count())
            values << "";
        return values.join(",");
    }
};
// The start of each report for the time given in run(): 14:05:07 appears as 2:05:07 PM, and the
// day has no leading zero.
const QString kHead = "Get Latest Process....\r\nDate & Time: 12/4/2003 2:05:07 PM\r\n\r\n";
}

TEST_F(LatestDataUpdateTest, UpdatesListedTablesByKeyAndRefusesOthers)
{
    // The section that is not allowed stands between two good ones, so the test also shows that
    // the update carries on after it.
    const LatestDataUpdate::Outcome outcome =
        run({"TKM_LEAS,heading", leaRow("68841", "Fennick Union Elementary"), leaRow("68999", "New District"), "",
             "VKW_DARV_FORMS,heading", "VKW_DARV_FORMS,21,ATT_SD,Renamed,,,,,,,,,,,", "",
             "PY_CORRECTION_REASON,heading", "PY_CORRECTION_REASON,9,Late data", "", "End,"});
    // The result is Imported although one section was turned away. Only the report tells of that.
    ASSERT_EQ(outcome.result, LatestDataUpdate::Result::Imported);
    // The closing sentence depends on the sections: with none refused it reads "Operation
    // Completed.", as in the sample file's test.
    EXPECT_EQ(outcome.report, kHead + "TKM_LEAS Imported Successfully\r\n"
                                      "Table VKW_DARV_FORMS is not a reference table; Get Latest does not update it.\r\n"
                                      "PY_CORRECTION_REASON Imported Successfully\r\n"
                                      "\r\nOperation Ended: the sections reported above were not imported.");
    // Given values replace the stored ones; empty ones keep them.
    EXPECT_EQ(db().scalar("select SCHOOL_DISTRICT_NAME || '/' || COUNTY_NAME || '/' || LEA_TYPE from TKM_LEAS"
                          " where SCHOOL_DISTRICT_ID = 68841 and SCHOOL_ID = 0 and FISCAL_YEAR = 2003")
                  .toString(),
              "Fennick Union Elementary/Marrow County/3");
    // The row for 68999 gives only keys and a name, and that is enough for it to be stored.
    EXPECT_EQ(count("select count(*) from TKM_LEAS where SCHOOL_DISTRICT_ID = 68999"), 1);
    // The stored name is still there, so "Renamed" from the refused section was not written.
    EXPECT_EQ(db().scalar("select FORM_DISPLAY_NAME from VKW_DARV_FORMS where FORM_NO = 21").toString(), "School District ADA");
    EXPECT_EQ(db().scalar("select PY_REASON_DESC from PY_CORRECTION_REASON where PY_REASON_CODE = 9").toString(), "Late data");
}

TEST_F(LatestDataUpdateTest, ASectionWithABadValueIsNotWrittenAtAll)
{
    // The good row 8 comes before the bad x8 on purpose: a version that wrote row by row would
    // already have stored it.
    const LatestDataUpdate::Outcome outcome = run({"PY_CORRECTION_REASON,heading", "PY_CORRECTION_REASON,8,Fine",
                                                   "PY_CORRECTION_REASON,x8,Broken", "", "End,"});
    EXPECT_EQ(outcome.report, kHead + "Improper Data Provided for Table PY_CORRECTION_REASON. Import Failed\r\n"
                                      "\r\nOperation Ended: the sections reported above were not imported.");
    EXPECT_EQ(count("select count(*) from PY_CORRECTION_REASON where PY_REASON_CODE = 8"), 0);
}

TEST_F(LatestDataUpdateTest, RefusesABadlyBuiltFileBeforeWritingAnything)
{
    const QStringList before = everything();
    // One badly built file with the expected result. An empty reason means that the report is not
    // compared.
    struct Case {
        QStringList lines;
        LatestDataUpdate::Result result;
        QString why;
    };
    // The first file begins with an empty line and gets a result of its own. The next two lack a
    // proper end: one has no end line, the other has "end," in lower case, which does not count.
    // The last names a table that does not exist; the name carries a trailing space, so the spaces
    // before the colon in the expected text matter.
    const std::vector<Case> cases{
        {{"", "PY_CORRECTION_REASON,9,x"}, LatestDataUpdate::Result::InvalidFile, ""},
        {{"PY_CORRECTION_REASON,h", "PY_CORRECTION_REASON,9,x", ""}, LatestDataUpdate::Result::CheckFailed,
         "Cannot process due to an Invalid File Format."},
        {{"PY_CORRECTION_REASON,h", "PY_CORRECTION_REASON,9,x", "", "end,"}, LatestDataUpdate::Result::CheckFailed,
         "Cannot process due to an Invalid File Format."},
        {{"NOPE ,h", "NOPE ,9,x", "", "End,"}, LatestDataUpdate::Result::CheckFailed,
         "NOPE   : TableName Not Available in the Database"},
    };
    for (const Case& c : cases) {
        const LatestDataUpdate::Outcome outcome = run(c.lines);
        EXPECT_EQ(outcome.result, c.result) << c.lines.join("|").toStdString();
        if (!c.why.isEmpty()) {
            EXPECT_EQ(outcome.report, kHead + c.why + "\r\n\r\nImport Aborted!");
        }
    }
    // Compared once, after all the files, so a difference shows that one of them wrote something
    // but not which.
    EXPECT_EQ(everything(), before);
}

// The sample file that the program folder's Import folder holds for the demo.
TEST_F(LatestDataUpdateTest, TheDemoSampleFileIsAcceptedAndLaidOut)
{
    const QString sample = TestProgram::sourceFile("db/GetLatestSample.txt");
    const LatestDataUpdate::Outcome outcome =
        LatestDataUpdate::run(db(), sample, QDateTime(QDate(2003, 12, 4), QTime(14, 5, 7)));
    ASSERT_EQ(outcome.result, LatestDataUpdate::Result::Imported);
    EXPECT_EQ(outcome.report, kHead + "PY_CORRECTION_REASON Imported Successfully\r\n\r\nOperation Completed.");
    EXPECT_EQ(db().scalar("select PY_REASON_DESC from PY_CORRECTION_REASON where PY_REASON_CODE = 6").toString(),
              "Corrected after a county office review");
    // Counts the whole table, so a change to the sample or to the demo data's reasons has to be
    // matched here.
    EXPECT_EQ(count("select count(*) from PY_CORRECTION_REASON"), 7);

    // The layout script puts it into the Import folder beside the program.
    QTemporaryDir build;
    // Opening a file for writing does not create its folder, so this comes first.
    QDir(build.path()).mkpath("components");
    // Empty files under the names of build products let the script run without a real build.
    for (const QString& name : {QString("tallyroll"), QString("components/libRules.so")}) {
        QFile f(build.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString dest = build.filePath("program");
    QProcess layout;
    layout.start("bash", {TestProgram::sourceFile("scripts/layout.sh"), build.path(), dest});
    // Also false when bash cannot be started. The limit is two minutes.
    ASSERT_TRUE(layout.waitForFinished(120000));
    // Stops here with the script's own error text, before a missing file could hide the cause.
    ASSERT_EQ(layout.exitCode(), 0) << layout.readAllStandardError().toStdString();
    QFile laid(dest + "/Import/GetLatestSample.txt"), source(sample);
    ASSERT_TRUE(laid.open(QIODevice::ReadOnly));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    // Byte for byte, so a changed line ending would show as well.
    EXPECT_EQ(laid.readAll(), source.readAll());
}
