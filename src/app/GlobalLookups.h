#pragma once

#include "data/LeaLookups.h"

class clsGlobalParam;

// The LEA lookups on the shared connection, scoped by the global parameter object.
LeaLookups globalLookups();
// The same, scoped by the parameter object given.
LeaLookups lookupsOf(const clsGlobalParam& gp);
