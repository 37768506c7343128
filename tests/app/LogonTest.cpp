/*
 * Drives the logon window against a small database and checks the global parameters it leaves
 * behind. The fixture fills the LEA and contact tables and hooks the opening of the main window;
 * logOnAs() then picks a name in the combo and runs the click handler. From there the chosen row
 * goes through LogonProcess into gGlobal(), which the tests read back. A window reads its contact
 * list when it is built, so data, texts and modes that should affect the list or selection must be
 * set before that.
 */
#include "app/AppHooks.h"
#include "app/DataCombo.h"
#include "app/LogonProcess.h"
#include "app/ProgramTexts.h"
#include "app/clsGlobalParam.h"
#include "app/frmLogon.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "support/TestProgram.h"

#include <QApplication>
#include <QLabel>
#include <gtest/gtest.h>

namespace {
class LogonTest : public ::testing::Test {
protected:
    LogonTest() : program(TestProgram::Data::SchemaOnly)
    {
        Database& db = program.db();
        // District 69005 has three rows that differ in SCHOOL_ID and LEA_TYPE: the district itself
        // (3), its SELPA (5) and a charter school (4). County 36 carries a different name in 2002
        // than in 2003, which makes its contact appear twice in the list.
        const char* leas[] = {
            "(2003, 41, 10413, 0, 'Marrow County', 'Marrow COE', NULL, 2, 'OPEN', NULL, NULL)",
            "(2003, 41, 68841, 0, 'Marrow County', 'Fennick Elementary', NULL, 3, 'OPEN', '4101', 36)",
            "(2003, 41, 69005, 0, 'Marrow County', 'Tamsin Valley Unified', NULL, 3, 'OPEN', '4101', 41)",
            "(2003, 41, 69005, 4101, 'Marrow County', 'Tamsin Valley SELPA', NULL, 5, 'OPEN', '4105', NULL)",
            "(2003, 41, 69005, 6110001, 'Marrow County', 'Tamsin Valley Unified', 'Tamsin Charter', 4, 'OPEN', '4101', 41)",
            "(2003, 41, 68940, 0, 'Marrow County', 'Old Mill Elementary', NULL, 3, 'CLOSED', '4101', 41)",
            "(2003, 36, 73742, 0, 'Quillon County', 'Orrin Lake Elementary', NULL, 3, 'OPEN', '3601', 36)",
            "(2002, 36, 73742, 0, 'Quillon Cnty', 'Orrin Lake Elementary', NULL, 3, 'OPEN', '3601', 36)",
        };
        for (const char* row : leas)
            db.execute(QString("INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
                               "SCHOOL_DISTRICT_NAME, SCHOOL_NAME, LEA_TYPE, STAT_TYPE, SELPA_AU_REGION, AU_COUNTY) VALUES ")
                       + row);
        // The contacts cover user groups 2 to 5 and 7, null and empty phone fields, a county
        // without LEA rows, a district number of 0 and a closed district.
        const char* contacts[] = {
            "('Zed Office', 2, 41, 10413, 0, '1', NULL, NULL)",
            "('maren Oakes', 3, 41, 68841, 0, '(555) 410-3301', '(555) 410-3399', 'mo@x.example')",
            "('Priya Lindqvist', 3, 41, 69005, 0, NULL, NULL, NULL)",
            "('Colette Amsel', 4, 41, 69005, 6110001, '(555) 410-7701', '', 'ca@x.example')",
            "('Lena Voss', 5, 41, 69005, 4101, '1', NULL, NULL)",
            "('Audrey Auditor', 7, 41, 10413, 0, '1', NULL, NULL)",
            "('Hollis Baird', 3, 36, 73742, 0, '1', NULL, NULL)",
            "('Nobody Known', 3, 99, 99999, 0, '1', NULL, NULL)",
            "('County Level', 3, 41, 0, 0, '1', NULL, NULL)",
            "('Closed Dist', 3, 41, 68940, 0, '1', NULL, NULL)",
        };
        for (const char* row : contacts)
            db.execute(QString("INSERT INTO CONTACTS (CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "PHONE, FAX, EMAIL) VALUES ")
                       + row);
        // The hooks are global and capture this fixture. They record calls instead of opening a
        // real window or asking a real component, and the destructor has to clear them.
        appHooks().openMainWindow = [this] { ++mainWindowOpened; };
        appHooks().componentStatus = [this](int year, int period) {
            componentCalls.emplace_back(year, period);
            return true;
        };
    }
    ~LogonTest() override
    {
        // Without this the global hooks would keep a pointer to a destroyed fixture and the next
        // logon elsewhere would call through it.
        appHooks().openMainWindow = nullptr;
        appHooks().componentStatus = nullptr;
    }

