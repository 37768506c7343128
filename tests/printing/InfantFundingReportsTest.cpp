/*
 * Prints the three infant funding reports from the demo data into a recording output and compares
 * the recorded pages, captions and messages. The fixture swaps the recorder in for the installed
 * report output and puts the former output and the global parameters back afterwards. Tests change
 * the database or the global state first, then call a print routine, then read the recorded jobs.
 * Page text is compared after its whitespace is squeezed, so an expected string is a run of words
 * that crosses columns and lines. Previews, print runs and blank forms are covered, with their
 * differing ways of reporting that nothing was found.
 */
#include "PdfText.h"
#include "RecordingOutput.h"
#include "support/TestProgram.h"

#include "app/Product.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "printing/PrintState.h"
#include "printing/ReportOutput.h"
#include "screens/ProgramPrintRegistration.h"
#include "screens/infant_funding/InfantFundingReports.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Whitespace runs squeezed, so that a line reads as its words.
QString words(const QString& text)
{
    return PdfText::squeezed(text);
}

// Inside a test body the plain name InfantFundingReports means this fixture. The program's own
// functions of that name are therefore reached with a leading ::.
class InfantFundingReports : public ::testing::Test {
protected:
    void SetUp() override
    {
        registerProgramPrints();
        // The recorder is handed over to the installed output, and out is kept as a plain pointer
        // to it. It must not be used after TearDown.
        auto output = std::make_unique<RecordingOutput>(
            program.folder(), RecordingOutput::Options{.requireClearLayout = false,
                                                       .labelSection = QStringLiteral("Section1"),
                                                       .labelControl = QStringLiteral("lblFiscalYear")});
        out = output.get();
        previous = installReportOutput(std::move(output));
        // Tests write modes and form keys straight into the global parameters. The copy lets
        // TearDown undo that, so one test cannot change the outcome of the next.
        saved = gGlobal();
        printState() = PrintState{};
    }
    void TearDown() override
    {
        // Installing the former output returns the recorder, which is destroyed at the end of this
        // statement.
        installReportOutput(std::move(previous));
        gGlobal() = saved;
        printState() = PrintState{};
    }

    // Marrow Valley SELPA's form at P-1, as its screen asks for it.
    static InfantFundingReportArgs args()
    {
        // The year and the form keys must match the demo form, or the reports find no rows. The
        // fiscal year text has one space after the colon here, so the expected captions in this
        // file have one as well.
        return {.formCode = QString(),
                .districtId = 69005,
                .countyId = 41,
                .year = 2003,
                .period = 1,
                .fiscalYearText = QStringLiteral("Fiscal Year: 2003-04"),
                .periodText = QStringLiteral("P-1"),
                .countyText = QStringLiteral("County : Marrow County"),
                .districtText = QStringLiteral("District : Tamsin Valley Unified"),
                .schoolId = 4101,
                .formNumber = 102};
    }
    // The reference points into out->jobs and ends with the next clear() or further print, so
    // callers finish with it before either. The count is checked with EXPECT because ASSERT cannot
    // be used in a function that returns a value.
    const RecordingOutput::Job& only() const
    {
        EXPECT_EQ(out->jobs.size(), 1u);
        return out->jobs.back();
    }
    // The text is bound as a parameter, so line breaks need no quoting and an invalid QVariant is
    // stored as NULL.
    void setJustification(const QVariant& text)
    {
        program.db().execute(QStringLiteral("UPDATE InfantFunding SET Justification = ? WHERE SCHOOL_ID = 4101"), {text});
    }

    // Members are built in this order and destroyed in reverse, so the program exists before SetUp
    // asks for its folder and outlives the other members.
    TestProgram program{TestProgram::Data::Demo};
    RecordingOutput* out = nullptr;
    std::unique_ptr<ReportOutput> previous;
    clsGlobalParam saved;
};

} // namespace

