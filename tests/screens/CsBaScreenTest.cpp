/*
 * Drives the charter basic aid supplement screen by its buttons against a demo database and checks
 * what reaches the CS_BA table, the form's row in LEA_FORMS_STATUS and the prompts. A test first
 * calls logOn to set the program-wide parameters, then open, because the screen works from its own
 * copy of them. Answers to questions and to the add dialog are set up before the click that needs
 * them. Check/Save first saves, then asks BlockGrantPrerequisite, and runs the edit check only
 * when that returns no refusal; the first tests call this prerequisite directly, without a window.
 */
#include "app/DataCombo.h"
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "editcheck/frmNewRec.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/EntryScreenRegistry.h"
#include "platform/NumericBox.h"
#include "platform/SettingsStore.h"
#include "screens/EntryScreens.h"
#include "screens/QStringPrint.h"
#include "screens/ScreenChecks.h"
#include "screens/common/EntryHostWindow.h"
#include "screens/cs_ba/BlockGrantPrerequisite.h"
#include "support/ResidenceDialog.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>
#include <gtest/gtest.h>

// The basic aid supplement of Tamsin Charter Academy (a charter school of a
// unified district), which keeps three rows at P-2 and whose block grant has
// passed its edit check in the demo.
namespace {

const QString kNoRows = "No records in Attendance Charter School Block Grant.\nCannot process edit check(s) now.";
const QString kNonResident = "Attendance Charter School Block Grant with non resident data has not passed the edit "
                             "check process.\nCannot process edit check(s) now.";
const QString kNpsLci = "Attendance Charter School Block Grant with NPS/LCI ADA has not passed the edit check "
                        "process.\nCannot process edit check(s) now.";
// Tamsin Charter Academy's block-grant rows of the given record types in place of the demo's.
void blockGrantRows(Database& db, std::initializer_list<int> types)
{
    // The delete comes first so that an empty type list leaves the school with no block-grant rows
    // at all.
    db.execute("DELETE FROM ATT_CS_BG_U WHERE SCHOOL_ID = 6110001");
    // The rows differ only in TYPE, so a case that changes its outcome does so because of the
    // record type.
    for (int type : types)
        db.execute("INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                   "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO) VALUES (2003, 2, 41, 69005, 6110001, 41, "
                   "69005, ?, 45)",
                   {type});
}

// Each test gets a new fixture and with it a new demo database, so rows changed by one test do not
// reach the next.
class CsBa : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fills the registry that open() searches for "CS_BA"; it has to run before any window is
        // opened.
        registerEntryScreens();
        // A failure here is fatal in SetUp, so the test body does not run.
        ASSERT_TRUE(ComponentStatus(2003, 2));
        // The viewer only notes how many errors it was handed. It captures this fixture, so it is
        // set again for every test.
        setErrorReportViewer([this](Recordset& errors, clsGlobalParam&) { reportedErrors = errors.RecordCount(); });
    }

    // Returns the program-wide object itself, not a copy, so a test can go on changing it after
    // the call.
    clsGlobalParam& logOn(int school = 6110001, int district = 69005, const char* type = "UNIFIED", int period = 2)
    {
        clsGlobalParam& g = gGlobal();
        // Overwrites the whole object first, so nothing an earlier test left in it survives.
        g = clsGlobalParam();
        g.UserGroup = g.LogonUserGroup = 4;
        g.CountyID = g.LogonCountyID = 41;
        g.DistrictID = g.LogonDistrictID = district;
        g.SchoolId = school;
        g.DistrictType = QString::fromLatin1(type);
        g.ReportYear = 2003;
        g.ReportPeriod = period;
        // The same number status() looks up by default; the block grant's own rows and status are
        // under form 45.
        g.FormNo = 50;
        g.formname = "CS_BA";
        g.FormDisplayName = "Charter Basic Aid Supplement";
        g.SchoolName = "Tamsin Charter Academy";
        return g;
    }
    std::unique_ptr<EntryHostWindow> open()
    {
        // Ownership moves from the QDialog pointer to the returned one. The cast is unchecked and
        // relies on the factory registered for "CS_BA" making an EntryHostWindow.
        std::unique_ptr<QDialog> w = EntryScreenRegistry::find("CS_BA")();
        return std::unique_ptr<EntryHostWindow>(static_cast<EntryHostWindow*>(w.release()));
    }
    QVariant status(const char* column, int form = 50)
    {
        // A column name cannot be bound as a parameter, so it is put into the text, while the form
        // number is bound. The period is fixed at 2, so this serves only tests logged on at P-2.
        return program.db().scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FORM_NO = ? AND SCHOOL_ID = "
                                                  "6110001 AND PERIOD_ID = 2")
                                       .arg(QLatin1String(column)),
                                   {form});
    }
    // Counts the school's rows of every year and period, not just those the open window shows.
    int rows() { return program.db().scalar("SELECT COUNT(*) FROM CS_BA WHERE SCHOOL_ID = 6110001").toInt(); }
    static bool enabled(EntryHostWindow& w, const char* button) { return w.button(button)->isEnabled(); }
    static QString header(EntryHostWindow& w, const char* label)
    {
        return w.page(0)->findChild<QLabel*>(QString::fromLatin1(label))->text();
    }
    // Windows are locals of the test bodies, so they are destroyed before this program and its
    // database.
    TestProgram program;
    // Stays at -1 until the viewer is called, which tells "no report shown" from a report of 0
    // errors.
    int reportedErrors = -1;
};

} // namespace

