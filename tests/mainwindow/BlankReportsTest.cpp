/*
 * Runs the mnuNew_BlankReports command on a small seeded database and checks what it leaves
 * behind: the log text that run() returns, the recorded PDF texts, the prompts and the window
 * state. The constructor seeds forms, stored figures and status rows, logs on and loads the
 * window; a test then selects LEAs and forms, runs the command and reads the results. Tests that
 * add forms insert their rows first and call Form_Load again before selecting. Where a checksum is
 * taken before the run, the same value afterwards shows that printing a blank wrote nothing to the
 * tables.
 */
#include "PrintCommandsFixture.h"

#include "data/clsDataAccess.h"
#include "framework/EntryScreenRegistry.h"
#include "printing/ReportFactory.h"
#include "screens/EntryScreens.h"
#include "support/TablesChecksum.h"

#include <QDialog>

namespace {
// A county office on its districts and charters; district attendance and the
// charter revenue limit hold figures that a blank form must not show.
class BlankReportsTest : public PrintCommandsFixture {
protected:
    // The screens are registered and the rows inserted before the logon and Form_Load, so that the
    // window loads with them in place. A test that changes the rows or the logon has to repeat
    // Form_Load itself.
    BlankReportsTest()
    {
        registerEntryScreens();
        // ATT_SD and ATT_CS_RL get real values, so that a form which reads its stored row instead
        // of printing blank is caught. The status rows pair forms with LEAs: form 41 is listed for
        // both districts and for school 5001, form 29 for the districts alone.
        program.db().executeScript(
            "UPDATE TKM_LEAS SET CHARTER_NO = '45' WHERE SCHOOL_ID = 5001;"
            "INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER,"
            " SELPA, REPORTING_PERIOD, FY_2003, PROGRAM_TYPE, SELECTED) VALUES"
            " (41, 'ATT_CS_RL', 'Charter Revenue Limit', 'Charter School Revenue Limit ADA', 'CA', 'N', 'Y', 'Y', 'N',"
            " 'P-1,P-2,Annual', 'Y', 1, 'No'),"
            " (29, 'TAX', 'County Property Tax', 'Property Tax', 'A', 'Y', 'N', 'N', 'N', 'P-1,P-2,Annual', 'Y', 1, 'No');"
            "INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, ELEM_REGSCHL_KINDER)"
            " VALUES (2003, 1, 41, 100, 0, 4321.5);"
            "INSERT INTO ATT_CS_RL (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, OptionDay)"
            " VALUES (2003, 1, 41, 100, 5001, 1);"
            "INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,"
            " PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES (2003, 1, 41, 100, 0, 41, 0, 'No'), (2003, 1, 41, 200, 0, 41, 0, 'No'),"
            " (2003, 1, 41, 100, 5001, 41, 0, 'No'), (2003, 1, 41, 100, 5001, 1, 0, 'No'), (2003, 1, 41, 100, 0, 29, 0, 'No'),"
            " (2003, 1, 41, 200, 0, 29, 0, 'No');");
        logon(2, 10413);
        // Set after the logon and before Form_Load, so that the load already works with this value
        // and the logon cannot overwrite it.
        gGlobal().UserGroup = 3;
        model.Form_Load();
    }
    // Taken once before and once after a run; two equal values mean that the run left the data as
    // it was.
    QByteArray checksum() { return tablesChecksum(program.db()); }
    // Keeps the order in which the texts were recorded. The expected header lines are written for
    // squeezed text, so comparing them with the raw PDF text could fail on spacing alone.
    QStringList pageTexts()
    {
        QStringList out;
        for (const QString& t : pdf->texts)
            out << PdfText::squeezed(t);
        return out;
    }
};
} // namespace

