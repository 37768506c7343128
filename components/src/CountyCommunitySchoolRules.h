#pragma once

#include "RuleBook.h"

// The county community schools form (88) and the county-operated charter form
// (47), one row per district of residence each (see the README).
TableRules countyCommunitySchools();
TableRules countyOperatedCharter();
