#include "editcheck/modValidationCalculation.h"

bool ComponentStatus(int, int)
{
    return true;
}
