/*
 * Checks how keys build up in layers, each one a checksum over the text of the layer below. A
 * row's text gives its CERT_KEY, the CERT_KEYs of a table joined in key order give the table's
 * number, and the non-zero numbers of several tables joined together give the final one. Order
 * matters at each join, so the tests store or read rows out of order on purpose. The fixture's
 * small table lets the expected texts be worked out by hand, and the certificate text is the
 * number in hexadecimal.
 */
#include "LeaRows.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeyText.h"
#include "framework/CertKeys.h"
#include "framework/clsMyCRC32.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

// Entry rows of a test table keyed like the entry tables.
class CertKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The primary key supplies the sort order that GetSortOrder returns for this table, so
        // changing it changes the expected numbers below.
        tp.db().execute("CREATE TABLE KEYED_ROWS (COUNTY_ID LONG, SCHOOL_DISTRICT_ID LONG, FISCAL_YEAR LONG,"
                        " PERIOD_ID INTEGER, SCHOOL_ID LONG, CERT_KEY LONG, AMOUNT DOUBLE, NOTE TEXT(20) COLLATE NOCASE,"
                        " PRIMARY KEY (COUNTY_ID, SCHOOL_ID))");
    }
    Recordset rows(const QString& sql = "select * from KEYED_ROWS")
    {
        return clsDataAccess::read(tp.db(), sql);
    }
    // County and school form the primary key, so two rows in one test must differ in at least one
    // of them.
    void addRow(int county, int school, const QVariant& certKey, const QVariant& amount = 12.5)
    {
        insertRow(tp.db(), "KEYED_ROWS", {{"COUNTY_ID", county}, {"SCHOOL_DISTRICT_ID", 61119}, {"FISCAL_YEAR", 2003},
                                          {"PERIOD_ID", 2}, {"SCHOOL_ID", school}, {"CERT_KEY", certKey},
                                          {"AMOUNT", amount}});
    }
    TestProgram tp{TestProgram::Data::SchemaOnly};
};

} // namespace

TEST_F(CertKeysTest, RecordKeyOfTheSpecimenRow)
{
    addRow(1, 0, 777);
    Recordset rs = rows();
    rs.MoveFirst();
    // The stored 777 is missing from the text, so keying a row again does not depend on its old
    // key.
    EXPECT_EQ(CertKeys::fcnGetStringForCertKey("KEYED_ROWS", rs), "16111920032012.5");
    // With true, just the current row is keyed and the position stays where it was.
    CertKeys::SetCertKeysInRs("KEYED_ROWS", rs, true);
    EXPECT_EQ(rs.value("CERT_KEY").toInt(), -1925321938);
    EXPECT_EQ(rs.AbsolutePosition(), 1);
}

TEST_F(CertKeysTest, AllRowsModeKeysEveryRowAndEndsPastTheLast)
{
    addRow(1, 0, QVariant());
    addRow(2, 0, QVariant(), QVariant());
    Recordset rs = rows("select * from KEYED_ROWS order by COUNTY_ID");
    // With false, the call walks the rows itself and stops past the last, so the caller must move
    // back before reading.
    CertKeys::SetCertKeysInRs("KEYED_ROWS", rs, false);
    EXPECT_TRUE(rs.IsEOF());
    rs.MoveFirst();
    EXPECT_EQ(rs.value("CERT_KEY").toInt(), -1925321938);
    rs.MoveNext();
    // The null amount adds no text: 2, 61119, 2003, 2 and 0 are all that is left.
    EXPECT_EQ(rs.value("CERT_KEY").toInt(), clsMyCRC32().GetCRC32("261119200320"));
}

