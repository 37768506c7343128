/*
 * Drives mPrintForm from end to end: from the global parameters and a small database, through the
 * report the factory hands out, to the text of the resulting PDF. The fixture fills tables and
 * globals for one school district, registers a test report for the form and puts a recording
 * output in place of the preview window and printer. Its tests then change a circumstance, such as
 * batch mode or a missing table, and check the recorded jobs, the prompts and the log text in
 * printState(). The last test looks at the factory's lookup alone, without the fixture.
 */
#include "PdfText.h"
#include "RecordingOutput.h"
#include "support/TestProgram.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "printing/EntryFormReport.h"
#include "printing/PrintState.h"
#include "printing/ReportFactory.h"
#include "printing/mPrintForm.h"
#include "screens/ProgramPrintRegistration.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A district attendance report: one body line per row with its line number and ADA.
class TestAttendanceReport : public EntryFormReport {
public:
    TestAttendanceReport() : EntryFormReport(QStringLiteral("rptATT_SD"))
    {
        body().addField(QStringLiteral("txtLineNo"), {0, 0, 1500, 250}, QStringLiteral("LINE_NO"));
        body().addField(QStringLiteral("txtADA"), {3000, 0, 2000, 250}, QStringLiteral("ADA"), {}, Qt::AlignRight).format = QStringLiteral("#,##0.00");
    }
};

// gGlobal(), printState() and the registered designer outlive a test, so SetUp fills them and
// TearDown undoes them; the database and the recording output go with the fixture's members.
class PrintDriver : public ::testing::Test {
protected:
    void SetUp() override
    {
        Database& db = program.db();
        db.execute(QStringLiteral("DROP TABLE IF EXISTS ATT_SD"));
        db.execute(QStringLiteral("CREATE TABLE ATT_SD (FISCAL_YEAR LONG, PERIOD_ID LONG, COUNTY_ID LONG, SCHOOL_DISTRICT_ID LONG,"
                                  " SCHOOL_ID LONG, LINE_NO LONG, ADA DOUBLE,"
                                  " PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LINE_NO))"));
        // With the district listed under two years, a query that joined this list without the
        // fiscal year would return each ATT_SD row twice.
        for (int year : {2002, 2003})
            db.execute(QStringLiteral("INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME,"
                                      " SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, CHARTER_NO, CharterFundingType)"
                                      " VALUES (?, 7, 61234, 0, 'Marrow', 'Alder Unified', NULL, 3, NULL, NULL)"),
                       {year});
        for (int line = 1; line <= 3; ++line)
            db.execute(QStringLiteral("INSERT INTO ATT_SD VALUES (2003, 2, 7, 61234, 0, ?, ?)"), {line, 1000.5 * line});
        // The certificate number goes in as an integer and is expected in print as eight
        // hexadecimal digits, leading zero included: 0A1B2C3D. Only form 21 gets a status row.
        db.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                                  " FORM_NO, NUM_RECORD, CERTIFICATE_NUMBER) VALUES (2003, 2, 7, 61234, 0, 21, 3, ?)"),
                   {0x0A1B2C3D});

        // Copied before the first assignment, since TearDown restores the globals from it. The
        // ids, year, period and form number set below have to match the rows inserted above.
        saved = gGlobal();
        gGlobal().CountyID = 7;
        gGlobal().DistrictID = 61234;
        gGlobal().SchoolId = 0;
        gGlobal().ReportYear = 2003;
        gGlobal().ReportPeriod = 2;
        gGlobal().FormNo = 21;
        gGlobal().CountyName = QStringLiteral("Marrow");
        gGlobal().DistrictName = QStringLiteral("Alder Unified");
        gGlobal().formname = QStringLiteral("ATT_SD");
        gGlobal().FormDisplayTitle = QStringLiteral("Attendance School District");
        gGlobal().FormDisplayName = QStringLiteral("District ADA");
        gGlobal().PeriodText = QStringLiteral("P-2");
        gGlobal().FiscalYearText = clsGlobalParam::fiscalYearText(2003);
        ReportFactory::registerDesigner(QStringLiteral("rptATT_SD"), [] { return std::make_unique<TestAttendanceReport>(); });
        printState() = PrintState{};
    }
    void TearDown() override
    {
        ReportFactory::unregisterDesigner(QStringLiteral("rptATT_SD"));
        gGlobal() = saved;
        printState() = PrintState{};
    }

    // The order matters: out takes the program's folder when it is built, so program has to be
    // declared first. Members are destroyed in reverse, which puts the previous output back while
    // the program still exists.
    TestProgram program{TestProgram::Data::SchemaOnly};
    RecordingOutput::Scope out{program.folder()};
    clsGlobalParam saved;
};

