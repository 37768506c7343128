/*
 * Tests the calculation and the checks of the rules engine, first with a small rule book and table
 * defined here, which pin down exact messages and error columns, then with the shipped rule book
 * on real tables. Rows are inserted by SQL and read into a recordset; RulesCalculate fills the
 * totals in it, and RulesValidate returns a second recordset of errors, which the tests flatten
 * into text for comparison. Where both steps run, the calculation comes first, since a bad line is
 * also expected to show in its total. The change between periods needs rows outside the recordset,
 * so the tests about it give the validator a connection string before calling CheckTable.
 */
#include "../editcheck/AttSdTable.h"

#include "RuleBook.h"
#include "RulesCalculate.h"
#include "RulesValidate.h"

#include "data/ConnectionString.h"
#include "support/TestProgram.h"

#include <QDateTime>
#include <gtest/gtest.h>
#include <optional>
#include <sqlite3.h>

namespace {

// A small table of the test's own with one rule of every kind.
RuleBook sampleBook()
{
    // The column entries supply what an error row later shows: the field, its two line names, the
    // column number and the caption. The row key is the part of the primary key beyond county,
    // district, fiscal year, period and school, and it ends up in Where_Clause.
    TableRules t;
    t.table = "RULES_SAMPLE";
    t.formNo = 99;
    t.rowKeys = {"res_county_id"};
    t.columns = {{"DAYS", "A-1", "A-01", 1, "Days of operation"},
                 {"HOURS", "A-2", "A-02", 2, "Instructional hours"},
                 {"AMOUNT", "A-3", "A-03", 1, "Amount"},
                 {"TOTAL", "A-4", "A-04", 1, "Total"},
                 {"START_DATE", "A-5", "A-05", 1, "Start date"}};
    t.totals = {{"TOTAL", {"AMOUNT", "HOURS"}}};
    // In the messages %1 is the caption, %2 the line, %3 the value and %4 the limit: the upper
    // bound, the span of the fiscal year or the previous period's value. A bound of 1e300 or
    // -1e300 leaves that side of a range open in practice. The 0.5 of CHANGE is a share of the
    // earlier value.
    t.checks = {{"NEG", CheckKind::Range, {"AMOUNT", "HOURS"}, 0, 1e300, "E", "%1 (line %2) cannot be negative: %3."},
                {"DAYS", CheckKind::Range, {"DAYS"}, 0, 250, "E", "%1 of %3 is outside 0 to 250."},
                {"HOURS", CheckKind::Range, {"HOURS"}, -1e300, 1000, "E", "%1 of %3 is above %4."},
                {"DATE", CheckKind::FiscalYearDate, {"START_DATE"}, 0, 0, "E", "%1 %3 is outside %4."},
                {"CHANGE", CheckKind::PeriodChange, {"TOTAL"}, 10, 0.5, "W", "%1 %3 against %4."}};
    return RuleBook({t});
}

// The value columns allow nulls, which the cases on missing values need, while the six key columns
// do not. Two rows of one period can differ in res_county_id alone.
void createSample(Database& db)
{
    db.executeScript("CREATE TABLE RULES_SAMPLE (county_id LONG NOT NULL, school_district_id LONG NOT NULL, "
                     "fiscal_year LONG NOT NULL, period_id LONG NOT NULL, SCHOOL_ID LONG NOT NULL, "
                     "res_county_id LONG NOT NULL, DAYS DOUBLE, HOURS DOUBLE, AMOUNT DOUBLE, TOTAL DOUBLE, "
                     "START_DATE DATETIME, PRIMARY KEY (county_id, school_district_id, fiscal_year, period_id, "
                     "SCHOOL_ID, res_county_id));");
}

// The INSERT names no columns, so values must hold exactly five entries in table order: DAYS,
// HOURS, AMOUNT, TOTAL, START_DATE. A change to the table's columns must be followed here.
void insertSample(Database& db, int period, int resCounty, const QVariantList& values)
{
    db.execute("INSERT INTO RULES_SAMPLE VALUES (19, 64, 2003, ?, 0, ?, ?, ?, ?, ?, ?)",
               QVariantList{period, resCounty} + values);
}

// Turns each error row into one line of check, field, type and message. The order is the
// validator's own and is not sorted, so a case with several findings must list them in that order.
// A clean table gives an empty list.
QStringList findings(Recordset errors)
{
    QStringList out;
    errors.forEachRow([&](Recordset& e) {
        out << e.value("Error_Check").toString() + "|" + e.value("FieldName").toString() + "|" +
                   e.value("Error_Type").toString() + "|" + e.value("Error_Msg").toString();
    });
    return out;
}

// The label becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique within its suite.
struct CheckCase {
    const char* label;
    QVariantList values; // DAYS, HOURS, AMOUNT, TOTAL, START_DATE
    QStringList expected;
};

class SampleChecks : public ::testing::TestWithParam<CheckCase> {};

// The calculation is left out on purpose, so a case can set a TOTAL that differs from AMOUNT +
// HOURS. The row of period 1 has the same residence county and a TOTAL of 200, the base for the
// change check.
TEST_P(SampleChecks, FindWhatTheRulesSay)
{
    const CheckCase& c = GetParam();
    TestProgram program(TestProgram::Data::SchemaOnly);
    createSample(program.db());
    insertSample(program.db(), 1, 5, {100, 100, 100, 200, "2003-09-01 00:00:00"});
    insertSample(program.db(), 2, 5, c.values);
    // Only period 2 is read, so the validator has to fetch the earlier row itself.
    Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM RULES_SAMPLE WHERE period_id = 2");
    // Declared before the validator and so destroyed after it; the book stays valid for as long as
    // the validator may use it.
    const RuleBook book = sampleBook();
    RulesValidate validate(book);
    validate.setConnectString(connectionStringFor(program.databaseFile()));
    // The table name is in lower case here while the book has it in capitals: the lookup must
    // ignore case.
    EXPECT_EQ(findings(validate.CheckTable("rules_sample", rows, nullptr)).join("\n").toStdString(),
              c.expected.join("\n").toStdString());
}

// Fiscal year 2003 runs from 07/01/2003 to 06/30/2004 and both end days pass, as the first two
// cases show; the day before and the day after are errors. A TOTAL of 301 against 200 is a change
// of 101, more than half of 200, and gives a warning. Whole numbers appear in messages without
// decimals, others with two, so 1000.5 reads 1000.50. Nulls pass each check, also where the
// earlier period has a value.
INSTANTIATE_TEST_SUITE_P(
    Rules, SampleChecks,
    ::testing::Values(
        CheckCase{"clean", {180, 100, 100, 200, "2003-07-01 00:00:00"}, {}},
        CheckCase{"negative", {180, 100, -2.5, 200, "2004-06-30 00:00:00"},
                  {"NEG|AMOUNT|E|Amount (line A-3) cannot be negative: -2.50."}},
        CheckCase{"days", {251, 100, 100, 200, "2003-09-01 00:00:00"},
                  {"DAYS|DAYS|E|Days of operation of 251 is outside 0 to 250."}},
        CheckCase{"negativeDays", {-1, 100, 100, 200, "2003-09-01 00:00:00"},
                  {"DAYS|DAYS|E|Days of operation of -1 is outside 0 to 250."}},
        CheckCase{"hours", {180, 1000.5, 100, 200, "2003-09-01 00:00:00"},
                  {"HOURS|HOURS|E|Instructional hours of 1000.50 is above 1000."}},
        CheckCase{"dateBefore", {180, 100, 100, 200, "2003-06-30 00:00:00"},
                  {"DATE|START_DATE|E|Start date 06/30/2003 is outside 07/01/2003 - 06/30/2004."}},
        CheckCase{"dateAfter", {180, 100, 100, 200, "2004-07-01 00:00:00"},
                  {"DATE|START_DATE|E|Start date 07/01/2004 is outside 07/01/2003 - 06/30/2004."}},
        CheckCase{"bigChange", {180, 100, 100, 301, "2003-09-01 00:00:00"}, {"CHANGE|TOTAL|W|Total 301 against 200."}},
        CheckCase{"nullsPass", {QVariant(), QVariant(), QVariant(), QVariant(), QVariant()}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// The earlier row must match on the whole key, residence county included. From 200 to 900 would be
// a warning if county 6 were taken for county 5; with no matching row there is nothing to compare
// and no finding.
TEST(SampleRules, ChangeNeedsTheSameRowOfThePreviousPeriod)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    createSample(program.db());
    insertSample(program.db(), 1, 6, {100, 100, 100, 200, QVariant()}); // another residence county
    insertSample(program.db(), 2, 5, {100, 100, 100, 900, QVariant()});
    Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM RULES_SAMPLE WHERE period_id = 2");
    const RuleBook book = sampleBook();
    RulesValidate validate(book);
    validate.setConnectString(connectionStringFor(program.databaseFile()));
    EXPECT_TRUE(findings(validate.CheckTable("RULES_SAMPLE", rows, nullptr)).isEmpty());
}

// Of the values only the 300 days break a rule, so exactly one error row is expected and its
// columns can be checked one by one.
TEST(SampleRules, ErrorRowsCarryThePositionAndTheLine)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    createSample(program.db());
    insertSample(program.db(), 2, 5, {300, 100, 100, 200, QVariant()});
    Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM RULES_SAMPLE");
    const RuleBook book = sampleBook();
    RulesValidate validate(book);
    Recordset errors = validate.CheckTable("RULES_SAMPLE", rows, nullptr);
    ASSERT_EQ(errors.RecordCount(), 1);
    // Places the recordset on its one row before the values are read.
    errors.MoveFirst();
    // The first five entries repeat the position of the checked row, Where_Clause is built from
    // the row key, and the form, line and caption entries come from the sample book.
    const QVariantMap expected{{"FiscalYear", 2003}, {"PeriodID", 2}, {"CountyID", 19}, {"SchoolDistrictID", 64},
                               {"School_ID", 0}, {"Table_Name", "RULES_SAMPLE"}, {"FieldName", "DAYS"},
                               {"Where_Clause", "res_county_id = 5"}, {"Form_No", 99}, {"Line_Name", "A-1"},
                               {"Line_Name2", "A-01"}, {"Column_No", 1}, {"CAPTION", "Days of operation"}};
    // Compared as text, so a number matches whether the error row holds it as a number or as a
    // string.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(errors.value(it.key()).toString(), it.value().toString()) << it.key().toStdString();
    EXPECT_FALSE(errors.value("Res_County_ID").toString().isEmpty());
}

// The calculation has to visit all rows and still leave the recordset where the caller had it, as
// a screen showing the current row would need.
TEST(SampleRules, CalculationSumsTheTotalAndKeepsThePosition)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    createSample(program.db());
    // The 99 in TOTAL is stale in both rows and must be replaced. In the second row HOURS is null
    // and counts as 0, so the total is 7 and not null.
    insertSample(program.db(), 2, 5, {1, 0.1, 0.2, 99, QVariant()});
    insertSample(program.db(), 2, 6, {1, QVariant(), 7, 99, QVariant()});
    Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM RULES_SAMPLE ORDER BY res_county_id");
    // Positions count from 1, so this is the row of residence county 6, the last one. A
    // calculation that ended on the first row would be noticed.
    rows.setAbsolutePosition(2);
    const RuleBook book = sampleBook();
    RulesCalculate calculate(book);
    ASSERT_TRUE(calculate.CalculateTable("RULES_SAMPLE", rows, nullptr));
    EXPECT_EQ(rows.AbsolutePosition(), 2);
    EXPECT_DOUBLE_EQ(rows.value("TOTAL").toDouble(), 7);
    rows.MoveFirst();
    // 0.1 + 0.2 is not exactly 0.3 in binary; EXPECT_DOUBLE_EQ allows a distance of four
    // representable values, which covers the rounding.
    EXPECT_DOUBLE_EQ(rows.value("TOTAL").toDouble(), 0.3);
}

// A table without rules is no failure. The calculation reports success and changes nothing, and
// the check returns an open recordset without rows, so a caller can loop over it as usual. The
// values of -1 would break the sample book's rules, but the shipped book does not know this table.
TEST(SampleRules, UnknownTablesAreLeftAlone)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    createSample(program.db());
    insertSample(program.db(), 2, 5, {-1, -1, -1, 99, QVariant()});
    Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM RULES_SAMPLE");
    RulesCalculate calculate(RuleBook::shipped());
    RulesValidate validate(RuleBook::shipped());
    EXPECT_TRUE(calculate.CalculateTable("RULES_SAMPLE", rows, nullptr));
    EXPECT_FALSE(rows.hasPendingChanges());
    Recordset errors = validate.CheckTable("RULES_SAMPLE", rows, nullptr);
    EXPECT_TRUE(errors.isOpen());
    EXPECT_EQ(errors.RecordCount(), 0);
}

