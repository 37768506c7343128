/*
 * Drives the estimate screen with key presses and button clicks and compares what it shows with
 * what it stores. A test hands open() a scenario that runs while the screen is up; checks written
 * after open() read the tables once the screen has closed. The screen lists one type's rows at a
 * time, while the form's record count and certificate number cover both types, so saves, deletes
 * and copies are checked from both sides.
 */
#include "SelpaCostsFixture.h"

#include "screens/QStringPrint.h"

#include "screens/selpacosts/frmSeNpsLci.h"

// The NPS/LCI estimate screen (form 101): the type choice with its captions
// and the agency's closed boxes, Add New, Save and Delete over both types,
// Copy Data from the previous period, and the prints.
namespace {

// In the table, type 0 is a school (NPS) and type 1 an agency (NPA). Period 2 starts with two
// schools and one agency, which the expected counts build on.
class EstimateScreen : public SelpaCostsFixture {
protected:
    void open(const QString& period, const std::function<void(frmSeNpsLci&)>& scenario)
    {
        logOnAsSelpa(period);
        if (period == "1")
            gGlobal().ReportPeriod = 1;
        openSelpaForm(101, [&](EntryHostWindow& w) {
            auto* screen = qobject_cast<frmSeNpsLci*>(&w);
            // A screen of another class makes the cast null. The ASSERT then leaves this lambda
            // only: the scenario is skipped, but the test's checks after open() still run.
            ASSERT_TRUE(screen);
            scenario(*screen);
        });
    }
    // Picks the type with the keyboard, as a user stepping through the list.
    static void chooseType(frmSeNpsLci& w, const char* type)
    {
        QComboBox* list = w.typeList();
        QApplication::setActiveWindow(&w);
        list->setFocus();
        const int wanted = list->findText(QString::fromLatin1(type));
        // Each key press moves one entry, so the text must be in the list for the loop to end.
        // When the wanted type is already current no key is sent, so a test that needs the rows
        // read again has to pick the other type first.
        while (list->currentIndex() != wanted)
            key(list, list->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
    }
    static QString caption(EntryHostWindow& w, const char* code)
    {
        // The caption label stands on its line code's row, left of it.
        const auto labels = w.page(0)->picChild()->findChildren<QLabel*>("lblFields");
        // Many labels share each of these two object names, so a caption is paired with its code
        // by equal y; shifting one label of a pair by a pixel would break the match.
        const auto codes = w.page(0)->picChild()->findChildren<QLabel*>("lblFields1");
        for (QLabel* c : codes)
            if (c->text() == QLatin1String(code))
                for (QLabel* l : labels)
                    if (l->y() == c->y())
                        return l->text();
        return {};
    }
    int estimates(int period, int type)
    {
        return program.db()
            .scalar("SELECT COUNT(*) FROM SeNpsLci WHERE SCHOOL_ID = 4101 AND PERIOD_ID = ? AND NpsNpaTypeID = ?",
                    {period, type})
            .toInt();
    }
};

} // namespace

TEST_F(EstimateScreen, TheTypeChoiceShowsItsRowsCaptionsAndTheAgencysClosedBoxes)
{
    open("2", [&](frmSeNpsLci& w) {
        // No type chosen: no row, no position, nothing but the type list.
        EXPECT_EQ(w.positionBox()->text(), "");
        EXPECT_FALSE(w.page(0)->isEnabled());
        for (const char* b : {"cmdAddNew", "cmdDelete", "cmdRecalculate", "cmdEditCheck", "cmdCancel", "cmdMoveNext"})
            EXPECT_FALSE(w.button(b)->isEnabled()) << b;
        EXPECT_TRUE(w.typeList()->isEnabled());
        EXPECT_EQ(w.typeList()->currentText(), "");
        EXPECT_EQ(caption(w, "A-1"), "NPS/NPA Name");
        EXPECT_EQ(shown(w, "lblNPSName"), "");
        EXPECT_TRUE(menuItem(w, "mnu_Copy")->isEnabled());
        snapshot(w, "senpslci-empty");

        chooseType(w, "NPS");
        // The position counts the chosen type only: two schools here and one agency further down,
        // although three rows are stored.
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
        EXPECT_EQ(caption(w, "A-1"), "NPS Name");
        EXPECT_EQ(caption(w, "A-2"), "NPS Certification Code");
        EXPECT_EQ(shown(w, "lblNPSName"), "Cedar Grove Academy");
        EXPECT_EQ(shown(w, "lblLCIName"), "Tamsin Youth Residence");
        EXPECT_EQ(shown(w, "lblLCILicense"), "LCI-7802");
        EXPECT_TRUE(box(w, "ADA")->isEnabled());
        EXPECT_TRUE(box(w, "TuitionCosts")->isEnabled());
        EXPECT_EQ(box(w, "TuitionCosts")->value(), 44960.0);
        EXPECT_TRUE(menuItem(w, "mnuFile_SaveAndCheck")->isEnabled());
        snapshot(w, "senpslci");
        press(w, "cmdMoveNext");
        EXPECT_EQ(w.positionBox()->text(), "2 of 2");
        EXPECT_EQ(shown(w, "lblNPSName"), "Harbor Light School");

        // An edit locks the type list until it is saved or cancelled.
        type(w, "PupilCount", "5");
        EXPECT_FALSE(w.typeList()->isEnabled());
        press(w, "cmdCancel");
        EXPECT_TRUE(w.typeList()->isEnabled());

        chooseType(w, "NPA");
        EXPECT_EQ(w.positionBox()->text(), "1 of 1");
        EXPECT_EQ(caption(w, "A-1"), "NPA Name");
        EXPECT_EQ(caption(w, "A-2"), "NPA Certification Code");
        EXPECT_EQ(shown(w, "lblNPSName"), "Bright Path Therapy");
        EXPECT_FALSE(box(w, "ADA")->isEnabled());
        EXPECT_FALSE(box(w, "TuitionCosts")->isEnabled());
        EXPECT_TRUE(box(w, "PupilCount")->isEnabled());
        EXPECT_TRUE(box(w, "RelatedCosts")->isEnabled());

        // A save counts and certifies the rows of both types.
        type(w, "RelatedCosts", "21000");
        // cmdRecalculate is the button that saves: afterwards the host is no longer dirty and the
        // typed amount is in the table.
        press(w, "cmdRecalculate");
        EXPECT_FALSE(w.host().dirty());
        EXPECT_EQ(selpaStatus("NUM_RECORD", 101, 2).toInt(), 3);
        // certificateOver() works the number out from the stored rows, so it must run after the
        // save. It covers three rows here, not just the agency on the screen.
        EXPECT_EQ(selpaStatus("CERTIFICATE_NUMBER", 101, 2).toInt(), certificateOver("SeNpsLci", 2));
    });
    EXPECT_EQ(column("SeNpsLci", "RelatedCosts", "PERIOD_ID = 2 AND Name = ?", {"Bright Path Therapy"}).toDouble(), 21000.0);
}

TEST_F(EstimateScreen, AddNewOfAnAgencyAndDeleteWithTheOtherTypeLeft)
{
    // Stored before the screen opens, so that the last check can tell whether deleting one type's
    // rows also takes the notes the other type still needs.
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 69005, 4101, 'SeNpsLci', 'estimates')");
    open("2", [&](frmSeNpsLci& w) {
        chooseType(w, "NPA");
        // The agency and institution the type holds already are refused.
        program.prompts().clear();
        // The answer has to be queued before the press. pickInDialog() sets a zero timer that
        // fires inside the modal dialog's event loop, and the press returns only when that dialog
        // has closed.
        pickInDialog(1, {}, {}, 1);
        press(w, "cmdAddNew");
        EXPECT_TRUE(program.prompts().messages().contains("Record already exists for this selection"));
        EXPECT_EQ(w.positionBox()->text(), "1 of 1");

        // A typed agency with a stored institution.
        pickInDialog(0, "Lakeside Speech Services", "NPA-0521", 2, {}, "nps-lci-pick");
        press(w, "cmdAddNew");
        EXPECT_EQ(w.positionBox()->text(), "2 of 2");
        EXPECT_EQ(shown(w, "lblNPSName"), "Lakeside Speech Services");
        EXPECT_EQ(shown(w, "lblLCIName"), "Tamsin Youth Residence");
        EXPECT_EQ(shown(w, "lblLCICity"), "Tamsin");
        EXPECT_FALSE(box(w, "ADA")->isEnabled());
        type(w, "PupilCount", "2");
        type(w, "RelatedCosts", "8300");
        snapshot(w, "senpslci-new");
        press(w, "cmdRecalculate");
        EXPECT_EQ(selpaStatus("NUM_RECORD", 101, 2).toInt(), 4);

        // Deleting both agencies leaves the schools counted and certified.
        press(w, "cmdDelete");
        EXPECT_EQ(w.positionBox()->text(), "1 of 1");
        press(w, "cmdDelete");
        // A type without rows shows " 0 of 0 " with a blank at each end, whereas no type chosen
        // gives an empty position.
        EXPECT_EQ(w.positionBox()->text(), " 0 of 0 ");
        EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
        EXPECT_FALSE(w.page(0)->isEnabled());
        // The two deletes bring the count from 4 down to 2 with no Save pressed after them, so
        // Delete updates the form's status itself.
        EXPECT_EQ(selpaStatus("NUM_RECORD", 101, 2).toInt(), 2);
        EXPECT_EQ(selpaStatus("CERTIFICATE_NUMBER", 101, 2).toInt(), certificateOver("SeNpsLci", 2));
        chooseType(w, "NPS");
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
    });
    EXPECT_EQ(column("SeNpsLci", "UserAddedNpsNpa", "PERIOD_ID = 2 AND Name = ?", {"Lakeside Speech Services"}),
              QVariant());
    EXPECT_EQ(estimates(2, 1), 0);
    EXPECT_EQ(estimates(2, 0), 2);
    // The schools keep the form's notes.
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES WHERE SCHOOL_ID = 4101").toInt(), 1);
}

