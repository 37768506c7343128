/*
 * Checks how contacts are validated, stored and edited, from the rules through the table to the
 * window. Each test works on its own test program with a schema-only database, and the fixture
 * adds one contact and three export rows to it. The window tests choose a mode in the shared
 * program texts, load the window, drive its widgets by object name and then look at the database,
 * the prompts or the global state.
 */
#include "app/ContactEntry.h"
#include "app/ContactsTable.h"
#include "app/DataCombo.h"
#include "app/ProgramTexts.h"
#include "app/clsGlobalParam.h"
#include "app/frmLogon.h"
#include "app/frmNewUser.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {
// The baseline passes the new-user checks, so a test can spoil one field and know which check must
// answer. Fax and school are left unset, which a school district contact may do.
ContactEntry::Fields validNewUser()
{
    ContactEntry::Fields f;
    f.name = "New Person";
    f.group = "School District";
    f.county = "Marrow County";
    f.district = "Fennick Elementary";
    f.countyId = 41;
    f.districtId = 68841;
    f.phone = "(555) 123-4567";
    return f;
}

// Delivers press and release straight to the widget and returns once both are handled, so the
// caller can check the result on its next line. The text matters as well as the key, because a
// line edit inserts the event's text.
void press(QWidget* target, int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(target, &up);
}

// Saving a new user opens a logon window that the test does not own. Closing every top-level
// window keeps it from being found by a later test.
void closeStrayWindows()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        w->close();
    QApplication::processEvents();
}
}

// The rules stop at the first failure, so the order of the checks decides which message the user
// sees. Each case compares the message, its icon and the control to receive focus.
TEST(ContactEntry, ChecksRunInOrderWithTheirMessages)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    ContactEntry rules(program.db(), "New User");
    using Icon = Prompter::Icon;
    struct Case {
        std::function<void(ContactEntry::Fields&)> change;
        const char* message;
        Icon icon;
        const char* focus;
    };
    // Cases that spoil two fields pin the order: a name of 9Lives without a group must report the
    // name, and a short phone with a short fax must report the phone. Characters not allowed in a
    // name are reported last, which is why O'Hara appears beside a blank phone and a short fax.
    // The blank before 9Lives shows that leading blanks are skipped before the first letter is
    // judged.
    const Case cases[] = {
        {[](auto& f) { f.name = "   "; }, "Contact Name cannot be blank", Icon::Information, ""},
        {[](auto& f) { f.name = " 9Lives"; f.group.clear(); }, "The first letter in the Contact Name field must be a character", Icon::Critical, "txtContact"},
        {[](auto& f) { f.group.clear(); f.county.clear(); }, "User Group cannot be blank ", Icon::Information, "cboUserGroup"},
        {[](auto& f) { f.county.clear(); f.district.clear(); }, "County name cannot be blank ", Icon::Information, "cboCounty"},
        {[](auto& f) { f.district.clear(); f.phone.clear(); }, "District name cannot be blank ", Icon::Information, "cboSDistId"},
        {[](auto& f) { f.group = "Charter School"; f.phone.clear(); }, "School name cannot be blank ", Icon::Information, "cboSchool"},
        {[](auto& f) { f.phone = "   "; f.name = "O'Hara"; }, "Phone field cannot be blank ", Icon::Information, "txtPhone"},
        {[](auto& f) { f.phone = "(555) 12"; f.fax = "1"; }, "Incomplete phone number", Icon::Information, ""},
        {[](auto& f) { f.phone = "(555) 123-    "; }, "Incomplete phone number", Icon::Information, ""},
        {[](auto& f) { f.phone = "(   ) 123-4567"; }, "Incomplete phone number", Icon::Information, ""},
        {[](auto& f) { f.fax = "(555) 1"; f.name = "O'Hara"; }, "Incomplete FAX number", Icon::Information, ""},
        {[](auto& f) { f.fax = "(55 ) 123-4567"; }, "Incomplete FAX number", Icon::Information, ""},
        {[](auto& f) { f.name = "O'Hara"; }, "Invalid data entry", Icon::Information, ""},
        {[](auto& f) { f.name = "Jo-Ann"; }, "Invalid data entry", Icon::Information, ""},
    };
    for (const Case& c : cases) {
        // Several cases share a message, so the trace narrows a failure down to a kind of check,
        // not always to one case.
        SCOPED_TRACE(c.message);
        ContactEntry::Fields f = validNewUser();
        c.change(f);
        const auto failure = rules.validate(f);
        // Stops the test here when there is no failure, since the next lines dereference it.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(failure->message, c.message);
        EXPECT_EQ(failure->icon, c.icon);
        EXPECT_EQ(failure->focus, c.focus);
    }
    ContactEntry::Fields passing = validNewUser();
    // Underscore, blank and digit are accepted after the first letter, unlike the apostrophe and
    // hyphen above.
    passing.name = "New_Person 2";
    EXPECT_FALSE(rules.validate(passing).has_value());
    passing.fax = "";
    EXPECT_FALSE(rules.validate(passing).has_value()) << "an empty fax passes";

    ContactEntry edit(program.db(), "Edit");
    ContactEntry::Fields editFields = validNewUser();
    editFields.county.clear();
    editFields.district.clear();
    EXPECT_FALSE(edit.validate(editFields).has_value()) << "county and district are checked for new users only";
}

