/*
 * Sorts a form into one of three verdicts from its status row's counts and dates; the certified
 * test comes first, and only a row that misses it is asked whether it still awaits an edit check.
 */
#include "printing/CertificationRule.h"

#include "data/Recordset.h"
#include "framework/StatusStore.h"

#include <QDateTime>

namespace {
bool passes(const Recordset& row)
{
    const QVariant records = row.value(QStringLiteral("num_record"));
    const QVariant errors = row.value(QStringLiteral("num_error"));
    const QVariant checked = row.value(QStringLiteral("last_edit_check_date"));
    const QVariant modified = row.value(QStringLiteral("last_modified_date"));
    const QVariant exported = row.value(QStringLiteral("last_export_date"));
    const QVariant imported = row.value(QStringLiteral("last_import_date"));
    // The import date is not in this list, since a form that was never imported can still pass.
    for (const QVariant* v : {&records, &errors, &checked, &modified, &exported})
        if (!v->isValid() || v->isNull())
            return false;
    if (records.toLongLong() <= 0 || errors.toLongLong() != 0)
        return false;
    const QDateTime check = checked.toDateTime();
    const QDateTime exportDate = exported.toDateTime();
    // A change and a check both at 10:00 with an export at 10:05 pass; an export at 09:59 fails.
    if (check < modified.toDateTime() || exportDate < check)
        return false;
    return !imported.isValid() || imported.isNull() || exportDate >= imported.toDateTime();
}
} // namespace

CertificationRule::Verdict CertificationRule::verdict(const Recordset& row)
{
    if (passes(row))
        return Verdict::Certified;
    return StatusStore::awaitsEditCheck(row) ? Verdict::NotChecked : Verdict::Failed;
}
