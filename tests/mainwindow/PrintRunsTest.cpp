/*
 * Runs print commands from the main window's menu against a small seeded database and checks what
 * each run leaves behind. A test selects LEAs and forms, passes a menu item to run, and compares
 * the returned log with the texts captured in pdf, the prompts shown and the state of the window.
 * The tests share the rows seeded in the fixture's constructor, so their expected lines depend on
 * that data. The last test replaces the recording output with one that writes real files, and has
 * to put the recorder back at its end.
 */
#include "PrintCommandsFixture.h"

#include "app/ProgramPrinter.h"
#include "printing/PrintState.h"
#include "screens/EntryScreens.h"
#include "support/SmallDisk.h"

#include <QFileInfo>
#include <QPrinter>
#include <iostream>

namespace {
// A county office on its districts; district attendance has a printed form,
// the county charter revenue limit's screen is not built yet.
class PrintRunsTest : public PrintCommandsFixture {
protected:
    PrintRunsTest()
    {
        registerEntryScreens();
        printState().districtPrints.clear(); // no screen prints form 55 here, whatever ran before
        // Attendance is seeded for district 100 and not for 200, so one run shows both a printed
        // count and "No Records to Print". The two wordings differ in SNO: 1 is the district's, 2
        // the county office's. Form 55 gets status rows for both LEAs, though no screen prints it.
        program.db().executeScript(
            "INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER,"
            " SELPA, REPORTING_PERIOD, FY_2003, PROGRAM_TYPE, SELECTED) VALUES"
            " (55, 'SCICS', 'County Charter Revenue Limit', 'County Charter Revenue Limit', 'A', 'Y', 'N', 'N', 'N',"
            " 'P-1,P-2,Annual', 'Y', 1, 'No');"
            "INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, ELEM_REGSCHL_KINDER)"
            " VALUES (2003, 1, 41, 100, 0, 12.5);"
            "INSERT INTO DARV_FORM_GROUP_CERT (FORM_GROUP, SNO, LINE_NO, FORM_TITLE1, CERT_CONTENT) VALUES"
            " ('ATT_SD', 1, 1, 'District Wording', 'Signed by the district.'),"
            " ('ATT_SD', 2, 1, 'County Wording', 'Signed by the county office.');"
            "INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,"
            " PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES (2003, 1, 41, 100, 0, 55, 0, 'No'), (2003, 1, 41, 200, 0, 55, 0, 'No');");
        logon(2, 10413);
        // Set between logon and Form_Load, so that the window loads with this group already in
        // place.
        gGlobal().UserGroup = 3;
        model.Form_Load();
    }
};
} // namespace

TEST_F(PrintRunsTest, ReportsPrintEveryProgramOfEveryLeaAndLeaveTheLeaInWork)
{
    selectLea(100);
    selectLea(200);
    model.leas.moveLEA(1);
    // Both copies of the district, the global one and the window's own, are taken before the run,
    // because the run goes through other LEAs and must restore each.
    const int district = gGlobal().DistrictID;
    const int windowDistrict = model.GParam.DistrictID;
    selectForm(1);
    selectForm(55);
    const QString log = run("mnuNew_Reports");

    EXPECT_TRUE(log.startsWith("Reports Printing.. Date & Time: ")) << log.toStdString();
    // The heading carries the time of the run, so the comparison starts after the first blank
    // line; the 4 skips the characters of "\r\n\r\n".
    EXPECT_EQ(log.mid(log.indexOf("\r\n\r\n") + 4),
              "District Attendance\r\n"
              "\tLEA: 100\t- Number of Record(s) Printed = 10\r\n"
              "\tLEA: 200\t- No Records to Print\r\n\r\n\r\n"
              "County Charter Revenue Limit\r\n"
              "\tLEA: 100 - Not available in this version\r\n"
              "\tLEA: 200 - Not available in this version\r\n\r\n\r\n"
              "\r\n Print Operation Completed.");
    // Two forms for two LEAs make four combinations, but only form 1 for LEA 100 has both a screen
    // and data, hence a single text.
    ASSERT_EQ(pdf->texts.size(), 1);
    EXPECT_TRUE(pdf->text.contains("Alder Elementary"));
    EXPECT_TRUE(pdf->text.contains("12.50"));
    EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();
    EXPECT_TRUE(program.prompts().shown().empty());

    EXPECT_EQ(gGlobal().DistrictID, district);
    EXPECT_EQ(model.GParam.DistrictID, windowDistrict);
    EXPECT_EQ(model.leas.rsDist->AbsolutePosition(), 2);
    EXPECT_FALSE(printState().MultiPrintMode);
    for (const char* item : {"mnuSelpaReports", "mnuCertSELPA", "mnuSELPACalc", "mnuBatchProcess"})
        EXPECT_FALSE(model.menu.visible(item)) << item;
}

