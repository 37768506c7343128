/*
 * Attaches the registered database as src, replays the stored CREATE statements of the kept tables
 * in the copy and inserts the rows that rowsKept() admits. That condition is SQL text built from
 * the request, the context and the columns the table has in the copy, so a table must be created
 * before its condition is asked for. Indexes follow once the tables are filled.
 */
#include "exchange/ExportCopy.h"

#include "app/clsGlobalParam.h"
#include "data/Database.h"
#include "data/clsDataAccess.h"
#include "exchange/ExportPruning.h"

#include <QSet>

namespace {
QString quoted(const QString& name)
{
    // A quote inside the name is doubled, so a"b becomes "a""b" and stays one identifier.
    return '"' + QString(name).replace('"', "\"\"") + '"';
}

// Numbers of our own reading, written into an IN list.
QString numbers(const QSet<int>& values)
{
    // An empty set gives empty text; SQLite accepts IN () and finds it false for every row.
    QStringList parts;
    for (int v : values)
        parts << QString::number(v);
    return parts.join(", ");
}

bool hasColumn(Database& copy, const QString& table, const char* column)
{
    return copy.scalar("SELECT 1 FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE",
                       {table, QString::fromLatin1(column)})
        .isValid();
}

// The user groups whose pruning keeps no row outside the report period and
// the exported counties.
bool prunedToTheExport(int userGroup)
{
    // Other groups reach the default case of ExportPruning::pruneStatusRows(), which cuts neither
    // by period nor by county, so their tables are copied whole.
    return userGroup == 2 || userGroup == 3 || userGroup == 4 || userGroup == 5 || userGroup == 7;
}
} // namespace

QString ExportCopy::rowsKept(Database& copy, const QString& table, const ExportRequest& request,
                             const ExportContext& context)
{
    const QString name = table.toUpper();
    if (name == QLatin1String("EXPORT_FILE_INFO"))
        return QStringLiteral("0"); // written anew from the status rows
    if (!prunedToTheExport(context.global.LogonUserGroup) || name == QLatin1String("VKW_DARV_FORMS"))
        return QStringLiteral("1");
    // A term is added only for a column the table has; a table with none of them is copied whole.
    QStringList terms;
    if (hasColumn(copy, table, "FISCAL_YEAR"))
        terms << "FISCAL_YEAR = " + QString::number(context.global.ReportYear);
    if (hasColumn(copy, table, "PERIOD_ID"))
        terms << "PERIOD_ID = " + QString::number(context.global.ReportPeriod);
    // Notes and contacts of other counties' districts may travel with a county office's export.
    const bool byCounty = name != QLatin1String("DARVLEANOTES") && name != QLatin1String("IMPORTCONTACTINFO");
    if (byCounty && hasColumn(copy, table, "COUNTY_ID")) {
        // The set merges repeats: user counties 10 and 10 with LEAs in 10 and 19 list just 10 and
        // 19.
        QSet<int> counties{context.gp.CountyID, context.global.CountyID};
        for (const SelectedLea& lea : request.leas)
            counties.insert(lea.countyId);
        terms << "COUNTY_ID IN (" + numbers(counties) + ")";
    }
    if (name == QLatin1String("LEA_FORMS_STATUS")) {
        const QSet<int> forms(request.formNos.begin(), request.formNos.end());
        terms << "FORM_NO IN (" + numbers(forms) + ")";
    }
    return terms.isEmpty() ? QStringLiteral("1") : terms.join(" AND ");
}

void ExportCopy::fill(Database& copy, const QString& registeredFile, const ExportRequest& request,
                      const ExportContext& context)
{
    // The copy is a scratch file: removed on every exit path, never reopened after a crash.
    copy.executeScript(QStringLiteral("PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF"));
    copy.execute(QStringLiteral("ATTACH DATABASE ? AS src"), {registeredFile});
    {
        // The inner block ends the transaction and both recordsets before DETACH, which SQLite
        // refuses while src is in use.
        Transaction tx(copy);
        QStringList formNames;
        Recordset names = clsDataAccess::read(
            copy, QStringLiteral("SELECT DISTINCT FORM_NAME FROM src.VKW_DARV_FORMS WHERE FORM_NO IN (%1)")
                      .arg(numbers(QSet<int>(request.formNos.begin(), request.formNos.end()))));
        names.forEachRow([&](Recordset& r) { formNames << r.value(0).toString(); });
        const QSet<QString> kept = ExportPruning::keptTables(formNames);
        // The sort key is 0 for tables and 1 for indexes, so tables come first. Automatic indexes
        // have no SQL text and arise with their table.
        Recordset objects = clsDataAccess::read(
            copy, "SELECT type, tbl_name, sql FROM src.sqlite_master WHERE type IN ('table', 'index') "
                  "AND sql IS NOT NULL AND tbl_name NOT LIKE 'sqlite_%' ORDER BY type = 'index'");
        objects.forEachRow([&](Recordset& r) {
            const QString table = r.value(1).toString();
            if (!kept.contains(table.toUpper()))
                return;
            copy.executeScript(r.value(2).toString());
            // SELECT * fits because the copy's table was just made from the same CREATE statement,
            // with the same column order.
            if (r.value(0).toString() == QLatin1String("table"))
                copy.execute("INSERT INTO main." + quoted(table) + " SELECT * FROM src." + quoted(table) + " WHERE " +
                             rowsKept(copy, table, request, context));
        });
        tx.commit();
    }
    copy.execute(QStringLiteral("DETACH DATABASE src"));
}
