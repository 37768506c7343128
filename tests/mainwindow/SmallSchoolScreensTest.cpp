/*
 * Drives the small school entry screens through their buttons, boxes, dates and menus, and
 * compares what the user sees with what the database then holds. The window tests log on as a
 * contact, open a form by district and form number, and work on it inside the callback given to
 * openFromGrid; the checks after that call read the stored rows. Answers to prompts and picks for
 * the modal dialog must be set up before the click that needs them. Expected certificate numbers
 * are computed from the stored rows with CertKeys instead of being written out.
 */
#include "FormsGridFixture.h"

#include "app/DataCombo.h"
#include "framework/CertKeys.h"
#include "printing/PrintState.h"
#include "screens/common/MaskedDateBox.h"
#include "screens/smallschools/frmBRL_SD_NSES_ADA_NewRec.h"
#include "screens/smallschools/frmSmallSchool.h"

#include <QLabel>

// The necessary small school screens opened from the forms grid by the demo's
// district contacts: Fennick Elementary (form 111), Harlow Union High (forms
// 110 and 112) and Tamsin Valley Unified.
namespace {

// Adds to the forms grid fixture what the small school screens share: working the add-record
// dialog, reading the school shown, reading stored cells and computing a form's certificate
// number.
class SmallSchools : public FormsGridFixture {
protected:
    // The add-record dialog, when it opens, picks the schools in turn (an
    // empty name presses Add Record with nothing picked) and then cancels.
    void pickInDialog(QStringList names)
    {
        // The click that opens the dialog does not return until the dialog closes, so this work is
        // queued first and runs once the dialog's event loop turns. Call this directly before that
        // click. The names are captured by copy because this function has returned by then.
        QTimer::singleShot(0, [this, names] {
            auto* dialog = qobject_cast<frmBRL_SD_NSES_ADA_NewRec*>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            auto* list = dialog->findChild<DataCombo*>("dcoSCHOOL");
            // Refilled by each dialog, so a test reads the choices of the latest one after its
            // click returns.
            offered.clear();
            for (int i = 0; i < list->count(); ++i)
                offered << list->itemText(i);
            // A picture is taken only when the environment variable names a folder. The first
            // school is picked for it; the loop below then sets its own choice.
            if (const QString folder = qEnvironmentVariable("TALLYROLL_SCREENSHOTS"); !folder.isEmpty()) {
                list->setCurrentIndex(0);
                EXPECT_TRUE(dialog->grab().save(folder + "/small-school-add-dialog.png"));
            }
            for (const QString& name : names) {
                // An empty name matches no entry, so findText gives -1 and the box is left with
                // nothing picked.
                list->setCurrentIndex(list->findText(name));
                dialog->findChild<QPushButton*>("cmdAddNew")->click();
                // A dialog that is still visible has refused the pick, and the next name is tried.
                // One that has closed took the school, so Cancel must not be pressed.
                if (!dialog->isVisible())
                    return;
            }
            // Reached when no pick was accepted. Without it the dialog would stay open and the
            // test would never get past the click.
            dialog->findChild<QPushButton*>("cmdCancel")->click();
        });
    }
    // The cast is unchecked, so it may be used only on windows opened for one of the small school
    // forms.
    static frmSmallSchool& screen(EntryHostWindow& w) { return static_cast<frmSmallSchool&>(w); }
    static QString school(EntryHostWindow& w)
    {
        // With both labels empty the result is a single space, which is what the delete test
        // expects once no row is left.
        return screen(w).lblSchoolId()->text() + " " + screen(w).lblSchoolName()->text();
    }
    QVariant cell(const char* table, const char* column, int school, int period = 2)
    {
        // Table and column are spliced into the text, while school and period are bound. Where no
        // row matches, the result is not even valid, unlike a stored null; the cancel test uses
        // this to show that a school was never saved.
        return program.db().scalar(QStringLiteral("SELECT %1 FROM %2 WHERE SCHOOL_ID = ? AND PERIOD_ID = ?")
                                       .arg(QLatin1String(column), QLatin1String(table)),
                                   {school, period});
    }
    qint32 certificateOver(const char* table, int district)
    {
        // Reads the district's rows of period 2 as they are stored now, so call it after the save
        // or delete whose certificate number is being checked.
        Recordset rows = clsDataAccess::read(program.db(),
                                             QStringLiteral("SELECT * FROM %1 WHERE SCHOOL_DISTRICT_ID = ? AND "
                                                            "PERIOD_ID = 2").arg(QLatin1String(table)),
                                             {district});
        // The sort order is asked for by the same table name, because the query itself returns the
        // rows in no set order.
        return CertKeys::GetGroupCertKey(rows, CertKeys::GetSortOrder({}, QString::fromLatin1(table)));
    }
    QStringList offered;
};

} // namespace

