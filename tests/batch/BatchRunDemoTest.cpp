#include "BatchWindowFixture.h"

#include "batch/BatchTables.h"
#include "data/clsDataAccess.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/CertKeys.h"
#include "platform/NumericBox.h"
#include "support/TypedKeys.h"

// The chains with the table preparation and the shipped component over the
// demo's Marrow County at P-2, started from the window.
namespace {

class DemoRuns : public BatchWindowFixture {
protected:
    void SetUp() override
    {
        prepareForReal = true;
        ASSERT_TRUE(ComponentStatus(2003, 2));
    }
    // Starts a run of the type and returns its log.
    QString start(const QString& type)
    {
        choose(type);
        logs.clear();
        calls.clear();
        buttonOf("cmdStart")->click();
        return logs.isEmpty() ? QString() : logs.first();
    }
    // Every row of the type's tables carries the key its values give; returns the rows.
    int expectKeyed(BatchType type)
    {
        int count = 0;
        for (const QString& table : BatchTables::prepared(type)) {
            Recordset rows = clsDataAccess::read(program.db(), "SELECT * FROM " + table);
            rows.forEachRow([&](Recordset& row) {
                ++count;
                const qint64 stored = row.value("CERT_KEY").toLongLong();
                Recordset copy = row;
                CertKeys::SetCertKeysInRs(table, copy, true);
                EXPECT_EQ(copy.value("CERT_KEY").toLongLong(), stored) << table.toStdString();
            });
        }
        return count;
    }
    int rowsOf(const QString& table, const QString& where = "1 = 1")
    {
        return program.db().scalar("SELECT COUNT(*) FROM " + table + " WHERE " + where).toInt();
    }
    bool idle() { return buttonOf("cmdStart")->isEnabled() && !buttonOf("cmdAbort")->isEnabled(); }
    bool called(int form, int district)
    {
        return std::any_of(calls.begin(), calls.end(),
                           [&](const BaseRevenueArgs& a) { return a.Intfrmno == form && a.lngDistId == district; });
    }
};

const QString kCompleted = "\r\n\r\nOperation Completed.\r\n";

} // namespace

TEST_F(DemoRuns, TheCountyOfficesChainsPrepareAndKeyTheCountysTables)
{
    logon(2, 10413);
    open();
    const QString charter = start("Charter Revenue Limit");
    EXPECT_TRUE(charter.endsWith(kCompleted)) << charter.toStdString();
    EXPECT_EQ(rowsOf("ADAPenaltyFactorBGU") + rowsOf("ADARlR") + rowsOf("AppSummary", "SCHOOL_ID <> 0") > 0, true);
    EXPECT_EQ(rowsOf("AppSummary", "SCHOOL_ID <> 0"), 11); // one per open charter school
    const QString district = start("District Revenue Limit");
    EXPECT_TRUE(district.endsWith(kCompleted)) << district.toStdString();
    // Every open district but the county office's own.
    EXPECT_EQ(rowsOf("RevCalc"), 7);
    EXPECT_EQ(rowsOf("DistLoRev", "SCHOOL_DISTRICT_ID = 69005"), 1);
    // The charter rows of the shared summary survived the district run's clearing.
    EXPECT_EQ(rowsOf("AppSummary", "SCHOOL_ID <> 0"), 11);
    const QString county = start("County Revenue Limit");
    EXPECT_TRUE(county.endsWith(kCompleted)) << county.toStdString();
    EXPECT_EQ(rowsOf("CtyRevLmt"), 1);
    // The county office's small ROC/P takes its annual ADA from the county office's attendance.
    EXPECT_DOUBLE_EQ(program.db().scalar("SELECT EstAnnADA FROM RocpAllSmall WHERE SCHOOL_DISTRICT_ID = 10413").toDouble(),
                     42.75);
    EXPECT_EQ(rowsOf("SchA", "SCHOOL_DISTRICT_ID = 10413 AND ROP = 41772"), 1);
    EXPECT_GT(expectKeyed(BatchType::Charter), 0);
    EXPECT_GT(expectKeyed(BatchType::District), 0);
    EXPECT_GT(expectKeyed(BatchType::County), 0);
    EXPECT_TRUE(idle());
}