// Both maps go from column name to value and list just the columns a case cares about. Period 1
// serves only as the base for comparison and is not itself checked.
struct AttSdCase {
    const char* label;
    QVariantMap period1;
    QVariantMap period2;
    QStringList expected; // Error_Check|FieldName|Error_Type
};

class ShippedAttSdRules : public ::testing::TestWithParam<AttSdCase> {};

// Only the rows of period 2 are calculated. A case that compares periods must therefore give the
// total of period 1 itself, beside the line it comes from.
TEST_P(ShippedAttSdRules, AfterCalculation)
{
    const AttSdCase& c = GetParam();
    TestProgram program(TestProgram::Data::SchemaOnly);
    att_sd::create(program.db());
    att_sd::insert(program.db(), 1, c.period1);
    att_sd::insert(program.db(), 2, c.period2);
    Recordset rows = att_sd::read(program.db(), 2);
    RulesCalculate calculate(RuleBook::shipped());
    RulesValidate validate(RuleBook::shipped());
    // The change check looks for period 1 in the database, as the recordset holds period 2 alone.
    validate.setConnectString(connectionStringFor(program.databaseFile()));
    ASSERT_TRUE(calculate.CalculateTable("ATT_SD", rows, nullptr));
    QStringList got;
    Recordset errors = validate.CheckTable("ATT_SD", rows, nullptr);
    errors.forEachRow([&](Recordset& e) {
        got << e.value("Error_Check").toString() + "|" + e.value("FieldName").toString() + "|" +
                   e.value("Error_Type").toString();
    });
    EXPECT_EQ(got.join("\n").toStdString(), c.expected.join("\n").toStdString());
}

