/*
 * Builds the LEA tree and the program tree from database queries narrowed by the user group.
 * populateLeas() goes first, because its chartersFound result decides whether populatePrograms()
 * offers charter forms. Both add group nodes under the root and leaves whose keys begin with a
 * zero-padded number. ExportSelection later reads those keys by position and by exact group name,
 * so a change of key format must be made on both sides.
 */
#include "exchange/ExportTreeFill.h"

#include "app/clsGlobalParam.h"
#include "data/clsDataAccess.h"
#include "exchange/ExportSelection.h"

#include <functional>

namespace ExportTreeFill {

namespace {
using namespace ExportSelection;

QString text(const Recordset& rs, const char* name)
{
    return rs.value(QString::fromLatin1(name)).toString();
}

SelectedLea leaOf(const Recordset& rs)
{
    // The values are matched to the SelectedLea fields by position, so a reordered field would
    // compile and silently swap columns.
    return SelectedLea{rs.value("SCHOOL_DISTRICT_ID").toInt(), rs.value("SCHOOL_ID").toInt(), text(rs, "SCHOOL_DISTRICT_NAME"),
                     text(rs, "SCHOOL_NAME"), rs.value("COUNTY_ID").toInt(), text(rs, "PY_LEA_CORRECTED"),
                     rs.value("LEA_TYPE").toInt(), text(rs, "SELPA_DISTRICTREGION"), text(rs, "AU_COUNTY")};
}

struct LeaGroup {
    QString key;
    int leaType;
    // Which of county, district and school narrow the query, per user group.
    enum class Scope { Absent, County, District, School } scope;
};

LeaGroup::Scope scopeOf(const QString& group, int userGroup)
{
    using S = LeaGroup::Scope;
    // School scope narrows to a single LEA, so user groups 2 and 7 get just their own county
    // office here; other user groups get no county-office group.
    if (group == kCountyGroup)
        return userGroup == 2 || userGroup == 7 ? S::School : S::Absent;
    if (group == kDistrictLeaGroup)
        return userGroup == 2 ? S::County : userGroup == 3 ? S::School : S::Absent;
    // Charter schools widen with the user group: 4 sees one school, 3 those of its district, 2
    // those of the county.
    return userGroup == 2 ? S::County : userGroup == 3 ? S::District : userGroup == 4 ? S::School : S::Absent;
}

Recordset readLeas(Database& db, const clsGlobalParam& gp, const LeaGroup& group)
{
    QString sql = QStringLiteral("SELECT * FROM TKM_LEAS WHERE COUNTY_ID = ? AND FISCAL_YEAR = ? AND LEA_TYPE = ? "
                                 "AND STAT_TYPE = 'OPEN'");
    QVariantList params{gp.CountyID, gp.ReportYear, group.leaType};
    // School scope passes through this branch and the next, adding district and then school.
    // Absent would be treated like District, so callers must drop it first, as populateLeas()
    // does. Parameters are appended in the order of their placeholders.
    if (group.scope != LeaGroup::Scope::County) {
        sql += QStringLiteral(" AND SCHOOL_DISTRICT_ID = ?");
        params << gp.DistrictID;
    }
    if (group.scope == LeaGroup::Scope::School) {
        sql += QStringLiteral(" AND SCHOOL_ID = ?");
        params << gp.SchoolId;
    }
    if (group.leaType == 4)
        sql += QStringLiteral(" AND CHARTER_ID = 'Y' ORDER BY SCHOOL_DISTRICT_NAME, SCHOOL_NAME");
    else if (group.leaType == 3)
        sql += QStringLiteral(" ORDER BY SCHOOL_DISTRICT_NAME");
    return clsDataAccess::read(db, sql, params);
}

QString leaKey(const ExportTree& tree, const QString& group, const QString& name)
{
    // The number is the index the new node is about to get, so LEAs with equal names still have
    // distinct keys. With the root and one group present, the first LEA gets
    // "002:District(s):name". The last two arguments are filled in one pass, so a percent sign in
    // the group or name is not taken for a placeholder.
    return QStringLiteral("%1:%2:%3").arg(tree.count(), 3, 10, QLatin1Char('0')).arg(group, name);
}

// Adds one program node per form the query finds, under the node that
// makeParent adds when the first form is found; nothing when none is.
void addPrograms(ExportTree& tree, Database& db, const QString& groupKey, const std::function<int()>& makeParent,
                 const QString& where, const QList<int>& excluded, const QString& period)
{
    // The condition is pasted into the SQL as it is, so callers must pass fixed text; only the
    // period is bound. It may stand anywhere in REPORTING_PERIOD, so a form listing several
    // periods is found under each of them.
    QString sql = QStringLiteral("SELECT * FROM VKW_DARV_FORMS WHERE ") + where +
                  QStringLiteral(" AND REPORTING_PERIOD LIKE '%' || ? || '%'");
    for (int formNo : excluded)
        sql += QStringLiteral(" AND FORM_NO <> %1").arg(formNo);
    sql += QStringLiteral(" ORDER BY FORM_NAME");
    Recordset rs = clsDataAccess::read(db, sql, {period});
    if (rs.RecordCount() == 0)
        return;
    const int parent = makeParent();
    rs.forEachRow([&](Recordset& r) {
        const QString display = text(r, "FORM_DISPLAY_NAME");
        // The key holds the top group's name, not the subgroup's: form 27 under
        // "District-Attendance" gets "027:District:...". selectedFormNos() reads the first three
        // characters and invalidLeaSharedProgram() the group name after the colon, so the padding
        // to three digits must stay.
        tree.add(parent,
                 QStringLiteral("%1:%2:%3").arg(r.value("FORM_NO").toInt(), 3, 10, QLatin1Char('0')).arg(groupKey, display),
                 display, false);
    });
}

// A collapsed subgroup node under the group, keyed "<group>-<word>".
std::function<int()> subgroup(ExportTree& tree, int group, const QString& word)
{
    // The tree is captured by reference, so the function must run while the tree lives;
    // addPrograms() calls it before returning.
    return [&tree, group, word] { return tree.add(group, tree.node(group).key + "-" + word, word, false); };
}
} // namespace

LeaTree populateLeas(Database& db, const clsGlobalParam& gp)
{
    LeaTree result;
    ExportTree& tree = result.tree;
    const int userGroup = gp.LogonUserGroup;
    const std::pair<QString, int> groups[] = {{kCountyGroup, 2}, {kDistrictLeaGroup, 3}, {kCharterLeaGroup, 4}};
    for (const auto& [key, leaType] : groups) {
        const LeaGroup group{key, leaType, scopeOf(key, userGroup)};
        if (group.scope == LeaGroup::Scope::Absent)
            continue;
        Recordset rs = readLeas(db, gp, group);
        // Set before the empty check; when the user group has no charter scope, the loop has
        // already moved on and the flag stays false.
        if (leaType == 4)
            result.chartersFound = rs.RecordCount() > 0;
        if (rs.RecordCount() == 0)
            continue;
        const int node = tree.add(0, key, key, false);
        rs.forEachRow([&](Recordset& r) {
            const SelectedLea lea = leaOf(r);
            // Charter schools are shown by school number padded to seven digits, so 1234 appears
            // as "0001234"; the other LEAs show their district number unpadded.
            if (leaType == 4)
                tree.add(node, leaKey(tree, key, lea.schoolName),
                         QStringLiteral("%1   %2").arg(lea.schoolId, 7, 10, QLatin1Char('0')).arg(lea.schoolName), false, lea);
            else
                tree.add(node, leaKey(tree, key, lea.districtName),
                         QStringLiteral("%1   %2").arg(lea.districtId).arg(lea.districtName), false, lea);
        });
    }
    return result;
}

ExportTree populatePrograms(Database& db, const clsGlobalParam& gp, bool chartersFound, bool priorYearP2)
{
    ExportTree tree(QStringLiteral("Program(s)"));
    const int userGroup = gp.LogonUserGroup;
    const QString period = gp.PeriodText;
    // Applied to the attendance subgroups of both the county and the district group, so the two
    // forms disappear from each.
    const QList<int> attendanceExcluded = priorYearP2 ? QList<int>{27, 28} : QList<int>{};
    if (userGroup == 2 || userGroup == 7) {
        // The county and district groups are added even if no form is found for them; their
        // subgroups and the charter group appear only with a form.
        const int group = tree.add(0, kCountyGroup, kCountyGroup, true);
        if (userGroup == 2) {
            addPrograms(tree, db, kCountyGroup, subgroup(tree, group, "Attendance"), "COE = 'Y' AND CATEGORY = 'A'",
                        attendanceExcluded, period);
            addPrograms(tree, db, kCountyGroup, subgroup(tree, group, "Revenue Limits"),
                        "COE = 'Y' AND CATEGORY = 'R'", {94, 96, 80}, period);
            addPrograms(tree, db, kCountyGroup, subgroup(tree, group, "Tax"), "COE = 'Y' AND CATEGORY = 'T'", {}, period);
        } else {
            // User group 7 gets the tax subgroup alone, and without forms 89 and 30.
            addPrograms(tree, db, kCountyGroup, subgroup(tree, group, "Tax"), "COE = 'Y' AND CATEGORY = 'T'", {89, 30},
                        period);
        }
    }
    if (userGroup == 2 || userGroup == 3) {
        const int group = tree.add(0, kDistrictProgramGroup, kDistrictProgramGroup, true);
        addPrograms(tree, db, kDistrictProgramGroup, subgroup(tree, group, "Attendance"),
                    "SCHD = 'Y' AND CATEGORY = 'A'", attendanceExcluded, period);
        addPrograms(tree, db, kDistrictProgramGroup, subgroup(tree, group, "Revenue Limits"),
                    "SCHD = 'Y' AND CATEGORY = 'R'", {94, 96}, period);
    }
    if (chartersFound) {
        // A charter school outside a county office reports its own charter forms.
        const bool ownCharter = userGroup == 4 && !QString::number(gp.DistrictID).startsWith("10");
        // Charter forms hang directly under their group, with no subgroup between. A user of group
        // 4 whose district number starts with "10", such as 1062, gets the forms flagged COE, as
        // groups 2 and 3 do.
        addPrograms(tree, db, kCharterProgramGroup,
                    [&tree] { return tree.add(0, kCharterProgramGroup, kCharterProgramGroup, false); },
                    ownCharter ? "CHARTER = 'Y' AND CATEGORY = 'CA'" : "COE = 'Y' AND CATEGORY = 'CA'", {}, period);
    }
    return tree;
}

} // namespace ExportTreeFill
