/*
 * Checks which pairs of LEA and form get a certification letter, what the letter says and what the
 * log tells about the others. A pair's status row first goes through CertificationRule, which
 * answers Certified, Failed or NotChecked; a certified pair also needs an export row with a
 * certificate number before its page prints. certify() puts a status row in order, and the tests
 * then spoil single columns to reach the other outcomes. Tests that print call logOn(), which
 * loads the window for the chosen user, then select, run the command and compare the recorded PDF
 * texts and the returned log.
 */
#include "PrintCommandsFixture.h"

#include "app/ProgramPrinter.h"
#include "framework/StatusStore.h"
#include "printing/CertificationRule.h"
#include "printing/PrintState.h"

#include <QPrinter>

namespace {
// A county office working on the districts; ATT_SD has its certification texts.
class CertificationPrintTest : public PrintCommandsFixture {
protected:
    // Seeds the tables without logging on, because the tests print as different users and call
    // logOn() themselves.
    CertificationPrintTest()
    {
        // Within a form group SNO picks the wording and LINE_NO orders its statements. For ATT_SD,
        // SNO 1 is the district's wording in two statements and SNO 2 the county office's.
        program.db().executeScript(
            "INSERT INTO DARV_FORM_GROUP_CERT (FORM_GROUP, SNO, LINE_NO, FORM_TITLE1, CERT_CONTENT) VALUES"
            " ('ATT_SD', 1, 1, 'District Attendance Certification', 'I certify the attendance of this district.'),"
            " ('ATT_SD', 1, 2, 'Second Statement', 'The records are kept for audit.'),"
            " ('ATT_SD', 2, 1, 'County Office Attendance Certification', 'The county superintendent certifies.'),"
            " ('ATT_CS_RL', 1, 1, 'Charter Attendance Certification', 'The charter school certifies.');"
            "INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER,"
            " SELPA, REPORTING_PERIOD, FY_2003, PROGRAM_TYPE, SELECTED) VALUES"
            " (6, 'ATT_SD_SUPP', 'District Supplement', 'Supplement', 'A', 'Y', 'N', 'N', 'N', 'P-1,P-2,Annual', 'Y', 1, 'No'),"
            " (41, 'ATT_CS_RL', 'Charter Revenue Limit', 'Charter ADA', 'CA', 'N', 'Y', 'Y', 'N', 'P-1,P-2,Annual', 'Y', 4, 'No');"
            "INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,"
            " PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES (2003, 1, 41, 100, 0, 6, 0, 'No'), (2003, 1, 41, 200, 0, 6, 0, 'No'),"
            " (2003, 1, 41, 100, 5001, 41, 0, 'No');");
    }
    void logOn(int group, int district, int school = 0)
    {
        logon(group, district, school);
        // UserGroup is changed after the logon and before Form_Load, so that the load sees the new
        // value. A user logged on this way still gets the county office wording, while logon 3
        // gets the district's.
        if (group == 2)
            gGlobal().UserGroup = 3;
        model.Form_Load();
    }
    // Status dates in order and an export of the form with its certificate number.
    void certify(int district, int school, int form, const QVariant& certificate, const QString& group = "ATT_SD")
    {
        // Change and check share one time and the export is a day later, which together with one
        // record, no errors and no import the rule takes as Certified. It is an UPDATE, so the
        // pair's status row must already exist. Columns not named here, such as NUM_WARNING, keep
        // what an earlier step gave them.
        program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_RECORD = 1, NUM_ERROR = 0,"
                             " LAST_MODIFIED_DATE = '2003-01-10 09:00:00', LAST_EDIT_CHECK_DATE = '2003-01-10 09:00:00',"
                             " LAST_EXPORT_DATE = '2003-01-11 10:00:00', LAST_IMPORT_DATE = NULL"
                             " WHERE PERIOD_ID = 1 AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?",
                             {district, school, form});
        // An invalid value adds no export row, which leaves a pair that passes the rule but has no
        // number to print. A valid one inserts a further row and removes none.
        if (certificate.isValid())
            program.db().execute("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID,"
                                 " SCHOOL_DISTRICT_ID, SCHOOL_ID, SCHOOL_NAME, SCHOOL_DISTRICT_NAME, CERTIFICATE, CONTACT,"
                                 " PHONE, FAX, EMAIL) VALUES (?, 2003, 1, 41, ?, ?, NULL, 'Alder Elementary', ?,"
                                 " 'Jo Clerk', '(555) 100-2000', '(555) 100-2001', 'jo@alder.example')",
                                 {group, district, school, certificate});
    }
};

using Verdict = CertificationRule::Verdict;
struct RuleCase {
    const char* name;
    // The SET list of an UPDATE applied after certify(); an empty string keeps the row in order.
    const char* set;
    Verdict verdict;
};
} // namespace