TEST_F(CsBa, TheBlockGrantPrerequisiteByItsOutcomes)
{
    // One outcome of the prerequisite. A null statusUpdate leaves the demo's status row for form
    // 45 as it is, and an empty expected text means the edit check may go ahead.
    struct Case {
        const char* what;
        const char* districtType;
        std::initializer_list<int> types; // the block-grant rows' record types
        const char* statusUpdate;
        QString expected;
    };
    // A unified district needs a row of type 11, any other district one of type 1: {11} passes for
    // "unified" but is refused for "HIGH", which also shows that letter case does not matter. A
    // missing error count or check date refuses, a missing modification date does not. With
    // NUM_RECORD at 0, neither the 5 errors nor the lack of type 11 counts.
    const Case cases[] = {
        {"no block-grant rows", "UNIFIED", {}, nullptr, kNoRows},
        {"passed, non-resident rows", "UNIFIED", {1, 11}, nullptr, ""},
        {"unified without non-resident rows", "UNIFIED", {1}, nullptr, kNonResident},
        {"errors", "UNIFIED", {11}, "NUM_ERROR = 2", kNonResident},
        {"no error count", "UNIFIED", {11}, "NUM_ERROR = NULL", kNonResident},
        {"checked before the last change", "UNIFIED", {11}, "LAST_MODIFIED_DATE = '2003-02-24 11:00:00'", kNonResident},
        {"never checked", "UNIFIED", {11}, "LAST_EDIT_CHECK_DATE = NULL", kNonResident},
        {"no modification date", "UNIFIED", {11}, "LAST_MODIFIED_DATE = NULL", ""},
        {"status counts no rows", "UNIFIED", {1}, "NUM_RECORD = 0, NUM_ERROR = 5", ""},
        {"other district type, NPS/LCI rows", "HIGH", {1}, nullptr, ""},
        {"other district type, non-resident rows only", "HIGH", {11}, nullptr, kNpsLci},
        {"unified in lower case", "unified", {11}, nullptr, ""},
    };
    for (const Case& c : cases) {
        // A database per case, since both the replaced rows and the status update would otherwise
        // carry over into the next case.
        TestProgram fresh;
        blockGrantRows(fresh.db(), c.types);
        if (c.statusUpdate)
            fresh.db().execute(QStringLiteral("UPDATE LEA_FORMS_STATUS SET %1 WHERE FORM_NO = 45 AND SCHOOL_ID = 6110001")
                                   .arg(QLatin1String(c.statusUpdate)));
        clsGlobalParam& g = logOn();
        g.DistrictType = c.districtType;
        EXPECT_EQ(BlockGrantPrerequisite::refusal(g, fresh.db()), c.expected) << c.what;
    }
}