TEST_F(EstimateScreen, ClosingAsksToSaveAnEdit)
{
    open("2", [&](frmSeNpsLci& w) {
        chooseType(w, "NPS");
        type(w, "PupilCount", "9");
        program.prompts().clear();
        w.close();
        // Comparing the whole list proves that closing asked this one question and nothing more.
        // No answer was queued, and the stored 9 below shows that the default answer saves.
        EXPECT_EQ(program.prompts().messages(), QStringList{"Do you want to save the data?"});
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(column("SeNpsLci", "PupilCount", "PERIOD_ID = 2 AND Name = ?", {"Cedar Grove Academy"}).toDouble(), 9.0);
    EXPECT_EQ(selpaStatus("NUM_RECORD", 101, 2).toInt(), 3);
}

TEST_F(EstimateScreen, ANewAgencyKeepsItsMarksAndLocation)
{
    open("2", [&](frmSeNpsLci& w) {
        chooseType(w, "NPA");
        pickInDialog(0, "Lakeside Speech Services", "NPA-0521", 0, "Lakeside Home");
        press(w, "cmdAddNew");
        type(w, "RelatedCosts", "8300");
        press(w, "cmdRecalculate");
    });
    const char* where = "PERIOD_ID = 2 AND Name = ?";
    // Both marks are stored as -1, so code that compares them with 1 would miss them.
    EXPECT_EQ(column("SeNpsLci", "UserAddedNpsNpa", where, {"Lakeside Speech Services"}).toInt(), -1);
    EXPECT_EQ(column("SeNpsLci", "UserAddedLci", where, {"Lakeside Speech Services"}).toInt(), -1);
    EXPECT_EQ(column("SeNpsLci", "LCIName", where, {"Lakeside Speech Services"}).toString(), "Lakeside Home");
    EXPECT_EQ(column("SeNpsLci", "NpsNpaTypeID", where, {"Lakeside Speech Services"}).toInt(), 1);
    EXPECT_EQ(column("SeNpsLci", "SelpaLocation", where, {"Lakeside Speech Services"}).toInt(), 41);
    EXPECT_EQ(column("SeNpsLci", "RelatedCosts", where, {"Lakeside Speech Services"}).toDouble(), 8300.0);
}

TEST_F(EstimateScreen, CopyDataAddsThePreviousPeriodsMissingEstimatesOnce)
{
    open("2", [&](frmSeNpsLci& w) {
        chooseType(w, "NPA");
        QApplication::setActiveWindow(&w);
        program.prompts().clear();
        key(&w, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(program.prompts().lastMessage(), "Please refresh your screen by selecting Type again");
        // The copied row is in the table already, but the screen still holds the rows it read
        // before.
        EXPECT_EQ(w.positionBox()->text(), "1 of 1");
        // Going over NPS is needed because chooseType() does nothing for the type already chosen.
        chooseType(w, "NPS");
        chooseType(w, "NPA");
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
        // Nothing left to copy: no message.
        program.prompts().clear();
        key(&w, Qt::Key_C, Qt::ControlModifier);
        EXPECT_TRUE(program.prompts().messages().isEmpty());
    });
    // One agency was missing, so the agencies grow from 1 to 2. The schools stay at 2, as rows
    // this period already holds are not added again.
    EXPECT_EQ(estimates(2, 1), 2);
    EXPECT_EQ(estimates(2, 0), 2);
    const char* where = "PERIOD_ID = 2 AND Name = ?";
    EXPECT_EQ(column("SeNpsLci", "RelatedCosts", where, {"Riverbend Behavioral Services"}).toDouble(), 9400.0);
    // No Save is pressed in this scenario: the row's key, the count of 4 and the certificate
    // number all come from the copy.
    EXPECT_FALSE(column("SeNpsLci", "CERT_KEY", where, {"Riverbend Behavioral Services"}).isNull());
    EXPECT_EQ(selpaStatus("NUM_RECORD", 101, 2).toInt(), 4);
    EXPECT_EQ(selpaStatus("CERTIFICATE_NUMBER", 101, 2).toInt(), certificateOver("SeNpsLci", 2));
}

TEST_F(EstimateScreen, AtTheFirstPeriodCopyDataIsOffAndTheSummaryPrintsBothTypes)
{
    open("1", [&](frmSeNpsLci& w) {
        EXPECT_FALSE(menuItem(w, "mnu_Copy")->isEnabled());
        QApplication::setActiveWindow(&w);
        key(&w, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(program.prompts().lastMessage(), "Not yet implemented");
        chooseType(w, "NPS");
        type(w, "PupilCount", "3");
        key(&w, Qt::Key_M, Qt::ControlModifier);
        EXPECT_EQ(program.prompts().lastMessage(), "Current record not saved and cannot be printed");
        press(w, "cmdCancel");
        key(&w, Qt::Key_M, Qt::ControlModifier);
    });
    // A single text shows that the attempt refused for the unsaved edit printed nothing, and that
    // the one after Cancel did.
    ASSERT_EQ(pdf->texts.size(), 1);
    const QString& text = pdf->text;
    // NPS is the type chosen on the screen, yet the summary has to name agencies as well.
    for (const char* expected : {"Summary NPS/LCI Data Entry Report", "Marrow Valley SELPA", "Harbor Light School",
                                 "Riverbend Behavioral Services", "Bright Path Therapy (User Added)", "NPA", "NPS",
                                 "Marrow Children's Home", "96,450.00", "Certificate Number:"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(expected))) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(pdf->faults.join("").isEmpty()) << pdf->faults.join("\n").toStdString();
}
