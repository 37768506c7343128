/*
 * Checks which forms a school or district may open. The charter rule is first tested as a pure
 * function over type, fill marker, funding and district type, and then through
 * IsCharterFormApplicable, which finds the charter row itself from the county, district and school
 * in gGlobal. The district and small-school checks also take their input from gGlobal. Since that
 * object is shared by the tests, each one sets the fields it depends on before it asks.
 */
#include "LeaRows.h"

#include "app/clsGlobalParam.h"
#include "framework/FormApplicability.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {
using Row = FormApplicability::CharterRow;
// An empty optional stands for a null column, which the rule has to tell apart from 0.
const std::optional<int> kNull;
// The order fixes what each mark in the expected strings means, so a form added or moved here
// changes every row of the decision table.
const char* const kForms[] = {"EDS_CS", "CS_BA", "ATT_CS_RL", "ATT_CS_BG_U", "ATTCOECHCCSE", "SCICS", "ATTCSBGCOE"};

// The forms that apply, as a string of seven 0/1 marks in kForms order.
std::string applying(const Row& row, const QString& districtType = "HIGH")
{
    // With this order "1101000" reads as EDS_CS, CS_BA and ATT_CS_BG_U.
    std::string marks;
    for (const char* form : kForms)
        marks += FormApplicability::charterRule(form, row, districtType) ? '1' : '0';
    return marks;
}
}