TEST_F(InfantFundingReports, HeaderFooterAndCertificateLineOfEachReport)
{
    // Each routine is paired with its title because the three share one signature and, apart from
    // the title, the same header and footer.
    const std::pair<void (*)(const InfantFundingReportArgs&), const char*> reports[] = {
        {PrintInfantFundingAllocationData, "SELPA Infant Funding Ages 0-2 Program Allocation Report"},
        {PrintInfantFundingTransfer, "Infant Units Transferred"},
        {PrintInfantFundingJustification, "SELPA District Infant Funding Ages 0-2 Programmatic Justification"},
    };
    for (const auto& [routine, title] : reports) {
        SCOPED_TRACE(title);
        // only() expects a single job, so the one from the previous report has to go first.
        out->jobs.clear();
        routine(args());
        const auto& job = only();
        EXPECT_EQ(job.kind, QStringLiteral("preview"));
        EXPECT_EQ(job.caption,
                  QStringLiteral("Infant Funding \\ Fiscal Year: 2003-04 \\ P-1 \\ County : Marrow County \\ District : "
                                 "Tamsin Valley Unified"));
        EXPECT_EQ(job.faults, QStringList());
        // Header and footer are looked for on every page and not just in the whole text, where one
        // page could make up for another.
        for (const QString& page : job.pages) {
            const QString text = words(page);
            for (const QString& expected :
                 {QString::fromLatin1(title), QStringLiteral("County: Marrow County Fiscal Year: 2003-04"),
                  QStringLiteral("P-1 Certificate Number: BF64B89F"), QStringLiteral("SELPA Name Marrow Valley SELPA"),
                  QStringLiteral("SELPA AU Tamsin Valley Unified LEA Tamsin Valley Unified"),
                  QStringLiteral("Veldrane Tallyroll 2003-") + versionText() + QStringLiteral(" Page ")})
                EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
            // The spaces around the number make it a whole word, so a total of 2 does not match a
            // page that says 20.
            EXPECT_TRUE(text.contains(QStringLiteral(" of %1 ").arg(job.pages.size())));
        }
    }
    EXPECT_EQ(program.prompts().messages(), QStringList());
}

TEST_F(InfantFundingReports, ModesHideTheCertificateAndNameTheModeOnce)
{
    // The name is changed in TKM_LEAS to show that the header takes it from there at print time.
    program.db().execute(QStringLiteral("UPDATE TKM_LEAS SET SELPA_NAME = 'Valley Infant SELPA' WHERE SCHOOL_ID = 4101"));
    struct Case {
        const char* name;
        bool reconciliation;
        bool forecasting;
        const char* modeText;
        const char* productLine;
        bool certificate;
    };
    // The last case sets the two sources apart: the mode flag alone removes the certificate, while
    // the product line follows the mode text. Since the year must come directly after the mode, a
    // name printed twice in that line would not match.
    const Case cases[] = {
        {"certification", false, false, "", "Tallyroll 2003-", true},
        {"reconciliation", true, false, "Reconciliation Mode", "Tallyroll - Reconciliation Mode 2003-", false},
        {"forecasting", false, true, "Forecasting Mode 2004 - 05", "Tallyroll - Forecasting Mode 2004 - 05 2003-", false},
        {"a mode without its text", true, false, "", "Tallyroll 2003-", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out->jobs.clear();
        gGlobal().ReconciliationMode = c.reconciliation;
        gGlobal().ForecastingMode = c.forecasting;
        const QString mode = QString::fromLatin1(c.modeText);
        // The text is captured by value because the callable stays in the print state after this
        // pass of the loop has ended.
        printState().modeText = [mode] { return mode; };
        PrintInfantFundingTransfer(args());
        const QString text = words(only().text);
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.productLine))) << text.toStdString();
        EXPECT_EQ(text.contains(QStringLiteral("Certificate Number")), c.certificate);
        EXPECT_TRUE(text.contains(QStringLiteral("SELPA Name Valley Infant SELPA")));
    }
}

