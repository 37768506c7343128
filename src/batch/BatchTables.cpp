/*
 * Works out which tables and rows a batch run owns and deletes them. The table list comes from the
 * chain's own steps, narrowed by the forms catalogue and by what the database holds; the row
 * condition comes from the batch type and logon group. ClearBatchTables joins the two.
 */
#include "batch/BatchTables.h"

#include "batch/BatchChain.h"
#include "batch/BatchScope.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"

#include <optional>

namespace {
// The scope's rows of every calculated table of the type.
std::optional<ScopeRows> scopeCondition(BatchType type, const BatchScope& s)
{
    const QString head = QStringLiteral("FISCAL_YEAR = ? AND COUNTY_ID = ? AND PERIOD_ID = ?");
    // Values are bound by position: year, county, period, then whatever a case appends, in the
    // order of its placeholders. Year 2004, county 19, period 1 and a group 3 user of district 7
    // give 2004, 19, 1, 7 for a district run.
    const QVariantList values{s.year, s.county, s.period};
    switch (type) {
    case BatchType::County:
        if (s.group == 2)
            return ScopeRows{head + QStringLiteral(" AND SCHOOL_DISTRICT_ID = ?"), values + QVariantList{s.district}};
        break;
    case BatchType::District:
        // The county office's own district is left out here; the county type above covers it.
        if (s.group == 2)
            return ScopeRows{head + QStringLiteral(" AND SCHOOL_DISTRICT_ID <> ?"), values + QVariantList{s.district}};
        if (s.group == 3)
            return ScopeRows{head + QStringLiteral(" AND SCHOOL_DISTRICT_ID = ?"), values + QVariantList{s.district}};
        break;
    case BatchType::Charter:
        // School 0 marks rows that belong to no charter school, so charter clearing passes over
        // them.
        if (s.group == 2)
            return ScopeRows{head + QStringLiteral(" AND SCHOOL_ID <> 0"), values};
        if (s.group == 3)
            return ScopeRows{head + QStringLiteral(" AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID <> 0"),
                             values + QVariantList{s.district}};
        if (s.group == 4)
            return ScopeRows{head + QStringLiteral(" AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
                             values + QVariantList{s.district, s.school}};
        break;
    }
    return std::nullopt;
}

// The tables that also hold the charter chain's school rows, which district
// and county clearing keep.
bool keepsSchoolRows(BatchType type, const QString& table)
{
    const QString t = table.toUpper();
    if (type == BatchType::District)
        return t == QStringLiteral("SUPPINS") || t == QStringLiteral("APPSUMMARY");
    return type == BatchType::County && t == QStringLiteral("APPSUMMARY");
}
}

// Reading the steps ties clearing to the chain: a table added to a step becomes a candidate here
// without a second list.
QStringList BatchTables::prepared(BatchType type)
{
    QStringList tables;
    for (const BatchStep& step : *BatchChain::spec(type).steps)
        if (!tables.contains(step.table, Qt::CaseInsensitive))
            tables << step.table;
    return tables;
}

QStringList BatchTables::flagged(Database& db, BatchType type)
{
    const QString flag = BatchTypes::flagColumn(type);
    const QString flags = type == BatchType::Charter ? QStringLiteral("('S')") : QStringLiteral("('S', 'RS')");
    Recordset catalogue = clsDataAccess::read(
        db, QStringLiteral("SELECT FORM_NAME FROM VKW_DARV_FORMS WHERE %1 IN %2 ORDER BY FORM_NO").arg(flag, flags));
    const QStringList ours = prepared(type);
    QStringList tables;
    catalogue.forEachRow([&](Recordset& row) {
        const QString name = row.value(QStringLiteral("FORM_NAME")).toString();
        const QString table = db.catalogueName(name);
        // Names match the steps in any letter case, but the database's own spelling is kept, and a
        // table listed twice is taken once.
        if (ours.contains(name, Qt::CaseInsensitive) && !table.isEmpty() && !tables.contains(table))
            tables << table;
    });
    return tables;
}

std::optional<ScopeRows> BatchTables::scopeRows(BatchType type, const BatchScope& scope, const QString& table)
{
    std::optional<ScopeRows> condition = scopeCondition(type, scope);
    // A county run on APPSUMMARY thus ends in "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0". The
    // addition has no placeholder, so the values stay as they are.
    if (condition && keepsSchoolRows(type, table))
        condition->where += QStringLiteral(" AND SCHOOL_ID = 0");
    return condition;
}

QStringList BatchTables::ClearBatchTables(Database& db, BatchType type, const BatchScope& scope)
{
    // Returns before the catalogue is read, and guarantees the dereference in the loop: scopeRows
    // is empty only when scopeCondition is.
    if (!scopeCondition(type, scope))
        return {};
    const QStringList tables = flagged(db, type);
    Transaction t(db);
    for (const QString& table : tables) {
        const ScopeRows rows = *scopeRows(type, scope, table);
        // A table name cannot be a bound value, so it is joined into the text; it comes from
        // flagged(), not from user input.
        db.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + rows.where, rows.values);
    }
    // Committed only after the last delete, so an exception in the loop never reaches it.
    t.commit();
    return tables;
}
