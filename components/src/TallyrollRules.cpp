// The factories this library exports: the calculation and the validation over
// the shipped rules.

#include "RuleBook.h"
#include "RulesCalculate.h"
#include "RulesValidate.h"

extern "C" {

__attribute__((visibility("default"))) clsCalculate* create_clsCalculate()
{
    return new RulesCalculate(RuleBook::shipped());
}

__attribute__((visibility("default"))) clsValidate* create_clsValidate()
{
    return new RulesValidate(RuleBook::shipped());
}
}
