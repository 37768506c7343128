#pragma once

#include "RuleBook.h"

// The tables this component knows and their rules (see the README).
std::vector<TableRules> shippedTableRules();
