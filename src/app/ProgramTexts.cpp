/*
 * Holds the one shared instance, created on the first call.
 */
#include "app/ProgramTexts.h"

ProgramTexts& programTexts()
{
    static ProgramTexts texts;
    return texts;
}
