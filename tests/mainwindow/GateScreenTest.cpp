/*
 * Drives the GATE entry screen and its charter school list through clicks, keys and menu items,
 * and compares what they do with the Gate table, the status row of form 28 and the printed text.
 * GateWindow offers two ways in: openGate opens the screen from the forms grid and hands it to a
 * scenario, and withCharterList does the same for the modal list. Tests that open a window log on
 * first, because the user decides what is enabled. The steps of a scenario share one database and
 * one prompter, so their order matters: later checks count on rows that earlier steps saved or
 * deleted.
 */
#include "FormsGridFixture.h"

#include "framework/GateCertKeys.h"
#include "screens/gate/GateScreen.h"
#include "screens/gate/frmGate.h"
#include "screens/gate/frmGateCharter.h"
#include "support/DataFailures.h"

#include <QCheckBox>
#include <QListWidget>
#include <iostream>

// The GATE screen (form 28) opened from the forms grid by district users and
// a county office, and its charter school list.
namespace {

// The county office has a Gate row of its own under this id, stored with SCHOOL_ID 0 just as a
// district's is.
constexpr int kCountyOffice = 10413;
constexpr int kFennick = 68841; // Saltmarsh Charter's GATE row lies in its district
constexpr int kTamsin = 69005;  // Cedar Loop's likewise
// The SQL in own and charterRows spells out the same 3, so a change of period has to be made in
// all three places.
constexpr int kAnnual = 3;

// Gate rows come in two sorts here: SCHOOL_ID 0 holds the participation answer of a district or
// county office, and any other SCHOOL_ID is a charter school on the list. own and charterRows
// split the table on that column.
class GateWindow : public FormsGridFixture {
protected:
    static QCheckBox* participation(EntryHostWindow& w) { return w.page(0)->check("GateParticipation"); }
    static void mouseClick(QWidget* target)
    {
        // Both events go to the widget's centre and are handled before sendEvent returns, so a
        // caller can check the box straight after the call. A check box toggles on the release,
        // hence the pair.
        const QPoint at = target->rect().center();
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The left button is the one that changes in both events, but it is held down only
            // during the press; the release therefore reports no buttons held.
            QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &event);
        }
    }
    QVariant own(int district)
    {
        // Without a row the result is an invalid QVariant. Tests for existence use isValid,
        // because toInt gives 0 both for a stored No and for a missing row.
        return program.db().scalar("SELECT GateParticipation FROM Gate WHERE PERIOD_ID = 3 AND SCHOOL_DISTRICT_ID = ? "
                                   "AND SCHOOL_ID = 0",
                                   {district});
    }
    int charterRows()
    {
        // Counts over all districts of the period, not just the one on the screen: 2 in the demo
        // data, 3 once the county office has added the remaining school.
        return program.db().scalar("SELECT COUNT(*) FROM Gate WHERE PERIOD_ID = 3 AND SCHOOL_ID <> 0").toInt();
    }
    void openGate(int district, const std::function<void(frmGate&)>& scenario)
    {
        openFromGrid(district, 28, [&](EntryHostWindow& w) {
            // A failed ASSERT leaves only this lambda, so with a window of the wrong class the
            // scenario is not run and the rest of the test goes on.
            auto* gate = qobject_cast<frmGate*>(&w);
            ASSERT_NE(gate, nullptr);
            scenario(*gate);
        });
    }
    // Runs the scenario on the charter school list once the click opened it, then closes it.
    static void withCharterList(const std::function<void()>& click, const std::function<void(frmGateCharter&)>& scenario)
    {
        EXPECT_TRUE(withModal<frmGateCharter>(click, scenario, "cmdCancel"));
    }
    static QStringList items(QListWidget* list)
    {
        // Keeps the order from top to bottom, so comparing two results checks the sorting as well
        // as the content.
        QStringList out;
        for (int i = 0; i < list->count(); ++i)
            out << list->item(i)->text();
        return out;
    }
};

} // namespace

