/*
 * Creates the shared PrintState on first use and returns that same object afterwards.
 */
#include "printing/PrintState.h"

PrintState& printState()
{
    static PrintState state;
    return state;
}
