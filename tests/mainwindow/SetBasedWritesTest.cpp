// The logon list, the corrected marks and Select All work on sets; each gives
// the rows and flags of the plain row-by-row rule it replaces, on data that
// holds the awkward cases: a county under two names, closed LEAs, LEAs
// without status rows, other years and marks in odd letter case or null.
#include "MainWindowFixture.h"

#include "app/ContactsTable.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"

namespace {

// County 41 gets three spellings here: 'Marrow County', 'MARROW' and 'Marrow'. Only the first
// differs from the others by more than case. The contacts span groups 2 to 5, and one sits in
// county 77, for which this script adds no LEA.
const char* const kEdgeCases = R"(
INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME,
    LEA_TYPE, CHARTER_ID, STAT_TYPE, SELECTED, PY_LEA_CORRECTED) VALUES
(2003, 41, 400, 0, 'Marrow County', 'Second Name District', 3, 'N', 'OPEN', 'yes', 'yes'),
(2003, 41, 500, 0, 'MARROW', 'Case Only District', 3, 'N', 'OPEN', NULL, NULL),
(2003, 41, 600, 0, 'Marrow', 'Closed Marked', 3, 'N', 'CLOSED', 'Yes', 'Yes'),
(2002, 41, 200, 0, 'Marrow', 'Birch Unified', 3, 'N', 'OPEN', 'Yes', 'Yes'),
(2003, 36, 910, 0, 'Quillon', 'Quillon Other', 3, 'N', 'OPEN', 'No', 'Yes');
INSERT INTO CONTACTS (CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PHONE, FAX, EMAIL) VALUES
('Ana Marrow', 3, 41, 100, 0, '1', NULL, 'a@x.example'),
('ana marrow', 3, 41, 200, 0, '1', NULL, 'a@x.example'),
('Cody Charter', 4, 41, 100, 5001, NULL, '', NULL),
('Otto Office', 2, 41, 10413, 0, NULL, NULL, NULL),
('Quinn Quillon', 3, 36, 900, 0, NULL, NULL, NULL),
('Sel Pa', 5, 41, 100, 7001, NULL, NULL, NULL),
('Nowhere Ned', 3, 77, 700, 0, NULL, NULL, NULL);
)";

// Corrected forms: district 100 in periods 1 and 3, its charter 5001 in period
// 2, district 200 only in 2002, Quillon's 900 in period 1.
const char* const kCorrections = R"(
UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes'
    WHERE SCHOOL_DISTRICT_ID = 100 AND SCHOOL_ID = 0 AND FORM_NO = 2 AND PERIOD_ID IN (1, 3);
INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO,
    PY_REASON_CODE, PY_FORMS_CORRECTED) VALUES
(2003, 2, 41, 100, 5001, 41, 1, 'Yes'),
(2003, 1, 41, 100, 5001, 42, 0, 'No'),
(2002, 1, 41, 200, 0, 1, 1, 'Yes'),
(2003, 1, 36, 900, 0, 1, 1, 'YES');
)";

// Every LEA row as "year/county/district/school=value" of one column.
QStringList leaColumn(Database& db, const QString& column)
{
    // The column is spliced into the SQL text, so it must be a plain column name. IFNULL keeps a
    // null apart from an empty string: district 500 gives "2003/41/500/0=(null)" for SELECTED. The
    // fixed order lets two of these lists be compared entry by entry.
    QStringList rows;
    Recordset rs = clsDataAccess::read(db, "SELECT FISCAL_YEAR || '/' || COUNTY_ID || '/' || SCHOOL_DISTRICT_ID || '/'"
                                           " || SCHOOL_ID || '=' || IFNULL(" + column + ", '(null)') FROM TKM_LEAS"
                                           " ORDER BY FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID");
    rs.forEachRow([&](Recordset& r) { rows << r.value(0).toString(); });
    return rows;
}

// Every row of a recordset as its values joined, sorted; names compare
// without case, as the database compares them.
QStringList rowTexts(Recordset rs)
{
    // Upper-casing happens before the sort, so a row read as "Marrow" on one side and "MARROW" on
    // the other lands in the same place and compares equal. Field names are part of the text, so a
    // renamed or reordered column shows as a difference. Repeated rows stay in the list and count.
    QStringList rows;
    rs.forEachRow([&](Recordset& r) {
        QStringList values;
        for (int i = 0; i < r.fieldCount(); ++i)
            values << r.field(i).name + "=" + r.value(i).toString();
        rows << values.join('|').toUpper();
    });
    rows.sort();
    return rows;
}

// Adds the awkward rows on top of the fixture's own data and holds the tools the tests share: the
// plain rule to compare with, and a counter that shows whether anything was written.
class SetBasedWritesTest : public MainWindowFixture {
protected:
    // GoogleTest builds a new fixture object for every test, so the rows are in place before the
    // test body and its logon run.
    SetBasedWritesTest() { program.db().executeScript(QString::fromUtf8(kEdgeCases)); }