TEST_F(CertificationPrintTest, TheRuleReadsTheStatusRow)
{
    // certify() leaves change and check both at 09:00:00. Moving the change to 09:00:01 makes the
    // check outdated: with no errors the verdict is NotChecked, with 2 errors it is Failed. A
    // missing check date works the same way, and there a null error count does not count as an
    // error, while after a valid check it fails.
    const RuleCase cases[] = {
        {"in order", "", Verdict::Certified},
        {"ties pass", "LAST_EDIT_CHECK_DATE = LAST_MODIFIED_DATE, LAST_EXPORT_DATE = LAST_MODIFIED_DATE", Verdict::Certified},
        {"warnings never count", "NUM_WARNING = 4", Verdict::Certified},
        {"import before the export", "LAST_IMPORT_DATE = '2003-01-11 09:59:59'", Verdict::Certified},
        {"import after the export", "LAST_IMPORT_DATE = '2003-01-11 10:00:01'", Verdict::Failed},
        {"no rows", "NUM_RECORD = 0", Verdict::Failed},
        {"an error", "NUM_ERROR = 1", Verdict::Failed},
        {"changed after a check without errors", "LAST_MODIFIED_DATE = '2003-01-10 09:00:01'", Verdict::NotChecked},
        {"changed after a check with errors", "LAST_MODIFIED_DATE = '2003-01-10 09:00:01', NUM_ERROR = 2", Verdict::Failed},
        {"exported before the check", "LAST_EXPORT_DATE = '2003-01-10 08:59:59'", Verdict::Failed},
        {"null record count", "NUM_RECORD = NULL", Verdict::Failed},
        {"null error count", "NUM_ERROR = NULL", Verdict::Failed},
        {"null check date", "LAST_EDIT_CHECK_DATE = NULL", Verdict::NotChecked},
        {"never checked, no data", "LAST_EDIT_CHECK_DATE = NULL, NUM_RECORD = NULL, NUM_ERROR = NULL", Verdict::NotChecked},
        {"never checked, an error", "LAST_EDIT_CHECK_DATE = NULL, NUM_ERROR = 1", Verdict::Failed},
        {"null change date", "LAST_MODIFIED_DATE = NULL", Verdict::Failed},
        {"null export date", "LAST_EXPORT_DATE = NULL", Verdict::Failed},
    };
    // Names the row that certify(100, 0, 1) prepares; the two have to stay in step, or the rule
    // would be tried on an unchanged row.
    const LeaKey key{.county = 41, .district = 100, .school = 0, .year = 2003, .period = 1, .form = 1};
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the row back in order at the start of each turn, undoing what the case before did
        // to these columns. No certificate is passed, as the rule is given the status row alone.
        certify(100, 0, 1, {});
        // With an empty list the statement would read SET WHERE, which is not valid SQL.
        if (*c.set)
            program.db().execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET %1 WHERE PERIOD_ID = 1 AND SCHOOL_DISTRICT_ID = 100"
                                                " AND SCHOOL_ID = 0 AND FORM_NO = 1").arg(QString::fromLatin1(c.set)));
        const Recordset row = StatusStore(program.db()).read(key);
        ASSERT_EQ(row.RecordCount(), 1);
        EXPECT_EQ(CertificationRule::verdict(row), c.verdict);
        // The yes-or-no answer must agree with the verdict: true for Certified, false for both
        // Failed and NotChecked.
        EXPECT_EQ(CertificationRule::certified(row), c.verdict == Verdict::Certified);
    }
}

