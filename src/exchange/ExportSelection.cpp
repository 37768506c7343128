/*
 * Turns the check marks of the two export trees into decisions: whether the trees agree, which
 * type of export results, and which forms and LEAs are taken. The functions keep no state and find
 * nodes by key, so they depend on the key formats that ExportTreeFill builds. Group keys are plain
 * names, while the keys under them start with three digits and a colon. Only afterClick() changes
 * a tree.
 */
#include "exchange/ExportSelection.h"

namespace ExportSelection {

namespace {
bool ticked(const ExportTree& tree, const QString& key)
{
    // A partly ticked group counts as ticked, and a key the tree lacks reads as None.
    return tree.mark(key) != CheckMark::None;
}

// The number formed by the key's first three characters, when they are digits.
std::optional<int> keyFormNo(const QString& key)
{
    if (key.size() < 3)
        return std::nullopt;
    bool ok = false;
    // Read in base 10, so "027:District:..." gives 27, while a group key such as "District" gives
    // no number.
    const int n = key.left(3).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}
} // namespace

bool treesAreBalanced(const ExportTree& leas, const ExportTree& programs)
{
    const std::pair<QString, QString> pairs[] = {{kCountyGroup, kCountyGroup},
                                                 {kDistrictLeaGroup, kDistrictProgramGroup},
                                                 {kCharterLeaGroup, kCharterProgramGroup},
                                                 {kSelpaLeaGroup, kSelpaProgramGroup}};
    for (const auto& [leaKey, programKey] : pairs) {
        const int lea = leas.find(leaKey);
        const int program = programs.find(programKey);
        if (lea < 0 || program < 0)
            continue;
        // Only None against not None counts: Some in one tree agrees with All in the other.
        if ((leas.node(lea).mark == CheckMark::None) != (programs.node(program).mark == CheckMark::None))
            return false;
    }
    return true;
}

int exportType(const ExportTree& leas)
{
    const bool others =
        ticked(leas, kCountyGroup) || ticked(leas, kDistrictLeaGroup) || ticked(leas, kCharterLeaGroup);
    const bool selpa = ticked(leas, kSelpaLeaGroup);
    return (others ? 1 : 0) + (selpa ? 2 : 0);
}

int programExportType(const ExportTree& programs)
{
    // The suffixed keys must match the words populatePrograms() gives its subgroups; rename one
    // there and its ticks go unseen here.
    const bool tax = ticked(programs, kCountyGroup + "-Tax");
    const bool attendance = ticked(programs, kSelpaProgramGroup) || ticked(programs, kCharterProgramGroup) ||
                            ticked(programs, kCountyGroup + "-Attendance") ||
                            ticked(programs, kDistrictProgramGroup + "-Attendance");
    const bool revenue = !attendance && (ticked(programs, kCountyGroup + "-Revenue Limits") ||
                                         ticked(programs, kDistrictProgramGroup + "-Revenue Limits"));
    // Revenue is set only without attendance and outranks tax: revenue with tax gives 4,
    // attendance with tax gives 0.
    if (revenue)
        return 4;
    if (attendance)
        return tax ? 0 : 3;
    return tax ? 2 : 0;
}

QList<int> selectedFormNos(const ExportTree& programs)
{
    QList<int> forms;
    for (int i = 0; i < programs.count(); ++i) {
        const auto& n = programs.node(i);
        if (const auto formNo = keyFormNo(n.key); formNo && n.mark == CheckMark::All)
            forms.append(*formNo);
    }
    return forms;
}

std::vector<SelectedLea> selectedLeas(const ExportTree& leas)
{
    std::vector<SelectedLea> rows;
    for (int i = 0; i < leas.count(); ++i) {
        const auto& n = leas.node(i);
        // The digit test drops group nodes, and the test of n.lea comes first because the next
        // line dereferences it.
        if (n.lea && !n.key.isEmpty() && n.key.at(0).isDigit() && n.mark == CheckMark::All)
            rows.push_back(*n.lea);
    }
    return rows;
}

bool invalidLeaSharedProgram(const ExportTree& programs, int formNo, int leaType)
{
    static const QList<int> shared{27, 28, 94, 95, 212};
    if (!shared.contains(formNo))
        return false;
    QString group;
    if (leaType == 3)
        group = QStringLiteral("Distr");
    else if (leaType == 2)
        group = QStringLiteral("Count");
    else
        return false;
    for (int i = 0; i < programs.count(); ++i) {
        const auto& n = programs.node(i);
        // Characters 4 to 8 follow the number and colon: "094:District:..." yields "Distr" and
        // "094:County Offices..." yields "Count". A form that has no node in the group is not
        // reported as invalid.
        if (keyFormNo(n.key) == formNo && n.key.mid(4, 5) == group && n.mark == CheckMark::None)
            return true;
    }
    return false;
}

void afterClick(ExportTree& tree, int index, bool programTree)
{
    if (index <= 0)
        return;
    const auto& n = tree.node(index);
    // The whole key is searched, so a click on the group or on a node under it counts; in the
    // program tree, keys starting with 088 are exempt.
    const bool selpa = programTree ? n.key.contains(kSelpaProgramGroup) && !n.key.startsWith("088")
                                   : n.key.contains(kSelpaLeaGroup);
    if (!selpa || n.mark == CheckMark::None)
        return;
    const QStringList others = programTree ? QStringList{kCountyGroup, kDistrictProgramGroup, kCharterProgramGroup}
                                           : QStringList{kCountyGroup, kDistrictLeaGroup, kCharterLeaGroup};
    for (const QString& key : others) {
        const int group = tree.find(key);
        if (group >= 0 && tree.node(group).mark != CheckMark::None) {
            // toggle() would turn Some into All, so the group is first set to All; the toggle then
            // clears it, its children and the root's share of the mark.
            tree.setMark(group, CheckMark::All);
            tree.toggle(group);
        }
    }
}

} // namespace ExportSelection