    // Logs on as the named contact through the window.
    void logOnAs(frmLogon& w, const QString& name)
    {
        // Setting the text selects the matching row regardless of case. A name that is not in the
        // list leaves nothing chosen, and the click then only asks for a username.
        w.findChild<DataCombo*>("dcmUser")->setText(name);
        w.cmdLogon_Click();
    }

    TestProgram program;
    int mainWindowOpened = 0;
    // Year and period of each componentStatus call, in call order.
    std::vector<std::pair<int, int>> componentCalls;
};

QStringList names(const Recordset& list)
{
    Recordset rs = list;
    QStringList out;
    rs.forEachRow([&](Recordset& r) { out << r.value("CONTACT").toString(); });
    return out;
}
}

TEST_F(LogonTest, ListHoldsGroupsThreeAndFourOrderedByNameOncePerCountyName)
{
    frmLogon w;
    // Hollis Baird appears twice because county 36 has two names. Groups 2, 5 and 7 are left out,
    // and so is Nobody Known, whose county 99 has no LEA row. The lower-case maren sorts between
    // Hollis and Priya, so the order ignores case.
    const QStringList expected = {"Closed Dist", "Colette Amsel", "County Level", "Hollis Baird", "Hollis Baird",
                                  "maren Oakes", "Priya Lindqvist"};
    EXPECT_EQ(names(w.contactList()), expected);
    auto* combo = w.findChild<DataCombo*>("dcmUser");
    EXPECT_EQ(combo->count(), expected.size());
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(w.findChild<QLabel*>("lblFiscalYear")->text(), "2003 - 04");
    EXPECT_EQ(w.findChild<QLabel*>("lblVersion")->text(), "Version 2003-3.18");
    EXPECT_EQ(w.findChild<QLabel*>("Label7")->text(), "Tallyroll");
    EXPECT_EQ(w.windowTitle(), "Logon");
}

TEST_F(LogonTest, NothingChosenAsksForAUsernameAndChangesNothing)
{
    frmLogon w;
    // A marker value: if the click wrote any identity before checking the choice, it would be
    // gone.
    gGlobal().Username = "before";
    w.cmdLogon_Click();
    EXPECT_EQ(program.prompts().messages(), QStringList{"Please select Username"});
    EXPECT_EQ(program.prompts().shown().back().title, "Tallyroll");
    EXPECT_EQ(program.prompts().shown().back().icon, Prompter::Icon::Information);
    EXPECT_EQ(gGlobal().Username, "before");
    EXPECT_EQ(mainWindowOpened, 0);
}

TEST_F(LogonTest, DistrictContactFillsIdentityAndDifferentSelpaLocation)
{
    frmLogon w;
    // Period 0 makes the logon set period 1 and call componentStatus once, here with (2003, 1). A
    // period already chosen is kept, as the next test shows with 2.
    gGlobal().ReportPeriod = 0;
    logOnAs(w, "MAREN OAKES");
    const clsGlobalParam& gp = gGlobal();
    EXPECT_EQ(mainWindowOpened, 1);
    EXPECT_EQ(gp.Username, "maren Oakes");
    EXPECT_EQ(gp.CountyName, "Marrow County");
    EXPECT_EQ(gp.CountyID, 41);
    EXPECT_EQ(gp.DistrictID, 68841);
    EXPECT_EQ(gp.UserGroup, 3);
    EXPECT_EQ(gp.LogonUserGroup, 3);
    EXPECT_EQ(gp.SchoolId, 0);
    EXPECT_EQ(gp.UserPhone, "(555) 410-3301");
    EXPECT_EQ(gp.UserFax, "(555) 410-3399");
    EXPECT_EQ(gp.lnglogonDistrict, 68841);
    // District 68841 has no SELPA row of its own, so the first flag stays off. Its AU_COUNTY is 36
    // while the contact's county is 41, and that difference turns the second flag on.
    EXPECT_FALSE(gp.bSelpaAu);
    EXPECT_TRUE(gp.bDifferentSelpaLocation);
    EXPECT_EQ(gp.AURegion, "4101");
    EXPECT_EQ(gp.DistrictName, "Fennick Elementary");
    EXPECT_EQ(gp.UserDistrictName, "Fennick Elementary");
    EXPECT_EQ(gp.LogonDistrictName, "Fennick Elementary");
    EXPECT_EQ(gp.LogonCountyName, "Marrow County");
    EXPECT_EQ(gp.EditContact, "maren Oakes");
    EXPECT_EQ(gp.ReportPeriod, 1);
    EXPECT_EQ(gp.PeriodText, "P-1");
    const std::vector<std::pair<int, int>> expected = {{2003, 1}};
    EXPECT_EQ(componentCalls, expected);
}