TEST_F(InfantFundingReports, TransfersInBeforeOutWithTheirWording)
{
    Database& db = program.db();
    // The values are chosen for their formats. AU 7 must print as 07, -1.5 as (1.50), 0 as 0.00
    // and 1234.5 as 1,234.50. Type 1 is a transfer in, so this row joins the one already in the
    // demo data.
    db.execute(QStringLiteral(
        "INSERT INTO InfantFundingTransfer (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, SelpaAU, "
        "SelpaAuSchoolId, SelpaAuName, SelpaDist, SelpaDistSchoolId, SelpaDistrictName, TrType, TrSDC1, TrSDC2, TrRs, "
        "TrDIS) VALUES (41, 69005, 2003, 1, 4101, 7, 3602, 'Quillon Unified', 73759, 0, 'Quillon Unified', 1, -1.5, 2, 0, "
        "1234.5)"));
    PrintInfantFundingTransfer(args());
    const auto& job = only();
    EXPECT_EQ(job.faults, QStringList());
    // One page per transfer: the new row and the two of the demo data. The loop below indexes
    // three pages, so a wrong count has to stop the test here.
    ASSERT_EQ(job.pages.size(), 3);
    // in first, by AU: the new AU 07 before 10363; then the transfer out
    const QStringList expected[] = {
        {"Sending SELPA AU 07 Quillon Unified", "Transferring in SELPA District 73759 Quillon Unified",
         "Special Day Class (1 Aide) Severe C-1 (1.50)", "Special Day Class (2 Aides) Severe C-2 2.00",
         "Resource Specialist Programs (1 Aide) C-3 0.00", "Designated Instruction & Services C-4 1,234.50"},
        {"Sending SELPA AU 10363 Quillon County Office of Education",
         "Transferring in SELPA District 73742 Orrin Lake Elementary", "C-1 1.00", "C-2 0.50", "C-4 0.50"},
        {"Receiving SELPA AU 10363 Quillon County Office of Education",
         "Transferring out SELPA District 68858 Harlow Union High", "C-1 0.50", "C-3 0.50"},
    };
    for (int p = 0; p < 3; ++p) {
        const QString page = words(job.pages[p]);
        for (const QString& line : expected[p])
            EXPECT_TRUE(page.contains(line)) << p << ": " << line.toStdString() << "\n" << page.toStdString();
        // The double wording belongs to the blank form; a filled page has to settle for one of the
        // two.
        EXPECT_FALSE(page.contains(QStringLiteral("Sending / Receiving")));
    }
}

TEST_F(InfantFundingReports, JustificationOverTwoPagesAndNoneWithoutText)
{
    // Ninety short numbered lines are more than one page holds, and their numbers show where the
    // text was split.
    QStringList lines;
    for (int i = 1; i <= 90; ++i)
        lines << QStringLiteral("J%1").arg(i);
    setJustification(lines.join(QLatin1Char('\n')));
    PrintInfantFundingJustification(args());
    const auto& job = only();
    EXPECT_EQ(job.faults, QStringList());
    ASSERT_EQ(job.pages.size(), 2);
    EXPECT_TRUE(words(job.pages[0]).contains(QStringLiteral("Programmatic Justification J1 J2 J3 ")));
    EXPECT_TRUE(words(job.pages[1]).contains(QStringLiteral(" J90 ")));
    EXPECT_TRUE(words(job.pages[1]).contains(QStringLiteral("Certificate Number: BF64B89F")));
    // each line once, in order
    const QString all = words(job.text);
    int at = 0;
    for (const QString& line : lines) {
        // The blanks on both sides keep J1 from matching J10. The search resumes one character
        // after the match began, so the blank that ends one line can still open the next: in " J1
        // J2 " the second match starts at the blank after J1. A missing line gives -1 and fails
        // the check.
        const int next = int(all.indexOf(QLatin1Char(' ') + line + QLatin1Char(' '), at));
        ASSERT_GE(next, at) << line.toStdString();
        at = next + 1;
    }

    // NULL, an empty string and blanks alone all count as no text.
    for (const QVariant& text : {QVariant(), QVariant(QString()), QVariant(QStringLiteral("   "))}) {
        SCOPED_TRACE(text.toString().toStdString());
        out->jobs.clear();
        program.prompts().clear();
        setJustification(text);
        PrintInfantFundingJustification(args());
        EXPECT_TRUE(out->jobs.empty());
        EXPECT_EQ(program.prompts().messages(), QStringList{QStringLiteral("No records to print")});
        // The same empty form is printed again in batch mode, where the outcome goes into the
        // status text. That text is cleared first because printing adds to it.
        InfantFundingReportArgs batch = args();
        batch.batch = true;
        printState().PrintStatusText.clear();
        PrintInfantFundingJustification(batch);
        EXPECT_TRUE(out->jobs.empty());
        EXPECT_EQ(printState().PrintStatusText, QStringLiteral("\t - No Records to Print\r\n"));
    }
}