TEST_F(BlankReportsTest, PrintsEachProgramPerLeaWithItsHeaderAndNoFigures)
{
    // 200 is selected before 100, yet the log and the pages below start with 100. The output order
    // therefore does not follow the order of the clicks.
    selectLea(200);
    selectLea(100);
    selectForm(1);
    // Taken after the selections, right before the run, so that a difference can come from the run
    // alone.
    const QByteArray before = checksum();
    const QString log = run("mnuNew_BlankReports");
    // Comparing the end leaves out the opening of the log. District numbers are padded to five
    // digits here, so 100 is logged as 00100.
    EXPECT_TRUE(log.endsWith("\r\n\r\nSelected LEA(s) \r\n\r\n\t00100\r\n\t00200\r\n\r\nSelected Program(s)\r\n\r\n"
                             "\tDistrict Attendance\r\n\r\nPrint Operation Completed."))
        << log.toStdString();
    const QStringList texts = pageTexts();
    // Two LEAs and one program give two texts. This has to be an ASSERT, because the lines below
    // index texts[0] and texts[1] and would read past a shorter list.
    ASSERT_EQ(texts.size(), 2);
    // Fiscal year 2003 prints as 2003-04 and period 1 as P-1. A blank form still carries this
    // header; just the figures are left out.
    EXPECT_TRUE(texts[0].contains("County: Marrow Fiscal Year: 2003-04 District: Alder Elementary P-1 CDS CODE 41 100 Elementary"))
        << texts[0].toStdString();
    EXPECT_TRUE(texts[1].contains("District: Birch Unified P-1 CDS CODE 41 200 Elementary")) << texts[1].toStdString();
    for (const QString& t : texts) {
        // This is the seeded 4321.5 of district 100 with a thousands separator and two decimals,
        // as a filled form would show it.
        EXPECT_FALSE(t.contains("4,321.50")) << t.toStdString();
        EXPECT_FALSE(t.contains("Certificate Number"));
    }
    EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();
    EXPECT_EQ(checksum(), before);
    // The command must not leave its own state behind: the menu item ends unchecked and the window
    // takes input again.
    EXPECT_FALSE(model.menu.checked("mnuNew_BlankReports"));
    EXPECT_TRUE(model.controls.windowEnabled);
}

TEST_F(BlankReportsTest, ACharterSchoolPrintsItsSchoolAndCharterNumber)
{
    // Replaces the county office logon of the constructor. Form_Load follows, so that the window
    // is loaded for the new user before the school is selected.
    logon(4, 100, 5001);
    model.Form_Load();
    selectLea(100, 5001);
    selectForm(41);
    const QByteArray before = checksum();
    const QString log = run("mnuNew_BlankReports");
    // The log joins the five-digit district and the seven-digit school: 100 and 5001 become
    // 00100-0005001.
    EXPECT_TRUE(log.contains("\t00100-0005001\r\n")) << log.toStdString();
    ASSERT_EQ(pdf->texts.size(), 1);
    const QString text = PdfText::squeezed(pdf->text);
    EXPECT_TRUE(text.contains("District: Alder Elementary : Alder Charter")) << text.toStdString();
    // The CDS code leaves the district at 100, pads the school to seven digits and ends with the
    // charter number, where the stored '45' becomes 0045.
    EXPECT_TRUE(text.contains("CDS CODE 41 100 0005001 0045")) << text.toStdString();
    // The question itself has to be on the page. Otherwise the missing Yes below could just mean
    // that the whole line was left out.
    EXPECT_TRUE(text.contains("Did the charter school cease operation"));
    EXPECT_FALSE(text.contains("Yes")) << "the stored cease answer never prints";
    EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();
    EXPECT_EQ(checksum(), before);
}

// Unlike the certification command, which answers programs without LEAs with a request to select
// LEAs, this command prints such a selection.
TEST_F(BlankReportsTest, WithoutLeasEachProgramPrintsOnceWithABareHeader)
{
    selectForm(1);
    model.leas.moveLEA(1);
    const QString log = run("mnuNew_BlankReports");
    EXPECT_FALSE(log.contains("Selected LEA(s)"));
    // The first line of the log is cut off and the rest has to match exactly, so a stray heading
    // or an empty LEA section would also fail here.
    EXPECT_EQ(log.mid(log.indexOf("\r\n")), "\r\n\r\nSelected Program(s)\r\n\r\n\tDistrict Attendance\r\n\r\nPrint Operation Completed.");
    ASSERT_EQ(pdf->texts.size(), 1);
    const QString text = PdfText::squeezed(pdf->text);
    // The labels follow one another with no values between them: County, Fiscal Year and District
    // are empty, and CDS CODE runs straight into the first words of the form.
    EXPECT_TRUE(text.contains("Attendance County: Fiscal Year: District: CDS CODE Elementary")) << text.toStdString();
    EXPECT_FALSE(text.contains("P-1"));
    EXPECT_FALSE(text.contains("Alder"));
    // Has to be 0 when the run is over, so that a print without LEAs does not affect the next one.
    EXPECT_EQ(model.selection.mintBlankNoLEA, 0);
}