// A bad line is the sole value of its form part, so its total takes the same value and is found
// too, after the line. From 100 to 74 is a drop of 26 percent and gives a warning, not an error.
// From 9 to 90 is a tenfold rise, yet it passes because the earlier total is too small to be
// compared.
INSTANTIATE_TEST_SUITE_P(
    Rules, ShippedAttSdRules,
    ::testing::Values(
        AttSdCase{"clean", {{"ELEM_REGSCHL_KINDER", 100.0}}, {{"ELEM_REGSCHL_KINDER", 110.0}}, {}},
        AttSdCase{"negativeLine",
                  {},
                  {{"HIGH_REGSCHL_HOME", -1.0}},
                  {"ATT_SD_NEGATIVE|HIGH_REGSCHL_HOME|E", "ATT_SD_NEGATIVE|HIGH_ADA_TOT|E"}},
        AttSdCase{"adaLimit",
                  {},
                  {{"ELEM_REG_OCCU_ADA", 500000.5}},
                  {"ATT_SD_ADA_LIMIT|ELEM_REG_OCCU_ADA|E", "ATT_SD_ADA_LIMIT|ELEM_ADA_TOT|E"}},
        AttSdCase{"hoursLimit",
                  {},
                  {{"HIGH_SUMMERSCHL_INT_K4", 50000001.0}},
                  {"ATT_SD_HOURS_LIMIT|HIGH_SUMMERSCHL_INT_K4|E", "ATT_SD_HOURS_LIMIT|HIGH_SUMMERSCHL_HR_TOT|E"}},
        AttSdCase{"largeDrop", {{"HIGH_REGSCHL_CONT", 100.0}, {"HIGH_ADA_TOT", 100.0}}, {{"HIGH_REGSCHL_CONT", 74.0}},
                  {"ATT_SD_ADA_CHANGE|HIGH_ADA_TOT|W"}},
        AttSdCase{"smallBaseIgnored", {{"HIGH_REGSCHL_CONT", 9.0}, {"HIGH_ADA_TOT", 9.0}}, {{"HIGH_REGSCHL_CONT", 90.0}}, {}}),
    [](const auto& info) { return std::string(info.param.label); });

