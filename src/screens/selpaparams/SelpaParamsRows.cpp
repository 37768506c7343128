/*
 * Pairs each editable parameter row with its original by a key built from four columns. A load
 * fills both sets and the index between them, and it has to come first: valueOf and save work on
 * the current row it left, and restore reuses the scope it kept. Restore changes the database and
 * then loads again, so the rows in memory follow what was stored.
 */
#include "screens/selpaparams/SelpaParamsRows.h"

#include "data/Database.h"
#include "data/DbError.h"
#include "data/clsDataAccess.h"
#include "data/clsTableCols.h"

namespace {

const QString kTable = QStringLiteral("LeaSelpaParams");
const QString kOriginals = QStringLiteral("LeaSelpaParamsActual");
const QString kActual = QStringLiteral("Actual");
const QStringList kUnits{QStringLiteral("InAllocSDC1"), QStringLiteral("InAllocSDC2"), QStringLiteral("InAllocRs"),
                         QStringLiteral("InAllocDIS")};
// Identifies a row both for the row set and for keyOf, so the two agree on what one row is.
const QStringList kRowKey{QStringLiteral("county_id"), QStringLiteral("school_district_id"),
                          QStringLiteral("school_id"), QStringLiteral("fiscal_year")};

Recordset readFirst(Database& db, const QString& sql, const QVariantList& params)
{
    Recordset rows = clsDataAccess::read(db, sql, params);
    if (rows.RecordCount() > 0)
        rows.MoveFirst();
    return rows;
}

} // namespace

const QStringList& SelpaParamsRows::parameters()
{
    // The unit columns and InAllocTotal are part of the list, so save first takes the page's total
    // and then overwrites it with the sum.
    static const QStringList columns = kUnits + QStringList{
        QStringLiteral("InAllocTotal"), QStringLiteral("SSR"), QStringLiteral("NSSSR"), QStringLiteral("SSSR"),
        QStringLiteral("SDCrate"), QStringLiteral("RSPrate"), QStringLiteral("DISrate"), QStringLiteral("Aiderate"),
        QStringLiteral("TotalK12ADA"), QStringLiteral("TotalADA"), QStringLiteral("Str"),
        QStringLiteral("IncidenceMultiplier"), QStringLiteral("AllFundsEntitlement"), QStringLiteral("SuppBase"),
        QStringLiteral("COLAperK12ADA"), QStringLiteral("DecGrowth"), QStringLiteral("BaseRate"),
        QStringLiteral("PSRSRate"), QStringLiteral("LowIncidence"), QStringLiteral("Apportionment"),
        QStringLiteral("NPSLCIEntitlement"), QStringLiteral("NPSECPEntitlement"), QStringLiteral("SuppEq200102"),
        QStringLiteral("SupplementtoBaseRate")};
    return columns;
}

bool SelpaParamsRows::forecasting(Database& db)
{
    // The table's presence alone decides: an empty catalogue name means the database has no such
    // table.
    return !db.catalogueName(kOriginals).isEmpty();
}

void SelpaParamsRows::load(Database& db, const std::optional<SelpaScope>& scope)
{
    scope_ = scope;
    // Read into locals and moved to the members last, so a failing read leaves the former rows and
    // index in place.
    Recordset editable, originals;
    if (scope_) {
        editable = readFirst(db, scope_->select(kTable), scope_->params);
        originals = readFirst(db, scope_->select(kOriginals), scope_->params);
    }
    QHash<QString, int> at;
    for (int i = 1; i <= originals.RecordCount(); ++i) {
        originals.setAbsolutePosition(i);
        // Positions count from 1 but rowValue counts from 0, so position 3 is kept as 2. Should a
        // key occur twice, the later row wins.
        at.insert(keyOf(originals), i - 1);
    }
    rows_ = RowSet(kTable, kRowKey);
    rows_.replace(std::move(editable));
    originals_ = std::move(originals);
    originalAt_ = std::move(at);
}

// County 1, district 22, school 0 and year 2003 give 1/22/0/2003.
QString SelpaParamsRows::keyOf(const Recordset& rows) const
{
    QStringList parts;
    for (const QString& column : kRowKey)
        parts << rows.value(column).toString();
    return parts.join(QLatin1Char('/'));
}

QVariant SelpaParamsRows::valueOf(const QString& column) const
{
    if (!rows_.onRow())
        return {};
    const Recordset& editable = rows_.records();
    if (!column.endsWith(kActual, Qt::CaseInsensitive))
        return editable.value(column);
    const auto at = originalAt_.constFind(keyOf(editable));
    if (at == originalAt_.constEnd())
        return {};
    // Cuts the suffix off: SDCrateActual reads SDCrate of the original row. A row without an
    // original yields null above, while a column the originals lack is an error and throws.
    const QString name = column.chopped(kActual.size());
    const int field = originals_.fieldIndex(name);
    if (field < 0)
        throw DbError(QStringLiteral("The original parameters have no column %1.").arg(name));
    return originals_.rowValue(size_t(*at), field);
}

double SelpaParamsRows::save(Database& db, const std::function<double(const QString& column)>& newValue)
{
    Recordset& row = rows_.records();
    double total = 0.0;
    try {
        for (const QString& column : parameters())
            row.setValue(column, newValue(column));
        // Adds the values as the row now holds them: 1.5, 2, 0 and 0.5 store a total of 4.
        for (const QString& column : kUnits)
            total += row.value(column).toDouble();
        row.setValue(QStringLiteral("InAllocTotal"), total);
        clsDataAccess::writeBack(db, row);
    } catch (const DbError&) {
        // Drops the values set above, so the row does not go on showing figures the database
        // refused; the caller gets the error to report.
        row.CancelUpdate();
        throw;
    }
    return total;
}

void SelpaParamsRows::restore(Database& db)
{
    if (scope_) {
        QStringList columns;
        // Naming the columns in both halves of the INSERT matches them by name, even if the two
        // tables order them differently.
        for (const QString& c : clsTableCols::columnsOf(db, kTable).toStringList())
            columns << QLatin1Char('"') + c + QLatin1Char('"');
        if (columns.isEmpty())
            throw DbError(QStringLiteral("The table %1 is not in the database.").arg(kTable));
        const QString list = columns.join(QLatin1Char(','));
        // Delete and insert stand or fall together; otherwise a failed insert would leave the
        // scope without rows.
        Transaction t(db);
        db.execute(QStringLiteral("DELETE FROM %1 WHERE %2").arg(kTable, scope_->condition), scope_->params);
        db.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM %3 WHERE %4")
                       .arg(kTable, list, kOriginals, scope_->condition),
                   scope_->params);
        t.commit();
    }
    load(db, scope_);
}