TEST_F(GateWindow, ADistrictTicksSavesCancelsPrintsAndDeletesItsOwnRow)
{
    logonAs("Maren Oakes", "3");
    openGate(kFennick, [&](frmGate& w) {
        EXPECT_EQ(w.objectName(), "frmGate");
        QCheckBox* box = participation(w);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isChecked()); // the demo's 1
        EXPECT_FALSE(w.host().dirty());
        // The charter list is closed to a district. The edit check is off as well, both as a
        // button and as a menu item.
        EXPECT_FALSE(w.button("cmdCharter")->isEnabled());
        EXPECT_FALSE(w.button("cmdEditCheck")->isEnabled());
        EXPECT_FALSE(menuItem(w, "mnuFile_SaveAndCheck")->isEnabled());
        snapshot(w, "gate");
        // Triggered although it is disabled: the check date must still be the demo's, which shows
        // that no edit check was run.
        menuItem(w, "mnuFile_SaveAndCheck")->trigger();
        EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 28, kFennick, kAnnual).toString(), "2003-08-04 14:05:00");

        // Entering the page leaves the focus on its entry stop; Tab reaches the box before the end stop.
        QApplication::setActiveWindow(&w);
        w.page(0)->entryStop()->setFocus();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), w.page(0)->entryStop());
        key(w.page(0)->entryStop(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), box);

        mouseClick(box);
        EXPECT_FALSE(box->isChecked());
        EXPECT_TRUE(w.host().dirty());
        // While the change is unsaved, Print answers with a message instead of a report.
        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_EQ(program.prompts().lastMessage(), "Current record not saved and cannot be printed");
        // Cancel leaves the window open, puts the tick back to the stored 1 and clears the dirty
        // flag.
        click(w, "cmdCancel");
        EXPECT_TRUE(box->isChecked());
        EXPECT_FALSE(w.host().dirty());

        key(box, Qt::Key_Space, {}, " ");
        EXPECT_FALSE(box->isChecked());
        // cmdRecalculate is the save button here: the unticked box is stored as 0, and the row
        // stays.
        click(w, "cmdRecalculate");
        EXPECT_EQ(own(kFennick).toInt(), 0);
        EXPECT_FALSE(w.host().dirty());
        // Worked out afresh from the saved rows, as an independent value for the status row and
        // the screen. The last argument is false for a district and true for the county office.
        const FormCertificate certificate =
            GateCertKeys::certificate(program.db(), {41, kFennick, 0, 2003, kAnnual, 28}, false);
        // The district's own row and Saltmarsh Charter's row, which lies in the same district,
        // make 2.
        EXPECT_EQ(certificate.count, 2);
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 28, kFennick, kAnnual).toInt(), certificate.number);
        EXPECT_EQ(status("NUM_RECORD", 28, kFennick, kAnnual).toInt(), 2);
        EXPECT_EQ(status("NUM_ERROR", 28, kFennick, kAnnual).toInt(), 0);
        // This form has no separate check, so a save stamps both dates alike.
        EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 28, kFennick, kAnnual),
                  status("LAST_MODIFIED_DATE", 28, kFennick, kAnnual));
        EXPECT_EQ(w.host().GParam.CertKey, certificate.number);

        menuItem(w, "mnuFile_Print")->trigger();
        const QString printed = PdfText::squeezed(pdf->text);
        EXPECT_TRUE(printed.contains("The submitting LEA hereby certifies that its GATE plan")) << printed.toStdString();
        EXPECT_TRUE(printed.contains("A-1 No")) << printed.toStdString();
        // This section belongs to the county office's report, where the next scenario but one
        // finds it.
        EXPECT_FALSE(printed.contains("Charter Schools Funded Through Revenue Limits"));
        EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();

        // Delete asks first. No must leave the row in place, and only the Yes below removes it.
        program.prompts().answer(Prompter::Answer::No);
        click(w, "cmdDelete");
        EXPECT_TRUE(own(kFennick).isValid());
        program.prompts().answer(Prompter::Answer::Yes);
        click(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(), "Do you really want to delete?");
        EXPECT_FALSE(own(kFennick).isValid());
        EXPECT_EQ(charterRows(), 2); // a district's Delete leaves the charter rows
        // The status entry goes with the row, so no certificate is left for a record that no
        // longer exists.
        EXPECT_FALSE(status("CERTIFICATE_NUMBER", 28, kFennick, kAnnual).isValid());
        EXPECT_FALSE(box->isChecked());
        // With the row gone, the message changes from the question to a refusal, which proves that
        // the second click had nothing to delete.
        click(w, "cmdDelete");
        EXPECT_EQ(program.prompts().lastMessage(), "No record(s) to delete");

        // A first save adds the own row with its five keys.
        key(box, Qt::Key_Space, {}, " ");
        click(w, "cmdRecalculate");
        EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM Gate WHERE COUNTY_ID = 41 AND SCHOOL_DISTRICT_ID = ? AND "
                                      "FISCAL_YEAR = 2003 AND PERIOD_ID = 3 AND SCHOOL_ID = 0 AND GateParticipation = 1",
                                      {kFennick}).toInt(),
                  1);
        // Again 2: the new own row and the charter row that Delete left behind.
        EXPECT_EQ(status("NUM_RECORD", 28, kFennick, kAnnual).toInt(), 2);
    });
}