TEST_F(SmallSchools, ElementaryAddNewThroughTheDialogSavesTheSchoolWithItsWarnings)
{
    program.db().execute("UPDATE TKM_LEAS SET EXCEPTION_SD_SCH_2501 = -1 WHERE SCHOOL_ID = 6001027");
    logonAs("Maren Oakes", "2");
    openFromGrid(68841, 111, [&](EntryHostWindow& w) {
        EXPECT_EQ(w.objectName(), "frmBRL_SD_NSES_ADA");
        snapshot(w, "small-school-elementary");
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
        EXPECT_EQ(school(w), "6001001 Fennick Primary");
        EXPECT_EQ(box(w, "ELEM_ADA_GRADEK8")->value(), 58.4);
        EXPECT_FALSE(w.button("cmdMovePrevious")->isEnabled());
        click(w, "cmdMoveNext");
        EXPECT_EQ(w.positionBox()->text(), "2 of 2");
        EXPECT_EQ(school(w), "6001019 Fennick Middle");

        program.prompts().clear();
        // Three picks in one dialog: nothing, a school that already has a row, and a new one. The
        // first two are refused with a message each and leave the dialog open; the third closes
        // it.
        pickInDialog({"", "Fennick Middle", "Cobble Hill Elementary"});
        click(w, "cmdAddNew");
        // Schools that already have a row are offered too, so a duplicate is caught only when Add
        // Record is pressed.
        EXPECT_EQ(offered, QStringList({"Cobble Hill Elementary", "Fennick Middle", "Fennick Primary"}));
        EXPECT_EQ(program.prompts().messages(),
                  QStringList({"Please select an elementary school", "Record already exists for this selection"}));
        // The new school is counted as the third row before it is saved. Until then Add New and
        // the move buttons are locked, so a second pending row cannot be started.
        EXPECT_EQ(w.positionBox()->text(), "3 of 3");
        EXPECT_EQ(school(w), "6001027 Cobble Hill Elementary");
        EXPECT_FALSE(w.button("cmdAddNew")->isEnabled());
        EXPECT_FALSE(w.button("cmdMoveFirst")->isEnabled());
        EXPECT_EQ(box(w, "NumberOfTeacher")->value(), 0.0);

        type(w, "NumberOfTeacher", "5");
        type(w, "ELEM_ADA_GRADEK8", "96.5");
        program.prompts().clear();
        // The two figures draw one warning each, but warnings do not stop the save: the row stays
        // current and Add New is free again.
        click(w, "cmdRecalculate");
        const QStringList told = program.prompts().messages();
        ASSERT_EQ(told.size(), 2) << told.join("|").toStdString();
        EXPECT_TRUE(told[0].startsWith("Warning - The Number of FTE Certificated Teachers"));
        EXPECT_TRUE(told[1].startsWith("Warning - Elementary School ADA"));
        EXPECT_EQ(w.positionBox()->text(), "3 of 3");
        EXPECT_TRUE(w.button("cmdAddNew")->isEnabled());
    });
    EXPECT_EQ(cell("BRL_SD_NSES_ADA", "FundingModel", 6001027).toInt(), 1);
    EXPECT_EQ(cell("BRL_SD_NSES_ADA", "NumberOfTeacher", 6001027).toDouble(), 5.0);
    EXPECT_EQ(cell("BRL_SD_NSES_ADA", "SCHOOL_DISTRICT_ID", 6001027).toInt(), 68841);
    EXPECT_FALSE(cell("BRL_SD_NSES_ADA", "CERT_KEY", 6001027).isNull());
    // The two demo rows and the new one make 3, and the certificate number must cover all of them.
    EXPECT_EQ(status("NUM_RECORD", 111, 68841, 2).toInt(), 3);
    EXPECT_EQ(status("CERTIFICATE_NUMBER", 111, 68841, 2).toInt(), certificateOver("BRL_SD_NSES_ADA", 68841));
}