TEST_F(PrintRunsTest, BlankCertificationPrintsAPagePerLeaAndABarePageWithoutLeas)
{
    // Selected in reverse on purpose: the pages and the log below still come with 100 before 200.
    selectLea(200);
    selectLea(100);
    selectForm(1);
    QString log = run("mnunew_BlankCert");
    // An ASSERT, since texts[0] and texts[1] are read below and a shorter list must stop the test
    // first.
    ASSERT_EQ(pdf->texts.size(), 2);
    const QString first = PdfText::squeezed(pdf->texts[0]);
    EXPECT_TRUE(first.contains("County: Marrow Fiscal Year: 2003-04")) << first.toStdString();
    EXPECT_TRUE(first.contains("District: Alder Elementary P-1")) << first.toStdString();
    // The district number is padded to five digits: 100 in county 41 prints as 41 00100.
    EXPECT_TRUE(first.contains("CDS CODE 41 00100"));
    // District numbers beginning with 10 take the county-office wording.
    EXPECT_TRUE(first.contains("County Wording Signed by the county office."));
    EXPECT_TRUE(first.contains("CONTACT NAME PHONE FAX E-mail"));
    const QString second = PdfText::squeezed(pdf->texts[1]);
    EXPECT_TRUE(second.contains("District: Birch Unified")) << second.toStdString();
    // 200 does not begin with 10, so this page takes the wording with SNO 1.
    EXPECT_TRUE(second.contains("District Wording Signed by the district."));
    EXPECT_EQ(log.mid(log.indexOf("\r\n\r\n") + 4), "District Attendance\r\n\tLEA: 100\tLEA: 200\r\n\r\n\r\n Print Operation Completed.");
    EXPECT_FALSE(model.menu.checked("mnunew_BlankCert"));
    EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();

    // No LEA selected: one bare page per program, worded for the logon LEA,
    // however the list moved meanwhile.
    model.selection.cmdSelection_Click(3);
    // Moves the list away from where the run left it, to show that the row in work does not choose
    // the wording. The logon number 10413 begins with 10, which gives the county one.
    model.leas.moveLEA(1);
    log = run("mnunew_BlankCert");
    const QString bare = PdfText::squeezed(pdf->text);
    EXPECT_TRUE(bare.contains("County Wording Signed by the county office.")) << bare.toStdString();
    // Each label is followed directly by the next one, which proves that county, district and code
    // stay blank while the fiscal year is still filled in.
    EXPECT_TRUE(bare.contains("County: Fiscal Year: 2003-04 District: CDS CODE County Wording")) << bare.toStdString();
    EXPECT_EQ(log.mid(log.indexOf("\r\n\r\n") + 4), "District Attendance\r\n\r\n\r\n Print Operation Completed.");
    EXPECT_FALSE(model.menu.checked("mnunew_BlankCert"));
    EXPECT_EQ(model.selection.mintBlankNoLEA, 0);
}

// A form with one wording prints it for every LEA, the county office's
// numbering included, rather than a page without a statement.
TEST_F(PrintRunsTest, BlankCertificationOfAFormWithOneWordingPrintsItForEveryLea)
{
    // Each case deletes one SNO and names the wording that remains. Without SNO 2, LEA 100 has to
    // fall back to the district's wording; without SNO 1, LEA 200 has to fall back to the
    // county's.
    const struct {
        const char* dropped;
        const char* kept;
    } cases[] = {{"2", "District Wording Signed by the district."}, {"1", "County Wording Signed by the county office."}};
    selectLea(100);
    selectLea(200);
    selectForm(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        program.db().execute(QStringLiteral("DELETE FROM DARV_FORM_GROUP_CERT WHERE FORM_GROUP = 'ATT_SD' AND SNO = %1")
                                 .arg(QString::fromLatin1(c.dropped)));
        // Texts of the previous case would otherwise count towards the two pages expected here.
        pdf->texts.clear();
        const QString log = run("mnunew_BlankCert");
        ASSERT_EQ(pdf->texts.size(), 2);
        for (const QString& page : pdf->texts)
            EXPECT_TRUE(PdfText::squeezed(page).contains(QString::fromLatin1(c.kept))) << page.toStdString();
        EXPECT_EQ(log.mid(log.indexOf("\r\n\r\n") + 4),
                  "District Attendance\r\n\tLEA: 100\tLEA: 200\r\n\r\n\r\n Print Operation Completed.");
        // Restores the deleted row so that the next case again starts with both wordings. The row
        // that was kept is inserted too, and ON CONFLICT skips it as long as a unique key covers
        // it.
        program.db().execute("INSERT INTO DARV_FORM_GROUP_CERT (FORM_GROUP, SNO, LINE_NO, FORM_TITLE1, CERT_CONTENT) VALUES"
                             " ('ATT_SD', 1, 1, 'District Wording', 'Signed by the district.'),"
                             " ('ATT_SD', 2, 1, 'County Wording', 'Signed by the county office.')"
                             " ON CONFLICT DO NOTHING");
    }
}

