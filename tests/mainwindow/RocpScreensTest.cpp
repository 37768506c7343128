/*
 * Drives the two ROC/P entry screens through browsing, adding, editing, checking, deleting,
 * printing and closing, and compares what the window shows with what the tables hold. Most tests
 * log on, open the screen from the forms grid and act inside a callback while it is open; the
 * stored rows are often read after it has closed. Beside RocpSchool itself the tests follow the
 * form's row in LEA_FORMS_STATUS, its record count, certificate number and dates, because saves,
 * checks and deletes must keep that row in step. Answers to prompts and picks in the add dialog
 * have to be prepared before the click that needs them.
 */
#include "FormsGridFixture.h"

#include "screens/QStringPrint.h"

#include "app/DataCombo.h"
#include "editcheck/frmNewRec.h"
#include "framework/CertKeys.h"
#include "framework/FormNotes.h"
#include "screens/EntryScreens.h"
#include "screens/common/IdNameHeader.h"
#include "screens/rocp/frmRocpDistrict.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>

// The small high school ROC/P screen (form 95) opened from the forms grid by
// the demo's Harlow Union High and Sedgeport Joint High contacts, and as the
// county office in tests; the ROC/P district screen, which nothing opens,
// opened directly.
namespace {

// Compared as a whole message, so the space before the line break counts.
const QString kNotice = "If you change the Attendance School District data, \nyou must revalidate Small High School "
                        "ROC/P ADA/Service Allocation";
// Starts with a line break because it is appended to the reason for a refusal.
const QString kCannot = "\r\nCannot process edit check(s) now.";

class Rocp : public FormsGridFixture {
protected:
    // The add-record dialog, when it opens, picks the texts in turn (ROC/P,
    // district, school; an empty text leaves a list as it stands) and adds;
    // it cancels when a pick is refused and no picks are left.
    void pickInDialog(const std::vector<QStringList>& picks)
    {
        // Queued, because the press on cmdAddNew blocks while the modal dialog is open; the picks
        // run from the dialog's own event loop. They are captured by value since this helper has
        // returned by then. Call it right before the press.
        QTimer::singleShot(0, [this, picks] {
            auto* dialog = qobject_cast<frmNewRec*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            // A pick's place in its list selects the combo: {"", "", "Harlow High"} leaves the
            // first two alone and sets the school, while a pick of two texts does not touch the
            // school at all.
            const char* lists[] = {"dcoRES_COUNTY_ID", "dcoRES_SCHOOL_DISTRICT_ID", "dcoSCHOOL"};
            offered.clear();
            for (const QStringList& pick : picks) {
                for (int i = 0; i < pick.size(); ++i) {
                    auto* list = dialog->findChild<DataCombo*>(lists[i]);
                    if (!pick[i].isEmpty())
                        list->setCurrentIndex(list->findText(pick[i]));
                }
                // Gathers the schools on offer, but only where the dialog shows that list. Several
                // picks add the same names again, so tests ask only whether a name is contained.
                if (auto* schools = dialog->findChild<DataCombo*>("dcoSCHOOL"); schools->isVisibleTo(dialog))
                    for (int i = 0; i < schools->count(); ++i)
                        offered << schools->itemText(i);
                mouseClick(dialog->findChild<QPushButton*>("cmdAddNew"));
                // A hidden dialog means that the record was accepted. One still on show means a
                // refusal, and the next pick is tried.
                if (!dialog->isVisible())
                    return;
            }
            // With no picks at all this is reached at once, so pickInDialog({}) stands for a user
            // who cancels.
            mouseClick(dialog->findChild<QPushButton*>("cmdCancel"));
        });
    }
    static void press(EntryHostWindow& w, const char* button)
    {
        mouseClick(w.findChild<QPushButton*>(button));
    }
    static QString label(EntryHostWindow& w, const char* name)
    {
        return w.page(0)->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    // Joins the header labels that exist on the page. The school screen gives six parts, so an
    // empty one reads "|||||"; the district screen has no school labels and gives four.
    static QString ids(EntryHostWindow& w)
    {
        QStringList out;
        for (const char* name : {"lblROP", "lblROPName", "lblSD", "lblSDName", "lblSchool", "lblSchoolName"})
            if (auto* l = w.page(0)->findChild<QLabel*>(QString::fromLatin1(name)))
                out << l->text();
        return out.join('|');
    }
    // The column goes into the statement as text, so it may be a whole SQL expression, such as
    // several columns joined with ||. Only rows of period 2 are read.
    QVariant stored(const char* column, int school, int district = 68858)
    {
        return program.db().scalar(QStringLiteral("SELECT %1 FROM RocpSchool WHERE SCHOOL_DISTRICT_ID = ? AND "
                                                  "SCHOOL_ID = ? AND PERIOD_ID = 2").arg(QLatin1String(column)),
                                   {district, school});
    }
    int rows(int district) { return program.db().scalar("SELECT COUNT(*) FROM RocpSchool WHERE SCHOOL_DISTRICT_ID = ?", {district}).toInt(); }
    // Works out the certificate afresh from the district's stored rows of period 2, in the sort
    // order for this table, as the value that the status row must hold.
    qint32 certificateOver(int district)
    {
        Recordset all = clsDataAccess::read(program.db(), "SELECT * FROM RocpSchool WHERE SCHOOL_DISTRICT_ID = ? AND "
                                                          "PERIOD_ID = 2", {district});
        return CertKeys::GetGroupCertKey(all, CertKeys::GetSortOrder({}, "RocpSchool"));
    }
    // The county office's contact, whom the logon does not offer, and its screen opened directly.
    std::unique_ptr<EntryHostWindow> openAsCountyOffice()
    {
        logonAs("Dana Whitcomb", "2");
        clsGlobalParam& g = gGlobal();
        // No grid click sets these fields here, so they are filled by hand before the screen is
        // made.
        g.FormNo = 95;
        g.formname = "ROCPSCHOOL";
        g.FormDisplayName = "Small High School ROC/P ADA";
        registerEntryScreens();
        // find() returns the function that makes the screen, and the second pair of parentheses
        // calls it. The screens have to be registered first.
        std::unique_ptr<QDialog> w = EntryScreenRegistry::find("ROCPSCHOOL")();
        // Ownership passes from the dialog pointer to the returned one. The cast is unchecked and
        // holds only because this screen is an EntryHostWindow.
        return std::unique_ptr<EntryHostWindow>(static_cast<EntryHostWindow*>(w.release()));
    }
    // Schools listed by the latest dialog; emptied whenever a new one starts.
    QStringList offered;
};

} // namespace

TEST_F(Rocp, ADistrictBrowsesItsSchoolsRowsWithTheNoticeOncePerOpening)
{
    logonAs("Gus Ferreira", "2");
    openFromGrid(68858, 95, [&](EntryHostWindow& w) {
        EXPECT_EQ(w.objectName(), "frmRocpSchool");
        snapshot(w, "rocp-school");
        // The notice comes from queued events, so a few rounds run before it is counted.
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        EXPECT_EQ(program.prompts().messages().count(kNotice), 1);
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
        EXPECT_EQ(ids(w), "41772|Harlow Basin ROP|68858|Harlow Union High|4130017|Harlow High");
        EXPECT_EQ(box(w, "TotalGrades9to12ADASmallHighSchool")->value(), 262.75);
        EXPECT_EQ(w.selector()->list()->itemText(0), "Small High School ROC/P ADA/Service Allocation");
        // On the first row there is nothing to go back to; the same holds for the forward buttons
        // on the last row below.
        EXPECT_FALSE(w.button("cmdMoveFirst")->isEnabled());
        EXPECT_FALSE(w.button("cmdMovePrevious")->isEnabled());
        EXPECT_TRUE(w.button("cmdEditCheck")->isEnabled());
        EXPECT_TRUE(menuItem(w, "mnuFile_SaveAndCheck")->isEnabled());
        // File > Save and the Save button are both on for a stored row.
        EXPECT_TRUE(w.button("cmdRecalculate")->isEnabled());
        EXPECT_TRUE(menuItem(w, "mnuFile_Save")->isEnabled());
        press(w, "cmdMoveLast");
        EXPECT_EQ(w.positionBox()->text(), "2 of 2");
        EXPECT_EQ(label(w, "lblSchoolName"), "Harlow Juvenile Hall");
        EXPECT_FALSE(w.button("cmdMoveNext")->isEnabled());
        EXPECT_FALSE(w.button("cmdMoveLast")->isEnabled());
        EXPECT_TRUE(w.button("cmdMoveFirst")->isEnabled());

        // An edit holds the row; Cancel brings the saved figures back.
        type(w, "NumberROCPCertifiedEmployeesSmallHighSchool", "3");
        // Moving, adding and deleting are all blocked until the edit is saved or cancelled, so an
        // unsaved figure cannot be left behind on another row.
        EXPECT_FALSE(w.button("cmdMovePrevious")->isEnabled());
        EXPECT_FALSE(w.button("cmdAddNew")->isEnabled());
        EXPECT_FALSE(w.button("cmdDelete")->isEnabled());
        press(w, "cmdCancel");
        EXPECT_EQ(box(w, "NumberROCPCertifiedEmployeesSmallHighSchool")->value(), 0.5);
        EXPECT_TRUE(w.button("cmdMovePrevious")->isEnabled());
        press(w, "cmdMovePrevious");
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");

        // Help by the working group: 67 for a district.
        const ScreenDescription& d = w.host().description();
        EXPECT_EQ(d.helpTopic(d.pages[0], gGlobal()), 67);
    });
    // A second opening tells the notice again.
    program.prompts().clear();
    openFromGrid(68858, 95, [&](EntryHostWindow&) {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    });
    EXPECT_EQ(program.prompts().messages().count(kNotice), 1);
}

TEST_F(Rocp, AddNewThroughTheDialogStoresTheKeysTypeAndNamesOnce)
{
    logonAs("Gus Ferreira", "2");
    openFromGrid(68858, 95, [&](EntryHostWindow& w) {
        // A duplicate is refused; Cancel of the new row shows the previous one again.
        pickInDialog({{"", "", "Harlow High"}, {"", "", "Bramble Continuation High"}});
        press(w, "cmdAddNew");
        EXPECT_TRUE(offered.contains("Harlow Junior High"));
        EXPECT_FALSE(offered.contains("Harlow Technical Charter"));
        EXPECT_TRUE(program.prompts().messages().contains("Record already exists for this selection"));
        // The new row is counted in the position before it has been saved.
        EXPECT_EQ(w.positionBox()->text(), "3 of 3");
        EXPECT_EQ(ids(w), "41772|Harlow Basin ROP|68858|Harlow Union High|4130033|Bramble Continuation High");
        EXPECT_EQ(box(w, "PriorYearConcurrentlyEnrolledAnnualROCP")->value(), 0.0);
        EXPECT_TRUE(menuItem(w, "mnuFile_Save")->isEnabled());
        EXPECT_FALSE(w.button("cmdAddNew")->isEnabled());
        EXPECT_FALSE(w.button("cmdMoveFirst")->isEnabled());
        press(w, "cmdCancel");
        // Cancel drops the unsaved row, and the count falls from 3 back to 2.
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
        EXPECT_EQ(label(w, "lblSchoolName"), "Harlow High");
        EXPECT_EQ(menuItem(w, "mnuFile_Save")->isEnabled(), w.button("cmdRecalculate")->isEnabled());

        // The dialog closed without a choice changes nothing on a screen with rows.
        program.prompts().clear();
        pickInDialog({});
        press(w, "cmdAddNew");
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
        EXPECT_TRUE(program.prompts().messages().isEmpty());

        pickInDialog({{"", "", "Bramble Continuation High"}});
        press(w, "cmdAddNew");
        type(w, "TotalGrades9to12ADASmallHighSchool", "75.5");
        type(w, "ConcurrentlyEnrolledAnnualROCPADASmallHighSchool", "4.25");
        // Shortcuts reach only the active window, so it is made active before the key is sent.
        QApplication::setActiveWindow(&w);
        key(&w, Qt::Key_S, Qt::ControlModifier); // File > Save
        EXPECT_EQ(w.positionBox()->text(), "3 of 3");
        EXPECT_FALSE(w.host().core().adding());
        EXPECT_EQ(menuItem(w, "mnuFile_Save")->isEnabled(), w.button("cmdRecalculate")->isEnabled());
    });
    EXPECT_EQ(rows(68858), 3);
    // In SQL a NULL operand makes the whole joined text NULL, so this one comparison also shows
    // that every column in it was filled.
    EXPECT_EQ(stored("ROP || '/' || ROP_DISTRICT || '/' || ROCPTYPE || '/' || ROPNAME || '/' || ROPDISTNAME || '/' || "
                     "HIGHSCHOOL || '/' || TotalGrades9to12ADASmallHighSchool || '/' || "
                     "PriorYearConcurrentlyEnrolledAnnualROCP", 4130033).toString(),
              "41772/68858/1/Harlow Basin ROP/Harlow Union High/Bramble Continuation High/75.5/0.0");
    EXPECT_FALSE(stored("CERT_KEY", 4130033).isNull());
    EXPECT_EQ(status("NUM_RECORD", 95, 68858, 2).toInt(), 3);
    EXPECT_EQ(status("CERTIFICATE_NUMBER", 95, 68858, 2).toInt(), certificateOver(68858));
    // A plain save is not an edit check, so the form must not carry a check date afterwards.
    EXPECT_TRUE(status("LAST_EDIT_CHECK_DATE", 95, 68858, 2).isNull());

    // A later save keeps the keys, type and names the first one wrote.
    program.db().execute("UPDATE TKM_LEAS SET SCHOOL_NAME = 'Bramble High', ROCP_TYPE = 2 WHERE SCHOOL_ID = 4130033");
    // Names and types in the LEA list now differ from those in the saved row, so a second save
    // that copied them again would show up below.
    program.db().execute("UPDATE TKM_LEAS SET ROCP_TYPE = 3 WHERE SCHOOL_DISTRICT_ID = 41772");
    openFromGrid(68858, 95, [&](EntryHostWindow& w) {
        press(w, "cmdMoveNext");
        // After reopening, school 4130033 stands second, between 4130017 and 4130041, although it
        // was shown as the third row when it was added.
        ASSERT_EQ(label(w, "lblSchool"), "4130033");
        EXPECT_EQ(label(w, "lblSchoolName"), "Bramble High"); // the page shows the name of today
        type(w, "NumberROCPCertifiedEmployeesSmallHighSchool", "2");
        press(w, "cmdRecalculate");
    });
    // Only the edited figure has changed, to 2.0; the old name and type 1 remain although the list
    // now says Bramble High and 2.
    EXPECT_EQ(stored("HIGHSCHOOL || '/' || ROCPTYPE || '/' || NumberROCPCertifiedEmployeesSmallHighSchool", 4130033)
                  .toString(),
              "Bramble Continuation High/1/2.0");
    EXPECT_EQ(rows(68858), 3);
}

// File > Save (Ctrl+S) saves an edited stored row as the Save button does.
TEST_F(Rocp, FileSaveSavesAStoredRowAsTheButtonDoes)
{
    logonAs("Gus Ferreira", "2");
    openFromGrid(68858, 95, [&](EntryHostWindow& w) {
        ASSERT_EQ(w.positionBox()->text(), "1 of 2");
        type(w, "NumberROCPCertifiedEmployeesSmallHighSchool", "4");
        EXPECT_TRUE(w.button("cmdRecalculate")->isEnabled());
        EXPECT_TRUE(menuItem(w, "mnuFile_Save")->isEnabled());
        QApplication::setActiveWindow(&w);
        key(&w, Qt::Key_S, Qt::ControlModifier);
        // The stored value is read only after closing, so this line shows that the shortcut itself
        // saved the edit.
        EXPECT_FALSE(w.host().dirty());
    });
    EXPECT_EQ(stored("NumberROCPCertifiedEmployeesSmallHighSchool", 4130017).toDouble(), 4.0);
}

TEST_F(Rocp, CheckSaveThroughEachStateOfTheAttendanceStatusRow)
{
    logonAs("Tomas Reyna", "2");
    const QString notPassed = "Attendance School District has not passed the edit check process." + kCannot;
    struct Case {
        const char* statusUpdate;
        QString refusal; // empty: the edit check runs
    } cases[] = {
        {nullptr, ""},
        {"NUM_ERROR = 3", notPassed},
        {"NUM_ERROR = 0, LAST_EDIT_CHECK_DATE = '2003-02-19 08:00:00'", notPassed},
        {"LAST_EDIT_CHECK_DATE = '2003-02-22 08:00:00', LAST_MODIFIED_DATE = NULL", ""},
        {"NUM_RECORD = 0", "No records in Attendance School District." + kCannot},
        {"FORM_NO = 121", "No records in Attendance School District." + kCannot},
    };
    const auto passedAttendance = [this] {
        // Form 121 is deleted too, because the last case leaves the row under that number.
        program.db().execute("DELETE FROM LEA_FORMS_STATUS WHERE SCHOOL_DISTRICT_ID = 68932 AND FORM_NO IN (21, 121)");
        program.db().execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                             "SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE, "
                             "LAST_MODIFIED_DATE) VALUES (2003, 2, 41, 68932, 0, 21, 1, 0, 0, '2003-02-20 14:05:00', "
                             "'2003-02-20 14:05:00')");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.statusUpdate ? c.statusUpdate : "passed");
        passedAttendance();
        if (c.statusUpdate)
            program.db().execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET %1 WHERE SCHOOL_DISTRICT_ID = 68932 AND "
                                                "FORM_NO = 21").arg(QLatin1String(c.statusUpdate)));
        // Clears the check date left by the case before, so a date found below was written by this
        // pass.
        program.db().execute("UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = NULL WHERE FORM_NO = 95");
        program.prompts().clear();
        // A value that no error count can take, so a report made in an earlier pass cannot be
        // mistaken for a new one.
        reportedErrors = -1;
        openFromGrid(68932, 95, [&](EntryHostWindow& w) {
            type(w, "ConcurrentlyEnrolledAnnualROCPADASmallHighSchool", "16.5");
            press(w, "cmdEditCheck");
            EXPECT_FALSE(w.host().dirty());
        });
        // Holds for the refused cases too: the row is saved and the certificate renewed even when
        // the edit check cannot run.
        EXPECT_EQ(stored("ConcurrentlyEnrolledAnnualROCPADASmallHighSchool", 4150011, 68932).toDouble(), 16.5);
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 95, 68932, 2).toInt(), certificateOver(68932));
        const QStringList told = program.prompts().messages();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(told.contains("The data has passed the edit check process")) << told.join("|").toStdString();
            EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE", 95, 68932, 2).isNull());
            EXPECT_EQ(status("NUM_ERROR", 95, 68932, 2).toInt(), 0);
        } else {
            EXPECT_TRUE(told.contains(c.refusal)) << told.join("|").toStdString();
            // A refused check must leave no date, or the form would look checked.
            EXPECT_TRUE(status("LAST_EDIT_CHECK_DATE", 95, 68932, 2).isNull());
        }
    }

    // A finding of the edit check: the concurrently enrolled ADA above the school's ADA.
    passedAttendance();
    openFromGrid(68932, 95, [&](EntryHostWindow& w) {
        // 300 is above the school's own ADA, so the edit check runs and reports one error, which
        // also goes into the status row.
        type(w, "ConcurrentlyEnrolledAnnualROCPADASmallHighSchool", "300");
        press(w, "cmdEditCheck");
    });
    EXPECT_EQ(reportedErrors, 1);
    EXPECT_EQ(status("NUM_ERROR", 95, 68932, 2).toInt(), 1);
}

