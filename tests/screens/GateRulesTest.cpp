#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"
#include "framework/GateCertKeys.h"
#include "framework/LeaKey.h"
#include "screens/gate/GateCharterStore.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The GATE form's certificate rows and the charter school list's store,
// without a window, on the demo county: Saltmarsh Charter's row in Fennick,
// Cedar Loop's in Tamsin Valley, Harlow Technical eligible without one.
namespace {

constexpr int kCountyOffice = 10413;
constexpr int kFennick = 68841;
constexpr int kTamsin = 69005;
constexpr int kHarlow = 68858;

LeaKey annual(int district)
{
    return {41, district, 0, 2003, 3, 28};
}

class GateRules : public ::testing::Test {
protected:
    // The schools of the rows, in the table's key order.
    QList<int> schools(Recordset rows)
    {
        QList<int> out;
        rows.forEachRow([&](Recordset& r) { out << r.value("SCHOOL_ID").toInt(); });
        return out;
    }
    QList<int> charterRows()
    {
        return schools(clsDataAccess::read(program.db(), "SELECT SCHOOL_ID FROM Gate WHERE SCHOOL_ID <> 0 AND "
                                                         "PERIOD_ID = 3 ORDER BY SCHOOL_ID"));
    }
    QVariant status(const char* column, int district)
    {
        return program.db().scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE ").arg(QLatin1String(column)) +
                                       LeaKey::statusClause(),
                                   annual(district).statusValues());
    }

    TestProgram program;
};

} // namespace

TEST_F(GateRules, TheCertificateCoversTheDistrictsCharterRowsOrTheCountysForACountyOffice)
{
    // Harlow Technical takes part too: a charter row in a district without an own row.
    program.db().execute("INSERT INTO Gate VALUES (41, ?, 2003, 3, 6110043, 0, 12345)", {kHarlow});
    struct Case {
        int district;
        bool countyOffice;
        QList<int> schools;
    };
    const Case cases[] = {
        {kFennick, false, {0, 6110118}},
        {kTamsin, false, {0, 6110100}},
        {kHarlow, false, {6110043}}, // no own row yet
        {kCountyOffice, false, {0}},
        // In key order: the office's own district first, then the others by district.
        {kCountyOffice, true, {0, 6110118, 6110043, 6110100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.district << (c.countyOffice ? " as county office" : ""));
        Recordset rows = GateCertKeys::certificateRows(program.db(), annual(c.district), c.countyOffice);
        EXPECT_EQ(schools(rows), c.schools);
        Recordset again = GateCertKeys::certificateRows(program.db(), annual(c.district), c.countyOffice);
        const FormCertificate certificate = GateCertKeys::certificate(program.db(), annual(c.district), c.countyOffice);
        EXPECT_EQ(certificate.count, c.schools.size());
        EXPECT_EQ(certificate.number, CertKeys::GetGroupCertKey(again, CertKeys::GetSortOrder({}, "Gate")));
        EXPECT_NE(certificate.number, 0);
    }
    // The other period holds nothing.
    EXPECT_EQ(GateCertKeys::certificate(program.db(), {41, kFennick, 0, 2003, 2, 28}, false).count, 0);
    EXPECT_EQ(GateCertKeys::certificate(program.db(), {41, kFennick, 0, 2003, 2, 28}, false).number, 0);

    clsGlobalParam g;
    for (const auto& [logon, working, office] : {std::tuple{2, 2, true}, {2, 3, false}, {3, 2, false}, {3, 3, false}}) {
        g.LogonUserGroup = logon;
        g.UserGroup = working;
        EXPECT_EQ(GateCertKeys::countyOfficeAtWork(g), office) << logon << " " << working;
    }
}

TEST_F(GateRules, TheListsTakeTheCountysOpenChartersAndTheStoreReplacesTheCharterRowsInOneGo)
{
    const LeaKey office = annual(kCountyOffice);
    auto texts = [](const std::vector<GateCharterStore::School>& list) {
        QStringList out;
        for (const auto& s : list)
            out << s.text;
        return out;
    };
    EXPECT_EQ(texts(GateCharterStore::schools(program.db(), office, false)),
              QStringList{"68858    6110043    Harlow Technical Charter"});
    const auto participating = GateCharterStore::schools(program.db(), office, true);
    EXPECT_EQ(texts(participating), (QStringList{"69005    6110100    Cedar Loop Year-Round Charter",
                                                  "68841    6110118    Saltmarsh Charter"}));

    // Harlow Technical joins, Saltmarsh leaves.
    std::vector<GateCharterStore::School> chosen{participating[0],
                                                 GateCharterStore::schools(program.db(), office, false)[0]};
    const std::optional<StatusCounts> counts = GateCharterStore::save(program.db(), office, chosen);
    ASSERT_TRUE(counts);
    EXPECT_EQ(charterRows(), (QList<int>{6110043, 6110100}));
    EXPECT_EQ(program.db().scalar("SELECT SCHOOL_DISTRICT_ID FROM Gate WHERE SCHOOL_ID = 6110043").toInt(), kHarlow);
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM Gate WHERE SCHOOL_ID <> 0 AND (GateParticipation <> 0 OR "
                                  "CERT_KEY IS NULL)").toInt(), 0);
    EXPECT_EQ(counts->numRecord, 3);
    EXPECT_EQ(counts->certKey, GateCertKeys::certificate(program.db(), office, true).number);
    EXPECT_EQ(status("CERTIFICATE_NUMBER", kCountyOffice).toInt(), counts->certKey);
    EXPECT_EQ(status("NUM_RECORD", kCountyOffice).toInt(), 3);
    EXPECT_EQ(status("NUM_ERROR", kCountyOffice).toInt(), 0);
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE", kCountyOffice), status("LAST_MODIFIED_DATE", kCountyOffice));
    // The lists follow the rows: Saltmarsh (funding type N) is eligible again.
    EXPECT_EQ(texts(GateCharterStore::schools(program.db(), office, false)),
              QStringList{"68841    6110118    Saltmarsh Charter"});

    // An empty right list removes every charter row; the certificate covers the office's row alone.
    ASSERT_TRUE(GateCharterStore::save(program.db(), office, {}));
    EXPECT_TRUE(charterRows().isEmpty());
    EXPECT_EQ(status("NUM_RECORD", kCountyOffice).toInt(), 1);

    // A failure on the way keeps the rows as they were.
    ASSERT_TRUE(GateCharterStore::save(program.db(), office, chosen));
    program.db().execute("CREATE TRIGGER t BEFORE UPDATE OF CERTIFICATE_NUMBER ON LEA_FORMS_STATUS "
                         "BEGIN SELECT RAISE(ABORT, 'locked'); END");
    EXPECT_THROW(GateCharterStore::save(program.db(), office, {}), std::exception);
    program.db().execute("DROP TRIGGER t");
    EXPECT_EQ(charterRows(), (QList<int>{6110043, 6110100}));

    // Without any Gate row of the county for the period, nothing is written.
    const LeaKey p2{41, kCountyOffice, 0, 2003, 2, 28};
    EXPECT_FALSE(GateCharterStore::save(program.db(), p2, chosen));
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM Gate WHERE PERIOD_ID = 2").toInt(), 0);
}
