#include "RulesCalculate.h"

#include <cmath>

namespace {

// Sums are kept to the ten-thousandth, so that adding hundredths leaves no binary residue.
double rounded(double v)
{
    return std::round(v * 10000.0) / 10000.0;
}

bool hasColumns(const Recordset& rows, const TableRules& rules)
{
    for (const TotalRule& t : rules.totals) {
        if (!rows.hasField(t.total))
            return false;
        for (const QString& part : t.parts)
            if (!rows.hasField(part))
                return false;
    }
    return true;
}

} // namespace

bool RulesCalculate::CalculateTable(const QString& tableName, Recordset& rows, const NamedParameters*)
{
    const TableRules* rules = book_.find(tableName);
    if (!rules)
        return true;
    if (!rows.isOpen() || !hasColumns(rows, *rules))
        return false;
    Recordset work = rows;
    const int at = work.AbsolutePosition();
    try {
        work.forEachRow([&](Recordset& row) {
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