TEST_F(DemoRuns, TheDistrictChainReadsWhatTheCharterChainLeft)
{
    logon(2, 10413);
    open();
    ASSERT_TRUE(start("Charter Revenue Limit").endsWith(kCompleted));
    // A district whose charter schools got non-resident revenue-limit rows runs step 25.
    Recordset nonResident = clsDataAccess::read(program.db(), "SELECT DISTINCT SCHOOL_DISTRICT_ID FROM ADARlNR");
    Recordset basicAid = clsDataAccess::read(program.db(), "SELECT DISTINCT SCHOOL_DISTRICT_ID FROM ADACsBa");
    ASSERT_GT(nonResident.RecordCount() + basicAid.RecordCount(), 0);
    ASSERT_TRUE(start("District Revenue Limit").endsWith(kCompleted));
    int read = 0;
    for (int d : {68841, 68858, 68916, 68932, 68965, 68973, 69005}) {
        SCOPED_TRACE(d);
        const auto holds = [d](Recordset& rs) {
            bool found = false;
            rs.forEachRow([&](Recordset& r) { found = found || r.value("SCHOOL_DISTRICT_ID").toInt() == d; });
            return found;
        };
        EXPECT_EQ(called(5, d), holds(nonResident));
        EXPECT_EQ(called(319, d), holds(basicAid));
        read += called(5, d) + called(319, d);
    }
    EXPECT_GT(read, 0);
}

TEST_F(DemoRuns, WithoutACalculationComponentEveryStepFailsAndIsCounted)
{
    program.db().execute("DELETE FROM ComponentConfiguration");
    ComponentStatus(2003, 2);
    logon(4, 69005, 6110001);
    open();
    const QString log = start("Charter Revenue Limit");
    EXPECT_TRUE(log.contains("	LEA - Tamsin Charter Academy\r\n\t\tFailed: "));
    EXPECT_FALSE(log.contains("Operation Completed."));
    EXPECT_TRUE(log.endsWith(" step(s) failed.\r\n"));
    EXPECT_EQ(rowsOf("AppSummary", "SCHOOL_ID = 6110001"), 0);
}

TEST_F(DemoRuns, ADistrictUsersRunCoversTheUsersDistrictWhereverTheLeaInWorkMoved)
{
    logon(3, 69005);
    gGlobal().DistrictID = 68841; // a report run moved the LEA in work
    open();
    buttonOf("cmdTax")->click();
    TypedKeys::typeOver(window.get(), child<NumericBox>("txtLocRev"), "2876500");
    const QString log = start("District Revenue Limit");
    EXPECT_TRUE(log.contains("\tLEA - Tamsin Valley Unified\r\n")) << log.toStdString();
    EXPECT_FALSE(log.contains("Fennick"));
    EXPECT_FALSE(calls.empty());
    EXPECT_TRUE(std::all_of(calls.begin(), calls.end(), [](const BaseRevenueArgs& a) { return a.lngDistId == 69005; }));
    // The run gives back the program-wide fields the steps set.
    EXPECT_EQ(gGlobal().DistrictID, 68841);
    EXPECT_EQ(gGlobal().FormNo, 0);
}

TEST_F(DemoRuns, AFailingStepKeepsItsRowsAndIsCountedWhileTheRunGoesOn)
{
    logon(3, 69005);
    open();
    buttonOf("cmdTax")->click();
    TypedKeys::typeOver(window.get(), child<NumericBox>("txtLocRev"), "2876500");
    ASSERT_TRUE(start("District Revenue Limit").endsWith(kCompleted));
    // A calculated table that lost a column the preparation writes, and that
    // the clearing before the run leaves alone.
    program.db().execute("ALTER TABLE BrlSdNshs DROP COLUMN SCHOOL_NAME");
    program.db().execute("UPDATE VKW_DARV_FORMS SET SCHD = 'N' WHERE FORM_NO = 66");
    const QByteArray before = program.db().scalar("SELECT group_concat(SCHOOL_ID) FROM BrlSdNshs").toByteArray();
    ASSERT_FALSE(before.isEmpty());
    const QString log = start("District Revenue Limit");
    EXPECT_TRUE(log.contains("\tLEA - Tamsin Valley Unified\r\n\t\tFailed: Processing [School District Necessary Small "
                             "Elementary School Allowance] (BrlSdNshs, form 66): "))
        << log.toStdString();
    EXPECT_TRUE(log.endsWith("\r\n\r\n1 step(s) failed.\r\n"));
    EXPECT_EQ(program.db().scalar("SELECT group_concat(SCHOOL_ID) FROM BrlSdNshs").toByteArray(), before);
    EXPECT_EQ(rowsOf("AppSummary", "SCHOOL_DISTRICT_ID = 69005"), 1);
}