TEST_F(SmallSchools, CancelDropsAnEditAndAPendingSchoolAndClosingAsksOnlyWithChanges)
{
    logonAs("Maren Oakes", "2");
    program.db().execute("UPDATE TKM_LEAS SET EXCEPTION_SD_SCH_2501 = -1 WHERE SCHOOL_ID = 6001027");
    openFromGrid(68841, 111, [&](EntryHostWindow& w) {
        // One edited box is enough to lock moving and deleting until the row is saved or
        // cancelled.
        type(w, "ELEM_ADA_GRADEK8", "12");
        EXPECT_FALSE(w.button("cmdMoveNext")->isEnabled());
        EXPECT_FALSE(w.button("cmdDelete")->isEnabled());
        click(w, "cmdCancel");
        EXPECT_EQ(box(w, "ELEM_ADA_GRADEK8")->value(), 58.4);
        EXPECT_TRUE(w.button("cmdMoveNext")->isEnabled());

        pickInDialog({"Cobble Hill Elementary"});
        click(w, "cmdAddNew");
        EXPECT_EQ(w.positionBox()->text(), "3 of 3");
        // Cancelling a school that was never saved removes its row, so the count falls from 3 to 2
        // and the first school is shown again.
        click(w, "cmdCancel");
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
        EXPECT_EQ(school(w), "6001001 Fennick Primary");

        // Closing asks only while there are changes; No drops them.
        type(w, "NumberOfTeacher", "2");
        // The answer is set inside the callback because the question comes when the window closes,
        // after the callback ends. Clearing the messages here leaves only those of the closing to
        // be counted.
        program.prompts().answer(Prompter::Answer::No);
        program.prompts().clear();
    });
    EXPECT_EQ(program.prompts().messages().filter("Do you want to save the data?").size(), 1);
    // The stored 3 is still there instead of the typed 2, and the school cancelled earlier has no
    // row at all.
    EXPECT_EQ(cell("BRL_SD_NSES_ADA", "NumberOfTeacher", 6001001).toDouble(), 3.0);
    EXPECT_FALSE(cell("BRL_SD_NSES_ADA", "NumberOfTeacher", 6001027).isValid());
}

TEST_F(SmallSchools, DeleteOfAMiddleRowRecertifiesAndOfTheLastResetsTheStatusAndTheNotes)
{
    logonAs("Gus Ferreira", "2");
    // A note on this form, there to show that deleting the form's last row removes its notes as
    // well.
    program.db().execute("INSERT INTO DARV_FORM_NOTES (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                         "SCHOOL_ID, FORM_NAME, FORM_NOTE) VALUES (2003, 2, 41, 68858, 0, 'BRL_SD_NSHS_ADA', 'a note')");
    openFromGrid(68858, 112, [&](EntryHostWindow& w) {
        EXPECT_EQ(w.objectName(), "frmBRL_SD_NSHS_ADA");
        snapshot(w, "small-school-high");
        EXPECT_EQ(w.positionBox()->text(), "1 of 2");
        click(w, "cmdMoveLast");
        program.prompts().answer(Prompter::Answer::Yes);
        click(w, "cmdDelete");
        EXPECT_EQ(w.positionBox()->text(), "1 of 1");
        // After the second of two rows is deleted, the status must count one record and carry a
        // certificate number computed over the row that remains.
        EXPECT_EQ(status("NUM_RECORD", 112, 68858, 2).toInt(), 1);
        EXPECT_EQ(status("CERTIFICATE_NUMBER", 112, 68858, 2).toInt(), certificateOver("BRL_SD_NSHS_ADA", 68858));
        // Answering No must keep the row. The answer goes back to Yes before the next try, as it
        // holds until it is changed.
        program.prompts().answer(Prompter::Answer::No);
        click(w, "cmdDelete");
        EXPECT_EQ(w.positionBox()->text(), "1 of 1");
        program.prompts().answer(Prompter::Answer::Yes);
        program.prompts().clear();
        click(w, "cmdDelete");
        // With no rows left the position text has a space at both ends, and the school text is
        // only the space between two empty labels.
        EXPECT_EQ(w.positionBox()->text(), " 0 of 0 ");
        EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
        EXPECT_EQ(school(w), " ");
        EXPECT_FALSE(w.button("cmdRecalculate")->isEnabled());
    });
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM BRL_SD_NSHS_ADA").toInt(), 0);
    // With no rows there is nothing to certify, so the status loses its certificate number and
    // modified date instead of keeping the last values.
    EXPECT_TRUE(status("CERTIFICATE_NUMBER", 112, 68858, 2).isNull());
    EXPECT_TRUE(status("LAST_MODIFIED_DATE", 112, 68858, 2).isNull());
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES WHERE FORM_NAME = 'BRL_SD_NSHS_ADA'").toInt(), 0);
}