    // The marks that the row-by-row rule gives (every row of the scope gets
    // "Yes" when one of its status rows of the year and period is corrected,
    // else "No"), read inside a rollback so that the database stays as it was.
    QStringList marksByTheRowRule(const QString& scope, const QVariantList& params)
    {
        Database& db = program.db();
        Transaction t(db);
        // The values bind in the order of the question marks: period, fiscal year, county, and
        // then whatever the scope text adds. The scope has to begin with " AND" because it is
        // appended straight after the county condition.
        db.execute("UPDATE TKM_LEAS SET PY_LEA_CORRECTED = CASE WHEN EXISTS (SELECT 1 FROM LEA_FORMS_STATUS s"
                   " WHERE s.FISCAL_YEAR = TKM_LEAS.FISCAL_YEAR AND s.PERIOD_ID = ?"
                   " AND s.COUNTY_ID = TKM_LEAS.COUNTY_ID AND s.SCHOOL_DISTRICT_ID = TKM_LEAS.SCHOOL_DISTRICT_ID"
                   " AND s.SCHOOL_ID = TKM_LEAS.SCHOOL_ID AND s.PY_FORMS_CORRECTED = 'Yes') THEN 'Yes' ELSE 'No' END"
                   " WHERE FISCAL_YEAR = ? AND COUNTY_ID = ?" + scope,
                   params);
        // The list is built before t goes out of scope, so it shows the updated marks. Nothing
        // commits t, and its end undoes the update.
        return leaColumn(db, "PY_LEA_CORRECTED");
    }

    // SQLite counts a row as changed even when an UPDATE stores the value it already had. An
    // unchanged total therefore proves that no row was rewritten, which comparing the values alone
    // could not show.
    int totalChanges() { return program.db().scalar("SELECT total_changes()").toInt(); }
};

TEST_F(SetBasedWritesTest, LogonListGivesTheRowsOfTheJoinOverEveryLeaRow)
{
    Database& db = program.db();
    Recordset expected = clsDataAccess::read(
        db, "SELECT DISTINCT L.COUNTY_NAME AS COUNTY, L.COUNTY_ID AS COUNTY_ID, C.id AS id, C.CONTACT AS CONTACT"
            " FROM CONTACTS C INNER JOIN TKM_LEAS L"
            " ON C.COUNTY_ID = L.COUNTY_ID WHERE C.USER_GROUP IN (3, 4) ORDER BY C.CONTACT");
    Recordset list = ContactsTable(db).logonList();
    // This compares content only, since rowTexts sorts both sides; the order is checked further
    // down. The seven rows are Ana Marrow, ana marrow and Cody Charter under two county names
    // each, plus Quinn Quillon once. Groups 2 and 5 are left out, and county 77 has no LEA to
    // join.
    EXPECT_EQ(rowTexts(list), rowTexts(expected));
    // Marrow is listed under two names, "Marrow" (also spelt "MARROW") and
    // "Marrow County", so each of its contacts shows twice.
    EXPECT_EQ(list.RecordCount(), 2 * 3 + 1);

    QStringList contacts;
    list.forEachRow([&](Recordset& r) { contacts << r.value("CONTACT").toString(); });
    QStringList sorted = contacts;
    // The sort must be stable. "Ana Marrow" and "ana marrow" are equal without case, so either
    // order of the two is right, and a stable sort leaves a list that is already in order exactly
    // as it is.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(contacts, sorted);
}

// One logon and report period, with the part of the plain rule's WHERE clause that matches what
// this logon may mark.
struct MarksCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters and digits.
    const char* name;
    int group, district, school, period;
    const char* scope; // the rule's scope beyond year and county
};

class CorrectedMarksTest : public SetBasedWritesTest, public ::testing::WithParamInterface<MarksCase> {};

TEST_P(CorrectedMarksTest, GiveTheMarksOfTheRowRuleAndRewriteNothingUnchanged)
{
    const MarksCase& c = GetParam();
    // The corrections go in before the logon and Form_Load, so whatever those read already
    // includes them.
    program.db().executeScript(QString::fromUtf8(kCorrections));
    logon(c.group, c.district, c.school);
    model.Form_Load();
    // Set after Form_Load, so that the period of the case is the one in force when the grid is
    // refreshed.
    gGlobal().ReportPeriod = c.period;
    QVariantList params{c.period, 2003, 41};
    const QString scope = QString::fromLatin1(c.scope);
    if (scope.contains("SCHOOL_DISTRICT_ID"))
        params << c.district;
    // A scope with only the district does not match here, because "SCHOOL_DISTRICT_ID = ?" does
    // not contain "SCHOOL_ID = ?". For CharterP2 the list ends up as 2, 2003, 41, 100, 5001.
    if (scope.contains("SCHOOL_ID = ?"))
        params << c.school;
    // Must be worked out before the refresh. Rows outside the scope keep their stored marks in
    // this list, so if it were read afterwards, a stray write of the refresh to such a row would
    // appear on both sides and go unnoticed.
    const QStringList expected = marksByTheRowRule(scope, params);

    model.leas.RefreshTopandBottomGrid(true);
    EXPECT_EQ(leaColumn(program.db(), "PY_LEA_CORRECTED"), expected);
    // With the marks already right, a second refresh has nothing to correct and must not touch a
    // single row.
    const int before = totalChanges();
    model.leas.RefreshTopandBottomGrid(true);
    EXPECT_EQ(totalChanges(), before);
}

