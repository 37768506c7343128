/*
 * Turns a parameter object into a LeaKey and its counts and hands them to a StatusStore made for
 * the one call. No transaction is opened here, so a caller that needs data rows and status row to
 * change together must hold its own.
 */
#include "framework/FormStatus.h"

#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"
#include "framework/StatusStore.h"

void FormStatus::UpdateCOEFormsStatus(const clsGlobalParam& param, bool editCheck)
{
    StatusStore(clsMyAdoUtils::shared()->Conn()).saved(LeaKey::of(param), StatusCounts::of(param), editCheck);
}

void FormStatus::UpdateSetCOEFormsStatus(const clsGlobalParam& param, bool reset)
{
    StatusStore store(clsMyAdoUtils::shared()->Conn());
    if (reset)
        store.reset(LeaKey::of(param));
    else
        store.setAfterDelete(LeaKey::of(param), StatusCounts::of(param));
}

void FormStatus::LoadFormStatus(clsGlobalParam& param)
{
    // All counters are fetched before the first is assigned, so a failed read leaves the object as
    // it was.
    const StatusCounts counts = StatusStore(clsMyAdoUtils::shared()->Conn()).counts(LeaKey::of(param));
    param.NumRecord = counts.numRecord;
    param.NumError = counts.numError;
    param.NumWarning = counts.numWarning;
    param.LastModifiedDate = counts.lastModified;
    param.EditCheckDate = counts.editCheckDate;
}

Recordset FormStatus::statusRow(Database& db, int formNo, int year, int period, int county, int district, int school)
{
    // The braces follow LeaKey's field order, not the order of this function's parameters.
    return StatusStore(db).readOrAdd({county, district, school, year, period, formNo});
}

bool FormStatus::keptInDistrictRow(int formNo)
{
    return StatusStore::keptInDistrictRow(formNo);
}