TEST_F(SmallSchools, ContinuationRefusesAnApprovalDateOutsideTheYearAndKeepsTheWindowOpen)
{
    logonAs("Gus Ferreira", "2");
    openFromGrid(68858, 110, [&](EntryHostWindow& w) {
        EXPECT_EQ(w.objectName(), "frmBRL_SD_NSCHS_ADA");
        MaskedDateBox* date = screen(w).dateBox();
        ASSERT_TRUE(date);
        EXPECT_EQ(date->maskedText(), "09/15/2003");
        snapshot(w, "small-school-continuation");
        // Key presses and focus depend on an active window, so this comes before setFocus.
        QApplication::setActiveWindow(&w);
        date->setFocus();
        // Selects the whole text first, so that the eight digits replace the old date instead of
        // being added to it.
        key(date, Qt::Key_A, Qt::ControlModifier);
        // The digit keys follow one another in Qt, so Key_0 plus the digit gives the right key.
        // The result is 07/01/2004, one day past the end of fiscal year 2003, which runs from July
        // 1, 2003 to June 30, 2004.
        for (const QChar c : QString("07012004"))
            key(date, Qt::Key_0 + c.digitValue(), {}, QString(c));
        program.prompts().clear();
        click(w, "cmdRecalculate");
        EXPECT_EQ(program.prompts().lastMessage(),
                  "Date Range should be between July 1st and June 30th of the current fiscal year.");
        // The refused save has written nothing, and the screen still counts as changed, so the
        // user can correct the date.
        EXPECT_EQ(cell("BRL_SD_NSCHS_ADA", "DATERAPPROVED", 4130033).toString(), "2003-09-15 00:00:00");
        EXPECT_TRUE(w.host().dirty());

        // Month 13 is no date at all and gets its own message, not the one about the range.
        date->setMaskedText("13/01/2003");
        click(w, "cmdRecalculate");
        EXPECT_EQ(program.prompts().lastMessage(), "Invalid date provided");

        // A month with one digit and a blank is read as 6 and shown as 06 after the save. June 30
        // is the last day allowed, so this tests the upper limit as well.
        date->setMaskedText("6_/30/2004");
        // Without this the message about the invalid date would still be in the list, and the
        // check for no messages would fail.
        program.prompts().clear();
        click(w, "cmdRecalculate");
        EXPECT_TRUE(program.prompts().messages().isEmpty()) << program.prompts().lastMessage().toStdString();
        EXPECT_EQ(date->maskedText(), "06/30/2004");
        EXPECT_FALSE(w.host().dirty());
    });
    EXPECT_EQ(cell("BRL_SD_NSCHS_ADA", "DATERAPPROVED", 4130033).toString(), "2004-06-30 00:00:00");
}

