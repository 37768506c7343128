#pragma once

#include "RuleBook.h"

#include <vector>

// The calculated tables of the revenue-limit batch: the grade-span ADA of the
// worksheets summed from the schools' entry rows, and the totals of the
// worksheets and funding tables.
std::vector<TableRules> batchTableRules();
