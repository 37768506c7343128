/*
 * Supplies the building blocks of step tables: closures that decide how many calls a step makes
 * for an LEA, readers for row values, and makers of the step records. A closure returns one
 * argument set per call, and an empty list means no call.
 */
#include "batch/StepSelection.h"

StepCalls StepSelection::ifRows(StepQuery query)
{
    // The query is captured by value because the closure outlives this function.
    return [query](StepContext& ctx, const BaseRevenueArgs& base) {
        return query.hasRows(ctx) ? std::vector<BaseRevenueArgs>{base} : std::vector<BaseRevenueArgs>{};
    };
}

StepCalls StepSelection::perRow(StepQuery query, RowArgs set)
{
    return [query, set](StepContext& ctx, const BaseRevenueArgs& base) {
        std::vector<BaseRevenueArgs> calls;
        Recordset rows = query.open(ctx);
        rows.forEachRow([&](Recordset& row) {
            BaseRevenueArgs args = base;
            // Set before the step's own mapping, which may therefore override it. The query must
            // select this column.
            args.lngDistId = number(row, QStringLiteral("school_district_id"));
            if (set)
                set(row, args);
            calls.push_back(std::move(args));
        });
        return calls;
    };
}

StepCalls StepSelection::when(std::function<bool(StepContext&)> test)
{
    return [test](StepContext& ctx, const BaseRevenueArgs& base) {
        return test(ctx) ? std::vector<BaseRevenueArgs>{base} : std::vector<BaseRevenueArgs>{};
    };
}

// Callers cannot tell a null from a stored 0.
qint32 StepSelection::number(const Recordset& row, const QString& column)
{
    const QVariant v = row.value(column);
    return v.isValid() ? qint32(v.toLongLong()) : 0;
}

QString StepSelection::text(const Recordset& row, const QString& column)
{
    return row.value(column).toString();
}

// The values are positional and must follow the member order of BatchStep.
BatchStep StepSelection::step(const char* text, AbortTest test, const char* table, qint16 form, int bar,
                              const char* label, int yields)
{
    return {QStringLiteral("Processing [") + QString::fromLatin1(text) + QStringLiteral("]"),
            test,
            false,
            StepGuard::Always,
            QString::fromLatin1(table),
            form,
            {},
            bar,
            QString::fromLatin1(label),
            yields};
}

BatchStep StepSelection::with(BatchStep s, StepCalls calls, bool perRow)
{
    s.calls = std::move(calls);
    s.perRow = perRow;
    return s;
}
