/*
 * Drives BatchChain::run over the demo data and checks which steps it calls, for which LEAs, in
 * what order and with which arguments. A scope says who runs the chain and for what period; the
 * chain works on the TestProgram database and hands its steps to the RecordingHost, which keeps
 * the calls, events, log and window texts. The tests change the database before a run and read the
 * host after it. The host gathers across runs, so tests that loop over cases replace it before
 * each one.
 */
#include "RecordingHost.h"

#include "batch/BatchChain.h"
#include "batch/BatchScope.h"
#include "data/Database.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// The three chains over the demo's Marrow County (41), with the table
// preparation recorded.
namespace {

// The first value is the user's group, 2 for a county office, 3 for a district and 4 for a charter
// school; form 122 gets it as LogUserGroup. The fourth is the school, 0 for a whole office or
// district. Period 2 is P-2 and 3 is Annual.
BatchScope countyOffice(int period = 2)
{
    return {2, 41, 10413, 0, 2003, period};
}

BatchScope district(int id, int period = 2)
{
    return {3, 41, id, 0, 2003, period};
}

class Chains : public ::testing::Test {
protected:
    // False means the run was aborted. Failed steps or an empty list of LEAs still give true, so
    // tests read the log for those.
    bool run(BatchType type, const BatchScope& scope) { return BatchChain::run(program.db(), scope, BatchChain::spec(type), host); }
    // Drops only neighbouring repeats: calls for 68916, 68916, 68841 give {68916, 68841}. A
    // district taken up again later would appear twice, so the list also shows that each LEA is
    // finished before the next begins.
    QList<int> districtsCalled() const
    {
        QList<int> out;
        for (const BaseRevenueArgs& a : host.calls)
            if (out.isEmpty() || out.last() != a.lngDistId)
                out << a.lngDistId;
        return out;
    }
    // nth counts matching calls from 0, and the short-circuit keeps it from dropping on calls for
    // another district or form. The result points into host.calls, so it must not be used after
    // the host is replaced or run again; it is null when there are too few matches.
    const BaseRevenueArgs* call(int district, int form, int nth = 0) const
    {
        for (const BaseRevenueArgs& a : host.calls)
            if (a.lngDistId == district && a.Intfrmno == form && nth-- == 0)
                return &a;
        return nullptr;
    }

    TestProgram program;
    RecordingHost host;
};

const QString kCrLf = QStringLiteral("\r\n");

} // namespace

TEST_F(Chains, TheDistrictChainTakesTheCountysOpenDistrictsByNameThroughItsSteps)
{
    ASSERT_TRUE(run(BatchType::District, countyOffice()));
    EXPECT_TRUE(host.abortEnabled);
    // The order is by name and not by number, so 68916 comes before 68841. The county office's own
    // 10413 gets no call in this chain.
    EXPECT_EQ(districtsCalled(), QList<int>({68916, 68841, 68858, 68965, 68973, 68932, 69005}));
    // Tamsin Valley at P-2: its handicapped ROC/P and high-risk youth rows, one
    // small elementary school of the small school model and one continuation school.
    EXPECT_EQ(host.formsOf(69005), QList<int>({123, 20, 67, 66, 64, 62, 122, 68, 76, 63, 213, 35, 57, 121, 123, 123,
                                               73, 70, 61, 82, 61, 37}));
    // Fennick: denied by a type-2 charter school of Tamsin Valley.
    EXPECT_EQ(host.formsOf(68841), QList<int>({123, 67, 66, 62, 122, 68, 76, 63, 318, 35, 57, 121, 123, 123, 73, 70,
                                               61, 82, 61, 37}));
    const BaseRevenueArgs* denied = call(68841, 318);
    ASSERT_TRUE(denied);
    EXPECT_TRUE(denied->isDeniedList);
    EXPECT_EQ(denied->DenialCode, 69005);
    const BaseRevenueArgs* small = call(69005, 66);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->lngSchoolId, 6099001);
    EXPECT_EQ(small->FeFhType, 2);
    EXPECT_EQ(small->MyTable, "BrlSdNshs");
    const BaseRevenueArgs* continuation = call(69005, 64);
    ASSERT_TRUE(continuation);
    EXPECT_EQ(continuation->lngSchoolId, 6099027);
    EXPECT_EQ(continuation->DateApproved, "8/20/2003");
    EXPECT_EQ(call(69005, 122)->LogUserGroup, 2);
    // Every other argument keeps its empty value.
    BaseRevenueArgs plain;
    // Form 68 sets just these three fields. Comparing whole objects catches an argument left over
    // from an earlier step, such as the school of form 64.
    plain.MyTable = "PersSfty";
    plain.lngDistId = 69005;
    plain.Intfrmno = 68;
    EXPECT_EQ(*call(69005, 68), plain);

    EXPECT_EQ(host.logs, 1);
    EXPECT_TRUE(host.log.startsWith("District Revenue Limits - Batch Process.. Date & Time:  "));
    EXPECT_TRUE(host.log.endsWith(kCrLf + "\tLEA - Sedgeport Joint High" + kCrLf + "\tLEA - Tamsin Valley Unified" +
                                  kCrLf + kCrLf + kCrLf + "Operation Completed." + kCrLf));
    EXPECT_EQ(host.title, "Calculation Process Completed");
    EXPECT_EQ(host.percent, "100 %");
    EXPECT_EQ(host.bar, 8800);
    EXPECT_EQ(host.status, "Tamsin Valley Unified");
}