// The pairs differ in period, so a mark taken from the wrong period shows up. Charter 5001 has a
// corrected row in period 2 and only a 'No' row in period 1, so the rule gives "Yes" in CharterP2.
// In DistrictP2 the charter's correction must not count for district 100, as it is stored under
// another school id.
INSTANTIATE_TEST_SUITE_P(
    ByGroupAndPeriod, CorrectedMarksTest,
    ::testing::Values(MarksCase{"CountyOfficeP1", 2, 10413, 0, 1, ""},
                      MarksCase{"CountyOfficeP2", 2, 10413, 0, 2, ""},
                      MarksCase{"AuditorAnnual", 7, 10413, 0, 3, ""},
                      MarksCase{"DistrictP1", 3, 100, 0, 1, " AND SCHOOL_DISTRICT_ID = ?"},
                      MarksCase{"DistrictP2", 3, 100, 0, 2, " AND SCHOOL_DISTRICT_ID = ?"},
                      MarksCase{"OtherDistrictP1", 3, 200, 0, 1, " AND SCHOOL_DISTRICT_ID = ?"},
                      MarksCase{"CharterP2", 4, 100, 5001, 2, " AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"},
                      MarksCase{"CharterP1", 4, 100, 5001, 1, " AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"}),
    [](const ::testing::TestParamInfo<MarksCase>& info) { return std::string(info.param.name); });

// SELECTED of each listed row as the row-by-row rule sets it: a non-null
// value that differs from the target but for case becomes the target.
QStringList selectedByTheRowRule(QStringList rows, const QStringList& listed, const QString& value)
{
    // The rows are the "key=value" texts of leaColumn, split at the first '='. With the target
    // "Yes", "2003/41/400/0=yes" stays as it is because only the case differs; with "No" it
    // becomes "2003/41/400/0=No". A "(null)" stays in both cases.
    for (QString& row : rows) {
        const QString key = row.section('=', 0, 0);
        const QString old = row.section('=', 1);
        if (listed.contains(key) && old != "(null)" && old.toUpper() != value.toUpper())
            row = key + "=" + value;
    }
    return rows;
}

QStringList listedKeys(const Recordset& list)
{
    // Walks a copy, as the list is const. The keys must have the same form as those of leaColumn,
    // or selectedByTheRowRule would find no listed row and expect no change.
    Recordset rs = list;
    QStringList keys;
    rs.forEachRow([&](Recordset& r) {
        keys << QStringLiteral("%1/%2/%3/%4")
                    .arg(r.value("FISCAL_YEAR").toInt())
                    .arg(r.value("COUNTY_ID").toInt())
                    .arg(r.value("DISTRICT_ID").toInt())
                    .arg(r.value("SCHOOL_ID").toInt());
    });
    return keys;
}

QStringList gridColumn(const Recordset& list, const char* column)
{
    // A null reads as an empty string here, not as "(null)" as in leaColumn, which is why the grid
    // checks expect "" for district 500.
    Recordset rs = list;
    QStringList values;
    rs.forEachRow([&](Recordset& r) { values << r.value(column).toString(); });
    return values;
}

