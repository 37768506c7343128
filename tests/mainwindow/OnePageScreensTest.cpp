/*
 * Works two entry screens as a user would, by typing, clicking and closing, and compares the
 * boxes, the stored data row and the form's status row after each step. openFromGrid opens the
 * window, runs the given function while it is open and closes it before returning. Anything
 * closing causes, such as the save question or the request for a correction reason, can therefore
 * be checked only after that call. The figures first seen in the boxes come from rows already in
 * the demo database.
 */
#include "FormsGridFixture.h"

// The handicapped-persons ROC/P screen (form 27) and the economic-data screen
// (form 48), each opened from the main window's forms grid after a logon.
namespace {

class OnePageScreens : public FormsGridFixture {
protected:
    QVariant rocph(const char* column, int district, int period = 2, int school = 0)
    {
        return program.db().scalar(QStringLiteral("SELECT %1 FROM SE_RURUV_ROCPH WHERE FISCAL_YEAR = 2003 AND "
                                                  "PERIOD_ID = ? AND COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = ? AND "
                                                  "SCHOOL_ID = ?").arg(QLatin1String(column)),
                                   {period, district, school});
    }
};

constexpr int kTamsin = 69005; // a unified district with a ROC/P row at P-2 only
constexpr int kCountyOffice = 10413;

// The order matters: the first three can be typed at Annual and the last is their total, and the
// Annual test loops over the first three by index.
const char* const kExpenditures[] = {"EXP_HADICAPPED_PERSONS", "EXP_DEAF_PERSONS", "EXP_ORTHO_HANDICAP", "EXP_TOT"};

} // namespace

