/*
 * Tests the correction prompt and its flag, the deletion of form notes and two lookups, on
 * settings, rows or recordsets that each test builds for itself. The correction code works through
 * state that outlives a call: CheckPyCorrection fills it from the status row, and the prompt hook
 * can read it while it runs. A test that touches this state, the period setting or the hook
 * therefore has to bring it into a known condition itself. SQL fragments passed as names show that
 * names are matched as plain text.
 */
#include "LeaRows.h"

#include "app/Settings.h"
#include "data/clsDataAccess.h"
#include "framework/FormNotes.h"
#include "framework/FrameworkHooks.h"
#include "framework/FrameworkLookups.h"
#include "framework/PyCorrection.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {
// A null note is stored as SQL NULL, which is what callers get when they leave the argument out;
// an empty but non-null string would be stored as text.
void statusRow(Database& db, int period, int formNo, const char* corrected, int reason = 0, const QString& note = {})
{
    insertRow(db, "LEA_FORMS_STATUS", {{"FISCAL_YEAR", 2003}, {"PERIOD_ID", period}, {"COUNTY_ID", 41},
                                       {"SCHOOL_DISTRICT_ID", 68841}, {"SCHOOL_ID", 0}, {"FORM_NO", formNo},
                                       {"PY_FORMS_CORRECTED", corrected}, {"PY_REASON_CODE", reason},
                                       {"PY_CORRECTION_NOTE", note.isNull() ? QVariant() : QVariant(note)}});
}
// The query names neither school nor year, so it suits a test with a single LEA row for the
// district.
QString leaFlag(Database& db)
{
    return db.scalar("select PY_LEA_CORRECTED from TKM_LEAS where SCHOOL_DISTRICT_ID = 68841").toString();
}
}

TEST(PyCorrection, ModeFollowsThePeriodSetting)
{
    // The setting is matched as exact text: "PY_P2" turns the mode on, while its lower-case form,
    // a bare "3" and an empty text turn it off.
    struct Case { const char* setting; bool mode; } cases[] = {
        {"PY_ANNUAL", true}, {"PY_P2", true}, {"3", false}, {"", false}, {"py_p2", false},
    };
    for (const auto& c : cases) {
        periodSettingText() = c.setting;
        PyCorrection::SetPyMode();
        EXPECT_EQ(PyCorrection::state().gPyMode, c.mode) << c.setting;
    }
    periodSettingText().clear();
}

TEST(PyCorrection, CloseTimePromptCarriesTheStoredCorrection)
{
    TestProgram tp(TestProgram::Data::SchemaOnly);
    insertLea(tp.db(), 41, 68841, 0, 3);
    statusRow(tp.db(), 2, 21, "Yes", 2, "late count");
    statusRow(tp.db(), 2, 22, "No");
    statusRow(tp.db(), 3, 21, "No");
    int shown = 0;
    bool fromSave = false;
    // The hook holds references to locals of this test, so it has to be cleared before they go out
    // of scope. It samples gPyFromSave because the value is true while the prompt runs and false
    // again once the call returns.
    frameworkHooks().showCorrectionReason = [&] {
        ++shown;
        fromSave = PyCorrection::state().gPyFromSave;
    };
    auto& s = PyCorrection::state();
    s = {};

    // A first argument of 0 or a false eighth argument ends the check before the prompt, although
    // form 21 has a "Yes" row in this period.
    EXPECT_FALSE(PyCorrection::CheckPyCorrection(0, 2003, 2, 41, 68841, 0, 21, true, true, true));
    EXPECT_FALSE(PyCorrection::CheckPyCorrection(3, 2003, 2, 41, 68841, 0, 21, false, true, true));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(leaFlag(tp.db()), "No"); // not recomputed

    EXPECT_TRUE(PyCorrection::CheckPyCorrection(3, 2003, 2, 41, 68841, 0, 21, true, true, true));
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(fromSave);
    EXPECT_FALSE(s.gPyFromSave);
    EXPECT_EQ(s.gPyReasonCode, 2);
    EXPECT_EQ(s.gPyCorrectionNote, "late count");
    EXPECT_EQ(s.gPyFormNo, 21);
    EXPECT_EQ(leaFlag(tp.db()), "Yes");

    // Without this reset the code 2 left by form 21 would still be there, and the zeros expected
    // below would prove nothing about forms 22 and 99.
    s.gPyReasonCode = 0;
    s.gPyCorrectionNote.clear();
    EXPECT_TRUE(PyCorrection::CheckPyCorrection(3, 2003, 2, 41, 68841, 0, 22, true, true, true));
    EXPECT_EQ(s.gPyReasonCode, 0); // a row that says "No" leaves the state alone
    EXPECT_TRUE(PyCorrection::CheckPyCorrection(3, 2003, 2, 41, 68841, 0, 99, true, true, true)); // no row: not corrected
    EXPECT_EQ(s.gPyReasonCode, 0);

    // The flag follows the period it is recomputed in.
    PyCorrection::UpdateLeaCorrectedFlag(2003, 3, 41, 68841, 0);
    EXPECT_EQ(leaFlag(tp.db()), "No");
    // Period 2 has a "Yes" for form 21 beside the "No" of form 22, and one "Yes" is enough; period
    // 3 holds a single "No".
    PyCorrection::UpdateLeaCorrectedFlag(2003, 2, 41, 68841, 0);
    EXPECT_EQ(leaFlag(tp.db()), "Yes");
    frameworkHooks().showCorrectionReason = nullptr;
}

