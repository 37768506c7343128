#include "batch/DistrictLocalRevenue.h"

#include "batch/BatchScope.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"

namespace {
const QString kTable = QStringLiteral("DistLoRev");

Recordset districtRow(Database& db, const BatchScope& s)
{
    return clsDataAccess::read(db,
                               QStringLiteral("SELECT * FROM DistLoRev WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND "
                                              "SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND COUNTY_ID = ?"),
                               {s.year, s.period, s.district, s.school, s.county});
}
}

LocalRevenue DistrictLocalRevenue::read(Database& db, const BatchScope& scope)
{
    Recordset row = districtRow(db, scope);
    if (row.RecordCount() < 1)
        return {};
    row.MoveFirst();
    return {row.value(QStringLiteral("LoPropTax")).toDouble(), row.value(QStringLiteral("MiscFund")).toDouble()};
}

void DistrictLocalRevenue::keep(Database& db, const BatchScope& scope, const LocalRevenue& values)
{
    Transaction t(db);
    Recordset row = districtRow(db, scope);
    if (row.RecordCount() > 0)
        return;
    row.AddNew();
    row.setValue(QStringLiteral("FISCAL_YEAR"), scope.year);
    row.setValue(QStringLiteral("PERIOD_ID"), scope.period);
    row.setValue(QStringLiteral("COUNTY_ID"), scope.county);
    row.setValue(QStringLiteral("SCHOOL_DISTRICT_ID"), scope.district);
    row.setValue(QStringLiteral("SCHOOL_ID"), scope.school);
    row.setValue(QStringLiteral("LoPropTax"), values.propertyTax);
    row.setValue(QStringLiteral("MiscFund"), values.miscFunds);
    CertKeys::SetCertKeysInRs(kTable, row, false);
    clsDataAccess::writeBack(db, row);
    t.commit();
}
