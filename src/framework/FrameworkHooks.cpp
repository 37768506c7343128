/*
 * Holds the one set of hooks, created at the first call and shared by every caller.
 */
#include "framework/FrameworkHooks.h"

FrameworkHooks& frameworkHooks()
{
    static FrameworkHooks hooks;
    return hooks;
}
