/*
 * Compares the demo database with what the save code would have written, for the entry screens
 * listed below. For each screen's table it looks for empty columns, then goes through each LEA,
 * year and period found there, computes the certification keys afresh and compares them with the
 * stored ones. Last it compares the form's status row with the certificate number and row count
 * derived from those keys.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"
#include "framework/LeaKey.h"
#include "screens/att_cs_bg_coe/AttCsBgCoeScreen.h"
#include "screens/att_cs_bg_u/AttCsBgUScreen.h"
#include "screens/att_cs_rl/AttCsRlScreen.h"
#include "screens/att_sd/AttSdScreen.h"
#include "screens/att_sd_res/AttSdResScreens.h"
#include "screens/coe_cc_se/AttCoeCHCcSeScreen.h"
#include "screens/coe_cc_se/AttCoeCcSeScreen.h"
#include "screens/cs_ba/CsBaScreen.h"
#include "screens/eds_cs/EdsCsScreen.h"
#include "screens/highrisk/HighRiskYouthScreen.h"
#include "screens/infant_funding/InfantFundingScreens.h"
#include "screens/scics/SciCsScreen.h"
#include "screens/se_ruruv_rocph/RocphScreen.h"
#include "screens/selpacosts/SeCostPoolScreen.h"
#include "screens/selpacosts/SeNpsLciScreen.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The demo's rows of every entry screen hold what an unedited save stores:
// no empty box (a save stores 0), each row's certification key, and in the
// form's status row the certificate number over the LEA's rows and their count.
namespace {

// A screen is covered only if it is listed here. The pointers go to descriptions the screens own,
// so nothing is copied or freed.
std::vector<const ScreenDescription*> screens()
{
    return {&AttSdScreen::description(),      &AttSdResScreens::basicAid(),      &AttSdResScreens::supplement(),
            &CsBaScreen::description(),       &RocphScreen::description(),       &EdsCsScreen::description(),
            &AttCsBgUScreen::description(),   &AttCsRlScreen::description(),     &AttCsBgCoeScreen::description(),
            &SciCsScreen::description(),      &AttCoeCcSeScreen::description(), &AttCoeCHCcSeScreen::description(),
            &HighRiskYouthScreen::description(),
            &InfantFundingScreens::form(),      &SeCostPoolScreen::description(), &SeNpsLciScreen::description()};
}

} // namespace

TEST(DemoRows, EveryEntryRowHoldsWhatAnUneditedSaveStores)
{
    TestProgram program;
    Database& db = program.db();
    // Clears what another test may have left in the program-wide parameters before the county is
    // set.
    gGlobal() = clsGlobalParam();
    gGlobal().CountyID = 41;
    for (const ScreenDescription* screen : screens()) {
        SCOPED_TRACE(screen->table.toStdString());
        // Builds one condition over all the screen's columns, such as "A IS NULL OR B IS NULL", so
        // a single empty box in any row makes the count differ from 0.
        QStringList empty;
        for (const QString& column : screen->columns())
            empty << column + " IS NULL";
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM " + screen->table + " WHERE " + empty.join(" OR ")).toInt(), 0);

        Recordset leas = clsDataAccess::read(db, "SELECT DISTINCT COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR, "
                                                 "PERIOD_ID FROM " + screen->table);
        // Without this a table with no demo rows would pass, since the loop below would have
        // nothing to compare.
        ASSERT_GT(leas.RecordCount(), 0);
        leas.forEachRow([&](Recordset& lea) {
            // The values are taken by position, so the SELECT above must keep naming county,
            // district, school, year and period in this order.
            const LeaKey key{lea.value(0).toInt(), lea.value(1).toInt(), lea.value(2).toInt(), lea.value(3).toInt(),
                             lea.value(4).toInt(), 0};
            SCOPED_TRACE(QStringLiteral("district %1 school %2 period %3").arg(key.district).arg(key.school)
                             .arg(key.period).toStdString());
            // One sort order serves both the reading of the rows and the group key computed over
            // them further down.
            const QString order = CertKeys::GetSortOrder({}, screen->table);
            Recordset rows = clsDataAccess::read(db, "SELECT * FROM " + screen->table + " WHERE " +
                                                         LeaKey::rowClause() + order, key.rowValues());
            // The keys are computed into this second recordset, while rows keeps those read from
            // the table.
            Recordset keyed = rows;
            CertKeys::SetCertKeysInRs(screen->table, keyed, false);
            // Both recordsets are rewound and moved together, so each stored key meets the
            // computed key of the same row.
            for (rows.MoveFirst(), keyed.MoveFirst(); !rows.IsEOF(); rows.MoveNext(), keyed.MoveNext())
                EXPECT_EQ(rows.value("CERT_KEY"), keyed.value("CERT_KEY"));
            // The form number is found through the table's name, which is appended as the last
            // value because its placeholder comes last.
            const Recordset status = clsDataAccess::read(
                db, "SELECT CERTIFICATE_NUMBER, NUM_RECORD FROM LEA_FORMS_STATUS WHERE " + LeaKey::rowClause() +
                        " AND FORM_NO IN (SELECT FORM_NO FROM VKW_DARV_FORMS WHERE FORM_NAME = ?)",
                key.rowValues() << screen->table);
            // Exactly one status row is expected. A failure leaves only this lambda call, so the
            // remaining LEAs are still checked.
            ASSERT_EQ(status.RecordCount(), 1);
            // A form over two tables counts and certifies the rows of both.
            const FormCertificate certificate = screen->certificate
                                                    ? screen->certificate(keyed, key)
                                                    : FormCertificate{CertKeys::GetGroupCertKey(keyed, order),
                                                                      rows.RecordCount()};
            // The stored number must match one computed from the fresh keys, so a demo row edited
            // without renewing its keys and certificate shows up here.
            EXPECT_EQ(status.value(0).toInt(), certificate.number);
            EXPECT_EQ(status.value(1).toInt(), certificate.count);
        });
    }
}
