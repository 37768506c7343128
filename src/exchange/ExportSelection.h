#pragma once

#include "exchange/ExportTree.h"

#include <QList>

// The rules that read the export window's two trees: whether the choices
// agree, what kind of export they make, and which forms and LEAs go out.
namespace ExportSelection {

// Group keys of the two trees.
inline const QString kCountyGroup = QStringLiteral("County Offices of Education");
inline const QString kDistrictLeaGroup = QStringLiteral("District(s)");
inline const QString kCharterLeaGroup = QStringLiteral("Charter School(s)");
inline const QString kSelpaLeaGroup = QStringLiteral("SELPA(s)");
inline const QString kDistrictProgramGroup = QStringLiteral("District");
inline const QString kCharterProgramGroup = QStringLiteral("Charter");
inline const QString kSelpaProgramGroup = QStringLiteral("SELPA");

// Each LEA group is "None" exactly when its program group is "None"; a group
// that only one tree has is not compared.
bool treesAreBalanced(const ExportTree& leas, const ExportTree& programs);
// 0 nothing chosen, 1 other LEAs, 2 SELPAs only, 3 SELPAs with other LEAs.
int exportType(const ExportTree& leas);
// 2 tax only, 4 revenue limits without attendance, 3 attendance, 0 otherwise.
int programExportType(const ExportTree& programs);
// The form numbers of the ticked program nodes, in node order (a form under
// two groups appears twice).
QList<int> selectedFormNos(const ExportTree& programs);
// The ticked LEAs in tree order.
std::vector<SelectedLea> selectedLeas(const ExportTree& leas);
// A program offered to districts and county offices goes to a district only
// when ticked under the district group, to a county office only under the
// county-office group.
bool invalidLeaSharedProgram(const ExportTree& programs, int formNo, int leaType);
// After a click on a node of either tree: a ticked SELPA node clears every
// other group, since SELPA data goes out alone.
void afterClick(ExportTree& tree, int index, bool programTree);

} // namespace ExportSelection
