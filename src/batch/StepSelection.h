#pragma once

#include "batch/BatchStep.h"
#include "batch/StepQuery.h"

// The selections most steps share.
namespace StepSelection {
// Sets a call's further arguments from a visited row.
using RowArgs = std::function<void(const Recordset& row, BaseRevenueArgs& args)>;

// One call when the query returns a row.
StepCalls ifRows(StepQuery query);
// One call per row of the query, each with the row's district.
StepCalls perRow(StepQuery query, RowArgs set = {});
// One call when the test holds for the LEA.
StepCalls when(std::function<bool(StepContext&)> test);

// A row's value as a number or a text; 0 or empty when null.
qint32 number(const Recordset& row, const QString& column);
QString text(const Recordset& row, const QString& column);
}

// Rows of a step table.
namespace StepSelection {
// A step of one call; "Processing [" text "]" is its title.
BatchStep step(const char* text, AbortTest test, const char* table, qint16 form, int bar, const char* label,
               int yields = 1);
// The step with its selection.
BatchStep with(BatchStep step, StepCalls calls, bool perRow = false);
}
