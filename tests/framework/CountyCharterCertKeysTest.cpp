/*
 * Checks the certificate numbers built for two county charter forms from the CERT_KEY values of a
 * main and a child table. The keys of a table are joined in key order and checksummed; the two
 * numbers are then joined, main first, and checksummed again. The block grant's number may be
 * asked for from either table's rows and must agree, with NumRecord counting both tables, while
 * the revenue limit counts its main rows alone. The count comes back in the shared param, so it
 * has to be read before the next call.
 */
#include "LeaRows.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "framework/CountyCharterCertKeys.h"
#include "framework/clsMyCRC32.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

// A key whose row text makes a table number of -873187034: the checksum
// skips the first digit and covers 123456789.
constexpr qint32 kCheckKey = 1123456789;
// This is the usual CRC-32 check value 0xCBF43926, or 3421780262, read as a signed 32-bit number:
// 3421780262 - 4294967296 = -873187034.
constexpr qint32 kCheckNumber = -873187034;

// The main and child tables of both county charter forms, keyed like theirs.
class CountyCharterCertKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString lea = "COUNTY_ID LONG, SCHOOL_DISTRICT_ID LONG, FISCAL_YEAR LONG, PERIOD_ID LONG, SCHOOL_ID LONG,"
                            " CERT_KEY LONG";
        const QString leaKey = "COUNTY_ID, SCHOOL_DISTRICT_ID, FISCAL_YEAR, PERIOD_ID, SCHOOL_ID";
        // Narrower tables of the same keys in place of the schema's tables of both forms.
        tp.db().execute("DROP TABLE AttCsBgCoe");
        tp.db().execute("DROP TABLE AttCsBgCoeAda");
        tp.db().execute("DROP TABLE SciCs");
        tp.db().execute("DROP TABLE ScicsTrack");
        tp.db().execute("CREATE TABLE AttCsBgCoe (" + lea + ", PRIMARY KEY (" + leaKey + "))");
        tp.db().execute("CREATE TABLE AttCsBgCoeAda (" + lea + ", RES_DISTRICT_ID LONG, PRIMARY KEY (" + leaKey +
                        ", RES_DISTRICT_ID))");
        tp.db().execute("CREATE TABLE SciCs (" + lea + ", PRIMARY KEY (" + leaKey + "))");
        tp.db().execute("CREATE TABLE ScicsTrack (" + lea + ", TRACK TEXT(2) COLLATE NOCASE, PRIMARY KEY (" + leaKey +
                        ", TRACK))");
        param.CountyID = 41;
        param.DistrictID = 10413;
        param.ReportYear = 2003;
        param.ReportPeriod = 2;
        param.SchoolId = 601;
        param.formname = "ATTCSBGCOE";
    }
    // The key columns go in front of the caller's extra columns, which supply the last key column
    // of a child table. Child rows of one school need distinct values there, or the primary key
    // refuses the second one.
    void addRow(const QString& table, const QVariant& key, std::vector<std::pair<QString, QVariant>> more = {},
                int school = 601)
    {
        more.insert(more.begin(), {{"COUNTY_ID", 41}, {"SCHOOL_DISTRICT_ID", 10413}, {"FISCAL_YEAR", 2003},
                                   {"PERIOD_ID", 2}, {"SCHOOL_ID", school}, {"CERT_KEY", key}});
        insertRow(tp.db(), table, more);
    }
    // Filtering by school is enough because addRow gives its rows the same county, district, year
    // and period.
    Recordset formRows(const QString& table)
    {
        return clsDataAccess::read(tp.db(), "select * from " + table + " where SCHOOL_ID = 601");
    }
    // Both ways of taking the block grant's number: from the main rows and from the allocation rows.
    std::pair<qint32, qint32> blockGrantBothWays(int* countMain = nullptr, int* countChild = nullptr)
    {
        Recordset mainRows = formRows("AttCsBgCoe");
        // The last argument says whether the rows passed are the main ones. The other table's rows
        // are not passed, yet they enter the number and the count.
        const qint32 fromMain = CountyCharterCertKeys::getAttCsBgCoeGroupCertKey(param, mainRows, true);
        // Read here because the second call below overwrites NumRecord.
        if (countMain)
            *countMain = param.NumRecord;
        Recordset childRows = formRows("AttCsBgCoeAda");
        const qint32 fromChild = CountyCharterCertKeys::getAttCsBgCoeGroupCertKey(param, childRows, false);
        if (countChild)
            *countChild = param.NumRecord;
        return {fromMain, fromChild};
    }
    TestProgram tp{TestProgram::Data::SchemaOnly};
    clsGlobalParam param;
};

} // namespace

