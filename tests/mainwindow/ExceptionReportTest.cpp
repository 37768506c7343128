/*
 * Runs the certification exception reports from their menu items and reads the text of the printed
 * pages. The fixture seeds the answers, a logon sets the scope, Form_Load brings the model to that
 * logon, and pages() then runs one item and returns its pages. That order matters, because a page
 * list is only meaningful for the logon loaded last. Missing answers, a missing printer and items
 * that print nothing are covered as well.
 */
#include "PrintCommandsFixture.h"

#include "PreviewPicture.h"

namespace {
// Answers of the county office, both districts and two charter schools.
class ExceptionReportTest : public PrintCommandsFixture {
protected:
    // Five answer rows belong to period 1: the county, two districts and two charter schools. The
    // sixth, for school 5002, is in period 2 and must stay out of the reports; were the period
    // ignored, the county's charter report would have three pages instead of two. NULL answers and
    // NULL comments are seeded on purpose, next to plain 0 and 1.
    ExceptionReportTest()
    {
        program.db().executeScript(
            "UPDATE TKM_LEAS SET CHARTER_NO = 45 WHERE SCHOOL_ID = 5001;"
            "INSERT INTO DarvLeaNotes (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, TYPE,"
            " SCHOOL_DISTRICT_NAME, SCHOOL_NAME, Qn1, Qn2, Qn3, Qn4, Qn1Comments, Qn2Comments, Qn3Comments, Qn4Comments)"
            " VALUES (41, 10413, 2003, 1, 0, 'COUNTY', 'Marrow COE', NULL, 0, 1, NULL, 1, NULL, 'Court school estimate.',"
            " NULL, 'Track days corrected.'),"
            " (41, 100, 2003, 1, 0, 'DISTRICT', 'Alder Elementary', NULL, 1, 0, NULL, NULL, 'Home study included.', NULL,"
            " NULL, NULL),"
            " (41, 200, 2003, 1, 0, 'DISTRICT', 'Birch Unified', NULL, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL),"
            " (41, 100, 2003, 1, 5001, 'CHARTER', 'Alder Elementary', 'Alder Charter', 1, NULL, NULL, NULL,"
            " 'Classroom-based ADA estimated.', NULL, NULL, NULL),"
            " (41, 200, 2003, 1, 6001, 'CHARTER', 'Birch Unified', 'Birch Charter', 0, NULL, NULL, NULL, NULL, NULL, NULL,"
            " NULL),"
            " (41, 100, 2003, 2, 5002, 'CHARTER', 'Alder Elementary', 'Alder Filled Charter', 1, NULL, NULL, NULL, 'P-2 only.',"
            " NULL, NULL, NULL);");
    }
    // The report's pages, squeezed.
    QStringList pages(const QString& item)
    {
        // Cleared so that an empty list afterwards means this run printed nothing; the text alone
        // could still be that of an earlier run.
        pdf->texts.clear();
        run(item);
        QStringList out;
        // A form feed separates the pages, and blank pieces are dropped so they do not count as
        // pages.
        for (const QString& p : pdf->text.split('\f', Qt::SkipEmptyParts))
            if (!p.trimmed().isEmpty())
                out << PdfText::squeezed(p);
        return pdf->texts.isEmpty() ? QStringList() : out;
    }
};

// The number of details is also the number of pages expected.
struct ScopeCase {
    const char* item;
    int group, district, school;
    QStringList details; // the first line of each page's detail, in order
    const char* header;
};
} // namespace

TEST_F(ExceptionReportTest, EachReportListsTheAnswersInTheLogonScopeOnePagePerLea)
{
    // The same item narrows with the logon: for charters, group 2 gets both schools, group 3 with
    // district 200 only Birch Charter, and group 4 only its own school, whose line comes without
    // the county code 41.
    const ScopeCase cases[] = {
        {"mnuCertCharter", 2, 10413, 0, {"41 100 Alder Elementary 0005001 Alder Charter", "41 200 Birch Unified 0006001 Birch Charter"},
         "District: Marrow COE"},
        {"mnuCertCharter", 3, 200, 0, {"41 200 Birch Unified 0006001 Birch Charter"}, "District: Birch Unified"},
        {"mnuCertCharter", 4, 100, 5001, {"100 Alder Elementary 0005001 Alder Charter"},
         "District: Alder Elementary : Alder Charter"},
        {"mnuCertDistrict", 2, 10413, 0, {"41 100 Alder Elementary", "41 200 Birch Unified"}, "District: Marrow COE"},
        {"mnuCertDistrict", 3, 100, 0, {"41 100 Alder Elementary"}, "District: Alder Elementary"},
        {"mnuCertCounty", 2, 10413, 0, {"41 10413 Marrow COE"}, "District: Marrow COE"},
    };
    for (const ScopeCase& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " group " + std::to_string(c.group));
        logon(c.group, c.district, c.school);
        model.Form_Load();
        const QStringList got = pages(c.item);
        // Stops here on a wrong page count, since the loop below indexes both lists together.
        ASSERT_EQ(got.size(), c.details.size());
        for (int i = 0; i < got.size(); ++i) {
            EXPECT_TRUE(got[i].contains(c.details[i])) << got[i].toStdString();
            EXPECT_TRUE(got[i].contains(c.header)) << got[i].toStdString();
            EXPECT_TRUE(got[i].contains("Fiscal Year: 2003-04 District:")) << got[i].toStdString();
        }
        EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();
        // The window must be usable again once the report is done.
        EXPECT_TRUE(model.controls.windowEnabled);
    }
}

