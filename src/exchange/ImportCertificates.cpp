#include "exchange/ImportCertificates.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "exchange/ExportInfoRow.h"
#include "exchange/ImportGroups.h"
#include "framework/CertKeys.h"
#include "framework/LeaKey.h"

namespace {

const QString kDistrictRows = QStringLiteral(" WHERE ") + LeaKey::districtClause();

} // namespace

Recordset ImportCertificates::localRows(Database& db, const clsGlobalParam& window, const ExportInfoRow& row)
{
    const QString table = '"' + db.requireTable(row.group) + '"';
    const QVariantList district =
        LeaKey{.county = row.county, .district = row.district, .year = row.year, .period = row.period}.districtValues();
    const QString group = row.group.toUpper();
    if (ImportGroups::isDistrictWide(group))
        return clsDataAccess::read(db, "SELECT * FROM " + table + kDistrictRows, district);
    if (group == QLatin1String("GATE")) {
        if (row.county != window.CountyID || row.district != window.DistrictID)
            return clsDataAccess::read(db, "SELECT * FROM " + table + kDistrictRows, district);
        return clsDataAccess::read(db,
                                   "SELECT * FROM " + table + kDistrictRows + " UNION SELECT * FROM " + table +
                                       " WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID <> ? AND FISCAL_YEAR = ?"
                                       " AND PERIOD_ID = ? AND SCHOOL_ID <> 0",
                                   district + district);
    }
    return clsDataAccess::read(db, "SELECT * FROM " + table + kDistrictRows + " AND SCHOOL_ID = ?",
                               district + QVariantList{row.school});
}

ImportCertificates::Result ImportCertificates::forRow(Database& db, const clsGlobalParam& window,
                                                      const ExportInfoRow& row)
{
    Recordset main = localRows(db, window, row);
    Result result;
    if (main.RecordCount() == 0)
        return result;
    const auto children = ImportGroups::childTables(row.group);
    if (children.empty()) {
        result.records = main.RecordCount();
        result.number = CertKeys::GetTableCertKey(window, main, row.group);
        return result;
    }
    main.MoveFirst();
    const QVariantList lea{main["COUNTY_ID"], main["SCHOOL_DISTRICT_ID"], main["FISCAL_YEAR"], main["PERIOD_ID"],
                           main["SCHOOL_ID"]};
    const QString group = row.group.toUpper();
    const bool infant = group == QLatin1String("INFANTFUNDING");
    result.records = infant ? 1 : main.RecordCount();
    std::vector<qint32> parts{CertKeys::GetTableCertKey(window, main, group)};
    for (const ImportGroups::ChildTable& child : children) {
        const QString name = db.catalogueName(child.table);
        if (name.isEmpty()) {
            parts.push_back(0);
            continue;
        }
        Recordset rows = clsDataAccess::read(db, "SELECT * FROM \"" + name + '"' + kDistrictRows + " AND SCHOOL_ID = ?", lea);
        if (child.counted)
            result.records += rows.RecordCount();
        parts.push_back(CertKeys::GetTableCertKey(window, rows, child.table.toUpper()));
    }
    result.number = CertKeys::GetTablesCertKey(parts);
    return result;
}