TEST_F(GateWindow, ClosingAsksToSaveAndARefusedSaveKeepsTheWindow)
{
    struct Case {
        Prompter::Answer answer;
        bool failing;
        bool closes;
        // Used twice: as the GateParticipation expected after closing, and as the number of reason
        // windows, since the reason is asked for exactly when the 1 was stored.
        int stored;
    };
    // The row starts at 0 and the space key ticks the box. No drops the tick (0), Yes stores it
    // (1), and Yes against the trigger leaves 0 in the table and the window open.
    const Case cases[] = {
        {Prompter::Answer::No, false, true, 0},
        {Prompter::Answer::Yes, false, true, 1},
        {Prompter::Answer::Yes, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.answer) << (c.failing ? " failing" : ""));
        logonAs("Priya Lindqvist", "PY_ANNUAL");
        // A main window closed drops the hooks: each case counts the reason windows anew.
        frameworkHooks().showCorrectionReason = [this] { ++correctionPrompts; };
        correctionPrompts = 0;
        // The second case leaves a 1 behind. Without this reset the space key of the third case
        // would untick the box instead of ticking it.
        program.db().execute("UPDATE Gate SET GateParticipation = 0 WHERE SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0",
                             {kTamsin});
        // Created after the reset above, which is an UPDATE too and would be aborted by the
        // trigger.
        if (c.failing)
            program.db().execute("CREATE TRIGGER t BEFORE UPDATE ON Gate BEGIN SELECT RAISE(ABORT, 'locked'); END");
        openGate(kTamsin, [&](frmGate& w) {
            key(participation(w), Qt::Key_Space, {}, " ");
            EXPECT_TRUE(w.host().dirty());
            program.prompts().answer(c.answer);
            w.close();
            EXPECT_EQ(w.isVisible(), !c.closes);
            EXPECT_EQ(own(kTamsin).toInt(), c.stored);
            if (c.failing) {
                EXPECT_TRUE(program.prompts().lastMessage().startsWith("The data could not be saved:"));
                EXPECT_TRUE(participation(w)->isChecked());
                // The window is still open with its unsaved tick. Dropping the trigger and
                // answering No lets a later close discard the change.
                program.db().execute("DROP TRIGGER t");
                program.prompts().answer(Prompter::Answer::No);
            }
        });
        // A save in prior-year correction mode asks for the reason at closing.
        EXPECT_EQ(correctionPrompts, c.stored);
    }
}

