/*
 * Computes the certificate number and record count of an imported form by one of two routes.
 * forRow reads the form's rows, and those of its child tables, back from the working database and
 * lets CertKeys work on them. forWrittenRows starts from the file's rows already in memory and
 * returns nothing when it cannot tell that a read-back would give the same rows in the same order,
 * so that the caller can turn to forRow.
 */
#include "exchange/ImportCertificates.h"

#include "app/clsGlobalParam.h"
#include "data/Criteria.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "exchange/ExportInfoRow.h"
#include "exchange/ImportGroups.h"
#include "exchange/ImportSource.h"
#include "framework/CertKeys.h"
#include "framework/LeaKey.h"

#include <algorithm>

namespace {

const QString kDistrictRows = QStringLiteral(" WHERE ") + LeaKey::districtClause();

// Key columns whose values order the same way read back as written.
bool ordersAsWritten(JetType type)
{
    return isNumeric(type) || type == JetType::Text || type == JetType::Memo;
}

// Whether every written row holds all the LEA keys the working rows are read back by.
bool leaKeysSet(const SourceTable& t, const std::vector<size_t>& rows)
{
    std::vector<size_t> at;
    for (const QString& k : LeaKey::columns(true))
        at.push_back(size_t(t.requireColumn(k)));
    for (size_t r : rows)
        for (size_t i : at)
            if (!t.rows[r][i].isValid())
                return false;
    return true;
}

} // namespace

Recordset ImportCertificates::localRows(Database& db, const clsGlobalParam& window, const ExportInfoRow& row)
{
    const QString table = '"' + db.requireTable(row.group) + '"';
    const QVariantList district =
        LeaKey{.county = row.county, .district = row.district, .year = row.year, .period = row.period}.districtValues();
    const QString group = row.group.toUpper();
    if (ImportGroups::isDistrictWide(group))
        return clsDataAccess::read(db, "SELECT * FROM " + table + kDistrictRows, district);
    // The gifted form is read for the whole district. If the row is for the window's own county
    // and district, the second SELECT adds the rows of the county's other districts for the same
    // year and period whose school is not 0.
    if (group == QLatin1String("GATE")) {
        if (row.county != window.CountyID || row.district != window.DistrictID)
            return clsDataAccess::read(db, "SELECT * FROM " + table + kDistrictRows, district);
        // The same four values are bound to both halves, so districtValues must keep the order
        // county, district, year, period that the second half's placeholders expect.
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
    // Child rows are looked up by the key values of the first row read, in the order of the
    // placeholders in kDistrictRows, with the school last.
    const QVariantList lea{main["COUNTY_ID"], main["SCHOOL_DISTRICT_ID"], main["FISCAL_YEAR"], main["PERIOD_ID"],
                           main["SCHOOL_ID"]};
    const QString group = row.group.toUpper();
    const bool infant = group == QLatin1String("INFANTFUNDING");
    // The infant funding form counts as one record whatever its number of rows, and its child rows
    // come on top: with 3 allocation and 2 transfer rows the count is 6.
    result.records = infant ? 1 : main.RecordCount();
    std::vector<qint32> parts{CertKeys::GetTableCertKey(window, main, group)};
    for (const ImportGroups::ChildTable& child : children) {
        const QString name = db.catalogueName(child.table);
        // A child table without a catalogue name still puts a 0 in its place, so the list for
        // GetTablesCertKey keeps its length and order.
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

std::optional<ImportCertificates::Result> ImportCertificates::forWrittenRows(const ExportInfoRow& row,
                                                                             const SourceTable& t,
                                                                             std::vector<size_t> rows,
                                                                             const QStringList& keys)
{
    // localRows reads exactly the LEA's own rows of the form's table only
    // for a form without child tables and outside the gifted form's wider selection.
    const bool gifted = row.group.compare(QLatin1String("GATE"), Qt::CaseInsensitive) == 0;
    if (!ImportGroups::childTables(row.group).empty() || gifted || !leaKeysSet(t, rows))
        return std::nullopt;
    const int certKey = t.column(QStringLiteral("CERT_KEY"));
    if (certKey < 0 || (keys.isEmpty() && rows.size() > 1))
        return std::nullopt;
    std::vector<size_t> at;
    for (const QString& k : keys) {
        const int i = t.column(k);
        if (i < 0 || !ordersAsWritten(t.types[size_t(i)]))
            return std::nullopt;
        at.push_back(size_t(i));
    }
    const auto compare = [&](size_t a, size_t b) {
        for (size_t i : at)
            if (const int c = compareValues(t.rows[a][i], t.rows[b][i]); c != 0)
                return c;
        return 0;
    };
    // rows is this function's own copy, so sorting it leaves the caller's list as it was.
    std::sort(rows.begin(), rows.end(), [&](size_t a, size_t b) { return compare(a, b) < 0; });
    // Sorting has put equal keys next to each other, so comparing neighbours finds each duplicate.
    // Two rows that both have the key (5, 1) end the attempt here.
    for (size_t i = 1; i < rows.size(); ++i)
        if (compare(rows[i - 1], rows[i]) == 0)
            return std::nullopt;
    std::vector<QVariant> certKeys;
    certKeys.reserve(rows.size());
    for (size_t r : rows)
        certKeys.push_back(t.rows[r][size_t(certKey)]);
    // An empty list gives 0 directly and does not reach GetKeysCertKey.
    return Result{rows.empty() ? 0 : CertKeys::GetKeysCertKey(certKeys), int(rows.size())};
}