TEST_F(Chains, SmallSchoolsAndClassSizeStepsFollowThePeriod)
{
    struct Case {
        int period;
        int district;
        QList<int> smallSchools; // schools of step 5
        QList<int> conditional;  // the guarded forms called
    };
    const Case cases[] = {
        {2, 68841, {6001001}, {318}},
        // Annual: Fennick has the migrant mark and has no Annual small-school rows.
        {3, 68841, {}, {56, 318, 38, 39, 42, 43}},
        // Annual without the mark: Tamsin's P-2 rows.
        {3, 69005, {6099001}, {56, 38, 39, 42, 43}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "period " << c.period << " district " << c.district);
        host = RecordingHost();
        ASSERT_TRUE(run(BatchType::District, district(c.district, c.period)));
        QList<int> schools, conditional;
        for (const BaseRevenueArgs& a : host.calls) {
            if (a.Intfrmno == 66)
                schools << a.lngSchoolId;
            // The filter also holds forms that no case expects, such as 5, 7 and 319, so a stray
            // call shows up. For Tamsin Valley it proves that 20 and 213, called at P-2, are left
            // out at Annual.
            if (QList<int>{20, 213, 56, 7, 318, 38, 39, 42, 43, 5, 319}.contains(a.Intfrmno))
                conditional << a.Intfrmno;
        }
        EXPECT_EQ(schools, c.smallSchools);
        EXPECT_EQ(conditional, c.conditional);
    }
}

