/*
 * Copies the ids of the selected grid row into the parameter object through the leaCell hook.
 * While that hook is unset nothing changes, which also keeps takeNumber from calling an empty
 * function.
 */
#include "screens/common/LeaGridSelection.h"

#include "app/clsGlobalParam.h"
#include "framework/FrameworkHooks.h"

namespace {

void takeNumber(const char* column, int& into)
{
    bool numeric = false;
    const int value = frameworkHooks().leaCell(QString::fromLatin1(column)).trimmed().toInt(&numeric);
    if (numeric)
        into = value;
}

} // namespace

void LeaGridSelection::take(clsGlobalParam& global, bool school)
{
    if (!frameworkHooks().leaCell)
        return;
    takeNumber("district_id", global.DistrictID);
    if (school)
        takeNumber("school_id", global.SchoolId);
}