class ContactWindowTest : public ::testing::Test {
protected:
    // One district user, plus three export rows: two carry that user's name in different case and
    // one belongs to somebody else. A rename can therefore be checked for reaching both of the
    // first and sparing the third.
    ContactWindowTest()
    {
        Database& db = program.db();
        db.execute("INSERT INTO CONTACTS (CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PHONE, FAX, EMAIL) "
                   "VALUES ('Maren Oakes', 3, 41, 68841, 0, '(555) 410-3301', '', 'mo@x.example')");
        userId = db.scalar("SELECT id FROM CONTACTS WHERE CONTACT = 'Maren Oakes'").toInt();
        const char* info[] = {"('A', 'Maren Oakes')", "('B', 'maren oakes')", "('C', 'Someone Else')"};
        // Position 4 is just behind the quoted group name, so ('A', 'Maren Oakes') becomes ('A',
        // 2003, 1, 41, 68841, 0, 'Maren Oakes'), matching the column list.
        for (const char* row : info)
            db.execute(QString("INSERT INTO EXPORT_FILE_INFO (FORM_GROUP_NAME, FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, CONTACT) VALUES ")
                           .append(QString(row).insert(4, ", 2003, 1, 41, 68841, 0")));
        // The texts are shared by the whole process; resetting them keeps one test's window mode
        // from reaching the next.
        programTexts() = ProgramTexts();
    }
    // The destructor body runs before the members are destroyed, so the windows close while the
    // program and its database still exist.
    ~ContactWindowTest() override { closeStrayWindows(); }

    int contactCount(const QString& name)
    {
        return program.db().scalar("SELECT COUNT(*) FROM CONTACTS WHERE CONTACT = ?", {name}).toInt();
    }

    TestProgram program{TestProgram::Data::SchemaOnly};
    int userId = 0;
};

TEST_F(ContactWindowTest, NewUserRefusesANameTakenIgnoringCaseAndBlanks)
{
    ContactEntry rules(program.db(), "New User");
    ContactEntry::Fields f = validNewUser();
    // Differs from the stored name only in case and outer blanks, and must still count as taken.
    // The count afterwards shows that nothing was added.
    f.name = "  MAREN oakes ";
    EXPECT_EQ(rules.save(f, {}, gGlobal()), ContactEntry::SaveResult::Duplicate);
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM CONTACTS").toInt(), 1);

    f.name = "  Nell Ortiz ";
    f.group = "School District";
    // A school is filled in although the group is a district, to show that the group decides what
    // is stored: SCHOOL_ID must come out as 0.
    f.school = "Tamsin Charter";
    f.schoolId = 6110001;
    f.fax = " (555) 999-0000 ";
    ASSERT_EQ(rules.save(f, {}, gGlobal()), ContactEntry::SaveResult::Saved);
    // Looked up in lower case, yet the stored name keeps the typed case and loses its outer
    // blanks, as does the fax.
    const auto added = ContactsTable(program.db()).byName("nell ortiz");
    ASSERT_FALSE(added.IsEOF());
    EXPECT_EQ(added.value("CONTACT").toString(), "Nell Ortiz");
    EXPECT_EQ(added.value("USER_GROUP").toInt(), 3);
    EXPECT_EQ(added.value("COUNTY_ID").toInt(), 41);
    EXPECT_EQ(added.value("SCHOOL_DISTRICT_ID").toInt(), 68841);
    EXPECT_EQ(added.value("SCHOOL_ID").toInt(), 0) << "a district contact never gets a school";
    EXPECT_EQ(added.value("FAX").toString(), "(555) 999-0000");
    EXPECT_EQ(added.value("FISCAL_YEAR").toInt(), 2003);
}

