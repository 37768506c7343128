/*
 * Drives PrintEntryScreenReport through direct prints, previews, blank forms and failures, and
 * checks what reaches the report output, the status log and the message prompts. The fixture
 * builds a small attendance table, registers a designer for it and installs an output that notes
 * each report's labels before recording the job. Each test adjusts a standard request, runs it and
 * reads the results back from that output, from the shared print state and from the prompts. The
 * global parameters, print state, installed output and designer registration reach beyond one
 * test, so the fixture puts them back afterwards.
 */
#include "RecordingOutput.h"
#include "support/TestProgram.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "printing/EntryFormReport.h"
#include "printing/PrintEntryScreenReport.h"
#include "printing/PrintState.h"
#include "printing/ReportFactory.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace {

// Adds only the two body fields. The frame labels that the tests read from Section1 and Sec45 are
// not created here; they come with EntryFormReport.
class TestAttendanceReport : public EntryFormReport {
public:
    TestAttendanceReport() : EntryFormReport(QStringLiteral("rptATT_SD"))
    {
        body().addField(QStringLiteral("txtLineNo"), {0, 0, 1500, 250}, QStringLiteral("LINE_NO"));
        // The format turns the stored 1000.5 into the "1,000.50" that the tests look for in the
        // printed text.
        body().addField(QStringLiteral("txtADA"), {3000, 0, 2000, 250}, QStringLiteral("ADA"), {}, Qt::AlignRight).format = QStringLiteral("#,##0.00");
    }
};

// Keeps the frame labels of every report it is given, besides its PDF text.
class LabelOutput : public RecordingOutput {
public:
    using RecordingOutput::RecordingOutput;
    // Holds copies of the captions, so a test can compare them after PrintEntryScreenReport has
    // returned and without touching the report again.
    struct Labels {
        std::map<QString, QString> caption;
        bool certificateVisible = true;
        int rows = 0;
    };
    // One entry per report, in the order received, whether it was previewed or printed.
    std::vector<Labels> labels;

    void preview(Report& r) override
    {
        keep(r);
        RecordingOutput::preview(r);
    }
    bool print(Report& r) override
    {
        keep(r);
        return RecordingOutput::print(r);
    }

private:
    void keep(Report& r)
    {
        // Both sections fill one map keyed by control name, so if a name occurred in both, the
        // caption from Sec45 would be the one kept.
        Labels l;
        for (const char* section : {"Section1", "Sec45"})
            for (const ReportControl& c : r.section(QString::fromLatin1(section)).controls())
                l.caption[c.name] = c.caption;
        l.certificateVisible = r.control(QStringLiteral("Section1"), QStringLiteral("lblCertKey")).visible;
        // Lets the blank-form test check the row count the report itself holds, apart from the
        // count written to the log.
        l.rows = r.recordCount();
        labels.push_back(l);
    }
};

