/*
 * Reads and writes the two local revenue amounts in DistLoRev so that they survive a district run
 * that clears the table. For a single district, read fetches the amounts and keep puts them back
 * if the row is gone. For a county office, readCleared must be called before the run clears the
 * rows, and restore afterwards with the map it returned. Both writing paths go through writeRow,
 * which also sets the row's certification keys.
 */
#include "batch/DistrictLocalRevenue.h"

#include "batch/BatchScope.h"
#include "batch/BatchTables.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "framework/CertKeys.h"

namespace {
const QString kTable = QStringLiteral("DistLoRev");

// All five key columns are bound, so the result is the one row to edit or an empty recordset that
// writeRow can add to.
Recordset districtRow(Database& db, const BatchScope& s, int district, int school)
{
    return clsDataAccess::read(db,
                               QStringLiteral("SELECT * FROM DistLoRev WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND "
                                              "SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? AND COUNTY_ID = ?"),
                               {s.year, s.period, district, school, s.county});
}

Recordset districtRow(Database& db, const BatchScope& s)
{
    return districtRow(db, s, s.district, s.school);
}

LocalRevenue valuesOf(Recordset& row)
{
    // A null column converts to 0.
    return {row.value(QStringLiteral("LoPropTax")).toDouble(), row.value(QStringLiteral("MiscFund")).toDouble()};
}

// Sets the values on the current row, or on a new keyed row when it has none.
void writeRow(Database& db, const BatchScope& s, Recordset& row, int district, int school, const LocalRevenue& values)
{
    if (row.RecordCount() > 0) {
        row.MoveFirst();
    } else {
        row.AddNew();
        row.setValue(QStringLiteral("FISCAL_YEAR"), s.year);
        row.setValue(QStringLiteral("PERIOD_ID"), s.period);
        row.setValue(QStringLiteral("COUNTY_ID"), s.county);
        row.setValue(QStringLiteral("SCHOOL_DISTRICT_ID"), district);
        row.setValue(QStringLiteral("SCHOOL_ID"), school);
    }
    row.setValue(QStringLiteral("LoPropTax"), values.propertyTax);
    row.setValue(QStringLiteral("MiscFund"), values.miscFunds);
    // Set the keys after both amounts, so that they are applied to the row as writeBack will store
    // it.
    CertKeys::SetCertKeysInRs(kTable, row, false);
    clsDataAccess::writeBack(db, row);
}
}

LocalRevenue DistrictLocalRevenue::read(Database& db, const BatchScope& scope)
{
    Recordset row = districtRow(db, scope);
    if (row.RecordCount() < 1)
        return {};
    row.MoveFirst();
    return valuesOf(row);
}

void DistrictLocalRevenue::keep(Database& db, const BatchScope& scope, const LocalRevenue& values)
{
    Transaction t(db);
    Recordset row = districtRow(db, scope);
    // A row that is already there wins over the passed values. Leaving without a commit is
    // harmless, as nothing has been written yet.
    if (row.RecordCount() > 0)
        return;
    writeRow(db, scope, row, scope.district, scope.school, values);
    t.commit();
}

DistrictLocalRevenue::StoredRevenue DistrictLocalRevenue::readCleared(Database& db, const BatchScope& scope)
{
    StoredRevenue stored;
    // Uses the same scope condition as the district tables' clearing; without one for this scope
    // the map stays empty and restore writes nothing.
    const std::optional<ScopeRows> cleared = BatchTables::scopeRows(BatchType::District, scope, kTable);
    if (!cleared)
        return stored;
    Recordset rows = clsDataAccess::read(db, QStringLiteral("SELECT * FROM DistLoRev WHERE ") + cleared->where,
                                         cleared->values);
    rows.forEachRow([&](Recordset& row) {
        // Keyed by district, then school; a second row with the same pair would replace the first.
        stored[{row.value(QStringLiteral("SCHOOL_DISTRICT_ID")).toInt(), row.value(QStringLiteral("SCHOOL_ID")).toInt()}] =
            valuesOf(row);
    });
    return stored;
}

void DistrictLocalRevenue::restore(Database& db, const BatchScope& scope, const StoredRevenue& values)
{
    Transaction t(db);
    for (const auto& [key, revenue] : values) {
        // Looked up afresh for each pair, since the run may have rebuilt, changed or left out the
        // row. The commit follows the loop, so the rows are stored together.
        Recordset row = districtRow(db, scope, key.first, key.second);
        writeRow(db, scope, row, key.first, key.second, revenue);
    }
    t.commit();
}