TEST_F(OnePageScreens, RocpAtP2KeepsTheDistrictsOwnRowThroughSaveCheckCancelPrintAndDelete)
{
    logonAs("Priya Lindqvist", "2");
    // A row of another school of the district is none of this screen's.
    program.db().execute("INSERT INTO SE_RURUV_ROCPH (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,"
                         " ADA_HADICAPPED_PERSONS) VALUES (41, ?, 2003, 2, 7, 99)", {kTamsin});
    openFromGrid(kTamsin, 27, [&](EntryHostWindow& w) {
        EXPECT_EQ(w.objectName(), "frmSE_RURUV_ROCPH");
        EXPECT_TRUE(w.windowTitle().endsWith("Marrow County \\ Tamsin Valley Unified")) << w.windowTitle().toStdString();
        EXPECT_EQ(w.host().GParam.DistrictID, kTamsin);
        EXPECT_EQ(box(w, "ADA_HADICAPPED_PERSONS")->text(), "1.50");
        EXPECT_FALSE(w.host().dirty());
        // At P-2 the expenditures are closed, the total included.
        for (const char* column : kExpenditures)
            EXPECT_FALSE(box(w, column)->isEnabled()) << column;
        EXPECT_FALSE(box(w, "ADA_TOT")->isEnabled());

        type(w, "ADA_HADICAPPED_PERSONS", "1.25");
        type(w, "ADA_DEAF_PERSONS", "2.5");
        type(w, "ADA_ORTHO_HANDICAP", "12345678"); // one digit too many
        // The box holds seven digits, so the eighth key is dropped: 12345678 becomes 1234567.
        EXPECT_EQ(box(w, "ADA_ORTHO_HANDICAP")->value(), 1234567);
        type(w, "ADA_ORTHO_HANDICAP", "0.75");
        EXPECT_TRUE(w.host().dirty());
        // Printing works from saved data, so it is refused while an edit is open.
        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_EQ(program.prompts().lastMessage(), "Current record not saved and cannot be printed");

        // This button saves as well as totals: the edit mark goes and the row holds 1.25 + 2.5 +
        // 0.75 = 4.5.
        click(w, "cmdRecalculate");
        EXPECT_FALSE(w.host().dirty());
        EXPECT_DOUBLE_EQ(rocph("ADA_TOT", kTamsin).toDouble(), 4.5);
        EXPECT_DOUBLE_EQ(rocph("EXP_TOT", kTamsin).toDouble(), 0);
        EXPECT_DOUBLE_EQ(box(w, "ADA_TOT")->value(), 4.5);
        EXPECT_TRUE(rocph("CERT_KEY", kTamsin).isValid());
        // The data row gets a key and the status row carries the one in the window's GParam, which
        // ties the two together.
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 27, kTamsin, 2).toInt(), w.host().GParam.CertKey);
        EXPECT_EQ(status("NUM_RECORD", 27, kTamsin, 2).toInt(), 1);
        snapshot(w, "rocph_p2");
        EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE", 27, kTamsin, 2).isValid()); // Save keeps it as it was

        // The check, unlike the plain save before it, sets the edit check date and an error count
        // of 0.
        click(w, "cmdEditCheck");
        EXPECT_EQ(program.prompts().lastMessage(), "The data has passed the edit check process");
        EXPECT_TRUE(status("LAST_EDIT_CHECK_DATE", 27, kTamsin, 2).isValid());
        EXPECT_EQ(status("NUM_ERROR", 27, kTamsin, 2).toInt(), 0);

        type(w, "ADA_DEAF_PERSONS", "9");
        click(w, "cmdCancel");
        // Cancel returns to the last saved 2.5, not to the 2.25 the row held when the window was
        // opened.
        EXPECT_DOUBLE_EQ(box(w, "ADA_DEAF_PERSONS")->value(), 2.5);
        EXPECT_FALSE(w.host().dirty());

        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_TRUE(pdf->text.contains("Visually Handicapped Persons")) << pdf->text.toStdString();
        EXPECT_TRUE(pdf->text.contains("Total (Sum of A-1 through A-3)"));
        EXPECT_TRUE(PdfText::squeezed(pdf->text).contains("A-4 4.50 $ 0")) << pdf->text.toStdString();

        // The Yes is set first because the delete question is asked during the click.
        program.prompts().answer(Prompter::Answer::Yes);
        click(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(), "Do you really want to delete?");
        // Deleting removes the data row and its status row and empties the boxes, after which
        // print and a second delete find nothing to work on.
        EXPECT_FALSE(rocph("ADA_TOT", kTamsin).isValid());
        EXPECT_FALSE(status("CERTIFICATE_NUMBER", 27, kTamsin, 2).isValid());
        EXPECT_EQ(box(w, "ADA_HADICAPPED_PERSONS")->value(), 0);
        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_EQ(program.prompts().lastMessage(), "No records to print");
        click(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(), "No record(s) to delete");
        // Emptied so that the check after the window has closed sees only prompts raised by
        // closing. A deleted record is no open edit, so there are none.
        program.prompts().clear();
    });
    EXPECT_TRUE(program.prompts().shown().empty()) << program.prompts().lastMessage().toStdString();
    // The row of school 7 shares district, year and period with the deleted one. Its 99 survives
    // only if save and delete also go by the school.
    EXPECT_DOUBLE_EQ(rocph("ADA_HADICAPPED_PERSONS", kTamsin, 2, 7).toDouble(), 99);
}

