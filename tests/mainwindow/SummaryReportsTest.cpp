/*
 * Runs the summary print command over seeded attendance rows and checks the log text it returns,
 * the PDF pages it produces and the figures on them. Each printing test logs on first, because the
 * logon decides which districts are reported, and then calls summaryOf, which loads the window,
 * selects the forms and runs the command. The pages collect in pdf->texts and add up over the runs
 * of one test, so a later count includes earlier pages. The table of tab counts is checked on its
 * own, without a logon.
 */
#include "PrintCommandsFixture.h"

#include "printing/PrintState.h"
#include "printing/SummaryReports.h"

// File > Print > Summary over the fixture county: the district attendance
// summary of the logon scope in five sections, "Not Applicable" lines for
// programs without a summary.
namespace {

class SummaryReportsTest : public PrintCommandsFixture {
protected:
    SummaryReportsTest()
    {
        // Only the two rows of year 2003, period 1 should reach the report. The rows full of 99
        // belong to period 2 and to year 2002 and act as decoys: a lost year or period filter
        // would show up in the figures. The NULL for district 200 checks that a missing value adds
        // nothing to a total.
        program.db().executeScript(
            "INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER,"
            " SELPA, REPORTING_PERIOD, FY_2003, PROGRAM_TYPE, SELECTED) VALUES"
            " (21, 'ATT_SD', 'School District ADA', 'School District Average Daily Attendance', 'A', 'Y', 'N', 'N', 'N',"
            " 'P-1,P-2,Annual', 'Y', 1, 'No'),"
            " (24, 'BRL_SD_CSP_NEW', 'Class Size Penalties', 'Class Size Penalties', 'A', 'Y', 'N', 'N', 'N',"
            " 'P-1,P-2,Annual', 'Y', 1, 'No'),"
            " (43, 'ATT_CS_BG_U', 'Charter Block Grant', 'Charter School Block Grant', 'A', 'Y', 'N', 'N', 'N',"
            " 'P-1,P-2,Annual', 'Y', 1, 'No');"
            "INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,"
            " PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES (2003, 1, 41, 100, 0, 21, 0, 'No'), (2003, 1, 41, 100, 0, 24, 0, 'No'),"
            " (2003, 1, 41, 100, 0, 43, 0, 'No'), (2003, 1, 41, 200, 0, 21, 0, 'No');"
            "INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, ELEM_REGSCHL_KINDER,"
            " HIGH_REGSCHL_KINDER, ELEM_COMM_AFTER_8TH_HR) VALUES (2003, 1, 41, 100, 0, 10.5, 1.25, 7),"
            " (2003, 1, 41, 200, 0, 20, 2, NULL), (2003, 2, 41, 100, 0, 99, 99, 99), (2002, 1, 41, 100, 0, 99, 99, 99);");
    }
    // The forms list of Alder Elementary in the district view, the forms picked, the command run
    // (with the LEA in work then moved to another district when one is given).
    QString summaryOf(std::initializer_list<int> forms, int movedTo = 0)
    {
        // The order matters: the group is set before the load that uses it, and the LEA is
        // selected before its forms, since the status rows differ by LEA. District 100 has rows
        // for forms 21, 24 and 43, district 200 only for 21.
        gGlobal().UserGroup = 3;
        model.Form_Load();
        selectLea(100);
        for (int form : forms)
            selectForm(form);
        // Moving only the global, after the selection, leaves the lists where they were, so a
        // report that followed DistrictID instead of the logon would differ. Zero means no move.
        if (movedTo != 0)
            gGlobal().DistrictID = movedTo;
        return run("mnuNew_SummaryPrint");
    }
};

} // namespace

TEST_F(SummaryReportsTest, FormNumbersWithoutASummaryGetTheirNotApplicableTabs)
{
    // Pairs of form number and expected tab count. Zero is the answer for forms that have a
    // summary, such as 21 and 43, which the next test sees printed or reported as having no
    // records.
    const std::pair<int, int> cases[] = {{21, 0}, {43, 0}, {95, 0}, {110, 1}, {212, 1}, {111, 2}, {49, 3},
                                         {45, 4}, {88, 4}, {96, 5}, {26, 6}, {101, 6}, {31, 5}};
    for (const auto& [form, tabs] : cases)
        EXPECT_EQ(SummaryReports::notApplicableTabs(form), tabs) << form;
}

