#include "LeaRows.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "framework/EntryScreenRegistry.h"
#include "framework/FormDispatcher.h"
#include "framework/FrameworkHooks.h"
#include "support/TestProgram.h"

#include <QDialog>
#include <QMap>
#include <gtest/gtest.h>

namespace {

// An entry screen that notes what it was opened with and closes at once.
class NotedScreen : public QDialog {
public:
    explicit NotedScreen(QStringList& opened) : opened_(opened) {}
    int exec() override
    {
        // Read at the moment of opening, so an entry also proves that the dispatcher had set
        // formname before it ran the screen.
        opened_ << gGlobal().formname;
        return Accepted;
    }

private:
    // Borrowed from the fixture, so the notes remain readable after the screen itself is
    // destroyed.
    QStringList& opened_;
};

class FormDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // closingPauseMs() hands out a reference to the setting; 0 keeps the tests from waiting
        // after a screen closes.
        FormDispatcher::closingPauseMs() = 0;
        EntryScreenRegistry::clear();
        // Names left out here, such as SESNF or SMALL SCHOOL FUNDING MODEL, let the tests tell a
        // missing screen from a refused form.
        for (const char* name : {"ATT_SD", "GATE", "BRL_SD_CSP_NEW", "ATT_CS_BG_U", "ROCPSCHOOL", "ATT_SD_BS"})
            EntryScreenRegistry::add(name, [this] { return std::make_unique<NotedScreen>(opened); });
        auto& h = frameworkHooks();
        // These lambdas capture the fixture, so TearDown must replace them before it is destroyed;
        // otherwise the global hooks would hold a dangling pointer.
        h.setMainEnabled = [this](bool on) { mainEnabled = on; };
        h.leaCell = [this](const QString& c) { return cells.value(c); };
        h.refreshTopAndBottomGrid = [this](bool) { ++refreshes; };
        cells = {{"district_name", "Fennick Elementary"}, {"school_name", "Fennick Charter"}, {"district_id", "68841"},
                 {"SELPA_AU_REGION", "4101"}, {"SELPA_ID", "4101"}};

        // School 0 marks the district's own row and 501 a charter school within it. The null
        // LOWEST_GRADE is deliberate: OpensTheFormsScreenWithItsValues expects it to be read as 0.
        insertLea(tp.db(), 41, 68841, 0, 3, {{"LOWEST_GRADE", QVariant()}, {"HIGHEST_GRADE", 8},
                                              {"ROCP", 41771}, {"ROCP_TYPE", 2}, {"ROCP_SMALL", 1}});
        insertLea(tp.db(), 41, 68841, 501, 4, {{"CHARTER_ID", "Y"}, {"CHARTER_TYPE", 2},
                                                {"CS_BA_CHARTER_FILL_BY_DIST", 0}, {"CharterFundingType", "L"}});
        clsGlobalParam& g = gGlobal();
        g = clsGlobalParam();
        g.ReportYear = 2003;
        g.ReportPeriod = 2;
        g.CountyID = 41;
        g.DistrictID = 68841;
        g.UserGroup = 3;
        g.LogonUserGroup = 3;
        g.DistrictType = "ELEM";
    }
    void TearDown() override
    {
        EntryScreenRegistry::clear();
        frameworkHooks() = FrameworkHooks();
    }
    // A forms-grid row of the form, with its status columns.
    Recordset formRow(const QString& name, const QVariant& certificate = "0000001A", const QVariant& count = 3)
    {
        // The values bind in the order of the question marks: name twice, then NUM_RECORD, then
        // CERTIFICATE_NUMBER. So count goes before certificate here, the reverse of the parameter
        // list.
        return clsDataAccess::read(tp.db(),
                                   "select ? as FORM_NAME, 'Title' as FORM_TITLE1, ? || ' screen' as FORM_DISPLAY_NAME,"
                                   " 7 as FORM_NO, ? as NUM_RECORD, 0 as NUM_ERROR, 1 as NUM_WARNING,"
                                   " ? as CERTIFICATE_NUMBER, null as LAST_MODIFIED_DATE, null as LAST_EDIT_CHECK_DATE",
                                   {name, name, count, certificate});
    }
    void dispatch(const QString& name, const QVariant& certificate = "0000001A", const QVariant& count = 3)
    {
        Recordset rs = formRow(name, certificate, count);
        // The dispatcher works on the current row, so the recordset is positioned before it is
        // handed over.
        rs.MoveFirst();
        FormDispatcher::dispatch(rs);
    }
    TestProgram tp{TestProgram::Data::SchemaOnly};
    QStringList opened;
    QMap<QString, QString> cells;
    bool mainEnabled = true;
    int refreshes = 0;
};

} // namespace