class EntryScreenReport : public ::testing::Test {
protected:
    // Prepares one LEA, three attendance lines and one status row, all under the keys that
    // request() uses. A change to the year, period, county, district or form number here needs the
    // same change there.
    void SetUp() override
    {
        Database& db = program.db();
        db.execute(QStringLiteral("DROP TABLE IF EXISTS ATT_SD"));
        db.execute(QStringLiteral("CREATE TABLE ATT_SD (FISCAL_YEAR LONG, PERIOD_ID LONG, COUNTY_ID LONG, SCHOOL_DISTRICT_ID LONG,"
                                  " SCHOOL_ID LONG, LINE_NO LONG, ADA DOUBLE,"
                                  " PRIMARY KEY (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LINE_NO))"));
        // the LEA is listed under its former name for the year before
        for (const auto& [year, name] : {std::pair{2002, "Alder Elementary"}, std::pair{2003, "Alder Unified"}})
            db.execute(QStringLiteral("INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME,"
                                      " SCHOOL_DISTRICT_NAME, LEA_TYPE) VALUES (?, 7, 61234, 0, 'Marrow', ?, 3)"),
                       {year, QString::fromLatin1(name)});
        for (int line = 1; line <= 3; ++line)
            db.execute(QStringLiteral("INSERT INTO ATT_SD VALUES (2003, 2, 7, 61234, 0, ?, ?)"), {line, 1000.5 * line});
        // The certificate number is stored as decimal 255 and is expected on the form as eight
        // hexadecimal digits, 000000FF.
        db.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                                  " FORM_NO, NUM_RECORD, CERTIFICATE_NUMBER) VALUES (2003, 2, 7, 61234, 0, 21, 3, 255)"));
        ReportFactory::registerDesigner(QStringLiteral("rptATT_SD"), [] { return std::make_unique<TestAttendanceReport>(); });
        auto output = std::make_unique<LabelOutput>(program.folder());
        // The raw pointer has to be taken before the move on the next line, which gives ownership
        // away.
        out = output.get();
        previous = installReportOutput(std::move(output));
        // Saved before a test changes the global, such as switching on the reconciliation mode, so
        // that TearDown can restore it.
        saved = gGlobal();
        printState() = PrintState{};
        // A log that already holds text shows that a run appends to it. The prefix is five
        // characters long, counting the carriage return and line feed, and log() skips exactly
        // that many.
        printState().PrintStatusText = QStringLiteral("run\r\n");
    }
    // Putting the previous output back hands over the LabelOutput as a temporary that is destroyed
    // at once, so out must not be used after this call. Resetting the print state also drops the
    // mode callbacks a test may have set.
    void TearDown() override
    {
        installReportOutput(std::move(previous));
        ReportFactory::unregisterDesigner(QStringLiteral("rptATT_SD"));
        gGlobal() = saved;
        printState() = PrintState{};
    }

    // Describes a direct print of stored data. It leaves blank, leaHeader and printDirect at their
    // defaults, and tests that need another kind of run set those themselves.
    EntryScreenReportRequest request() const
    {
        EntryScreenReportRequest r;
        r.CountyID = 7;
        r.CountyName = QStringLiteral("Marrow");
        r.DistrictID = 61234;
        r.DistrictName = QStringLiteral("Alder Unified");
        r.SchoolId = 0;
        r.ReportYear = 2003;
        r.FiscalYearText = clsGlobalParam::fiscalYearText(2003);
        r.ReportPeriod = 2;
        r.PeriodText = QStringLiteral("P-2");
        r.FormNo = 21;
        r.formname = QStringLiteral("ATT_SD");
        r.FormDisplayName = QStringLiteral("District ADA");
        r.FormDisplayTitle = QStringLiteral("Attendance School District");
        return r;
    }
    // Returns only what was logged after the five-character prefix. A test that runs more than
    // once must set the prefix again first, or it will see the earlier lines too.
    QString log() const { return printState().PrintStatusText.mid(5); }

    TestProgram program{TestProgram::Data::SchemaOnly};
    LabelOutput* out = nullptr;
    std::unique_ptr<ReportOutput> previous;
    clsGlobalParam saved;
};

// The fixture registers a designer for ATT_SD alone, and none of these codes, the empty one
// included, leads to a job. Log and prompts are checked once after the loop because they would
// keep a trace from any of the four runs.
TEST_F(EntryScreenReport, FormWithoutDesignerPrintsAndLogsNothing)
{
    for (const char* code : {"ROCPLOCAL", "ROCPDISTRICT", "TAX", ""}) {
        EntryScreenReportRequest r = request();
        r.formname = QString::fromLatin1(code);
        r.blank = true;
        r.leaHeader = 1;
        PrintEntryScreenReport(r);
        EXPECT_TRUE(out->jobs.empty()) << code;
    }
    EXPECT_EQ(log(), QString());
    EXPECT_TRUE(program.prompts().shown().empty());
}

