/*
 * Checks how attendance (ADA) entered by grade span and section is summed into charter worksheets
 * and carried on into the funding tables. blockGrantRow() seeds a row and returns the same
 * numbers, sum() adds them up in the test, and the results are compared with what the steps wrote.
 * The order of steps matters: worksheet steps run before the funding steps that draw on them. One
 * group of tests varies which worksheets have rows, and the last test does the same for the county
 * office tables, with sums worked out by hand.
 */
#include "BaseRevenueFixture.h"

#include <map>

namespace {

// Both arrays run in the same span order, so one index s names a worksheet column here and the
// matching entry columns in kBlockGrantStems.
const char* const kSpans[] = {"GKinderADA", "GG1to3ADA", "GG4to6ADA", "GG7to8ADA", "GG9to12ADA"};
const char* const kBlockGrantStems[] = {"Kinder", "G1to3", "G4to6", "G7to8", "G9to12"};

using Values = std::map<QString, double>;

// The charter chain's worksheets and funding tables over entry rows whose ADA
// the test knows, so that each span can be summed here.
class GradeSpans : public BaseRevenueFixture {
protected:
    // A block-grant row whose section n, span s holds base + 10 n + s.
    Values blockGrantRow(int periodId, int form, int type, double base)
    {
        Values v;
        QStringList columns{"RES_COUNTY_ID", "RES_SCHOOL_DISTRICT_ID", "TYPE", "FORM_NO"};
        QVariantList values{0, 0, type, form};
        for (int n = 1; n <= 4; ++n)
            for (int s = 0; s < 5; ++s) {
                // Section and span make every value in a row distinct, so a swapped column shows:
                // with base 100, section 2 of span 3 puts 123.25 into G7to82. Quarters are exact
                // in binary, which keeps the sums free of rounding.
                const QString column = QLatin1String(kBlockGrantStems[s]) + QString::number(n);
                v[column] = base + 10 * n + s + 0.25;
                columns << column;
                values << v[column];
            }
        entry("ATT_CS_BG_U", kDistrict, kCharter, periodId, columns, values);
        return v;
    }

    // Span s of section n (0 for every section) over the given rows.
    static double sum(const std::vector<Values>& rows, int s, int n)
    {
        // For bases 100 and 200, span 0 over all sections gives 501 + 901 = 1402, and section 1
        // alone gives 110.25 + 210.25 = 320.5.
        double total = 0;
        for (const Values& v : rows)
            for (int k = 1; k <= 4; ++k)
                if (n == 0 || n == k)
                    total += v.at(QLatin1String(kBlockGrantStems[s]) + QString::number(k));
        return total;
    }

    // Expects the single row instead of asserting it, because a fatal GoogleTest assertion can't
    // stand in a function that returns a value.
    Recordset only(const QString& table)
    {
        Recordset r = rows(table);
        EXPECT_EQ(r.RecordCount(), 1) << table.toStdString();
        return r;
    }