TEST_F(FormDispatcherTest, OpensTheFormsScreenWithItsValues)
{
    // The screen is registered as ATT_SD, so the lookup must ignore case, while formname keeps the
    // row's own spelling.
    dispatch("att_sd", "FFFFFFFF");
    EXPECT_EQ(opened, QStringList{"att_sd"});
    const clsGlobalParam& g = gGlobal();
    EXPECT_EQ(g.FormNo, 7);
    EXPECT_EQ(g.NumRecord, 3);
    EXPECT_EQ(g.NumWarning, 1);
    // The certificate is hexadecimal text read as a signed 32-bit number: FFFFFFFF has all bits
    // set and becomes -1.
    EXPECT_EQ(g.CertKey, -1);
    EXPECT_EQ(g.GradeEditLow, 0);  // a null lowest grade counts as 0
    EXPECT_EQ(g.GradeEditHigh, 8);
    EXPECT_EQ(g.RocpId, 41771);
    EXPECT_TRUE(g.SmallRocp);
    EXPECT_TRUE(mainEnabled);
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(tp.prompts().shown().empty());
}

TEST_F(FormDispatcherTest, NullCountsBecomeZero)
{
    // A leftover count of 9 shows that a null NUM_RECORD overwrites the old value instead of
    // leaving it in place.
    gGlobal().NumRecord = 9;
    dispatch("GATE", QVariant(), QVariant());
    EXPECT_EQ(gGlobal().NumRecord, 0);
    EXPECT_EQ(gGlobal().CertKey, 0);
}

TEST_F(FormDispatcherTest, RefusalsAndUnknownForms)
{
    struct Case { const char* form; const char* message; } cases[] = {
        {"SMALL SCHOOL FUNDING MODEL", nullptr},                       // applies, but no screen registered
        {"NO_SUCH_FORM", "NO_SUCH_FORM screen currently under process!"},
        {"ATT_SD_SUPP", "This entry screen is not applicable for Fennick Elementary"},
        {"BRL_SD_NSHS_ADA", "This entry screen is not applicable for Fennick Elementary"}, // an ELEM district
        {"SESNF", nullptr},
    };
    for (const auto& c : cases) {
        // Prompts and refreshes start anew for each form, so after the loop both describe the last
        // case, SESNF, alone. Moving another form to the end would change what the later checks
        // mean.
        tp.prompts().clear();
        refreshes = 0;
        dispatch(c.form);
        EXPECT_TRUE(mainEnabled) << c.form;
        if (c.message) {
            EXPECT_EQ(tp.prompts().lastMessage(), c.message) << c.form;
        }
    }
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(tp.prompts().shown().size(), 0u); // SESNF applies and has no window
    EXPECT_EQ(refreshes, 1);

    tp.prompts().clear();
    dispatch("SMALL SCHOOL FUNDING MODEL");
    EXPECT_EQ(tp.prompts().lastMessage(), "SMALL SCHOOL FUNDING MODEL screen currently under process!");

    // The district is changed in the grid cell while gGlobal().DistrictID stays 68841, so this
    // refusal follows from the cell.
    cells["district_id"] = "10413";
    dispatch("SESNF");
    EXPECT_EQ(tp.prompts().lastMessage(), "This entry screen is not applicable for Fennick Elementary");
}

TEST_F(FormDispatcherTest, ClassSizeAndRocpRules)
{
    // The screen is registered, so an empty list afterwards means the form was refused for a
    // district whose lowest grade is 9.
    tp.db().execute("update tkm_leas set LOWEST_GRADE = 9 where school_id = 0");
    dispatch("BRL_SD_CSP_NEW");
    EXPECT_TRUE(opened.isEmpty());

    // With the fixture's ROCP_TYPE 2 and ROCP_SMALL 1, groups 3 and 2 get the screen and 4, 5 and
    // 7 do not.
    struct Case { int group; bool opens; } cases[] = {{3, true}, {2, true}, {4, false}, {5, false}, {7, false}};
    for (const auto& c : cases) {
        opened.clear();
        gGlobal().UserGroup = c.group;
        gGlobal().SchoolName = "Fennick Charter";
        dispatch("ROCPSCHOOL");
        EXPECT_EQ(!opened.isEmpty(), c.opens) << c.group;
    }
}

