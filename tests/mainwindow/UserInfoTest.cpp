/*
 * Checks the two menu handlers for user and contact information: when they open a window, what
 * they hand it and which prompt appears when they refuse. Lambdas replace both windows and write
 * down the shared ContactWindowMode as it is at the moment of opening, so a mode set too late
 * would be noticed. The contact depends on the highlighted LEA, so tests move the LEA list before
 * calling the handler.
 */
#include "MainWindowFixture.h"

#include "app/ProgramTexts.h"
#include "mainwindow/UserInfoHandlers.h"

namespace {
class UserInfoTest : public MainWindowFixture {
protected:
    UserInfoTest()
    {
        // District 200 has a contact in period 1, the period in work; district 100 has one only in
        // period 2. That gives one LEA with a contact to show and one without, although the table
        // holds a row for both.
        program.db().execute("INSERT INTO ImportContactInfo (county_id, school_district_id, school_id, FISCAL_YEAR,"
                             " PERIOD_ID, SCHOOL_DISTRICT_NAME, SCHOOL_NAME, CONTACT, PHONE, FAX, EMAIL) VALUES"
                             " (41, 200, 0, 2003, 1, 'Birch Unified', NULL, 'Robin Vale', '(555) 010-2000',"
                             " '(555) 010-2001', 'rvale@birch.example'),"
                             " (41, 100, 0, 2003, 2, 'Alder Elementary', NULL, 'Only In P-2', NULL, NULL, NULL)");
        logon(2, 10413);
        gGlobal().UserGroup = 3;
        model.Form_Load();
        auto& s = mainWindowServices();
        s.editUser = [this] { windows << "edit:" + programTexts().ContactWindowMode; };
        s.showContact = [this](const ContactValues& c) {
            windows << "contact:" + programTexts().ContactWindowMode;
            shown = c;
        };
    }
    UserInfoHandlers handlers{model};
    QStringList windows;
    ContactValues shown;
};

TEST_F(UserInfoTest, UserInformationEditsTheOwnRecordInTheLogonCountyOnly)
{
    handlers.mnuTools_UserInfo_Click();
    EXPECT_EQ(windows, QStringList{"edit:Edit"});
    gGlobal().CountyID = 36;
    handlers.mnuTools_UserInfo_Click();
    // Still the single window of the first call, so the foreign county opened none.
    EXPECT_EQ(windows.size(), 1);
    EXPECT_EQ(program.prompts().lastMessage(), "Keep your Highlighted County to Logon County and try again.");
    EXPECT_EQ(program.prompts().shown().back().icon, Prompter::Icon::Critical);
}

TEST_F(UserInfoTest, ContactInformationShowsTheImportedContactOfTheHighlightedLea)
{
    model.leas.moveLEA(1);
    handlers.mnuTools_ContactInfo_Click();
    EXPECT_EQ(windows, QStringList{"contact:ImportContact"});
    // Name, district, phone, fax and email match the imported row; the group matches the 3 set in
    // the fixture. The NULL school name arrives as an empty string.
    EXPECT_EQ(shown.ContactName, "Robin Vale");
    EXPECT_EQ(shown.UserGroup, "3");
    EXPECT_EQ(shown.County, "Marrow");
    EXPECT_EQ(shown.SDist, "Birch Unified");
    EXPECT_EQ(shown.School, "");
    EXPECT_EQ(shown.Phone, "(555) 010-2000");
    EXPECT_EQ(shown.Fax, "(555) 010-2001");
    EXPECT_EQ(shown.Email, "rvale@birch.example");
    EXPECT_TRUE(program.prompts().shown().empty());
    // The mode stays until the next opener sets its own.
    EXPECT_EQ(programTexts().ContactWindowMode, "ImportContact");
    handlers.mnuTools_UserInfo_Click();
    EXPECT_EQ(windows.back(), "edit:Edit");
}

TEST_F(UserInfoTest, ContactOfAnotherPeriodOnlyIsNotAvailable)
{
    // Row 0 is district 100, whose only contact belongs to period 2; it must not be offered as a
    // substitute.
    model.leas.moveLEA(0);
    handlers.mnuTools_ContactInfo_Click();
    EXPECT_TRUE(windows.isEmpty());
    EXPECT_EQ(program.prompts().messages(), QStringList{"Contact Information is not available for the selected LEA."});
    EXPECT_EQ(program.prompts().shown().back().icon, Prompter::Icon::Information);
}

TEST_F(UserInfoTest, ContactInformationRefusesAnotherCountyAndIsSilentWithoutARow)
{
    model.leas.moveLEA(1);
    // The LEA has a contact, so the refusal can only come from the county.
    gGlobal().CountyID = 36;
    handlers.mnuTools_ContactInfo_Click();
    EXPECT_TRUE(windows.isEmpty());
    EXPECT_EQ(program.prompts().messages(), QStringList{"Keep your Highlighted County to Logon County and try again."});

    program.prompts().clear();
    // Stepping past the last row leaves no current LEA. The test does not set the county back, so
    // the silence also means that no county message comes first when there is no row.
    model.leas.rsDist->MoveLast();
    model.leas.rsDist->MoveNext();
    handlers.mnuTools_ContactInfo_Click();
    EXPECT_TRUE(windows.isEmpty());
    EXPECT_TRUE(program.prompts().shown().empty());
}
}