TEST_F(OnePageScreens, RocpAtAnnualOpensTheExpendituresAndTotalsThem)
{
    logonAs("Dana Whitcomb", "3");
    openFromGrid(kCountyOffice, 27, [&](EntryHostWindow& w) {
        // The county office already has an Annual row, so the boxes open with stored expenditures.
        EXPECT_DOUBLE_EQ(box(w, "EXP_ORTHO_HANDICAP")->value(), 97300);
        EXPECT_EQ(box(w, "EXP_TOT")->text(), "207,450");
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(box(w, kExpenditures[i])->isEnabled()) << kExpenditures[i];
        EXPECT_FALSE(box(w, "EXP_TOT")->isEnabled());
        EXPECT_FALSE(box(w, "ADA_TOT")->isEnabled());
        // Enter runs down the ADA column, then down the expenditures.
        QApplication::setActiveWindow(&w);
        box(w, "ADA_ORTHO_HANDICAP")->setFocus();
        key(box(w, "ADA_ORTHO_HANDICAP"), Qt::Key_Return);
        // focusWidget() gives a widget only while a window of the program is active, hence the
        // activation before the key is sent.
        EXPECT_EQ(QApplication::focusWidget(), box(w, "EXP_HADICAPPED_PERSONS"));

        type(w, "EXP_DEAF_PERSONS", "1000000");
        click(w, "cmdRecalculate");
        // The typed 1,000,000, the 97,300 seen above and the 41,250 of the remaining box make
        // 1,138,550.
        EXPECT_DOUBLE_EQ(rocph("EXP_TOT", kCountyOffice, 3).toDouble(), 1138550);
        EXPECT_EQ(box(w, "EXP_TOT")->text(), "1,138,550");
        snapshot(w, "rocph_annual");
        EXPECT_EQ(program.prompts().shown().size(), 0u);
    });
}

// Three openings of the same form: without an edit, with an edit answered No, and with the same
// edit answered Yes.
TEST_F(OnePageScreens, RocpClosingAsksOnlyAfterEditsAndSavesWithoutAnEditCheckDate)
{
    logonAs("Priya Lindqvist", "2");
    openFromGrid(kTamsin, 27, [](EntryHostWindow&) {});
    EXPECT_TRUE(program.prompts().shown().empty()) << program.prompts().lastMessage().toStdString();

    program.prompts().answer(Prompter::Answer::No);
    openFromGrid(kTamsin, 27, [](EntryHostWindow& w) { type(w, "ADA_DEAF_PERSONS", "8"); });
    EXPECT_EQ(program.prompts().lastMessage(), "Do you want to save the data?");
    // After No the row keeps its stored 2.25.
    EXPECT_DOUBLE_EQ(rocph("ADA_DEAF_PERSONS", kTamsin).toDouble(), 2.25);

    program.prompts().answer(Prompter::Answer::Yes);
    openFromGrid(kTamsin, 27, [](EntryHostWindow& w) { type(w, "ADA_DEAF_PERSONS", "8"); });
    EXPECT_DOUBLE_EQ(rocph("ADA_DEAF_PERSONS", kTamsin).toDouble(), 8);
    // Saving on close totals too: 1.50 + 8 + 0.75 = 10.25.
    EXPECT_DOUBLE_EQ(rocph("ADA_TOT", kTamsin).toDouble(), 10.25);
    // A save on closing is no check, so the date stays empty. At plain P-2 no correction reason is
    // asked for either.
    EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE", 27, kTamsin, 2).isValid());
    EXPECT_EQ(correctionPrompts, 0);
}

// PY_ANNUAL is stored under period 3, the same as Annual. The reason for the correction is asked
// for when the window closes and not at each save.
TEST_F(OnePageScreens, RocpInPriorYearCorrectionAsksForTheReasonOnceAfterSaves)
{
    logonAs("Priya Lindqvist", "PY_ANNUAL");
    openFromGrid(kTamsin, 27, [&](EntryHostWindow& w) {
        EXPECT_TRUE(box(w, "EXP_DEAF_PERSONS")->isEnabled()); // a corrected Annual is Annual
        EXPECT_EQ(box(w, "ADA_DEAF_PERSONS")->value(), 0);    // no Annual row yet
        type(w, "ADA_DEAF_PERSONS", "3");
        type(w, "EXP_DEAF_PERSONS", "2500");
        click(w, "cmdRecalculate");
        EXPECT_DOUBLE_EQ(rocph("EXP_TOT", kTamsin, 3).toDouble(), 2500);
        EXPECT_EQ(status("NUM_RECORD", 27, kTamsin, 3).toInt(), 1);
        EXPECT_TRUE(status("CERTIFICATE_NUMBER", 27, kTamsin, 3).isValid());
        // A second save in the same window. The count stays 0 until closing and is then 1, not 2.
        click(w, "cmdRecalculate");
        EXPECT_EQ(correctionPrompts, 0);
    });
    EXPECT_EQ(correctionPrompts, 1);
    // Opening and closing without a save asks for no further reason.
    openFromGrid(kTamsin, 27, [](EntryHostWindow&) {});
    EXPECT_EQ(correctionPrompts, 1);
}

