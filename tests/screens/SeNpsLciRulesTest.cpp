/*
 * Runs the SeNpsLci rules against the demo database, without a window. Captions and closed boxes
 * depend on a type number, 1 giving the NPA wording and 0 the NPS wording; the stored identities
 * and the duplicate test take that number together with a LeaKey. The copy test makes three calls
 * on one database and hands the counts of the second to the third, so the order of its steps
 * matters.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"
#include "screens/selpacosts/NpsIdentity.h"
#include "screens/selpacosts/SeNpsLciRules.h"
#include "screens/selpacosts/SelpaCostsState.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The NPS/LCI estimate's rules: captions and closed boxes by type, the
// identities offered by Add New's dialog, the duplicate test and Copy Data.
namespace {

// The keys differ in the fifth field alone, 1 against 2, which makes kP2 the period that copies
// from kP1.
const LeaKey kP1{41, 69005, 4101, 2003, 1, 101};
const LeaKey kP2{41, 69005, 4101, 2003, 2, 101};

int rowsOf(Database& db, const LeaKey& key)
{
    return db.scalar("SELECT COUNT(*) FROM SeNpsLci WHERE " + LeaKey::rowClause(), key.rowValues()).toInt();
}

} // namespace

TEST(SeNpsLciRules, CaptionsAndClosedBoxesFollowTheType)
{
    EXPECT_EQ(SeNpsLciRules::caption("NPS/NPA Name", 0), "NPS Name");
    EXPECT_EQ(SeNpsLciRules::caption("NPS/NPA Certification Code", 1), "NPA Certification Code");
    EXPECT_EQ(SeNpsLciRules::caption("LCI Name", 1), "LCI Name");
    TestProgram program;
    clsGlobalParam screen;
    // The selection sits in shared state, not in the screen object, so it has to be set before
    // closedBoxes is called.
    selpaCostsState().selectedNpsNpaType = 1;
    EXPECT_EQ(SeNpsLciRules::closedBoxes(screen, program.db()), (QStringList{"ADA", "TuitionCosts"}));
    selpaCostsState().selectedNpsNpaType = 0;
    EXPECT_TRUE(SeNpsLciRules::closedBoxes(screen, program.db()).isEmpty());
}

TEST(SeNpsLciRules, TheDialogOffersTheStoredIdentitiesOfTheTypeAndRefusesOneTheTypeHolds)
{
    TestProgram program;
    Database& db = program.db();
    const auto names = [](const std::vector<NpsIdentity>& ids) {
        QStringList out;
        for (const NpsIdentity& id : ids)
            out << id.name + "|" + id.code + "|" + QString::number(id.userAdded);
        return out;
    };
    EXPECT_EQ(names(NpsIdentity::stored(db, kP1, 1)),
              (QStringList{"Bright Path Therapy|NPA-0310|-1", "Riverbend Behavioral Services|NPA-0415|0"}));
    EXPECT_EQ(names(NpsIdentity::stored(db, kP1, 0)),
              (QStringList{"Cedar Grove Academy|NPS-0108|0", "Harbor Light School|NPS-0042|0"}));
    EXPECT_EQ(names(NpsIdentity::storedLcis(db, kP1)),
              (QStringList{"Marrow Children's Home|LCI-7781|0", "Tamsin Youth Residence|LCI-7802|0"}));
    // The stored agency has capitals and a user-added flag of -1, this one lower case and 0, so
    // the match must ignore both differences. Under type 0 the same pair is no duplicate.
    const NpsIdentity agency{"bright path therapy", {}, {}, {}, {}, "npa-0310", 0};
    const NpsIdentity home{"Marrow Children's Home", {}, {}, {}, {}, "LCI-7781", 0};
    EXPECT_TRUE(SeNpsLciRules::exists(db, kP1, 1, agency, home));
    EXPECT_FALSE(SeNpsLciRules::exists(db, kP1, 0, agency, home));
}

TEST(SeNpsLciRules, CopyDataAddsWhatThePeriodLacksWithKeysAndTheFormsStatusOnce)
{
    TestProgram program;
    Database& db = program.db();
    StatusCounts before;
    // A preset of 2 shows that copying recounts the records but carries the error count through.
    before.numError = 2;
    // Nothing before the first period.
    const SeNpsLciRules::CopyResult none = SeNpsLciRules::copyPreviousPeriod(db, kP1, before);
    EXPECT_FALSE(none.previousRows);

    const SeNpsLciRules::CopyResult copied = SeNpsLciRules::copyPreviousPeriod(db, kP2, before);
    EXPECT_TRUE(copied.previousRows);
    // One row copied and four in total: three were already in the period and are not added again.
    EXPECT_EQ(copied.copied, 1);
    EXPECT_EQ(rowsOf(db, kP2), 4);
    EXPECT_EQ(copied.counts.numRecord, 4);
    EXPECT_EQ(copied.counts.numError, 2);
    Recordset rows = clsDataAccess::read(db, "SELECT * FROM SeNpsLci WHERE " + LeaKey::rowClause() +
                                                 CertKeys::GetSortOrder({}, "SeNpsLci"),
                                         kP2.rowValues());
    // The certification keys are computed again on a second recordset and must equal the stored
    // ones, row by row and then as the group key, with the same sort order on both sides.
    Recordset keyed = rows;
    CertKeys::SetCertKeysInRs("SeNpsLci", keyed, false);
    for (rows.MoveFirst(), keyed.MoveFirst(); !rows.IsEOF(); rows.MoveNext(), keyed.MoveNext())
        EXPECT_EQ(rows.value("CERT_KEY"), keyed.value("CERT_KEY"));
    EXPECT_EQ(copied.counts.certKey, CertKeys::GetGroupCertKey(keyed, CertKeys::GetSortOrder({}, "SeNpsLci")));
    // The count must also reach the form's status row, not just the returned result.
    EXPECT_EQ(db.scalar("SELECT NUM_RECORD FROM LEA_FORMS_STATUS WHERE " + LeaKey::statusClause(), kP2.statusValues())
                  .toInt(),
              4);

    // Again: nothing is missing, nothing changes.
    const SeNpsLciRules::CopyResult again = SeNpsLciRules::copyPreviousPeriod(db, kP2, copied.counts);
    EXPECT_TRUE(again.previousRows);
    EXPECT_EQ(again.copied, 0);
    EXPECT_EQ(rowsOf(db, kP2), 4);
}