TEST_F(ContactWindowTest, EditRenameIsCarriedIntoExportInfoAndCaseChangeIsAllowed)
{
    // A second contact for the rename to collide with.
    program.db().execute("INSERT INTO CONTACTS (CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PHONE) "
                         "VALUES ('Other Person', 3, 41, 68841, 0, '1')");
    // An edit finds its row by the logged-on user's id, so this must be set before saving.
    gGlobal().logonUserid = userId;
    ContactEntry rules(program.db(), "Edit");
    ContactEntry::Fields f = validNewUser();
    f.name = "other person";
    EXPECT_EQ(rules.save(f, "Maren Oakes", gGlobal()), ContactEntry::SaveResult::Duplicate);

    // The user's own name in other letters is no duplicate. It is stored trimmed, in the new case,
    // and also becomes the current user name.
    f.name = " MAREN OAKES ";
    f.phone = "(555) 410-3302";
    ASSERT_EQ(rules.save(f, "Maren Oakes", gGlobal()), ContactEntry::SaveResult::Saved);
    EXPECT_EQ(gGlobal().Username, "MAREN OAKES");
    EXPECT_EQ(ContactsTable(program.db()).byId(userId)->PHONE, "(555) 410-3302");
    // The binary collation makes the comparison case-sensitive, so only rows really rewritten to
    // capitals are counted: A and B, but not C.
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM EXPORT_FILE_INFO WHERE CONTACT = 'MAREN OAKES' COLLATE BINARY").toInt(), 2);
    EXPECT_EQ(program.db().scalar("SELECT CONTACT FROM EXPORT_FILE_INFO WHERE FORM_GROUP_NAME = 'C'").toString(), "Someone Else");

    // With an id that matches no row, the save must report this and must not fall back to
    // inserting a contact.
    gGlobal().logonUserid = 9999;
    f.name = "Fresh Name";
    EXPECT_EQ(rules.save(f, "MAREN OAKES", gGlobal()), ContactEntry::SaveResult::NoRow);
    EXPECT_EQ(contactCount("Fresh Name"), 0);
}

TEST_F(ContactWindowTest, NewUserWindowSavesAndOpensLogonWithTheContactSelected)
{
    // The county office (type 2) and the district (type 3) share a county. The district list is
    // later expected to hold one entry, so the office must not be offered there.
    program.db().execute("INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
                         "SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE) VALUES "
                         "(2003, 41, 10413, 0, 'Marrow County', 'Marrow COE', 2, 'OPEN'), "
                         "(2003, 41, 68841, 0, 'Marrow County', 'Fennick Elementary', 3, 'OPEN')");
    // The mode is set before the window is created and loaded, as it decides the title and which
    // checks and controls apply.
    programTexts().ContactWindowMode = "New User";
    frmNewUser w;
    w.load();
    EXPECT_EQ(w.windowTitle(), "New User");
    auto* groups = w.findChild<QComboBox*>("cboUserGroup");
    // No group is selected at the start, and the county stays disabled until one is chosen.
    ASSERT_EQ(groups->count(), 2);
    EXPECT_EQ(groups->itemText(0), "School District");
    EXPECT_EQ(groups->currentIndex(), -1);
    auto* county = w.findChild<DataCombo*>("cboCounty");
    EXPECT_FALSE(county->isEnabled());

    // Saving the untouched window must fail on the first check, and the message is read from the
    // recorded prompts.
    w.cmdSave_Click();
    EXPECT_EQ(program.prompts().lastMessage(), "Contact Name cannot be blank");
    w.findChild<QLineEdit*>("txtContact")->setText("Nell Ortiz");
    groups->setCurrentIndex(0);
    EXPECT_TRUE(county->isEnabled());
    county->setText("Marrow County");
    // Setting the text alone is not taken as a choice here, so the click handler is called
    // directly; the district list is checked right after it.
    w.cboCounty_Click();
    auto* district = w.findChild<DataCombo*>("cboSDistId");
    ASSERT_EQ(district->count(), 1);
    district->setText("Fennick Elementary");
    w.cboSDistId_Click();
    // Only digits are entered; the box's mask supplies the rest, and the number is stored as (555)
    // 123-4567.
    w.findChild<QLineEdit*>("txtPhone")->setText("5551234567");
    w.cmdSave_Click();
    EXPECT_EQ(contactCount("Nell Ortiz"), 1);
    EXPECT_EQ(program.db().scalar("SELECT PHONE FROM CONTACTS WHERE CONTACT = 'Nell Ortiz'").toString(), "(555) 123-4567");

    frmLogon* logon = nullptr;
    // The save does not hand back the logon window, so it is searched for among the visible
    // top-level windows.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmLogon" && top->isVisible())
            logon = qobject_cast<frmLogon*>(top);
    ASSERT_NE(logon, nullptr);
    EXPECT_EQ(logon->findChild<DataCombo*>("dcmUser")->text(), "Nell Ortiz");
}

