/*
 * Checks what an import file may bring into the working database: first the scope rule alone, then
 * whole imports of files built by hand. ImportFixture supplies the import file, the working
 * database, the log-on and the window, and a test changes these before it builds an ImportScope or
 * calls runImport. Scope tests ask allows() about one LEA and form number at a time. Import tests
 * compare the outcome, the refusal's wording and the working tables. The tests of refused files
 * start from the content that AcceptsTheDistrictsOwnFile proves acceptable, so a refusal there
 * comes from the one thing a case changed.
 */
#include "data/DbError.h"
#include "exchange/ImportFixture.h"
#include "exchange/ImportScope.h"

#include <gtest/gtest.h>

namespace {

std::string testName(const char* caption)
{
    // GoogleTest takes only letters, digits and underscores in the name of a parameterised test,
    // so "auditor form 29" becomes "auditor_form_29". The names must also be unique within a
    // suite: two captions that differ only in punctuation would collide here.
    return QString::fromLatin1(caption).replace(QRegularExpression("[^A-Za-z0-9]"), "_").toStdString();
}

// These tables are dumped before and after a refused import. A write to a table that is not listed
// here would go unnoticed by CraftedFile.
const QStringList kWatched{"ATT_SD", "LEA_FORMS_STATUS", "DARV_FORM_NOTES", "DarvLeaNotes", "ImportContactInfo"};

// A file of Fennick Elementary's own P-2 attendance.
void fillOwnAttendance(ImportFixture& f)
{
    // The entry row, the status row and the information row must name the same LEA, here
    // 41/68841/0, and the status row carries form number 21 for ATT_SD. The crafted cases below
    // break this agreement one piece at a time.
    ImportFixture::putAttSd(f.file(), 41, 68841, 0, 12.5);
    ImportFixture::putStatus(f.file(), 41, 68841, 0, 21, {{"CERTIFICATE_NUMBER", 99}});
    f.putInfo("ATT_SD", 41, 68841, 0);
}

// One line of the decision table: who is logged on, which LEA and form a row belongs to, and
// whether that row may come in.
struct ScopeCase {
    const char* name;
    int group;
    bool selpaAu;
    int county, district, school; // the LEA in work
    // Goes into the window's AURegion. Cases whose group needs no region leave it empty with {}.
    QString auRegion;
    // The form is given by its number, as in LEA_FORMS_STATUS, not by its table name.
    int rowCounty, rowDistrict, rowSchool, form;
    bool allowed;
};

class ScopeByGroup : public ::testing::TestWithParam<ScopeCase> {};

TEST_P(ScopeByGroup, AllowsOnlyTheGroupsLeas)
{
    ImportFixture f;
    const ScopeCase& c = GetParam();
    f.logOn(c.group, c.county, c.district, c.school);
    // Set after logOn, so that the case's value is the one forUser sees, whatever the log-on
    // leaves in the flag.
    gGlobal().bSelpaAu = c.selpaAu;
    f.window.AURegion = c.auRegion;
    // forUser is handed the database, the global state and the window together, so all three must
    // be in place before this call.
    const ImportScope scope = ImportScope::forUser(f.working(), gGlobal(), f.window);
    EXPECT_EQ(scope.allows(c.rowCounty, c.rowDistrict, c.rowSchool, c.form), c.allowed) << c.name;
}

// Neighbouring cases mostly differ in one value, which shows the deciding factor. The auditor
// takes form 29 of district 68841 but not form 28, and not form 29 from county 36. District 68841
// takes rows of its school 6110027 but none of district 68858. The SELPA user 69005/4101 takes
// form 101 of member 68841 but not form 21, and not form 100 of another school in its own
// district. Group 6 matches no rule and is refused even the LEA it is logged on to.
INSTANTIATE_TEST_SUITE_P(
    Groups, ScopeByGroup,
    ::testing::Values(
        ScopeCase{"charter own school", 4, false, 41, 69005, 6110001, {}, 41, 69005, 6110001, 41, true},
        ScopeCase{"charter other school", 4, false, 41, 69005, 6110001, {}, 41, 69005, 6110019, 41, false},
        ScopeCase{"auditor form 29", 7, false, 41, 10413, 0, {}, 41, 68841, 0, 29, true},
        ScopeCase{"auditor form 28", 7, false, 41, 10413, 0, {}, 41, 68841, 0, 28, false},
        ScopeCase{"auditor other county", 7, false, 41, 10413, 0, {}, 36, 73742, 0, 29, false},
        ScopeCase{"district own rows", 3, false, 41, 68841, 0, {}, 41, 68841, 6110027, 21, true},
        ScopeCase{"district other district", 3, false, 41, 68841, 0, {}, 41, 68858, 0, 21, false},
        ScopeCase{"district county office basic aid", 3, false, 41, 68841, 0, {}, 41, 10413, 6110027, 50, false},
        ScopeCase{"selpa own form", 5, false, 41, 69005, 4101, "4101", 41, 69005, 4101, 100, true},
        ScopeCase{"selpa own district other school", 5, false, 41, 69005, 4101, "4101", 41, 69005, 6099001, 100, false},
        ScopeCase{"selpa member district", 5, false, 41, 69005, 4101, "4101", 41, 68841, 0, 101, true},
        ScopeCase{"selpa member non-selpa form", 5, false, 41, 69005, 4101, "4101", 41, 68841, 0, 21, false},
        ScopeCase{"selpa other region", 5, false, 41, 69005, 4101, "4101", 41, 68916, 0, 101, false},
        ScopeCase{"au district own", 3, true, 41, 69005, 0, "4101", 41, 69005, 0, 21, true},
        ScopeCase{"au district region member", 3, true, 41, 69005, 0, "4101", 41, 68858, 0, 102, true},
        ScopeCase{"au district region member non-selpa", 3, true, 41, 69005, 0, "4101", 41, 68858, 0, 21, false},
        ScopeCase{"county own district", 2, false, 41, 10413, 0, {}, 41, 68841, 0, 21, true},
        ScopeCase{"county other county non-selpa", 2, false, 41, 10413, 0, {}, 36, 73742, 0, 21, false},
        ScopeCase{"county other county outside list", 2, false, 41, 10413, 0, {}, 36, 73742, 0, 100, false},
        ScopeCase{"unknown group", 6, false, 41, 10413, 0, {}, 41, 10413, 0, 21, false}),
    [](const auto& info) { return testName(info.param.name); });

// A county office's SELPA forms follow the administrative unit its county
// heads: member LEAs of other counties come in, its own districts of another
// unit stay out, and without SELPA regions only its own rows count.
struct AuScopeCase {
    // Used directly as the test's name, without testName, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // An SQL script that moves LEAs between administrative units or takes their region away.
    const char* change; // to the demo LEA list
    int rowCounty, rowDistrict, form;
    bool allowed;
};

class CountyOfficeUnit : public ::testing::TestWithParam<AuScopeCase> {};

TEST_P(CountyOfficeUnit, DecidesItsSelpaForms)
{
    ImportFixture f;
    const AuScopeCase& c = GetParam();
    // The LEA list is changed before the log-on and before the scope is built, so both work from
    // the changed list.
    f.working().executeScript(QString::fromLatin1(c.change));
    f.logOn(2, 41, 10413, 0);
    const ImportScope scope = ImportScope::forUser(f.working(), gGlobal(), f.window);
    // The school is 0 in every case, so the district alone is decided on here.
    EXPECT_EQ(scope.allows(c.rowCounty, c.rowDistrict, 0, c.form), c.allowed);
}

// Setting AU_COUNTY to 41 makes district 73767 of county 36 a member of county 41's unit: its form
// 100 comes in, its form 21 does not, and once it is closed form 100 is refused too. The other way
// round, moving 68858 to unit 36 shuts out its form 100 although it lies in county 41, while 68841
// stays in. With SELPA_AU_REGION cleared for the unit, 68841 is refused and only the office's own
// 10413 is left.
INSTANTIATE_TEST_SUITE_P(
    ImportScope, CountyOfficeUnit,
    ::testing::Values(
        AuScopeCase{"MemberOfAnotherCounty", "UPDATE TKM_LEAS SET AU_COUNTY = 41 WHERE SCHOOL_DISTRICT_ID = 73767",
                    36, 73767, 100, true},
        AuScopeCase{"MemberOfAnotherCountyNonSelpaForm",
                    "UPDATE TKM_LEAS SET AU_COUNTY = 41 WHERE SCHOOL_DISTRICT_ID = 73767", 36, 73767, 21, false},
        AuScopeCase{"ClosedMemberOfAnotherCounty",
                    "UPDATE TKM_LEAS SET AU_COUNTY = 41, STAT_TYPE = 'CLOSED' WHERE SCHOOL_DISTRICT_ID = 73767", 36,
                    73767, 100, false},
        AuScopeCase{"OwnDistrictOfTheUnit", "UPDATE TKM_LEAS SET AU_COUNTY = 36 WHERE SCHOOL_DISTRICT_ID = 68858", 41,
                    68841, 100, true},
        AuScopeCase{"OwnDistrictOfAnotherUnit", "UPDATE TKM_LEAS SET AU_COUNTY = 36 WHERE SCHOOL_DISTRICT_ID = 68858",
                    41, 68858, 100, false},
        AuScopeCase{"NoSelpaRegionOtherDistrict", "UPDATE TKM_LEAS SET SELPA_AU_REGION = NULL WHERE AU_COUNTY = 41",
                    41, 68841, 100, false},
        AuScopeCase{"NoSelpaRegionOwnRows", "UPDATE TKM_LEAS SET SELPA_AU_REGION = NULL WHERE AU_COUNTY = 41", 41,
                    10413, 100, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The control for the crafted files: the same content without any change must be accepted, or
// their refusals would prove nothing.
TEST(ImportValidation, AcceptsTheDistrictsOwnFile)
{
    ImportFixture f;
    fillOwnAttendance(f);
    const auto outcome = f.runImport();
    EXPECT_TRUE(outcome.accepted) << outcome.refusal.toStdString();
}

// Each crafted file is refused before anything is written.
struct Crafted {
    const char* name;
    // Runs after fillOwnAttendance, so it can add to, alter or delete the rows of an acceptable
    // file.
    std::function<void(ImportFixture&)> craft;
    // Matching the reason keeps a case from passing because the file was refused for something
    // else. A fragment is enough, since the test looks for it anywhere in the refusal.
    const char* reason; // part of the refusal's reason
};

class CraftedFile : public ::testing::TestWithParam<Crafted> {};

TEST_P(CraftedFile, IsRefusedWithNothingChanged)
{
    ImportFixture f;
    fillOwnAttendance(f);
    GetParam().craft(f);
    // Taken after the crafting and right before the import, so that any difference afterwards is
    // the import's doing.
    const QString before = f.dumpWorking(kWatched);
    const auto outcome = f.runImport();
    EXPECT_FALSE(outcome.accepted) << GetParam().name;
    EXPECT_TRUE(outcome.refusal.contains(QLatin1String(GetParam().reason))) << outcome.refusal.toStdString();
    EXPECT_EQ(f.dumpWorking(kWatched), before);
    // The refusal has to come before the user is asked anything, not only before the first write.
    EXPECT_TRUE(f.questions.isEmpty());
}

// The cases cover form groups without a table, values and columns that do not fit, rows of another
// LEA, year or period, missing tables or rows, and schema objects that do not belong in an import
// file. Several expected reasons name the table or object, so two similar cases cannot stand in
// for each other.
INSTANTIATE_TEST_SUITE_P(
    Files, CraftedFile,
    ::testing::Values(
        Crafted{"ComponentConfiguration as a form group",
                [](ImportFixture& f) { f.putInfo("ComponentConfiguration", 41, 68841, 0); }, "no form table"},
        Crafted{"CONTACTS as a form group", [](ImportFixture& f) { f.putInfo("CONTACTS", 41, 68841, 0); }, "no form table"},
        Crafted{"a catalogue form kept in no table",
                [](ImportFixture& f) { f.putInfo("CROSSCTYREVLT", 41, 68841, 0); },
                "CROSSCTYREVLT is a form of the catalogue that this program keeps no table for, so its rows cannot be "
                "exchanged."},
        Crafted{"text in a number column",
                [](ImportFixture& f) { f.file().execute("UPDATE ATT_SD SET ELEM_REGSCHL_KINDER = 'lots'"); }, "does not fit column"},
        Crafted{"another column order",
                [](ImportFixture& f) {
                    // SQLite cannot reorder columns in place, so the table is copied, dropped and
                    // renamed; the drop must come first to free the name. The result starts with
                    // PERIOD_ID and also lacks columns such as PY_FORMS_CORRECTED.
                    f.file().executeScript("CREATE TABLE T AS SELECT PERIOD_ID, FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                                           " SCHOOL_ID FROM LEA_FORMS_STATUS; DROP TABLE LEA_FORMS_STATUS;"
                                           " ALTER TABLE T RENAME TO LEA_FORMS_STATUS;");
                }, "columns of LEA_FORMS_STATUS differ"},
        Crafted{"another LEA's questionnaire answers",
                [](ImportFixture& f) {
                    // Year 2003 and period 2 are those of an acceptable row, and district 68858
                    // lies in the same county as 68841. The district is therefore the only thing
                    // that puts this row out of scope.
                    insertRow(f.file(), "DarvLeaNotes",
                           {{"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 68858}, {"SCHOOL_ID", 0}, {"FISCAL_YEAR", 2003},
                            {"PERIOD_ID", 2}, {"TYPE", "DISTRICT"}, {"Qn1", 1}});
                }, "DarvLeaNotes lies outside"},
        Crafted{"another LEA's form note",
                [](ImportFixture& f) {
                    // The note belongs to ATT_SD, a form the file does carry, so a check of the
                    // form name alone would let it through.
                    insertRow(f.file(), "DARV_FORM_NOTES",
                           {{"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 68858},
                            {"SCHOOL_ID", 0}, {"FORM_NAME", "ATT_SD"}, {"FORM_NOTE", "not yours"}});
                }, "form note lies outside"},
        Crafted{"another LEA's entry rows",
                [](ImportFixture& f) { ImportFixture::putAttSd(f.file(), 41, 68858, 0, 3); }, "ATT_SD lies outside"},
        Crafted{"another LEA's status row",
                [](ImportFixture& f) { ImportFixture::putStatus(f.file(), 41, 68858, 0, 21); }, "status row lies outside"},
        Crafted{"a status row of another period",
                [](ImportFixture& f) { f.file().execute("UPDATE LEA_FORMS_STATUS SET PERIOD_ID = 1"); }, "LEA_FORMS_STATUS is of another year"},
        Crafted{"entry rows of another year",
                [](ImportFixture& f) { f.file().execute("UPDATE ATT_SD SET FISCAL_YEAR = 2002"); }, "ATT_SD is of another year"},
        Crafted{"a corrected form outside correction mode",
                [](ImportFixture& f) { f.file().execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes'"); }, "prior-year correction"},
        Crafted{"an information row without its status row",
                [](ImportFixture& f) { f.file().execute("DELETE FROM LEA_FORMS_STATUS"); }, "has no status row"},
        Crafted{"no contact table", [](ImportFixture& f) { f.file().execute("DROP TABLE ImportContactInfo"); }, "no table ImportContactInfo"},
        Crafted{"no export information", [](ImportFixture& f) { f.file().execute("DELETE FROM EXPORT_FILE_INFO"); }, "names no form group"},
        Crafted{"another LEA's contact",
                [](ImportFixture& f) {
                    // Contacts are checked against the scope like entry rows, although they belong
                    // to no form.
                    insertRow(f.file(), "ImportContactInfo",
                              {{"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 68858}, {"SCHOOL_ID", 0}, {"FISCAL_YEAR", 2003},
                               {"PERIOD_ID", 2}, {"CONTACT", "Not Yours"}});
                }, "contact row lies outside"},
        Crafted{"an endless view beside the tables",
                [](ImportFixture& f) {
                    // The recursion has no end condition, so reading the view to its end would
                    // never return. It must be refused from the schema, without selecting from it.
                    f.file().executeScript("CREATE VIEW ENDLESS AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                           "SELECT i + 1 FROM n) SELECT i FROM n;");
                }, "holds view ENDLESS"},
        Crafted{"an endless view in a table's place",
                [](ImportFixture& f) {
                    // The view takes the name of a table the import checks, so looking for the
                    // name alone would be satisfied. The refusal must notice that the object is a
                    // view.
                    f.file().executeScript("CREATE TABLE KEEP AS SELECT * FROM DarvLeaNotes; DROP TABLE DarvLeaNotes; "
                                           "CREATE VIEW DarvLeaNotes AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                           "SELECT i + 1 FROM n) SELECT k.* FROM n, KEEP k; DROP TABLE KEEP;");
                }, "holds view DarvLeaNotes"},
        Crafted{"a trigger",
                [](ImportFixture& f) {
                    // The trigger's body does nothing, which shows that its presence is enough for
                    // a refusal.
                    f.file().executeScript("CREATE TRIGGER LOUD AFTER UPDATE ON ATT_SD BEGIN SELECT 1; END;");
                }, "holds trigger LOUD"},
        Crafted{"a table of its own", [](ImportFixture& f) { f.file().executeScript("CREATE TABLE EXTRA (x);"); },
                "holds table EXTRA"},
        Crafted{"a huge field",
                [](ImportFixture& f) {
                    // The column holds 3 characters, enough for 'Yes', and gets 1,048,576. The
                    // expected message quotes only the start of the value followed by dots, so the
                    // text shown to the user stays short.
                    f.file().execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = ?",
                                     {QString(1024 * 1024, QLatin1Char('x'))});
                }, "The text \"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx...\" is longer than the 3 "
                   "characters column PY_FORMS_CORRECTED holds."}),
    [](const auto& info) { return testName(info.param.name); });

// An opened import file is read-only and runs none of what its schema defines.
TEST(ImportValidation, OpenedFileIsReadOnlyAndRunsNoViewOrTrigger)
{
    ImportFixture f;
    f.file().executeScript("CREATE VIEW V AS SELECT COUNT(*) FROM ATT_SD; "
                           "CREATE TRIGGER T AFTER UPDATE ON ATT_SD BEGIN SELECT 1; END;");
    // A second connection to the same path. The fixture's own connection stays writable, which is
    // how the view and trigger got in.
    Database opened = Database::openUntrusted(f.file().path());
    // The view only counts rows of a table that may be read directly, so it is the reading of a
    // view as such that must fail.
    EXPECT_THROW(opened.scalar("SELECT * FROM V"), DbError);
    EXPECT_THROW(opened.execute("DELETE FROM ATT_SD"), DbError);
    // In SQLite, load_extension loads native code into the process.
    EXPECT_THROW(opened.scalar("SELECT load_extension('x')"), DbError);
    // Plain tables stay readable. The count is 0 because this test never fills the file, so the
    // DELETE above failed without there being a row to delete.
    EXPECT_EQ(opened.scalar("SELECT COUNT(*) FROM ATT_SD").toInt(), 0);
}

// In correction mode a status row marked 'No' is refused and one without a mark is accepted. The
// opposite case, 'Yes' outside the mode, is among the crafted files.
TEST(ImportValidation, CorrectionModeTakesOnlyCorrectedForms)
{
    ImportFixture f;
    fillOwnAttendance(f);
    f.priorYearCorrected = true;
    f.file().execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'No'");
    EXPECT_FALSE(f.runImport().accepted);
    // The same file is imported again with only the mark changed, so the mark alone decides
    // between the two outcomes.
    f.file().execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = NULL");
    EXPECT_TRUE(f.runImport().accepted);
}

// A district that fills its charter's basic aid supplement takes the county
// office's form 50 rows of that charter under its own district id.
class BasicAidRekey : public ::testing::Test {
protected:
    void SetUp() override
    {
        f.logOn(3, 41, 69005, 0);
        // Only charter 6110001 gets the flag. The refusal test relies on 6110019 staying without
        // it.
        f.working().execute("UPDATE TKM_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = -1 WHERE SCHOOL_ID = 6110001");
    }
    // Writes the file as the county office would: entry, status and information rows all under
    // district 10413, with the charter as the school.
    void putCharter(int school)
    {
        insertRow(f.file(), "CS_BA",
               {{"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 10413},
                {"SCHOOL_ID", school}, {"RES_COUNTY_ID", 41}, {"RES_SCHOOL_DISTRICT_ID", 68841}, {"ADA_TOT", 4.5}});
        ImportFixture::putStatus(f.file(), 41, 10413, school, 50);
        f.putInfo("CS_BA", 41, 10413, school);
    }
    // GoogleTest builds a new fixture object for each test, so neither test sees the other's rows.
    ImportFixture f;
};

TEST_F(BasicAidRekey, FilledCharterIsFiledUnderTheDistrict)
{
    putCharter(6110001);
    const auto outcome = f.runImport();
    ASSERT_TRUE(outcome.accepted) << outcome.refusal.toStdString();
    // The row came in under 10413 and must be stored under 69005, the district logged on.
    EXPECT_EQ(f.working().scalar("SELECT SCHOOL_DISTRICT_ID FROM CS_BA WHERE SCHOOL_ID = 6110001").toInt(), 69005);
    // The status row has to move with the entry rows; otherwise form 50 would have entries under
    // 69005 and its status under another district.
    EXPECT_TRUE(f.working()
                    .scalar("SELECT 1 FROM LEA_FORMS_STATUS WHERE FORM_NO = 50 AND SCHOOL_DISTRICT_ID = 69005"
                            " AND SCHOOL_ID = 6110001")
                    .isValid());
    // The rows are moved to the new key, not stored under both.
    EXPECT_FALSE(f.working().scalar("SELECT 1 FROM CS_BA WHERE SCHOOL_DISTRICT_ID = 10413").isValid());
    // The file itself is never changed.
    EXPECT_EQ(f.file().scalar("SELECT SCHOOL_DISTRICT_ID FROM CS_BA").toInt(), 10413);
}

TEST_F(BasicAidRekey, CharterTheDistrictDoesNotFillIsRefused)
{
    putCharter(6110019);
    EXPECT_FALSE(f.runImport().accepted);
    // Looks for any row at all, which works only while the demo data has no CS_BA rows of its own.
    EXPECT_FALSE(f.working().scalar("SELECT 1 FROM CS_BA").isValid());
}

} // namespace