TEST_F(CountyCharterCertKeysTest, BlockGrantNumbersAndCountsEitherWay)
{
    // A key of 7 has nothing left once its first digit is skipped, so its table's number is 0: the
    // result stays that of the main row alone, although the count rises to 2. A lone number gives
    // the same -1487142771 whether it comes from the main or the child table.
    struct Case {
        const char* what;
        std::vector<qint32> mainKeys;
        std::vector<qint32> childKeys;
        qint32 expected;
        int count;
    } cases[] = {
        {"no rows", {}, {}, 0, 0},
        {"main rows only", {kCheckKey}, {}, -1487142771, 1},
        {"a child number of 0 adds nothing", {kCheckKey}, {7}, -1487142771, 2},
        {"main first", {kCheckKey}, {kCheckKey}, clsMyCRC32().GetCRC32("-873187034-873187034"), 2},
        {"child rows only", {}, {kCheckKey}, -1487142771, 1},
        {"one main and three allocations", {kCheckKey}, {kCheckKey, 12, 345},
         clsMyCRC32().GetCRC32("-873187034" + QString::number(clsMyCRC32().GetCRC32("345121123456789"))), 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tp.db().execute("delete from AttCsBgCoe");
        tp.db().execute("delete from AttCsBgCoeAda");
        for (qint32 key : c.mainKeys)
            addRow("AttCsBgCoe", key);
        // Stored against key order, so the allocation rows must be sorted.
        int residence = 9;
        // Residences run down from 9, so in the last case the keys 1123456789, 12 and 345 get 9, 8
        // and 7. Sorted by residence they read 345, 12, 1123456789, which joins to the expected
        // text "345121123456789".
        for (qint32 key : c.childKeys)
            addRow("AttCsBgCoeAda", key, {{"RES_DISTRICT_ID", residence--}});
        int countMain = -1, countChild = -1;
        const auto [fromMain, fromChild] = blockGrantBothWays(&countMain, &countChild);
        EXPECT_EQ(fromMain, c.expected);
        EXPECT_EQ(fromChild, c.expected);
        EXPECT_EQ(countMain, c.count);
        EXPECT_EQ(countChild, c.count);
    }
    // The calls work on the caller's param, and the form name in it has to survive them.
    EXPECT_EQ(param.formname, "ATTCSBGCOE");
}

TEST_F(CountyCharterCertKeysTest, OnlyTheFormsOwnRowsCount)
{
    addRow("AttCsBgCoe", kCheckKey);
    addRow("AttCsBgCoeAda", kCheckKey, {{"RES_DISTRICT_ID", 1}});
    addRow("AttCsBgCoeAda", 555, {{"RES_DISTRICT_ID", 1}}, 602); // another school
    int count = 0;
    const auto [fromMain, fromChild] = blockGrantBothWays(&count);
    // A count of 3 would mean that the child rows were fetched without regard to the school in
    // param.
    EXPECT_EQ(count, 2);
    EXPECT_EQ(fromMain, clsMyCRC32().GetCRC32("-873187034-873187034"));
    EXPECT_EQ(fromChild, fromMain);
}

TEST_F(CountyCharterCertKeysTest, RevenueLimitCountsMainRowsAndSortsTracks)
{
    addRow("SciCs", kCheckKey);
    const char* tracks[] = {"E", "D", "C", "B", "A"};
    // The key falls as the tracks go from E to A, so storage order would give "5049484746" instead
    // of the sorted text.
    int key = 50;
    for (const char* track : tracks)
        addRow("ScicsTrack", key--, {{"TRACK", track}});
    // Tracks A to E carry 46 to 50 in key order.
    const qint32 trackNumber = clsMyCRC32().GetCRC32("4647484950");
    Recordset rs = formRows("SciCs");
    const qint32 number = CountyCharterCertKeys::getSciCsGroupCertKey(param, rs);
    // The tracks' number is part of the result even though NumRecord stays at the one main row.
    EXPECT_EQ(number, clsMyCRC32().GetCRC32("-873187034" + QString::number(trackNumber)));
    EXPECT_EQ(param.NumRecord, 1);
    EXPECT_TRUE(rs.IsEOF());

    // With no main rows nothing stands in front of the tracks' number, so the final checksum
    // covers that number alone and the count is 0.
    Recordset none = clsDataAccess::read(tp.db(), "select * from SciCs where 0");
    EXPECT_EQ(CountyCharterCertKeys::getSciCsGroupCertKey(param, none), clsMyCRC32().GetCRC32(QString::number(trackNumber)));
    EXPECT_EQ(param.NumRecord, 0);
}