TEST_F(CertificationPrintTest, PrintsThePagesOfCertifiedPairsAndLogsEveryPairInLeaOrder)
{
    logOn(2, 10413);
    // The certificate prints as eight hexadecimal digits, so -1 appears on the page as FFFFFFFF,
    // its 32-bit pattern.
    certify(100, 0, 1, -1);
    certify(200, 0, 1, {});  // certified but never exported with a number
    certify(100, 0, 6, {});
    // Gives the last of the four pairs an error. Now 100 with form 1 can print, 200 with form 1
    // and 100 with form 6 lack an export row, and 200 with form 6 fails the rule.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 1 WHERE PERIOD_ID = 1 AND SCHOOL_DISTRICT_ID = 200"
                         " AND FORM_NO = 6");
    // Selected in reverse; the log below still lists 100 before 200 within each group.
    selectLea(200);
    selectLea(100);
    selectForm(1);
    selectForm(6);
    // Kept to show that the run puts the LEA list back on the row it stood on.
    const int rowBefore = model.leas.rsDist->AbsolutePosition();
    const QString log = run("mnuNew_Certification");

    ASSERT_EQ(pdf->texts.size(), 1) << log.toStdString();
    const QString page = PdfText::squeezed(pdf->texts[0]);
    EXPECT_TRUE(page.contains("Certification County: Marrow Fiscal Year: FY 2003-04")) << page.toStdString();
    EXPECT_TRUE(page.contains("FFFFFFFF")) << page.toStdString();
    EXPECT_TRUE(page.contains("CDS CODE 41 100 P-1")) << page.toStdString();
    EXPECT_TRUE(page.contains("District: Alder Elementary"));
    EXPECT_TRUE(page.contains("County Office Attendance Certification The county superintendent certifies."));
    EXPECT_FALSE(page.contains("I certify"));
    EXPECT_TRUE(page.contains("CONTACT NAME Jo Clerk PHONE (555) 100-2000 FAX (555) 100-2001 E-Mail jo@alder.example"));
    EXPECT_TRUE(page.contains("Page 1 of 1"));
    EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();

    // Skips the first line, which holds the date and time of the run and so changes from run to
    // run. The 4 is the length of the two line breaks searched for.
    const QString body = log.mid(log.indexOf("\r\n\r\n") + 4);
    EXPECT_TRUE(log.startsWith("Certification Printing.. Date and Time ")) << log.toStdString();
    // The log is grouped by program with the LEAs inside. It is compared in full, so the order,
    // the wording for each outcome and the blank lines all count.
    EXPECT_EQ(body, "Certification Group: District Attendance\r\n\r\n"
                    "\tLEA: 100 - Certification Letter Generated\r\n"
                    "\tLEA: 200 - Print Failed: no certified export information for this form\r\n\r\n"
                    "Certification Group: District Supplement\r\n\r\n"
                    "\tLEA: 100 - Print Failed: no certified export information for this form\r\n"
                    "\tLEA: 200 - Print Failed due to Error(s) in Certification Process\r\n\r\n"
                    "\r\nPrint Operation Completed.")
        << body.toStdString();
    EXPECT_EQ(model.leas.rsDist->AbsolutePosition(), rowBefore);
    EXPECT_TRUE(model.controls.windowEnabled);
    EXPECT_TRUE(model.controls.waitText.isEmpty());
}

// A certified pair whose page reaches no file is told as not printed, not as
// a form with errors.
TEST_F(CertificationPrintTest, ACancelledFileChoiceLogsTheCertifiedPairAsNotPrinted)
{
    logOn(2, 10413);
    certify(100, 0, 1, -1);
    selectLea(100);
    selectForm(1);
    // Swaps the recording output for the one that prints through the program's printer, because
    // the question for a file name has to be reached. The recording one is kept to be put back.
    auto recording = installReportOutput(std::make_unique<QtReportOutput>());
    ProgramPrinter::reset();
    // Format and file name point the printer at a PDF in the test's own folder, so the run does
    // not depend on a real printer.
    ProgramPrinter::printer().setOutputFormat(QPrinter::PdfFormat);
    ProgramPrinter::printer().setOutputFileName(pdfFolder.filePath("setup.pdf"));
    // An empty optional stands for a user who cancels the question.
    program.prompts().answerText(std::nullopt);
    const QString log = run("mnuNew_Certification");
    // Restored ahead of the checks, together with the printer, so that nothing set up here
    // outlasts the test.
    installReportOutput(std::move(recording));
    ProgramPrinter::reset();
    EXPECT_TRUE(log.contains("\tLEA: 100 - Not Printed\r\n")) << log.toStdString();
    EXPECT_FALSE(log.contains("Error(s)")) << log.toStdString();
}

// A save after a check without errors leaves the form waiting for its next
// check; after a check that found errors the errors stand.
TEST_F(CertificationPrintTest, AFormChangedSinceACleanCheckIsToldToBeCheckedFirst)
{
    logOn(2, 10413);
    // Both pairs get a certificate number, so a refusal below cannot be put down to missing export
    // information.
    certify(100, 0, 1, 5);
    certify(200, 0, 1, 6);
    // Both forms change at 09:30, after their check at 09:00. District 100 keeps 0 errors and is
    // told to be checked first; district 200 gets 2 errors and is reported as failed.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET LAST_MODIFIED_DATE = '2003-01-10 09:30:00',"
                         " NUM_ERROR = CASE SCHOOL_DISTRICT_ID WHEN 200 THEN 2 ELSE 0 END WHERE PERIOD_ID = 1 AND FORM_NO = 1");
    selectLea(100);
    selectLea(200);
    selectForm(1);
    const QString log = run("mnuNew_Certification");
    EXPECT_TRUE(pdf->texts.isEmpty());
    EXPECT_TRUE(log.contains("Certification Group: District Attendance\r\n\r\n"
                             "\tLEA: 100 - Print Failed: the form has not been checked (Check/Save first)\r\n"
                             "\tLEA: 200 - Print Failed due to Error(s) in Certification Process\r\n"))
        << log.toStdString();
}

