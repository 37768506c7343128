/*
 * Looks up the status row under the screen's own key with the period changed to 2, and turns its
 * state into a refusal text or an empty string.
 */
#include "screens/charter/PriorPeriodPrerequisite.h"

#include "app/clsGlobalParam.h"
#include "framework/StatusStore.h"

namespace PriorPeriodPrerequisite {

QString refusal(const clsGlobalParam& screen, Database& db)
{
    if (screen.ReportPeriod != 3)
        return {};
    LeaKey p2 = LeaKey::of(screen);
    p2.period = 2;
    const Recordset row = StatusStore(db).read(p2);
    // passedEditCheck comes last, so it sees only a row with a NUM_RECORD.
    if (row.RecordCount() == 0 || row.value(QStringLiteral("NUM_RECORD")).isNull() || StatusStore::passedEditCheck(row))
        return {};
    return QStringLiteral("Prior period has not passed the edit check process.\r\nCannot process edit check(s) now.");
}

} // namespace PriorPeriodPrerequisite
