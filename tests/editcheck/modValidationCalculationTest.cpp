/*
 * Checks the path from the configured component names through calculation and validation to
 * Error_Log, the counts and the error report. ComponentStatus() comes first: it looks up the names
 * for a year and period and leaves the class names that CallCalcComponent() and Validate() then
 * work with. Validate() sends its findings to a replaceable viewer and writes counts and dates to
 * the screen's parameters and to gGlobal(). Later tests call the logging, the error count rule and
 * the list window directly, with error rows built by hand.
 */
#include "AttSdTable.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "editcheck/ErrorListWindow.h"
#include "editcheck/modValidationCalculation.h"
#include "support/TestProgram.h"

#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Sets the components for fiscal year 2003 and one period. An invalid QVariant writes no row,
// which stands for a component that is not defined. The type rows use OR IGNORE because a test may
// call this more than once on the same database.
void configure(Database& db, int period, const QVariant& validate, const QVariant& calculate)
{
    db.execute("INSERT OR IGNORE INTO ComponentType (ComponentTypeID, ComponentTypeName) VALUES (1, 'Validate')");
    db.execute("INSERT OR IGNORE INTO ComponentType (ComponentTypeID, ComponentTypeName) VALUES (2, 'Calculate')");
    if (validate.isValid())
        db.execute("INSERT INTO ComponentConfiguration VALUES (1, ?, 2003, ?)", {validate, period});
    if (calculate.isValid())
        db.execute("INSERT INTO ComponentConfiguration VALUES (2, ?, 2003, ?)", {calculate, period});
}

// Counts the whole table, whichever district or table a row belongs to, so 0 means that the log is
// entirely empty.
int logRows(Database& db)
{
    return db.scalar("SELECT COUNT(*) FROM Error_Log").toInt();
}

// The label becomes part of the test name, so it has to be unique and limited to characters
// allowed there. An empty message means that no prompt is expected. The class names are compared
// even when ok is false.
struct StatusCase {
    const char* label;
    QVariant validate;
    QVariant calculate;
    bool ok;
    QString message;
    QString validateClass;
    QString calculateClass;
};

class ComponentStatusTest : public ::testing::TestWithParam<StatusCase> {};

TEST_P(ComponentStatusTest, ReportsEachProblemOnItsOwnLine)
{
    const StatusCase& c = GetParam();
    // A new database for each case, while the class names outlive it. The case without components
    // expects both names empty, so ComponentStatus() must replace or clear what an earlier call
    // left.
    TestProgram program(TestProgram::Data::SchemaOnly);
    configure(program.db(), 2, c.validate, c.calculate);
    EXPECT_EQ(ComponentStatus(2003, 2), c.ok);
    if (c.message.isEmpty()) {
        EXPECT_TRUE(program.prompts().shown().empty());
    } else {
        // Two problems still give a single prompt, with one line for each and validation first.
        ASSERT_EQ(program.prompts().shown().size(), 1u);
        EXPECT_EQ(program.prompts().lastMessage(), c.message);
        EXPECT_EQ(program.prompts().shown()[0].title, "Tallyroll");
        EXPECT_EQ(program.prompts().shown()[0].icon, Prompter::Icon::Warning);
    }
    EXPECT_EQ(ValidateClassName(), c.validateClass);
    EXPECT_EQ(CalculateClassName(), c.calculateClass);
}