TEST_F(LogonTest, SelpaAndDistrictNameRules)
{
    struct Case {
        const char* contact;
        bool selpaAu;
        bool differentLocation;
        const char* region;
        const char* districtName;
    };
    // Priya's district 69005 has a SELPA row, so the flag is set and the region is that row's
    // 4105, not the district's 4101. Colette's charter row carries 4101, yet a group 4 contact
    // gets no region. District 0 yields the fixed name County Superintendent. The closed district
    // still supplies its region 4101 but no name.
    const Case cases[] = {
        {"Priya Lindqvist", true, false, "4105", "Tamsin Valley Unified"},
        {"Colette Amsel", false, false, "", "Tamsin Valley Unified"},
        {"County Level", false, false, "", "County Superintendent"},
        {"Closed Dist", false, false, "4101", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contact);
        // Leftovers of an earlier logon. The logon has to overwrite or clear these three, even
        // where the contact has no region, or one user's SELPA data would pass to the next.
        gGlobal().bSelpaAu = true;
        gGlobal().AURegion = "stale";
        gGlobal().AuCountyId = 5;
        gGlobal().ReportPeriod = 2;
        frmLogon w;
        logOnAs(w, c.contact);
        EXPECT_EQ(gGlobal().bSelpaAu, c.selpaAu);
        EXPECT_EQ(gGlobal().bDifferentSelpaLocation, c.differentLocation);
        EXPECT_EQ(gGlobal().AURegion, c.region);
        EXPECT_EQ(gGlobal().AuCountyId, 0);
        EXPECT_EQ(gGlobal().DistrictName, c.districtName);
        EXPECT_EQ(gGlobal().ReportPeriod, 2);
        EXPECT_EQ(gGlobal().PeriodText, "P-2");
    }
    // Period 2 was already set in each case, so the component was not asked.
    EXPECT_TRUE(componentCalls.empty());
    // Colette's logon in the second case set a school; the later contacts have SCHOOL_ID 0 and
    // must replace it.
    EXPECT_EQ(gGlobal().SchoolId, 0);
}

TEST_F(LogonTest, CharterContactGetsItsSchoolNameAndNullsBecomeEmpty)
{
    frmLogon first;
    logOnAs(first, "Colette Amsel");
    // The name comes from the LEA row with SCHOOL_ID 6110001, not from the district row that
    // shares number 69005.
    EXPECT_EQ(gGlobal().EditSchoolName, "Tamsin Charter");
    EXPECT_EQ(gGlobal().SchoolId, 6110001);
    EXPECT_EQ(gGlobal().UserPhone, "(555) 410-7701");
    frmLogon second;
    logOnAs(second, "Priya Lindqvist");
    // Priya's phone is null in the table. It must become an empty text, not leave Colette's number
    // from the first logon in place.
    EXPECT_EQ(gGlobal().UserPhone, "");
    EXPECT_EQ(gGlobal().UserEMail, "");
}

// The list holds a contact once per name of its county; the logon reads the
// rest of the contact but keeps the county name of the row chosen.
TEST_F(LogonTest, EachRowOfAContactListedTwiceLogsOnWithItsOwnCountyName)
{
    frmLogon w;
    auto* combo = w.findChild<DataCombo*>("dcmUser");
    Recordset list = w.contactList();
    QStringList counties;
    // The county names are gathered in list order, so counties[i] belongs to the i-th Hollis Baird
    // entry of the combo.
    list.forEachRow([&](Recordset& r) {
        if (r.value("CONTACT").toString() == "Hollis Baird")
            counties << r.value("COUNTY").toString();
    });
    ASSERT_EQ(counties.size(), 2);
    EXPECT_NE(counties[0], counties[1]);
    // findText gives the first of the two entries, and sorting by name puts the second right after
    // it. They are chosen by index because their text is the same.
    const int first = combo->findText("Hollis Baird");
    for (int i = 0; i < 2; ++i) {
        combo->setCurrentIndex(first + i);
        w.cmdLogon_Click();
        EXPECT_EQ(gGlobal().CountyName, counties[i]);
        EXPECT_EQ(gGlobal().Username, "Hollis Baird");
        EXPECT_EQ(gGlobal().UserGroup, 3);
    }
    EXPECT_EQ(mainWindowOpened, 2);
}

