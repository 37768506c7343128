/*
 * Runs the save, delete and calculation rules of the infant funding form against the demo
 * database, without a window. The form has three tables, InfantFunding, InfantFundingAllocation
 * and InfantFundingTransfer, which share one status row for each period. Each test edits through
 * an EntryFormCore made by the fixture with hooks into InfantFundingRules, then reads the tables
 * and the status row with SQL. A save writes its row, renews the certificate and record count over
 * all three tables and voids the check results of later periods. The fixture empties these tables
 * first, so the counts expected are those of the rows a test adds.
 */
#include "../framework/LeaRows.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "editcheck/modValidationCalculation.h"
#include "entryform/EntryFormCore.h"
#include "framework/CertKeys.h"
#include "framework/clsMyCRC32.h"
#include "screens/infant_funding/InfantFundingRules.h"
#include "screens/infant_funding/InfantFundingScreens.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Marrow Valley SELPA, the administrative unit of region 4101, at P-1.
const LeaKey kSelpa{.county = 41, .district = 69005, .school = 4101, .year = 2003, .period = 1, .form = 102};

// Holds the demo database and the shortcuts to fill and read it. The key is kSelpa throughout; the
// status helpers replace its period to reach the other two periods of the year.
class InfantFundingRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ComponentStatus(2003, 1));
        // The parameters are global, so values left by an earlier test are put back to their
        // defaults.
        gGlobal() = clsGlobalParam();
        for (const char* table : {"InfantFunding", "InfantFundingAllocation", "InfantFundingTransfer"})
            db().execute(QStringLiteral("DELETE FROM %1").arg(QLatin1String(table)));
        db().execute("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 102");
    }
    Database& db() { return program.db(); }
    // The table name is put into the SQL text because a name cannot be bound as a parameter; the
    // key values are bound.
    int count(const char* table, const LeaKey& key = kSelpa)
    {
        return db().scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ").arg(QLatin1String(table)) +
                               LeaKey::rowClause(),
                           key.rowValues())
            .toInt();
    }
    // Gives an invalid QVariant for a null cell, which lets the tests tell "no value" from 0.
    QVariant status(const char* column, int period = 1)
    {
        LeaKey key = kSelpa;
        key.period = period;
        return db().scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE ").arg(QLatin1String(column)) +
                               LeaKey::statusClause(),
                           key.statusValues());
    }
    // A status row with check results in place. The numbers differ from each other and from 0, so
    // a test can see which cells were voided and which kept; a null numRecord stands for a form
    // never saved in that period.
    void statusRow(int period, const QVariant& numRecord)
    {
        insertRow(db(), "LEA_FORMS_STATUS",
                  {{"FISCAL_YEAR", 2003}, {"PERIOD_ID", period}, {"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 69005},
                   {"SCHOOL_ID", 4101}, {"FORM_NO", 102}, {"CERTIFICATE_NUMBER", 77}, {"NUM_RECORD", numRecord},
                   {"NUM_ERROR", 3}, {"NUM_WARNING", 2}, {"LAST_EDIT_CHECK_DATE", "2003-01-05 00:00:00"},
                   {"LAST_MODIFIED_DATE", "2003-01-04 00:00:00"}});
    }
    // A core of one of the form's tables with the screen's hooks.
    std::unique_ptr<EntryFormCore> core(const ScreenDescription& d)
    {
        auto owned = std::make_unique<EntryFormCore>(d, kSelpa, StatusCounts{});
        // The hook below keeps this reference. It stays good after the return, since moving the
        // unique_ptr does not move the core, but the hook must not be called once the core is
        // gone.
        EntryFormCore& c = *owned;
        EntryFormCore::Hooks hooks;
        hooks.afterSave = [](Recordset&, Database& db) { InfantFundingRules::voidLaterPeriods(db, kSelpa); };
        // The description is recognised by its address, so callers have to pass the very object
        // that the screen function returns.
        if (&d == &InfantFundingScreens::form())
            hooks.refuse = [&c](Database&) { return InfantFundingRules::refusal(c.value("InPmtType")); };
        if (&d == &InfantFundingScreens::transfer())
            hooks.newRow = [](Recordset& rows, Database& db) { InfantFundingRules::transferNames(db, 2003, rows); };
        c.setHooks(hooks);
        c.load();
        return owned;
    }
    // The recipient has a default because a save without one is refused. An ASSERT in a helper
    // leaves the helper alone; the calling test goes on.
    void saveForm(const char* recipient = "SELPA AU")
    {
        // A fresh core loads whatever row is stored, so a second call edits the existing row and
        // does not add another.
        auto form = core(InfantFundingScreens::form());
        form->edit("InPmtType", recipient);
        form->edit("InSeSDC1", 2.5);
        // False saves without running the edit check; true, used in the last test, runs it with
        // the save.
        const EntryOutcome saved = form->save(false);
        ASSERT_TRUE(saved.committed) << saved.failure.toStdString() << saved.refusal.toStdString();
    }
    // The AU and its school number, then the district with 0, then the direction make up the row's
    // keys. The new row gets its names from the newRow hook, not from here.
    void addTransfer(EntryFormCore& transfer, int au, int auSchool, int district, int type, double units)
    {
        transfer.addNew({au, auSchool, district, 0, type});
        transfer.edit("TrSDC1", units);
        const EntryOutcome saved = transfer.save(false);
        ASSERT_TRUE(saved.committed) << saved.failure.toStdString();
    }

    TestProgram program;
};

} // namespace