TEST(FormNotes, DeletionMatchesTheFormNameWithoutCase)
{
    TestProgram tp(TestProgram::Data::SchemaOnly);
    for (int period : {1, 2, 3})
        insertRow(tp.db(), "DARV_FORM_NOTES", {{"FISCAL_YEAR", 2003}, {"PERIOD_ID", period}, {"COUNTY_ID", 41},
                                               {"SCHOOL_DISTRICT_ID", 68841}, {"SCHOOL_ID", 0},
                                               {"FORM_NAME", "HIGHRISKYOUTH"}, {"FORM_NOTE", "n"}});
    FormNotes::DarvNotesDeletion(2003, 68841, 41, 0, "HighRiskYouth", 2);
    FormNotes::DarvNotesDeletion(2003, 68841, 41, 0, "x' or '1'='1", 1);
    EXPECT_EQ(tp.db().scalar("select group_concat(PERIOD_ID) from DARV_FORM_NOTES").toString(), "1,3");
}

TEST(FrameworkLookups, FormNumbersByName)
{
    TestProgram tp(TestProgram::Data::SchemaOnly);
    insertRow(tp.db(), "VKW_DARV_FORMS", {{"FORM_NO", 21}, {"FORM_NAME", "ATT_SD"}});
    for (const char* name : {"ATT_SD", "att_sd", "Att_Sd"})
        EXPECT_EQ(FrameworkLookups::getFormDetails(name), 21) << name;
    // Spliced into the SQL, this name would match row 21. Taken as text it finds no form, which
    // gives 0 and one message.
    EXPECT_EQ(FrameworkLookups::getFormDetails("ATT_SD' or 'a'='a"), 0);
    EXPECT_EQ(tp.prompts().shown().size(), 1u);
    EXPECT_TRUE(tp.prompts().lastMessage().contains("getFormDetails"));
}

TEST(FrameworkLookups, JustificationNeededWhenUnitsDiffer)
{
    std::vector<Field> fields;
    for (const char* n : {"InAllocSDC1", "InOpSDC1", "InAllocSDC2", "InOpSDC2", "InAllocRs", "InOpRs", "InAllocDIS", "InOpDIS"})
        fields.push_back(Field{n, JetType::Double, 0, "InfantFunding", n, false});
    // Values follow the field order, two by two. 2 against 3 gives true, while 2 against null is
    // passed over: the third row is false, and the fourth is true because of its later 3 and 5. 2
    // against 2.0 counts as equal, so numbers are compared and not variant types.
    struct Case { std::vector<QVariant> values; bool expected; } cases[] = {
        {{1, 1, 2, 2, 3, 3, 4, 4}, false},
        {{2, 3, 2, 2, 3, 3, 4, 4}, true},
        {{2, QVariant(), 2, 2, 3, 3, 4, 4}, false},
        {{2, QVariant(), 2, 2, 3, 5, 4, 4}, true},
        {{2, 2.0, 1, 1, 0, 0, 4, 4}, false},
    };
    for (auto& c : cases) {
        Recordset rs(fields);
        rs.appendFetchedRow(std::vector<QVariant>(c.values));
        rs.finishFetch();
        rs.MoveFirst();
        EXPECT_EQ(FrameworkLookups::bTab4CheckPassed(rs), c.expected);
    }
}