// A form whose name has no table ends the run after its message.
TEST_F(BlankReportsTest, AFailingTurnEndsTheRunAndChangesNothing)
{
    program.db().executeScript(
        "INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER,"
        " SELPA, REPORTING_PERIOD, FY_2003, PROGRAM_TYPE, SELECTED) VALUES (7, 'NO_TABLE', 'Form Without Table',"
        " 'Form Without Table', 'A', 'Y', 'N', 'N', 'N', 'P-1,P-2,Annual', 'Y', 1, 'No');"
        "INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,"
        " PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES (2003, 1, 41, 100, 0, 7, 0, 'No');");
    // Loads the window again, as form 7 was inserted after the constructor had loaded it.
    model.Form_Load();
    selectLea(100);
    // Form 1 prints in the other tests. Here it shares a selection with form 7, and the failure of
    // form 7 leaves the whole run with an empty log.
    selectForm(1);
    selectForm(7);
    const QByteArray before = checksum();
    EXPECT_EQ(run("mnuNew_BlankReports"), "");
    // The full list is compared, so an extra or missing prompt fails too. The reason comes first,
    // then the notice that the job has stopped.
    EXPECT_EQ(program.prompts().messages(),
              QStringList({"Selectable columns are not defined for this entry screen or entry screen not implemented",
                           "Print job cannot be completed"}));
    EXPECT_EQ(checksum(), before);
    // A failed run has to restore the window just as a completed one does: menu item unchecked,
    // window enabled and no wait text left standing.
    EXPECT_FALSE(model.menu.checked("mnuNew_BlankReports"));
    EXPECT_TRUE(model.controls.windowEnabled);
    EXPECT_TRUE(model.controls.waitText.isEmpty());

    // These two clicks empty the selections, so the second run starts with neither LEAs nor
    // programs. The blank command then asks for programs, where the certification command would
    // ask for LEAs.
    model.selection.cmdSelection_Click(1);
    model.selection.cmdSelection_Click(3);
    // Drops the two messages of the failed run, so that the message read below can come from the
    // second run alone.
    program.prompts().clear();
    EXPECT_EQ(run("mnuNew_BlankReports"), "");
    EXPECT_EQ(program.prompts().lastMessage(), "Select one or more program(s) and try again");
    EXPECT_FALSE(model.menu.checked("mnuNew_BlankReports"));
}