TEST_F(Rocp, CheckSaveWithoutEditsRunsTheSameStepFromTheButtonAndFromCtrlK)
{
    logonAs("Gus Ferreira", "2");
    openFromGrid(68858, 95, [&](EntryHostWindow& w) {
        QApplication::setActiveWindow(&w);
        QStringList told[2];
        for (int way = 0; way < 2; ++way) {
            program.prompts().clear();
            if (way == 0)
                press(w, "cmdEditCheck");
            else
                key(w.button("cmdCancel"), Qt::Key_K, Qt::ControlModifier);
            told[way] = program.prompts().messages();
            // Without this, two ways that both did nothing would compare as equal.
            EXPECT_FALSE(told[way].isEmpty()) << way;
            EXPECT_TRUE(menuItem(w, "mnuFile_SaveAndCheck")->isEnabled());
        }
        EXPECT_EQ(told[1], told[0]);
    });
}

TEST_F(Rocp, DeleteOfOneRowThenOfTheLastResetsTheStatusAndTheNotes)
{
    logonAs("Gus Ferreira", "2");
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 68858, 0, 'RocpSchool', 'a note')");
    openFromGrid(68858, 95, [&](EntryHostWindow& w) {
        // The answer is prepared before the press that asks. No leaves both rows in place, and the
        // Yes below removes the one on show.
        program.prompts().answer(Prompter::Answer::No);
        press(w, "cmdDelete");
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
        program.prompts().answer(Prompter::Answer::Yes);
        press(w, "cmdDelete");
        EXPECT_EQ(w.positionBox()->text(), "1 of 1");
        EXPECT_EQ(label(w, "lblSchoolName"), "Harlow Juvenile Hall");
    });
    EXPECT_EQ(rows(68858), 1);
    EXPECT_EQ(status("NUM_RECORD", 95, 68858, 2).toInt(), 1);
    EXPECT_EQ(status("CERTIFICATE_NUMBER", 95, 68858, 2).toInt(), certificateOver(68858));
    // Dates written as year, month, day and time sort as text in time order, so a string
    // comparison is enough to show a later change.
    EXPECT_GT(status("LAST_MODIFIED_DATE", 95, 68858, 2).toString(), QString("2003-02-26 10:15:00"));
    // The note belongs to the form as a whole and stays as long as the district still has a row.
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES WHERE FORM_NAME = 'RocpSchool'").toInt(), 1);

    openFromGrid(68858, 95, [&](EntryHostWindow& w) {
        program.prompts().clear();
        program.prompts().answer(Prompter::Answer::Yes);
        press(w, "cmdDelete");
        // The empty position text has a space at each end, unlike "1 of 1".
        EXPECT_EQ(w.positionBox()->text(), " 0 of 0 ");
        EXPECT_EQ(ids(w), "|||||");
        EXPECT_FALSE(w.page(0)->isEnabled());
        EXPECT_FALSE(w.selector()->isEnabled());
        EXPECT_TRUE(program.prompts().messages().contains("Click Add New to add a new record"));
        EXPECT_TRUE(w.button("cmdAddNew")->isEnabled());
        EXPECT_FALSE(w.button("cmdDelete")->isEnabled());
        snapshot(w, "rocp-school-empty");
        program.prompts().clear();
        w.host().Print();
        EXPECT_EQ(program.prompts().lastMessage(), "No records to print");
        // Add New left without a choice on the empty screen says so.
        pickInDialog({});
        press(w, "cmdAddNew");
        EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
    });
    EXPECT_EQ(rows(68858), 0);
    // Deleting the last row empties the status fields to NULL, not to 0, and removes the form's
    // note with them.
    EXPECT_TRUE(status("NUM_RECORD", 95, 68858, 2).isNull());
    EXPECT_TRUE(status("LAST_MODIFIED_DATE", 95, 68858, 2).isNull());
    EXPECT_EQ(status("PY_FORMS_CORRECTED", 95, 68858, 2).toString(), "No");
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES WHERE FORM_NAME = 'RocpSchool'").toInt(), 0);
}