TEST_F(InfantFundingReports, AllocationComputedLinesAndTotal)
{
    // a district without its SELPA parameters is left out
    program.db().execute(QStringLiteral(
        "INSERT INTO InfantFundingAllocation (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, SelpaAUDist, "
        "SelpaAUDistSchoolId, P1AllocSDC1Se) VALUES (41, 69005, 2003, 1, 4101, 12345, 0, 9)"));
    PrintInfantFundingAllocationData(args());
    const auto& job = only();
    EXPECT_EQ(job.faults, QStringList());
    const QString all = words(job.text);
    EXPECT_FALSE(all.contains(QStringLiteral("12345")));
    // Both positions are needed to cut the text into one part per district. Checking that Fennick
    // is found and that Tamsin comes later also rules out -1 for either, so the cuts below are
    // valid.
    const int tamsin = int(all.indexOf(QStringLiteral("41 69005 Tamsin Valley Unified")));
    const int fennick = int(all.indexOf(QStringLiteral("41 68841 Fennick Elementary")));
    ASSERT_GE(fennick, 0);
    ASSERT_GT(tamsin, fennick);
    // Fennick's page starts the report, Tamsin's starts a page of its own
    EXPECT_TRUE(words(job.pages[0]).contains(QStringLiteral("[E.C. 56432] 41 68841 Fennick Elementary")));
    bool tamsinStartsPage = false;
    // The page is searched for and not given by number, since Fennick's part may take more than
    // one page.
    for (const QString& page : job.pages)
        tamsinStartsPage = tamsinStartsPage || words(page).contains(QStringLiteral("[E.C. 56432] 41 69005 Tamsin Valley Unified"));
    EXPECT_TRUE(tamsinStartsPage);

    // Fennick: P-1 only, so the averages are half of P-1.
    const QString fennickLines = all.mid(fennick, tamsin - fennick);
    // The amounts are tied to each other. A-1 holds 2.00 units, their average is 1, and C-1
    // multiplies that by the rates. C-4 is 148,726 * 0.0042 = 625 rounded, so C-5 is 149,351. C-17
    // is then 149,351 + 74,980 + 61,860 + 11,202 = 297,393. A-18 has no operated figure, which is
    // why the next label follows its 0.50 directly; the staff equivalents in A-19 stand for it.
    for (const char* line : {
             "Special Day Class (1 Aide) Severe A-1 2.00 2.00",
             "Special Day Class (1 Aide) Non-Severe A-9 0.00 0.00",
             "Special Day Class (1 Aide) Non-Severe A-15 0.50 0.75",
             "Designated Instruction & Services A-18 0.50 Designated",
             // 1 + 0.5 * 26,606 / 22,220.25
             "Full - Time A-19 1.60 Equivalents",
             "TOTAL A-20 3.50 4.85",
             "Base COLA Amount Increase - Special Day Class B-1 $ 1,225",
             "Prior Year SDC Base Rate B-5 $ 62,451",
             "SDC Base Rate (B-1 + B-5) B-6 $ 63,676",
             "Aide Base Rate 2 (B-12 * 2) B-13 $ 53,212",
             "Severe Support Services Ratio (SSSR) B-16 0.0042",
             // 1 * (63,675.75 + 26,606)
             "Special Day Class (1 Aide) - Severe Infant Units C-1 $ 90,282",
             "C-3 $ 148,726",
             "TOTAL SDC Severe Entitlement (C-3 + C-4) C-5 $ 149,351",
             "TOTAL SDC Non-Severe Entitlement (C-8 + C-9) C-10 $ 74,980",
             "TOTAL RSP Entitlement (C-11 + C-12) C-13 $ 61,860",
             "TOTAL DIS Entitlement (C-14 + C-15) C-16 $ 11,202",
             "Total State Infant Program Entitlement (C-5 + C-10 C-17 $ 297,393",
         })
        EXPECT_TRUE(fennickLines.contains(QString::fromLatin1(line))) << line << "\n" << fennickLines.toStdString();
    // The summary belongs to the last district's part alone. It adds both totals, 297,393 +
    // 347,479 = 644,872, so the district left out above would show here as well.
    const QString tamsinLines = all.mid(tamsin);
    EXPECT_TRUE(tamsinLines.contains(QStringLiteral("C-17 $ 347,479")));
    EXPECT_TRUE(tamsinLines.contains(QStringLiteral("SUMMARY Total SELPA Infant Program Entitlement $ 644,872")));
    EXPECT_FALSE(all.left(tamsin).contains(QStringLiteral("SUMMARY")));
}

