#pragma once

#include "data/Recordset.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

// The lines of a district's infant funding allocation that no table holds,
// computed as their printed labels state: the district's county, the
// averages of P-1 and P-2, the current-year rates (B-6, B-8,
// B-10, B-12, B-13) and the entitlements (C-1 to C-17).
class InfantFundingAllocationFormulas {
public:
    // A column of the district's row: its allocation row, its SELPA
    // parameters and the year's state parameters; a null reads as 0.
    using Column = std::function<double(const QString& name)>;

    // The computed fields, in the order of their lines.
    static const QStringList& fields();
    // Every computed field of one row.
    static std::map<QString, double> compute(const Column& column);

    // The rows with the computed fields added after their own columns, each
    // row's values filled; a row added later holds nulls.
    static Recordset withComputedFields(Recordset& rows);
};
