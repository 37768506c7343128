#pragma once

#include "RuleBook.h"

// The county charter revenue-limit form (55, table SciCs; see the README).
TableRules countyCharterRevenueLimit();