TEST_F(CertKeysTest, CertificateNumbersFollowKeyOrder)
{
    // Two keys join as "-87318703412345", which sums to 107197381. A lone key of 7 gives 0 because
    // its text is one character, and the sum skips the first. A null key adds nothing, leaving
    // "12345".
    struct Case { std::vector<std::pair<int, QVariant>> rows; qint32 expected; const char* hex; } cases[] = {
        {{}, 0, "00000000"},
        {{{1, -873187034}}, -1487142771, "A75C008D"},
        {{{1, -873187034}, {2, 12345}}, 107197381, "0663B3C5"},
        {{{2, 12345}, {1, -873187034}}, 107197381, "0663B3C5"}, // stored out of order
        {{{1, 7}}, 0, "00000000"},
        {{{1, QVariant()}, {2, 12345}}, clsMyCRC32().GetCRC32("12345"), nullptr},
    };
    clsGlobalParam param;
    param.formname = "KEYED_ROWS";
    for (const auto& c : cases) {
        // The cases reuse the same counties, which would clash on the primary key if earlier rows
        // stayed.
        tp.db().execute("delete from KEYED_ROWS");
        for (const auto& [county, key] : c.rows)
            addRow(county, 0, key);
        Recordset rs = rows();
        const qint32 number = CertKeys::GetGroupCertKey(rs, CertKeys::GetSortOrder(param, {}));
        EXPECT_EQ(number, c.expected);
        // The sort is needed for the sum alone; the caller's recordset gets back its unsorted
        // state.
        EXPECT_TRUE(rs.sort().isEmpty());
        if (c.hex) {
            EXPECT_EQ(CertKeys::certificateText(number), c.hex);
        }
    }
}

TEST_F(CertKeysTest, SortOrderAndTheCloseTimePair)
{
    clsGlobalParam param;
    param.formname = "KEYED_ROWS";
    EXPECT_EQ(CertKeys::GetSortOrder(param, {}), " Order by COUNTY_ID, SCHOOL_ID");
    // A table name given here takes precedence over the form name in param; an unknown one yields
    // no clause.
    EXPECT_EQ(CertKeys::GetSortOrder(param, "TKM_LEAS"),
              " Order by FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID");
    EXPECT_EQ(CertKeys::GetSortOrder(param, "NO_SUCH_TABLE"), "");

    addRow(1, 2, QVariant());
    addRow(1, 1, QVariant());
    // genFormCertKey takes the rows as they come; GetGroupCertKey sorts them.
    Recordset rs = rows("select * from KEYED_ROWS order by SCHOOL_ID desc");
    // The rows start with null keys. Unless they are keyed first, both orders would join to empty
    // text and the comparison below would show nothing.
    CertKeys::genRecCertKey(param, rs, {});
    const qint32 asRead = CertKeys::genFormCertKey(rs);
    const qint32 sorted = CertKeys::GetGroupCertKey(rs, CertKeys::GetSortOrder(param, {}));
    rs.setSort("COUNTY_ID, SCHOOL_ID");
    EXPECT_EQ(CertKeys::genFormCertKey(rs), sorted);
    EXPECT_NE(asRead, sorted);
    Recordset empty = rows("select * from KEYED_ROWS where 0");
    EXPECT_EQ(CertKeys::genFormCertKey(empty), 0);
}

TEST_F(CertKeysTest, BasicAidRowsTakeTheCountyOfficeDistrict)
{
    insertLea(tp.db(), 41, 10413, 0, 2);
    insertLea(tp.db(), 41, 68841, 501, 4, {{"CS_BA_CHARTER_FILL_BY_DIST", -1}});
    insertLea(tp.db(), 41, 68858, 502, 4, {{"CS_BA_CHARTER_FILL_BY_DIST", 0}});
    // Both rows lie in county 41 and differ in district. The fill flag of 68841 is set, so its
    // text carries 10413 instead; 68858 has the flag at 0 and keeps its own number.
    for (int district : {68841, 68858})
        insertRow(tp.db(), "CS_BA", {{"FISCAL_YEAR", 2003}, {"PERIOD_ID", 2}, {"COUNTY_ID", 41},
                                     {"SCHOOL_DISTRICT_ID", district}, {"SCHOOL_ID", 0}, {"RES_COUNTY_ID", 36},
                                     {"RES_SCHOOL_DISTRICT_ID", 73759}});
    gGlobal().CountyID = 41;
    Recordset rs = clsDataAccess::read(tp.db(), "select * from CS_BA order by SCHOOL_DISTRICT_ID");
    rs.MoveFirst();
    const QString filled = CertKeys::fcnGetStringForCertKey("cs_ba", rs);
    EXPECT_TRUE(filled.contains("10413")) << filled.toStdString();
    EXPECT_FALSE(filled.contains("68841"));
    rs.MoveNext();
    const QString own = CertKeys::fcnGetStringForCertKey("CS_BA", rs);
    EXPECT_TRUE(own.contains("68858"));
    EXPECT_FALSE(own.contains("10413"));

    // At close time the lookup takes the district in work instead of the row's.
    gGlobal().DistrictID = 68841;
    clsGlobalParam param;
    param.formname = "CS_BA";
    CertKeys::genRecCertKey(param, rs, {});
    rs.MoveLast();
    // The row belongs to 68858, whose flag is 0, yet it is keyed with 10413 because the flag of
    // the district in work, 68841, decides.
    EXPECT_EQ(rs.value("CERT_KEY").toInt(), clsMyCRC32().GetCRC32(QString(own).replace("68858", "10413")));
}

