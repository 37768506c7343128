/*
 * Drives the entry-form core over the basic-aid residence rows of one district, and checks what
 * the core shows as well as what it leaves in the database. Most tests get a loaded core from
 * core(), move, add, edit, save or delete through it, then read ATT_SD_BS and LEA_FORMS_STATUS
 * back by SQL, so a result kept only in memory fails. Two tests use no core: they call the
 * rowShown step directly and look at the grade span it writes into a clsGlobalParam.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "editcheck/modValidationCalculation.h"
#include "entryform/EntryFormCore.h"
#include "entryform/RowCommands.h"
#include "framework/CertKeys.h"
#include "screens/att_sd_res/AttSdResScreens.h"
#include "screens/common/ResidenceRows.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The residence screens' rules through the entry-form core, without a window:
// Sedgeport Joint High keeps three basic-aid rows in the demo.
namespace {

// The same key goes into the core and into the clauses of the checking queries, so both look at
// the same rows.
const LeaKey kSedgeport{41, 68932, 0, 2003, 2, 22};

// Tests here delete rows and blank keys, while others count on three rows. Googletest builds a new
// fixture for each test, and with it a new TestProgram.
class ResidenceCore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the component status of 2003, period 2.
        ASSERT_TRUE(ComponentStatus(2003, 2));
        // The global parameter outlives a fixture; replacing it keeps one test's LEA and grade
        // span out of the next.
        gGlobal() = clsGlobalParam();
    }

    // Returns a core already loaded and standing on the first row. Of the hooks only newRow is
    // set, because addNew is the step the tests need from the screen. The counts stand for what
    // the screen held when it opened.
    EntryFormCore core(StatusCounts counts = {})
    {
        const ScreenDescription& d = AttSdResScreens::basicAid();
        EntryFormCore c(d, kSedgeport, counts);
        EntryFormCore::Hooks hooks;
        hooks.newRow = d.rows.newRow;
        c.setHooks(hooks);
        c.load();
        return c;
    }
    // A column name cannot be a bound parameter, so it is put into the SQL text, while the key
    // values are bound.
    QVariant status(const char* column)
    {
        return program.db().scalar(
            QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE ").arg(QLatin1String(column)) + LeaKey::statusClause(),
            kSedgeport.statusValues());
    }
    // SQL promises no order without ORDER BY. The fixed order gives the group certificate in the
    // checks a definite sequence of rows to work from.
    Recordset rowsInKeyOrder()
    {
        return clsDataAccess::read(program.db(),
                                   "SELECT * FROM ATT_SD_BS WHERE " + LeaKey::rowClause() +
                                       " ORDER BY RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID",
                                   kSedgeport.rowValues());
    }
    // An invalid result means that the row is gone or that its key is null; the delete test relies
    // on the first, the add test on the key staying equal.
    QVariant certOf(int district)
    {
        return program.db().scalar("SELECT CERT_KEY FROM ATT_SD_BS WHERE SCHOOL_DISTRICT_ID = 68932 AND "
                                   "RES_SCHOOL_DISTRICT_ID = ?",
                                   {district});
    }

    TestProgram program;
};

} // namespace

TEST_F(ResidenceCore, AddNewAppendsTheChosenResidenceWithItsNamesAndCertifiesAllRows)
{
    // The third and fourth counts are the errors and warnings, 2 and 1, which must come back out
    // of the status row after the save.
    EntryFormCore c = core({0, 3, 2, 1, {}, {}});
    ASSERT_EQ(c.count(), 3);
    // Read before the add, because the save is judged by whether this key and the edit-check date
    // are still the same afterwards.
    const QVariant before = certOf(68973);
    const QVariant checked = status("LAST_EDIT_CHECK_DATE");
    c.addNew({41, 68841});
    // The pending row already counts: three stored rows and one unsaved give 4 of 4.
    EXPECT_EQ(RowCommands::of(c).position, "4 of 4");
    EXPECT_FALSE(c.value("HIGH_REGSCHL_GRADE9TO12").isValid()); // the pages start blank
    c.edit("HIGH_REGSCHL_GRADE9TO12", 12.5);
    const EntryOutcome saved = c.save(false);
    ASSERT_TRUE(saved.committed) << saved.failure.toStdString();

    Recordset added = clsDataAccess::read(program.db(), "SELECT * FROM ATT_SD_BS WHERE RES_SCHOOL_DISTRICT_ID = 68841");
    ASSERT_EQ(added.RecordCount(), 1);
    added.MoveFirst();
    EXPECT_EQ(added.value("SCHOOL_ID").toInt(), 0);
    EXPECT_EQ(added.value("RES_COUNTY_ID").toInt(), 41);
    // The caller gave only the numbers 41 and 68841; both names were filled in on the way to the
    // table.
    EXPECT_EQ(added.value("Res_County_Name").toString(), "Marrow County");
    EXPECT_EQ(added.value("Res_School_District_Name").toString(), "Fennick Elementary");
    // The total was never typed in. The new row's only amount is the 12.5 of grades 9 to 12, so
    // the calculated total is 12.5 too.
    EXPECT_DOUBLE_EQ(added.value("HIGH_ADA_TOT").toDouble(), 12.5);
    EXPECT_TRUE(added.value("CERT_KEY").isValid());
    EXPECT_EQ(certOf(68973), before); // only the current row is keyed again

    // The saved row stays on view, now as the fourth stored one.
    EXPECT_EQ(RowCommands::of(c).position, "4 of 4");
    Recordset all = rowsInKeyOrder();
    // The expected certificate is worked out here from all four stored rows, so a status row still
    // certifying the old three would fail.
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toInt(), CertKeys::GetGroupCertKey(all, QString()));
    EXPECT_EQ(status("NUM_RECORD").toInt(), 4);
    // A plain save keeps the counts the screen held and the edit-check date.
    EXPECT_EQ(status("NUM_ERROR").toInt(), 2);
    EXPECT_EQ(status("NUM_WARNING").toInt(), 1);
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE"), checked);

    // A residence the year's open LEA list does not hold is saved without names.
    c.addNew({41, 99999});
    ASSERT_TRUE(c.save(false).committed);
    EXPECT_FALSE(program.db().scalar("SELECT Res_School_District_Name FROM ATT_SD_BS WHERE RES_SCHOOL_DISTRICT_ID = 99999").isValid());
}

TEST_F(ResidenceCore, CancelEndsAPendingAddAndALaterSaveStoresTheRowOnView)
{
    EntryFormCore c = core();
    // Leaves the first row, so that a cancel which merely went back to the start would show 1 of 3
    // instead of 2 of 3.
    c.move(RowSet::Move::Next);
    const QVariant onView = c.value("RES_SCHOOL_DISTRICT_ID");
    c.addNew({41, 68841});
    // This 77 belongs to the pending row and must vanish with it.
    c.edit("HIGH_REGSCHL_GRADE9TO12", 77);
    c.cancel();
    EXPECT_FALSE(c.adding());
    EXPECT_EQ(RowCommands::of(c).position, "2 of 3");
    c.edit("HIGH_REGSCHL_GRADE9TO12", 20);
    ASSERT_TRUE(c.save(false).committed);
    // Still three rows: the save after the cancel did not insert the abandoned residence.
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM ATT_SD_BS WHERE SCHOOL_DISTRICT_ID = 68932").toInt(), 3);
    // The 20 must be found under the residence that was on view before the add, which proves that
    // the save went to that row.
    EXPECT_DOUBLE_EQ(program.db()
                         .scalar("SELECT HIGH_REGSCHL_GRADE9TO12 FROM ATT_SD_BS WHERE SCHOOL_DISTRICT_ID = 68932 AND "
                                 "RES_SCHOOL_DISTRICT_ID = ?",
                                 {onView})
                         .toDouble(),
                     20);
}

TEST_F(ResidenceCore, RowCommandsFollowThePositionTheEditsAndAPendingRow)
{
    // Each case takes a fresh core on the first of three rows, applies one step and lists the
    // expected state of the row bar.
    struct Case {
        const char* what;
        std::function<void(EntryFormCore&)> step;
        const char* position;
        bool first, previous, next, last, addNew, remove, save;
    };
    // On stored, unedited rows the four moves depend on the position. An edit or a pending row
    // turns off everything but save, so the user cannot leave the row before saving or cancelling.
    const Case cases[] = {
        {"first of three", [](EntryFormCore&) {}, "1 of 3", false, false, true, true, true, true, true},
        {"middle", [](EntryFormCore& c) { c.move(RowSet::Move::Next); }, "2 of 3", true, true, true, true, true, true, true},
        {"last", [](EntryFormCore& c) { c.move(RowSet::Move::Last); }, "3 of 3", true, true, false, false, true, true, true},
        {"edited", [](EntryFormCore& c) { c.edit("HIGH_REGSCHL_CONT", 1); }, "1 of 3", false, false, false, false, false, false, true},
        {"adding", [](EntryFormCore& c) { c.addNew({41, 68841}); }, "4 of 4", false, false, false, false, false, false, true},
    };
    for (const Case& k : cases) {
        // A new core for each case, since an edit or pending row left by one step would spoil the
        // next.
        EntryFormCore c = core();
        k.step(c);
        const RowCommands r = RowCommands::of(c);
        EXPECT_EQ(r.position, k.position) << k.what;
        // Comparing the flags as one array checks them together; the order must match on both
        // sides.
        EXPECT_EQ((std::array{r.first, r.previous, r.next, r.last, r.addNew, r.remove, r.save}),
                  (std::array{k.first, k.previous, k.next, k.last, k.addNew, k.remove, k.save}))
            << k.what;
    }
    // With the table empty the bar offers only the add, and the position text has a blank on
    // either side.
    program.db().execute("DELETE FROM ATT_SD_BS");
    const RowCommands none = RowCommands::of(core());
    EXPECT_EQ(none.position, " 0 of 0 ");
    EXPECT_TRUE(none.addNew);
    EXPECT_FALSE(none.save || none.remove || none.pages || none.first || none.last);
}

TEST_F(ResidenceCore, DeleteOfAMiddleRowShowsTheFirstAndOfTheLastResetsTheStatusAndNotes)
{
    // The note is there to show when notes go: it must outlive the delete of one row and disappear
    // with the last.
    program.db().execute("INSERT INTO DARV_FORM_NOTES VALUES (2003, 2, 41, 68932, 0, 'ATT_SD_BS', 'note')");
    program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 2 WHERE " + LeaKey::statusClause(),
                         kSedgeport.statusValues());
    EntryFormCore c = core({0, 3, 2, 1, {}, {}});
    const QVariant first = c.value("RES_SCHOOL_DISTRICT_ID");
    c.move(RowSet::Move::Next);
    const QVariant middleRow = c.value("RES_SCHOOL_DISTRICT_ID");
    const EntryOutcome middle = c.deleteCurrent();
    ASSERT_TRUE(middle.committed) << middle.failure.toStdString();
    // After the middle of three rows is deleted the core shows the first row, not a neighbour, and
    // the next check confirms it by residence.
    EXPECT_EQ(RowCommands::of(c).position, "1 of 2");
    EXPECT_EQ(c.value("RES_SCHOOL_DISTRICT_ID"), first);
    EXPECT_FALSE(certOf(middleRow.toInt()).isValid());
    Recordset left = rowsInKeyOrder();
    // The group certificate must now cover the two rows left, so it is worked out again from them.
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toInt(), CertKeys::GetGroupCertKey(left, QString()));
    EXPECT_EQ(status("NUM_RECORD").toInt(), 2);
    EXPECT_EQ(status("NUM_ERROR").toInt(), 2); // the edit check's counts stay
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES").toInt(), 1);

    // Two more deletes take the remaining rows; the second empties the form, and only then are the
    // status and the notes cleared.
    ASSERT_TRUE(c.deleteCurrent().committed);
    ASSERT_TRUE(c.deleteCurrent().committed);
    EXPECT_EQ(c.count(), 0);
    EXPECT_FALSE(status("NUM_RECORD").isValid());
    EXPECT_FALSE(status("CERTIFICATE_NUMBER").isValid());
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM DARV_FORM_NOTES").toInt(), 0);
    // A delete without rows is reported in the outcome's failure text.
    EXPECT_EQ(c.deleteCurrent().failure, "No record(s) to delete");
}

TEST_F(ResidenceCore, TheRowsGradeSpanIsTheResidenceDistrictsOnlyForAUnifiedDistrict)
{
    // The expected span is low to high after rowShown has run for the given type and residence.
    struct Case {
        const char* districtType;
        int residence;
        int low, high;
    };
    // Sedgeport Joint High serves 9 to 12; Fennick Elementary 0 to 8.
    const Case cases[] = {
        {"UNIFIED", 68841, 0, 8}, {"UNIF", 68841, 0, 8}, {"unified", 68841, 9, 12},
        {"HIGH", 68841, 9, 12},   {"", 68841, 9, 12},
        {"UNIFIED", 99999, 3, 4}, // no open district: the span stays
    };
    const RowSteps steps = AttSdResScreens::basicAid().rows;
    for (const Case& k : cases) {
        clsGlobalParam p;
        p.ReportYear = 2003;
        p.CountyID = 41;
        p.DistrictID = 68932;
        p.DistrictType = k.districtType;
        // The span 3 to 4 belongs to neither district, so a span that rowShown left alone can be
        // told from one it set.
        p.GradeEditLow = 3;
        p.GradeEditHigh = 4;
        steps.rowShown(p, {41, k.residence}, program.db());
        // The residence numbers are stored even when no open district is found for them, as with
        // 99999.
        EXPECT_EQ(p.RescountyId, 41);
        EXPECT_EQ(p.ReschdistId, k.residence);
        EXPECT_EQ(std::pair(p.GradeEditLow, p.GradeEditHigh), std::pair(k.low, k.high))
            << k.districtType << " " << k.residence;
    }
    // Missing grades are read as the widest span: a null lowest grade gives 0 and a null highest
    // grade 12.
    program.db().execute("UPDATE TKM_LEAS SET LOWEST_GRADE = NULL, HIGHEST_GRADE = NULL WHERE SCHOOL_DISTRICT_ID = 68841");
    clsGlobalParam p;
    p.ReportYear = 2003;
    p.DistrictType = "UNIFIED";
    steps.rowShown(p, {41, 68841}, program.db());
    EXPECT_EQ(std::pair(p.GradeEditLow, p.GradeEditHigh), std::pair(0, 12));
    EXPECT_EQ(p.ResDistName, "Fennick Elementary");
}

// A form that calculates but has no edit check, keys every row, resets its
// edit-check results across the district and keeps its modification date on
// a delete that leaves rows.
TEST_F(ResidenceCore, SettingsOfAFormCalculatedWithoutAnEditCheck)
{
    // The settings are changed on this test's own copy of the description.
    ScreenDescription d = AttSdResScreens::basicAid();
    d.editCheck = false;
    d.keysEveryRow = true;
    d.districtCheckResets = {88};
    d.deleteKeepsModified = true;
    // With all keys blank, a save that keyed only the current row would leave two nulls behind.
    program.db().execute("UPDATE ATT_SD_BS SET CERT_KEY = NULL WHERE SCHOOL_DISTRICT_ID = 68932");
    // A status row of form 88 for another school, 4, of the same district shows that the reset
    // reaches beyond the school of the saved rows.
    program.db().execute("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                         "FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE) VALUES "
                         "(2003, 2, 41, 68932, 4, 88, 1, 3, 1, '2003-01-05 00:00:00')");
    const QDateTime opened(QDate(2003, 1, 2), QTime(9, 0));
    EntryFormCore c(d, kSedgeport, {0, 3, 2, 1, opened, opened});
    c.load();
    c.move(RowSet::Move::Next);
    c.edit("HIGH_REGSCHL_GRADE9TO12", 4.5);
    const EntryOutcome saved = c.save(false);
    ASSERT_TRUE(saved.committed) << saved.failure.toStdString();
    EXPECT_EQ(program.db().scalar("SELECT COUNT(*) FROM ATT_SD_BS WHERE SCHOOL_DISTRICT_ID = 68932 AND CERT_KEY IS NULL")
                  .toInt(),
              0);
    // The counts 2 and 1 handed to the core are not written back here, as they are by a plain save
    // on a form with an edit check.
    EXPECT_EQ(status("NUM_ERROR").toInt(), 0);
    EXPECT_EQ(status("NUM_WARNING").toInt(), 0);
    // The save stamps the edit-check date with the modification date.
    EXPECT_EQ(status("LAST_EDIT_CHECK_DATE"), status("LAST_MODIFIED_DATE"));
    EXPECT_EQ(program.db().scalar("SELECT NUM_ERROR FROM LEA_FORMS_STATUS WHERE FORM_NO = 88 AND SCHOOL_ID = 4").toInt(), 0);

    // The save has already reset form 88, so its errors are set again; otherwise the checks after
    // the delete would pass without it doing anything.
    program.db().execute("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 3, LAST_EDIT_CHECK_DATE = '2003-01-05 00:00:00' "
                         "WHERE FORM_NO = 88");
    const QVariant modified = status("LAST_MODIFIED_DATE");
    const EntryOutcome deleted = c.deleteCurrent();
    ASSERT_TRUE(deleted.committed) << deleted.failure.toStdString();
    EXPECT_EQ(status("NUM_RECORD").toInt(), 2);
    EXPECT_EQ(status("LAST_MODIFIED_DATE"), modified);
    // The outcome must agree with the table: the delete hands back the date of the last save.
    EXPECT_EQ(deleted.counts.lastModified, saved.counts.lastModified);
    EXPECT_EQ(program.db().scalar("SELECT NUM_ERROR FROM LEA_FORMS_STATUS WHERE FORM_NO = 88 AND SCHOOL_ID = 4").toInt(), 0);
    // The delete also clears the other school's check date to null, besides its errors.
    EXPECT_FALSE(
        program.db().scalar("SELECT LAST_EDIT_CHECK_DATE FROM LEA_FORMS_STATUS WHERE FORM_NO = 88 AND SCHOOL_ID = 4").isValid());
}

TEST_F(ResidenceCore, TheResidenceSpanIsTheResidenceDistrictsWhateverTheLeaType)
{
    // Here the reporting district plays no part: HIGH with Fennick gives 0 to 8, where the
    // basic-aid steps above give 9 to 12.
    struct Case {
        const char* districtType;
        int residence;
        int low, high;
    };
    // Sedgeport Joint High serves 9 to 12; Fennick Elementary 0 to 8.
    const Case cases[] = {
        {"HIGH", 68841, 0, 8}, {"UNIFIED", 68932, 9, 12}, {"", 68841, 0, 8},
        {"HIGH", 99999, 0, 0}, // no open district of the year
    };
    ScreenDescription d = AttSdResScreens::basicAid();
    // The same row steps, built with the other choice of span.
    const RowSteps steps = ResidenceRows::steps(d, ResidenceRows::Span::Residence);
    for (const Case& k : cases) {
        clsGlobalParam p;
        p.ReportYear = 2003;
        p.DistrictType = k.districtType;
        p.GradeEditLow = 3;
        p.GradeEditHigh = 4;
        steps.rowShown(p, {41, k.residence}, program.db());
        EXPECT_EQ(std::pair(p.GradeEditLow, p.GradeEditHigh), std::pair(k.low, k.high))
            << k.districtType << " " << k.residence;
    }
    // Null grades widen to 0 and 12 under this choice too.
    program.db().execute("UPDATE TKM_LEAS SET LOWEST_GRADE = NULL, HIGHEST_GRADE = NULL WHERE SCHOOL_DISTRICT_ID = 68841");
    clsGlobalParam p;
    p.ReportYear = 2003;
    steps.rowShown(p, {41, 68841}, program.db());
    EXPECT_EQ(std::pair(p.GradeEditLow, p.GradeEditHigh), std::pair(0, 12));
    // Only an open row counts.
    program.db().execute("UPDATE TKM_LEAS SET STAT_TYPE = 'CLOSED' WHERE SCHOOL_DISTRICT_ID = 68841");
    // The parameter still holds 0 to 12 from the call before, so 0 to 0 can only come from this
    // one.
    steps.rowShown(p, {41, 68841}, program.db());
    EXPECT_EQ(std::pair(p.GradeEditLow, p.GradeEditHigh), std::pair(0, 0));
}
