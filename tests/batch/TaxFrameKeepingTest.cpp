/*
 * Checks that the amounts in DistLoRev outlast a run that clears and rebuilds the row. The first
 * test types an amount as the district user, ends the run in three ways, and then reopens the
 * window and runs again; the second runs as the county office, where nothing is typed. Both read
 * the row back through stored(), which also recomputes its key. The steps are really prepared,
 * because only then is the row rebuilt.
 */
#include "BatchWindowFixture.h"

#include "data/clsDataAccess.h"
#include "editcheck/modValidationCalculation.h"
#include "framework/CertKeys.h"
#include "platform/NumericBox.h"
#include "support/TypedKeys.h"

// A district user's tax frame survives the run that clears and rebuilds its
// row, however the run ends, and comes back when the window reopens.
namespace {

class TaxFrameKeeping : public BatchWindowFixture {
protected:
    // The 1200 gives the row a second amount that no test types, so its survival shows that the
    // run carries over what was stored.
    void SetUp() override
    {
        prepareForReal = true;
        ASSERT_TRUE(ComponentStatus(2003, 2));
        program.db().execute("UPDATE DistLoRev SET MiscFund = 1200 WHERE SCHOOL_DISTRICT_ID = 69005");
        logon(3, 69005);
    }
    NumericBox* box(const char* name) { return child<NumericBox>(name); }
    // Tamsin Valley's row: its two amounts, and whether its key fits its values.
    struct Stored {
        QVariant propertyTax;
        QVariant miscFunds;
        bool keyed = false;
    };
    // Anything but exactly one row gives empty amounts and keyed false, so a lost or doubled row
    // fails the expectations.
    Stored stored()
    {
        Recordset row = clsDataAccess::read(program.db(), "SELECT * FROM DistLoRev WHERE SCHOOL_DISTRICT_ID = 69005");
        if (row.RecordCount() != 1)
            return {};
        row.MoveFirst();
        // The stored key is read before the copy gets a freshly computed one. The row counts as
        // keyed only if the stored key is not 0 and equals the new one.
        const qint64 key = row.value("CERT_KEY").toLongLong();
        Recordset copy = row;
        CertKeys::SetCertKeysInRs("DistLoRev", copy, true);
        return {row.value("LoPropTax"), row.value("MiscFund"), key != 0 && copy.value("CERT_KEY").toLongLong() == key};
    }
};

} // namespace

TEST_F(TaxFrameKeeping, TheTypedAmountsAreStoredHoweverTheRunEndsAndShownOnReopening)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
    };
    const Case cases[] = {
        {"a completed run", {}},
        {"a run aborted before the local revenue step",
         [this] {
             // Presses Abort while the label reads 1 %. Abort must still be enabled, so the press
             // is not repeated once the run is stopping.
             atYield = [this](frmBatch& w) {
                 if (w.run().controls().lblPercent == "1 %" && buttonOf("cmdAbort")->isEnabled()) {
                     prompts().answer(Prompter::Answer::Yes);
                     buttonOf("cmdAbort")->click();
                 }
             };
         }},
        {"a run whose local revenue step fails",
         [this] {
             // The trigger makes an UPDATE of DistLoRev fail, while deleting and inserting rows
             // still work. Being temporary, it belongs to this connection only.
             program.db().execute("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON DistLoRev "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transaction undo(program.db());
        open();
        EXPECT_EQ(box("txtLocRev")->value(), 2876500);
        // Arranged after the window has opened and shown the demo amount, so only the run meets
        // the disturbance.
        if (c.arrange)
            c.arrange();
        buttonOf("cmdTax")->click();
        TypedKeys::typeOver(window.get(), box("txtLocRev"), "1250000");
        prompts().clear();
        buttonOf("cmdStart")->click();
        // The hook and the trigger are removed before the second run, which has to complete. IF
        // EXISTS serves the cases that made no trigger.
        atYield = nullptr;
        program.db().execute("DROP TRIGGER IF EXISTS temp.refuse");

        const Stored row = stored();
        // The typed amount must be there even if the run never reached the local revenue step or
        // failed in it.
        EXPECT_EQ(row.propertyTax, QVariant(1250000.0));
        EXPECT_EQ(row.miscFunds, QVariant(1200.0));
        EXPECT_TRUE(row.keyed);

        window.reset();
        // A new window can take the amounts only from the database, so this shows that they were
        // stored and not just kept in the boxes.
        open();
        EXPECT_EQ(box("txtLocRev")->value(), 1250000);
        EXPECT_EQ(box("txtMisc")->value(), 1200);
        // A completed first run has left a log, so the list is emptied before the second run is
        // counted.
        logs.clear();
        buttonOf("cmdStart")->click();
        EXPECT_FALSE(prompts().messages().contains("Local Property Taxes is required!"));
        EXPECT_EQ(logs.size(), 1);
        EXPECT_EQ(stored().propertyTax, QVariant(1250000.0));
        window.reset();
    }
}

// The county office's district run rebuilds every district's row without
// typing in it: the districts' stored amounts come through it.
TEST_F(TaxFrameKeeping, TheCountyOfficesDistrictRunKeepsTheDistrictsStoredAmounts)
{
    // This logon replaces the district user's from SetUp.
    logon(2, 10413);
    struct Case {
        const char* name;
        const char* trigger;
    };
    const Case cases[] = {
        {"a completed run", nullptr},
        {"a run whose local revenue step fails",
         "CREATE TEMP TRIGGER refuse BEFORE UPDATE ON DistLoRev BEGIN SELECT RAISE(ABORT, 'refused'); END"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transaction undo(program.db());
        // The trigger is in place before the run, and is dropped after it so that it cannot reach
        // the next case.
        if (c.trigger)
            program.db().execute(c.trigger);
        open();
        choose("District Revenue Limit");
        prompts().clear();
        buttonOf("cmdStart")->click();
        program.db().execute("DROP TRIGGER IF EXISTS temp.refuse");

        const Stored row = stored();
        // Nothing was typed, so the demo's 2876500 and the 1200 from SetUp must both come back,
        // under a key that fits them.
        EXPECT_EQ(row.propertyTax, QVariant(2876500.0));
        EXPECT_EQ(row.miscFunds, QVariant(1200.0));
        EXPECT_TRUE(row.keyed);
        window.reset();
    }
}
