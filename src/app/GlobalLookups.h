#pragma once

#include "data/LeaLookups.h"

// The LEA lookups on the shared connection, scoped by the global parameter object.
LeaLookups globalLookups();