TEST_F(CertificationPrintTest, OtherLogonsPrintTheDistrictWordingAndACharterItsSchoolCode)
{
    // 255 prints as 000000FF, padded with zeros to eight digits.
    certify(100, 5001, 41, 255, "ATT_CS_RL");
    logOn(4, 100, 5001);
    selectLea(100, 5001);
    selectForm(41);
    const QString log = run("mnuNew_Certification");
    ASSERT_EQ(pdf->texts.size(), 1) << log.toStdString();
    const QString page = PdfText::squeezed(pdf->texts[0]);
    EXPECT_TRUE(page.contains("000000FF"));
    EXPECT_TRUE(page.contains("CDS CODE 41 100 0005001 P-1")) << page.toStdString();
    EXPECT_TRUE(page.contains("Charter Attendance Certification The charter school certifies.")) << page.toStdString();
    // This log leaves the district unpadded: 100-0005001, where the blank reports log
    // 00100-0005001 for the same school.
    EXPECT_TRUE(log.contains("\tLEA: 100-0005001 - Certification Letter Generated\r\n")) << log.toStdString();

    // Logs on a second time, now as the district, and so gets the SNO 1 wording with its two
    // statements in LINE_NO order.
    logOn(3, 100);
    selectLea(100);
    selectForm(1);
    // The export row is written after the window was loaded and the pair selected, so the run has
    // to read it for itself.
    certify(100, 0, 1, 9);
    run("mnuNew_Certification");
    EXPECT_TRUE(PdfText::squeezed(pdf->text).contains("District Attendance Certification I certify the attendance of this"
                                                      " district. Second Statement The records are kept for audit."))
        << pdf->text.toStdString();
}

TEST_F(CertificationPrintTest, TheFooterTellsTheModeAndTheCorrections)
{
    logOn(3, 100);
    certify(100, 0, 1, 7);
    selectForm(1);
    selectLea(100);
    printState().modeText = [] { return QStringLiteral("Reconciliation Mode"); };
    bool corrections = false;
    // The lambda holds a reference to the local flag, so changing the flag in the loop changes the
    // next footer. For the same reason the hook must be cleared before the test returns.
    printState().correctionsMarked = [&] { return corrections; };
    // The entries hold the reconciliation mode, the corrections mark and the footer expected.
    // Without corrections the text runs straight on to the year, so a mode or corrections text
    // that should not be there breaks the match. With both set, the mode text comes first.
    const std::tuple<bool, bool, const char*> modes[] = {
        {false, false, "Tallyroll 2003-"},
        {false, true, "Tallyroll - Corrections"},
        {true, false, "Tallyroll - Reconciliation Mode 2003-"},
        {true, true, "Tallyroll - Reconciliation Mode - Corrections"}};
    for (const auto& [reconciliation, corrected, footer] : modes) {
        gGlobal().ReconciliationMode = reconciliation;
        corrections = corrected;
        run("mnuNew_Certification");
        EXPECT_TRUE(PdfText::squeezed(pdf->text).contains(footer)) << footer << ": " << pdf->text.toStdString();
    }
    gGlobal().ReconciliationMode = false;
    // Both hooks live in shared print state. Left in place, correctionsMarked would refer to a
    // variable that no longer exists.
    printState().modeText = nullptr;
    printState().correctionsMarked = nullptr;
}

TEST_F(CertificationPrintTest, RefusedSelectionsAndNoPrinterPrintNothing)
{
    logOn(2, 10413);
    // The entries are the case name, the number of printers, whether LEAs and programs are
    // selected, and how the message starts. With nothing selected at all, the LEAs are asked for
    // first.
    const std::tuple<const char*, int, bool, bool, const char*> cases[] = {
        {"nothing selected", 1, false, false, "Select one or more LEA(s) and try again"},
        {"programs only", 1, false, true, "Select one or more LEA(s) and try again"},
        {"LEAs only", 1, true, false, "Select one or more program(s) and try again"},
        {"no printer", 0, true, true, "Cannot print due to a problem with the current printer setup."}};
    for (const auto& [name, printerCount, leas, programs, message] : cases) {
        SCOPED_TRACE(name);
        // Empties what the case before selected, as all the cases share one window.
        model.selection.cmdSelection_Click(1);
        model.selection.cmdSelection_Click(3);
        if (leas)
            selectLea(100);
        if (programs)
            selectForm(1);
        printers = printerCount;
        program.prompts().clear();
        EXPECT_EQ(run("mnuNew_Certification"), "");
        // Compares the start of the message, so text that follows it does not matter.
        EXPECT_TRUE(program.prompts().lastMessage().startsWith(message)) << program.prompts().lastMessage().toStdString();
        EXPECT_TRUE(pdf->texts.isEmpty());
        EXPECT_TRUE(model.controls.windowEnabled);
    }
}