// Handicapped-persons ROC/P: one row of the real table at a period, calculated then checked.
struct RocphCase {
    const char* label;
    int period;
    QVariantList values; // ADA, then expenditures
    QStringList expected; // Error_Check|FieldName
};

class ShippedRocphRules : public ::testing::TestWithParam<RocphCase> {};

// Each case has a database of its own, so the SELECT without a WHERE returns just the inserted
// row.
TEST_P(ShippedRocphRules, AfterCalculation)
{
    const RocphCase& c = GetParam();
    TestProgram program(TestProgram::Data::SchemaOnly);
    // The period is bound first and then the six values, so a case must list all six, with an
    // empty QVariant for a null. The two totals are not inserted; the calculation supplies them.
    program.db().execute("INSERT INTO SE_RURUV_ROCPH (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,"
                         " ADA_HADICAPPED_PERSONS, ADA_DEAF_PERSONS, ADA_ORTHO_HANDICAP, EXP_HADICAPPED_PERSONS,"
                         " EXP_DEAF_PERSONS, EXP_ORTHO_HANDICAP) VALUES (41, 10413, 2003, ?, 0, ?, ?, ?, ?, ?, ?)",
                         QVariantList{c.period} + c.values);
    Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM SE_RURUV_ROCPH");
    RulesCalculate calculate(RuleBook::shipped());
    RulesValidate validate(RuleBook::shipped());
    ASSERT_TRUE(calculate.CalculateTable("SE_RURUV_ROCPH", rows, nullptr));
    QStringList got;
    validate.CheckTable("SE_RURUV_ROCPH", rows, nullptr).forEachRow([&](Recordset& e) {
        got << e.value("Error_Check").toString() + "|" + e.value("FieldName").toString();
        EXPECT_EQ(e.value("Error_Type").toString(), "E");
        EXPECT_EQ(e.value("Form_No").toInt(), 27);
    });
    EXPECT_EQ(got.join("\n").toStdString(), c.expected.join("\n").toStdString());
}

