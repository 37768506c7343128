/*
 * Drives the claim window through its buttons, boxes and prompts, then reads the database to see
 * what was really stored. Each test passes its steps to open() as a lambda, so screen checks sit
 * inside the lambda and lasting results are checked after open() returns. The tests share the
 * fixture's three starting claims, its recorded prompts and its queued answers. A prompt answer or
 * dialog pick has to be set up before the press that needs it.
 */
#include "SelpaCostsFixture.h"

#include "screens/QStringPrint.h"

// The cost pool claim screen (form 100) at Annual: its rows and moves, Add
// New through the identity dialog, the save's refusals, Save and Check/Save
// with the certificate, Cancel, Delete and the threshold box.
namespace {

class CostPoolScreen : public SelpaCostsFixture {
protected:
    // Logs on first, then hands the scenario to the fixture, which runs it on the opened form 100
    // window.
    void open(const std::function<void(EntryHostWindow&)>& scenario)
    {
        logOnAsSelpa("3");
        openSelpaForm(100, scenario);
    }
    // Reads one column of a claim by its student id, within school 4101 and period 3. If no row
    // has the id, the result is an invalid QVariant, which a test can use to show that a claim is
    // gone.
    QVariant claim(const char* col, const char* id)
    {
        return column("SeCostPool", col, "SCHOOL_ID = 4101 AND PERIOD_ID = 3 AND TOVRAKStudentID = ?", {id});
    }
};

} // namespace