TEST_F(ContactWindowTest, EditWindowShowsTheUsersRowReadOnlyLea)
{
    gGlobal().logonUserid = userId;
    gGlobal().LogonUserGroup = 3;
    gGlobal().CountyName = "Marrow County";
    gGlobal().DistrictName = "Fennick Elementary";
    // Set to a text that must not appear: the user belongs to a district, so Combo3 is expected to
    // stay empty.
    gGlobal().SchoolName = "Not Shown";
    programTexts().ContactWindowMode = "Edit";
    frmNewUser w;
    w.load();
    EXPECT_EQ(w.windowTitle(), "User Information");
    EXPECT_EQ(w.findChild<QLineEdit*>("txtContact")->text(), "Maren Oakes");
    EXPECT_EQ(w.findChild<QComboBox*>("cboUserGroup")->currentText(), "School District");
    EXPECT_FALSE(w.findChild<QComboBox*>("cboUserGroup")->isEnabled());
    EXPECT_EQ(w.findChild<QComboBox*>("Combo1")->currentText(), "Marrow County");
    EXPECT_EQ(w.findChild<QComboBox*>("Combo3")->currentText(), "");
    // Loading also copies the row's address into the global state.
    EXPECT_EQ(gGlobal().UserEMail, "mo@x.example");
    EXPECT_EQ(frmNewUser::maskedText(w.findChild<QLineEdit*>("txtPhone")), "(555) 410-3301");
    // An empty masked box must give an empty text, not the bare punctuation of its mask.
    EXPECT_EQ(frmNewUser::maskedText(w.findChild<QLineEdit*>("txtFax")), "");
    // The address shows from its start, however long it is.
    EXPECT_EQ(w.findChild<QLineEdit*>("txtEmail")->cursorPosition(), 0);
}

TEST_F(ContactWindowTest, ImportContactIsReadOnly)
{
    programTexts().ContactWindowMode = "ImportContact";
    frmNewUser w;
    // In this mode the contact comes from the setters, not from the database, so they are called
    // before load.
    w.setContactName("Imported Person");
    w.setUserGroup("9");
    w.setCounty("Marrow County");
    w.setEmail("imported.person@marrow-county.example");
    w.load();
    EXPECT_EQ(w.windowTitle(), "Contact Information");
    // The group passed in does not fill the list, which stays without entries.
    EXPECT_EQ(w.findChild<QComboBox*>("cboUserGroup")->count(), 0);
    EXPECT_FALSE(w.findChild<QWidget*>("Frame1")->isEnabled());
    // The window is never shown in this test, so isVisible would be false for both buttons;
    // isHidden tells which one was explicitly hidden.
    EXPECT_TRUE(w.findChild<QWidget*>("cmdSave")->isHidden());
    EXPECT_FALSE(w.findChild<QWidget*>("cmdOK")->isHidden());
    EXPECT_EQ(w.findChild<QComboBox*>("Combo1")->currentText(), "Marrow County");
    EXPECT_EQ(w.findChild<QLineEdit*>("txtEmail")->text(), "imported.person@marrow-county.example");
    EXPECT_EQ(w.findChild<QLineEdit*>("txtEmail")->cursorPosition(), 0);
}

