/*
 * Keeps the one AppHooks object the program shares, built on first call.
 */
#include "app/AppHooks.h"

AppHooks& appHooks()
{
    static AppHooks hooks;
    return hooks;
}