// Blanks around a name are dropped for the class name but kept in the message: " Missing " gives
// "Missing.clsValidate" and " Missing  not present", where the second of the two inner spaces
// belongs to the message. A name written as a path is reported as not present, yet its class name
// is still formed.
INSTANTIATE_TEST_SUITE_P(
    Configurations, ComponentStatusTest,
    ::testing::Values(
        StatusCase{"both", "TallyrollRules", "TallyrollRules", true, {}, "TallyrollRules.clsValidate",
                   "TallyrollRules.clsCalculate"},
        StatusCase{"blanks", " TallyrollRules ", "TallyrollRules  ", true, {}, "TallyrollRules.clsValidate",
                   "TallyrollRules.clsCalculate"},
        StatusCase{"none", {}, {}, false,
                   "No Validation Component defined in database\nNo Calculation Component defined in database", {},
                   {}},
        StatusCase{"missing", " Missing ", "TallyrollRules", false, " Missing  not present",
                   "Missing.clsValidate", "TallyrollRules.clsCalculate"},
        StatusCase{"path", "TallyrollRules", "../components/libTallyrollRules", false,
                   "../components/libTallyrollRules not present", "TallyrollRules.clsValidate",
                   "../components/libTallyrollRules.clsCalculate"},
        StatusCase{"bothMissing", "Nope", {}, false,
                   "Nope not present\nNo Calculation Component defined in database", "Nope.clsValidate", {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(ComponentStatus, LooksUpThePeriodAsked)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    configure(program.db(), 1, "TallyrollRules", "TallyrollRules");
    // Periods 1 and 3 are configured differently in one database, so an answer taken from the
    // wrong period would show. Year 2004 has no rows and must report both components as undefined
    // instead of falling back to 2003.
    configure(program.db(), 3, "Other", "Other");
    EXPECT_TRUE(ComponentStatus(2003, 1));
    EXPECT_FALSE(ComponentStatus(2003, 3));
    EXPECT_EQ(program.prompts().lastMessage(), "Other not present\nOther not present");
    EXPECT_FALSE(ComponentStatus(2004, 1));
    EXPECT_EQ(program.prompts().lastMessage(),
              "No Validation Component defined in database\nNo Calculation Component defined in database");
}

// A program with the shipped component in force and an ATT_SD table.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The configuration must be stored before ComponentStatus() reads it. If that assertion
        // fails, the framework skips the test body, which would have no class names to work with.
        configure(program.db(), 2, "TallyrollRules", "TallyrollRules");
        ASSERT_TRUE(ComponentStatus(2003, 2));
        att_sd::create(program.db());
        // Takes the place of the report window: it counts the calls and copies what the tests need
        // from the rows. The first field is read only when there is a row.
        previousViewer = setErrorReportViewer([this](Recordset& errors, clsGlobalParam&) {
            ++reportsShown;
            reportedRows = errors.RecordCount();
            reportedFirstField = errors.RecordCount() ? errors.value("FieldName").toString() : QString();
        });
        screen.FormNo = 21;
        // 7 and 8 are markers. A test that expects other counts proves they were written, and one
        // that still finds 7 and 8 proves they were left alone.
        screen.NumError = 7;
        screen.NumWarning = 8;
    }
    // The viewer set in SetUp() captures this and is held outside the fixture, so the former one
    // must be put back before the fixture is destroyed.
    void TearDown() override { setErrorReportViewer(previousViewer); }

    TestProgram program{TestProgram::Data::SchemaOnly};
    ErrorReportViewer previousViewer;
    clsGlobalParam screen;
    int reportsShown = 0;
    int reportedRows = 0;
    QString reportedFirstField;
};

TEST_F(BridgeTest, CalculationRecomputesTheTotals)
{
    // The kindergarten and grade 1 to 3 figures give 10.25 + 20.5 = 30.75, which must replace the
    // stored total of 1.0. The 300 summer hours are the only entry in their total.
    att_sd::insert(program.db(), 2, {{"ELEM_REGSCHL_KINDER", 10.25}, {"ELEM_REGSCHL_GRADE1TO3", 20.5}, {"ELEM_ADA_TOT", 1.0},
                                     {"HIGH_SUMMERSCHL_GRADE7TO12", 300.0}});
    Recordset rows = att_sd::read(program.db(), 2);
    EXPECT_TRUE(CallCalcComponent("ATT_SD", rows, nullptr));
    EXPECT_TRUE(program.prompts().shown().empty());
    rows.MoveFirst();
    EXPECT_DOUBLE_EQ(rows.value("ELEM_ADA_TOT").toDouble(), 30.75);
    EXPECT_DOUBLE_EQ(rows.value("HIGH_SUMMERSCHL_HR_TOT").toDouble(), 300.0);
    // The new totals go into the record set passed in and mark its row as modified, so the caller
    // can see that there is something to save.
    EXPECT_EQ(rows.status(), Recordset::RowStatus::Modified);
}

TEST_F(BridgeTest, CalculationThatFailsTellsTheUserAndKeepsTheRows)
{
    att_sd::insert(program.db(), 2, {{"ELEM_REGSCHL_KINDER", 10.0}, {"ELEM_ADA_TOT", 1.0}});
    // Only four columns are read, so the calculation lacks fields it works with and fails. The old
    // total of 1.0 and the absence of pending changes show that a failed run leaves nothing half
    // calculated in the rows.
    Recordset rows = att_sd::read(program.db(), 2, "county_id, period_id, ELEM_REGSCHL_KINDER, ELEM_ADA_TOT");
    EXPECT_FALSE(CallCalcComponent("ATT_SD", rows, nullptr));
    EXPECT_EQ(program.prompts().lastMessage(), "The calculation could not be completed. The data is saved as entered.");
    rows.MoveFirst();
    EXPECT_DOUBLE_EQ(rows.value("ELEM_ADA_TOT").toDouble(), 1.0);
    EXPECT_FALSE(rows.hasPendingChanges());
}

TEST_F(BridgeTest, UnknownTableComesBackUnchanged)
{
    // A table for which the component does nothing counts as a success in both calls, and
    // validation reports it as passed.
    Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM PY_CORRECTION_REASON");
    EXPECT_TRUE(CallCalcComponent("PY_CORRECTION_REASON", rows, nullptr));
    EXPECT_TRUE(Validate("PY_CORRECTION_REASON", rows, screen, false, nullptr));
    EXPECT_EQ(program.prompts().lastMessage(), "The data has passed the edit check process");
}

TEST_F(BridgeTest, MissingCalculationClassIsReported)
{
    // SetUp() has already configured period 2, so the missing class goes to period 1. The class
    // names in force are those of the last ComponentStatus() call, even though the rows are read
    // for period 2.
    configure(program.db(), 1, "TallyrollRules", "Missing");
    ComponentStatus(2003, 1);
    // Removes the warning from ComponentStatus(), so that only the message of the calculation call
    // is compared.
    program.prompts().clear();
    Recordset rows = att_sd::read(program.db(), 2);
    EXPECT_FALSE(CallCalcComponent("ATT_SD", rows, nullptr));
    EXPECT_EQ(program.prompts().messages(), QStringList{"Cannot create calculation object"});
}

TEST_F(BridgeTest, ValidationWithoutFindingsPasses)
{
    att_sd::insert(program.db(), 2, {{"ELEM_REGSCHL_KINDER", 10.0}, {"ELEM_ADA_TOT", 10.0}});
    // A leftover row for another district and table. It must be gone afterwards, so a run empties
    // the whole log and not just the entries of the table being checked.
    program.db().execute("INSERT INTO Error_Log (FiscalYear, PeriodID, CountyID, SchoolDistrictID, SchoolID, TableName, "
                         "FieldName, WhereClause) VALUES (2003, 2, 1, 1, 0, 'X', 'Y', '')");
    Recordset rows = att_sd::read(program.db(), 2);
    const QDateTime before = QDateTime::currentDateTime();
    // Starts at the opposite of the expected value, which proves that Validate() sets it.
    bool ran = false;
    EXPECT_TRUE(Validate("ATT_SD", rows, screen, false, nullptr, &ran));
    EXPECT_TRUE(ran);
    EXPECT_EQ(program.prompts().messages(), QStringList{"The data has passed the edit check process"});
    EXPECT_EQ(program.prompts().shown()[0].icon, Prompter::Icon::Information);
    EXPECT_EQ(reportsShown, 0);
    EXPECT_EQ(logRows(program.db()), 0);
    EXPECT_EQ(screen.NumError, 0);
    EXPECT_EQ(screen.NumWarning, 0);
    // The second of tolerance accepts a check date without fractions of a second, which could
    // otherwise lie just before the time taken above.
    EXPECT_GE(screen.EditCheckDate, before.addSecs(-1));
    EXPECT_EQ(screen.LastModifiedDate, screen.EditCheckDate);
    EXPECT_EQ(gGlobal().EditCheckDate, screen.EditCheckDate);
    EXPECT_EQ(gGlobal().FormNo, 21);
}

TEST_F(BridgeTest, FindingsAtOnePositionGiveOneLogRowWithTheMostSevereType)
{
    // Period 1 had 100 ADA; period 2 reports -50: negative (E) and a large change (W) on one field.
    att_sd::insert(program.db(), 1, {{"ELEM_REGSCHL_KINDER", 100.0}, {"ELEM_ADA_TOT", 100.0}});
    // Both fields are negative, and the change from 100 to -50 adds a warning. The report and the
    // counts see three findings, 2 errors and 1 warning, but the log gets 2 rows because two
    // findings share a position. The row for ELEM_ADA_TOT carries E.
    att_sd::insert(program.db(), 2, {{"ELEM_REGSCHL_KINDER", -50.0}, {"ELEM_ADA_TOT", -50.0}});
    Recordset rows = att_sd::read(program.db(), 2);
    bool ran = false;
    EXPECT_FALSE(Validate("ATT_SD", rows, screen, false, nullptr, &ran));
    EXPECT_TRUE(ran);
    EXPECT_EQ(reportsShown, 1);
    EXPECT_EQ(reportedRows, 3);
    EXPECT_EQ(screen.NumError, 2);
    EXPECT_EQ(screen.NumWarning, 1);
    EXPECT_EQ(gGlobal().NumError, 2);
    EXPECT_EQ(gGlobal().NumWarning, 1);
    EXPECT_EQ(logRows(program.db()), 2);
    EXPECT_EQ(program.db().scalar("SELECT ErrorType FROM Error_Log WHERE FieldName = 'ELEM_ADA_TOT'").toString(), "E");
    EXPECT_EQ(program.db().scalar("SELECT FormNum FROM Error_Log WHERE FieldName = 'ELEM_ADA_TOT'").toInt(), 21);
    EXPECT_EQ(program.db().scalar("SELECT LineName FROM Error_Log WHERE FieldName = 'ELEM_ADA_TOT'").toString(), "B-6");
}

TEST_F(BridgeTest, MissingValidationClassEmptiesTheLogAndLeavesTheCounts)
{
    // The validation class is missing this time. The old log row is still removed, but the counts
    // keep their markers and no check date is set, so the screen does not look as if a check had
    // run.
    configure(program.db(), 1, "Missing", "TallyrollRules");
    ComponentStatus(2003, 1);
    program.prompts().clear();
    program.db().execute("INSERT INTO Error_Log (FiscalYear, PeriodID, CountyID, SchoolDistrictID, SchoolID, TableName, "
                         "FieldName, WhereClause) VALUES (2003, 2, 1, 1, 0, 'X', 'Y', '')");
    Recordset rows = att_sd::read(program.db(), 2);
    // Starts as true because here Validate() has to set it to false.
    bool ran = true;
    EXPECT_FALSE(Validate("ATT_SD", rows, screen, false, nullptr, &ran));
    EXPECT_FALSE(ran);
    EXPECT_EQ(program.prompts().messages(), QStringList{"Cannot create validation object"});
    EXPECT_EQ(logRows(program.db()), 0);
    EXPECT_EQ(screen.NumError, 7);
    EXPECT_EQ(screen.NumWarning, 8);
    EXPECT_FALSE(screen.EditCheckDate.isValid());
}

TEST_F(BridgeTest, QuietValidationShowsNothing)
{
    att_sd::insert(program.db(), 2, {{"ELEM_REGSCHL_KINDER", -1.0}});
    Recordset rows = att_sd::read(program.db(), 2);
    // The fourth argument silences both the prompt and the report. The result and the counts are
    // still delivered, and they are the caller's only sign of the error.
    EXPECT_FALSE(Validate("ATT_SD", rows, screen, true, nullptr));
    EXPECT_TRUE(program.prompts().shown().empty());
    EXPECT_EQ(reportsShown, 0);
    EXPECT_EQ(screen.NumError, 1);
}

// Error rows as a component returns them.
Recordset errorRows(std::initializer_list<std::pair<const char*, QVariant>> findings)
{
    // The row layout comes from errorRowFields() and its names differ from those of the log:
    // School_ID, Table_Name and Error_Type here become SchoolID, TableName and ErrorType there.
    Recordset errors(errorRowFields());
    for (const auto& [field, type] : findings) {
        errors.AddNew();
        errors.setValue("FiscalYear", 2003);
        errors.setValue("PeriodID", 2);
        errors.setValue("CountyID", 19);
        errors.setValue("SchoolDistrictID", 64);
        errors.setValue("School_ID", 0);
        errors.setValue("Table_Name", "ATT_SD");
        errors.setValue("FieldName", QString::fromLatin1(field));
        errors.setValue("Where_Clause", "");
        errors.setValue("Error_Type", type);
        // RecordCount() already includes the row just added, so the numbering starts at 1. The
        // text shows which finding a log row was made from.
        errors.setValue("Error_Msg", QStringLiteral("finding %1").arg(errors.RecordCount()));
    }
    return errors;
}

TEST(ErrorLog, CountsEachFindingByItsOwnType)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    // The counts go by finding: the two "E" on A make 2 errors, and the "W" on A and on D make 2
    // warnings, while "e" and the empty type add to neither. The log goes by position: A gets one
    // row, whose type is raised to E while its message stays that of finding 1. Six findings
    // therefore give four rows.
    Recordset errors = errorRows({{"A", "W"}, {"A", "E"}, {"A", "E"}, {"B", "e"}, {"C", ""}, {"D", "W"}});
    const EditCheckCounts counts = logEditCheckErrors(program.db(), errors);
    EXPECT_EQ(counts.numError, 2);
    EXPECT_EQ(counts.numWarning, 2);
    Recordset log = clsDataAccess::read(program.db(), "SELECT FieldName, ErrorType, ErrorMsg FROM Error_Log ORDER BY FieldName");
    ASSERT_EQ(log.RecordCount(), 4);
    const QStringList expected{"A:E:finding 1", "B:e:finding 4", "C::finding 5", "D:W:finding 6"};
    int i = 0;
    // The query sorts by field name, which lets row i be compared with expected[i].
    log.forEachRow([&](Recordset& r) {
        EXPECT_EQ(r.value("FieldName").toString() + ":" + r.value("ErrorType").toString() + ":" +
                      r.value("ErrorMsg").toString(),
                  expected[i++]);
    });
}