TEST_F(PrintDriver, EntryScreenPrintOpensThePreviewWithTheFilledFrame)
{
    QString table = QStringLiteral("ATT_SD");
    mPrintForm(gGlobal(), table, false);

    ASSERT_EQ(out.output().jobs.size(), 1u) << program.prompts().lastMessage().toStdString();
    const auto& job = out.output().jobs[0];
    EXPECT_EQ(job.kind, QStringLiteral("preview"));
    EXPECT_EQ(job.orientation, QPageLayout::Portrait);
    EXPECT_EQ(job.caption, QStringLiteral("District ADA \\ Fiscal Year:  2003-04 \\ P-2 \\ County : Marrow \\ District : Alder Unified"));
    const QString text = job.text;
    EXPECT_TRUE(text.contains(QStringLiteral("Attendance School District")));
    EXPECT_TRUE(text.contains(QStringLiteral("Fiscal Year: 2003-04")) || text.contains(QStringLiteral("Fiscal Year:  2003-04")));
    EXPECT_TRUE(text.contains(QStringLiteral("County: Marrow")));
    EXPECT_TRUE(text.contains(QStringLiteral("District: Alder Unified")));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("CDS CODE\\s+07\\s+61234"))));
    EXPECT_TRUE(text.contains(QStringLiteral("Certificate Number: 0A1B2C3D")));
    EXPECT_TRUE(text.contains(QStringLiteral("Page 1 of 1")));
    EXPECT_TRUE(text.contains(QStringLiteral("2003-3.18")));
    // the LEA is listed for two fiscal years; each row still prints once
    EXPECT_EQ(text.count(QStringLiteral("1,000.50")), 1);
    EXPECT_EQ(text.count(QStringLiteral("3,001.50")), 1);
    EXPECT_TRUE(program.prompts().shown().empty());
    EXPECT_TRUE(printState().PrintStatusText.isEmpty());
}

TEST_F(PrintDriver, BatchPrintingPrintsWithoutPreviewAndLogsTheCount)
{
    struct Case {
        int formNo;
        const char* expected;
    };
    // The form number decides the indent of the log line: one tab for 21, three for 101. The text
    // for 101 stops before the count, which startsWith then leaves open.
    for (const Case& c : {Case{21, "\t- Number of Record(s) Printed = 3\r\n"}, Case{101, "\t\t\t- Number of Record(s) Printed = "}}) {
        // Jobs add up across calls and the log is compared from its start, so both are emptied
        // before each form.
        out.output().jobs.clear();
        printState().PrintStatusText.clear();
        gGlobal().FormNo = c.formNo;
        printState().MultiPrintMode = true;
        QString table = gGlobal().formname;
        mPrintForm(gGlobal(), table, false);
        ASSERT_EQ(out.output().jobs.size(), 1u);
        EXPECT_EQ(out.output().jobs[0].kind, QStringLiteral("print"));
        EXPECT_EQ(out.output().jobs[0].orientation, QPageLayout::Portrait);
        EXPECT_TRUE(printState().PrintStatusText.startsWith(QString::fromLatin1(c.expected)))
            << printState().PrintStatusText.toStdString();
    }
}

TEST_F(PrintDriver, NothingToPrintLogsALineAndShowsNothing)
{
    // Only the rows go and the table stays, so the query succeeds with no rows, which is a
    // different path from a failing query.
    program.db().execute(QStringLiteral("DELETE FROM ATT_SD"));
    printState().MultiPrintMode = true;
    gGlobal().FormNo = 100;
    QString table = QStringLiteral("ATT_SD");
    mPrintForm(gGlobal(), table, false);
    EXPECT_TRUE(out.output().jobs.empty());
    // One call logs twice for form 100, first with three tabs and then with one; the comparison is
    // exact, line ends included.
    EXPECT_EQ(printState().PrintStatusText, QStringLiteral("\t\t\t- No Records to Print\r\n\t- No Records to Print\r\n"));
    EXPECT_TRUE(program.prompts().shown().empty());
}

TEST_F(PrintDriver, FormWithoutReportSaysNotYetImplemented)
{
    // These codes lead to no report. ATT_SD_BS begins like ATT_SD, whose report is registered, so
    // a lookup by prefix would find one; the empty code must get the same answer as the others.
    for (const char* code : {"SENPSLCI", "TAX", "SECOSTPOOL", "", "ATT_SD_BS"}) {
        program.prompts().clear();
        clsGlobalParam gp = gGlobal();
        gp.formname = QString::fromLatin1(code);
        QString table = gp.formname;
        mPrintForm(gp, table, false);
        EXPECT_TRUE(out.output().jobs.empty()) << code;
        EXPECT_EQ(program.prompts().messages(), QStringList{QStringLiteral("Not yet implemented")}) << code;
        EXPECT_EQ(program.prompts().shown().at(0).title, QStringLiteral("Tallyroll"));
    }
    EXPECT_TRUE(printState().PrintStatusText.isEmpty());
}