// Expenditures belong to period 3. In periods 1 and 2 an amount such as 500 is an error on its
// line and on the total it produces, while 0 and null are accepted. In negativeAda the total is
// 1.25 - 3 + 0.75 = -1, so it is reported as well; with a larger positive line the total would
// pass.
INSTANTIATE_TEST_SUITE_P(
    Rules, ShippedRocphRules,
    ::testing::Values(
        RocphCase{"annualClean", 3, {1.25, 2.5, 0.75, 1000, 2000, 3000}, {}},
        RocphCase{"p2WithoutExpenditures", 2, {1.25, 2.5, 0.75, QVariant(), 0, QVariant()}, {}},
        RocphCase{"p2Expenditures", 2, {1.25, 2.5, 0.75, QVariant(), 500, QVariant()},
                  {"SE_RURUV_ROCPH_EXP_ANNUAL|EXP_DEAF_PERSONS", "SE_RURUV_ROCPH_EXP_ANNUAL|EXP_TOT"}},
        RocphCase{"p1Expenditures", 1, {QVariant(), QVariant(), QVariant(), 10, QVariant(), QVariant()},
                  {"SE_RURUV_ROCPH_EXP_ANNUAL|EXP_HADICAPPED_PERSONS", "SE_RURUV_ROCPH_EXP_ANNUAL|EXP_TOT"}},
        RocphCase{"negativeAda", 3, {1.25, -3.0, 0.75, 0, 0, 0},
                  {"SE_RURUV_ROCPH_NEGATIVE|ADA_DEAF_PERSONS", "SE_RURUV_ROCPH_NEGATIVE|ADA_TOT"}},
        RocphCase{"negativeExpenditure", 3, {1, 1, 1, 0, 0, -20},
                  {"SE_RURUV_ROCPH_NEGATIVE|EXP_ORTHO_HANDICAP", "SE_RURUV_ROCPH_NEGATIVE|EXP_TOT"}}),
    [](const auto& info) { return std::string(info.param.label); });

// ADA_ORTHO_HANDICAP and two of the expenditure columns are not set, so the sums must skip them.
// The stored totals of 99 and 5 must be overwritten, which leaves 0.3 and the one amount of
// 1234567890.
TEST(ShippedRocphRules, TotalsAreTheSumsOfTheirLinesWithNullsAsZero)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    program.db().execute("INSERT INTO SE_RURUV_ROCPH (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID,"
                         " ADA_HADICAPPED_PERSONS, ADA_DEAF_PERSONS, ADA_TOT, EXP_ORTHO_HANDICAP, EXP_TOT)"
                         " VALUES (41, 10413, 2003, 3, 0, 0.1, 0.2, 99, 1234567890, 5)");
    Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM SE_RURUV_ROCPH");
    ASSERT_TRUE(RulesCalculate(RuleBook::shipped()).CalculateTable("SE_RURUV_ROCPH", rows, nullptr));
    EXPECT_DOUBLE_EQ(rows.value("ADA_TOT").toDouble(), 0.3);
    EXPECT_DOUBLE_EQ(rows.value("EXP_TOT").toDouble(), 1234567890.0);
}

// Attendance by district of residence: both forms share one column list and one set of
// rules, keyed by the district of residence.
struct ResidenceCase {
    const char* label;
    QVariantList values; // ELEM_REGSCHL_KINDER, HIGH_REGSCHL_CONT, HIGH_ADULT_EDU_CONCURR, HIGH_GRADE1TO12_CUM_ADA
    QStringList expected; // Error_Check suffix|FieldName|Error_Type
};