    // A failed assertion here ends only this helper; the calling test goes on with its next line.
    // The batch type is the default of run(), the charter one.
    void runStep(const QString& table, int formNo)
    {
        ASSERT_TRUE(run(step(table, formNo, kDistrict, kCharter))) << failure.toStdString();
    }
};

// Types 1 and 11 of form 45 are the rows that count. The other three have bases so large that any
// one of them leaking in would upset every span's sum.
TEST_F(GradeSpans, TrackWorksheetSumsEachSectionOfTheFormsAdaRowsAndFundingCopiesThem)
{
    const std::vector<Values> ada = {blockGrantRow(1, 45, 1, 100), blockGrantRow(1, 45, 11, 200)};
    blockGrantRow(1, 45, 2, 5000); // days row: no ADA of the worksheet
    blockGrantRow(1, 43, 1, 7000); // the other form
    blockGrantRow(2, 45, 1, 9000); // another period
    runStep("ADATrackBGU", 305);
    Recordset ws = only("ADATrackBGU");
    double total = 0;
    for (int s = 0; s < 5; ++s) {
        EXPECT_DOUBLE_EQ(ws.value(kSpans[s]).toDouble(), sum(ada, s, 0)) << kSpans[s];
        total += sum(ada, s, 0);
        for (int n = 1; n <= 4; ++n)
            EXPECT_DOUBLE_EQ(ws.value(QLatin1String(kSpans[s]) + QString::number(n)).toDouble(), sum(ada, s, n))
                << kSpans[s] << n;
    }
    EXPECT_DOUBLE_EQ(ws.value("TotalADA").toDouble(), total);
    expectKeyed("ADATrackBGU");

    // The worksheet step above has to come first, as both funding tables are checked against the
    // same sums.
    for (const auto& [table, formNo] : {std::pair{"BlockGrantBGUTrack", 309}, std::pair{"CatBlkFundBGUTrack", 313}}) {
        runStep(table, formNo);
        Recordset f = only(table);
        // The empty suffix converts to 0, which sum() takes as every section, so one loop covers
        // the totals and sections 1 and 4. For the totals, GKto3 joins spans 0 and 1: 1402 + 1410
        // = 2812.
        for (const QString& suffix : {QString(), QStringLiteral("1"), QStringLiteral("4")}) {
            const int n = suffix.toInt();
            EXPECT_DOUBLE_EQ(f.value("GKto3" + suffix).toDouble(), sum(ada, 0, n) + sum(ada, 1, n)) << table;
            EXPECT_DOUBLE_EQ(f.value("G4to6ADA" + suffix).toDouble(), sum(ada, 2, n)) << table;
            EXPECT_DOUBLE_EQ(f.value("G7to8" + suffix).toDouble(), sum(ada, 3, n)) << table;
            EXPECT_DOUBLE_EQ(f.value("G9to12" + suffix).toDouble(), sum(ada, 4, n)) << table;
        }
        EXPECT_DOUBLE_EQ(f.value("TotalADA").toDouble(), total) << table;
        expectKeyed(table);
    }
}

// The type 1 row feeds the resident worksheet and the type 11 row the non-resident one. WsCsBg
// then keeps the two in R and NR columns, while CatBlkFund holds their sum.
TEST_F(GradeSpans, ResidentAndNonResidentWorksheetsFeedTheUnifiedFundingApartAndAdded)
{
    const Values resident = blockGrantRow(1, 45, 1, 100);
    const Values nonResident = blockGrantRow(1, 45, 11, 300);
    runStep("ADABguR", 60);
    runStep("ADABguNR", 69);
    runStep("WsCsBg", 51);
    runStep("CatBlkFund", 34);
    Recordset apart = only("WsCsBg");
    Recordset added = only("CatBlkFund");
    const char* const stems[] = {"GKto3", "G4to6", "G7to8", "G9to12"};
    for (int s = 0; s < 4; ++s) {
        // Funding has four spans where the entries have five: index 0 joins the first two and
        // later ones shift by one. GKto3 is 501 + 505 = 1006 for the resident row and 1301 + 1305
        // = 2606 for the non-resident one, so CatBlkFund holds 3612.
        auto span = [&](const Values& v) {
            return s == 0 ? sum({v}, 0, 0) + sum({v}, 1, 0) : sum({v}, s + 1, 0);
        };
        EXPECT_DOUBLE_EQ(apart.value(QLatin1String(stems[s]) + "R").toDouble(), span(resident)) << stems[s];
        EXPECT_DOUBLE_EQ(apart.value(QLatin1String(stems[s]) + "NR").toDouble(), span(nonResident)) << stems[s];
        const QString column = s == 1 ? QStringLiteral("G4to6ADA") : QLatin1String(stems[s]);
        EXPECT_NEAR(added.value(column).toDouble(), span(resident) + span(nonResident), 1e-9) << stems[s];
    }
    EXPECT_NEAR(apart.value("TotalADAR").toDouble() + apart.value("TotalADANR").toDouble(),
                added.value("TotalADA").toDouble(), 1e-9);
}

// Which worksheet the unified funding reads, by the rows the school has.
struct WorksheetCase {
    const char* name;
    bool resident;
    bool nonResident;
    int otherPeriodNonResident; // non-resident rows of period 2 only
    // Columns that must hold a value. When this list and the next are both empty, no funding row
    // is expected at all.
    std::vector<const char*> filled;
    std::vector<const char*> empty;
};

class UnifiedFunding : public GradeSpans, public ::testing::WithParamInterface<WorksheetCase> {};

TEST_P(UnifiedFunding, TakesTheWorksheetsThatHoldRows)
{
    const WorksheetCase& c = GetParam();
    if (c.resident)
        blockGrantRow(1, 45, 1, 100);
    if (c.nonResident)
        blockGrantRow(1, 45, 11, 300);
    // Both worksheet steps run in every case and must succeed even when the entry table has no row
    // for them.
    runStep("ADABguR", 60);
    runStep("ADABguNR", 69);
    // Puts a non-resident worksheet row into period 2, then returns to period 1. The funding steps
    // must not fill the NR columns from it.
    if (c.otherPeriodNonResident) {
        period(2);
        blockGrantRow(2, 45, 11, 500);
        runStep("ADABguNR", 69);
        period(1);
    }
    runStep("WsCsBg", 51);
    runStep("CatBlkFund", 34);
    Recordset r = rows("WsCsBg");
    if (c.filled.empty() && c.empty.empty()) {
        EXPECT_EQ(r.RecordCount(), 0);
        EXPECT_EQ(rows("CatBlkFund").RecordCount(), 0);
        return;
    }
    ASSERT_EQ(r.RecordCount(), 1);
    for (const char* column : c.filled)
        EXPECT_FALSE(r.isNull(column)) << column;
    // A side without rows leaves its columns NULL, which is told apart from a sum of zero.
    for (const char* column : c.empty)
        EXPECT_TRUE(r.isNull(column)) << column;
    // The added table needs only one of the two sides: a missing worksheet must not turn the sum
    // into NULL.
    EXPECT_FALSE(only("CatBlkFund").isNull("GKto3"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnifiedFunding,
    ::testing::Values(
        WorksheetCase{"ResidentOnly", true, false, 0, {"GKto3R", "G9to12R"}, {"GKto3NR", "G9to12NR"}},
        WorksheetCase{"NonResidentOnly", false, true, 0, {"GKto3NR", "G9to12NR"}, {"GKto3R", "G9to12R"}},
        WorksheetCase{"Both", true, true, 0, {"GKto3R", "GKto3NR", "G9to12R", "G9to12NR"}, {}},
        WorksheetCase{"NonResidentOfAnotherPeriod", true, false, 1, {"GKto3R"}, {"GKto3NR"}},
        WorksheetCase{"Neither", false, false, 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Regular attendance stands in the Elementary and High columns and counts as section 1, while a
// number at the end of a column names another section. Kindergarten section 1 is therefore 1.5 +
// 2.0 = 3.5.
TEST_F(GradeSpans, CountyOfficeWorksheetsAddTheRegularColumnsToTheExtendedYearSections)
{
    entry("AttCsBgCoe", kDistrict, kCharter, 1,
          {"KindergartenElementary", "KindergartenHigh", "Kinder2", "Kinder4", "Grades9to12High",
           "Grades9to12Elementary", "G9to123"},
          {1.5, 2.0, 3.0, 4.0, 10.0, 20.0, 30.0});
    runStep("ADACoe", 53);
    runStep("ADATrackBGCOE", 307);
    runStep("BlkFund", 4);
    Recordset coe = only("ADACoe");
    // All sections together: 1.5 + 2.0 + 3.0 + 4.0 = 10.5, and for grades 9 to 12, 10 + 20 + 30 =
    // 60. Columns left out of the entry add nothing, so the fund's total is 70.5.
    EXPECT_DOUBLE_EQ(coe.value("GKinderADA").toDouble(), 10.5);
    EXPECT_DOUBLE_EQ(coe.value("GG9to12ADA").toDouble(), 60.0);
    EXPECT_DOUBLE_EQ(coe.value("GG1to3ADA").toDouble(), 0.0);
    Recordset track = only("ADATrackBGCOE");
    EXPECT_DOUBLE_EQ(track.value("GKinderADA1").toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(track.value("GKinderADA4").toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(track.value("GG9to12ADA3").toDouble(), 30.0);
    Recordset fund = only("BlkFund");
    EXPECT_DOUBLE_EQ(fund.value("GKto3").toDouble(), 10.5);
    EXPECT_DOUBLE_EQ(fund.value("TotalADA").toDouble(), 70.5);
}

} // namespace