TEST_F(PrintDriver, FailureIsReportedOnceAndNothingIsPrinted)
{
    // Without the table the form's rows cannot be read. The error has to end in one prompt that
    // names mPrintForm; an exception leaving the call would fail the test.
    program.db().execute(QStringLiteral("DROP TABLE ATT_SD"));
    QString table = QStringLiteral("ATT_SD");
    mPrintForm(gGlobal(), table, false);
    EXPECT_TRUE(out.output().jobs.empty());
    ASSERT_EQ(program.prompts().shown().size(), 1u);
    EXPECT_EQ(program.prompts().shown()[0].title, QStringLiteral("Exception"));
    EXPECT_TRUE(program.prompts().shown()[0].text.contains(QStringLiteral("mPrintForm")));
}

TEST_F(PrintDriver, AFailedCertificateReadIsToldOnceAndTheFormStillPrints)
{
    // Only the status table goes out of reach, so the certificate lookup fails while the form's
    // own rows can still be read and printed.
    program.db().execute(QStringLiteral("ALTER TABLE LEA_FORMS_STATUS RENAME TO LEA_FORMS_STATUS_GONE"));
    QString table = QStringLiteral("ATT_SD");
    mPrintForm(gGlobal(), table, false);
    ASSERT_EQ(out.output().jobs.size(), 1u);
    EXPECT_FALSE(out.output().jobs[0].text.contains(QStringLiteral("Certificate Number")));
    ASSERT_EQ(program.prompts().shown().size(), 1u);
    EXPECT_TRUE(program.prompts().lastMessage().startsWith(QStringLiteral("The certificate number of the form could not be read")));
    EXPECT_EQ(program.prompts().shown()[0].icon, Prompter::Icon::Warning);
}

TEST_F(PrintDriver, ReconciliationModeHidesTheCertificateAndNamesTheMode)
{
    // The certificate row is still in the table, so its absence from the print comes from the mode
    // and not from missing data.
    gGlobal().ReconciliationMode = true;
    // Both are callbacks held by printState(); the printed line combines the mode's text with the
    // word for marked corrections. TearDown drops them with the rest of the state.
    printState().modeText = [] { return QStringLiteral("Reconciliation Mode"); };
    printState().correctionsMarked = [] { return true; };
    QString table = QStringLiteral("ATT_SD");
    mPrintForm(gGlobal(), table, false);
    ASSERT_EQ(out.output().jobs.size(), 1u);
    EXPECT_FALSE(out.output().jobs[0].text.contains(QStringLiteral("Certificate Number")));
    EXPECT_TRUE(out.output().jobs[0].text.contains(QStringLiteral("Tallyroll - Reconciliation Mode - Corrections")));
}

// GetReport takes a form code or a designer name in any mix of case and gives null when it finds
// no registered designer. Each call builds a new report, which is why two lookups of one name must
// differ in address.
TEST(ReportFactoryTable, CodesAndRegisteredDesigners)
{
    registerProgramPrints();
    ReportFactory::registerDesigner(QStringLiteral("rptCertPage"), [] { return std::make_unique<Report>(QStringLiteral("rptCertPage")); });
    const auto a = ReportFactory::GetReport(QStringLiteral("rptcertpage"));
    const auto b = ReportFactory::GetReport(QStringLiteral("RPTCERTPAGE"));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->name(), QStringLiteral("rptCertPage"));
    ReportFactory::unregisterDesigner(QStringLiteral("rptCertPage"));
    // rptCertPage is listed because it was unregistered just above, and INFANTFUNDING because it
    // is only the common start of the three codes below.
    for (const char* code : {"tax", "TAX", "SENPSLCI", "SECOSTPOOL", "INFANTFUNDING", "", "rptCertPage"})
        EXPECT_EQ(ReportFactory::GetReport(QString::fromLatin1(code)), nullptr) << code;
    EXPECT_EQ(ReportFactory::entry(QStringLiteral("att_cs_bg_u"))->designer, QStringLiteral("rptATT_CS_BG_U_11"));
    // the infant funding reports are there from the start
    for (const auto& [code, designer] : {std::pair{"InfantFundingAllocationData", "rptInfantFundingAllocation"},
                                         std::pair{"INFANTFUNDINGTRANSFER", "rptInfantFundingTransfer"},
                                         std::pair{"infantfundingjustification", "rptInfantFundingJustification"}}) {
        const auto report = ReportFactory::GetReport(QString::fromLatin1(code));
        ASSERT_TRUE(report) << code;
        EXPECT_EQ(report->name(), QString::fromLatin1(designer));
    }
    // The count covers the whole code table, so adding or removing a code means changing it here.
    EXPECT_EQ(ReportFactory::codes().size(), 30u);
}

} // namespace