TEST_F(Rocp, ClosingAsksOnlyWithChangesAndARefusedSaveKeepsTheWindow)
{
    logonAs("Gus Ferreira", "2");
    openFromGrid(68858, 95, [&](EntryHostWindow& w) {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents(); // the opening notice
        // Drops the opening notice, so the empty list below speaks only of closing.
        program.prompts().clear();
        press(w, "cmdClose");
        EXPECT_FALSE(w.isVisible());
        EXPECT_TRUE(program.prompts().messages().isEmpty());
    });
    openFromGrid(68858, 95, [&](EntryHostWindow& w) {
        type(w, "PriorYearConcurrentlyEnrolledAnnualROCP", "19");
        program.prompts().answer(Prompter::Answer::No);
        press(w, "cmdClose");
        EXPECT_FALSE(w.isVisible());
    });
    // The answer No closes the window and discards the typed 19, so the saved 18.5 is still there.
    EXPECT_EQ(stored("PriorYearConcurrentlyEnrolledAnnualROCP", 4130017).toDouble(), 18.5);

    // A save the database refuses keeps the window and the edit.
    openFromGrid(68858, 95, [&](EntryHostWindow& w) {
        type(w, "PriorYearConcurrentlyEnrolledAnnualROCP", "19");
        // The trigger makes the database reject the update, which stands for any save that fails
        // while closing.
        program.db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON RocpSchool BEGIN SELECT RAISE(ABORT, 'locked'); END");
        program.prompts().answer(Prompter::Answer::Yes);
        press(w, "cmdClose");
        // The window has to stay open and dirty, otherwise the user's figure would be lost with
        // it.
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.host().dirty());
        program.db().execute("DROP TRIGGER refuse");
        // Closing asks again after the failed attempt, so a second answer is needed.
        program.prompts().answer(Prompter::Answer::Yes);
        press(w, "cmdClose");
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(stored("PriorYearConcurrentlyEnrolledAnnualROCP", 4130017).toDouble(), 19.0);
}

TEST_F(Rocp, InPriorYearModeASaveAsksForTheCorrectionReasonOnClosing)
{
    // The PY_ prefix on the period is what sets this logon apart from those of the other tests.
    logonAs("Gus Ferreira", "PY_2");
    openFromGrid(68858, 95, [&](EntryHostWindow& w) {
        type(w, "PriorYearConcurrentlyEnrolledAnnualROCP", "20");
        press(w, "cmdRecalculate");
        press(w, "cmdClose");
    });
    // One save followed by one close must ask exactly once, not once for each step.
    EXPECT_EQ(correctionPrompts, 1);
}

TEST_F(Rocp, PrintShowsTheRocpHeaderAndEachSchoolsIdsNamesAndFigures)
{
    logonAs("Gus Ferreira", "2");
    openFromGrid(68858, 95, [&](EntryHostWindow& w) {
        type(w, "NumberROCPCertifiedEmployeesSmallHighSchool", "2");
        program.prompts().clear();
        w.host().Print();
        // An unsaved edit stops the print with a message; after the save the same window prints
        // through Ctrl+P.
        EXPECT_EQ(program.prompts().lastMessage(), "Current record not saved and cannot be printed");
        press(w, "cmdRecalculate");
        QApplication::setActiveWindow(&w);
        key(&w, Qt::Key_P, Qt::ControlModifier);
    });
    ASSERT_EQ(pdf->texts.size(), 1);
    const QString& text = pdf->text;
    EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();
    // Checks only the form of the number, eight hexadecimal digits, since its value depends on the
    // rows.
    EXPECT_TRUE(text.contains(QRegularExpression("Certificate Number: [0-9A-F]{8}"))) << text.toStdString();
    // Holds values of both schools: 2.00 is the figure just saved for the first and 0.50 the
    // second's, so a print of the current row alone would fail.
    for (const char* expected : {"Harlow Basin ROP", "Harlow Union High", "41772", "68858", "4130017", "Harlow High",
                                 "4130041", "Harlow Juvenile Hall", "262.75", "21.25", "18.50", "84.40", "6.60",
                                 "2.00", "0.50", "Small High School ROC/P ADA/Service Allocation"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
}

TEST_F(Rocp, ACountyOfficeIsJudgedByItsOwnAttendanceFormAndHasHelp152)
{
    auto w = openAsCountyOffice();
    w->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // For a county office the notice names the Attendance COE form, where a district's names
    // Attendance School District.
    EXPECT_TRUE(program.prompts().messages().contains(
        "If you change the Attendance COE data, \nyou must revalidate Small High School ROC/P ADA/Service Allocation"));
    EXPECT_EQ(w->positionBox()->text(), " 0 of 0 ");
    EXPECT_TRUE(program.prompts().messages().contains("Click Add New to add a new record"));
    EXPECT_EQ(QApplication::focusWidget(), w->button("cmdAddNew"));
    const ScreenDescription& d = w->host().description();
    EXPECT_EQ(d.helpTopic(d.pages[0], gGlobal()), 152);

    // All three lists are set here, while the district's own tests leave the first two as the
    // dialog offers them.
    pickInDialog({{"Harlow Basin ROP", "Sedgeport Joint High", "Sedgeport High"}});
    press(*w, "cmdAddNew");
    EXPECT_EQ(w->positionBox()->text(), "1 of 1");
    EXPECT_EQ(ids(*w), "41772|Harlow Basin ROP|68932|Sedgeport Joint High|4150011|Sedgeport High");
    type(*w, "TotalGrades9to12ADASmallHighSchool", "40");
    program.prompts().clear();
    press(*w, "cmdEditCheck");
    EXPECT_TRUE(program.prompts().messages().contains("No records in Attendance COE." + kCannot));
    // The row is stored under the office's own number 10413, although its header names district
    // 68932, and it is saved even though the check was refused.
    EXPECT_EQ(stored("TotalGrades9to12ADASmallHighSchool", 4150011, 10413).toDouble(), 40.0);
    EXPECT_EQ(status("NUM_RECORD", 95, 10413, 2).toInt(), 1);
    w->close();
}

TEST_F(Rocp, TheDistrictScreenAddsSavesAsCheckedDeletesAndCannotPrint)
{
    logonAs("Gus Ferreira", "2");
    clsGlobalParam& g = gGlobal();
    g.FormNo = 94;
    g.formname = "ROCPDISTRICT";
    g.FormDisplayName = "ROC/P District ADA";
    g.RocpId = 41772; // as the forms grid sets it from the LEA's row
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 68858, 0, 'RocpDistrict', 'a note')");
    frmRocpDistrict w;
    w.show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(w.objectName(), "frmRocpDistrict");
    EXPECT_EQ(w.positionBox()->text(), " 0 of 0 ");
    EXPECT_EQ(w.selector()->list()->itemText(0), "ROC/P ADA");
    EXPECT_FALSE(w.button("cmdEditCheck")->isEnabled());
    // Compares the full list, so this screen must not show a revalidation notice as the school
    // screen does.
    EXPECT_EQ(program.prompts().messages(), QStringList{"Click Add New to add a new record"});

    pickInDialog({{"", "Sedgeport Joint High"}});
    press(w, "cmdAddNew");
    EXPECT_EQ(w.positionBox()->text(), "1 of 1");
    EXPECT_EQ(ids(w), "41772|Harlow Basin ROP|68932|Sedgeport Joint High");
    type(w, "AllocatedADA", "12.5");
    press(w, "cmdRecalculate");
    // The key has SCHOOL_ID 0, as the row stands for a whole district and not for one school.
    EXPECT_EQ(program.db().scalar("SELECT ROP || '/' || ROP_DISTRICT || '/' || SCHOOL_ID || '/' || ROPNAME || '/' || "
                                  "ROPDISTNAME || '/' || AllocatedADA FROM RocpDistrict").toString(),
              "41772/68932/0/Harlow Basin ROP/Sedgeport Joint High/12.5");
    // The status row is kept under the user's district 68858, not under 68932, which the record
    // names.
    EXPECT_EQ(status("NUM_RECORD", 94, 68858, 2).toInt(), 1);
    EXPECT_EQ(status("NUM_ERROR", 94, 68858, 2).toInt(), 0);
    // This screen has its edit check button off, so a save also counts as the check and writes the
    // same time to both dates.
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 94, 68858, 2), status("LAST_MODIFIED_DATE", 94, 68858, 2));
    snapshot(w, "rocp-district");

    // The same pair again is refused in the dialog.
    program.prompts().clear();
    pickInDialog({{"", "Sedgeport Joint High"}});
    press(w, "cmdAddNew");
    EXPECT_TRUE(program.prompts().messages().contains("Record already exists for this selection"));
    EXPECT_EQ(w.positionBox()->text(), "1 of 1");

    program.prompts().clear();
    QApplication::setActiveWindow(&w);
    key(&w, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(program.prompts().lastMessage(), "Not yet implemented");
    EXPECT_TRUE(pdf->texts.isEmpty());

    program.prompts().answer(Prompter::Answer::Yes);
    press(w, "cmdDelete");
    EXPECT_EQ(w.positionBox()->text(), " 0 of 0 ");
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM RocpDistrict").toInt(), 0);
    EXPECT_TRUE(status("NUM_RECORD", 94, 68858, 2).isNull());
    // Unlike on the school screen, the note stays after the last row has been deleted.
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES WHERE FORM_NAME = 'RocpDistrict'").toInt(), 1);
    w.close();
}
