/*
 * Prints three charter school summaries, first for a district logon and then for a charter school
 * logon, and checks the status log and the text of the pages. The fixture swaps in an output that
 * keeps the printed text, summariesOf fills the global parameters and runs the reports, and the
 * test compares log and pages with figures of the demo data. Both cases share one text output, so
 * each case empties it before printing.
 */
#include "app/clsGlobalParam.h"
#include "printing/PdfTextOutput.h"
#include "printing/SummaryReports.h"
#include "screens/ProgramPrintRegistration.h"
#include "support/TestProgram.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// The charter schools' summaries on the demo county at P-2, as the Tamsin
// Valley Unified contact and as the Tamsin Charter Academy contact.
namespace {

class CharterSummariesDemoTest : public ::testing::Test {
protected:
    CharterSummariesDemoTest()
    {
        registerProgramPrints();
        // The raw pointer is taken before the move, because installReportOutput takes over the
        // output while the test still reads its texts and faults.
        auto output = std::make_unique<PdfTextOutput>(folder.path());
        pdf = output.get();
        previous = installReportOutput(std::move(output));
    }
    // The body runs before the members are destroyed, so the earlier output is back in place
    // before folder goes.
    ~CharterSummariesDemoTest() override { installReportOutput(std::move(previous)); }

    QString summariesOf(int group, int school)
    {
        // The logon's ids and the ids in work get the same values here; school 0 means the
        // district itself.
        clsGlobalParam& g = gGlobal();
        g.LogonUserGroup = g.UserGroup = group;
        g.CountyID = g.lnglogonCounty = 41;
        g.DistrictID = g.lnglogonDistrict = 69005;
        g.SchoolId = g.lnglogonSchool = school;
        g.ReportYear = 2003;
        g.ReportPeriod = 2;
        return SummaryReports::run(program.db(), {41, 43, 50}, g, QDateTime::currentDateTime());
    }

    TestProgram program;
    QTemporaryDir folder;
    PdfTextOutput* pdf = nullptr;
    std::unique_ptr<ReportOutput> previous;
};

TEST_F(CharterSummariesDemoTest, TheDistrictAndCharterContactsPrintTheirSummaries)
{
    // Only the Revenue Limit line differs between the logs: the charter has no records for it and
    // prints 10 pages against the district's 16.
    const struct {
        int group, school;
        const char* revenueLimit;
        int pages;
        const char* heading;
        const char* total; // the district's, or the county of residence Marrow's
    } cases[] = {{3, 0, " - Report Printed", 16, "District: Tamsin Valley Unified",
                  "Total ADA and Classroom based ADA 40.15 35.15 1.75 1.25 0.75 0.50"},
                 {4, 6110001, " - No Records to Print", 10, "District: Tamsin Valley Unified : Tamsin Charter Academy",
                  "Total ADA and Classroom based ADA 36.75 32.25 1.50 1.00 0.75 0.50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.group);
        pdf->texts.clear();
        pdf->faults.clear();
        const QString log = summariesOf(c.group, c.school);
        for (const QString& line : {QStringLiteral("\tCharter School Revenue Limit ADA\t\t\t") + c.revenueLimit,
                                    QStringLiteral("\tCharter School Block Grant ADA\t\t\t - Report Printed"),
                                    QStringLiteral("\tCharter Basic Aid Supplement\t\t\t\t - Report Printed")})
            EXPECT_TRUE(log.contains(line + "\r\n\r\n")) << line.toStdString() << "\n" << log.toStdString();
        // A wrong count ends the test here, since texts.last() below needs at least one page.
        ASSERT_EQ(pdf->texts.size(), c.pages);
        for (const QString& text : pdf->texts)
            EXPECT_TRUE(PdfText::squeezed(text).contains(c.heading)) << PdfText::squeezed(text).toStdString();
        const QString basicAid = PdfText::squeezed(pdf->texts.last());
        for (const char* expected : {"68841 Fennick Elementary 24.50 20.25 1.50 1.00 0.75 0.50", "36 Quillon County", c.total})
            EXPECT_TRUE(basicAid.contains(expected)) << expected << "\n" << basicAid.toStdString();
        EXPECT_EQ(pdf->faults, QStringList());
    }
}

} // namespace