TEST_F(InfantFundingReports, PrintRunLogsEachReport)
{
    // g is the global object itself, not a copy. TearDown restores it.
    clsGlobalParam& g = gGlobal();
    g.CountyID = 41;
    g.SchoolId = 4101;
    g.ReportYear = 2003;
    g.ReportPeriod = 1;
    g.FormNo = 102;
    g.formname = QStringLiteral("INFANTFUNDING");
    g.PeriodText = QStringLiteral("P-1");
    g.CountyName = QStringLiteral("Marrow County");
    g.DistrictName = QStringLiteral("Tamsin Valley Unified");
    // The status starts with a line already in it, which must survive because a run adds to the
    // log of the run before.
    printState().PrintStatusText = QStringLiteral("\tLEA: 69005-5");
    ::InfantFundingReports::printSelected(g, 69005);
    EXPECT_EQ(printState().PrintStatusText,
              QStringLiteral("\tLEA: 69005-5"
                             "\r\n\t\t Infant Funding Allocation \t - Number of Record(s) Printed = 2"
                             "\r\n\t\t Infant Funding Transfer \t - Number of Record(s) Printed = 2"
                             "\r\n\t\t Infant Funding Justification \t - Number of Record(s) Printed = 1\r\n"));
    // A run prints without a preview, so the jobs are of kind print, in the order of the log.
    ASSERT_EQ(out->jobs.size(), 3u);
    for (const auto& job : out->jobs) {
        EXPECT_EQ(job.kind, QStringLiteral("print"));
        EXPECT_TRUE(words(job.text).contains(QStringLiteral("Fiscal Year: 2003-04")));
    }

    // P-2 holds no form
    out->jobs.clear();
    // With no form in the period the log still names the three reports, but nothing is sent to the
    // output. The closing line break is missing in this case, as it comes with a printed
    // justification.
    g.ReportPeriod = 2;
    printState().PrintStatusText.clear();
    ::InfantFundingReports::printSelected(g, 69005);
    EXPECT_EQ(printState().PrintStatusText, QStringLiteral("\r\n\t\t Infant Funding Allocation \t - No Records to Print"
                                                           "\r\n\t\t Infant Funding Transfer \t - No Records to Print"
                                                           "\r\n\t\t Infant Funding Justification \t - No Records to Print"));
    EXPECT_TRUE(out->jobs.empty());
    // Neither run may raise a message, since the outcome is told in the status text alone.
    EXPECT_EQ(program.prompts().messages(), QStringList());
}