TEST_F(GateWindow, ACountyOfficeKeepsTheCountysCharterListAndDeletesItWithItsRow)
{
    logonAs("Dana Whitcomb", "3");
    openGate(kCountyOffice, [&](frmGate& w) {
        QPushButton* charter = w.button("cmdCharter");
        ASSERT_NE(charter, nullptr);
        EXPECT_EQ(charter->text(), "C&harter School");
        EXPECT_TRUE(charter->isEnabled());
        EXPECT_TRUE(participation(w)->isChecked());

        withCharterList([&] { charter->click(); }, [&](frmGateCharter& list) {
            EXPECT_EQ(list.windowTitle(), "GATE - Schools List");
            snapshot(list, "gate_charter_list");
            // The left list offers the schools not yet chosen, and the right one holds those with
            // a Gate row. Cedar Loop (69005) stands before Saltmarsh (68841), so the right list is
            // not ordered by the leading number.
            EXPECT_EQ(items(list.lstSchools()), QStringList{"68858    6110043    Harlow Technical Charter"});
            EXPECT_EQ(items(list.lstSelected()), (QStringList{"69005    6110100    Cedar Loop Year-Round Charter",
                                                              "68841    6110118    Saltmarsh Charter"}));
            list.findChild<QPushButton*>("cmdRight")->click(); // nothing selected: nothing moves
            EXPECT_FALSE(list.changed());
            // Moving a school marks the list as changed; cmdAddNew saves it and clears the mark.
            list.lstSchools()->item(0)->setSelected(true);
            list.findChild<QPushButton*>("cmdRight")->click();
            EXPECT_TRUE(list.changed());
            EXPECT_EQ(list.lstSelected()->count(), 3);
            EXPECT_EQ(list.lstSchools()->count(), 0);
            list.findChild<QPushButton*>("cmdAddNew")->click();
            EXPECT_EQ(program.prompts().lastMessage(), "Record(s) saved");
            EXPECT_FALSE(list.changed());
        });
        EXPECT_EQ(charterRows(), 3);
        // One row of the county office plus three charter rows make 4.
        EXPECT_EQ(status("NUM_RECORD", 28, kCountyOffice, kAnnual).toInt(), 4);
        const FormCertificate certificate =
            GateCertKeys::certificate(program.db(), {41, kCountyOffice, 0, 2003, kAnnual, 28}, true);
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 28, kCountyOffice, kAnnual).toInt(), certificate.number);
        // The screen holds the list's certificate for its own later status writes.
        EXPECT_EQ(w.host().GParam.CertKey, certificate.number);
        EXPECT_EQ(w.host().GParam.NumRecord, 4);

        // A save on the screen itself has to count the charter rows as well; counting just its own
        // row would turn the 4 into 1.
        click(w, "cmdRecalculate");
        EXPECT_EQ(status("NUM_RECORD", 28, kCountyOffice, kAnnual).toInt(), 4);
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 28, kCountyOffice, kAnnual).toInt(),
                  GateCertKeys::certificate(program.db(), {41, kCountyOffice, 0, 2003, kAnnual, 28}, true).number);

        menuItem(w, "mnuFile_Print")->trigger();
        const QString printed = PdfText::squeezed(pdf->text);
        EXPECT_TRUE(printed.contains("A-1 YES")) << printed.toStdString();
        EXPECT_TRUE(printed.contains("Charter Schools Funded Through Revenue Limits")) << printed.toStdString();
        EXPECT_TRUE(printed.contains("68858 6110043 Harlow Technical Charter")) << printed.toStdString();
        EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();

        program.prompts().answer(Prompter::Answer::Yes);
        click(w, "cmdDelete");
        // The county office's Delete takes all charter rows with its own row, but a district's own
        // answer stays.
        EXPECT_FALSE(own(kCountyOffice).isValid());
        EXPECT_EQ(charterRows(), 0);
        EXPECT_TRUE(own(kFennick).isValid());

        // Without any Gate row of the county the list refuses its save and empties the right list.
        program.db().execute("DELETE FROM Gate");
        withCharterList([&] { charter->click(); }, [&](frmGateCharter& list) {
            EXPECT_EQ(list.lstSelected()->count(), 0);
            list.findChild<QPushButton*>("cmdRightAll")->click();
            // Without a school on the right there would be no unsaved change, and cmdCancel would
            // have nothing to ask about.
            ASSERT_GT(list.lstSelected()->count(), 0);
            program.prompts().answer(Prompter::Answer::Yes);
            list.findChild<QPushButton*>("cmdCancel")->click();
            EXPECT_EQ(program.prompts().lastMessage(),
                      "Records not saved for Gifted and Talented Education.\r\nCannot perform this operation now");
            // The refused save does not hold the list open, unlike a database error at the closing
            // of the entry screen.
            EXPECT_FALSE(list.isVisible());
        });
        EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM Gate").toInt(), 0);
    });
}

