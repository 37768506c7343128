/*
 * Checks the steps that write several rows for one school or district: one per residence (the
 * county and district pupils come from), or one per adjustment line. Each test seeds entry rows
 * that should count next to rows that should not, such as another period or a closed LEA, runs the
 * step and compares the whole result as text. Running a step for a second LEA, or running it
 * again, shows which rows it replaces and which it leaves alone. The district steps run under the
 * district batch type, the school steps under the default charter one.
 */
#include "BaseRevenueFixture.h"

namespace {

// "res county/res district/county name/district name" of every row.
QStringList residences(Recordset r, const char* countyName, const char* districtName)
{
    QStringList out;
    r.forEachRow([&](Recordset& row) {
        // The two names go into one arg() call, so a percent sign in the first can't be taken for
        // a placeholder. An empty district name leaves the text ending in a slash.
        out << QStringLiteral("%1/%2/%3/%4")
                   .arg(row.value("RES_COUNTY_ID").toInt())
                   .arg(row.value("RES_SCHOOL_DISTRICT_ID").toInt())
                   .arg(row.value(countyName).toString(), row.value(districtName).toString());
    });
    return out;
}

// Residence rows of a charter school's entry table and the base rows a step makes of them.
struct ResidenceCase {
    const char* name;
    int formNo;
    const char* table;
    const char* entryTable;
    // The name columns differ between tables in underscores or letter case, so each case spells
    // out those of the entry table and those of the base table.
    const char* entryCountyName;
    const char* entryDistrictName;
    const char* countyName;
    const char* districtName;
};

class ResidenceBaseRows : public BaseRevenueFixture, public ::testing::WithParamInterface<ResidenceCase> {
protected:
    // Writes to the entry table the case names, with the district fixed at 500, so one test body
    // serves every step.
    void residence(int school, int periodId, int resCounty, int resDistrict, const QString& county,
                   const QString& district)
    {
        const ResidenceCase& c = GetParam();
        entry(c.entryTable, kDistrict, school, periodId,
              {"RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID", c.entryCountyName, c.entryDistrictName},
              {resCounty, resDistrict, county, district});
    }
};

// Of the five entry rows three qualify: the one of period 2 and the one of the closed school stay
// out. Residence 701 has an empty district name, which must neither drop the row nor be filled in
// from elsewhere.
TEST_P(ResidenceBaseRows, OneRowPerResidenceOfTheSchoolWithItsNamesAsEntered)
{
    const ResidenceCase& c = GetParam();
    residence(kCharter, 1, 41, 700, "Marrow County", "Alder Unified");
    residence(kCharter, 1, 41, 701, "Marrow County", "");
    residence(kCharter, 1, 42, 800, "Heron County", "Reed Elementary");
    residence(kCharter, 2, 41, 702, "Marrow County", "Other Period");
    residence(kClosedCharter, 1, 41, 700, "Marrow County", "Alder Unified");
    ASSERT_TRUE(run(step(c.table, c.formNo, kDistrict, kCharter))) << failure.toStdString();
    // The rows share one period, district and school, so only an order by residence gives a fixed
    // sequence to compare.
    Recordset r = rows(c.table, "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID");
    EXPECT_EQ(residences(r, c.countyName, c.districtName),
              (QStringList{"41/700/Marrow County/Alder Unified", "41/701/Marrow County/",
                           "42/800/Heron County/Reed Elementary"}));
    EXPECT_EQ(r.value("SCHOOL_NAME").toString(), "Granite Charter");
    expectKeyed(c.table);
    // The closed school's step: its rows go, none come.
    ASSERT_TRUE(run(step(c.table, c.formNo, kDistrict, kClosedCharter)));
    // The closed school has an entry row for residence 700, yet its step succeeds without writing
    // it. The three rows of the open school stay, so the step clears no more than its own school.
    EXPECT_EQ(rows(c.table).RecordCount(), 3);
}

// Steps 71 and 75 read the same entry table but write different base tables; the other two each
// have an entry table of their own.
INSTANTIATE_TEST_SUITE_P(
    Members, ResidenceBaseRows,
    ::testing::Values(
        ResidenceCase{"Allocation", 71, "ADABGCoeAllocation", "AttCsBgCoeAda", "Res_County_Name",
                      "Res_School_District_Name", "Res_County_Name", "Res_School_District_Name"},
        ResidenceCase{"LocalRevenueDetail", 75, "InLieuPropTax", "AttCsBgCoeAda", "Res_County_Name",
                      "Res_School_District_Name", "res_county_name", "res_school_district_name"},
        ResidenceCase{"CountyOperatedProgram", 74, "ADAAttCoeCHCsSe", "AttCoeCHCcSe", "ResCountyName",
                      "ResSchoolDistName", "resCountyname", "resSchoolDistname"},
        ResidenceCase{"BasicAidSupplement", 317, "AdaCsBa", "CS_BA", "RES_COUNTY_NAME", "RES_SCHOOL_DISTRICT_NAME",
                      "Res_County_Name", "Res_School_District_Name"}),
    [](const auto& info) { return std::string(info.param.name); });

using DistrictResidences = BaseRevenueFixture;

// District 500 has two transfers in period 1, and both must come through as rows at school 0. Its
// transfer of period 2 and the one of closed district 550 must not.
TEST_F(DistrictResidences, BasicAidChoiceCopiesEachTransferRowOfTheOpenDistrictWithItsAda)
{
    lea(550, 0, "Old Mill Elementary", 3, "N", "CLOSED");
    auto transfer = [&](int district, int periodId, int resDistrict, const QString& name, double elem, double high) {
        entry("ATT_SD_BS", district, 0, periodId,
              {"RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID", "RES_COUNTY_NAME", "RES_SCHOOL_DISTRICT_NAME",
               "ELEM_ADA_TOT", "HIGH_ADA_TOT"},
              {41, resDistrict, "Marrow County", name, elem, high});
    };
    transfer(kDistrict, 1, 700, "Alder Unified", 10.5, 2.25);
    transfer(kDistrict, 1, 701, "Birch Elementary", 4.0, 0.0);
    transfer(kDistrict, 2, 702, "Other Period", 1.0, 1.0);
    transfer(550, 1, 700, "Alder Unified", 1.0, 1.0);
    // A leftover row at school 5 with residence 999. It is gone from the results below, so the
    // step clears the district's rows whatever their school.
    entry("BasicAidChoiceCalculation", kDistrict, 5, 1, {"RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID"}, {41, 999});

    ASSERT_TRUE(run(step("BasicAidChoiceCalculation", 7, kDistrict), "District Revenue Limit"))
        << failure.toStdString();
    Recordset r = rows("BasicAidChoiceCalculation", "RES_SCHOOL_DISTRICT_ID");
    EXPECT_EQ(residences(r, "RES_COUNTY_NAME", "RES_SCHOOL_DISTRICT_NAME"),
              (QStringList{"41/700/Marrow County/Alder Unified", "41/701/Marrow County/Birch Elementary"}));
    EXPECT_EQ(keysOf("BasicAidChoiceCalculation"), (QStringList{"1/500/0", "1/500/0"}));
    // The first row is residence 700, where elementary and high school ADA add up: 10.5 + 2.25 =
    // 12.75.
    EXPECT_DOUBLE_EQ(r.value("TotalADA").toDouble(), 12.75);
    expectKeyed("BasicAidChoiceCalculation");

    // A closed district's step still returns true. It adds nothing and leaves the two rows of
    // district 500 in place.
    ASSERT_TRUE(run(step("BasicAidChoiceCalculation", 7, 550), "District Revenue Limit"));
    EXPECT_EQ(rows("BasicAidChoiceCalculation").RecordCount(), 2);
}

// The basic aid supplement's residences: the district's own worksheet rows, or
// with a denying charter those reached through the district's schools and the
// schools that name it as their denied LEA.
struct SupplementCase {
    const char* name;
    // Code 500 is the district the step runs for; 600 is the other district, whose charter school
    // 9101 names 500 as its denied LEA.
    int denialCode;
    QStringList expected;
};

class BasicAidSupplement : public BaseRevenueFixture, public ::testing::WithParamInterface<SupplementCase> {};

// Residence 701 stands on three worksheets but must give one row. With code 500 the result is 700
// and 701; with code 600 the worksheet of school 9101 is read as well and adds 702.
TEST_P(BasicAidSupplement, OneRowPerDistinctResidenceUnderTheDistrict)
{
    // The period defaults to 1; only the row meant to be left out passes another.
    auto worksheet = [&](int district, int school, int resDistrict, const QString& name, int periodId = 1) {
        entry("AdaCsBa", district, school, periodId,
              {"RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID", "Res_County_Name", "Res_School_District_Name"},
              {41, resDistrict, "Marrow County", name});
    };
    worksheet(kDistrict, kCharter, 700, "Alder Unified");
    worksheet(kDistrict, kCharter, 701, "Birch Elementary");
    worksheet(kDistrict, kClosedCharter, 701, "Birch Elementary");
    worksheet(kOtherDistrict, kDenyingCharter, 701, "Birch Elementary");
    worksheet(kOtherDistrict, kDenyingCharter, 702, "Cedar High");
    worksheet(kDistrict, kCharter, 703, "Other Period", 2);
    // A leftover row that the step has to clear, although it stands at school 5 and the new rows
    // are written at school 0.
    entry("BasicAidSupplementCalculation", kDistrict, 5, 1, {"RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID"}, {41, 999});

    BaseRevenueArgs args = step("BasicAidSupplementCalculation", 318, kDistrict);
    args.DenialCode = GetParam().denialCode;
    ASSERT_TRUE(run(args, "District Revenue Limit")) << failure.toStdString();
    Recordset r = rows("BasicAidSupplementCalculation", "RES_SCHOOL_DISTRICT_ID");
    EXPECT_EQ(residences(r, "RES_COUNTY_NAME", "RES_SCHOOL_DISTRICT_NAME"), GetParam().expected);
    QStringList keys = keysOf("BasicAidSupplementCalculation");
    // Several residences share one key, so the repeats are dropped before checking that every row
    // is at school 0 of the district.
    keys.removeDuplicates();
    EXPECT_EQ(keys, QStringList{"1/500/0"});
    expectKeyed("BasicAidSupplementCalculation");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BasicAidSupplement,
    ::testing::Values(SupplementCase{"OwnWorksheets", 500,
                                     {"41/700/Marrow County/Alder Unified", "41/701/Marrow County/Birch Elementary"}},
                      SupplementCase{"DeniedByACharterElsewhere", 600,
                                     {"41/700/Marrow County/Alder Unified", "41/701/Marrow County/Birch Elementary",
                                      "41/702/Marrow County/Cedar High"}}),
    [](const auto& info) { return std::string(info.param.name); });

using CountyCharterAdjustments = BaseRevenueFixture;

// Each entry column belongs to a line key, and its Class twin goes into the same row as the
// classroom-based figure. The first column gives A-1 with 1.5 and 0.5, and the adults column gives
// A-44 with 9.0 and 3.0.
TEST_F(CountyCharterAdjustments, OneRowPerLineKeyWithItsAdaAndClassroomBasedAda)
{
    entry("SciCs", kDistrict, kCharter, 1,
          {"CountySchoolTuitionFundElementary", "ClassCountySchoolTuitionFundElementary", "CommunitySchoolsPupilsHigh2",
           "ADAIncludedAdultsHigh", "ClassADAIncludedAdultsHigh"},
          {1.5, 0.5, 7.0, 9.0, 3.0});
    // Should this row of period 2 be read by mistake, A-1 would no longer hold 1.5.
    entry("SciCs", kDistrict, kCharter, 2, {"CountySchoolTuitionFundElementary"}, {99.0});
    ASSERT_TRUE(run(step("ADAScics", 52, kDistrict, kCharter))) << failure.toStdString();
    // Sorts by the number after "A-", because as text A-10 would come before A-2 and A-44 would
    // not be last.
    Recordset r = clsDataAccess::read(db(), "SELECT * FROM ADAScics ORDER BY CAST(SUBSTR(AdaAdjustmentKey, 3) AS INTEGER)");
    ASSERT_EQ(r.RecordCount(), 44);
    QStringList seen;
    r.forEachRow([&](Recordset& row) {
        const QString key = row.value("AdaAdjustmentKey").toString();
        seen << key;
        EXPECT_EQ(row.value("SCHOOL_NAME").toString(), "Granite Charter");
        EXPECT_EQ(row.value("PERIOD_ID").toInt(), 1);
        const QVariant ada = row.value("TotalReportedADA");
        if (key == "A-1") {
            EXPECT_DOUBLE_EQ(ada.toDouble(), 1.5);
            EXPECT_DOUBLE_EQ(row.value("ClassTotalReportedADA").toDouble(), 0.5);
        } else if (key == "A-10") {
            EXPECT_DOUBLE_EQ(ada.toDouble(), 7.0);
        } else if (key == "A-44") {
            EXPECT_DOUBLE_EQ(ada.toDouble(), 9.0);
            EXPECT_DOUBLE_EQ(row.value("ClassTotalReportedADA").toDouble(), 3.0);
        } else {
            // A line without an entry still gets its row, but its ADA stays NULL instead of
            // becoming zero.
            EXPECT_FALSE(ada.isValid()) << key.toStdString();
        }
    });
    EXPECT_EQ(seen.first(), "A-1");
    EXPECT_EQ(seen.last(), "A-44");
    expectKeyed("ADAScics");

    // School 9001 belongs to district 500, so a step for district 600 matches none of its rows.
    ASSERT_TRUE(run(step("ADAScics", 52, kOtherDistrict, kCharter)));
    EXPECT_EQ(rows("ADAScics").RecordCount(), 44) << "another district's step leaves the school's rows";
    // Running the step again replaces the rows: the count stays at 44 and doesn't grow to 88.
    ASSERT_TRUE(run(step("ADAScics", 52, kDistrict, kCharter)));
    EXPECT_EQ(rows("ADAScics").RecordCount(), 44);
}

} // namespace