TEST_F(SetBasedWritesTest, SelectAllAndDeselectAllSetTheRowsOfTheRowRuleInDatabaseAndGrid)
{
    logon(2, 10413);
    gGlobal().UserGroup = 3;
    model.Form_Load();
    // Puts the list on its fourth row, district 400, so that the checks in the loop can tell
    // whether a bulk write moves the current row. AbsolutePosition counts from 1.
    model.leas.moveLEA(3);
    const QStringList listed = listedKeys(*model.leas.rsDist);
    // The open districts of 2003 by county name, then district name.
    ASSERT_EQ(listed, (QStringList{"2003/41/100/0", "2003/41/200/0", "2003/41/500/0", "2003/41/400/0"}));
    // The expected rows are worked out from the database just before each click, as each round
    // starts from the result of the last. The second "No" covers the round in which no listed row
    // differs from the target any more.
    for (const char* value : {"Yes", "No", "No"}) {
        const QStringList expected = selectedByTheRowRule(leaColumn(program.db(), "SELECTED"), listed, value);
        model.selection.cmdSelection_Click(QString(value) == "Yes" ? 2 : 3);
        EXPECT_EQ(leaColumn(program.db(), "SELECTED"), expected) << value;
        EXPECT_EQ(model.leas.rsDist->AbsolutePosition(), 4);
        EXPECT_EQ(gGlobal().DistrictID, 400);
        EXPECT_FALSE(model.leas.rsDist->hasPendingChanges());
    }
    EXPECT_EQ(gridColumn(*model.leas.rsDist, "SELECTED"), (QStringList{"No", "No", "", "No"}));

    // Form 27 starts as 'YES' and must keep that spelling, while form 1 becomes "Yes". Forms 2 to
    // 5 are not in the grid and stay "No" in the table.
    program.db().execute("UPDATE VKW_DARV_FORMS SET SELECTED = 'YES' WHERE FORM_NO = 27");
    logon(3, 100);
    model.Form_Load();
    model.selection.cmdSelection_Click(0);
    EXPECT_EQ(dbText("SELECT group_concat(FORM_NO || '=' || SELECTED, ',') FROM"
                     " (SELECT FORM_NO, SELECTED FROM VKW_DARV_FORMS ORDER BY FORM_NO)"),
              "1=Yes,2=No,3=No,4=No,5=No,27=YES");
    EXPECT_EQ(gridColumn(*model.forms.rsForm, "SELECTED"), QStringList({"YES", "Yes"}));
    EXPECT_EQ(model.forms.rsForm->AbsolutePosition(), 1);
}

TEST_F(SetBasedWritesTest, ARefusedWriteLeavesDatabaseGridAndWindowAsTheyWere)
{
    logon(2, 10413);
    gGlobal().UserGroup = 3;
    model.Form_Load();
    model.selection.dgLEA_MouseDown(0, -1);
    model.selection.dgLEA_Click(); // activates the LEA, which lists its forms
    model.leas.moveLEA(1);
    ASSERT_GT(model.forms.formRows(), 0);
    // Both signals feed one counter, so a zero at the end means that neither list was replaced
    // during the refused writes.
    int replaced = 0;
    QObject::connect(&model, &MainWindowModel::leaListReplaced, [&] { ++replaced; });
    QObject::connect(&model, &MainWindowModel::formsListReplaced, [&] { ++replaced; });

    // Without this the refused write could wait for the lock before it fails.
    program.db().executeScript("PRAGMA busy_timeout = 0");
    Database other(program.databaseFile());
    // Takes SQLite's write lock on a second connection. The program can still read, so the grids
    // and the checks below work, but its writes are refused until the ROLLBACK.
    other.executeScript("BEGIN IMMEDIATE");
    const QStringList leasBefore = leaColumn(program.db(), "SELECTED");
    const QString formsBefore = dbText("SELECT group_concat(SELECTED) FROM VKW_DARV_FORMS");
    // Index 2 writes the LEA list and index 0 the forms list, so both paths meet the lock.
    for (int index : {2, 0}) {
        const Recordset& grid = index == 2 ? *model.leas.rsDist : *model.forms.rsForm;
        const QStringList gridBefore = gridColumn(grid, "SELECTED");
        const int position = grid.AbsolutePosition();
        // The error has to reach the caller, and by then the window must be enabled again, the
        // wait text gone and the batch mode off.
        EXPECT_THROW(model.selection.cmdSelection_Click(index), DbError) << index;
        EXPECT_EQ(gridColumn(grid, "SELECTED"), gridBefore) << index;
        EXPECT_EQ(grid.AbsolutePosition(), position) << index;
        EXPECT_FALSE(grid.hasPendingChanges()) << index;
        EXPECT_TRUE(model.controls.windowEnabled) << index;
        EXPECT_TRUE(model.controls.waitText.isEmpty()) << index;
        EXPECT_FALSE(model.leas.mblnLEABathMode) << index;
    }
    EXPECT_EQ(replaced, 0);
    EXPECT_EQ(gGlobal().DistrictID, 200);

    // Frees the lock, so that the click below can write.
    other.executeScript("ROLLBACK");
    EXPECT_EQ(leaColumn(program.db(), "SELECTED"), leasBefore);
    EXPECT_EQ(dbText("SELECT group_concat(SELECTED) FROM VKW_DARV_FORMS"), formsBefore);
    // The same click now succeeds, which shows that the refused one left no state behind that
    // blocks a retry. District 500 stays null and district 400 keeps its "yes".
    model.selection.cmdSelection_Click(2);
    EXPECT_EQ(gridColumn(*model.leas.rsDist, "SELECTED"), (QStringList{"Yes", "Yes", "", "yes"}));
}

} // namespace