TEST_F(InfantFundingReports, BlankFormsWithAndWithoutTheLeaHeader)
{
    clsGlobalParam window;
    window.ReportYear = 2003;
    window.ReportPeriod = 1;
    window.FiscalYearText = clsGlobalParam::fiscalYearText(2003);
    window.PeriodText = QStringLiteral("P-1");
    // The LEA is filled by position: county number and name, then district number and name, then
    // the school key that also identifies the demo form.
    const ::InfantFundingReports::BlankLea lea{41, QStringLiteral("Marrow County"), 69005,
                                               QStringLiteral("Tamsin Valley Unified"), 4101};
    // Without a header the year is left as eight no-break spaces to write on. Squeezing would hide
    // them, so they are compared with the raw label and not with the page text.
    const QString noBreak = QStringLiteral("Fiscal Year:") + QString(8, QChar(0x00A0));
    // 0 leaves the header fields blank, 1 fills them from the LEA and the window. Several checks
    // below compare with header == 1, so they demand the text in one pass and forbid it in the
    // other.
    for (int header : {0, 1}) {
        SCOPED_TRACE(header);
        out->jobs.clear();
        printState().PrintStatusText.clear();
        ::InfantFundingReports::printBlank(lea, window, header);
        ASSERT_EQ(out->jobs.size(), 3u);
        for (const auto& job : out->jobs) {
            SCOPED_TRACE(job.report.toStdString());
            EXPECT_EQ(job.kind, QStringLiteral("print"));
            // The allocation form is exempt because its layout may need more than one page.
            if (job.report != QLatin1String("rptInfantFundingAllocation")) {
                EXPECT_EQ(job.pages.size(), 1);
            }
            EXPECT_EQ(job.faults, QStringList());
            const QString text = words(job.text);
            EXPECT_FALSE(text.contains(QStringLiteral("Certificate Number")));
            EXPECT_EQ(text.contains(QStringLiteral("County: Marrow County Fiscal Year: 2003-04 P-1")), header == 1);
            EXPECT_EQ(text.contains(QStringLiteral("SELPA Name Marrow Valley SELPA")), header == 1);
            EXPECT_EQ(job.label, header == 0 ? noBreak : QStringLiteral("Fiscal Year:  2003-04"));
            EXPECT_EQ(text.contains(QStringLiteral("County: Fiscal Year: SELPA Name SELPA AU LEA ")), header == 0);
            // the layout without a figure of the form
            EXPECT_FALSE(text.contains(QStringLiteral("Quillon")));
            EXPECT_FALSE(text.contains(QStringLiteral("Fennick")));
            // This looks for a line label followed by a figure, with or without a dollar sign,
            // such as "C-17 $ 297,393" or "C-1 1.00". References inside a label, such as (C-3 +
            // C-4), do not match because no digit follows the blank.
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[CA]-\\d+ \\$? ?\\d"))));
        }
        // The jobs are in printing order: allocation, transfer, justification.
        const QString transfer = words(out->jobs[1].text);
        EXPECT_TRUE(transfer.contains(QStringLiteral("Sending / Receiving SELPA AU Transfering in / Transfering out SELPA District")));
        EXPECT_TRUE(transfer.contains(QStringLiteral("Designated Instruction & Services C-4")));
        const QString allocation = words(out->jobs[0].text);
        // The footer follows the dollar sign directly, which shows that no total was printed.
        EXPECT_TRUE(allocation.contains(QStringLiteral("SUMMARY Total SELPA Infant Program Entitlement $ Veldrane")))
            << allocation.toStdString();
        EXPECT_TRUE(words(out->jobs[2].text).contains(QStringLiteral("Programmatic Justification Veldrane")));
        // Blank forms are logged without report names, each as one record, and the line break
        // comes after the third.
        EXPECT_EQ(printState().PrintStatusText, QStringLiteral("\t - Number of Record(s) Printed = 1"
                                                               "\t - Number of Record(s) Printed = 1"
                                                               "\t - Number of Record(s) Printed = 1\r\n"));
    }

    // A blank form shown rather than printed finds no row.
    out->jobs.clear();
    // The blank flag is set on arguments that are otherwise those of an existing form, so the flag
    // alone must be what keeps the rows out. The single message also shows that the blank prints
    // above raised none.
    InfantFundingReportArgs preview = args();
    preview.blank = true;
    PrintInfantFundingTransfer(preview);
    EXPECT_TRUE(out->jobs.empty());
    EXPECT_EQ(program.prompts().messages(), QStringList{QStringLiteral("No records to print")});
}
