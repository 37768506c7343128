/*
 * Checks the steps that look for a row by its key, add it when there is none, and fill in names
 * and sums. Most tests run a step more than once or with changed arguments, to show that a
 * repeated key finds its row and a new key adds one. Others check which key is used, as the batch
 * type or the ROC/P number decides it, and that a step without its LEA row fails and writes
 * nothing. The last test needs no database and looks only at the named parameters a step is given.
 */
#include "BaseRevenueFixture.h"

namespace {

class KeyedSelections : public BaseRevenueFixture {
protected:
    static constexpr int kRocp = 777;
    static constexpr int kRocpDistrict = 501;

    // Adds the ROC/P numbers and names to a plain step for district 500. The ROC/P's district,
    // 501, differs from the step's own, so a mix-up of the two shows in the stored row.
    BaseRevenueArgs rocpStep(const QString& table, int formNo, int school = 0)
    {
        BaseRevenueArgs a = step(table, formNo, kDistrict, school);
        a.lngRocp = kRocp;
        a.lngRocpDist = kRocpDistrict;
        a.RocpName = "Valley ROP";
        a.RocpDistName = "Tamsin Valley Unified";
        a.RocpSchoolName = "Valley High";
        return a;
    }
};

TEST_F(KeyedSelections, NecessarySmallSchoolsShareTheirTableByTypeAndTakeTheSchoolsName)
{
    // The third pass repeats type 1 and must find the row of the first, which leaves two rows for
    // three runs.
    for (int type : {1, 2, 1}) {
        BaseRevenueArgs a = step("BrlSdNshs", 66, kDistrict, kSchool);
        a.FeFhType = qint16(type);
        ASSERT_TRUE(run(a, "District Revenue Limit")) << failure.toStdString();
    }
    Recordset r = rows("BrlSdNshs", "TYPE");
    ASSERT_EQ(r.RecordCount(), 2);
    EXPECT_EQ(r.value("TYPE").toInt(), 1);
    EXPECT_EQ(r.value("SCHOOL_ID").toInt(), kSchool);
    EXPECT_EQ(r.value("SCHOOL_NAME").toString(), "Valley High");
    r.MoveNext();
    EXPECT_EQ(r.value("TYPE").toInt(), 2);
    expectKeyed("BrlSdNshs");
    // The steps also leave their school in the global parameters, where it stays after run()
    // returns.
    EXPECT_EQ(gGlobal().SchoolId, kSchool);

    ASSERT_TRUE(run(step("BrlSdNschs", 64, kDistrict, kSchool), "District Revenue Limit"));
    EXPECT_EQ(keysOf("BrlSdNschs"), QStringList{"1/500/9003"});
    EXPECT_EQ(rows("BrlSdNschs").value("SCHOOL_NAME").toString(), "Valley High");
}

// SchA runs twice with the same key but another ROC/P name. One row must remain and carry the
// later name, so a row that is found gets its names written anew.
TEST_F(KeyedSelections, RocpStepsKeyTheirRowsAndWriteTheNamesTheChainHands)
{
    ASSERT_TRUE(run(rocpStep("RocpAllSmallSchl", 36, kSchool), "District Revenue Limit")) << failure.toStdString();
    ASSERT_TRUE(run(rocpStep("SchA", 31), "District Revenue Limit")) << failure.toStdString();
    BaseRevenueArgs renamed = rocpStep("SchA", 31);
    renamed.RocpName = "Valley Regional ROP";
    ASSERT_TRUE(run(renamed, "District Revenue Limit"));

    Recordset school = rows("RocpAllSmallSchl");
    ASSERT_EQ(school.RecordCount(), 1);
    EXPECT_EQ(school.value("SCHOOL_ID").toInt(), kSchool);
    EXPECT_EQ(school.value("ROP").toInt(), kRocp);
    EXPECT_EQ(school.value("ROP_DISTRICT").toInt(), kRocpDistrict);
    EXPECT_EQ(school.value("ROPSCHOOL").toString(), "Valley High");
    Recordset district = rows("SchA");
    ASSERT_EQ(district.RecordCount(), 1);
    EXPECT_EQ(district.value("SCHOOL_ID").toInt(), 0);
    EXPECT_EQ(district.value("ROPNAME").toString(), "Valley Regional ROP");
    EXPECT_EQ(district.value("ROPDISTNAME").toString(), "Tamsin Valley Unified");
    expectKeyed("SchA");
    // The last step ran at school 0, so the 9003 left by the first step has been overwritten.
    EXPECT_EQ(gGlobal().SchoolId, 0);
}

// Two of the three rows belong to ROC/P 777, one at school 0 and one at 9003, and both get a key.
// The row of 778 stays without one, and no row is added, since the selection already found some.
TEST_F(KeyedSelections, RocpAllocationSelectsEveryRowOfTheDistrictAndRocp)
{
    entry("RocpAll", kDistrict, 0, 1, {"ROP"}, {kRocp});
    entry("RocpAll", kDistrict, kSchool, 1, {"ROP"}, {kRocp});
    entry("RocpAll", kDistrict, 0, 1, {"ROP"}, {778});
    ASSERT_TRUE(run(rocpStep("RocpAll", 32), "District Revenue Limit")) << failure.toStdString();
    EXPECT_EQ(rows("RocpAll").RecordCount(), 3);
    Recordset keyed = clsDataAccess::read(db(), "SELECT COUNT(*) FROM RocpAll WHERE CERT_KEY IS NOT NULL");
    keyed.MoveFirst();
    EXPECT_EQ(keyed.value(0).toInt(), 2);

    ASSERT_TRUE(run(rocpStep("RocpAll", 32), "District Revenue Limit"));
    // ROC/P 779 has no row yet, so this run adds one at school 0 with the name from the arguments.
    BaseRevenueArgs other = rocpStep("RocpAll", 32);
    other.lngRocp = 779;
    ASSERT_TRUE(run(other, "District Revenue Limit"));
    Recordset added = clsDataAccess::read(db(), "SELECT SCHOOL_ID, ROPNAME FROM RocpAll WHERE ROP = 779");
    ASSERT_EQ(added.RecordCount(), 1);
    added.MoveFirst();
    EXPECT_EQ(added.value(0).toInt(), 0);
    EXPECT_EQ(added.value(1).toString(), "Valley ROP");
}

// Step 33's annual ROC/P ADA: the district's attendance, or the county office's
// for a ROC/P of type 1, each of the window's period only.
struct SmallRocpCase {
    const char* name;
    int rocpType;
    double annual;
};

class SmallRocp : public KeyedSelections, public ::testing::WithParamInterface<SmallRocpCase> {};

// Each source has a row in period 1 and a much larger one in period 2, so reading the wrong source
// or the wrong period changes EstAnnADA. Type 2 gives 3.5 + 4.0 = 7.5 from the district, type 1
// gives 2.0 + 3.25 = 5.25 from the county office.
TEST_P(SmallRocp, TakesTheAnnualAdaAndTheSmallSchoolSums)
{
    // The ROC/P needs an LEA row of its own under number 777, since its type is kept there; the
    // step fails without it.
    lea(kRocp, 0, "Valley ROP", 6, "N", "OPEN");
    db().execute("UPDATE TKM_LEAS SET ROCP_TYPE = ? WHERE SCHOOL_DISTRICT_ID = ?", {GetParam().rocpType, kRocp});
    entry("ATT_SD", kDistrict, 0, 1, {"ELEM_REG_OCCU_ADA", "HIGH_REG_OCCU_ADA"}, {3.5, 4.0});
    entry("ATT_SD", kDistrict, 0, 2, {"ELEM_REG_OCCU_ADA", "HIGH_REG_OCCU_ADA"}, {100.0, 100.0});
    entry("AttCoe", kDistrict, 0, 1, {"ROCPElementary", "ROCPHigh"}, {2.0, 3.25});
    entry("AttCoe", kDistrict, 0, 2, {"ROCPElementary", "ROCPHigh"}, {50.0, 50.0});
    // The second school has no value in the middle column. The sums must pass over that NULL: 1 +
    // 10 = 11, 2 alone, and 3 + 30 = 33.
    for (const auto& [school, values] : {std::pair{kSchool, QVariantList{1.0, 2.0, 3.0}},
                                         std::pair{kCharter, QVariantList{10.0, QVariant(), 30.0}}})
        entry("RocpAllSmallSchl", kDistrict, school, 1,
              {"ROP", "ROP_DISTRICT", "ConcurrentlyEnrolledAnnualROPADAInTheSmallSchool",
               "ProratedSmallROPServiceAllocation", "EstimatedAnnualConcurrentlyEnrolledROPADAInTheSchool"},
              QVariantList{kRocp, school} + values);
    // The window's year and period are set here because the fixture fills only the global ones.
    windowParam.ReportYear = kYear;
    windowParam.ReportPeriod = 1;
    ASSERT_TRUE(run(rocpStep("RocpAllSmall", 33), "District Revenue Limit")) << failure.toStdString();
    Recordset r = rows("RocpAllSmall");
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_DOUBLE_EQ(r.value("EstAnnADA").toDouble(), GetParam().annual);
    EXPECT_DOUBLE_EQ(r.value("CYROCPADASS").toDouble(), 11.0);
    EXPECT_DOUBLE_EQ(r.value("TotAnnROCPADA").toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(r.value("TotSmallHighSchlAll").toDouble(), 33.0);
    EXPECT_EQ(r.value("ROPNAME").toString(), "Valley ROP");
    expectKeyed("RocpAllSmall");
}

INSTANTIATE_TEST_SUITE_P(Cases, SmallRocp,
                         ::testing::Values(SmallRocpCase{"DistrictAttendance", 2, 7.5},
                                           SmallRocpCase{"CountyOfficeAttendance", 1, 5.25}),
                         [](const auto& info) { return std::string(info.param.name); });

// No LEA row is seeded for 777. The step must return false, name that number in its failure text
// and leave no half-made row behind.
TEST_F(KeyedSelections, SmallRocpWithoutItsLeaRowFailsTheStep)
{
    EXPECT_FALSE(run(rocpStep("RocpAllSmall", 33), "District Revenue Limit"));
    EXPECT_TRUE(failure.contains("777")) << failure.toStdString();
    EXPECT_EQ(rows("RocpAllSmall").RecordCount(), 0);
}

// Steps 37 and 63 select the charter school's row in a charter run, the
// district's row at school 0 in the others.
struct SummaryCase {
    const char* name;
    const char* table;
    int formNo;
    const char* batchType;
    int school;
    const char* schoolName;
};

class SummaryRows : public BaseRevenueFixture, public ::testing::WithParamInterface<SummaryCase> {};

// Every case passes charter school 9001 in its arguments, so the batch type alone decides whether
// the row is stored at 9001 or at school 0. At school 0 the school name reads as empty.
TEST_P(SummaryRows, SelectByTheBatchType)
{
    const SummaryCase& c = GetParam();
    windowParam.ReportYear = kYear;
    ASSERT_TRUE(run(step(c.table, c.formNo, kDistrict, kCharter), c.batchType)) << failure.toStdString();
    Recordset r = rows(c.table);
    ASSERT_EQ(r.RecordCount(), 1);
    EXPECT_EQ(r.value("SCHOOL_ID").toInt(), c.school);
    EXPECT_EQ(r.value("SCHOOL_NAME").toString(), QString::fromLatin1(c.schoolName));
    // The same step again finds its row.
    ASSERT_TRUE(run(step(c.table, c.formNo, kDistrict, kCharter), c.batchType));
    EXPECT_EQ(rows(c.table).RecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SummaryRows,
    ::testing::Values(SummaryCase{"SummaryCharter", "AppSummary", 37, "Charter Revenue Limit", 9001, "Granite Charter"},
                      SummaryCase{"SummaryDistrict", "AppSummary", 37, "District Revenue Limit", 0, ""},
                      SummaryCase{"SummaryCounty", "AppSummary", 37, "County Revenue Limit", 0, ""},
                      SummaryCase{"InstructionCharter", "SuppIns", 63, "Charter Revenue Limit", 9001,
                                  "Granite Charter"},
                      SummaryCase{"InstructionDistrict", "SuppIns", 63, "District Revenue Limit", 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// User group 3 gets the local tax as the text it came in, while group 2 gets a numeric zero. For
// the high-risk youth step the batch type picks the text, and the row in capitals shows that the
// letter case of the table name doesn't matter.
TEST(BaseRevenueParameters, OnlyTheLocalRevenueAndHighRiskYouthStepsHaveAny)
{
    struct Case {
        const char* table;
        int formNo;
        int userGroup;
        const char* batchType;
        QVariantMap expected; // empty: no collection
    };
    const Case cases[] = {
        {"DistLoRev", 122, 3, "District Revenue Limit", {{"LocalPropertyTax", QStringLiteral("1250.5")}}},
        {"DistLoRev", 122, 2, "District Revenue Limit", {{"LocalPropertyTax", QVariant(qint16(0))}}},
        {"HighRiskYouthBP", 213, 0, "County Revenue Limit", {{"UserGroup", QStringLiteral("County")}}},
        {"HIGHRISKYOUTHBP", 213, 0, "District Revenue Limit", {{"UserGroup", QStringLiteral("SchoolDistrict")}}},
        {"RevCalc", 123, 3, "District Revenue Limit", {}},
    };
    for (const Case& c : cases) {
        BaseRevenueArgs a;
        a.MyTable = c.table;
        a.Intfrmno = qint16(c.formNo);
        a.LogUserGroup = qint16(c.userGroup);
        const auto got = BaseRevenue::namedParameters(a, {c.batchType, "1250.5"});
        // An empty expected map stands for no collection at all, so it is compared with
        // has_value() and not with an empty map.
        EXPECT_EQ(got.has_value(), !c.expected.isEmpty()) << c.table;
        if (got) {
            EXPECT_EQ(*got, c.expected) << c.table;
            // QVariant treats numbers of different types as equal, so the type is compared as well
            // as the value.
            EXPECT_EQ(got->first().typeId(), c.expected.first().typeId()) << c.table;
        }
    }
}

} // namespace
