/*
 * Puts rows of ATT_CS_RL through the shipped rule book: the calculation fills the total columns of
 * an open recordset, then the checks return one error row for each offending field. Two tests
 * build a single row in a schema-only database through a shared helper, which inserts, updates,
 * reads and calculates in that order, so the checks see calculated totals and not the stored ones.
 * The third starts from the demo data, compares its stored totals with a recalculation and then
 * checks each row on its own.
 */
#include "RuleBook.h"
#include "RulesCalculate.h"
#include "RulesValidate.h"

#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

// The school's one row with the columns set, calculated by the shipped rules.
Recordset calculatedRow(TestProgram& program, const QString& assignments)
{
    // Columns not named here start at their schema default, or null where there is none, so a case
    // sets just what it is about.
    program.db().execute("INSERT INTO ATT_CS_RL (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID)"
                         " VALUES (41, 69005, 2003, 2, 6110002)");
    // An empty list would leave SET without a column, which is not valid SQL; the "null days" case
    // relies on this skip. The UPDATE has no WHERE, so the helper expects a new database that
    // holds just this row.
    if (!assignments.isEmpty())
        program.db().execute("UPDATE ATT_CS_RL SET " + assignments);
    Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM ATT_CS_RL");
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a failure the row is still returned and the test goes on.
    EXPECT_TRUE(RulesCalculate(RuleBook::shipped()).CalculateTable("ATT_CS_RL", rows, nullptr));
    return rows;
}

} // namespace

// Lines and B-8 are the sums of their lines, column by
// column; a classroom-based part counts only in its own total, a null as 0.
TEST(ShippedCharterRevenueLimitRules, TotalsAreTheSumsOfTheirLines)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    // The two totals of 999 are stale on purpose: they must be replaced by the sums, not added to
    // them.
    Recordset row = calculatedRow(
        program, "ELEM_REGSCHL_KINDER = 10, ADAClassEK = 8, ELEM_SP_ED_SP_DAY_CLASS = 1.25, ExtYrNpNs1Elem = 0.5,"
                 " HIGH_REGSCHL_GRADE9TO12 = 4, ADAClassH9to12 = 3.5, ClassExtYrNpNs1High = 0.25,"
                 " NRES_ELEM_GRADE1TO3 = 2, AdaNonResClassE1to3 = 1.5, NRES_HIGH_GRADE9TO12 = 6, SpDayNRHigh = 1,"
                 " ClassSpDayNRHigh = 1, ELEM_SUMMERSCHL_GRADEK12_CORE = 7, ELEM_SUMMERSCHL_7TO8_INT_PGM = 3,"
                 " HIGH_SUMMERSCHL_RET_7TO9 = 5, ELEM_ADA_TOT = 999, HIGH_SUPPL_INS_HR_TOT = 999");
    // ELEM_ADA_TOT is 10 + 1.25 + 0.5 = 11.75; the 8 of ADAClassEK goes to ClassTotElem instead.
    // ClassTotHigh is 3.5 + 0.25 = 3.75.
    const struct {
        const char* total;
        double expected;
    } totals[] = {
        {"ELEM_ADA_TOT", 11.75},     {"HIGH_ADA_TOT", 4},       {"ClassTotElem", 8},     {"ClassTotHigh", 3.75},
        {"NRES_ELEM_ADA_TOT", 2},    {"NRES_HIGH_ADA_TOT", 7},  {"ClassTotNRElem", 1.5}, {"ClassTotNRHigh", 1},
        {"ELEM_SUPPL_INS_HR_TOT", 10}, {"HIGH_SUPPL_INS_HR_TOT", 5},
    };
    for (const auto& t : totals)
        EXPECT_DOUBLE_EQ(row.value(t.total).toDouble(), t.expected) << t.total;
}