TEST_F(GateWindow, TheCharterListIsRefusedToOtherUsers)
{
    logonAs("Maren Oakes", "3");
    // The refusal comes from the constructor: the message is there before the list is shown.
    frmGateCharter list;
    EXPECT_EQ(program.prompts().lastMessage(), "The GATE charter school list is kept by the county office.");
    EXPECT_EQ(list.lstSchools()->count() + list.lstSelected()->count(), 0);
    for (const char* name : {"cmdRightAll", "cmdRight", "cmdLeft", "cmdLeftAll", "cmdAddNew"})
        EXPECT_FALSE(list.findChild<QPushButton*>(name)->isEnabled()) << name;
    EXPECT_TRUE(list.findChild<QPushButton*>("cmdCancel")->isEnabled());
    // Calls the handler directly, past the disabled button: it must refuse by itself, return false
    // and write nothing.
    EXPECT_FALSE(list.cmdAddNew_Click());
    EXPECT_EQ(charterRows(), 2);
}

// A save that the database refuses is told in the entry screens' sentence;
// the list keeps its change and the stored rows stay as they were.
TEST_F(GateWindow, ACharterListSaveTheDatabaseRefusesIsToldInASentence)
{
    struct Case {
        const char* name;
        // The returned pointer stands for the refusal and is held through the checks of a pass.
        // shared_ptr<void> lets the cases use unrelated helper classes and still runs the right
        // destructor.
        std::function<std::shared_ptr<void>(TestProgram&)> refuse; // null: refusal not possible here
        const char* reason;
    };
    const Case cases[] = {
        {"a locked database", [](TestProgram& p) { return std::make_shared<WriteLock>(p); }, "locked"},
        {"a full data disk",
         [](TestProgram& p) {
             auto disk = std::make_shared<FullDataDisk>(p);
             // A disk that is not ready gives null, which the loop takes as a case to skip.
             return disk->ready() ? std::shared_ptr<void>(disk) : nullptr;
         },
         "full"},
    };
    logonAs("Dana Whitcomb", "3");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program.prompts().clear();
        frmGateCharter list;
        // Each pass builds a new list from the stored rows. One school on the left also shows that
        // the pass before wrote nothing.
        ASSERT_EQ(list.lstSchools()->count(), 1);
        list.lstSchools()->item(0)->setSelected(true);
        list.findChild<QPushButton*>("cmdRight")->click();
        // Set up only after the list has loaded and the school has moved, so that the save is the
        // step that meets the refusal.
        const std::shared_ptr<void> refusal = c.refuse(program);
        if (!refusal) {
            std::cout << "[ SKIPPED  ] " << c.name << ": no right to mount a file system here\n";
            continue;
        }
        list.findChild<QPushButton*>("cmdAddNew")->click();
        // Must be an ASSERT, as back() below needs at least one prompt.
        ASSERT_EQ(program.prompts().shown().size(), 1u) << program.prompts().messages().join(" | ").toStdString();
        const auto& told = program.prompts().shown().back();
        EXPECT_TRUE(told.text.startsWith("The data could not be saved:\n")) << told.text.toStdString();
        EXPECT_TRUE(told.text.contains(c.reason)) << told.text.toStdString();
        EXPECT_EQ(told.icon, Prompter::Icon::Warning);
        EXPECT_EQ(told.buttons, Prompter::Buttons::Ok);
        EXPECT_TRUE(list.changed());
        // Three schools on the screen against two stored rows: the move is kept for another try,
        // and nothing was written in part.
        EXPECT_EQ(list.lstSelected()->count(), 3);
        EXPECT_EQ(charterRows(), 2);
    }
}

TEST_F(GateWindow, HelpFollowsTheWorkingGroup)
{
    const ScreenDescription& d = GateScreen::description();
    clsGlobalParam g;
    // Group 2 has topic 181, while groups 3 and 4 share 182. The topic comes from the screen
    // description, so no window is needed.
    for (const auto& [group, topic] : {std::pair{2, 181}, {3, 182}, {4, 182}}) {
        g.UserGroup = group;
        EXPECT_EQ(d.helpTopic(d.pages.front(), g), topic) << group;
    }
}