TEST_F(InfantFundingRulesTest, TheFormRowNeedsARecipientAndStoresTextCellsAsText)
{
    auto form = core(InfantFundingScreens::form());
    form->edit("InSeSDC1", 4);
    // Blanks count as no recipient, and the refusal comes before anything is written.
    for (const char* recipient : {"", "   "}) {
        form->edit("InPmtType", recipient);
        const EntryOutcome refused = form->save(false);
        EXPECT_EQ(refused.refusal, "Please select the payment recipient");
        EXPECT_FALSE(refused.committed);
        EXPECT_EQ(count("InfantFunding"), 0);
        // The refused edits stay in the core, so the save further down still has them.
        EXPECT_TRUE(form->dirty());
    }
    form->edit("InPmtType", " Districts ");
    ASSERT_TRUE(form->save(false).committed);
    // The text is stored without the blanks around it.
    EXPECT_EQ(db().scalar("SELECT InPmtType FROM InfantFunding").toString(), "Districts");
    // Never edited, yet stored as an empty text: a null would give "null" here, and a number
    // "integer" or "real".
    EXPECT_EQ(db().scalar("SELECT typeof(Justification) FROM InfantFunding").toString(), "text");
    EXPECT_EQ(db().scalar("SELECT Justification FROM InfantFunding").toString(), "");
    EXPECT_DOUBLE_EQ(db().scalar("SELECT InNSeSDC2 FROM InfantFunding").toDouble(), 0.0); // an empty box saves 0
    EXPECT_EQ(status("NUM_RECORD").toInt(), 1); // the form row alone

    form->edit("Justification", "Two units moved\nto Fennick.");
    ASSERT_TRUE(form->save(false).committed);
    EXPECT_EQ(db().scalar("SELECT Justification FROM InfantFunding").toString(), "Two units moved\nto Fennick.");
}

