/*
 * Checks the arithmetic of the infant funding allocation on maps of field names and numbers, then
 * on a recordset. The table-driven test starts from one made-up district, changes a few entries
 * with with(), runs the formulas through computed() and compares just the fields listed for the
 * case. The other two tests hold the list of computed fields against the values that come out, and
 * check that a recordset keeps its entered columns when the computed ones are added.
 */
#include "screens/infant_funding/InfantFundingAllocationFormulas.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using Row = std::map<QString, double>;

// A district with different P-1 and P-2 units, rates whose sums are round
// and the support service ratios of a quarter and a half.
Row district()
{
    // P-1 and P-2 differ in several fields so that an average cannot pass for either period: 2 and
    // 4 units give 3. A rate is a sum too, 1,000 + 30,000 = 31,000, which keeps the expected
    // amounts in exact whole dollars.
    return {
        {"county_id", 41},
        {"P1AllocSDC1Se", 2},     {"P2AllocSDC1Se", 4},     {"P1AllocSDC1SeOp", 1},    {"P2AllocSDC1SeOp", 2},
        {"P1AllocSDC2Se", 1},     {"P2AllocSDC2Se", 1},     {"P1AllocSDC2SeOp", 2},    {"P2AllocSDC2SeOp", 2},
        {"P1AllocSDC1NSe", 2},    {"P2AllocSDC1NSe", 0},    {"P1AllocSDC1NSeOp", 0},   {"P2AllocSDC1NSeOp", 0},
        {"P1AllocSDC2Nse", 0.5},  {"P2AllocSDC2Nse", 0.5},  {"P1AllocSDC2NseOp", 1},   {"P2AllocSDC2NseOp", 0},
        {"P1AllocResSplt", 3},    {"P2AllocResSplt", 1},    {"P1AllocResSpltOp", 1},   {"P2AllocResSpltOp", 1},
        {"P1AllocDIS", 2},        {"P2AllocDIS", 2},        {"P1AllocDISOp", 5},       {"P2AllocDISOp", 5},
        {"InDTSCert", 1},         {"InDTSClass", 2},
        {"COLASDC", 1000},        {"SDCrate", 30000},       {"COLARSP", 500},          {"RSPrate", 20000},
        {"COLADIS", 400},         {"DISrate", 19600},       {"COLAAides", 100},        {"Aiderate", 9900},
        {"SSSR", 0.5},            {"NSSSR", 0.25},
    };
}

// A field missing from the row reads as 0, so a case may leave out what it does not enter. The
// lambda holds the row by reference, so the row has to live as long as compute runs.
std::map<QString, double> computed(const Row& row)
{
    return InfantFundingAllocationFormulas::compute([&row](const QString& name) {
        const auto it = row.find(name);
        return it == row.end() ? 0.0 : it->second;
    });
}

// The row comes in by value, so the changes touch a copy. A name already there is overwritten, a
// new one is added.
Row with(Row row, const Row& changes)
{
    for (const auto& [name, value] : changes)
        row[name] = value;
    return row;
}

} // namespace

