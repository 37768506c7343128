#pragma once

#include "RuleBook.h"

// The charter revenue-limit form (41, one row per school; see the README).
TableRules charterRevenueLimit();
