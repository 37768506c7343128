/*
 * Builds LEA lookups on the shared connection, limited to the form, LEA and period of a parameter
 * object.
 */
#include "app/GlobalLookups.h"

#include "app/clsGlobalParam.h"
#include "data/clsMyAdoUtils.h"

LeaLookups globalLookups()
{
    return lookupsOf(gGlobal());
}

LeaLookups lookupsOf(const clsGlobalParam& gp)
{
    // The scope is filled at the call; after gp changes, ask for new lookups.
    LookupScope scope;
    scope.FormNo = gp.FormNo;
    scope.CountyID = gp.CountyID;
    scope.DistrictID = gp.DistrictID;
    scope.ReportYear = gp.ReportYear;
    scope.ReportPeriod = gp.ReportPeriod;
    scope.UserGroup = gp.UserGroup;
    scope.RocpId = gp.RocpId;
    scope.DistrictType = gp.DistrictType;
    return LeaLookups(clsMyAdoUtils::shared()->Conn(), scope);
}
