#pragma once

#include <QString>

class Database;
class clsGlobalParam;

// What Check/Save of a charter screen asks at Annual before its edit check:
// the school's P-2 form (the status row of the screen's own form) has no
// rows, or has passed its edit check since its last change.
namespace PriorPeriodPrerequisite {

// The message that refuses the edit check, or empty when it may run.
QString refusal(const clsGlobalParam& screen, Database& db);

} // namespace PriorPeriodPrerequisite