class ShippedResidenceRules : public ::testing::TestWithParam<std::tuple<const char*, ResidenceCase>> {};

// Two rows go in, a clean one and the row of the case, and findings must name the second. This
// shows that the row key in an error comes from the offending row and not from the first or
// current one.
TEST_P(ShippedResidenceRules, AfterCalculation)
{
    const QString table = std::get<0>(GetParam());
    const ResidenceCase& c = std::get<1>(GetParam());
    TestProgram program(TestProgram::Data::SchemaOnly);
    // The table name is joined into the text because SQL parameters can stand for values but not
    // for names.
    const QString insert = "INSERT INTO " + table +
                           " (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, res_county_id,"
                           " res_school_district_id, ELEM_REGSCHL_KINDER, HIGH_REGSCHL_CONT, HIGH_ADULT_EDU_CONCURR,"
                           " HIGH_GRADE1TO12_CUM_ADA) VALUES (2003, 2, 41, 68932, 0, ?, ?, ?, ?, ?, ?)";
    // The clean row. Its residence county 36 sorts before 41, so it comes first in the recordset.
    program.db().execute(insert, QVariantList{36, 73759, 1.0, 1.0, 0, 5});
    program.db().execute(insert, QVariantList{41, 68973} + c.values);
    Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM " + table + " ORDER BY res_county_id");
    ASSERT_TRUE(RulesCalculate(RuleBook::shipped()).CalculateTable(table, rows, nullptr));
    QStringList got;
    RulesValidate(RuleBook::shipped()).CheckTable(table, rows, nullptr).forEachRow([&](Recordset& e) {
        // Cuts the table name off the code: "ATT_SD_BS_NEGATIVE" becomes "_NEGATIVE".
        got << e.value("Error_Check").toString().mid(table.size()) + "|" + e.value("FieldName").toString() + "|" +
                   e.value("Error_Type").toString();
        EXPECT_EQ(e.value("Where_Clause").toString(), "res_county_id = 41 AND res_school_district_id = 68973");
        EXPECT_EQ(e.value("Res_School_District_ID").toInt(), 68973);
    });
    EXPECT_EQ(got.join("\n").toStdString(), c.expected.join("\n").toStdString());
}

// Combine runs each case against each table, 2 x 4 = 8 tests. In withoutAda an enrollment of 12
// stands beside no attendance at all, which gives a single warning, placed on ELEM_ADA_TOT. The
// negative enrollment gives one finding, as it enters neither ADA total.
INSTANTIATE_TEST_SUITE_P(
    Rules, ShippedResidenceRules,
    ::testing::Combine(
        ::testing::Values("ATT_SD_BS", "ATT_SD_SUPP"),
        ::testing::Values(
            ResidenceCase{"clean", {2.5, 0, 1.25, 3}, {}},
            ResidenceCase{"negativeLine", {2.5, -1.0, 0, 3},
                          {"_NEGATIVE|HIGH_REGSCHL_CONT|E", "_NEGATIVE|HIGH_ADA_TOT|E"}},
            ResidenceCase{"negativeEnrollment", {2.5, 0, 0, -3}, {"_NEGATIVE|HIGH_GRADE1TO12_CUM_ADA|E"}},
            ResidenceCase{"withoutAda", {QVariant(), 0, QVariant(), 12}, {"_NO_ADA|ELEM_ADA_TOT|W"}})),
    [](const auto& info) {
        // The table is part of the name because the labels alone would occur twice, and test names
        // must be unique.
        return std::string(std::get<0>(info.param)) + "_" + std::get<1>(info.param).label;
    });

