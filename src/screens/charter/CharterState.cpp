/*
 * Holds the one shared CharterState, built on the first call.
 */
#include "screens/charter/CharterState.h"

CharterState& charterState()
{
    static CharterState state;
    return state;
}