TEST_F(ContactWindowTest, ContactNameBoxTakesNameKeysAndLetsTheUserLeave)
{
    gGlobal().logonUserid = userId;
    gGlobal().LogonUserGroup = 3;
    programTexts().ContactWindowMode = "Edit";
    frmNewUser w;
    w.load();
    // The window has to be shown, or the final check that Esc closes it would pass without proving
    // anything.
    w.show();
    auto* name = w.findChild<QLineEdit*>("txtContact");
    name->setFocus();
    // Puts the cursor behind the name without selecting it, so typed characters are appended and
    // do not replace it.
    name->end(false);
    // Underscore and hyphen are dropped, while x, the blank and 2 arrive. Typing is stricter than
    // validation here, since the rules accept an underscore.
    press(name, Qt::Key_Underscore, "_");
    press(name, Qt::Key_Minus, "-");
    press(name, Qt::Key_X, "x");
    press(name, Qt::Key_Space, " ");
    press(name, Qt::Key_2, "2");
    EXPECT_EQ(name->text(), "Maren Oakesx 2") << "letters, digits and the blank only";
    // Backspace carries a control character as its text, so a filter on that text alone would
    // swallow it. It must still delete the 2.
    press(name, Qt::Key_Backspace, "\b");
    EXPECT_EQ(name->text(), "Maren Oakesx ");

    // Tab also carries a text that is no name character, and it must move the focus instead of
    // being refused like one.
    press(name, Qt::Key_Tab, "\t");
    EXPECT_NE(w.focusWidget(), name) << "Tab leaves the box";
    name->setFocus();
    press(name, Qt::Key_Backtab, "\t", Qt::ShiftModifier);
    EXPECT_NE(w.focusWidget(), name) << "Shift+Tab leaves the box";

    name->setFocus();
    // Esc is sent to the name box, not the dialog, so the box has to let it through for Cancel to
    // happen.
    press(name, Qt::Key_Escape, "\x1b");
    EXPECT_FALSE(w.isVisible()) << "Esc presses Cancel";
    EXPECT_EQ(w.result(), QDialog::Rejected);
    EXPECT_EQ(contactCount("Maren Oakes"), 1) << "Cancel writes nothing";
}

TEST(ContactsTable, TextsLongerThanTheirColumnsAreRefusedByName)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    ContactsTable contacts(program.db());
    Contact fits;
    // Each text has exactly its column's size: 100 for name and address, 30 for phone and fax.
    // This shows that the limit itself is allowed.
    fits.CONTACT = QString(100, 'n');
    fits.USER_GROUP = 3;
    fits.PHONE = QString(30, '5');
    fits.FAX = QString(30, '6');
    fits.EMAIL = QString(100, 'e');
    const int id = contacts.insert(fits);
    EXPECT_EQ(contacts.byId(id)->EMAIL, fits.EMAIL);

    // The member pointer lets one loop lengthen a different field each time, to one character over
    // its limit.
    struct Case { const char* column; QString Contact::*field; int size; };
    const Case cases[] = {{"CONTACT", &Contact::CONTACT, 101},
                          {"PHONE", &Contact::PHONE, 31},
                          {"FAX", &Contact::FAX, 31},
                          {"EMAIL", &Contact::EMAIL, 101}};
    for (const Case& c : cases) {
        Contact tooLong = fits;
        // Another name than the stored contact's, so a refusal cannot come from a name already
        // present. The CONTACT case overwrites it with its own long text.
        tooLong.CONTACT = "Other Person";
        tooLong.*c.field = QString(c.size, 'x');
        try {
            contacts.insert(tooLong);
            // Reached only when the insert did not throw, which is the failure this test looks
            // for.
            ADD_FAILURE() << c.column << " stored beyond its size";
        } catch (const DbError& e) {
            // The message must name the column at fault, for example characters column PHONE.
            EXPECT_TRUE(e.message().contains(QStringLiteral("characters column %1").arg(c.column)))
                << e.message().toStdString();
        }
        // An update of the existing row must apply the same limits as an insert.
        EXPECT_THROW(contacts.updateUser(id, fits.CONTACT, tooLong.CONTACT, tooLong.PHONE, tooLong.FAX, tooLong.EMAIL),
                     DbError);
    }
    // After four refused inserts and four refused updates there is still one row, with its first
    // name unchanged.
    EXPECT_EQ(program.db().scalar("SELECT count(*) FROM CONTACTS").toInt(), 1);
    EXPECT_EQ(contacts.byId(id)->CONTACT, fits.CONTACT);
}
