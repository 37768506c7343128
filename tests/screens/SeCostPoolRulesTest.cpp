/*
 * Drives the claim rules in two ways: two tests call SeCostPoolRules directly with literal values
 * or a filled clsGlobalParam, while the others run an EntryFormCore against the test database. In
 * those, core() puts the school into the shared selpaCostsState, add() fills a new row, and the
 * test asks for a refusal itself before or instead of save(). Results are then read back with SQL
 * from SeCostPool, LEA_FORMS_STATUS and DARV_FORM_NOTES, so stored data is compared and not just
 * the form's own values.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "entryform/EntryFormCore.h"
#include "screens/selpacosts/NpsIdentity.h"
#include "screens/selpacosts/SeCostPoolRules.h"
#include "screens/selpacosts/SeCostPoolScreen.h"
#include "screens/selpacosts/SelpaCostsState.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The cost pool claim's rules: the save's refusals, the threshold box of a
// necessary small SELPA, and new rows saved through the entry-form core with
// their school, SELPA location, stored dates and the form's certificate.

namespace {

// The values run county, district, school, year, period, form. The notes insert in the last test
// repeats the first five as literals, so a change here must be made there too.
const LeaKey kMarrowValley{41, 69005, 4101, 2003, 3, 100}; // Annual
const LeaKey kQuillonUnified{36, 73759, 3602, 2003, 3, 100};

const NpsIdentity kTyped{"Harbor Light School", "12 Pier Road", "Tamsin", "CA", "95501", "NPS-0042", -1};

// GoogleTest builds a new fixture for each test, so claims are cleared every time and the row
// counts below start from zero.
class CostPool : public ::testing::Test {
protected:
    // Without the demo's claims.
    CostPool() { program.db().execute("DELETE FROM SeCostPool"); }

    // The core as the window sets it up, the typed school picked for new rows.
    EntryFormCore core(const LeaKey& key = kMarrowValley)
    {
        // The picked school lives in shared state outside the core, so it is set on each call and
        // add() must come after core().
        selpaCostsState().pickedNps = kTyped;
        EntryFormCore c(SeCostPoolScreen::description(), key, {});
        EntryFormCore::Hooks hooks;
        hooks.newRow = SeCostPoolScreen::description().rows.newRow;
        c.setHooks(hooks);
        return c;
    }
    static QString refusal(EntryFormCore& c, Database& db) { return SeCostPoolRules::refusalOf(c, db); }
    // A new row as Add New starts it (the picked school on show), then the typed values.
    void add(EntryFormCore& c, const QString& id, const char* birth = "04/12/1990", const char* placed = "09/02/2003")
    {
        c.addNew({QString()});
        const QVariantMap school = SeCostPoolScreen::description().rows.startValues();
        // Start values go in through edit() before the typed ones, so a typed value wins if both
        // name the same column.
        for (auto v = school.cbegin(); v != school.cend(); ++v)
            c.edit(v.key(), v.value());
        c.edit("TOVRAKStudentID", id);
        c.edit("StudentBirthDate", QString::fromLatin1(birth));
        c.edit("StudentPlacementDate", QString::fromLatin1(placed));
        c.edit("TotalNonPubSinglePlace", 41250.5);
    }
    int rows(const LeaKey& key = kMarrowValley)
    {
        return program.db().scalar("SELECT COUNT(*) FROM SeCostPool WHERE " + LeaKey::rowClause(), key.rowValues()).toInt();
    }
    // The column name is pasted into the SQL because a name cannot be bound as a parameter; pass
    // only literals. Unlike rows(), this looks at kMarrowValley alone.
    QVariant status(const char* column)
    {
        return program.db().scalar(
            QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE ").arg(QLatin1String(column)) + LeaKey::statusClause(),
            kMarrowValley.statusValues());
    }

    // Members are built before the constructor body runs, so the database is ready for the DELETE
    // there.
    TestProgram program;
};

} // namespace

TEST(SeCostPoolRefusal, DatesMustBeWholeTheIdTypedAndNotHeldByAnotherRow)
{
    struct Case {
        const char* birth;
        const char* placed;
        const char* id;
        const char* refusal;
    };
    // An empty refusal means the row is accepted. 02/30/2003 is fully typed but is no real day,
    // and " b7 " collides with the held B7, so IDs are compared without regard to case or outer
    // spaces. Quotes in an ID are plain text and no ground for refusal.
    const Case cases[] = {
        {"04/12/1990", "09/02/2003", "A1", ""},
        {"__/__/____", "09/02/2003", "A1", "Invalid date provided"},
        {"04/12/1990", "02/30/2003", "A1", "Invalid date provided"},
        {"04/12/90__", "09/02/2003", "A1", "Invalid date provided"},
        {"04/__/1990", "09/02/2003", "A1", "Invalid date provided"},
        {"04/12/1990", "09/02/2003", "   ", "Must enter a TOVRAK Student ID"},
        {"04/12/1990", "09/02/2003", "B7", "TOVRAK Student ID already exists"},
        {"04/12/1990", "09/02/2003", " b7 ", "TOVRAK Student ID already exists"},
        {"04/12/1990", "09/02/2003", "x' OR '1'='1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SeCostPoolRules::refusal(QString::fromLatin1(c.birth), QString::fromLatin1(c.placed), c.id, {"B7", "C9"}), QString::fromLatin1(c.refusal))
            << c.birth << " " << c.placed << " " << c.id;
}

TEST_F(CostPool, TheThresholdBoxOpensOnlyForANecessarySmallSelpa)
{
    clsGlobalParam screen;
    // Overwrites all six key fields of the one shared screen, so nothing from the previous key is
    // left for the next call.
    auto keyed = [&](const LeaKey& k) {
        screen.CountyID = k.county;
        screen.DistrictID = k.district;
        screen.SchoolId = k.school;
        screen.ReportYear = k.year;
        screen.ReportPeriod = k.period;
        screen.FormNo = k.form;
        return SeCostPoolRules::closedBoxes(screen, program.db());
    };
    // The result lists boxes to close, so an empty list means the threshold box is open.
    EXPECT_EQ(keyed(kMarrowValley), QStringList{"ThreSmallSELPA"});
    EXPECT_TRUE(keyed(kQuillonUnified).isEmpty());
}

TEST_F(CostPool, ANewClaimKeepsItsSchoolSelpaLocationDatesAndTheFormsCertificate)
{
    EntryFormCore c = core();
    c.load();
    add(c, "T-100");
    ASSERT_TRUE(refusal(c, program.db()).isEmpty());
    EntryOutcome saved = c.save(false);
    ASSERT_TRUE(saved.committed) << saved.failure.toStdString();

    Recordset row = clsDataAccess::read(program.db(), "SELECT * FROM SeCostPool WHERE " + LeaKey::rowClause(),
                                        kMarrowValley.rowValues());
    ASSERT_EQ(row.RecordCount(), 1);
    EXPECT_EQ(row.value("Name").toString(), kTyped.name);
    EXPECT_EQ(row.value("LicenseNumber").toString(), kTyped.code);
    EXPECT_EQ(row.value("UserAdded").toInt(), -1);
    // 41 is the county number in kMarrowValley; nothing in add() types it.
    EXPECT_EQ(row.value("SelpaLocation").toInt(), 41);
    EXPECT_EQ(row.value("StudentBirthDate").toDateTime().date(), QDate(1990, 4, 12));
    EXPECT_DOUBLE_EQ(row.value("TotalNonPubSinglePlace").toDouble(), 41250.5);
    EXPECT_FALSE(row.isNull("CERT_KEY"));
    EXPECT_EQ(status("NUM_RECORD").toInt(), 1);
    // The number returned by the save must equal the one in the status row.
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toLongLong(), saved.counts.certKey);

    // The stored school is offered for the next claim.
    const std::vector<NpsIdentity> stored = NpsIdentity::stored(program.db(), kMarrowValley);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front(), kTyped);

    // The same ID again is refused before anything is written; another one is added.
    add(c, "t-100");
    // "t-100" differs from the stored "T-100" only in case, which is enough to count as the same
    // ID.
    EXPECT_EQ(refusal(c, program.db()), "TOVRAK Student ID already exists");
    // Drops the refused row before another is started; the count of 2 below shows it was never
    // stored.
    c.cancel();
    add(c, "T-101");
    ASSERT_TRUE(refusal(c, program.db()).isEmpty());
    ASSERT_TRUE(c.save(false).committed);
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(status("NUM_RECORD").toInt(), 2);

    // An edit of a stored row checks its ID against the other rows only.
    c.load();
    // The row's own stored ID must not count as a duplicate, or no saved claim could be edited.
    EXPECT_TRUE(refusal(c, program.db()).isEmpty());
    // This relies on load() landing on T-100. On T-101 the edit would change nothing and no
    // refusal would come.
    c.edit("TOVRAKStudentID", QStringLiteral("T-101"));
    EXPECT_EQ(refusal(c, program.db()), "TOVRAK Student ID already exists");
}

TEST_F(CostPool, DeletingTheLastClaimResetsTheStatusRowAndTheNotes)
{
    EntryFormCore c = core();
    c.load();
    add(c, "T-200");
    ASSERT_TRUE(c.save(false).committed);
    program.db().execute("INSERT INTO DARV_FORM_NOTES (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                      "FORM_NAME, FORM_NOTE) VALUES (2003, 3, 41, 69005, 4101, 'SeCostPool', 'kept until the last row')");
    // Reloads so that the current row is the stored claim when it is deleted.
    c.load();
    ASSERT_TRUE(c.deleteCurrent().committed);
    EXPECT_EQ(rows(), 0);
    // NULL is expected, not 0: a zero count would fail here.
    EXPECT_TRUE(status("NUM_RECORD").isNull());
    EXPECT_TRUE(status("CERTIFICATE_NUMBER").isNull());
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES WHERE SCHOOL_ID = 4101").toInt(), 0);
}