TEST(CertificateText, PaddingAndConversionBack)
{
    // Short text is padded with zeros to eight digits, while empty or blank text stays as it is.
    struct Format { const char* in; const char* out; } formats[] = {
        {"FF", "000000FF"}, {"0", "00000000"}, {"CBF43926", "CBF43926"}, {"", ""}, {"   ", "   "},
    };
    for (const auto& f : formats)
        EXPECT_EQ(CertKeys::GetCertKeyFormatted(f.in), f.out);

    // Blanks around the digits and lower case are accepted. "1G" gives 16 because the G counts as
    // a zero digit, and "100000001" keeps its low 32 bits, which is 1.
    struct Hex { QString text; qint32 number; } hexes[] = {
        {"0000001A", 26}, {"FFFFFFFF", -1}, {"80000000", INT_MIN}, {"", 0}, {QString(), 0},
        {" a75c008d ", -1487142771}, {"1G", 16}, {"100000001", 1},
    };
    for (const auto& h : hexes)
        EXPECT_EQ(CertKeys::certificateFromText(h.text), h.number) << h.text.toStdString();
    for (qint32 n : {0, 1, -1, INT_MIN, INT_MAX, -1487142771})
        EXPECT_EQ(CertKeys::certificateFromText(CertKeys::certificateText(n)), n);
}

TEST_F(CertKeysTest, SeveralTablesJoinTheirNonZeroNumbers)
{
    const clsMyCRC32 crc;
    struct Case { std::vector<qint32> parts; QString text; } cases[] = {
        {{}, ""},
        {{0, 0, 0}, ""},
        {{-1487142771}, "-1487142771"},
        {{12, 0, 345}, "12345"},   // a zero part adds nothing
        {{0, -7, 8}, "-78"},       // the minus sign stays, no blanks
        {{107197381, -1487142771, 5}, "107197381-14871427715"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CertKeys::GetTablesCertKey(c.parts), crc.GetCRC32(c.text)) << c.text.toStdString();

    // A table's own number is its rows' number in key order, 0 without rows.
    clsGlobalParam param;
    addRow(2, 0, 12345);
    addRow(1, 0, -873187034);
    Recordset rs = rows();
    // The table name is passed in and param has no form name. The rows were added with county 2
    // first, so the expected number also shows that they are sorted.
    EXPECT_EQ(CertKeys::GetTableCertKey(param, rs, "KEYED_ROWS"), 107197381);
    Recordset none = rows("select * from KEYED_ROWS where 0");
    EXPECT_EQ(CertKeys::GetTableCertKey(param, none, "KEYED_ROWS"), 0);
}

// Record keys already in order give the number of the rows they key; an
// empty key adds no text.
TEST_F(CertKeysTest, KeysInOrderGiveTheirRowsNumber)
{
    EXPECT_EQ(CertKeys::GetKeysCertKey({-873187034, 12345}), 107197381);
    EXPECT_EQ(CertKeys::GetKeysCertKey({-873187034, QVariant(), 12345}), 107197381);
    // GetKeysCertKey does not sort, so the caller must supply the keys in order; swapped keys give
    // a different text.
    EXPECT_EQ(CertKeys::GetKeysCertKey({12345, -873187034}), clsMyCRC32().GetCRC32("12345-873187034"));
}
