/*
 * Ticks nodes in small hand-built trees and checks what the ExportSelection functions read from
 * the marks. One tree holds LEAs, the other programs; a test finds a node by its key and toggles
 * it, and the mark spreads down to its children and up to the root. The rule functions then take
 * the marked trees and return an export type, a list of forms or rows, or a yes or no. Each test
 * builds its own trees, so no marks carry over.
 */
#include "exchange/ExportSelection.h"

#include <gtest/gtest.h>

namespace {
using namespace ExportSelection;

// LEA tree: root, county group with one LEA, district group with two LEAs.
ExportTree leaTree()
{
    ExportTree t("LEA(s)");
    const int county = t.add(0, kCountyGroup, kCountyGroup, false);
    // The leading number in an LEA key is the node's position in the tree: the county group is 1,
    // this LEA 002, the district group 3, then 004 and 005. The LEA nodes carry a SelectedLea; the
    // groups have none.
    t.add(county, "002:" + kCountyGroup + ":Marrow COE", "10413   Marrow COE", false, SelectedLea{10413, 0, "Marrow COE", {}, 41, "No", 2, {}, {}});
    const int districts = t.add(0, kDistrictLeaGroup, kDistrictLeaGroup, false);
    t.add(districts, "004:District(s):Fennick", "68841   Fennick", false, SelectedLea{68841, 0, "Fennick", {}, 41, "No", 3, {}, {}});
    t.add(districts, "005:District(s):Harlow", "68858   Harlow", false, SelectedLea{68858, 0, "Harlow", {}, 41, "Yes", 3, {}, {}});
    return t;
}

// Program tree: county attendance 027 and tax 029; district attendance 021 and 027, revenue 122.
ExportTree programTree()
{
    ExportTree t("Program(s)");
    const int county = t.add(0, kCountyGroup, kCountyGroup, true);
    const int coeAtt = t.add(county, kCountyGroup + "-Attendance", "Attendance", false);
    // In this tree the leading number is the form number. Form 027 occurs under both groups, so
    // the group name inside the key is what keeps the two nodes apart for find().
    t.add(coeAtt, "027:" + kCountyGroup + ":ROC/P", "ROC/P", false);
    const int coeTax = t.add(county, kCountyGroup + "-Tax", "Tax", false);
    t.add(coeTax, "029:" + kCountyGroup + ":Taxes", "Taxes", false);
    const int district = t.add(0, kDistrictProgramGroup, kDistrictProgramGroup, true);
    const int att = t.add(district, "District-Attendance", "Attendance", false);
    t.add(att, "021:District:School District ADA", "School District ADA", false);
    t.add(att, "027:District:ROC/P", "ROC/P", false);
    const int rev = t.add(district, "District-Revenue Limits", "Revenue Limits", false);
    t.add(rev, "122:District:District Revenue Limit", "District Revenue Limit", false);
    return t;
}

// find() gives a negative index for an unknown key, so the key has to match a node of this tree.
void tick(ExportTree& t, const QString& key)
{
    t.toggle(t.find(key));
}

TEST(ExportTreeTest, TogglesPushDownAndUp)
{
    ExportTree t = leaTree();
    tick(t, "004:District(s):Fennick");
    EXPECT_EQ(t.mark(kDistrictLeaGroup), CheckMark::Some);
    EXPECT_EQ(t.mark("root"), CheckMark::Some);
    tick(t, "005:District(s):Harlow");
    EXPECT_EQ(t.mark(kDistrictLeaGroup), CheckMark::All);
    EXPECT_EQ(t.mark("root"), CheckMark::Some); // the county group is still None

    tick(t, kCountyGroup);
    EXPECT_EQ(t.mark("root"), CheckMark::All);
    tick(t, "005:District(s):Harlow");
    EXPECT_EQ(t.mark(kDistrictLeaGroup), CheckMark::Some);
    EXPECT_EQ(t.mark("root"), CheckMark::Some);

    // A group showing Some ticks all of it; the root showing Some clears everything.
    tick(t, kDistrictLeaGroup);
    EXPECT_EQ(t.mark("005:District(s):Harlow"), CheckMark::All);
    tick(t, "004:District(s):Fennick");
    ASSERT_EQ(t.mark("root"), CheckMark::Some);
    tick(t, "root");
    for (int i = 0; i < t.count(); ++i)
        EXPECT_EQ(t.node(i).mark, CheckMark::None) << t.node(i).key.toStdString();
    // At None the root ticks everything, whereas at Some it has just cleared everything.
    tick(t, "root");
    for (int i = 0; i < t.count(); ++i)
        EXPECT_EQ(t.node(i).mark, CheckMark::All) << t.node(i).key.toStdString();
}

TEST(ExportSelectionTest, RulesReadTheTicks)
{
    struct Case {
        const char* name;
        QStringList leaTicks;
        QStringList programTicks;
        // False when LEAs are ticked but their own group of programs is not: Fennick with only
        // county tax fails, and so does Fennick with no programs.
        bool balanced;
        int exportType;
        // The kinds of form decide the number: tax alone gives 2, attendance with or without
        // revenue 3, revenue with or without tax 4. No forms, or all three kinds together, give 0.
        int programType;
        // Forms come in tree order with duplicates kept, so ticking the root yields 27, 29, 21,
        // 27, 122.
        QList<int> forms;
    };
    const QString fennick = "004:District(s):Fennick";
    const Case cases[] = {
        {"nothing", {}, {}, true, 0, 0, {}},
        {"district with its attendance", {fennick}, {"District-Attendance"}, true, 1, 3, {21, 27}},
        {"district LEA, county programs only", {fennick}, {kCountyGroup + "-Tax"}, false, 1, 2, {29}},
        {"district group partly ticked, district programs none", {fennick}, {}, false, 1, 0, {}},
        {"attendance and revenue", {fennick}, {"District-Attendance", "District-Revenue Limits"}, true, 1, 3,
         {21, 27, 122}},
        {"revenue and tax", {kCountyGroup, fennick}, {kCountyGroup + "-Tax", "District-Revenue Limits"}, true, 1, 4,
         {29, 122}},
        {"attendance, revenue and tax", {kCountyGroup, fennick}, {"root"}, true, 1, 0, {27, 29, 21, 27, 122}},
        {"revenue alone", {fennick}, {"District-Revenue Limits"}, true, 1, 4, {122}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExportTree leas = leaTree();
        ExportTree programs = programTree();
        for (const QString& key : c.leaTicks)
            tick(leas, key);
        for (const QString& key : c.programTicks)
            tick(programs, key);
        EXPECT_EQ(treesAreBalanced(leas, programs), c.balanced);
        EXPECT_EQ(exportType(leas), c.exportType);
        EXPECT_EQ(programExportType(programs), c.programType);
        EXPECT_EQ(selectedFormNos(programs), c.forms);
    }
}

TEST(ExportSelectionTest, SelectedLeasAreTheTickedLeaNodesOnly)
{
    ExportTree leas = leaTree();
    EXPECT_TRUE(selectedLeas(leas).empty());
    tick(leas, kDistrictLeaGroup);
    // The district group is marked All as well but holds no SelectedLea, so just Fennick and
    // Harlow come back, in tree order.
    const auto rows = selectedLeas(leas);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].districtId, 68841);
    EXPECT_EQ(rows[1].pyLeaCorrected, "Yes");
}