TEST_F(InfantFundingRulesTest, CertificateCoversTheThreeTablesAndCountsChildrenPlusOne)
{
    saveForm();
    const clsMyCRC32 crc;
    // Reads the table without a key clause. That matches the certificate because the fixture
    // emptied the table and the rows since added all belong to kSelpa.
    auto part = [&](const char* table) {
        Recordset rows = clsDataAccess::read(db(), QStringLiteral("SELECT * FROM %1").arg(QLatin1String(table)));
        return CertKeys::GetTableCertKey(clsGlobalParam(), rows, QString::fromLatin1(table).toUpper());
    };
    // Taken once and reused below; it stays right as long as the form row does not change.
    const qint32 formPart = part("InfantFunding");
    ASSERT_NE(formPart, 0);
    // The form part alone: the checksum of its decimal text.
    FormCertificate c = InfantFundingRules::certificate(db(), kSelpa);
    EXPECT_EQ(c.number, crc.GetCRC32(QString::number(formPart)));
    EXPECT_EQ(c.count, 1);
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toInt(), c.number);

    // No allocation rows: the transfer part follows the form part directly.
    auto transfer = core(InfantFundingScreens::transfer());
    addTransfer(*transfer, 10363, 3601, 68841, 1, 1.5);
    addTransfer(*transfer, 10363, 3601, 68858, 2, -0.5);
    c = InfantFundingRules::certificate(db(), kSelpa);
    // The parts are joined as decimal text without a separator before the checksum: parts 12 and
    // -34 would give the checksum of "12-34". The empty allocation table adds no text at all, not
    // even a 0.
    EXPECT_EQ(c.number, crc.GetCRC32(QString::number(formPart) + QString::number(part("InfantFundingTransfer"))));
    // One for the form row and two for the transfers.
    EXPECT_EQ(c.count, 3);
    EXPECT_EQ(status("NUM_RECORD").toInt(), 3);
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toInt(), c.number);

    // Saving in a view of one direction certifies every direction: the same number as a form save.
    transfer->setView("TrType", 1);
    // The view hides the transfer of type 2 from the core, though its row is still in the table.
    EXPECT_EQ(transfer->count(), 1);
    transfer->edit("TrSDC2", 3);
    ASSERT_TRUE(transfer->save(false).committed);
    // Kept for comparison: had the save covered just the row in view, the form save that follows
    // would arrive at another number.
    const qint32 fromTransfer = status("CERTIFICATE_NUMBER").toInt();
    // Writes the same recipient and units as before, so the form part stays the same and a
    // difference could come only from the transfers.
    saveForm();
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toInt(), fromTransfer);
    // Both names were stored when the row was added; the transfer was given ids alone.
    EXPECT_EQ(db().scalar("SELECT SelpaAuName FROM InfantFundingTransfer WHERE TrType = 2").toString(),
              "Quillon County Office of Education");
    EXPECT_EQ(db().scalar("SELECT SelpaDistrictName FROM InfantFundingTransfer WHERE TrType = 2").toString(),
              "Harlow Union High");
}

TEST_F(InfantFundingRulesTest, SavesOfEveryTableVoidTheLaterPeriodsChecks)
{
    // Period 2 has a record count and so was saved once; this is what separates it from period 3
    // below.
    statusRow(2, 4);
    statusRow(3, QVariant()); // never saved: left alone
    saveForm();
    EXPECT_EQ(status("NUM_ERROR", 2).toInt(), 0);
    EXPECT_EQ(status("NUM_WARNING", 2).toInt(), 0);
    EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE", 2).isValid());
    // Only the check results are voided. Count, certificate and date of change describe data that
    // this save did not touch, so they remain.
    EXPECT_EQ(status("NUM_RECORD", 2).toInt(), 4);
    EXPECT_EQ(status("CERTIFICATE_NUMBER", 2).toInt(), 77);
    EXPECT_EQ(status("LAST_MODIFIED_DATE", 2).toString(), "2003-01-04 00:00:00");
    // The null record count protects the row: its 3 errors and its check date are as statusRow
    // wrote them.
    EXPECT_EQ(status("NUM_ERROR", 3).toInt(), 3);
    EXPECT_TRUE(status("LAST_EDIT_CHECK_DATE", 3).isValid());

    // An allocation row's save does the same; Annual has no later period.
    db().execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 5 WHERE PERIOD_ID = 2 AND FORM_NO = 102");
    // The 5 errors set just before must go again, which shows that the hook works for a child
    // table as well as for the form row.
    auto allocation = core(InfantFundingScreens::allocation());
    allocation->addNew({68841, 0});
    allocation->edit("P1AllocSDC1Se", 1);
    ASSERT_TRUE(allocation->save(false).committed);
    EXPECT_EQ(status("NUM_ERROR", 2).toInt(), 0);
    // The form row and the one allocation row.
    EXPECT_EQ(status("NUM_RECORD").toInt(), 2);
    LeaKey annual = kSelpa;
    annual.period = 3;
    db().execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 5 WHERE PERIOD_ID = 2 AND FORM_NO = 102");
    // Called directly with period 3. Period 2 lies before it, so its 5 errors must stay.
    InfantFundingRules::voidLaterPeriods(db(), annual);
    EXPECT_EQ(status("NUM_ERROR", 2).toInt(), 5);
}