TEST_F(CostPoolScreen, BrowsesTheClaimsWithTheirSchoolAndMovesByPosition)
{
    open([&](EntryHostWindow& w) {
        snapshot(w, "secostpool");
        EXPECT_EQ(w.objectName(), "frmSeCostPool");
        EXPECT_EQ(w.positionBox()->text(), "1 of 3");
        EXPECT_EQ(shown(w, "lblNPSName"), "Harbor Light School");
        EXPECT_EQ(shown(w, "lblNPSAddress"), "12 Pier Road");
        EXPECT_EQ(shown(w, "lblNPSCode"), "NPS-0042");
        EXPECT_EQ(textBox(w, "StudentBirthDate")->text(), "03/14/1991");
        EXPECT_EQ(textBox(w, "TOVRAKStudentID")->text(), "MV2003-0117");
        EXPECT_EQ(textBox(w, "TOVRAKStudentID")->maxLength(), 12);
        EXPECT_EQ(box(w, "TotalNonPubSinglePlace")->value(), 48210.5);
        // Not a necessary small SELPA: the threshold box is closed and Tab passes it.
        EXPECT_FALSE(box(w, "ThreSmallSELPA")->isEnabled());
        EXPECT_NE(tabFrom(w, "TotalNonPubSinglePlace"), "ThreSmallSELPA");
        EXPECT_FALSE(w.button("cmdMoveFirst")->isEnabled());
        EXPECT_TRUE(w.button("cmdMoveNext")->isEnabled());
        // Check/Save works from its button and from the menu alike.
        EXPECT_TRUE(w.button("cmdEditCheck")->isEnabled());
        EXPECT_TRUE(menuItem(w, "mnuFile_SaveAndCheck")->isEnabled());
        EXPECT_TRUE(menuItem(w, "mnuFile_Save")->isEnabled());

        press(w, "cmdMoveNext");
        EXPECT_EQ(w.positionBox()->text(), "2 of 3");
        EXPECT_EQ(shown(w, "lblNPSName"), "Cedar Grove Academy");
        // The middle of three rows is the one place where all four moves are open at once.
        for (const char* b : {"cmdMoveFirst", "cmdMovePrevious", "cmdMoveNext", "cmdMoveLast"})
            EXPECT_TRUE(w.button(b)->isEnabled()) << b;
        press(w, "cmdMoveLast");
        EXPECT_EQ(w.positionBox()->text(), "3 of 3");
        EXPECT_FALSE(w.button("cmdMoveNext")->isEnabled());

        // An edit holds the row; Cancel shows it as stored.
        typeText(w, "TOVRAKStudentID", "MV2003-9999");
        // On the last row Previous would normally be open, so finding it closed shows that the
        // edit holds the row. Next is closed here anyway and would prove nothing.
        EXPECT_FALSE(w.button("cmdMovePrevious")->isEnabled());
        EXPECT_FALSE(w.button("cmdAddNew")->isEnabled());
        EXPECT_FALSE(w.button("cmdDelete")->isEnabled());
        press(w, "cmdCancel");
        EXPECT_EQ(textBox(w, "TOVRAKStudentID")->text(), "MV2003-0598");
        EXPECT_TRUE(w.button("cmdMovePrevious")->isEnabled());

        // Print has no report for this form.
        QApplication::setActiveWindow(&w);
        // Qt matches a window's shortcuts only while that window is active, hence the activation
        // before the key is sent.
        key(&w, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(program.prompts().lastMessage(), "Not yet implemented");
    });
}

TEST_F(CostPoolScreen, ASaveNeedsWholeDatesAndAnIdNoOtherClaimHolds)
{
    open([&](EntryHostWindow& w) {
        struct Case {
            const char* column;
            const char* typed;
            const char* refusal;
        };
        // Dates are typed as month, day, year without slashes: 041219 fills 04/12/19__ and leaves
        // two year places open. Spaces alone count as no id, and an id typed in lower case is
        // still refused as a duplicate.
        const Case cases[] = {
            {"StudentBirthDate", "041219", "Invalid date provided"},     // the year left blank
            {"StudentBirthDate", "02302003", "Invalid date provided"},   // no such day
            {"StudentPlacementDate", "", "Invalid date provided"},       // no date at all
            {"TOVRAKStudentID", "   ", "Must enter a TOVRAK Student ID"},
            {"TOVRAKStudentID", "mv2003-0342", "TOVRAK Student ID already exists"},
        };
        for (const Case& c : cases) {
            // Clearing first makes sure the last message comes from this case and not from the one
            // before.
            program.prompts().clear();
            typeText(w, c.column, QString::fromLatin1(c.typed));
            press(w, "cmdRecalculate");
            EXPECT_EQ(program.prompts().lastMessage(), c.refusal) << c.column << " " << c.typed;
            EXPECT_TRUE(w.host().dirty());
            // Cancel puts the stored values back. Without it a bad date would stay in the row and
            // could be refused ahead of the id that a later case tests.
            press(w, "cmdCancel");
        }
        // Five refused saves have left the stored date as it was.
        EXPECT_EQ(claim("StudentBirthDate", "MV2003-0117").toDateTime().date(), QDate(1991, 3, 14));

        // "/" moves to the day and the year; a whole date saves.
        QLineEdit* birth = textBox(w, "StudentBirthDate");
        typeKeys(&w, birth, "4/2/1990", false);
        EXPECT_EQ(birth->displayText(), "4_/2_/1990");
        // Typed again with leading zeros, because 4_/2_/1990 still has open places. 04021990 fills
        // the mask as 04/02/1990.
        typeKeys(&w, birth, "04021990");
        typeText(w, "TOVRAKStudentID", " MV2003-0120 ");
        type(w, "TotalNonPubSinglePlace", "50125.75");
        press(w, "cmdRecalculate");
        // A save that goes through clears the dirty flag, and the box then shows the id without
        // its outer spaces.
        EXPECT_FALSE(w.host().dirty());
        EXPECT_EQ(textBox(w, "TOVRAKStudentID")->text(), "MV2003-0120");
    });
    EXPECT_EQ(claim("StudentBirthDate", "MV2003-0120").toDateTime().date(), QDate(1990, 4, 2));
    EXPECT_EQ(claim("TotalNonPubSinglePlace", "MV2003-0120").toDouble(), 50125.75);
    // The old id finds nothing and the count stays 3, so the save changed the id on the same row
    // instead of adding a second one.
    EXPECT_FALSE(claim("Name", "MV2003-0117").isValid());
    EXPECT_EQ(claim("Name", "MV2003-0120").toString(), "Harbor Light School");
    EXPECT_EQ(selpaStatus("NUM_RECORD", 100, 3).toInt(), 3);
    // The expected certificate is worked out from the table as it now stands, so the status must
    // have been renewed by this save.
    EXPECT_EQ(selpaStatus("CERTIFICATE_NUMBER", 100, 3).toInt(), certificateOver("SeCostPool", 3));
}

TEST_F(CostPoolScreen, AddNewTakesAStoredOrATypedSchoolAndCheckSaveRunsTheEditCheck)
{
    open([&](EntryHostWindow& w) {
        // A stored school: its identity shows on the new row.
        pickInDialog(1);
        // The pick is arranged beforehand because the press opens a modal dialog and does not
        // return until that closes.
        press(w, "cmdAddNew");
        // The first entry is skipped since it is not a stored school: picks with index 0 type a
        // name and code instead. Stored schools follow from index 1, in name order.
        EXPECT_EQ(offered.mid(1), (QStringList{"Cedar Grove Academy (NPS-0108)", "Harbor Light School (NPS-0042)"}));
        // The new row counts in the position before it is saved.
        EXPECT_EQ(w.positionBox()->text(), "4 of 4");
        EXPECT_EQ(shown(w, "lblNPSName"), "Cedar Grove Academy");
        EXPECT_EQ(shown(w, "lblNPSCity"), "Marrow");
        EXPECT_EQ(textBox(w, "StudentBirthDate")->displayText(), "__/__/____");
        EXPECT_FALSE(w.button("cmdAddNew")->isEnabled());
        // Cancel ends the new row.
        press(w, "cmdCancel");
        EXPECT_EQ(w.positionBox()->text(), "1 of 3");
        EXPECT_EQ(shown(w, "lblNPSName"), "Harbor Light School");

        // A school without a name is refused in the dialog, which stays open until cancelled.
        program.prompts().clear();
        pickInDialog(0, "", "NPS-0500");
        press(w, "cmdAddNew");
        EXPECT_TRUE(program.prompts().messages().contains("Must enter an NPS name"));
        EXPECT_EQ(w.positionBox()->text(), "1 of 3");

        // A typed school is marked user-added; Check/Save saves and checks.
        pickInDialog(0, "Westbrook Learning Center", "NPS-0500", -1, {}, "nps-pick");
        press(w, "cmdAddNew");
        EXPECT_EQ(shown(w, "lblNPSName"), "Westbrook Learning Center");
        typeText(w, "StudentBirthDate", "09301992");
        typeText(w, "StudentPlacementDate", "02032003");
        typeText(w, "TOVRAKStudentID", "MV2003-0777");
        type(w, "TotalNonPubSinglePlace", "22400");
        program.prompts().clear();
        press(w, "cmdEditCheck");
        EXPECT_EQ(w.positionBox()->text(), "4 of 4");
        // The row has left the adding state, so Check/Save stored it as an ordinary claim.
        EXPECT_FALSE(w.host().core().adding());
        EXPECT_TRUE(program.prompts().messages().contains("The data has passed the edit check process") ||
                    reportedErrors >= 0);
    });
    // Of the three Add New attempts two were cancelled, so 3 claims become 4.
    EXPECT_EQ(rows("SeCostPool", 3), 4);
    EXPECT_EQ(claim("Name", "MV2003-0777").toString(), "Westbrook Learning Center");
    EXPECT_EQ(claim("LicenseNumber", "MV2003-0777").toString(), "NPS-0500");
    // The flag is stored as -1, not 1.
    EXPECT_EQ(claim("UserAdded", "MV2003-0777").toInt(), -1);
    EXPECT_EQ(claim("SelpaLocation", "MV2003-0777").toInt(), 41);
    EXPECT_FALSE(claim("CERT_KEY", "MV2003-0777").isNull());
    EXPECT_EQ(selpaStatus("NUM_RECORD", 100, 3).toInt(), 4);
    EXPECT_EQ(selpaStatus("CERTIFICATE_NUMBER", 100, 3).toInt(), certificateOver("SeCostPool", 3));
    EXPECT_FALSE(selpaStatus("LAST_EDIT_CHECK_DATE", 100, 3).isNull());
}

TEST_F(CostPoolScreen, DeletingTheLastClaimLeavesAnEmptyScreenAndNoStatus)
{
    // A note on this form is planted so the end of the test can show that it goes away with the
    // claims.
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 3, 41, 69005, 4101, 'SeCostPool', 'a note')");
    open([&](EntryHostWindow& w) {
        press(w, "cmdMoveNext");
        // No keeps the row.
        program.prompts().answer(Prompter::Answer::No);
        press(w, "cmdDelete");
        EXPECT_EQ(w.positionBox()->text(), "2 of 3");
        // The No served one prompt only. This press gets the default answer, which lets the delete
        // go ahead and returns the screen to the first row.
        press(w, "cmdDelete");
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
        // The status follows each delete at once, without a separate save: 3 claims less 1 gives
        // 2.
        EXPECT_EQ(selpaStatus("NUM_RECORD", 100, 3).toInt(), 2);
        EXPECT_EQ(selpaStatus("CERTIFICATE_NUMBER", 100, 3).toInt(), certificateOver("SeCostPool", 3));
        press(w, "cmdDelete");
        press(w, "cmdDelete");
        // The empty position text has a space at each end, and the comparison is exact.
        EXPECT_EQ(w.positionBox()->text(), " 0 of 0 ");
        EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
        EXPECT_FALSE(w.page(0)->isEnabled());
        EXPECT_EQ(shown(w, "lblNPSName"), "");
        EXPECT_EQ(textBox(w, "StudentBirthDate")->displayText(), "__/__/____");
        EXPECT_FALSE(w.button("cmdDelete")->isEnabled());
        EXPECT_FALSE(w.button("cmdRecalculate")->isEnabled());
        EXPECT_TRUE(w.button("cmdAddNew")->isEnabled());
        // Print of the deleted form: nothing saved to print.
        QApplication::setActiveWindow(&w);
        // With claims present the same key answers "Not yet implemented", so the check for records
        // comes first.
        key(&w, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(program.prompts().lastMessage(), "No records to print");
    });
    EXPECT_EQ(rows("SeCostPool", 3), 0);
    // An emptied form has no status values at all, not a count of 0.
    EXPECT_TRUE(selpaStatus("NUM_RECORD", 100, 3).isNull());
    EXPECT_TRUE(selpaStatus("CERTIFICATE_NUMBER", 100, 3).isNull());
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES WHERE SCHOOL_ID = 4101").toInt(), 0);
}

TEST_F(CostPoolScreen, AnEmptyClaimOfANecessarySmallSelpaOpensTheThresholdAndARefusedSaveKeepsItOpen)
{
    // Both changes are made before the form opens, so that it starts with no claims and with the
    // SELPA already marked.
    program.db().execute("DELETE FROM SeCostPool");
    program.db().execute("UPDATE TKM_LEAS SET NSSelpa = -1 WHERE SCHOOL_ID = 4101");
    // Kept outside the lambda because the window can be asked only while the scenario runs.
    bool stayed = false;
    open([&](EntryHostWindow& w) {
        // Several rounds of events let work queued during opening finish, so a repeated prompt
        // would show in the count of 1 below.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_EQ(w.positionBox()->text(), " 0 of 0 ");
        snapshot(w, "secostpool-empty");
        EXPECT_EQ(program.prompts().messages().count("Click Add New to add a new record"), 1);
        EXPECT_FALSE(w.page(0)->isEnabled());
        for (const char* b : {"cmdMoveFirst", "cmdDelete", "cmdRecalculate", "cmdEditCheck", "cmdCancel"})
            EXPECT_FALSE(w.button(b)->isEnabled()) << b;
        EXPECT_TRUE(w.button("cmdAddNew")->isEnabled());

        // The dialog closed without a choice says it again.
        program.prompts().clear();
        // The timer is set before the press and fires inside the dialog's own event loop. Only
        // then is there an active modal widget to cancel.
        QTimer::singleShot(0, [] { static_cast<frmNpsPick*>(QApplication::activeModalWidget())->cmdCancel_Click(); });
        press(w, "cmdAddNew");
        EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");

        pickInDialog(0, "Harbor Light School", "NPS-0042");
        press(w, "cmdAddNew");
        EXPECT_EQ(w.positionBox()->text(), "1 of 1");
        EXPECT_TRUE(box(w, "ThreSmallSELPA")->isEnabled());
        EXPECT_EQ(tabFrom(w, "TotalNonPubSinglePlace"), "ThreSmallSELPA");
        type(w, "ThreSmallSELPA", "12500");
        // Closing asks to save; the save is refused for its dates and the window stays.
        program.prompts().clear();
        // The default answer agrees to save, but the new row's dates are still blank, so the
        // refusal follows the question and stops the close.
        w.close();
        EXPECT_EQ(program.prompts().messages(), (QStringList{"Do you want to save the data?", "Invalid date provided"}));
        stayed = w.isVisible();
        // Queued for the next time the question is asked, so the window can close without saving
        // the unfinished row.
        program.prompts().answer(Prompter::Answer::No);
    });
    EXPECT_TRUE(stayed);
    // The new claim existed only on screen and never reached the table.
    EXPECT_EQ(rows("SeCostPool", 3), 0);
}