// A county office prints every district's figures in five sections with
// grand totals; the other programs log their lines, in selection order.
TEST_F(SummaryReportsTest, CountyOfficePrintsEveryDistrictWithGrandTotals)
{
    logon(2, 10413);
    // Four forms cover the three outcomes: 21 has rows and prints, 43 has a summary but no rows,
    // and 24 and 1 have no summary.
    const QString log = summaryOf({21, 24, 43, 1});
    EXPECT_TRUE(log.startsWith("Summary Reports Printing.. Date & Time: ")) << log.toStdString();
    // The lines are compared with their exact tabs and blanks, including the blank after "Not
    // Applicable" that form 24 has and form 1 lacks. Because each is searched for separately,
    // their order in the log is not checked here.
    for (const char* line : {"\r\n\tDistrict Attendance\t\t\t\t\t - Not Applicable\r\n\r\n",
                             "\r\n\tSchool District ADA\t\t\t\t - Report Printed\r\n\r\n",
                             "\r\n\tClass Size Penalties\t\t\t\t - Not Applicable \r\n\r\n",
                             "\r\n\tCharter Block Grant\t\t\t - No Records to Print\r\n\r\n"})
        EXPECT_TRUE(log.contains(QString::fromLatin1(line))) << line << "\n" << log.toStdString();
    EXPECT_TRUE(log.endsWith("\r\n\r\n\r\n\r\n Print Operation Completed.")) << log.toStdString();
    // Five texts for one printed form, one for each section; the other three forms add none. The
    // count is asserted because the indexes 0 and 4 are used below.
    ASSERT_EQ(pdf->texts.size(), 5);
    const QString first = PdfText::squeezed(pdf->texts[0]);
    // T is E plus H: 10.50 + 1.25 = 11.75 for district 100. The grand total adds the districts:
    // 10.50 + 20.00 = 30.50 for E, 1.25 + 2.00 = 3.25 for H, together 33.75.
    for (const char* expected : {"School District Average Daily Attendance", "County: Marrow", "CDS CODE 41", "A-1 A-2",
                                 "100 Alder Elementary E 10.50", "H 1.25", "T 11.75", "200 Birch Unified E 20.00",
                                 "Grand Total E 30.50", "H 3.25", "T 33.75", "Section 1 Page 1 of 1",
                                 "E - Elementary H - High T - Total"})
        EXPECT_TRUE(first.contains(QString::fromLatin1(expected))) << expected << "\n" << first.toStdString();
    EXPECT_FALSE(first.contains("99.00"));
    const QString last = PdfText::squeezed(pdf->texts[4]);
    EXPECT_TRUE(last.contains("D-10 D-11")) << last.toStdString();
    EXPECT_TRUE(last.contains("Section 5 Page 1 of 1")) << last.toStdString();
    // The 7 is district 100's value plus the NULL of district 200.
    EXPECT_TRUE(last.contains("Grand Total E 0 7")) << last.toStdString();
    EXPECT_EQ(pdf->faults, QStringList());
    EXPECT_TRUE(printState().PrintStatusText.isEmpty());
}

// A district sees its own figures under its heading, also after the LEA in
// work moved; a county without rows of the period gets its no-records line.
TEST_F(SummaryReportsTest, ADistrictPrintsItsOwnFiguresAndAnEmptyPeriodPrintsNothing)
{
    logon(3, 100);
    // DistrictID is 200 when the command runs, yet the page must still show district 100, the one
    // logged on.
    summaryOf({21}, 200);
    ASSERT_EQ(pdf->texts.size(), 5);
    const QString first = PdfText::squeezed(pdf->texts[0]);
    EXPECT_TRUE(first.contains("District: Alder Elementary")) << first.toStdString();
    EXPECT_FALSE(first.contains("Birch")) << first.toStdString();
    EXPECT_TRUE(first.contains("Grand Total E 10.50")) << first.toStdString();

    logon(2, 10413);
    program.db().execute("DELETE FROM ATT_SD WHERE PERIOD_ID = 1");
    EXPECT_TRUE(summaryOf({21}).contains("\tSchool District ADA\t\t\t\t - No Records to Print\r\n")) ;
    // Still the five pages of the first run, so the second run added none.
    EXPECT_EQ(pdf->texts.size(), 5);
}

TEST_F(SummaryReportsTest, NothingSelectedOrNoPrinterPrintsNothing)
{
    logon(2, 10413);
    gGlobal().UserGroup = 3;
    model.Form_Load();
    selectLea(100);
    // No form is selected yet, so the command stops at its prompt and returns an empty log.
    EXPECT_EQ(run("mnuNew_SummaryPrint"), "");
    EXPECT_EQ(program.prompts().lastMessage(), "Select one or more program(s) and try again");
    // A form is selected this time, so the missing printer is what stops the run.
    printers = 0;
    selectForm(21);
    EXPECT_EQ(run("mnuNew_SummaryPrint"), "");
    EXPECT_TRUE(program.prompts().lastMessage().startsWith("Cannot print due to a problem"));
    EXPECT_TRUE(pdf->texts.isEmpty());
}