// The class size penalty prints the blank worksheet, landscape and unbound,
// with the dedicated header: the district line and the school code alone.
TEST_F(BlankReportsTest, TheClassSizePenaltyPrintsTheBlankWorksheet)
{
    // Adds an entry for the form's name only where none exists, so a real screen registered
    // earlier is kept. The factory hands back a null dialog, which is enough here because the test
    // prints the form and does not open its screen.
    if (!EntryScreenRegistry::find("BRL_SD_CSP_NEW"))
        EntryScreenRegistry::add("BRL_SD_CSP_NEW", [] { return std::unique_ptr<QDialog>(); });
    program.db().executeScript(
        "INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER,"
        " SELPA, REPORTING_PERIOD, FY_2003, PROGRAM_TYPE, SELECTED) VALUES (24, 'BRL_SD_CSP_NEW', 'Class Size Penalties',"
        " 'Class Size Penalties', 'A', 'Y', 'N', 'N', 'N', 'P-1,P-2,Annual', 'Y', 1, 'No');"
        "INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,"
        " PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES (2003, 1, 41, 100, 0, 24, 0, 'No');");
    model.Form_Load();
    selectLea(100);
    selectForm(24);
    const QByteArray before = checksum();
    const QString log = run("mnuNew_BlankReports");
    EXPECT_TRUE(log.contains("\tClass Size Penalties\r\n\r\nPrint Operation Completed.")) << log.toStdString();
    // One LEA and one form give one text.
    ASSERT_EQ(pdf->texts.size(), 1);
    const QString text = PdfText::squeezed(pdf->text);
    // These are fixed words of the worksheet: column formulas, row captions and section titles.
    // They are checked for presence, not for their order, and a failure names the missing one
    // along with the page text.
    for (const char* expected : {"District: Alder Elementary", "(2)*33", "(9)*(10)",
                                 "Kindergarten Classes Maintained for the Full Second Period", "Total",
                                 "Excess Enrollment Calculation", "12. Total Classes (2)+(7)....",
                                 "Grades 4-8 Average Enrollment Calculation", "Tallyroll"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();
    EXPECT_EQ(checksum(), before);
}

// The small high schools' ROC/P revenue prints the small high school form's
// lines blank; the program's own rows stay off the form.
TEST_F(BlankReportsTest, TheSmallHighSchoolRocpRevenuePrintsTheRocpSchoolLines)
{
    // The seeded row carries names and amounts that are easy to recognise in the page text. It
    // belongs to school 1101, while the status row that makes the form selectable is for the
    // district, with SCHOOL_ID 0.
    program.db().executeScript(
        "INSERT INTO RocpSchoolRevLocal (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, ROP, ROP_DISTRICT,"
        " ROPNAME, ROPDISTNAME, HIGHSCHOOL, PriorYearConcurrentlyEnrolledAnnualROCP, TotalGrades9to12ADASmallHighSchool,"
        " ConcurrentlyEnrolledAnnualROCPADASmallHighSchool, NumberROCPCertifiedEmployeesSmallHighSchool) VALUES (41, 100,"
        " 2003, 1, 1101, 41001, 100, 'Alder ROP', 'Alder Elementary', 'Alder High', 12.5, 345.25, 6.75, 2);"
        "INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER,"
        " SELPA, REPORTING_PERIOD, FY_2003, PROGRAM_TYPE, SELECTED) VALUES (96, 'ROCPSCHOOLREVLOCAL',"
        " 'Small High School ROC/P Revenue', 'ROC/P Revenue of Small High Schools', 'A', 'Y', 'N', 'N', 'N',"
        " 'P-1,P-2,Annual', 'Y', 3, 'No');"
        "INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,"
        " PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES (2003, 1, 41, 100, 0, 96, 0, 'No');");
    model.Form_Load();
    selectLea(100);
    selectForm(96);
    const QByteArray before = checksum();
    const QString log = run("mnuNew_BlankReports");
    EXPECT_TRUE(log.contains("\tSmall High School ROC/P Revenue\r\n\r\nPrint Operation Completed.")) << log.toStdString();
    ASSERT_EQ(pdf->texts.size(), 1);
    const QString text = PdfText::squeezed(pdf->text);
    for (const char* expected : {"ROC/P Revenue of Small High Schools", "District: Alder Elementary", "CDS CODE 41 100",
                                 "ROC/P", "School District", "Small High School",
                                 "Total Grades 9 - 12 ADA in the small high school", "A-1", "A-4"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    // The amounts are written with two decimals, so the stored 12.5 is looked for as 12.50. The
    // stored employee count of 2 is not in the list: a lone 2 could also match other text, such as
    // a fiscal year.
    for (const char* stored : {"Alder ROP", "Alder High", "12.50", "345.25", "6.75"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(stored))) << stored << "\n" << text.toStdString();
    EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();
    EXPECT_EQ(checksum(), before);
}

// A form without a blank designer prints nothing and its line carries no
// note; a turn whose form cannot be filled logs why in words; the run goes on
// to the form after both and ends completed.
TEST_F(BlankReportsTest, TurnsThatCannotPrintLetTheRunGoOn)
{
    // Form 94 is the one that cannot be filled and form 100 the one without a blank designer. Form
    // 1, selected with them, is the one that prints.
    program.db().executeScript(
        "INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER,"
        " SELPA, REPORTING_PERIOD, FY_2003, PROGRAM_TYPE, SELECTED) VALUES"
        " (94, 'ROCPDISTRICT', 'ROC/P District ADA', 'ROC/P ADA by Participating District', 'A', 'Y', 'N', 'N', 'N',"
        " 'P-1,P-2,Annual', 'Y', 1, 'No'),"
        " (100, 'SECOSTPOOL', 'Special Education Cost Pool', 'Special Education Cost Pool', 'A', 'Y', 'N', 'N', 'N',"
        " 'P-1,P-2,Annual', 'Y', 1, 'No');"
        "INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,"
        " PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES (2003, 1, 41, 100, 0, 94, 0, 'No'), (2003, 1, 41, 100, 0, 100, 0, 'No');");
    // A ROC/P district form without the header the run fills.
    ReportFactory::registerDesigner("rptRocpDistrict", [] { return std::make_unique<Report>(QStringLiteral("rptRocpDistrict")); });
    model.Form_Load();
    selectLea(100);
    selectForm(94);
    selectForm(100);
    selectForm(1);
    const QString log = run("mnuNew_BlankReports");
    // Called again directly after the run and ahead of the checks, because the ASSERT below can
    // leave the test early and would skip a call placed at its end.
    registerEntryScreens();
    // The expected text stops at the bracket; the reason that follows it is not compared.
    EXPECT_TRUE(log.contains("\tROC/P District ADA - Not printed: its printed form could not be filled (")) << log.toStdString();
    // The line break right behind the name is the real check here: a note such as the one on form
    // 94 would stand in between.
    EXPECT_TRUE(log.contains("\tSpecial Education Cost Pool\r\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("\tDistrict Attendance\r\n")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("\r\n\r\nPrint Operation Completed.")) << log.toStdString();
    // These failures are told in the log and raise no prompt. A form name without a table is
    // different: it raises two messages and ends the run.
    EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().messages().join("|").toStdString();
    // Three programs were selected, but one text is recorded, that of form 1.
    ASSERT_EQ(pdf->texts.size(), 1);
    EXPECT_TRUE(PdfText::squeezed(pdf->text).contains("District: Alder Elementary")) << pdf->text.toStdString();
}

// The small high school's id is a row key of the ROC/P lines: both forms
// printed on them leave its cell empty, like the ROC/P and district cells.
TEST_F(BlankReportsTest, TheSmallHighSchoolRocpFormsLeaveTheSchoolCellBlank)
{
    // Both forms are given to district 100 with SCHOOL_ID 0, so a single LEA selection covers the
    // two of them.
    program.db().executeScript(
        "INSERT INTO VKW_DARV_FORMS (FORM_NO, FORM_NAME, FORM_DISPLAY_NAME, FORM_TITLE1, CATEGORY, SCHD, COE, CHARTER,"
        " SELPA, REPORTING_PERIOD, FY_2003, PROGRAM_TYPE, SELECTED) VALUES (95, 'ROCPSCHOOL',"
        " 'Small High School ROC/P ADA', 'ROC/P ADA of Small High Schools', 'A', 'Y', 'N', 'N', 'N',"
        " 'P-1,P-2,Annual', 'Y', 3, 'No'), (96, 'ROCPSCHOOLREVLOCAL',"
        " 'Small High School ROC/P Revenue', 'ROC/P Revenue of Small High Schools', 'A', 'Y', 'N', 'N', 'N',"
        " 'P-1,P-2,Annual', 'Y', 3, 'No');"
        "INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,"
        " PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES (2003, 1, 41, 100, 0, 95, 0, 'No'), (2003, 1, 41, 100, 0, 96, 0, 'No');");
    model.Form_Load();
    selectLea(100);
    selectForm(95);
    selectForm(96);
    const QString log = run("mnuNew_BlankReports");
    const QStringList texts = pageTexts();
    // One LEA and two forms give two texts. The log is shown on failure, since it lists what the
    // run did with each program.
    ASSERT_EQ(texts.size(), 2) << log.toStdString();
    for (const QString& text : texts) {
        EXPECT_TRUE(text.contains("District: Alder Elementary")) << text.toStdString();
        // The three captions run straight on to Prior Year. A school id printed between them would
        // break this match.
        EXPECT_TRUE(text.contains("ROC/P School District Small High School Prior Year")) << text.toStdString();
    }
}