TEST_F(LogonTest, AContactRemovedSinceTheListWasReadIsToldAndNobodyLogsOn)
{
    frmLogon w;
    gGlobal().Username = "before";
    // The window already holds its list, so the name can still be chosen. The logon reads the
    // contact again, finds no row and must stop before it touches the parameters.
    program.db().execute("DELETE FROM CONTACTS WHERE CONTACT = 'Priya Lindqvist'");
    logOnAs(w, "Priya Lindqvist");
    EXPECT_EQ(mainWindowOpened, 0);
    EXPECT_EQ(gGlobal().Username, "before");
    ASSERT_EQ(program.prompts().messages().size(), 1);
    EXPECT_EQ(program.prompts().lastMessage(), "Logon failed because the database could not be read:\r\n"
                                               "The contact Priya Lindqvist is no longer in the database.");
}

TEST_F(LogonTest, DatabaseErrorStopsLogonAndLeavesTheParametersAlone)
{
    frmLogon w;
    gGlobal().Username = "before";
    // The rename comes after the window has read its list, so it is the logon's own reads that
    // fail. The table gets its name back before the checks run.
    program.db().execute("ALTER TABLE TKM_LEAS RENAME TO TKM_LEAS_GONE");
    logOnAs(w, "maren Oakes");
    program.db().execute("ALTER TABLE TKM_LEAS_GONE RENAME TO TKM_LEAS");
    EXPECT_EQ(mainWindowOpened, 0);
    EXPECT_EQ(gGlobal().Username, "before");
    ASSERT_EQ(program.prompts().messages().size(), 1);
    EXPECT_TRUE(program.prompts().lastMessage().startsWith("Logon failed because the database could not be read:"));
}

TEST_F(LogonTest, NewContactNameIsSelectedUnlessAModeIsOn)
{
    // The window takes this name while it is built, matches it regardless of case, and then clears
    // it so that a later window does not select it again.
    programTexts().NewContactName = "hollis baird";
    {
        frmLogon w;
        EXPECT_EQ(w.findChild<DataCombo*>("dcmUser")->text(), "Hollis Baird");
        EXPECT_TRUE(programTexts().NewContactName.isEmpty());
    }
    programTexts().NewContactName = "Hollis Baird";
    programTexts().ModeCaption = "Forecasting Mode 2004 - 05";
    // With a mode on, the waiting name is not selected, and the caption is added to the title
    // label after 33 spaces.
    gGlobal().ForecastingMode = true;
    {
        frmLogon w;
        EXPECT_EQ(w.findChild<DataCombo*>("dcmUser")->text(), "");
        EXPECT_EQ(w.findChild<QLabel*>("Label7")->text(), "Tallyroll" + QString(33, ' ') + "Forecasting Mode 2004 - 05");
    }
    // Once the mode is off, building a window clears the caption that was left over.
    gGlobal().ForecastingMode = false;
    {
        frmLogon w;
        EXPECT_TRUE(programTexts().ModeCaption.isEmpty());
    }
}

TEST_F(LogonTest, SelpaContactTakesTheRegionOfItsOwnSelpaRow)
{
    // SELPA contacts are not offered in the list; their logon fills the identity all the same.
    Database& db = program.db();
    // The added COUNTY column gives the row the shape of a list row, from which the logon takes
    // the county name.
    const Recordset contact = clsDataAccess::read(
        db, "SELECT C.*, 'Marrow County' AS COUNTY FROM CONTACTS C WHERE C.CONTACT = 'Lena Voss'");
    gGlobal().AURegion = "stale";
    LogonProcess(db).fill(gGlobal(), contact);
    EXPECT_EQ(gGlobal().LogonUserGroup, 5);
    EXPECT_EQ(gGlobal().AURegion, "4105"); // the SELPA row's, not the district's 4101
    // This flag marks a district contact whose district has a SELPA row; the SELPA contact itself
    // does not get it.
    EXPECT_FALSE(gGlobal().bSelpaAu);

    // With the type changed to 3, no SELPA row matches any more. The region must then be emptied,
    // not stay at the 4105 of the first fill.
    db.execute("UPDATE TKM_LEAS SET LEA_TYPE = 3 WHERE SCHOOL_ID = 4101");
    LogonProcess(db).fill(gGlobal(), contact);
    EXPECT_EQ(gGlobal().AURegion, "");
}