TEST(ErrorLog, PositionsDifferingOnlyInCaseAreEachKept)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    // Positions are compared with regard to case, so these two are not merged, and the log table
    // has to accept both rows. The empty prompt list shows that no message came up on the way.
    Recordset errors = errorRows({{"elem_ada_tot", "E"}, {"ELEM_ADA_TOT", "W"}});
    logEditCheckErrors(program.db(), errors);
    EXPECT_TRUE(program.prompts().shown().empty()) << program.prompts().lastMessage().toStdString();
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM Error_Log").toInt(), 2);
}

TEST(ErrorLog, WritesTheEighteenColumns)
{
    TestProgram program(TestProgram::Data::SchemaOnly);
    Recordset errors = errorRows({{"ELEM_ADA_TOT", "W"}});
    // The row added by errorRows() is still the current one, so these calls complete it.
    errors.setValue("Where_Clause", "res_county_id = 1");
    errors.setValue("Error_Check", "CHK");
    errors.setValue("Form_No", 22);
    errors.setValue("Line_Name", "B-6");
    errors.setValue("Where_Clause_Description", "desc");
    errors.setValue("Res_School_District_ID", 77);
    logEditCheckErrors(program.db(), errors);
    Recordset log = clsDataAccess::read(program.db(), "SELECT * FROM Error_Log");
    ASSERT_EQ(log.RecordCount(), 1);
    log.MoveFirst();
    // Runs parallel to names: entry i is the value for column i, and both lists must keep the same
    // order. Type and EntityID were not set and are expected as 0, while ResCountyID stays NULL.
    // The value of Res_School_District_ID arrives in ResSchoolID.
    const QVariantList expected{2003, 2, 19, 64, 0, "ATT_SD", "ELEM_ADA_TOT", "res_county_id = 1", "CHK", 22, 0, 0,
                                "B-6", "finding 1", "W", "desc", QVariant(), 77};
    const QStringList names{"FiscalYear", "PeriodID", "CountyID", "SchoolDistrictID", "SchoolID", "TableName",
                            "FieldName", "WhereClause", "ErrorCheck", "FormNum", "Type", "EntityID", "LineName",
                            "ErrorMsg", "ErrorType", "WhereClauseDescription", "ResCountyID", "ResSchoolID"};
    for (int i = 0; i < names.size(); ++i)
        EXPECT_EQ(log.value(names[i]).toString(), expected[i].toString()) << names[i].toStdString();
    // The loop compares text, where NULL and an empty string look alike, so NULL is checked
    // separately.
    EXPECT_FALSE(log.value("ResCountyID").isValid());
}

