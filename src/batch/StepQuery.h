#pragma once

#include "data/Recordset.h"

#include <QString>

struct StepContext;

// A step query over one table: the LEA's district rows of the year and
// period in the scope's county, with a further filter and an order. A table
// the database does not hold yet reads as empty.
struct StepQuery {
    StepQuery(QString table, QString columns = QStringLiteral("*"), QString filter = {}, QString order = {},
              bool distinct = false, int period = 0)
        : table(std::move(table)), columns(std::move(columns)), filter(std::move(filter)), order(std::move(order)),
          distinct(distinct), period(period)
    {
    }

    QString table;
    QString columns;
    QString filter; // before the district condition, without "AND"
    QString order;
    bool distinct;
    int period; // 0: the scope's period

    Recordset open(StepContext& ctx) const;
    bool hasRows(StepContext& ctx) const { return open(ctx).RecordCount() > 0; }
};