TEST_F(FormDispatcherTest, CharterFormsForACharterSchool)
{
    clsGlobalParam& g = gGlobal();
    g.UserGroup = 4;
    g.SchoolId = 501;
    g.DistrictType = "ELEMENTARY";
    g.SchoolName = "";
    // A user of group 4 with a school id but no school name is stopped at the click, before any
    // dispatch.
    EXPECT_FALSE(FormDispatcher::clickAllowed());
    EXPECT_EQ(tp.prompts().lastMessage(), "Please re-select the LEA.");
    g.SchoolName = "Fennick Charter";
    EXPECT_TRUE(FormDispatcher::clickAllowed());
    dispatch("ATT_CS_BG_U");
    EXPECT_EQ(opened, QStringList{"ATT_CS_BG_U"});
    dispatch("SCICS");
    // For group 4 the refusal names the school, where the same message for group 3 names the
    // district.
    EXPECT_EQ(tp.prompts().lastMessage(), "This entry screen is not applicable for Fennick Charter");
}

TEST_F(FormDispatcherTest, DistrictFieldsOfAPreviousDispatchAreReset)
{
    dispatch("GATE");
    EXPECT_EQ(gGlobal().RocpId, 41771);
    // With no row to read, the ROCP values of the first dispatch must fall back to 0 and false, or
    // one district's data would show up under another.
    gGlobal().DistrictID = 99999; // no district row
    dispatch("GATE");
    EXPECT_EQ(gGlobal().RocpId, 0);
    EXPECT_FALSE(gGlobal().SmallRocp);
}

TEST_F(FormDispatcherTest, SelectionToggle)
{
    insertRow(tp.db(), "VKW_DARV_FORMS", {{"FORM_NO", 21}, {"FORM_NAME", "ATT_SD"}, {"SELECTED", "No"}});
    insertRow(tp.db(), "VKW_DARV_FORMS", {{"FORM_NO", 22}, {"FORM_NAME", "ATT_SD_BS"}, {"SELECTED", QVariant()}});
    Recordset rs = clsDataAccess::read(tp.db(), "select * from VKW_DARV_FORMS order by FORM_NO");
    rs.MoveFirst();
    FormDispatcher::toggleSelection(rs);
    EXPECT_EQ(tp.db().scalar("select SELECTED from VKW_DARV_FORMS where FORM_NO = 21").toString(), "Yes");
    // The recordset is not read again in between, so the second call must already see the Yes that
    // the first one wrote.
    FormDispatcher::toggleSelection(rs);
    EXPECT_EQ(tp.db().scalar("select SELECTED from VKW_DARV_FORMS where FORM_NO = 21").toString(), "No");
    rs.MoveNext();
    FormDispatcher::toggleSelection(rs);
    // A null SELECTED is neither Yes nor No and stays null; an invalid QVariant is how that null
    // is read back.
    EXPECT_FALSE(tp.db().scalar("select SELECTED from VKW_DARV_FORMS where FORM_NO = 22").isValid());
}

TEST_F(FormDispatcherTest, TheSmallHighSchoolRocpScreenByGroupSmallFlagAndRocpType)
{
    struct Case {
        int group;
        int small;
        QVariant type;
        bool opens;
    } cases[] = {
        {3, 1, 2, true},  {3, 1, 3, true},  {3, 1, 1, false}, {3, 0, 2, false}, {3, 1, QVariant(), false},
        {2, 1, 1, true},  {2, 1, 2, true},  {2, 1, 3, false}, {2, 0, 1, false}, {2, 1, QVariant(), true},
        {4, 1, 2, false}, {5, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("group %1 small %2 type %3").arg(c.group).arg(c.small).arg(c.type.toString())
                         .toStdString());
        tp.db().execute("update tkm_leas set ROCP_SMALL = ?, ROCP_TYPE = ? where school_id = 0",
                        {c.small, c.type});
        opened.clear();
        tp.prompts().clear();
        gGlobal().UserGroup = c.group;
        dispatch("ROCPSCHOOL");
        EXPECT_EQ(!opened.isEmpty(), c.opens);
        // The refusal names the LEA in work (the school for a school's user).
        const QStringList told = tp.prompts().messages();
        EXPECT_EQ(told.size(), c.opens ? 0 : 1);
        if (!c.opens && !told.isEmpty()) {
            // The compared text stops at Fennick, which the district's and the school's names
            // share, so one check serves all the groups.
            EXPECT_TRUE(told[0].startsWith("This entry screen is not applicable for Fennick ")) << told[0].toStdString();
        }
    }
}
