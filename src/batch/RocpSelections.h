#pragma once

#include "batch/BatchStep.h"

// The ROC/P selections that the district and county chains share.
namespace RocpSelections {
// One call per small-school ROC/P row, with the school, the ROC/P, its
// district and their names.
StepCalls smallSchools();
// One call per ROC/P of the LEA's ROC/P rows, with its name.
StepCalls localRocps();
// One call per ROC/P of the LEA's small-school ROC/P rows, with its name.
StepCalls smallSchoolRocps();
// The participation rows: the small-school rows when there are any, else
// the ROC/P rows with their districts; none unless an LEA row names the
// first row's ROC/P with a ROC/P type other than 1.
StepCalls participation();
}