TEST(FormApplicability, CharterDecisionTable)
{
    // Funding does not mean the same for every type: "N" gives type 6 just ATT_CS_RL, whereas "n"
    // gives type 2 three other forms. For type 4 with funding "D", "HIGH" as district type keeps
    // ATT_CS_BG_U, but "UNIF" or an empty text drops it. A fill marker of -1 leaves type 3 with
    // CS_BA alone and type 5 with nothing, and a null marker rules out all seven forms.
    struct Case { std::optional<int> type; std::optional<int> fill; std::optional<QString> funding; const char* districtType; const char* expected; } cases[] = {
        // type 1 and 5: the county-office forms
        {1, 0, QString("L"), "HIGH", "1000111"},
        {5, 0, std::nullopt, "HIGH", "1000111"},
        {5, -1, QString("L"), "HIGH", "0000000"},
        // type 7: only EDS_CS and ATTCSBGCOE
        {7, 0, QString("L"), "HIGH", "1000001"},
        // type 6
        {6, 0, QString("N"), "HIGH", "0010000"},
        {6, 0, QString("L"), "HIGH", "1101000"},
        {6, 0, QString("D"), "ELEMENTARY", "1101000"},
        {6, 0, QString("X"), "UNIFIED", "0000000"},
        {6, 0, std::nullopt, "UNIFIED", "0000000"},
        // types 2, 3, 4
        {3, -1, QString("L"), "HIGH", "0100000"},
        {2, 0, std::nullopt, "UNIFIED", "0000000"},
        {2, 0, QString("n"), "UNIFIED", "1101000"},
        {4, 0, QString("D"), "HIGH", "1101000"},
        {4, 0, QString("D"), "HIGH", "1101000"},
        {4, 0, QString("D"), "UNIF", "1100000"},
        {4, 0, QString("D"), "", "1100000"},
        {3, 0, QString("X"), "HIGH", "0000000"},
        // kinds that no form takes
        {kNull, 0, QString("L"), "HIGH", "0000000"},
        {0, 0, QString("L"), "HIGH", "0000000"},
        {8, 0, QString("L"), "HIGH", "0000000"},
        {1, kNull, QString("L"), "HIGH", "0000000"},
        {2, kNull, QString("L"), "HIGH", "0000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(applying(Row{c.type, c.fill, c.funding}, c.districtType), c.expected)
            << "type " << c.type.value_or(-99) << " fill " << c.fill.value_or(-99) << " funding "
            << c.funding.value_or("<null>").toStdString() << " " << c.districtType;
    // Form names match without regard to case, and a name the rule does not know, such as GATE, is
    // refused.
    EXPECT_TRUE(FormApplicability::charterRule("eds_cs", Row{1, 0, std::nullopt}, ""));
    EXPECT_FALSE(FormApplicability::charterRule("GATE", Row{1, 0, std::nullopt}, ""));
}

TEST(FormApplicability, CharterRowIsTheOpenCharterSchoolOfTheYear)
{
    TestProgram tp(TestProgram::Data::SchemaOnly);
    insertLea(tp.db(), 41, 68841, 501, 4, {{"CHARTER_ID", "Y"}, {"CHARTER_TYPE", 1}, {"CS_BA_CHARTER_FILL_BY_DIST", 0}});
    insertLea(tp.db(), 41, 68841, 502, 4, {{"CHARTER_ID", "Y"}, {"CHARTER_TYPE", 1}, {"CS_BA_CHARTER_FILL_BY_DIST", 0}});
    // School 502 equals 501 except for this status, so its refusal can come from nothing else.
    tp.db().execute("update tkm_leas set stat_type = 'CLOSED' where school_id = 502");
    insertLea(tp.db(), 41, 68841, 503, 4, {{"CHARTER_ID", "N"}, {"CHARTER_TYPE", 1}, {"CS_BA_CHARTER_FILL_BY_DIST", 0}});
    insertLea(tp.db(), 41, 68841, 504, 4, {{"CHARTER_ID", "Y"}, {"CHARTER_TYPE", 6}, {"CS_BA_CHARTER_FILL_BY_DIST", 0},
                                           {"CharterFundingType", "N"}});
    gGlobal().CountyID = 41;
    gGlobal().DistrictID = 68841;
    // SCICS passes for school 501 and fails for the closed 502, for 503 whose CHARTER_ID is "N"
    // and for 599, which has no row. School 504 shows that type and funding are read from the row:
    // type 6 with "N" takes ATT_CS_RL but not EDS_CS.
    struct Case { int school; const char* form; bool expected; } cases[] = {
        {501, "SCICS", true}, {502, "SCICS", false}, {503, "SCICS", false}, {599, "SCICS", false},
        {504, "ATT_CS_RL", true}, {504, "EDS_CS", false},
    };
    for (const auto& c : cases) {
        gGlobal().SchoolId = c.school;
        EXPECT_EQ(FormApplicability::IsCharterFormApplicable(c.form), c.expected) << c.school << c.form;
    }
}

TEST(FormApplicability, AllCharterDistricts)
{
    // Outside an all-charter district even an unknown name passes. Inside one, the name has to be
    // among the accepted forms, again without regard to case.
    struct Case { bool allCharter; const char* form; bool expected; } cases[] = {
        {false, "SMALL SCHOOL FUNDING MODEL", true}, {false, "ANYTHING", true},
        {true, "ATT_SD", true}, {true, "gate", true}, {true, "ROCPSCHOOL", true}, {true, "brl_sd_nses_ada", true},
        {true, "SMALL SCHOOL FUNDING MODEL", false}, {true, "EDS_CS", false},
    };
    for (const auto& c : cases) {
        gGlobal().AllCharterDistrict = c.allCharter;
        EXPECT_EQ(FormApplicability::IsDistrictAttendanceFormApplicable(c.form), c.expected) << c.form;
    }
    // Put back because gGlobal outlives the test, and a leftover true would change what later
    // tests see.
    gGlobal().AllCharterDistrict = false;
}

TEST(FormApplicability, SmallSchoolFormsInTheAnnualPeriod)
{
    TestProgram tp(TestProgram::Data::SchemaOnly);
    insertLea(tp.db(), 41, 100, 0, 3, {{"MigrantPopulation", -1}});
    insertLea(tp.db(), 41, 200, 0, 3, {{"MigrantPopulation", 0}});
    insertLea(tp.db(), 41, 300, 0, 3, {{"MigrantPopulation", -1}, {"STAT_TYPE", "CLOSED"}});
    // Written column by column so that the row can carry year 2002; its open status and -1 would
    // otherwise let district 400 pass.
    insertRow(tp.db(), "TKM_LEAS", {{"FISCAL_YEAR", 2002}, {"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 400},
                                    {"SCHOOL_ID", 0}, {"LEA_TYPE", 3}, {"STAT_TYPE", "OPEN"}, {"MigrantPopulation", -1}});
    gGlobal().CountyID = 41;
    // In period 3 a district needs an open row of the year with MigrantPopulation -1, so 100 is
    // the one that passes. Periods 1 and 2 ask for no such row: even district 999, which has none,
    // passes there.
    struct Case { int district; int period; bool expected; } cases[] = {
        {100, 3, true}, {200, 3, false}, {300, 3, false}, {400, 3, false}, {999, 3, false},
        {200, 1, true}, {200, 2, true}, {999, 2, true},
    };
    for (const auto& c : cases) {
        gGlobal().DistrictID = c.district;
        gGlobal().ReportPeriod = c.period;
        EXPECT_EQ(FormApplicability::IsSmallSchoolFormApplicable("BRL_SD_NSES_ADA"), c.expected)
            << c.district << " in period " << c.period;
    }
}