TEST_F(PrintRunsTest, CountyOfficeCertificationPrintsNothingAndKeepsTheRow)
{
    QStringList waits;
    mainWindowServices().showWaitMsg = [&](const QString& text) { waits << text; };
    model.leas.moveLEA(1);
    EXPECT_EQ(run("mnu_Coe_Certification"), "");
    EXPECT_EQ(program.prompts().lastMessage(), "Select one or more program(s) and try again");
    selectForm(1);
    // Drops the texts of the refused run above, so the checks below see only the run with a form
    // selected.
    waits.clear();
    EXPECT_EQ(run("mnu_Coe_Certification"), "");
    EXPECT_TRUE(waits.contains("Printing COE Certification"));
    EXPECT_EQ(waits.last(), "");
    EXPECT_TRUE(pdf->texts.isEmpty());
    EXPECT_EQ(model.leas.rsDist->AbsolutePosition(), 2);
    EXPECT_TRUE(model.controls.windowEnabled);
}

TEST_F(PrintRunsTest, ARunWhosePdfFileCannotBeWrittenTellsTheFileAndLogsNothingAsPrinted)
{
    // Installing an output hands back the previous one; it is kept here for the restore at the
    // end.
    auto recording = installReportOutput(std::make_unique<QtReportOutput>());
    ProgramPrinter::reset();
    ProgramPrinter::printer().setOutputFormat(QPrinter::PdfFormat);
    ProgramPrinter::printer().setOutputFileName(pdfFolder.filePath("setup.pdf"));
    SmallDisk small;
    selectLea(100);
    selectForm(1);
    struct Case {
        const char* item;
        QString target;
        const char* cause;
        bool onSmallDisk;
    };
    // The targets fail at different moments: a missing folder prevents the file from being opened,
    // while a full disk lets it open and fails during writing. The causes are the system's own
    // error texts.
    const Case cases[] = {
        {"mnuNew_Reports", pdfFolder.filePath("missing/reports.pdf"), "No such file or directory", false},
        {"mnunew_BlankCert", pdfFolder.filePath("missing/blank.pdf"), "No such file or directory", false},
        {"mnuNew_BlankReports", pdfFolder.filePath("missing/blank forms.pdf"), "No such file or directory", false},
        {"mnuNew_Reports", small.filePath("reports.pdf"), "No space left on device", true},
        {"mnuNew_BlankReports", small.filePath("blank forms.pdf"), "No space left on device", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " to " + c.target.toStdString());
        // Skips this case alone with continue, so the missing-folder cases and the checks after
        // the loop still run where no small disk can be mounted.
        if (c.onSmallDisk && !small.available()) {
            std::cout << "[  SKIPPED ] " << c.item << " to a full disk: no small file system can be mounted here\n";
            continue;
        }
        // Clearing first lets the check on messages() below demand exactly one message, from this
        // run.
        program.prompts().clear();
        program.prompts().answerText(c.target);
        const QString log = run(c.item);
        const QString told = "The file " + c.target + " cannot be written: " + c.cause;
        EXPECT_TRUE(log.endsWith(told + "\r\n\r\nNothing was printed.")) << log.toStdString();
        EXPECT_FALSE(log.contains("Printed =")) << log.toStdString();
        EXPECT_FALSE(log.contains("Completed")) << log.toStdString();
        EXPECT_EQ(program.prompts().messages(), QStringList{told});
        // Holds for the full disk too: a partly written file must not stay behind.
        EXPECT_FALSE(QFileInfo::exists(c.target));
    }

    // A cancelled file choice prints nothing, and the log says so.
    program.prompts().clear();
    program.prompts().answerText(std::nullopt);
    const QString cancelled = run("mnuNew_Reports");
    EXPECT_TRUE(cancelled.contains("\tLEA: 100\t- Not Printed\r\n")) << cancelled.toStdString();
    EXPECT_FALSE(cancelled.contains("Printed =")) << cancelled.toStdString();

    // The same run to a file that can be written counts what it printed.
    const QString written = pdfFolder.filePath("reports.pdf");
    program.prompts().clear();
    program.prompts().answerText(written);
    const QString log = run("mnuNew_Reports");
    EXPECT_TRUE(log.contains("\tLEA: 100\t- Number of Record(s) Printed = 10\r\n")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("Print Operation Completed.")) << log.toStdString();
    // Read back from disk, because the recorder is not installed during this test.
    EXPECT_TRUE(PdfText::read(written).contains("Alder Elementary"));
    // The checks above are all EXPECTs, which let the test go on after a failure, so this restore
    // is still reached; a failing ASSERT would return before it.
    installReportOutput(std::move(recording));
    ProgramPrinter::reset();
}