TEST_F(CsBa, ExemptDistrictsComeFromTheSettings)
{
    blockGrantRows(program.db(), {}); // not met unless exempt
    clsGlobalParam& g = logOn();
    // Only the logon district changes; DistrictID stays 69005. The exemption is therefore looked
    // up by who logged on, not by the district whose data is shown.
    g.LogonDistrictID = 67041;
    EXPECT_EQ(BlockGrantPrerequisite::refusal(g, program.db()), ""); // the default list
    SettingsStore::set("BasicAidCheckExemptDistricts", "12345, 69005");
    // The setting replaces the default list and does not add to it, so 67041 is no longer exempt.
    EXPECT_NE(BlockGrantPrerequisite::refusal(g, program.db()), "");
    g.LogonDistrictID = 69005;
    // 69005 follows a comma and a space in the setting, so blanks around an entry must not spoil
    // the match.
    EXPECT_EQ(BlockGrantPrerequisite::refusal(g, program.db()), "");
    SettingsStore::set("BasicAidCheckExemptDistricts", "");
    EXPECT_EQ(BlockGrantPrerequisite::refusal(g, program.db()), kNoRows);
}

TEST_F(CsBa, OpensOnTheFirstRowAndTellsTheRevalidationNoticeOnce)
{
    logOn();
    auto w = open();
    EXPECT_EQ(w->objectName(), "frmCS_BA");
    EXPECT_TRUE(w->windowTitle().endsWith("\\ Tamsin Charter Academy"));
    EXPECT_EQ(w->positionBox()->text(), "1 of 3");
    EXPECT_EQ(header(*w, "LBLRESSCHOOLDISTNAME"), "Quillon Unified"); // rows in key order
    EXPECT_DOUBLE_EQ(w->page(0)->value("ADA_TOT"), 3.4);
    EXPECT_TRUE(w->page(0)->box("ADA_TOT")->isEnabled());
    // Called twice on purpose: the message list below is compared whole, so a second notice would
    // fail the test.
    EXPECT_FALSE(w->host().activated());
    EXPECT_FALSE(w->host().activated());
    EXPECT_EQ(program.prompts().messages(),
              QStringList{"If you change any of the Attendance Charter School Block Grant data, \nyou must revalidate "
                          "Basic Aid Supplement Charter School"});
    w->button("cmdMoveNext")->click();
    EXPECT_EQ(w->positionBox()->text(), "2 of 3");
    EXPECT_EQ(header(*w, "LBLRESSCHOOLDISTNAME"), "Fennick Elementary");
}

TEST_F(CsBa, AtAnnualTheFirstTwoLinesAreClosedOnTheEmptyScreen)
{
    // Period 3 is the annual report, for which the demo has no rows of this school.
    logOn(6110001, 69005, "UNIFIED", 3);
    auto w = open();
    EXPECT_EQ(w->positionBox()->text(), " 0 of 0 ");
    EntryPage* page = w->page(0);
    // Without rows the whole page is disabled, so isEnabled() would be false for every box.
    // isEnabledTo(page) leaves the page's own state out and shows which boxes the period rule
    // closed.
    EXPECT_FALSE(page->box("ADA_TOT")->isEnabledTo(page));
    EXPECT_FALSE(page->box("ClassADA")->isEnabledTo(page));
    EXPECT_TRUE(page->box("SpEdRegADA")->isEnabledTo(page));
    EXPECT_FALSE(w->page(0)->isEnabled());
    // True on the empty screen, where the test of the three demo rows gets false.
    EXPECT_TRUE(w->host().activated());
    EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
}