TEST_F(ExceptionReportTest, AnswersPrintAsYesOrNoWithTheirComments)
{
    logon(2, 10413);
    model.Form_Load();
    // The county row holds 0, 1, NULL and 1 for its four questions, which must print as NO, YES,
    // NO and YES: an unanswered question reads as NO.
    const QStringList county = pages("mnuCertCounty");
    ASSERT_EQ(county.size(), 1);
    EXPECT_TRUE(county[0].contains("Certification Exception Report - COUNTY")) << county[0].toStdString();
    EXPECT_TRUE(county[0].contains("1.Have you modified any of the data received from a school district or SELPA? NO Comments"
                                   " 2. Do you wish to note any exceptions"))
        << county[0].toStdString();
    // The answer stands beside a question that wraps, so in the squeezed text it falls between the
    // question's lines, here just before "submitting?".
    EXPECT_TRUE(county[0].contains("YES submitting? Comments Court school estimate.")) << county[0].toStdString();
    EXPECT_TRUE(county[0].contains("charter school? NO Comments 4. Have you"));
    EXPECT_TRUE(county[0].contains("YES charter school? Comments Track days corrected."));
    EXPECT_TRUE(county[0].contains("CDS CODE 41 10413"));
    EXPECT_TRUE(county[0].contains("Page 1 of 1"));

    logon(4, 100, 5001);
    model.Form_Load();
    const QStringList charter = pages("mnuCertCharter");
    ASSERT_EQ(charter.size(), 1);
    // Codes are padded with zeros: school 5001 prints in seven digits as 0005001, and charter
    // number 45 in four as 0045.
    EXPECT_TRUE(charter[0].contains("CDS CODE 41 100 0005001 0045")) << charter[0].toStdString();
    EXPECT_TRUE(charter[0].contains("YES submitting? Comments Classroom-based ADA estimated.")) << charter[0].toStdString();
}

TEST_F(ExceptionReportTest, WithoutAnswersOrPrinterNothingShowsAndReportsKeepTheirScope)
{
    logon(3, 100);
    model.Form_Load();
    // Only the district answers go, so the charter report tried next still has a row to print and
    // fails for want of a printer alone.
    program.db().execute("DELETE FROM DarvLeaNotes WHERE TYPE = 'DISTRICT'");
    EXPECT_TRUE(pages("mnuCertDistrict").isEmpty());
    EXPECT_EQ(program.prompts().lastMessage(), "No records to print");
    EXPECT_TRUE(model.controls.windowEnabled);

    printers = 0;
    program.prompts().clear();
    EXPECT_TRUE(pages("mnuCertCharter").isEmpty());
    EXPECT_TRUE(program.prompts().lastMessage().startsWith("Cannot print due to a problem"));
    // Restored because the runs below must print again.
    printers = 1;

    // A Reports run leaves the report's scope to the logon.
    selectLea(100);
    selectForm(1);
    run("mnuNew_Reports");
    // One page, for the charter school of district 100, shows that the LEA and form selected for
    // the Reports run did not change the scope.
    const QStringList charter = pages("mnuCertCharter");
    ASSERT_EQ(charter.size(), 1);
    EXPECT_TRUE(charter[0].contains("Alder Charter"));

    // These two items print no page and raise no prompt at all, not even "No records to print".
    for (const char* item : {"mnuCertTax", "mnuCertSELPA"}) {
        program.prompts().clear();
        EXPECT_TRUE(pages(item).isEmpty());
        EXPECT_TRUE(program.prompts().shown().empty());
    }
}


// scripts/screenshots.sh asks for a picture of the district report's preview.
TEST_F(ExceptionReportTest, PreviewPicture)
{
    // Without the variable the test is skipped, so ordinary runs write no picture.
    const QString folder = qEnvironmentVariable("TALLYROLL_SCREENSHOTS");
    if (folder.isEmpty())
        GTEST_SKIP() << "pictures are taken by scripts/screenshots.sh";
    logon(2, 10413);
    model.Form_Load();
    EXPECT_TRUE(PreviewPicture::taken(folder + "/exception-report-district.png", [&] { run("mnuCertDistrict"); }));
}