// This form has no check of its own, so Check/Save is disabled and a plain save records the form
// as checked with no errors or warnings.
TEST_F(OnePageScreens, EconomicDataSavesAsCheckedWithoutComponentsAndHasNoCheckSave)
{
    logonAs("Colette Amsel", "3");
    openFromGrid(69005, 48, [&](EntryHostWindow& w) {
        EXPECT_EQ(w.objectName(), "frmEDS_CS");
        EXPECT_TRUE(w.windowTitle().endsWith("Tamsin Valley Unified \\ Tamsin Charter Academy"))
            << w.windowTitle().toStdString();
        EXPECT_EQ(box(w, "PUPIL_FREE_MEAL")->text(), "212");
        EXPECT_FALSE(w.findChild<QPushButton*>("cmdEditCheck")->isEnabled());
        EXPECT_FALSE(menuItem(w, "mnuFile_SaveAndCheck")->isEnabled());

        type(w, "PUPIL_FREE_MEAL", "1284");
        type(w, "ENGLISH_LEARNERS", "-12");
        // Negative numbers are shown in parentheses.
        EXPECT_EQ(box(w, "ENGLISH_LEARNERS")->text(), "(12)");
        EXPECT_EQ(menuItem(w, "mnuFile_SaveAndCheck")->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
        // Triggering the disabled item must do nothing: the edit stays open and the row keeps 212.
        menuItem(w, "mnuFile_SaveAndCheck")->trigger();
        EXPECT_TRUE(w.host().dirty());
        EXPECT_EQ(program.db().scalar("SELECT PUPIL_FREE_MEAL FROM EDS_CS WHERE SCHOOL_ID = 6110001").toInt(), 212);

        click(w, "cmdRecalculate");
        EXPECT_FALSE(w.host().dirty());
        EXPECT_EQ(program.db().scalar("SELECT PUPIL_FREE_MEAL FROM EDS_CS WHERE SCHOOL_ID = 6110001").toInt(), 1284);
        EXPECT_TRUE(program.db().scalar("SELECT CERT_KEY FROM EDS_CS WHERE SCHOOL_ID = 6110001").isValid());
        EXPECT_EQ(status("NUM_ERROR", 48, 69005, 3, 6110001).toInt(), 0);
        EXPECT_EQ(status("NUM_WARNING", 48, 69005, 3, 6110001).toInt(), 0);
        // The save sets both dates to the same moment, which marks the data as checked.
        EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 48, 69005, 3, 6110001),
                  status("LAST_MODIFIED_DATE", 48, 69005, 3, 6110001));
        // Equal dates alone would also pass if neither had been written, so the modified date must
        // have moved from its earlier value.
        EXPECT_NE(status("LAST_MODIFIED_DATE", 48, 69005, 3, 6110001).toString(), "2003-08-05 16:45:00");
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 48, 69005, 3, 6110001).toInt(), w.host().GParam.CertKey);
        EXPECT_EQ(reportedErrors, -1);
        snapshot(w, "eds_cs");

        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_TRUE(pdf->text.contains("Pupils who are eligible for free and reduced price meals"))
            << pdf->text.toStdString();
        EXPECT_TRUE(PdfText::squeezed(pdf->text).contains("A-1 1,284")) << pdf->text.toStdString();

        program.prompts().answer(Prompter::Answer::Yes);
        click(w, "cmdDelete");
        EXPECT_FALSE(program.db().scalar("SELECT 1 FROM EDS_CS WHERE SCHOOL_ID = 6110001").isValid());
        EXPECT_FALSE(status("CERTIFICATE_NUMBER", 48, 69005, 3, 6110001).isValid());
        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_EQ(program.prompts().lastMessage(), "No records to print");
    });
}
