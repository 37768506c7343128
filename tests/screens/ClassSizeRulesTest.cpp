/*
 * Tests the class size form from its plain rules up to its stored rows. ClassSizeRules and
 * AverageSizeSearch work on values in memory. ClassSizeStore and ExcludedSchools write to one
 * table, BRL_SD_CSP_NEW, and share one clsGlobalParam, so after a write by either of them the
 * table, the district's status row and the parameters must agree. The fixture's helpers make that
 * comparison. The last test holds the demo data to the keys and certificate that a save produces.
 */
#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/DbError.h"
#include "data/Recordset.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"
#include "screens/QStringPrint.h"
#include "screens/csp/AverageSizeSearch.h"
#include "screens/csp/ClassSizeRules.h"
#include "screens/csp/ClassSizeStore.h"
#include "screens/csp/ExcludedSchools.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The class size penalty rules without a window: the grade span, the checks
// in their order, the duplicate rule, the search, and the rows and excluded
// schools as the store writes them with the form's status row.
namespace {

using Grade = ClassSizeRules::GradeChoice;

TEST(ClassSizeRules, TheGradeSpanOpensTheTabsItCovers)
{
    struct Case {
        int low, high;
        const char* letters;
        bool kinder, grades1to3, grades4to8, small;
    };
    // The span has one letter per grade: K for 0, L for 1 to 3, M for 4 to 8 and H for 9 to 12.
    // Grades 7 to 12 therefore give "MMHHHH", and the two M's open the 4 to 8 tab. The
    // small-schools tab needs a K, L or M, so 9 to 12 opens nothing.
    const Case cases[] = {
        {0, 8, "KLLLMMMMM", true, true, true, true},      {0, 6, "KLLLMMM", true, true, true, true},
        {1, 12, "LLLMMMMMHHHH", false, true, true, true}, {1, 3, "LLL", false, true, false, true},
        {4, 8, "MMMMM", false, false, true, true},        {0, 12, "KLLLMMMMMHHHH", true, true, true, true},
        {9, 12, "HHHH", false, false, false, false},       {7, 12, "MMHHHH", false, false, true, true},
    };
    for (const Case& c : cases) {
        const QString span = ClassSizeRules::spanLetters(c.low, c.high);
        SCOPED_TRACE(span.toStdString());
        EXPECT_EQ(span, c.letters);
        EXPECT_EQ(ClassSizeRules::k3Open(span, Grade::Kindergarten, true), c.kinder);
        EXPECT_EQ(ClassSizeRules::k3Open(span, Grade::Grades1to3, true), c.grades1to3);
        EXPECT_FALSE(ClassSizeRules::k3Open(span, Grade::Grades1to3, false)) << "no period chosen";
        EXPECT_FALSE(ClassSizeRules::k3Open(span, Grade::None, true));
        EXPECT_EQ(ClassSizeRules::grades4to8Open(span), c.grades4to8);
        EXPECT_EQ(ClassSizeRules::smallSchoolsOpen(span), c.small);
    }
}

TEST(ClassSizeRules, TheChecksRunInTheirOrder)
{
    const QString invalid = "Invalid data. Cannot save";
    const QString twoDigits = "Average Class Enrollment Size cannot have more than two digits";
    const QString fourDigits = "Number of Classes of this Size cannot have more than four digits";
    const QString fraction =
        "Fraction of period in session for less than full second period should be greater than 0 and less than 1";
    struct Case {
        ClassRow entry;
        // True when the classes meet for part of the period; the fraction is checked only then.
        bool part;
        QString message;
    };
    // Several entries break more than one rule, so the message shows which check comes first.
    // {100, 12345, 0} reports the size before the count, and {20, 12345, 0} the count before the
    // fraction. A zero size or count comes ahead of both. The largest values that pass are 99 and
    // 9999, and a fraction of exactly 1 is refused for a part period.
    const Case cases[] = {
        {{0, 3, 1}, false, invalid},        {{20, 0, 0.5}, true, invalid},      {{0, 12345, 0}, true, invalid},
        {{100, 12345, 0}, true, twoDigits}, {{20, 12345, 0}, true, fourDigits}, {{20, 3, 0}, true, fraction},
        {{20, 3, 1}, true, fraction},       {{20, 3, 0.5}, true, {}},           {{20, 3, 1}, false, {}},
        {{99, 9999, 0.99}, true, {}},       {{20, 3, 0}, false, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassSizeRules::checkClassRow(c.entry, c.part), c.message)
            << c.entry.average << " " << c.entry.classes << " " << c.entry.fraction;
}

TEST(ClassSizeRules, TheDuplicateRuleComparesSizeAndFractionAtTwoDecimals)
{
    // The second argument of duplicate is the index of the row being edited, or nullopt for a new
    // one. The number of classes does not make a new row distinct: {20, 9, 0.5} collides with {20,
    // 3, 0.5}. For an edited row a changed count is enough, provided size and fraction match no
    // other row.
    const std::vector<ClassRow> rows{{20, 3, 0.5}, {25, 2, 0.75}};
    const QString save = "Record already exists. Cannot save";
    const QString update = "Record already exists. Cannot update";
    EXPECT_EQ(ClassSizeRules::duplicate(rows, std::nullopt, {20, 9, 0.5}), save);
    EXPECT_EQ(ClassSizeRules::duplicate(rows, std::nullopt, {20, 9, 0.50000001}), save);
    EXPECT_EQ(ClassSizeRules::duplicate(rows, std::nullopt, {20, 9, 0.6}), "");
    EXPECT_EQ(ClassSizeRules::duplicate(rows, 0, {20, 4, 0.5}), "") << "only the count changed";
    EXPECT_EQ(ClassSizeRules::duplicate(rows, 0, {20, 3, 0.5}), update) << "nothing changed";
    EXPECT_EQ(ClassSizeRules::duplicate(rows, 0, {25, 3, 0.75}), update) << "the size of another row";
    EXPECT_EQ(ClassSizeRules::duplicate(rows, 0, {21, 3, 0.5}), "");
    EXPECT_EQ(ClassSizeRules::duplicate({}, std::nullopt, {21, 3, 0.5}), "");
}

TEST(AverageSizeSearch, ClicksFindEachMatchThenEndAndStartOver)
{
    const std::vector<int> averages{10, 25, 12, 18, 25, 30};
    using O = AverageSizeSearch::Outcome;
    AverageSizeSearch s;
    int shown = 0;
    // Feeds each returned position back in as the row shown, so the clicks build on one another.
    // The pair holds the position counted from 1, while shown counts from 0.
    auto click = [&](int value) {
        const AverageSizeSearch::Step step = s.click(averages, shown, value);
        shown = step.position;
        return std::pair{step.outcome, step.position + 1};
    };
    // The value 25 stands in rows 2 and 5. The third click finds no further match and ends the
    // search where it stands, and the fourth starts again at the top.
    EXPECT_EQ(click(25), std::pair(O::Match, 2));
    EXPECT_EQ(click(25), std::pair(O::Match, 5));
    EXPECT_EQ(click(25), std::pair(O::Completed, 5));
    EXPECT_EQ(click(25), std::pair(O::Match, 2));
    EXPECT_EQ(click(99), std::pair(O::Completed, 2)) << "a match earlier in the same search";
    // The click before ended the search, so this one begins a new search without any match, and
    // that gives NotFound instead of Completed.
    EXPECT_EQ(click(99), std::pair(O::NotFound, 2));

    // A match on the first row is found on the first click, even when shown.
    shown = 0;
    EXPECT_EQ(click(10), std::pair(O::Match, 1));
    // An edited value starts over from the first row.
    click(25);
    EXPECT_EQ(shown, 1);
    // Without this the search would go on below row 2 and miss the 10 in row 1.
    s.valueEdited();
    EXPECT_EQ(click(10), std::pair(O::Match, 1));
    // A move resets the search; a cancel keeps its matches.
    click(25);
    s.reset();
    // After the reset the search finds row 2 again; a search that went on would have reached row
    // 5.
    EXPECT_EQ(click(25), std::pair(O::Match, 2));
    s.stop();
    EXPECT_EQ(click(30), std::pair(O::Match, 6));
    s.stop();
    // Nothing matches 99, but stop kept the earlier match, so the outcome is Completed and not
    // NotFound.
    EXPECT_EQ(click(99), std::pair(O::Completed, 6));
}

// Gives each test an empty form 24 of district 68841 at period 3, with a parameter object that
// both stores read and update. The rest of the demo data stays, since the excluded-school lists
// need the district's schools.
class ClassSizeStoreTest : public ::testing::Test {
protected:
    ClassSizeStoreTest()
    {
        param.CountyID = 41;
        param.DistrictID = 68841;
        param.ReportYear = 2003;
        param.ReportPeriod = 3;
        param.FormNo = 24;
        param.formname = "BRL_SD_CSP_NEW";
        param.LogonUserGroup = 3;
        param.UserGroup = 3;
        db().execute("DELETE FROM BRL_SD_CSP_NEW");
        db().execute("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 24");
    }
    Database& db() { return program.db(); }
    // Reads one column of the district's own status row, the one with SCHOOL_ID 0. The column name
    // is put into the text because SQL can't bind an identifier.
    QVariant status(const char* column)
    {
        return db().scalar(QStringLiteral("SELECT %1 FROM LEA_FORMS_STATUS WHERE FORM_NO = 24 AND PERIOD_ID = 3 AND "
                                          "SCHOOL_DISTRICT_ID = 68841 AND SCHOOL_ID = 0").arg(QLatin1String(column)));
    }
    // The certificate over every row of the district, in key order.
    qint32 certificate()
    {
        Recordset rows = clsDataAccess::read(db(), "SELECT * FROM BRL_SD_CSP_NEW WHERE SCHOOL_DISTRICT_ID = 68841");
        // Worked out again from the stored rows, so it tests the number in the status row instead
        // of echoing it.
        return CertKeys::GetGroupCertKey(rows, CertKeys::GetSortOrder({}, "BRL_SD_CSP_NEW"));
    }
    // Writes each row as school, grade with FULL_PERIOD, then size/classes/fraction. "0 K1
    // 18/1/0.5" is a row of school 0, grade K, FULL_PERIOD 1, with one class of 18 at half the
    // period. Nulls print as 0.
    QString table()
    {
        Recordset rs = clsDataAccess::read(db(), "SELECT * FROM BRL_SD_CSP_NEW ORDER BY SCHOOL_ID, GRADE, FULL_PERIOD,"
                                                 " AVG_CLASS_ENROLL_SIZE");
        QStringList out;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            out << QStringLiteral("%1 %2%3 %4/%5/%6")
                       .arg(rs.value("SCHOOL_ID").toInt())
                       .arg(rs.value("GRADE").toString())
                       .arg(rs.value("FULL_PERIOD").toInt())
                       .arg(rs.value("AVG_CLASS_ENROLL_SIZE").toInt())
                       .arg(rs.value("NO_CLASSES_SIZE").toInt())
                       .arg(rs.value("FRACTION_IN_SESSION").toDouble());
        return out.join(", ");
    }
    // The certificate must match in both places that hold it, the status row and the parameters,
    // and no row may be left without its own key.
    void expectStatusOverEveryRow(int rows)
    {
        EXPECT_EQ(status("NUM_RECORD").toInt(), rows);
        EXPECT_EQ(status("CERTIFICATE_NUMBER").toInt(), certificate());
        EXPECT_EQ(param.CertKey, certificate());
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM BRL_SD_CSP_NEW WHERE CERT_KEY IS NULL").toInt(), 0);
    }

    TestProgram program{TestProgram::Data::Demo};
    clsGlobalParam param;
};

TEST_F(ClassSizeStoreTest, SavesUpdatesAndDeletesRowsWithTheStatusOverEveryRowOfTheDistrict)
{
    ClassSizeStore store(db(), param);
    ExcludedSchools schools(db(), param);
    // The save has to bring the stored error count to 0 in spite of this 4.
    param.NumError = 4;
    // Saved with size 24 before 20, so that the key order checked further down can't come from the
    // order of insertion.
    store.saveClassRow('K', 0, std::nullopt, {24, 3, 1});
    store.saveClassRow('K', 0, std::nullopt, {20, 2, 1});
    store.saveClassRow('O', 1, std::nullopt, {20, 2, 0.5});
    ASSERT_TRUE(schools.store({6001019}));
    EXPECT_EQ(table(), "0 K0 20/2/1, 0 K0 24/3/1, 0 O1 20/2/0.5, 6001019 S0 0/0/0");
    expectStatusOverEveryRow(4);
    EXPECT_EQ(status("NUM_ERROR").toInt(), 0);
    EXPECT_FALSE(status("LAST_EDIT_CHECK_DATE").isNull());

    // Rows come in key order; an edit is written over the row it replaces.
    const std::vector<ClassRow> kinder = store.rows('K', 0);
    ASSERT_EQ(kinder.size(), 2u);
    EXPECT_EQ(kinder[0].average, 20);
    // kinder[1] is the 24/3/1 row. Passing it as the row to replace keeps the count at 4; nullopt
    // would ask for a new row.
    store.saveClassRow('K', 0, kinder[1], {26, 4, 1});
    EXPECT_EQ(table(), "0 K0 20/2/1, 0 K0 26/4/1, 0 O1 20/2/0.5, 6001019 S0 0/0/0");
    expectStatusOverEveryRow(4);

    store.saveTotals({480, 17.5});
    // The second save replaces the first totals row, so the district ends up with 5 rows and not
    // 6.
    store.saveTotals({500, 18.5});
    EXPECT_EQ(store.totals()->pupils, 500);
    EXPECT_EQ(store.totals()->teachers, 18.5);
    expectStatusOverEveryRow(5);
    // Two K rows, one O row and the totals make 4. The excluded school's S row counts only towards
    // the district's 5.
    EXPECT_EQ(store.schoolRowCount(), 4);
    EXPECT_EQ(store.districtRowCount(), 5);

    // A delete stamps the dates and keeps the counts as they stand.
    db().execute("UPDATE LEA_FORMS_STATUS SET NUM_WARNING = 2 WHERE FORM_NO = 24");
    // Set to the same 2 as the status row, so the check below sees whether the deletes keep the
    // warning count.
    param.NumWarning = 2;
    store.deleteTotals(false);
    EXPECT_FALSE(store.totals());
    store.deleteClassRow('K', 0, {20, 2, 1}, false);
    // Of the five rows the totals and K 20/2/1 are gone, which leaves K 26/4/1, the O row and the
    // excluded school.
    expectStatusOverEveryRow(3);
    EXPECT_EQ(status("NUM_WARNING").toInt(), 2);
    EXPECT_THROW(store.deleteClassRow('K', 0, {20, 2, 1}, false), DbError) << "a row no longer there";
}

TEST_F(ClassSizeStoreTest, TheLastClassRowTakesTheExcludedSchoolsWithIt)
{
    ClassSizeStore store(db(), param);
    ExcludedSchools schools(db(), param);
    EXPECT_FALSE(schools.store({6001019})) << "no row of the form yet";
    EXPECT_EQ(table(), "");
    store.saveClassRow('O', 0, std::nullopt, {22, 1, 1});
    EXPECT_FALSE(store.isLastClassRow()) << "no excluded school";
    ASSERT_TRUE(schools.store({6001019, 6001001}));
    // True only when a single row stands beside at least one excluded school and the district is
    // not small. The totals row counts as a class row here, as the next step shows.
    EXPECT_TRUE(store.isLastClassRow());
    store.saveTotals({100, 4});
    EXPECT_FALSE(store.isLastClassRow()) << "two class rows";
    store.deleteTotals(false);
    param.SmallDistrict = true;
    EXPECT_FALSE(store.isLastClassRow()) << "a small district";
    param.SmallDistrict = false;

    // A failure in the middle leaves the table and the status row as they were.
    const QString before = table();
    const QVariant certificateBefore = status("CERTIFICATE_NUMBER");
    const clsGlobalParam copyBefore = param;
    // The trigger refuses only the grade O row. The S rows of the schools can still be deleted, so
    // a missing rollback would show up as a shorter table.
    db().execute("CREATE TRIGGER refuse BEFORE DELETE ON BRL_SD_CSP_NEW WHEN OLD.GRADE = 'O'"
                 " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_THROW(store.deleteClassRow('O', 0, {22, 1, 1}, true), DbError);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(status("CERTIFICATE_NUMBER"), certificateBefore);
    // The rollback must reach the parameters in memory too, or they would carry a date that the
    // database never kept.
    EXPECT_EQ(param.LastModifiedDate, copyBefore.LastModifiedDate);
    db().execute("DROP TRIGGER refuse");

    // The last argument is true, so the two S rows go along with the class row and the table ends
    // up empty.
    store.deleteClassRow('O', 0, {22, 1, 1}, true);
    EXPECT_EQ(table(), "");
    EXPECT_EQ(status("NUM_RECORD").toInt(), 0);
}

TEST_F(ClassSizeStoreTest, TheExcludedSchoolsAreStoredInOneTransaction)
{
    ExcludedSchools schools(db(), param);
    // Outside a small district the schools can be stored only once the form has a row, so one is
    // saved first.
    ClassSizeStore(db(), param).saveClassRow('K', 1, std::nullopt, {18, 1, 0.5});
    // The list is ordered by school name, not by number: 6001027 comes before 6001019.
    EXPECT_EQ(schools.available(), QStringList({"6001027     Cobble Hill Elementary", "6001019     Fennick Middle",
                                                "6001001     Fennick Primary"}));
    EXPECT_TRUE(schools.excluded().isEmpty());
    // Each store call takes the complete list of excluded schools; a school left out of it becomes
    // available again.
    ASSERT_TRUE(schools.store({6001027, 6001001}));
    EXPECT_EQ(schools.available(), QStringList({"6001019     Fennick Middle"}));
    EXPECT_EQ(schools.excluded(), QStringList({"6001027     Cobble Hill Elementary", "6001001     Fennick Primary"}));
    expectStatusOverEveryRow(3);

    // A school that has closed since is in neither list, and the next store drops its row.
    db().execute("UPDATE TKM_LEAS SET STAT_TYPE = 'CLOSED' WHERE SCHOOL_ID = 6001027");
    EXPECT_EQ(schools.excluded(), QStringList({"6001001     Fennick Primary"}));

    const QString before = table();
    db().execute("CREATE TRIGGER refuse BEFORE INSERT ON BRL_SD_CSP_NEW WHEN NEW.SCHOOL_ID = 6001019"
                 " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    // 6001019 is refused while 6001001 is not, so a store without a transaction would leave a
    // changed table. The closed school's row must still be there as well, which keeps the count at
    // 3.
    EXPECT_THROW(schools.store({6001001, 6001019}), DbError);
    EXPECT_EQ(table(), before);
    expectStatusOverEveryRow(3);
    db().execute("DROP TRIGGER refuse");

    ASSERT_TRUE(schools.store({6001001}));
    EXPECT_EQ(table(), "0 K1 18/1/0.5, 6001001 S0 0/0/0");
    ASSERT_TRUE(schools.store({}));
    EXPECT_EQ(table(), "0 K1 18/1/0.5");
    expectStatusOverEveryRow(1);
}

TEST_F(ClassSizeStoreTest, ASmallDistrictStoresItsSchoolsWithoutAClassRow)
{
    param.SmallDistrict = true;
    ExcludedSchools schools(db(), param);
    ASSERT_TRUE(schools.store({6001019}));
    EXPECT_EQ(table(), "6001019 S0 0/0/0");
    expectStatusOverEveryRow(1);
    // The S row is stored and counted in the status, yet it is not a row of the school count.
    EXPECT_EQ(ClassSizeStore(db(), param).schoolRowCount(), 0);
}

TEST(ExcludedSchoolItems, ZeroFilledIdentifierFiveBlanksAndTheName)
{
    EXPECT_EQ(ExcludedSchools::itemText(12345, "Oak"), "0012345     Oak");
    EXPECT_EQ(ExcludedSchools::itemText(6001019, "Fennick Middle"), "6001019     Fennick Middle");
    // The leading zeros are only padding and must not make the number octal: "0012345" reads back
    // as 12345.
    EXPECT_EQ(ExcludedSchools::schoolOf("0012345     Oak"), 12345);
    EXPECT_EQ(ExcludedSchools::schoolOf("6001019     Fennick Middle"), 6001019);
}

} // namespace

namespace {

TEST(ClassSizeDemo, TheDemoRowsHoldTheKeysAndStatusASaveWrites)
{
    TestProgram program;
    for (const int district : {68841, 69005}) {
        SCOPED_TRACE(district);
        // The inner query sorts the rows before group_concat joins their keys, so the two readings
        // can be compared as text.
        const QString keys = "SELECT group_concat(CERT_KEY) FROM (SELECT CERT_KEY FROM BRL_SD_CSP_NEW WHERE "
                             "SCHOOL_DISTRICT_ID = ? ORDER BY SCHOOL_ID, GRADE, FULL_PERIOD, AVG_CLASS_ENROLL_SIZE, "
                             "FRACTION_IN_SESSION)";
        const QString certificate = "SELECT CERTIFICATE_NUMBER FROM LEA_FORMS_STATUS WHERE FORM_NO = 24 AND "
                                    "PERIOD_ID = 3 AND SCHOOL_DISTRICT_ID = ?";
        // Read before the totals are rewritten; the save below replaces both values.
        const QVariant storedKeys = program.db().scalar(keys, {district});
        const QVariant storedCertificate = program.db().scalar(certificate, {district});
        clsGlobalParam p;
        p.CountyID = 41;
        p.DistrictID = district;
        p.ReportYear = 2003;
        p.ReportPeriod = 3;
        p.FormNo = 24;
        p.formname = "BRL_SD_CSP_NEW";
        p.LogonUserGroup = 3;
        p.UserGroup = 3;
        ClassSizeStore(program.db(), p).deleteTotals(false);
        // Writes back the totals the demo data holds, 480 and 18.5 or 1250 and 48.5. If those rows
        // change in the demo data, these numbers have to change with them, or the keys will
        // differ.
        ClassSizeStore(program.db(), p).saveTotals({district == 68841 ? 480 : 1250, district == 68841 ? 18.5 : 48.5});
        EXPECT_EQ(program.db().scalar(keys, {district}), storedKeys);
        EXPECT_EQ(program.db().scalar(certificate, {district}), storedCertificate);
    }
}

} // namespace