TEST_F(SmallSchools, CheckSaveRunsTheEditCheckOrTellsWhyNotAndSavesAllTheSame)
{
    logonAs("Maren Oakes", "2");
    openFromGrid(68841, 111, [&](EntryHostWindow& w) {
        type(w, "ELEM_ADA_GRADEK8", "60");
        click(w, "cmdEditCheck");
    });
    EXPECT_EQ(cell("BRL_SD_NSES_ADA", "ELEM_ADA_GRADEK8", 6001001).toDouble(), 60.0);
    EXPECT_TRUE(program.prompts().messages().contains("The data has passed the edit check process"))
        << program.prompts().messages().join("|").toStdString();
    // Equal times show that the check belongs to the save just made, and not to an earlier state
    // of the rows.
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", 111, 68841, 2), status("LAST_MODIFIED_DATE", 111, 68841, 2));

    // Harlow has no district attendance form: the rows are saved, the check refused.
    program.prompts().clear();
    logonAs("Gus Ferreira", "2");
    openFromGrid(68858, 112, [&](EntryHostWindow& w) {
        type(w, "NumberOfTeacher", "9");
        click(w, "cmdEditCheck");
    });
    EXPECT_TRUE(program.prompts().messages().contains(
        "No records in Attendance School District.\r\nCannot process edit check(s) now."));
    EXPECT_EQ(cell("BRL_SD_NSHS_ADA", "NumberOfTeacher", 2730133).toDouble(), 9.0);
    // A refused check leaves no check date, yet the save before it counts in full: the typed value
    // is stored and the certificate number matches the rows.
    EXPECT_TRUE(status("LAST_EDIT_CHECK_DATE", 112, 68858, 2).isNull());
    EXPECT_EQ(status("CERTIFICATE_NUMBER", 112, 68858, 2).toInt(), certificateOver("BRL_SD_NSHS_ADA", 68858));
}

