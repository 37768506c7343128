/*
 * Builds the shared record on the first call and returns that same object by reference afterwards.
 */
#include "editcheck/NewRecShared.h"

NewRecShared& newRecShared()
{
    static NewRecShared shared;
    return shared;
}