TEST_F(CsBa, AddSaveAndCheckSaveThroughThePrerequisite)
{
    logOn();
    auto w = open();
    // Set up ahead of the click, because the click opens the dialog that this answers.
    chooseInAddDialog("Marrow County", "Kestrel Point Elementary");
    w->button("cmdAddNew")->click();
    ASSERT_TRUE(w->host().core().adding());
    // The new row is already counted in the position, though it is not in the table until it is
    // saved.
    EXPECT_EQ(w->positionBox()->text(), "4 of 4");
    // Three pairs of a total and its classroom part. No part exceeds its total (9.5 of 10, 1.5 of
    // 2, 0.5 of 1), so the row is free of the error provoked at the end.
    const double values[] = {10, 9.5, 2, 1.5, 1, 0.5};
    const char* columns[] = {"ADA_TOT", "ClassADA", "SpEdRegADA", "ClassADASpEd", "ExtyrADA", "ClassADAExtYr"};
    for (int i = 0; i < 6; ++i)
        w->page(0)->box(columns[i])->setValue(values[i]);
    // This button saves: the row count goes from 3 to 4 and the status row is brought up to date.
    w->button("cmdRecalculate")->click();
    EXPECT_EQ(rows(), 4);
    EXPECT_EQ(program.db().scalar("SELECT RES_SCHOOL_DISTRICT_NAME || '/' || ClassADAExtYr FROM CS_BA WHERE "
                                  "RES_SCHOOL_DISTRICT_ID = 68965").toString(),
              "Kestrel Point Elementary/0.5");
    EXPECT_TRUE(program.db().scalar("SELECT CERT_KEY FROM CS_BA WHERE RES_SCHOOL_DISTRICT_ID = 68965").isValid());
    EXPECT_EQ(status("NUM_RECORD").toInt(), 4);
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toInt(), w->host().GParam.CertKey);
    // A save alone sets no check date; only an edit check that really runs does.
    EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE").isValid());

    // Without block-grant rows the rows are saved and the edit check refused.
    blockGrantRows(program.db(), {});
    // Drops the earlier prompts so that the refusal can be compared as the only message.
    program.prompts().clear();
    w->page(0)->box("ADA_TOT")->setValue(11);
    w->button("cmdEditCheck")->click();
    EXPECT_EQ(program.prompts().messages(), QStringList{kNoRows});
    // The 11 is stored although the check was refused, so the save must come before the
    // prerequisite is asked.
    EXPECT_DOUBLE_EQ(program.db().scalar("SELECT ADA_TOT FROM CS_BA WHERE RES_SCHOOL_DISTRICT_ID = 68965").toDouble(), 11);
    EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE").isValid());
    EXPECT_FALSE(w->host().dirty());

    // With its block grant checked the edit check runs: a classroom part above its total is an error.
    blockGrantRows(program.db(), {11});
    // 12 is above the total of 11 saved in the step before, which gives exactly one error.
    w->page(0)->box("ClassADA")->setValue(12);
    w->button("cmdEditCheck")->click();
    EXPECT_EQ(reportedErrors, 1);
    EXPECT_EQ(status("NUM_ERROR").toInt(), 1);
    // The same click both saved a change and checked it, and the two dates must agree, or the form
    // would look changed since its check.
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE"), status("LAST_MODIFIED_DATE"));
}

// The screen works on its own copy of the program-wide parameters: a
// Check/Save leaves the program's counts and check date alone, and the page
// rules read the period of the screen's copy.
TEST_F(CsBa, WorksOnItsOwnCopyOfTheProgramParameters)
{
    clsGlobalParam& g = logOn();
    auto w = open();
    const QDateTime checked(QDate(2003, 1, 2), QTime(3, 4));
    // Set after open(), so the screen's copy does not hold these values and any change to them
    // would come from the screen writing back.
    g.NumError = 7;
    g.NumWarning = 5;
    g.EditCheckDate = checked;
    // 99 is far above the first row's total of 3.4, so the check reports one error.
    w->page(0)->box("ClassADA")->setValue(99);
    w->button("cmdEditCheck")->click();
    EXPECT_EQ(reportedErrors, 1);
    EXPECT_EQ(w->host().GParam.NumError, 1);
    EXPECT_EQ(status("NUM_ERROR").toInt(), 1);
    EXPECT_EQ(g.NumError, 7);
    EXPECT_EQ(g.NumWarning, 5);
    EXPECT_EQ(g.EditCheckDate, checked);

    // At period 3 the rule closes ADA_TOT. It stays open after the new layout because the screen's
    // copy still says 2.
    g.ReportPeriod = 3;
    w->host().layoutPages();
    EntryPage* page = w->page(0);
    EXPECT_TRUE(page->box("ADA_TOT")->isEnabledTo(page));
}

