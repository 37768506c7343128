/*
 * Checks the lists of counties, districts, schools, SELPAs and ROCPs that LeaLookups returns for a
 * form. SetUp fills an empty schema with a small LEA list, lookups wraps it in a scope of form,
 * user group and period, and column reduces a returned recordset to the texts of one field. The
 * expected lists follow from the rows in SetUp, so a row added or changed there can alter the
 * answers of several tests.
 */
#include "data/Database.h"
#include "data/DbError.h"
#include "data/LeaLookups.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

// A small LEA list in which each lookup rule has rows that pass and rows that fail.
class LeaLookupsTest : public ::testing::Test {
protected:
    // LEA_TYPE 2 rows are county offices, 3 districts, 4 schools, 5 SELPAs and 6 ROPs; SCHOOL_ID
    // is 0 in all but the school rows, and a set flag is -1. Some rows exist to be left out: Cedar
    // County Office is CLOSED, Old Year District belongs to 2002, Basin Basic Aid has IS_BASIC_AID
    // set and Little Primary ends at grade 6.
    void SetUp() override
    {
        db().executeScript(R"(
INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, SCHOOL_DISTRICT_NAME,
  SCHOOL_NAME, LEA_TYPE, CHARTER_ID, STAT_TYPE, DISTRICT_TYPE, LOWEST_GRADE, HIGHEST_GRADE, IS_BASIC_AID,
  EXCEPTION_COURTORDER, EXCEPTION_ATT_SUPP_LIST, EXCEPTION_SD_SCH_2501, AdultEdCOEParticipation, AllocationProgram,
  SELPA_AU_REGION, SELPA_DISTRICTREGION, SELPA_NAME, ROCP, ROCP_TYPE, ROCP_SMALL, SCHL_TYPE) VALUES
 (2003, 41, 10410, 0, 'Alder', 'Alder County Office', NULL, 2, 'N', 'OPEN', NULL, 0, 12, 0, 0, -1, 0, 0, 0, NULL, NULL, NULL, 90001, 1, 1, NULL),
 (2003, 42, 10420, 0, 'Birch', 'Birch County Office', NULL, 2, 'N', 'OPEN', NULL, 0, 12, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 (2003, 43, 10430, 0, 'Cedar', 'Cedar County Office', NULL, 2, 'N', 'CLOSED', NULL, 0, 12, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 (2003, 41, 61000, 0, 'Alder', 'Hillcrest High', NULL, 3, 'N', 'OPEN', 'HIGH', 7, 12, 0, -1, -1, -1, 0, -1, 'R1', 'R1', NULL, 90001, NULL, 1, NULL),
 (2003, 41, 61100, 0, 'Alder', 'Maple Elementary', NULL, 3, 'N', 'OPEN', 'ELEMENTARY', 0, 8, 0, -1, -1, 0, -1, 0, 'R1', 'R1', NULL, 90001, NULL, 1, NULL),
 (2003, 41, 61200, 0, 'Alder', 'Ridge Unified', NULL, 3, 'N', 'OPEN', 'UNIFIED', 0, 12, 0, 0, -1, -1, 0, -1, 'R2', 'R2', NULL, 90001, NULL, 0, NULL),
 (2003, 41, 61300, 0, 'Alder', 'Little Primary', NULL, 3, 'N', 'OPEN', 'ELEMENTARY', 0, 6, 0, -1, 0, 0, 0, 0, 'R1', 'R1', NULL, NULL, NULL, NULL, NULL),
 (2003, 41, 61400, 0, 'Alder', 'Summit High', NULL, 3, 'N', 'OPEN', 'HIGH', 9, 12, 0, -1, 0, 0, 0, 0, 'R1', 'R1', NULL, NULL, NULL, NULL, NULL),
 (2003, 41, 61500, 0, 'Alder', 'Basin Basic Aid', NULL, 3, 'N', 'OPEN', 'ELEMENTARY', 0, 8, -1, -1, -1, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 (2003, 41, 10500, 0, 'Alder', 'Tenth Street', NULL, 3, 'N', 'OPEN', 'ELEMENTARY', 0, 8, 0, -1, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 (2002, 41, 61600, 0, 'Alder', 'Old Year District', NULL, 3, 'N', 'OPEN', 'UNIFIED', 0, 12, 0, -1, 0, 0, -1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
 (2003, 41, 61000, 100, 'Alder', 'Hillcrest High', 'Hillcrest High School', 4, 'N', 'OPEN', 'HIGH', 9, 12, 0, 0, 0, -1, 0, 0, NULL, NULL, NULL, 90001, NULL, NULL, 'HIGH SCHOOL'),
 (2003, 41, 61000, 101, 'Alder', 'Hillcrest High', 'Valley Continuation', 4, 'N', 'OPEN', 'HIGH', 9, 12, 0, 0, 0, -1, 0, 0, NULL, NULL, NULL, 90001, NULL, NULL, 'CONTINUATION'),
 (2003, 41, 61000, 2730133, 'Alder', 'Hillcrest High', 'Canyon Camp', 4, 'N', 'OPEN', 'HIGH', 9, 12, 0, 0, 0, -1, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, 'OTHER'),
 (2003, 41, 61000, 102, 'Alder', 'Hillcrest High', 'Hillcrest Charter', 4, 'Y', 'OPEN', 'HIGH', 9, 12, 0, 0, 0, -1, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, 'HIGH SCHOOL'),
 (2003, 41, 61100, 200, 'Alder', 'Maple Elementary', 'Maple Middle', 4, 'N', 'OPEN', 'ELEMENTARY', 6, 8, 0, 0, 0, -1, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL, 'MIDDLE'),
 (2003, 41, 10700, 0, 'Alder', 'Alder SELPA', NULL, 5, 'N', 'OPEN', NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 'R1', NULL, 'Alder Valley SELPA', NULL, NULL, NULL, NULL),
 (2003, 41, 70800, 0, 'Alder', 'Foothill SELPA', NULL, 5, 'N', 'OPEN', NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, 'R2', NULL, 'Foothill SELPA', NULL, NULL, NULL, NULL),
 (2003, 41, 90001, 0, 'Alder', 'Alder ROP', NULL, 6, 'N', 'OPEN', NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, 1, 1, NULL),
 (2003, 41, 90002, 0, 'Alder', 'Big ROP', NULL, 6, 'N', 'OPEN', NULL, NULL, NULL, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, 1, 0, NULL);
INSERT INTO taxcoe (county_id, loc_county_id, county_name) VALUES (41, 42, 'Birch');
INSERT INTO taxcoe1 (county_id, loc_county_id, county_name) VALUES (43, 41, 'Cedar');
)");
    }

    Database& db() { return program_.db(); }
    // Each call builds a new LeaLookups, so no scope carries over between checks. District 61000
    // is Hillcrest High, grades 7 to 12, and 90001 is Alder ROP; the expected lists rest on these
    // two.
    LeaLookups lookups(int form, int group = 3, const QString& type = {}, int period = 2)
    {
        LookupScope s;
        s.FormNo = form;
        s.CountyID = 41;
        s.DistrictID = 61000;
        s.ReportYear = 2003;
        s.ReportPeriod = period;
        s.UserGroup = group;
        s.RocpId = 90001;
        s.DistrictType = type;
        return LeaLookups(db(), s);
    }
    // Taking the recordset by value lets callers pass temporaries and const ones. MoveFirst makes
    // the result independent of where the cursor stood, and a NULL field appears as an empty text.
    static QStringList column(Recordset rs, const QString& name)
    {
        QStringList out;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            out << rs.value(name).toString();
        return out;
    }

    // gtest builds a new fixture for each test, so the inserts of SetUp start from empty tables
    // and a test may change rows freely.
    TestProgram program_{TestProgram::Data::SchemaOnly};
};

TEST_F(LeaLookupsTest, DistrictsByForm)
{
    struct Case { int form; QString type; QStringList districts; };
    // For form 22 Ridge Unified overlaps in grades too, but it has EXCEPTION_COURTORDER 0 where
    // the three listed have -1. For form 25 Summit High is also a HIGH district, but has
    // EXCEPTION_SD_SCH_2501 0. Tenth Street, number 10500, appears for form 45 alone.
    const Case cases[] = {
        // grades 7-12 overlap 0-8, 0-12 and 9-12, not 0-6; basic aid and 10xxx districts left out
        {22, "", {"Hillcrest High", "Maple Elementary", "Summit High"}},
        {50, "ELEM", {"Basin Basic Aid", "Little Primary", "Maple Elementary", "Ridge Unified"}},
        {50, "UNIFIED", {"Basin Basic Aid", "Hillcrest High", "Little Primary", "Maple Elementary", "Ridge Unified", "Summit High"}},
        {25, "HIGH", {"Hillcrest High", "Ridge Unified"}},
        {45, "", {"Alder County Office", "Hillcrest High", "Little Primary", "Maple Elementary", "Ridge Unified", "Summit High",
                  "Basin Basic Aid", "Tenth Street"}},
        {0, "", {"Basin Basic Aid", "Hillcrest High", "Little Primary", "Maple Elementary", "Ridge Unified", "Summit High"}},
    };
    for (const auto& c : cases) {
        QStringList got = column(lookups(c.form, 3, c.type).getRS_Districts(41), "district");
        QStringList want = c.districts;
        // Only form 45 is compared without regard to order; the other lists must arrive sorted by
        // name, as written above.
        if (c.form == 45) { got.sort(); want.sort(); }
        EXPECT_EQ(got, want) << "form " << c.form << " type " << c.type.toStdString();
    }
    // These are the two rows with AdultEdCOEParticipation set. Old Year District is a 2002 row, so
    // this form does not keep to the report year 2003.
    QStringList adult = column(lookups(26).getRS_Districts(41), "district");
    adult.sort();
    EXPECT_EQ(adult, QStringList({"Maple Elementary", "Old Year District"}));
}

TEST_F(LeaLookupsTest, CountyListsByForm)
{
    struct Case { int form; QStringList counties; };
    // Cedar is in none of the lists, as its only row is CLOSED. Form 80 leaves Birch, whose office
    // has EXCEPTION_ATT_SUPP_LIST 0 where Alder's has -1.
    const Case cases[] = {{0, {"Alder", "Birch"}}, {22, {"Alder"}}, {80, {"Birch"}}, {25, {"Alder"}}};
    for (const auto& c : cases) {
        QStringList got = column(lookups(c.form).getRS_CountyList(), "county");
        got.sort();
        EXPECT_EQ(got, c.counties) << "form " << c.form;
    }
    // The period decides the answer: period 2 gives county 42, paired with the scope's 41 in
    // taxcoe, and period 3 gives 43, paired with it in taxcoe1. Form 30 stays with the scope's own
    // county.
    EXPECT_EQ(column(lookups(29, 2, {}, 2).getRS_Counties(), "COUNTY"), QStringList{"Birch"});
    EXPECT_EQ(column(lookups(29, 2, {}, 3).getRS_Counties(), "countyid"), QStringList{"43"});
    EXPECT_EQ(column(lookups(30).getRS_Counties(), "COUNTY_NAME"), QStringList{"Alder"});
}

TEST_F(LeaLookupsTest, SchoolListsAndTheirEmptyAnswer)
{
    auto high = lookups(112).getRS_DistrictsHigh(41);
    // These lookups return something that tests false when the list is empty, so the assertion
    // must come before the dereference.
    ASSERT_TRUE(high);
    // District 61000 has four school rows. The continuation school and the charter are left out,
    // while Canyon Camp stays although its SCHL_TYPE is OTHER.
    EXPECT_EQ(column(*high, "SCHOOL_NAME"), QStringList({"Canyon Camp", "Hillcrest High School"}));
    auto cont = lookups(110).getRS_DistrictsNSCHS(41);
    ASSERT_TRUE(cont);
    EXPECT_EQ(column(*cont, "SCHOOL_NAME"), QStringList{"Valley Continuation"});
    EXPECT_FALSE(lookups(111).getRS_DistrictsHE(41)); // Hillcrest is a high school district
}

TEST_F(LeaLookupsTest, SelpaListsAndHashedValue)
{
    // With true, only districts with AllocationProgram set remain. Ridge Unified has it too but
    // lies in region R2.
    auto withAllocation = lookups(102).getRS_SELPADistricts("R1", true);
    ASSERT_TRUE(withAllocation);
    EXPECT_EQ(column(*withAllocation, "SELPA_DISTRICT_NAME"), QStringList{"Hillcrest High"});
    // The key joins 61000 and 0 with a colon and puts a blank before each number; the blanks are
    // part of the text and must match.
    EXPECT_EQ(column(*withAllocation, "HashedValue"), QStringList{" 61000: 0"});
    EXPECT_TRUE(withAllocation->hasField("SELPA_DistrictRegion"));
    auto all = lookups(102).getRS_SELPADistricts("R1", false);
    ASSERT_TRUE(all);
    // Five rows carry SELPA_AU_REGION R1: the districts Hillcrest, Maple, Little and Summit, and
    // the Alder SELPA row.
    EXPECT_EQ(all->RecordCount(), 5);
    // The apostrophe must reach the query as part of the value. A region that no row has then
    // gives the empty answer, not an SQL error.
    EXPECT_FALSE(lookups(102).getRS_SELPADistricts("O'Brien", false));

    auto aus = lookups(102).getRS_SELPAAus("R1");
    ASSERT_TRUE(aus);
    EXPECT_EQ(column(*aus, "SELPA_AU_NAME"), QStringList{"Foothill SELPA"});
    auto county = lookups(88).getRS_SELPAAus("");
    ASSERT_TRUE(county);
    // The name comes from SELPA_NAME: the first row is called Alder SELPA in SCHOOL_DISTRICT_NAME
    // but Alder Valley SELPA here.
    EXPECT_EQ(column(*county, "SELPA_AU_NAME"), QStringList({"Alder Valley SELPA", "Foothill SELPA"}));
}

TEST_F(LeaLookupsTest, RocpListsByGroupAndForm)
{
    // Big ROP is in none of these answers: it is not the scope's ROCP 90001, and its ROCP_SMALL is
    // 0.
    EXPECT_EQ(column(lookups(95, 3).getRS_ROCPCounties(true), "SCHOOL_DISTRICT_NAME"), QStringList{"Alder ROP"});
    const Recordset coe = lookups(95, 2).getRS_ROCPCounties(true);
    EXPECT_TRUE(coe.hasField("ROCP"));
    EXPECT_EQ(column(coe, "SCHOOL_DISTRICT_NAME"), QStringList{"Alder ROP"});
    EXPECT_EQ(column(lookups(94, 3).getRS_ROCPCounties(false), "SCHOOL_DISTRICT_NAME"), QStringList{"Alder ROP"});

    // Three districts carry ROCP 90001. Group 3 gets only its own, Hillcrest; group 2 also gets
    // Maple, but not Ridge Unified, whose ROCP_SMALL is 0. Form 94 answers with the county office
    // and form 21 with an empty recordset. The number may be given as text or as an integer.
    EXPECT_EQ(column(lookups(95, 3).getRS_DistrictsForROCP("90001", 95), "SCHOOL_DISTRICT_NAME"), QStringList{"Hillcrest High"});
    EXPECT_EQ(column(lookups(96, 2).getRS_DistrictsForROCP(90001, 96), "SCHOOL_DISTRICT_NAME"),
              QStringList({"Hillcrest High", "Maple Elementary"}));
    EXPECT_EQ(column(lookups(94, 2).getRS_DistrictsForROCP(90001, 94), "SCHOOL_DISTRICT_NAME"),
              QStringList{"Alder County Office"});
    EXPECT_EQ(lookups(21, 3).getRS_DistrictsForROCP(90001, 21).RecordCount(), 0);
    // The other two schools of 61000, Canyon Camp and the charter, have no ROCP number and drop
    // out.
    EXPECT_EQ(column(lookups(95).getRS_SchoolForROCP("61000", "90001"), "SCHOOL_NAME"),
              QStringList({"Hillcrest High School", "Valley Continuation"}));
}

TEST_F(LeaLookupsTest, CountyOfficeTaxDistricts)
{
    EXPECT_EQ(column(lookups(29).getRS_DistrictsForCOETax(42), "district"), QStringList{"Birch County Office"});
    // For form 29 a missing county is no error but gives an empty recordset. Form 30 falls back on
    // the scope's county 41, whose 2003 rows are one county office and seven districts, 8 in all.
    EXPECT_EQ(lookups(29).getRS_DistrictsForCOETax(QVariant()).RecordCount(), 0);
    EXPECT_EQ(lookups(30).getRS_DistrictsForCOETax("").RecordCount(), 8);
}

TEST_F(LeaLookupsTest, ArgumentsThatAreNoWholeNumbersAreRefused)
{
    // Text that merely begins with a number is refused as a whole, so it can't widen the query.
    EXPECT_THROW(lookups(21).getRS_Districts("41 OR 1=1"), DbError);
    EXPECT_THROW(lookups(95).getRS_SchoolForROCP("61000", "x"), DbError);
    // A missing ROCP number is refused, whereas the missing county in the next check is accepted.
    // Its 6 are the 2003 districts without Tenth Street.
    EXPECT_THROW(lookups(95).getRS_DistrictsForROCP(QVariant(), 95), DbError);
    EXPECT_EQ(lookups(21).getRS_Districts(QVariant()).RecordCount(), 6); // no county: every county
}

TEST_F(LeaLookupsTest, Form22NeedsTheGradesOfTheDistrictInWork)
{
    // SCHOOL_ID = 0 limits the change to the district's own row; its schools keep their grades.
    // Without a lowest grade there is no range to compare other districts with, so the lookup must
    // throw, not return a list.
    db().execute("UPDATE TKM_LEAS SET LOWEST_GRADE = NULL WHERE SCHOOL_DISTRICT_ID = 61000 AND SCHOOL_ID = 0");
    EXPECT_THROW(lookups(22).getRS_Districts(41), DbError);
}

} // namespace