TEST(InfantFundingAllocationFormulas, LinesByTheirLabels)
{
    // A case built with changes lists fields that the change moves. With 0.5 certificated and 0.5
    // classified staff the DIS units are 0.5 + 0.5 * 10,000 / 20,000 = 0.75, and C14 is 0.75 *
    // 20,000 = 15,000.
    struct Case {
        const char* name;
        Row row;
        Row expected; // the fields checked
    };
    // C1 of the first case shows the pattern: 3 units allocated but 1.5 operated, so 1.5 * (31,000
    // + 10,000) = 61,500. C2 takes the double aide rate, 1 * (31,000 + 20,000) = 51,000. C4 is the
    // ratio of 0.5 on their sum C3, and C17 adds C5, C10, C13 and C16 to 288,750.
    const Case cases[] = {
        {"averages, rates and the lesser of allocated and operated units", district(),
         {{"Actual_County", 41},
          {"P1P2AllocSDC1Se", 3},    {"P1P2AllocSDC1SeOp", 1.5}, {"P1P2AllocSDC2Se", 1},      {"P1P2AllocSDC2SeOp", 2},
          {"P1P2AllocSDC1NSe", 1},   {"P1P2AllocSDC1NseOp", 0},  {"P1P2AllocSDC2Nse", 0.5},   {"P1P2AllocSDC2NseOp", 0.5},
          {"P1P2AllocResSplt", 2},   {"P1P2AllocResSpltOp", 1},  {"P1P2AllocDIS", 2},
          // 1 certificated + 2 classified * 10,000 / 20,000
          {"P1P2AllocDISOp", 2},     {"P1P2TotalAlloc", 9.5},    {"P1P2TotalOp", 7},
          {"CYSDCrate", 31000},      {"CYRSPrate", 20500},       {"CYDISrate", 20000},
          {"CY1AideRate", 10000},    {"CY2AideRate", 20000},
          {"C1", 61500},  {"C2", 51000},  {"C3", 112500}, {"C4", 56250},  {"C5", 168750},
          {"C6", 0},      {"C7", 25500},  {"C8", 25500},  {"C9", 6375},   {"C10", 31875},
          {"C11", 30500}, {"C12", 7625},  {"C13", 38125},
          {"C14", 40000}, {"C15", 10000}, {"C16", 50000}, {"C17", 288750}}},
        {"fewer DIS staff than DIS units: the staff count", with(district(), {{"InDTSCert", 0.5}, {"InDTSClass", 0.5}}),
         {{"P1P2AllocDISOp", 0.75}, {"P1P2TotalOp", 5.75}, {"C14", 15000}, {"C15", 3750}, {"C16", 18750},
          {"C17", 257500}}},
        {"without a DIS rate the classified staff convert to nothing",
         with(district(), {{"COLADIS", 0}, {"DISrate", 0}}),
         {{"CYDISrate", 0}, {"P1P2AllocDISOp", 1}, {"C14", 0}, {"C16", 0}, {"C17", 238750}}},
        {"amounts in whole dollars, the sums of the printed lines", with(district(), {{"SSSR", 0.3333}}),
         {{"C4", 37496}, {"C5", 149996}}},
        {"nothing entered", Row{{"county_id", 36}},
         {{"Actual_County", 36}, {"P1P2TotalAlloc", 0}, {"P1P2TotalOp", 0}, {"CY2AideRate", 0}, {"C17", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto values = computed(c.row);
        // Fields not listed are not compared. Presence is asserted first because at() throws on a
        // missing key.
        for (const auto& [field, expected] : c.expected) {
            ASSERT_TRUE(values.count(field)) << field.toStdString();
            EXPECT_DOUBLE_EQ(values.at(field), expected) << field.toStdString();
        }
    }
}

TEST(InfantFundingAllocationFormulas, EveryFieldOnceAndComputed)
{
    const QStringList& fields = InfantFundingAllocationFormulas::fields();
    EXPECT_EQ(fields.size(), 37);
    // removeDuplicates returns how many entries it dropped, so 0 means no name is listed twice.
    // With equal sizes and the lookup of each name below, the list and the computed values must be
    // the same set.
    QStringList once = fields;
    EXPECT_EQ(once.removeDuplicates(), 0);
    const auto values = computed(district());
    EXPECT_EQ(values.size(), size_t(fields.size()));
    for (const QString& f : fields)
        EXPECT_TRUE(values.count(f)) << f.toStdString();
}

TEST(InfantFundingAllocationFormulas, RowsGainTheFieldsAndKeepTheirOwn)
{
    const Row first = district();
    std::vector<Field> columns;
    for (const auto& [name, value] : first) {
        Field f;
        f.name = name;
        f.type = JetType::Double;
        columns.push_back(f);
    }
    Recordset rows(std::move(columns));
    rows.AddNew();
    for (const auto& [name, value] : first)
        rows.setValue(name, value);
    // a second district that entered P-1 only
    rows.AddNew();
    rows.setValue(QStringLiteral("county_id"), 36);
    rows.setValue(QStringLiteral("P1AllocSDC1Se"), 3);

    Recordset out = InfantFundingAllocationFormulas::withComputedFields(rows);
    ASSERT_EQ(out.RecordCount(), 2);
    EXPECT_EQ(out.fieldCount(), int(first.size()) + 37);
    out.MoveFirst();
    EXPECT_DOUBLE_EQ(out.value(QStringLiteral("P2AllocSDC1Se")).toDouble(), 4);
    EXPECT_DOUBLE_EQ(out.value(QStringLiteral("P1P2AllocSDC1Se")).toDouble(), 3);
    EXPECT_DOUBLE_EQ(out.value(QStringLiteral("C17")).toDouble(), 288750);
    out.MoveNext();
    // The field is listed as Actual_County; the lower case here shows that lookup by name ignores
    // case.
    EXPECT_EQ(out.value(QStringLiteral("actual_county")).toInt(), 36);
    // An entry that was not made stays without a value in the result, though the formulas count it
    // as 0: (3 + 0) / 2 = 1.5.
    EXPECT_FALSE(out.value(QStringLiteral("P2AllocSDC1Se")).isValid());
    EXPECT_DOUBLE_EQ(out.value(QStringLiteral("P1P2AllocSDC1Se")).toDouble(), 1.5);
    // A row added to the result afterwards has no computed values of its own.
    out.AddNew();
    EXPECT_FALSE(out.value(QStringLiteral("C17")).isValid());
}
