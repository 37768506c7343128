/*
 * Checks how LEAs and programs are marked for the main window's actions and how the marks are read
 * back. Marks live in the SELECTED columns of the database: grid clicks and the cmdSelection
 * buttons write them, GetSelected() and GetSelectedProgram() turn them into lists, and
 * ValidateSelection() decides whether an action has enough to work on. Form_Load() comes before
 * these calls in each test, and the LEA in work must stay the same while marks are set or checked.
 */
#include "MainWindowFixture.h"

namespace {
// Reads the mark from the district's own row, the one with SCHOOL_ID 0, as "Yes" or "No".
QString selected(Database& db, int district)
{
    return db.scalar("SELECT SELECTED FROM TKM_LEAS WHERE FISCAL_YEAR = 2003 AND SCHOOL_DISTRICT_ID = ?"
                     " AND SCHOOL_ID = 0",
                     {district})
        .toString();
}

TEST_F(MainWindowFixture, FirstColumnClickTogglesTheRowPressed)
{
    logon(2, 10413);
    gGlobal().UserGroup = 3;
    model.Form_Load();
    // MouseDown records the row (from 0) and column, and Click then acts on what was recorded, so
    // the two calls belong together in this order. Row 1 is district 200.
    model.selection.dgLEA_MouseDown(1, 0);
    model.selection.dgLEA_Click();
    EXPECT_EQ(selected(program.db(), 200), "Yes");
    EXPECT_EQ(selected(program.db(), 100), "No");
    model.selection.dgLEA_MouseDown(-1, 0); // a press outside the rows keeps the row
    model.selection.dgLEA_Click();
    EXPECT_EQ(selected(program.db(), 200), "No");
}

TEST_F(MainWindowFixture, OtherColumnsChangeNothingAndTheRowSelectorActivates)
{
    logon(3, 100);
    model.Form_Load();
    EXPECT_FALSE(model.controls.formsGridEnabled);
    model.selection.dgLEA_MouseDown(0, 3);
    model.selection.dgLEA_Click();
    EXPECT_EQ(selected(program.db(), 100), "No");
    EXPECT_FALSE(model.controls.formsGridEnabled);
    // Column -1 is the row selector: clicking there puts the LEA in work, which opens the forms
    // grid.
    model.selection.dgLEA_MouseDown(0, -1);
    model.selection.dgLEA_Click();
    EXPECT_TRUE(model.controls.formsGridEnabled);
    EXPECT_TRUE(model.controls.selectionEnabled[0]);
    // Saved positions count from 1, so grid row 0 becomes 1.
    EXPECT_EQ(model.leas.SavedLEAPosition, 1);
    EXPECT_TRUE(model.controls.waitText.isEmpty());
}

TEST_F(MainWindowFixture, SelectAllMarksTheListedRowsOnlyAndKeepsTheLeaInWork)
{
    logon(2, 10413);
    gGlobal().UserGroup = 3;
    model.Form_Load();
    model.leas.moveLEA(1);
    model.selection.cmdSelection_Click(2);
    EXPECT_EQ(selected(program.db(), 100), "Yes");
    EXPECT_EQ(selected(program.db(), 200), "Yes");
    EXPECT_EQ(selected(program.db(), 10413), "No");
    // Marking the rows must not leave the grid on another LEA: moveLEA(1) chose the second row,
    // and position 2 with district 200 has to survive.
    EXPECT_EQ(model.leas.rsDist->AbsolutePosition(), 2);
    EXPECT_EQ(gGlobal().DistrictID, 200);
    EXPECT_FALSE(model.leas.mblnLEABathMode);

    const auto leas = model.selection.GetSelected();
    ASSERT_EQ(leas.size(), 2u);
    EXPECT_EQ(leas[0][0], "100");
    // The stored school number 0 comes back padded to seven digits.
    EXPECT_EQ(leas[0][1], "0000000");
    EXPECT_EQ(leas[1][2], "Birch Unified");
    EXPECT_EQ(model.selection.mintLEACount, 2);
    EXPECT_FALSE(model.leas.mblnLEABathMode);

    model.selection.cmdSelection_Click(3);
    EXPECT_EQ(selected(program.db(), 200), "No");
}

TEST_F(MainWindowFixture, WithoutSelectionTheReadersGiveTheFallbacks)
{
    logon(4, 100, 5001);
    model.Form_Load();
    const auto leas = model.selection.GetSelected();
    ASSERT_EQ(leas.size(), 1u);
    EXPECT_EQ(leas[0], (QStringList{"100", "5001", "", "", "41"}));
    const auto programs = model.selection.GetSelectedProgram();
    EXPECT_EQ(programs.size(), 1u);
    // Without a marked program the list still holds one entry, so callers have to go by
    // mintProgramCount and not by the list's size.
    EXPECT_EQ(model.selection.mintProgramCount, 0);
}

TEST_F(MainWindowFixture, SelectedProgramsAreReadInListOrder)
{
    logon(3, 100);
    model.Form_Load();
    model.selection.cmdSelection_Click(0);
    EXPECT_EQ(dbText("SELECT SELECTED FROM VKW_DARV_FORMS WHERE FORM_NO = 1"), "Yes");
    EXPECT_EQ(dbText("SELECT SELECTED FROM VKW_DARV_FORMS WHERE FORM_NO = 2"), "No");
    const auto programs = model.selection.GetSelectedProgram();
    ASSERT_EQ(model.selection.mintProgramCount, 2);
    EXPECT_EQ(programs[0], (QStringList{"Prior Year Attendance", "27", "ATT_PY", "No", "1"}));
}

// One row of the validation table. The name becomes part of the test's name, so it may hold
// letters and digits only; an empty markedItem checks no menu item, and an empty message means
// that no prompt is expected.
struct ValidationCase {
    const char* name;
    bool leaSelected, programSelected, checkLEAs, checkPrograms;
    const char* markedItem;
    bool result;
    const char* message;
};

class ValidationTest : public MainWindowFixture, public ::testing::WithParamInterface<ValidationCase> {};

TEST_P(ValidationTest, TellsWhatIsMissing)
{
    const ValidationCase& c = GetParam();
    logon(3, 100);
    model.Form_Load();
    if (c.leaSelected)
        model.selection.cmdSelection_Click(2);
    if (c.programSelected)
        model.selection.cmdSelection_Click(0);
    if (*c.markedItem)
        model.menu.check(c.markedItem);
    // Taken before the call to prove that validating leaves the LEA grid on its row.
    const int position = model.leas.rsDist->AbsolutePosition();
    EXPECT_EQ(model.selection.ValidateSelection(c.checkLEAs, c.checkPrograms), c.result);
    EXPECT_EQ(program.prompts().lastMessage(), QString::fromLatin1(c.message));
    EXPECT_EQ(model.leas.rsDist->AbsolutePosition(), position);
}

// The checked menu item changes the outcome. With nothing marked, mnuNew_BlankReports asks for
// programs but mnunew_BlankCert asks for LEAs, and the latter accepts programs alone even though
// checkLEAs is true.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidationTest,
    ::testing::Values(
        ValidationCase{"BlankWithProgramOnly", false, true, true, true, "mnunew_BlankCert", true, ""},
        ValidationCase{"BlankReportsWithNothing", false, false, true, true, "mnuNew_BlankReports", false,
                       "Select one or more program(s) and try again"},
        ValidationCase{"BlankCertWithNothing", false, false, true, true, "mnunew_BlankCert", false,
                       "Select one or more LEA(s) and try again"},
        ValidationCase{"AsciiWithoutProgram", true, false, true, true, "mnuNew_ExportASCII", false,
                       "Select a program and try again"},
        ValidationCase{"CertificationWithoutProgram", true, false, true, true, "", false,
                       "Select one or more program(s) and try again"},
        ValidationCase{"SummaryLooksAtProgramsOnly", false, true, false, true, "", true, ""},
        ValidationCase{"Both", true, true, true, true, "", true, ""}),
    [](const ::testing::TestParamInfo<ValidationCase>& info) { return std::string(info.param.name); });
}