TEST_F(CsBa, CancelAfterAddNewEndsTheAddAndDeleteOfTheMiddleAndLastRows)
{
    // A note on this form, planted to see that it is gone once the form's rows are deleted.
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 69005, 6110001, 'CS_BA', 'note')");
    logOn();
    auto w = open();
    chooseInAddDialog("Marrow County", "Kestrel Point Elementary");
    w->button("cmdAddNew")->click();
    w->page(0)->box("ADA_TOT")->setValue(5);
    w->button("cmdCancel")->click();
    EXPECT_EQ(w->positionBox()->text(), "1 of 3");
    // An edit of an existing row. Had the cancelled add still been pending, this save would leave
    // four rows instead of three.
    w->page(0)->box("ExtyrADA")->setValue(2);
    w->button("cmdRecalculate")->click();
    EXPECT_EQ(rows(), 3);

    w->button("cmdMoveNext")->click();
    // The delete asks for confirmation, so each click needs its own answer given beforehand.
    program.prompts().answer(Prompter::Answer::Yes);
    w->button("cmdDelete")->click();
    EXPECT_EQ(rows(), 2);
    // Deleting row 2 of 3 moves back to the row before it.
    EXPECT_EQ(w->positionBox()->text(), "1 of 2");
    EXPECT_EQ(status("NUM_RECORD").toInt(), 2);
    for (int i = 0; i < 2; ++i) {
        program.prompts().answer(Prompter::Answer::Yes);
        w->button("cmdDelete")->click();
    }
    EXPECT_EQ(rows(), 0);
    // With its last row deleted, the form has no record count left in the status table, not even
    // 0.
    EXPECT_FALSE(status("NUM_RECORD").isValid());
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES").toInt(), 0);
    EXPECT_EQ(program.prompts().lastMessage(), "Click Add New to add a new record");
    w->host().Print();
    EXPECT_EQ(program.prompts().lastMessage(), "No records to print");
}

TEST_F(CsBa, AFailedSaveOnClosingKeepsTheWindowAndItsEdits)
{
    logOn();
    auto w = open();
    // The window must be shown for isVisible() to tell afterwards whether it stayed open.
    w->show();
    w->page(0)->box("ADA_TOT")->setValue(30);
    // Makes SQLite reject every update of the table; its text 'locked' has to reach the user at
    // the end of the message.
    program.db().execute("CREATE TRIGGER refuse BEFORE UPDATE ON CS_BA BEGIN SELECT RAISE(ABORT, 'locked'); END");
    program.prompts().answer(Prompter::Answer::Yes);
    // The Yes asks for a save on closing. As that fails, the close is refused and the edit stays
    // unsaved in the window.
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->host().dirty());
    EXPECT_TRUE(program.prompts().lastMessage().endsWith("locked"));
    // With the trigger gone the same edit is saved by a second close, without being typed again.
    program.db().execute("DROP TRIGGER refuse");
    program.prompts().answer(Prompter::Answer::Yes);
    EXPECT_TRUE(w->close());
    EXPECT_DOUBLE_EQ(program.db().scalar("SELECT ADA_TOT FROM CS_BA WHERE RES_SCHOOL_DISTRICT_ID = 73759").toDouble(), 30);
}

TEST_F(CsBa, PrintsOneLinePerDistrictWithSumsAndTheLegend)
{
    logOn();
    auto w = open();
    // Left unsaved at first to show that printing is refused, then saved as a negative value for
    // the printout.
    w->page(0)->box("ClassADAExtYr")->setValue(-0.25);
    w->host().Print();
    EXPECT_EQ(program.prompts().lastMessage(), "Current record not saved and cannot be printed");
    ASSERT_TRUE(w->host().Save(false));
    const Printed out = printedBy(program.folder(), [&] { w->host().Print(); });
    const QString& printed = out.text;
    EXPECT_EQ(out.faults, QStringList());
    // The certificate number is printed as exactly eight hexadecimal digits in capitals.
    EXPECT_TRUE(QRegularExpression("Certificate Number: [0-9A-F]{8}").match(printed).hasMatch()) << printed;
    // The -0.25 entered above must appear in parentheses, without a minus sign.
    for (const char* text : {"County of Residence", "Fennick Elementary", "Quillon County", "(0.25)", "40.15",
                             "A-1 : Regular ADA Total", "A-6 : Classroom-based ADA reported in line A-5"})
        EXPECT_TRUE(printed.contains(text)) << text;
    // County code and name, then district code and name, with nothing but white space between
    // them.
    EXPECT_TRUE(QRegularExpression("36\\s+Quillon County\\s+73759\\s+Quillon Unified").match(printed).hasMatch());
}