TEST_F(EntryScreenReport, DataRunPrintsPortraitWithTheFrameAndLogsTheCount)
{
    PrintEntryScreenReport(request());
    ASSERT_EQ(out->jobs.size(), 1u) << program.prompts().lastMessage().toStdString();
    const auto& job = out->jobs[0];
    EXPECT_EQ(job.kind, QStringLiteral("print"));
    EXPECT_EQ(job.orientation, QPageLayout::Portrait);
    // The two blanks before the fiscal year are part of the expected caption.
    EXPECT_EQ(job.caption, QStringLiteral("District ADA \\  2003-04 \\ P-2 \\ Marrow \\ Alder Unified"));
    EXPECT_EQ(log(), QStringLiteral("\t - Number of Record(s) Printed = 3\r\n"));

    // Looking up a name that the map lacks yields an empty caption, so an expected text also
    // proves that the label exists.
    auto& l = out->labels[0].caption;
    EXPECT_EQ(l["lblFormName"], QStringLiteral("Attendance School District"));
    EXPECT_EQ(l["LBLFISCALYEAR"], QStringLiteral("Fiscal Year:  2003-04"));
    EXPECT_EQ(l["LBLPERIOD"], QStringLiteral("P-2"));
    // Only the part before the first hyphen is compared, which leaves the rest of the version text
    // free to change.
    EXPECT_EQ(l["lblVersion"].section(QLatin1Char('-'), 0, 0), QStringLiteral("2003"));
    EXPECT_EQ(l["label4"], QStringLiteral("Tallyroll"));
    // the LEA's row of the reporting year names it
    EXPECT_EQ(l["lblDistrictName"], QStringLiteral("District: Alder Unified"));
    EXPECT_EQ(l["lblCountyName"], QStringLiteral("County: Marrow"));
    // County 7 is padded to two digits.
    EXPECT_EQ(l["lblCountyID"], QStringLiteral("07"));
    EXPECT_EQ(l["lblDistrictID"], QStringLiteral("61234"));
    EXPECT_EQ(l["lblCertKey"], QStringLiteral("Certificate Number: 000000FF"));

    EXPECT_TRUE(job.text.contains(QStringLiteral("Certificate Number: 000000FF")));
    EXPECT_TRUE(job.text.contains(QRegularExpression(QStringLiteral("CDS CODE\\s+07\\s+61234"))));
    // A count of one, not mere presence, shows that no row is printed twice.
    for (const char* ada : {"1,000.50", "2,001.00", "3,001.50"})
        EXPECT_EQ(job.text.count(QString::fromLatin1(ada)), 1) << ada;
}

// The same empty table is reported in two ways: a direct print writes a log line and shows no
// prompt, while a preview shows a message and leaves the log alone.
TEST_F(EntryScreenReport, NothingToPrintLogsALineOrSaysSo)
{
    program.db().execute(QStringLiteral("DELETE FROM ATT_SD"));
    PrintEntryScreenReport(request());
    EXPECT_EQ(log(), QStringLiteral("\t - No Records to Print\r\n"));
    EXPECT_TRUE(program.prompts().shown().empty());

    // Clears the line left by the direct print, so the empty log below speaks for the preview
    // only.
    printState().PrintStatusText = QStringLiteral("run\r\n");
    EntryScreenReportRequest preview = request();
    preview.printDirect = false;
    PrintEntryScreenReport(preview);
    EXPECT_EQ(log(), QString());
    EXPECT_EQ(program.prompts().messages(), QStringList{QStringLiteral("No records to print")});
    EXPECT_EQ(program.prompts().shown().at(0).title, QStringLiteral("Tallyroll"));
    EXPECT_TRUE(out->jobs.empty());
}

TEST_F(EntryScreenReport, BlankFormsPrintOneEmptyRowWithOrWithoutTheLea)
{
    // blank forms read no status row
    program.db().execute(QStringLiteral("DROP TABLE LEA_FORMS_STATUS"));
    // A null fiscalYear stands for the label with blanks to write on, which cannot be spelled as a
    // plain Latin-1 literal as readily as the others.
    struct Case {
        int leaHeader;
        const char* fiscalYear;
        const char* period;
        const char* county;
        const char* district;
        const char* countyId;
    };
    // These are no-break spaces, so a comparison with ordinary spaces would fail.
    const QString eightBlanks(8, QChar(0x00A0));
    const Case cases[] = {
        {1, "Fiscal Year:  2003-04", "P-2", "County: Marrow", "District: Alder Unified", "07"},
        {0, nullptr, "", "County:", "District:", ""},
    };
    for (const Case& c : cases) {
        // Each run starts with empty lists, so index 0 below belongs to the current case.
        out->jobs.clear();
        out->labels.clear();
        printState().PrintStatusText = QStringLiteral("run\r\n");
        EntryScreenReportRequest r = request();
        r.blank = true;
        r.leaHeader = c.leaHeader;
        PrintEntryScreenReport(r);
        ASSERT_EQ(out->jobs.size(), 1u) << c.leaHeader << program.prompts().lastMessage().toStdString();
        // A blank form still carries one row, and the log counts it as one record printed.
        EXPECT_EQ(out->labels[0].rows, 1);
        EXPECT_EQ(log(), QStringLiteral("\t - Number of Record(s) Printed = 1\r\n"));
        auto& l = out->labels[0].caption;
        EXPECT_EQ(l["lblFormName"], QStringLiteral("Attendance School District"));
        EXPECT_EQ(l["LBLFISCALYEAR"], c.fiscalYear ? QString::fromLatin1(c.fiscalYear) : QStringLiteral("Fiscal Year:") + eightBlanks);
        EXPECT_EQ(l["LBLPERIOD"], QString::fromLatin1(c.period));
        EXPECT_EQ(l["lblCountyName"], QString::fromLatin1(c.county));
        EXPECT_EQ(l["lblDistrictName"], QString::fromLatin1(c.district));
        EXPECT_EQ(l["lblCountyID"], QString::fromLatin1(c.countyId));
        // The certificate label stays empty in both cases, even when the LEA is named in the
        // header.
        EXPECT_EQ(l["lblCertKey"], QString());
        // the empty row prints no values
        EXPECT_FALSE(out->jobs[0].text.contains(QStringLiteral("1,000.50")));
    }
    EXPECT_TRUE(program.prompts().shown().empty());
}