// Negatives, classroom-based parts above their lines (totals and tracks
// included), day counts outside 0 to 366 and, under "SingleTrack", a
// single-track school without days are errors of the row.
TEST(ShippedCharterRevenueLimitRules, ChecksOfTheRow)
{
    struct Case {
        const char* label;
        const char* assignments;
        std::optional<bool> singleTrack; // none: no named parameters
        QStringList expected;            // Error_Check|FieldName, sorted
    };
    // A part of 2.5 over a line of 2 is found twice, because the calculated class total then
    // exceeds the calculated line total as well. The track columns give one finding each. A
    // missing line counts as 0, so a part of 0.5 is already too much. The clean case sits on the
    // limits: a part equal to its line, and 0 and 366 days, all pass.
    const Case cases[] = {
        {"clean", "ELEM_REGSCHL_KINDER = 10, ADAClassEK = 10, BKADA = 3, BKClassADA = 2.5, NumberOfSchDayST = 180,"
                  " ENumberOfSchDayMT = 366, ANumberOfSchDayMT = 0",
         true, {}},
        {"resident part above its line", "ELEM_REGSCHL_GRADE4TO6 = 2, ADAClassE4to6 = 2.5", false,
         {"ATT_CS_RL_CLASSROOM|ADAClassE4to6", "ATT_CS_RL_CLASSROOM|ClassTotElem"}},
        {"non-resident part above its line", "NRES_HIGH_GRADE9TO12 = 1, AdaNonResClassH9to12 = 2", false,
         {"ATT_CS_RL_CLASSROOM|AdaNonResClassH9to12", "ATT_CS_RL_CLASSROOM|ClassTotNRHigh"}},
        {"extended-year part without its line", "ClassExtYrNpNS1NRHigh = 0.5", false,
         {"ATT_CS_RL_CLASSROOM|ClassExtYrNpNS1NRHigh", "ATT_CS_RL_CLASSROOM|ClassTotNRHigh"}},
        {"track part above its line", "BKADA = 3, BKClassADA = 4, DG9to12ClassADA = 0.5", false,
         {"ATT_CS_RL_CLASSROOM|BKClassADA", "ATT_CS_RL_CLASSROOM|DG9to12ClassADA"}},
        {"negative hours", "HIGH_SUMMERSCHL_GRADE7TO12 = -5", false,
         {"ATT_CS_RL_NEGATIVE|HIGH_SUMMERSCHL_GRADE7TO12", "ATT_CS_RL_NEGATIVE|HIGH_SUPPL_INS_HR_TOT"}},
        {"negative enrollment and track ADA", "NRES_HIGH_GRADE1TO12_ENROLL = -3, EG9to12ADA = -1", false,
         {"ATT_CS_RL_NEGATIVE|EG9to12ADA", "ATT_CS_RL_NEGATIVE|NRES_HIGH_GRADE1TO12_ENROLL"}},
        {"days outside a year", "NumberOfSchDayST = 367, CNumberOfSchDayMT = -1", true,
         {"ATT_CS_RL_DAYS|CNumberOfSchDayMT", "ATT_CS_RL_DAYS|NumberOfSchDayST"}},
        {"single track, no days", "NumberOfSchDayST = 0", true, {"ATT_CS_RL_SINGLE_TRACK|NumberOfSchDayST"}},
        {"single track, null days", "", true, {"ATT_CS_RL_SINGLE_TRACK|NumberOfSchDayST"}},
        {"multi track, no single-track days", "NumberOfSchDayST = 0, ANumberOfSchDayMT = 180", false, {}},
        {"no named parameters", "NumberOfSchDayST = 0", std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TestProgram program(TestProgram::Data::SchemaOnly);
        Recordset row = calculatedRow(program, QString::fromLatin1(c.assignments));
        const NamedParameters parameters{{"SingleTrack", c.singleTrack.value_or(false)}};
        QStringList got;
        // The condition asks whether the optional holds a value, not whether that value is true. A
        // case with false therefore still passes the parameters, and only nullopt gives a null
        // pointer.
        RulesValidate(RuleBook::shipped())
            .CheckTable("ATT_CS_RL", row, c.singleTrack ? &parameters : nullptr)
            .forEachRow([&](Recordset& e) {
                got << e.value("Error_Check").toString() + "|" + e.value("FieldName").toString();
                EXPECT_EQ(e.value("Form_No").toInt(), 41);
                EXPECT_EQ(e.value("Error_Type").toString(), "E");
                EXPECT_FALSE(e.value("Line_Name").toString().isEmpty()) << e.value("FieldName").toString().toStdString();
            });
        // Sorting frees the expected lists from the order of the rules. The comparison is
        // case-sensitive, so capitals come before small letters.
        got.sort();
        EXPECT_EQ(got.join("\n").toStdString(), c.expected.join("\n").toStdString());
    }
}

// The demo schools' rows hold the totals the rules compute and pass the checks,
// each with its own track mode.
TEST(ShippedCharterRevenueLimitRules, DemoRowsAreCalculatedAndPass)
{
    TestProgram program(TestProgram::Data::Demo);
    Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM ATT_CS_RL ORDER BY SCHOOL_ID, PERIOD_ID");
    // With no rows the loops below would compare nothing and the test would pass.
    ASSERT_GE(rows.RecordCount(), 3);
    const char* const totals[] = {"ELEM_ADA_TOT",      "HIGH_ADA_TOT",      "ClassTotElem",   "ClassTotHigh",
                                  "NRES_ELEM_ADA_TOT", "NRES_HIGH_ADA_TOT", "ClassTotNRElem", "ClassTotNRHigh",
                                  "ELEM_SUPPL_INS_HR_TOT", "HIGH_SUPPL_INS_HR_TOT"};
    // Copied before the calculation, which overwrites the totals in this same recordset.
    std::vector<std::vector<double>> stored;
    rows.forEachRow([&](Recordset& r) {
        stored.emplace_back();
        for (const char* t : totals)
            stored.back().push_back(r.value(t).toDouble());
    });
    ASSERT_TRUE(RulesCalculate(RuleBook::shipped()).CalculateTable("ATT_CS_RL", rows, nullptr));
    // Pairs each row with its stored totals by position, so both passes must visit the rows in the
    // same order.
    size_t i = 0;
    rows.forEachRow([&](Recordset& r) {
        const QString school = r.value("SCHOOL_ID").toString();
        for (size_t t = 0; t < std::size(totals); ++t)
            EXPECT_DOUBLE_EQ(r.value(totals[t]).toDouble(), stored[i][t]) << school.toStdString() << " " << totals[t];
        ++i;
    });
    rows.forEachRow([&](Recordset& r) {
        // The screen passes Single Track where the row holds single-track days.
        const bool singleTrack = r.value("NumberOfSchDayST").toDouble() > 0;
        const NamedParameters parameters{{"SingleTrack", singleTrack}};
        // The flag applies to a whole CheckTable call while the schools differ in mode, so each
        // row is read again and checked alone, with its totals as stored.
        Recordset one = clsDataAccess::read(program.db(), "SELECT * FROM ATT_CS_RL WHERE SCHOOL_ID = ? AND PERIOD_ID = ?",
                                            {r.value("SCHOOL_ID"), r.value("PERIOD_ID")});
        EXPECT_EQ(RulesValidate(RuleBook::shipped()).CheckTable("ATT_CS_RL", one, &parameters).RecordCount(), 0)
            << r.value("SCHOOL_ID").toString().toStdString();
    });
}