TEST(ShippedResidenceRules, BothTablesShareOneColumnListAndTheDemoTotalsAreTheCalculations)
{
    TestProgram program;
    // Describes each column by name, type and place in the primary key, in table order, so
    // comparing two lists also compares order and keys.
    const auto columns = [&](const QString& table) {
        QStringList names;
        Statement info(program.db(), "SELECT name || ' ' || type || ' ' || pk FROM pragma_table_info(?)");
        info.bind({table});
        while (info.step())
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(info.handle(), 0)));
        return names;
    };
    EXPECT_EQ(columns("ATT_SD_BS").size(), 58);
    EXPECT_EQ(columns("ATT_SD_BS"), columns("ATT_SD_SUPP"));
    for (const QString table : {"ATT_SD_BS", "ATT_SD_SUPP"}) {
        Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM " + table);
        ASSERT_GE(rows.RecordCount(), 3);
        // A second read keeps the stored totals, since the calculation overwrites those in rows.
        // The two are then walked in step, which needs the same query on an unchanged table to
        // give the same order.
        Recordset stored = clsDataAccess::read(program.db(), "SELECT * FROM " + table);
        ASSERT_TRUE(RulesCalculate(RuleBook::shipped()).CalculateTable(table, rows, nullptr));
        rows.MoveFirst();
        stored.MoveFirst();
        for (; !rows.IsEOF(); rows.MoveNext(), stored.MoveNext()) {
            EXPECT_DOUBLE_EQ(rows.value("ELEM_ADA_TOT").toDouble(), stored.value("ELEM_ADA_TOT").toDouble());
            EXPECT_DOUBLE_EQ(rows.value("HIGH_ADA_TOT").toDouble(), stored.value("HIGH_ADA_TOT").toDouble());
        }
        EXPECT_EQ(RulesValidate(RuleBook::shipped()).CheckTable(table, rows, nullptr).RecordCount(), 0);
    }
}

} // namespace

// Charter block grant: a row calculated then checked, its lines' totals and the
// checks on negatives, classroom-based parts and days.
TEST(ShippedCharterBlockGrantRules, TotalsAndChecksOfARow)
{
    struct Case {
        const char* label;
        const char* assignments; // SQL SET list over the stored row
        QStringList expected;    // Error_Check|FieldName
    };
    // Kinder3 feeds the class total, so 2.5 over 2 is found on the part and on ClassTotElem;
    // ClassB10High is held against its own line and gives one finding. The findings are not sorted
    // below, so each list must follow the order of the rules, which puts HIGH_SUPPL_INS_HR_TOT
    // before its line.
    const Case cases[] = {
        {"clean", "Kinder1 = 10, ClassKinder1 = 10, G9to122 = 4, ClassG9to122 = 3.5, NumberOfSchDayST = 180", {}},
        {"classroom part above its line", "Kinder3 = 2, ClassKinder3 = 2.5",
         {"ATT_CS_BG_U_CLASSROOM|ClassKinder3", "ATT_CS_BG_U_CLASSROOM|ClassTotElem"}},
        {"NPS/LCI part above its line", "RES_HIGH_SP_ED_56836_9TO12 = 1, ClassB10High = 2",
         {"ATT_CS_BG_U_CLASSROOM|ClassB10High"}},
        {"negative hours", "HIGH_SUMMERSCHL_GRADE7TO12 = -5",
         {"ATT_CS_BG_U_NEGATIVE|HIGH_SUPPL_INS_HR_TOT", "ATT_CS_BG_U_NEGATIVE|HIGH_SUMMERSCHL_GRADE7TO12"}},
        {"days beyond a year", "CNumberOfSchDayMT = 367", {"ATT_CS_BG_U_DAYS|CNumberOfSchDayMT"}},
    };
    for (const Case& c : cases) {
        TestProgram program(TestProgram::Data::SchemaOnly);
        // The 7 summer hours are in no case's assignments, so ELEM_SUPPL_INS_HR_TOT must come out
        // as 7 in all of them.
        program.db().execute("INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                             " RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO, ELEM_SUMMERSCHL_GRADEK12_CORE)"
                             " VALUES (2003, 2, 41, 69005, 6110001, 41, 69005, 1, 45, 7)");
        // Without a WHERE this changes the whole table, which holds the one row inserted above.
        program.db().execute(QStringLiteral("UPDATE ATT_CS_BG_U SET ") + QLatin1String(c.assignments));
        Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM ATT_CS_BG_U");
        ASSERT_TRUE(RulesCalculate(RuleBook::shipped()).CalculateTable("ATT_CS_BG_U", rows, nullptr)) << c.label;
        EXPECT_EQ(rows.value("ELEM_SUPPL_INS_HR_TOT").toInt(), 7) << c.label;
        QStringList got;
        RulesValidate(RuleBook::shipped()).CheckTable("ATT_CS_BG_U", rows, nullptr).forEachRow([&](Recordset& e) {
            got << e.value("Error_Check").toString() + "|" + e.value("FieldName").toString();
        });
        EXPECT_EQ(got.join("\n").toStdString(), c.expected.join("\n").toStdString()) << c.label;
    }
}