TEST(ErrorLog, SmallSchoolTablesReportAtMostOneError)
{
    struct Case {
        const char* table;
        int counted;
        int reported;
    };
    // For the two capped tables 4 errors are reported as 1, while 1 and 0 stay as they are, and
    // the case of the table name makes no difference. BRL_SD_NSCHS_ADA differs by a single letter
    // from a capped name and keeps its 4, as ATT_SD does, so the match has to be on the full name.
    for (const Case& c : {Case{"BRL_SD_NSES_ADA", 4, 1}, Case{"BRL_SD_NSHS_ADA", 4, 1}, Case{"brl_sd_nshs_ada", 2, 1},
                          Case{"BRL_SD_NSES_ADA", 1, 1}, Case{"BRL_SD_NSES_ADA", 0, 0}, Case{"BRL_SD_NSCHS_ADA", 4, 4},
                          Case{"ATT_SD", 4, 4}})
        EXPECT_EQ(editCheckErrorCount(c.table, c.counted), c.reported) << c.table << " " << c.counted;
}

TEST(ErrorListWindow, ListsTheErrorRowsUnderTheFormHeading)
{
    clsGlobalParam screen;
    screen.FormDisplayName = "District ADA";
    screen.CountyName = "Alpine";
    // The second row's message is "finding 2", which ties grid row 1 to the second finding and
    // shows that the order is kept.
    Recordset errors = errorRows({{"ELEM_ADA_TOT", "E"}, {"HIGH_ADA_TOT", "W"}});
    ErrorListWindow window(errors, screen);
    EXPECT_EQ(window.objectName(), "rptErrorLog");
    auto* grid = window.findChild<QTableWidget*>("grdErrors");
    ASSERT_NE(grid, nullptr);
    ASSERT_EQ(grid->rowCount(), 2);
    // Cells are found through columns(), so the test does not depend on the column order. The
    // names must be spelled as that list has them, because an unknown name gives index -1 and no
    // cell.
    EXPECT_EQ(grid->item(0, ErrorListWindow::columns().indexOf("ERROR_TYPE"))->text(), "E");
    EXPECT_EQ(grid->item(1, ErrorListWindow::columns().indexOf("Error_msg"))->text(), "finding 2");
    EXPECT_TRUE(window.findChild<QLabel*>("lblHeading")->text().contains("Alpine"));
}

} // namespace
