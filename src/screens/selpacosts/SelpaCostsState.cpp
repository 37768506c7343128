/*
 * Holds the one state object both screens share, created at first use.
 */
#include "screens/selpacosts/SelpaCostsState.h"

SelpaCostsState& selpaCostsState()
{
    static SelpaCostsState state;
    return state;
}