TEST(ExportSelectionTest, SharedProgramGoesOnlyWhereItIsTicked)
{
    ExportTree programs = programTree();
    tick(programs, "027:" + kCountyGroup + ":ROC/P");
    // Form 027 is ticked for the county but not for the district, so LEA type 3 is refused. Type 2
    // passes because the county node has the tick, and type 4 passes in a tree that has no charter
    // group.
    EXPECT_TRUE(invalidLeaSharedProgram(programs, 27, 3));
    EXPECT_FALSE(invalidLeaSharedProgram(programs, 27, 2));
    EXPECT_FALSE(invalidLeaSharedProgram(programs, 27, 4));
    EXPECT_FALSE(invalidLeaSharedProgram(programs, 21, 3)); // not a shared form
    // A shared form without a node under the district group is no reason to refuse.
    EXPECT_FALSE(invalidLeaSharedProgram(programs, 28, 3));
}

TEST(ExportSelectionTest, TickedSelpaGroupClearsTheOthers)
{
    ExportTree leas = leaTree();
    const int selpa = leas.add(0, kSelpaLeaGroup, kSelpaLeaGroup, false);
    leas.add(selpa, "007:SELPA(s):Marrow SELPA", "69005   4101   Marrow SELPA", false);
    tick(leas, kDistrictLeaGroup);
    EXPECT_EQ(exportType(leas), 1);
    tick(leas, kSelpaLeaGroup);
    EXPECT_EQ(exportType(leas), 3);
    // The toggle alone leaves the districts marked, which reads as type 3. afterClick() runs after
    // it and clears the other groups, and only then does the type become 2.
    afterClick(leas, leas.find(kSelpaLeaGroup), false);
    EXPECT_EQ(leas.mark(kDistrictLeaGroup), CheckMark::None);
    EXPECT_EQ(leas.mark("004:District(s):Fennick"), CheckMark::None);
    EXPECT_EQ(exportType(leas), 2);
}

} // namespace