TEST_F(InfantFundingRulesTest, JustificationIsRequiredWhileAnyAllocatedUnitDiffersFromItsOperatedOne)
{
    // Columns not listed in a case come back as invalid values and count as 0, which is why 0.25
    // allocated with nothing operated needs a justification. In binary 0.1 + 0.2 is a little more
    // than 0.3, so an exact comparison would wrongly ask for one, while 23.59 against 23.6 is a
    // real cent.
    struct Case { QVariantMap values; bool required; } cases[] = {
        {{}, false},
        {{{"InAllocSDC1", 2}, {"InOpSDC1", 2}, {"InAllocDIS", 1.5}, {"InOpDIS", 1.5}}, false},
        {{{"InAllocSDC1", 2}, {"InOpSDC1", 1}}, true},
        {{{"InAllocRs", 0.25}}, true},
        {{{"InAllocTotal", 9}}, false}, // the totals are not compared
        {{{"InAllocSDC2", 0.1 + 0.2}, {"InOpSDC2", 0.3}}, false}, // a regional sum, equal to the cent
        {{{"InAllocSDC2", 23.59}, {"InOpSDC2", 23.6}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InfantFundingRules::justificationRequired([&](const QString& col) { return c.values.value(col); }),
                  c.required);
}

TEST_F(InfantFundingRulesTest, PrefillSumsTheRegionForASelpaWithItsOwnParameterRow)
{
    // One parameter row; sdc1 is a QVariant so that a case can pass a null. The columns not named
    // here stay unset.
    auto params = [&](int county, int district, int school, const char* region, QVariant sdc1, double dis) {
        insertRow(db(), "LeaSelpaParams",
                  {{"fiscal_year", 2003}, {"county_id", county}, {"school_district_id", district},
                   {"school_id", school}, {"SELPA_AURegion", region}, {"InAllocSDC1", sdc1}, {"InAllocDIS", dis}});
    };
    // The demo rows would otherwise enter the sums.
    db().execute("DELETE FROM LeaSelpaParams");
    params(41, 68841, 0, "4101", 1000.5, 1);
    params(36, 73742, 0, "4199", QVariant(), 2); // another county of the same two characters
    params(41, 68858, 0, "3601", 7, 4);          // another region
    // The region already has two rows to sum, but without the SELPA's own row nothing is
    // prefilled, not even zeros.
    EXPECT_TRUE(InfantFundingRules::prefill(db(), kSelpa, "4101").isEmpty()); // no own row

    params(41, 69005, 4101, "4101", 2, 0);
    const QVariantMap values = InfantFundingRules::prefill(db(), kSelpa, "4101");
    // 1000.5 from Fennick and 2 from the own row; the null adds nothing, and the 7 belongs to
    // region 3601.
    EXPECT_DOUBLE_EQ(values.value("InAllocSDC1").toDouble(), 1002.5);
    EXPECT_DOUBLE_EQ(values.value("InAllocSDC2").toDouble(), 0); // a null sum
    // 1 + 2 + 0: the row from county 36 counts, because the region decides and not the county.
    EXPECT_DOUBLE_EQ(values.value("InAllocDIS").toDouble(), 3);
    // 1002.5 for SDC1 and 3 for DIS; the sums without a value add 0.
    EXPECT_DOUBLE_EQ(values.value("InAllocTotal").toDouble(), 1005.5);
    // The region's characters are a value, never SQL.
    EXPECT_DOUBLE_EQ(InfantFundingRules::prefill(db(), kSelpa, "4'").value("InAllocTotal").toDouble(), 0);
}

TEST_F(InfantFundingRulesTest, TheWholeFormGoesInOneTransaction)
{
    // One row goes into each of the three tables, which makes up the 3 expected after the failed
    // delete.
    saveForm();
    auto allocation = core(InfantFundingScreens::allocation());
    allocation->addNew({68841, 0});
    ASSERT_TRUE(allocation->save(false).committed);
    auto transfer = core(InfantFundingScreens::transfer());
    addTransfer(*transfer, 10363, 3601, 68841, 2, 1);
    // A note under the same key, to see that it goes with the form.
    db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 1, 41, 69005, 4101, 'INFANTFUNDING', 'note')");

    // A failing step leaves everything in place.
    db().execute("CREATE TRIGGER no_reset BEFORE UPDATE ON LEA_FORMS_STATUS BEGIN SELECT RAISE(ABORT, 'locked'); END");
    // The trigger aborts the update of the status row. The failure is reported in the outcome, not
    // thrown, and rows deleted before it are back after the rollback.
    EXPECT_FALSE(core(InfantFundingScreens::form())->deleteCurrent().committed);
    EXPECT_EQ(count("InfantFunding") + count("InfantFundingAllocation") + count("InfantFundingTransfer"), 3);
    db().execute("DROP TRIGGER no_reset");

    // Deleting from the form's core also removes the allocation and transfer rows, although this
    // core works on InfantFunding.
    ASSERT_TRUE(core(InfantFundingScreens::form())->deleteCurrent().committed);
    EXPECT_EQ(count("InfantFunding") + count("InfantFundingAllocation") + count("InfantFundingTransfer"), 0);
    // No value, rather than 0: the form counts as never saved again, the state in which later
    // voiding leaves a row alone.
    EXPECT_FALSE(status("CERTIFICATE_NUMBER").isValid());
    EXPECT_FALSE(status("NUM_RECORD").isValid());
    EXPECT_EQ(count("DARV_FORM_NOTES"), 0);
}

TEST_F(InfantFundingRulesTest, TheCalculationSumsTheOperatedUnitsAndTheCheckRefusesNegatives)
{
    auto form = core(InfantFundingScreens::form());
    // The pairs hold numbers only, so the 0 for InPmtType is a filler that is replaced by a real
    // recipient before the save.
    const std::pair<const char*, double> typed[] = {
        {"InPmtType", 0}, {"InAllocSDC1", 2}, {"InAllocSDC2", 1}, {"InAllocRs", 0.5}, {"InAllocDIS", 1000},
        {"InSeSDC1", 1.25}, {"InNSeSDC1", 0.75}, {"InSeSDC2", 1}, {"InOpRs", 0.5}, {"InOpDIS", 999}};
    for (const auto& [column, value] : typed)
        form->edit(column, value);
    form->edit("InPmtType", "SELPA AU");
    ASSERT_TRUE(form->save(false).committed);
    // InOpSDC1 is 1.25 + 0.75. InOpSDC2 is 1 plus an untouched box that counts as 0. The totals
    // are 2 + 1 + 0.5 + 1000 = 1003.5 and 2 + 1 + 0.5 + 999 = 1002.5.
    const std::pair<const char*, double> computed[] = {
        {"InOpSDC1", 2}, {"InOpSDC2", 1}, {"InAllocTotal", 1003.5}, {"InOpTotal", 1002.5}};
    for (const auto& [column, value] : computed) {
        // The computed values have to be in the core as well as in the stored row, so that the
        // page shows what was saved.
        EXPECT_DOUBLE_EQ(form->value(column).toDouble(), value) << column;
        EXPECT_DOUBLE_EQ(db().scalar(QStringLiteral("SELECT %1 FROM InfantFunding").arg(QLatin1String(column))).toDouble(),
                         value);
    }
    // Required because of DIS alone, 1000 allocated against 999 operated; the other units agree.
    EXPECT_TRUE(InfantFundingRules::justificationRequired([&](const QString& c) { return form->value(c); }));

    // A single negative value, hence the single error expected.
    form->edit("InDTSClass", -1);
    const EntryOutcome checked = form->save(true);
    // An error found by the check does not stop the save: the row is committed, and the error
    // count goes to the status row with a check date.
    ASSERT_TRUE(checked.committed);
    EXPECT_TRUE(checked.editCheckRan);
    EXPECT_EQ(checked.counts.numError, 1);
    EXPECT_EQ(status("NUM_ERROR").toInt(), 1);
    EXPECT_TRUE(status("LAST_EDIT_CHECK_DATE").isValid());
}
