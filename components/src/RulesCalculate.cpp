/*
 * Fills the calculated columns of a table's rows. CalculateTable finds the rules, makes sure the
 * needed columns are there, then for each row writes the entry sums read from the database and
 * after them the totals. The database is opened only when the first entry sum asks for it, so a
 * table with totals alone needs no connection.
 */
#include "RulesCalculate.h"

#include "data/ConnectionString.h"
#include "data/Database.h"
#include "data/DbError.h"

#include <cmath>

namespace {

const char* const kLeaKeys[] = {"FISCAL_YEAR", "PERIOD_ID", "COUNTY_ID", "SCHOOL_DISTRICT_ID", "SCHOOL_ID"};

// Sums are kept to the ten-thousandth, so that adding hundredths leaves no binary residue.
double rounded(double v)
{
    return std::round(v * 10000.0) / 10000.0;
}

// Runs before anything is written. It looks only at the columns the calculation reads or writes in
// these rows; the columns of the entry table are not tested here.
bool hasColumns(const Recordset& rows, const TableRules& rules)
{
    for (const TotalRule& t : rules.totals) {
        if (!rows.hasField(t.total))
            return false;
        for (const QString& part : t.parts)
            if (!rows.hasField(part))
                return false;
    }
    for (const EntrySumRule& s : rules.entrySums)
        if (!rows.hasField(s.column))
            return false;
    return true;
}

} // namespace

RulesCalculate::RulesCalculate(const RuleBook& book) : book_(book) {}

RulesCalculate::~RulesCalculate() = default;

Database& RulesCalculate::database()
{
    if (!db_) {
        const QString file = databaseFileOf(connectString_);
        // CalculateTable catches this and returns false.
        if (file.isEmpty())
            throw DbError(QStringLiteral("No working database to read entry rows from."));
        db_ = std::make_unique<Database>(file);
    }
    return *db_;
}

double RulesCalculate::entrySum(const TableRules& rules, const EntrySumRule& rule, const Recordset& row)
{
    Database& db = database();
    const QString table = db.catalogueName(rule.entryTable);
    if (table.isEmpty())
        return 0;
    // Column names stand bare: a quoted name the table lacks would read as text.
    QStringList terms, where;
    QVariantList params;
    // In SQL a null term makes the whole addition null, so without COALESCE a row with the parts 3
    // and null would add nothing instead of 3.
    for (const QString& part : rule.parts)
        terms << "COALESCE(" + part + ", 0)";
    QStringList keys;
    for (const char* key : kLeaKeys)
        keys << QLatin1String(key);
    keys << rules.rowKeys;
    // The values are bound by position: params must grow in the same order as where, first the
    // keys, then the filters.
    for (const QString& key : keys) {
        where << key + " = ?";
        params << row.value(key);
    }
    for (const EntryFilter& f : rule.filters) {
        where << f.column + " IN (" + QStringList(f.values.size(), QStringLiteral("?")).join(", ") + ")";
        params << f.values;
    }
    return db.scalar("SELECT SUM(" + terms.join(" + ") + ") FROM \"" + table + "\" WHERE " + where.join(" AND "),
                     params)
        .toDouble();
}

bool RulesCalculate::CalculateTable(const QString& tableName, Recordset& rows, const NamedParameters*)
{
    const TableRules* rules = book_.find(tableName);
    if (!rules)
        return true;
    if (!rows.isOpen() || !hasColumns(rows, *rules))
        return false;
    // The results are written to work and handed to rows only after the last row has succeeded.
    Recordset work = rows;
    const int at = work.AbsolutePosition();
    try {
        work.forEachRow([&](Recordset& row) {
            // Entry sums come first because a total may have such a column among its parts.
            for (const EntrySumRule& s : rules->entrySums)
                row.setValue(s.column, rounded(entrySum(*rules, s, row)));
            // Totals are worked out in list order, so one that adds up other totals must stand
            // after them.
            for (const TotalRule& t : rules->totals) {
                double sum = 0;
                for (const QString& part : t.parts)
                    sum += row.value(part).toDouble();
                row.setValue(t.total, rounded(sum));
            }
        });
    } catch (const std::exception&) {
        return false;
    }
    if (at > 0)
        work.setAbsolutePosition(at);
    else
        work.MoveFirst();
    rows = std::move(work);
    return true;
}