// SetUp inserts no LEA row for district 99999. The names in the request are not used as a
// substitute: the four header labels stay empty, yet the form still prints its one blank row.
TEST_F(EntryScreenReport, LeaWithoutRowKeepsTheDesignedLabels)
{
    EntryScreenReportRequest r = request();
    r.DistrictID = 99999;
    r.blank = true;
    r.leaHeader = 1;
    PrintEntryScreenReport(r);
    ASSERT_EQ(out->labels.size(), 1u);
    auto& l = out->labels[0].caption;
    for (const char* label : {"lblCountyName", "lblDistrictName", "lblCountyID", "lblDistrictID"})
        EXPECT_EQ(l[QString::fromLatin1(label)], QString()) << label;
    EXPECT_EQ(log(), QStringLiteral("\t - Number of Record(s) Printed = 1\r\n"));
}

TEST_F(EntryScreenReport, ReconciliationModeHidesTheCertificateAndNamesTheMode)
{
    // The mode is switched on in the global, while its wording and the corrections mark come from
    // callbacks in the print state. Together they give "Tallyroll - Reconciliation Mode -
    // Corrections".
    gGlobal().ReconciliationMode = true;
    printState().modeText = [] { return QStringLiteral("Reconciliation Mode"); };
    printState().correctionsMarked = [] { return true; };
    PrintEntryScreenReport(request());
    ASSERT_EQ(out->labels.size(), 1u);
    EXPECT_EQ(out->labels[0].caption["label4"], QStringLiteral("Tallyroll - Reconciliation Mode - Corrections"));
    EXPECT_FALSE(out->labels[0].certificateVisible);
    // Checks the rendered text as well as the flag, so a hidden label that was still drawn would
    // be caught.
    EXPECT_FALSE(out->jobs[0].text.contains(QStringLiteral("Certificate Number")));
}

// Differs from the direct print only in printDirect. The page is portrait as before, but no record
// count is logged.
TEST_F(EntryScreenReport, PreviewShowsTheReportWithoutLogging)
{
    EntryScreenReportRequest r = request();
    r.printDirect = false;
    PrintEntryScreenReport(r);
    ASSERT_EQ(out->jobs.size(), 1u);
    EXPECT_EQ(out->jobs[0].kind, QStringLiteral("preview"));
    EXPECT_EQ(out->jobs[0].orientation, QPageLayout::Portrait);
    EXPECT_EQ(log(), QString());
}

TEST_F(EntryScreenReport, FailureGoesToTheErrorBoxAndLogsNothing)
{
    // Dropping the table makes the query for the data fail, unlike deleting its rows, which counts
    // as nothing to print.
    program.db().execute(QStringLiteral("DROP TABLE ATT_SD"));
    PrintEntryScreenReport(request());
    EXPECT_TRUE(out->jobs.empty());
    ASSERT_EQ(program.prompts().shown().size(), 1u);
    EXPECT_EQ(program.prompts().shown()[0].title, QStringLiteral("Exception"));
    EXPECT_TRUE(program.prompts().shown()[0].text.contains(QStringLiteral("PrintEntryScreenReport")));
    EXPECT_EQ(log(), QString());
}

} // namespace
