/*
 * Decides from a form's stored status row whether an edit check that depends on it may run,
 * testing the record count first and the passed check second.
 */
#include "framework/CheckPrerequisite.h"

#include "data/Recordset.h"
#include "framework/LeaKey.h"
#include "framework/StatusStore.h"

QString CheckPrerequisite::refusal(Database& db, const LeaKey& form, const QString& name)
{
    const QString cannot = QStringLiteral("\r\nCannot process edit check(s) now.");
    Recordset status = StatusStore(db).read(form);
    const QVariant numRecord = status.RecordCount() > 0 ? status.value(QStringLiteral("NUM_RECORD")) : QVariant();
    // A missing status row leaves numRecord invalid and so is refused like a count of zero.
    if (!numRecord.isValid() || numRecord.isNull() || numRecord.toInt() <= 0)
        return QStringLiteral("No records in %1.").arg(name) + cannot;
    if (!StatusStore::passedEditCheck(status))
        return QStringLiteral("%1 has not passed the edit check process.").arg(name) + cannot;
    return {};
}
