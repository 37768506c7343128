/*
 * Runs ExportTreeFill against the TestProgram database and compares the trees it builds for
 * different users. A clsGlobalParam describes the user and the reporting period; populateLeas()
 * turns it into a tree of LEAs plus a chartersFound flag, and populatePrograms() takes the same
 * parameters and such a flag to build the program tree. The checks look at node keys, node texts
 * and the LEA data stored on a node.
 */
#include "app/clsGlobalParam.h"
#include "exchange/ExportTreeFill.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

// GoogleTest finds PrintTo through argument-dependent lookup, so it must sit in the namespace of
// QString, which these macros open when Qt was built with one.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// Lists the keys in tree order without the root, which is node 0. With withForms false, keys that
// begin with a digit are dropped: District-Attendance stays, 027:District:... goes.
QStringList keys(const ExportTree& t, bool withForms = true)
{
    QStringList out;
    for (int i = 1; i < t.count(); ++i)
        if (withForms || !t.node(i).key.at(0).isDigit())
            out << t.node(i).key;
    return out;
}

clsGlobalParam user(int group, int county, int district, int school)
{
    clsGlobalParam gp;
    gp.LogonUserGroup = group;
    gp.CountyID = county;
    gp.DistrictID = district;
    gp.SchoolId = school;
    // Users start in period P-2; a test that needs another period changes its own copy.
    gp.ReportYear = 2003;
    gp.ReportPeriod = 2;
    gp.PeriodText = "P-2";
    return gp;
}

TEST(ExportTreeFillTest, TreesHoldTheUsersScope)
{
    TestProgram program;
    struct Case {
        const char* name;
        clsGlobalParam gp;
        // The numbers count group nodes too: in Fennick's tree the charter group takes position 3,
        // so its first charter is 004.
        QStringList leaKeys;
        QStringList programGroups;
    };
    const Case cases[] = {
        {"SELPA sees nothing", user(5, 41, 69005, 4101), {}, {}},
        {"charter school sees itself", user(4, 41, 69005, 6110001),
         {"Charter School(s)", "002:Charter School(s):Tamsin Charter Academy"}, {"Charter"}},
        {"district sees itself and its charters", user(3, 41, 68841, 0),
         {"District(s)", "002:District(s):Fennick Elementary", "Charter School(s)",
          "004:Charter School(s):Fennick Discovery Charter", "005:Charter School(s):Lantern Home Study Charter",
          "006:Charter School(s):Saltmarsh Charter"},
         {"District", "District-Attendance", "Charter"}},
        {"district without charters", user(3, 41, 68932, 0),
         {"District(s)", "002:District(s):Sedgeport Joint High"}, {"District", "District-Attendance"}},
        {"county auditor", user(7, 41, 10413, 0),
         {"County Offices of Education", "002:County Offices of Education:Marrow County Office of Education"},
         {"County Offices of Education", "County Offices of Education-Tax"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto leas = ExportTreeFill::populateLeas(program.db(), c.gp);
        EXPECT_EQ(keys(leas.tree), c.leaKeys);
        // The flag comes from the LEA fill, so populateLeas() has to run first. Fennick has
        // charters and gets a Charter program group; Sedgeport has none and gets no such group.
        const ExportTree programs = ExportTreeFill::populatePrograms(program.db(), c.gp, leas.chartersFound, false);
        EXPECT_EQ(keys(programs, false), c.programGroups);
    }
}

TEST(ExportTreeFillTest, ProgramNodesFollowPeriodAndModes)
{
    TestProgram program;
    const clsGlobalParam auditor = user(7, 41, 10413, 0);
    ExportTree tax = ExportTreeFill::populatePrograms(program.db(), auditor, false, false);
    // Forms 89 and 30 are not the auditor's.
    EXPECT_GE(tax.find("029:County Offices of Education:County Property Tax"), 0);
    for (int i = 0; i < tax.count(); ++i) {
        EXPECT_FALSE(tax.node(i).key.startsWith("030:"));
        EXPECT_FALSE(tax.node(i).key.startsWith("089:"));
    }

    clsGlobalParam district = user(3, 41, 68841, 0);
    const ExportTree normal = ExportTreeFill::populatePrograms(program.db(), district, false, false);
    // The last argument selects the prior-year mode, which leaves form 027 out of the district's
    // programs.
    const ExportTree priorYear = ExportTreeFill::populatePrograms(program.db(), district, false, true);
    const QString rocp = "027:District:Handicapped Persons ROC/P and Economic Data";
    EXPECT_GE(normal.find(rocp), 0);
    EXPECT_LT(priorYear.find(rocp), 0);
    EXPECT_EQ(normal.node(normal.find(rocp)).text, "Handicapped Persons ROC/P and Economic Data");

    // Class size penalties are an Annual form only.
    EXPECT_LT(normal.find("024:District:Class Size Penalties"), 0);
    // Only PeriodText changes while ReportPeriod stays 2, so it is the text that brings form 024
    // in.
    district.PeriodText = "Annual";
    EXPECT_GE(ExportTreeFill::populatePrograms(program.db(), district, false, false).find("024:District:Class Size Penalties"), 0);
}

TEST(ExportTreeFillTest, LeaNodeTextsAndRows)
{
    TestProgram program;
    const auto leas = ExportTreeFill::populateLeas(program.db(), user(3, 41, 68841, 0));
    const auto& district = leas.tree.node(leas.tree.find("002:District(s):Fennick Elementary"));
    EXPECT_EQ(district.text, "68841   Fennick Elementary");
    const auto& charter = leas.tree.node(leas.tree.find("004:Charter School(s):Fennick Discovery Charter"));
    EXPECT_EQ(charter.text, "6110027   Fennick Discovery Charter");
    // lea is optional and the lines below dereference it, so the test stops here if the node
    // carries none.
    ASSERT_TRUE(charter.lea.has_value());
    EXPECT_EQ(charter.lea->leaType, 4);
    EXPECT_EQ(charter.lea->countyId, 41);
}

} // namespace