// Under the named parameter "SingleTrack" the hours-and-days row (type 2) must
// report single-track days; other rows, and the check without it, ask nothing.
TEST(ShippedCharterBlockGrantRules, SingleTrackSchoolReportsItsDays)
{
    struct Case {
        const char* label;
        std::optional<bool> singleTrack; // none: no collection
        int type;
        QVariant days;
        bool finding;
    };
    // The last case has 0 days under SingleTrack but is of type 1, so it shows that the type
    // decides and not the flag alone. Null days count as no days.
    const Case cases[] = {
        {"single track, no days", true, 2, 0, true},     {"single track, null days", true, 2, QVariant(), true},
        {"single track, days", true, 2, 180, false},     {"not single track", false, 2, 0, false},
        {"no parameters", std::nullopt, 2, 0, false},    {"resident row", true, 1, 0, false},
    };
    for (const Case& c : cases) {
        TestProgram program(TestProgram::Data::SchemaOnly);
        program.db().execute("INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                             " RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, FORM_NO, NumberOfSchDayST)"
                             " VALUES (2003, 3, 41, 69005, 6110001, 41, 69005, ?, 45, ?)",
                             {c.type, c.days});
        Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM ATT_CS_BG_U");
        const NamedParameters parameters{{"SingleTrack", c.singleTrack.value_or(false)}};
        QStringList got;
        // An optional in a condition tests for presence. False is thus passed as a parameter, and
        // nullopt becomes a null pointer, the case of a check without parameters.
        RulesValidate(RuleBook::shipped())
            .CheckTable("ATT_CS_BG_U", rows, c.singleTrack ? &parameters : nullptr)
            .forEachRow([&](Recordset& e) { got << e.value("Error_Check").toString() + "|" + e.value("FieldName").toString(); });
        EXPECT_EQ(got, c.finding ? QStringList{"ATT_CS_BG_U_SINGLE_TRACK|NumberOfSchDayST"} : QStringList()) << c.label;
    }
}

// Basic aid supplement: no calculation; each classroom-based value within its total,
// none negative. The named parameters of its screen change nothing.
TEST(ShippedBasicAidSupplementRules, ClassroomPartsStayWithinTheirTotals)
{
    struct Case {
        const char* label;
        QVariantList values; // ADA_TOT, ClassADA, SpEdRegADA, ClassADASpEd, ExtyrADA, ClassADAExtYr
        QStringList expected;
    };
    // In classroomAboveTotal 10.5 exceeds 10, and 0.25 exceeds a null total that counts as 0,
    // while 2 equals its total and passes. In the negative case the part of -2 lies below its
    // total of -1, so both are negative but no classroom finding is added.
    const Case cases[] = {
        {"clean", {10, 10, 2, 1.5, 1, QVariant()}, {}},
        {"classroomAboveTotal", {10, 10.5, 2, 2, QVariant(), 0.25},
         {"CS_BA_CLASSROOM|ClassADA", "CS_BA_CLASSROOM|ClassADAExtYr"}},
        {"negative", {-1, -2, 0, 0, 0, 0}, {"CS_BA_NEGATIVE|ADA_TOT", "CS_BA_NEGATIVE|ClassADA"}},
    };
    // Passed with each case to show that their presence does not alter the findings.
    const NamedParameters parameters{{"DistrictType", "UNIFIED"}, {"LogonDistrictID", 69005}};
    for (const Case& c : cases) {
        TestProgram program(TestProgram::Data::SchemaOnly);
        program.db().execute("INSERT INTO CS_BA (COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID, "
                             "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, ADA_TOT, ClassADA, SpEdRegADA, ClassADASpEd, "
                             "ExtyrADA, ClassADAExtYr) VALUES (41, 69005, 2003, 2, 6110001, 41, 68841, ?, ?, ?, ?, ?, ?)",
                             c.values);
        Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM CS_BA");
        QStringList got;
        // The row is checked as read, without a calculation before it: ADA_TOT is an entered value
        // here and not a sum.
        RulesValidate(RuleBook::shipped()).CheckTable("CS_BA", rows, &parameters).forEachRow([&](Recordset& e) {
            got << e.value("Error_Check").toString() + "|" + e.value("FieldName").toString();
            EXPECT_EQ(e.value("Form_No").toInt(), 50);
            EXPECT_EQ(e.value("Where_Clause").toString(), "res_county_id = 41 AND res_school_district_id = 68841");
        });
        got.sort();
        // The expected list is sorted on a copy because the case is const. With both sides sorted,
        // the order of the rules does not matter in this test.
        QStringList expected = c.expected;
        expected.sort();
        EXPECT_EQ(got.join(" ").toStdString(), expected.join(" ").toStdString()) << c.label;
    }
}
