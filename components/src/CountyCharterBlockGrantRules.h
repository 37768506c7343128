#pragma once

#include "RuleBook.h"

// The county charter block-grant form (49, one row per school; see the README).
TableRules countyCharterBlockGrant();
