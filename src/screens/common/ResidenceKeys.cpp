/*
 * Hands every caller the same residence key pair, created on first use.
 */
#include "screens/common/ResidenceKeys.h"

ResidenceKeys& residenceKeys()
{
    static ResidenceKeys keys;
    return keys;
}