TEST_F(SmallSchools, PrintShowsTheDistrictsSchoolsGroupedByCountyWithTheirTotals)
{
    logonAs("Maren Oakes", "2");
    openFromGrid(68841, 111, [&](EntryHostWindow& w) {
        // Leaves an unsaved change, so the first print must be refused; after the save the same
        // menu item prints.
        type(w, "NumberOfTeacher", "2");
        menuItem(w, "mnuFile_Print")->trigger();
        EXPECT_EQ(program.prompts().lastMessage(), "Current record not saved and cannot be printed");
        click(w, "cmdRecalculate");
        menuItem(w, "mnuFile_Print")->trigger();
    });
    // Exactly one text shows that the refused print produced no output.
    ASSERT_EQ(pdf->texts.size(), 1);
    const QString& text = pdf->text;
    // The total can be checked by hand: 58.40 for Fennick Primary and 88.25 for Fennick Middle
    // make 146.65.
    for (const char* expected : {"Necessary Small Elementary School ADA", "Fennick Primary", "Fennick Middle", "6001001",
                                 "58.40", "88.25", "ADA Total", "146.65", "County Total", "Certificate Number:",
                                 "District ID", "Marrow County", "Fiscal Year:"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    EXPECT_TRUE(pdf->faults.isEmpty()) << pdf->faults.join("\n").toStdString();

    logonAs("Gus Ferreira", "2");
    openFromGrid(68858, 110, [&](EntryHostWindow& w) { menuItem(w, "mnuFile_Print")->trigger(); });
    // The texts add up over the test, while text holds the latest print, here the continuation
    // form, which has no county total.
    ASSERT_EQ(pdf->texts.size(), 2);
    EXPECT_TRUE(pdf->text.contains("New Necessary Small Continuation High School - ADA"));
    EXPECT_TRUE(pdf->text.contains("Bramble Continuation High"));
    EXPECT_FALSE(pdf->text.contains("County Total"));
}

TEST_F(SmallSchools, EachDemoRowIsWhatAnUneditedSaveStores)
{
    // A null contact means that only the stored keys and the certificate number are checked,
    // without saving through the screen.
    struct Form {
        const char* contact;
        int district;
        int formNo;
        const char* table;
    };
    // Every demo row holds the key its save computes, each form the certificate number over its rows.
    const Form all[] = {{"Maren Oakes", 68841, 111, "BRL_SD_NSES_ADA"},   {nullptr, 68858, 111, "BRL_SD_NSES_ADA"},
                        {"Gus Ferreira", 68858, 112, "BRL_SD_NSHS_ADA"},  {"Gus Ferreira", 68858, 110, "BRL_SD_NSCHS_ADA"},
                        {"Priya Lindqvist", 69005, 111, "BRL_SD_NSES_ADA"}, {"Priya Lindqvist", 69005, 110, "BRL_SD_NSCHS_ADA"}};
    // Runs the query anew on each call, so the stored and the computed rows are separate sets. The
    // order by school lets them be walked side by side.
    auto rows = [this](const Form& f) {
        return clsDataAccess::read(program.db(),
                                   QStringLiteral("SELECT * FROM %1 WHERE SCHOOL_DISTRICT_ID = ? ORDER BY SCHOOL_ID")
                                       .arg(QLatin1String(f.table)),
                                   {f.district});
    };
    // Turns a row into one text of all its columns, so that a change in any column shows, not only
    // in the key.
    auto texts = [](Recordset r) {
        QStringList out;
        for (r.MoveFirst(); !r.IsEOF(); r.MoveNext()) {
            QStringList values;
            for (int i = 0; i < r.fieldCount(); ++i)
                values << r.value(i).toString();
            out << values.join(",");
        }
        return out;
    };
    for (const Form& f : all) {
        Recordset stored = rows(f);
        Recordset computed = rows(f);
        // Puts freshly computed keys into the second set, to be compared with the keys that the
        // first set read from the database.
        CertKeys::SetCertKeysInRs(QString::fromLatin1(f.table), computed, false);
        // Both sets step together and the end is tested on the first alone, which works because
        // both come from the same query.
        for (stored.MoveFirst(), computed.MoveFirst(); !stored.IsEOF(); stored.MoveNext(), computed.MoveNext())
            EXPECT_EQ(stored.value("CERT_KEY").toLongLong(), computed.value("CERT_KEY").toLongLong())
                << f.table << " " << stored.value("SCHOOL_ID").toInt();
        EXPECT_EQ(status("CERTIFICATE_NUMBER", f.formNo, f.district, 2).toLongLong(),
                  certificateOver(f.table, f.district))
            << f.table << " " << f.district;
        if (!f.contact)
            continue;
        // Saved unedited through the screen, row by row, nothing changes.
        const QStringList before = texts(rows(f));
        logonAs(f.contact, "2");
        openFromGrid(f.district, f.formNo, [&](EntryHostWindow& w) {
            // Runs once per row: save, then move on. With two rows, as in Fennick's form 111, both
            // are saved.
            for (int i = 0; i < w.host().core().count(); ++i) {
                click(w, "cmdRecalculate");
                click(w, "cmdMoveNext");
            }
        });
        // The rows are read again after the window has closed, so anything written on closing
        // would show too.
        EXPECT_EQ(texts(rows(f)), before) << f.table << " " << f.district;
    }
}

TEST_F(SmallSchools, ThePrintRunPrintsTheDistrictsFormAndLogsItsRows)
{
    logonAs("Gus Ferreira", "2");
    PrintState& state = printState();
    // The print functions are looked up by form number, and at() below would throw for a missing
    // one.
    ASSERT_EQ(state.districtPrints.count(112), 1u);
    // The print state is reached by reference and outlives these calls, so the mode is switched
    // off and the status text emptied again further down.
    state.MultiPrintMode = true;
    state.PrintStatusText.clear();
    // The three calls cover two rows, one row and none. A form without rows still adds its line to
    // the status text but makes no PDF, so three lines stand against two texts.
    state.districtPrints.at(112)(68858);
    state.districtPrints.at(111)(68858);
    state.districtPrints.at(110)(68841);
    state.MultiPrintMode = false;
    EXPECT_EQ(state.PrintStatusText, "\t-  Number of Record(s) Printed = 2\r\n"
                                     "\t-  Number of Record(s) Printed = 1\r\n"
                                     "\t-  No Records to Print\r\n");
    state.PrintStatusText.clear();
    ASSERT_EQ(pdf->texts.size(), 2);
    EXPECT_TRUE(pdf->texts[0].contains("Necessary Small High School ADA"));
    EXPECT_TRUE(pdf->texts[0].contains("Harlow Juvenile Hall"));
    EXPECT_TRUE(pdf->texts[0].contains("236.95")) << pdf->texts[0].toStdString();
}