TEST_F(Chains, AbortStopsTheDistrictChainAtItsNextTestAfterTheStepInProgress)
{
    struct Case {
        QString label; // the abort comes in the yield after this progress
        // Each list is a prefix of Tamsin Valley's full list in the first test: an abort at 1 %
        // leaves its first two calls, one at 70 % its first fourteen.
        QList<int> forms;
        QString lastTitle;
    };
    const Case cases[] = {
        // Step 2 still runs its guard query and call; its test ends the chain.
        {"1 %", {123, 20}, "Processing [Handicapped ROCP Process]"},
        // Step 4's row loop sees the flag before its rows.
        {"4 %", {123, 20, 67}, "Processing [School District Necessary Small High School Allowance]"},
        // Step 5's rows are not visited either once it is set after step 4.
        {"7 %", {123, 20, 67}, "Processing [School District Necessary Small Elementary School Allowance]"},
        // Step 19 tests before its call: the second calculation does not run.
        {"70 %", {123, 20, 67, 66, 64, 62, 122, 68, 76, 63, 213, 35, 57, 121},
         "Processing [School District Revenue Limit Calculation]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        host = RecordingHost();
        host.abortAfterProgress(c.label);
        EXPECT_FALSE(run(BatchType::District, district(69005)));
        EXPECT_EQ(host.formsOf(69005), c.forms);
        ASSERT_GE(host.events.size(), 2);
        // The stop is the last event the host records: no log is written, and title, percent and
        // status end up empty.
        EXPECT_EQ(host.events.last(), "stopped");
        EXPECT_TRUE(host.events.contains("title " + c.lastTitle));
        EXPECT_EQ(host.logs, 0);
        EXPECT_TRUE(host.title.isEmpty() && host.percent.isEmpty() && host.status.isEmpty());
    }
}

TEST_F(Chains, AFailingStepIsLoggedUnderItsLeaAndTheRunGoesOn)
{
    // Fails the step by its table name. The RecordingHost doesn't list a failed call, so form 68
    // is missing from formsOf() below.
    host.failing = [](const BaseRevenueArgs& a) { return a.MyTable == "PersSfty"; };
    ASSERT_TRUE(run(BatchType::District, district(69005)));
    EXPECT_EQ(host.formsOf(69005).mid(host.formsOf(69005).size() - 4), QList<int>({61, 82, 61, 37}));
    EXPECT_FALSE(host.formsOf(69005).contains(68));
    EXPECT_TRUE(host.log.contains("\tLEA - Tamsin Valley Unified" + kCrLf +
                                  "\t\tFailed: Processing [School District PERS and PERS Safety Personnel] "
                                  "(PersSfty, form 68): no such column: Total" +
                                  kCrLf));
    // The count takes the place of the completion text, though run() itself returned true.
    EXPECT_TRUE(host.log.endsWith(kCrLf + kCrLf + "1 step(s) failed." + kCrLf));
    EXPECT_FALSE(host.log.contains("Operation Completed."));
}

TEST_F(Chains, TheCharterChainTakesTheOpenCharterSchoolsByNameAndSkipsItsConditionalSteps)
{
    // Harlow's charter rows lie in no district type the basic aid step takes.
    program.db().execute("UPDATE TKM_LEAS SET DISTRICT_TYPE = 'COMMON' WHERE SCHOOL_DISTRICT_ID = 68858 AND LEA_TYPE = 4");
    program.db().execute("UPDATE TKM_LEAS SET DISTRICT_TYPE = 'unified' WHERE SCHOOL_ID = 6110019");
    ASSERT_TRUE(run(BatchType::Charter, countyOffice()));
    // Form 300 belongs to the chain's first step and is called once for each school, so its calls
    // give the order of the schools.
    QList<int> schools;
    for (const BaseRevenueArgs& a : host.calls)
        if (a.Intfrmno == 300)
            schools << a.lngSchoolId;
    EXPECT_EQ(schools, QList<int>({6110100, 6110027, 6110043, 6110035, 6110068, 6110076, 6110084, 6110050, 6110118,
                                   6110001, 6110019}));
    const auto schoolsOf = [&](int form) {
        QList<int> out;
        for (const BaseRevenueArgs& a : host.calls)
            if (a.Intfrmno == form)
                out << a.lngSchoolId;
        return out;
    };
    EXPECT_EQ(schoolsOf(52), QList<int>({6110068, 6110076, 6110084})); // county office district 10413
    EXPECT_EQ(schoolsOf(63), QList<int>({6110068, 6110084, 6110001})); // direct-funded
    EXPECT_FALSE(schoolsOf(317).contains(6110043));
    EXPECT_EQ(schoolsOf(317).size(), 9);
    EXPECT_EQ(host.calls.front().MyTable, "ADAPenaltyFactorBGU");
    EXPECT_EQ(host.calls.front().lngDistId, 69005);
    EXPECT_EQ(host.calls.front().lngSchoolId, 6110100);
    EXPECT_TRUE(host.log.contains("\tLEA - Cedar Loop Year-Round Charter" + kCrLf + "\tLEA - Fennick Discovery Charter"));
    EXPECT_TRUE(host.log.startsWith("Charter Revenue Limits - Batch Process.. Date & Time:  "));
    EXPECT_EQ(host.title, "Calculation Process Completed");
    EXPECT_EQ(host.bar, 7750);
    EXPECT_EQ(host.percent, "100 %");
    // Steps 30 and 31 show step 29's title.
    EXPECT_EQ(host.events.count("title Processing [Charter School Block Grant Categorical Funding Unified ]"), 33);
}

TEST_F(Chains, HarlowsCharterSchoolsShowNoBasicAidTitleWhenTheirDistrictTypeDoesNotQualify)
{
    program.db().execute("UPDATE TKM_LEAS SET DISTRICT_TYPE = 'COMMON' WHERE SCHOOL_DISTRICT_ID = 68858 AND LEA_TYPE = 4");
    ASSERT_TRUE(run(BatchType::Charter, {4, 41, 68858, 6110043, 2003, 2}));
    EXPECT_FALSE(host.events.contains("title Processing [ADA Adjustment Worksheet - Basic Aid Supplement]"));
    const int fifty = int(host.events.indexOf("progress 5250 50 %"));
    ASSERT_GE(fifty, 0);
    // One other event lies between a step's progress and its title, hence the 2. Finding the block
    // grant title here shows that the basic aid step put up none after 50 %.
    EXPECT_EQ(host.events.at(fifty + 2), "title Processing [Charter School Block Grant Funding EHS ]");
}

TEST_F(Chains, ACharterUserWhoseSchoolIsNotOpenGetsNoCharterListed)
{
    // Stand for texts left on display before the run, so that the empty ones below prove the run
    // cleared them.
    host.title = "Loading...";
    host.percent = "0 %";
    ASSERT_TRUE(run(BatchType::Charter, {4, 41, 69005, 6110092, 2003, 2}));
    EXPECT_TRUE(host.calls.empty());
    EXPECT_TRUE(host.title.isEmpty() && host.percent.isEmpty());
    EXPECT_EQ(host.bar, 0);
    EXPECT_TRUE(host.log.endsWith(kCrLf + kCrLf + "No Charter listed" + kCrLf + kCrLf + "Operation Completed." + kCrLf));
}

TEST_F(Chains, TheCountyChainRunsEveryCountyOfficeAndLogsTheFirst)
{
    // The new office has the higher number but the earlier name, so 10414 before 10413 shows that
    // offices are taken by name.
    program.db().execute("INSERT INTO TKM_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
                         "SCHOOL_DISTRICT_NAME, LEA_TYPE, CHARTER_ID, STAT_TYPE) VALUES "
                         "(2003, 41, 10414, 0, 'Marrow County', 'Abbot County Office', 2, 'N', 'OPEN')");
    ASSERT_TRUE(run(BatchType::County, countyOffice()));
    EXPECT_EQ(districtsCalled(), QList<int>({10414, 10413}));
    EXPECT_EQ(host.formsOf(10413), QList<int>({20, 16, 15, 17, 13, 14, 316, 9, 19, 14, 19, 57, 36, 32, 33, 31, 37}));
    EXPECT_TRUE(host.log.startsWith("County Revenue Limits - Batch Process.. Date & Time:  "));
    EXPECT_TRUE(host.log.contains(kCrLf + kCrLf + "\tLEA - Abbot County Office" + kCrLf + kCrLf + kCrLf));
    EXPECT_FALSE(host.log.contains("Marrow County Office"));
    EXPECT_EQ(host.bar, 8700);
    // The progress of a step comes before its title.
    const int pers = int(host.events.indexOf("title Processing [County PERS]"));
    EXPECT_EQ(host.events.at(pers - 2), "progress 2000 25 %");
}

TEST_F(Chains, AbortStopsTheCountyChainByEachStepsTest)
{
    struct Case {
        QString label;
        // Again prefixes, here of the county list in the test above: 2, 5 and 9 calls. The last
        // ends at the first 19, before 14 and 19 come a second time.
        QList<int> forms;
    };
    // 12 %: step 3 tests before its call. 25 %: step 5 still runs.
    const Case cases[] = {{"12 %", {20, 16}}, {"25 %", {20, 16, 15, 17, 13}}, {"79 %", {20, 16, 15, 17, 13, 14, 316, 9, 19}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        host = RecordingHost();
        host.abortAfterProgress(c.label);
        EXPECT_FALSE(run(BatchType::County, countyOffice()));
        EXPECT_EQ(host.formsOf(10413), c.forms);
        EXPECT_EQ(host.events.last(), "stopped");
        EXPECT_EQ(host.logs, 0);
    }
}

namespace {
// ROC/P rows of Tamsin Valley (69005) at P-2 in the two ROC/P tables, laid
// out by each test in place of the demo's.
class RocpChains : public Chains {
protected:
    // Clears both tables so that each test counts only rows it adds itself. The update is limited
    // to school 0, the district's own row, and leaves the rows of its charter schools alone.
    void SetUp() override
    {
        Database& db = program.db();
        db.execute("DELETE FROM Rocplocal");
        db.execute("DELETE FROM RocpSchoolRevLocal");
        db.execute("UPDATE TKM_LEAS SET ROCP_TYPE = 2 WHERE SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0");
    }
    // The row is fixed to P-2 and to 69005 as its ROC/P district, so a test must run that district
    // in period 2 to meet it.
    void local(int rop, const QString& name)
    {
        program.db().execute("INSERT INTO Rocplocal (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                             "ROP, ROPNAME, rop_district, ropdistname) VALUES (2003, 2, 41, 69005, 0, ?, ?, 69005, "
                             "'Tamsin Valley Unified')",
                             {rop, name});
    }
    // The ROC/P name is fixed, so the number passed should be the one local() gave to Marrow ROP.
    // The school name is built from the number: 6099001 gives School 6099001.
    void smallSchool(int school, int rop)
    {
        program.db().execute("INSERT INTO RocpSchoolRevLocal (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                             "SCHOOL_ID, ROP, ROP_DISTRICT, ROPNAME, ROPDISTNAME, HIGHSCHOOL) VALUES (2003, 2, 41, "
                             "69005, ?, ?, 69005, 'Marrow ROP', 'Tamsin Valley Unified', ?)",
                             {school, rop, QStringLiteral("School %1").arg(school)});
    }
    // Returns copies, so unlike the pointer from call() they stay valid when the host changes.
    std::vector<BaseRevenueArgs> callsOf(int form) const
    {
        std::vector<BaseRevenueArgs> out;
        for (const BaseRevenueArgs& a : host.calls)
            if (a.Intfrmno == form)
                out.push_back(a);
        return out;
    }
};
} // namespace

// The demo's ROC/P rows at P-2: the small-school service allocation (36), the
// ROC/P (32), the small ROC/P (33) and the participation (31) of each LEA run.
TEST_F(Chains, TheRocpStepsCallOverTheDemosRocpRows)
{
    struct Case {
        const char* name;
        BatchType type;
        BatchScope scope;
        int district;
        QList<int> rocpForms;
    };
    // Harlow's two small high schools give two calls each of 36 and 31, but one each of 32 and 33.
    // The county run has to stay last, because the checks after the loop read the host it leaves.
    const Case cases[] = {
        {"Harlow's two small high schools in the county office's district run", BatchType::District, countyOffice(),
         68858, {36, 36, 32, 33, 31, 31}},
        {"Harlow's own district run", BatchType::District, district(68858), 68858, {36, 36, 32, 33, 31, 31}},
        {"a district without ROC/P rows", BatchType::District, district(69005), 69005, {}},
        {"Harlow at Annual, where it has no rows", BatchType::District, district(68858, 3), 68858, {}},
        {"the county office's Countywide Charter in the county run", BatchType::County, countyOffice(), 10413,
         {36, 32, 33, 31}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host = RecordingHost();
        ASSERT_TRUE(run(c.type, c.scope));
        QList<int> rocpForms;
        for (int form : host.formsOf(c.district))
            if (QList<int>{36, 32, 33, 31}.contains(form))
                rocpForms << form;
        EXPECT_EQ(rocpForms, c.rocpForms);
    }
    // The last run's participation goes over the county office's small-school row.
    const BaseRevenueArgs* participation = call(10413, 31);
    ASSERT_TRUE(participation);
    EXPECT_EQ(participation->lngRocp, 41772);
    EXPECT_EQ(participation->lngSchoolId, 0);
    EXPECT_EQ(participation->RocpDistName, "Marrow County Office of Education");
}

TEST_F(RocpChains, TheDistrictsRocpRowsAreVisitedWithTheirDistricts)
{
    local(41771, "Marrow ROP");
    local(41772, "Harlow Basin ROP");
    ASSERT_TRUE(run(BatchType::District, district(69005)));
    const auto all = callsOf(32);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].lngRocp, 41771);
    EXPECT_EQ(all[0].RocpName, "Marrow ROP");
    const auto participation = callsOf(31);
    ASSERT_EQ(participation.size(), 2u);
    EXPECT_EQ(participation[1].lngRocp, 41772);
    EXPECT_EQ(participation[1].lngRocpDist, 69005);
    EXPECT_EQ(participation[1].RocpDistName, "Tamsin Valley Unified");
    EXPECT_EQ(participation[1].lngSchoolId, 0);
    EXPECT_TRUE(callsOf(36).empty() && callsOf(33).empty());
}

TEST_F(RocpChains, SmallSchoolRowsTakeThePlaceOfTheRocpRows)
{
    local(41771, "Marrow ROP");
    // The rows go in as 6099019, 6099001, 6099027 and must come out with 6099001 first and 6099027
    // last, so the order is the chain's and not that of insertion.
    for (int school : {6099019, 6099001, 6099027})
        smallSchool(school, 41771);
    ASSERT_TRUE(run(BatchType::District, district(69005)));
    const auto schools = callsOf(36);
    ASSERT_EQ(schools.size(), 3u);
    EXPECT_EQ(schools[0].lngSchoolId, 6099001);
    EXPECT_EQ(schools[2].lngSchoolId, 6099027);
    EXPECT_EQ(schools[0].RocpSchoolName, "School 6099001");
    EXPECT_EQ(schools[0].lngRocpDist, 69005);
    EXPECT_EQ(callsOf(33).size(), 1u); // one ROC/P
    const auto participation = callsOf(31);
    // Three participation calls against one row in Rocplocal show that they follow the
    // small-school rows; each still passes school 0.
    ASSERT_EQ(participation.size(), 3u);
    for (const BaseRevenueArgs& a : participation) {
        EXPECT_EQ(a.lngSchoolId, 0);
        EXPECT_EQ(a.RocpDistName, "Tamsin Valley Unified");
    }
}

TEST_F(RocpChains, TheRocpWithoutADistrictPassesNoneAndIsLogged)
{
    local(74872, "Statewide ROP");
    // local() stored 69005 and its name as the row's ROC/P district, yet the call must carry 0 and
    // no name, so those columns aren't what is passed for this number.
    program.db().execute("UPDATE TKM_LEAS SET ROCP = 74872 WHERE SCHOOL_DISTRICT_ID = 69005 AND SCHOOL_ID = 0");
    ASSERT_TRUE(run(BatchType::District, district(69005)));
    const auto participation = callsOf(31);
    ASSERT_EQ(participation.size(), 1u);
    EXPECT_EQ(participation[0].lngRocp, 74872);
    EXPECT_EQ(participation[0].lngRocpDist, 0);
    EXPECT_TRUE(participation[0].RocpDistName.isEmpty());
    EXPECT_TRUE(host.log.contains("\t\tROC/P 74872 has no ROC/P district: district 0 and no district name passed.\r\n"));
    // The missing district is noted in the log but not counted as a failed step.
    EXPECT_TRUE(host.log.endsWith("Operation Completed.\r\n"));
}

TEST_F(Chains, AContinuationSchoolWithoutAnApprovalDateIsCalledWithNoneAndLogged)
{
    // The row itself stays, so form 64 is still called; just its date is gone.
    program.db().execute("UPDATE BRL_SD_NSCHS_ADA SET DATERAPPROVED = NULL WHERE SCHOOL_ID = 6099027");
    ASSERT_TRUE(run(BatchType::District, district(69005)));
    const BaseRevenueArgs* continuation = call(69005, 64);
    ASSERT_TRUE(continuation);
    EXPECT_TRUE(continuation->DateApproved.isEmpty());
    EXPECT_TRUE(host.log.contains("\tLEA - Tamsin Valley Unified\r\n\t\tSchool 6099027 has no approval date: none passed.\r\n"));
}
